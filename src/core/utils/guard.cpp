/*
 * Keeps failures of work that nobody waits for from travelling further by logging them instead.
 * spawn wraps a task in a coroutine that catches whatever it throws and hands it to reportEscaped.
 * reportEscaped in turn swallows a failure of the logging itself.
 */
#include "guard.h"

#include "utils/util.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcGuard, "orvanta.guard")

namespace Guard {

void reportEscaped(const std::exception_ptr &error)
{
    // The inner try keeps reportEscaped from throwing, which the noexcept Guard::run in the header
    // relies on.
    try {
        Util::writeException(QStringLiteral("runZonedGuarded"), error);
    } catch (...) {
        qCWarning(lcGuard) << "could not log an escaped failure";
    }
}

namespace {
QCoro::Task<> guarded(QCoro::Task<> task)
{
    try {
        co_await std::move(task);
    } catch (...) {
        reportEscaped(std::current_exception());
    }
}
} // namespace

void spawn(QCoro::Task<> task)
{
    guarded(std::move(task));
}

} // namespace Guard
