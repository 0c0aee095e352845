/*
 * Maps statuses to fixed protocol names through one table, searched linearly in both directions,
 * and groups statuses for progress logic.
 */
#include "bean/send_status.h"

#include <array>
#include <utility>

namespace {

// The wire names are part of the protocol; they must not follow renames of the enum.
constexpr std::array<std::pair<SendStatus, QLatin1String>, 7> wireNames { {
    { SendStatus::idle, QLatin1String("idle") },
    { SendStatus::sending, QLatin1String("sending") },
    { SendStatus::pause, QLatin1String("pause") },
    { SendStatus::cancel, QLatin1String("cancel") },
    { SendStatus::finish, QLatin1String("finish") },
    { SendStatus::fail, QLatin1String("fail") },
    { SendStatus::writing, QLatin1String("writing") },
} };

} // namespace

namespace SendStatusText {

QString transString(SendStatus status)
{
    for (const auto &[member, name] : wireNames) {
        if (member == status)
            return name;
    }
    // Reached only by a value outside the enum's seven members, such as one cast from an int.
    return QLatin1String("idle");
}

SendStatus fromString(QStringView text)
{
    for (const auto &[member, name] : wireNames) {
        if (text == name)
            return member;
    }
    // Matching is exact, so "Sending" yields idle.
    return SendStatus::idle;
}

} // namespace SendStatusText

bool isUnfinished(SendStatus status)
{
    switch (status) {
    case SendStatus::idle:
    case SendStatus::sending:
    case SendStatus::pause:
    case SendStatus::writing:
        return true;
    case SendStatus::cancel:
    case SendStatus::finish:
    case SendStatus::fail:
        return false;
    }
    // Reached only by values outside the enum, which count as finished.
    return false;
}

bool isCountedInTotals(SendStatus status)
{
    // idle, sending, pause, finish and writing are counted.
    return status != SendStatus::cancel && status != SendStatus::fail;
}
