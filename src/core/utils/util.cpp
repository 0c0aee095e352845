/*
 * Shared helpers for logging, layout choice, telling addresses from codes and checking the
 * connection. Log writes go to the registered LogController when the lookup succeeds and are
 * otherwise dropped without a word. isDesktop first looks at a test override, then at
 * ORVANTA_LAYOUT, read once and cached, and then at the platform the program was built for.
 */
#include "util.h"

#include "controller/log_controller.h"
#include "main/service_registry.h"
#include "platform/network_info.h"
#include "platform/platform.h"
#include "utils/stack_trace.h"

#include <QtGlobal>

namespace {
// The override is checked on every call, so tests can set and clear it; the cached value is
// computed only once.
std::optional<bool> s_desktopOverride;
std::optional<bool> s_isDesktop;

LogController *logController()
{
    // Logging must never fail its caller, even before the log service exists.
    try {
        // A lookup that throws std::exception gives null, and the entry is dropped; other
        // exception types are not caught here.
        return &ServiceRegistry::find<LogController>();
    } catch (const std::exception &) {
        return nullptr;
    }
}
} // namespace

namespace Util {

void writeLog(const QString &text)
{
    if (auto *log = logController())
        log->writeLog(text + QLatin1Char('\n'));
}

void writeException(const QString &tag, const QString &error, const QString &stackTrace)
{
    if (auto *log = logController())
        log->writeLog(tag + QStringLiteral(" Error: ") + error + QStringLiteral("\nStack Trace: ") + stackTrace);
}

void writeException(const QString &tag, const std::exception_ptr &error)
{
    const ErrorText text = describeException(error);
    writeException(tag, text.error, text.stackTrace);
}

bool checkPlatformIsDesktop()
{
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    return false;
#else
    return true;
#endif
}

bool isDesktop()
{
    if (s_desktopOverride)
        return *s_desktopOverride;
    if (!s_isDesktop) {
        const QByteArray layout = qgetenv("ORVANTA_LAYOUT");
        // Only the exact values "phone" and "desktop" count; any other value, or none, falls back
        // to the build platform. Because the result is cached, a later change of the variable has
        // no effect.
        if (layout == "phone")
            s_isDesktop = false;
        else if (layout == "desktop")
            s_isDesktop = true;
        else
            s_isDesktop = checkPlatformIsDesktop();
    }
    return *s_isDesktop;
}

void overrideIsDesktop(std::optional<bool> value)
{
    s_desktopOverride = value;
}

bool checkIp(const QString &text)
{
    // Only the dots are counted: "a.b.c.d" counts as an address, while "1.2.3" and "1.2.3.4.5" do
    // not.
    return text.count(QLatin1Char('.')) == 3;
}

bool isNetConnected()
{
    return Platform::network().connectionKind() != NetworkInfo::ConnectionKind::none;
}

} // namespace Util
