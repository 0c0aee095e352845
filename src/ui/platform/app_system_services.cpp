/*
 * Provides the app's system services: opening URLs, ending the event loop and keeping the device
 * awake. keepAwake acts only on its first call per object and picks its mechanism at compile time.
 * On Windows it sets the thread execution state and on macOS it creates a power assertion. With
 * D-Bus it sends an asynchronous request to the desktop portal, falling back to the freedesktop
 * screen saver interface when that call fails. Failures on the D-Bus path are only logged.
 */
#include "app_system_services.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLoggingCategory>

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(Q_OS_MACOS)
#include <IOKit/pwr_mgt/IOPMLib.h>
#elif defined(ORVANTA_HAS_DBUS)
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>
#endif

Q_LOGGING_CATEGORY(lcAwake, "orvanta.awake")

bool AppSystemServices::openUrl(const QUrl &url)
{
    // Invalid and empty URLs are refused before the desktop is asked; the result is false for
    // them.
    return url.isValid() && !url.isEmpty() && QDesktopServices::openUrl(url);
}

void AppSystemServices::exitApp(int code)
{
    // Ends the event loop with this code, which then becomes the value exec returns.
    QCoreApplication::exit(code);
}

void AppSystemServices::keepAwake()
{
    // Only the first call does anything; later calls return here even when that attempt failed.
    if (m_awake)
        return;
    m_awake = true;
#if defined(Q_OS_WIN)
    // With ES_CONTINUOUS, the other flags stay in force for this thread until they are changed.
    SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED | ES_DISPLAY_REQUIRED);
#elif defined(Q_OS_MACOS)
    IOPMAssertionID assertion = 0;
    IOPMAssertionCreateWithName(kIOPMAssertionTypePreventUserIdleDisplaySleep, kIOPMAssertionLevelOn,
        CFSTR("Orvanta keeps the device awake while it runs"), &assertion);
#elif defined(ORVANTA_HAS_DBUS)
    inhibitThroughPortal();
#endif
}

#if defined(ORVANTA_HAS_DBUS)
namespace {
const QString inhibitReason = QStringLiteral("Transferring audio and video files");
}

// The portal works for sandboxed and plain programs alike on current desktops; the
// inhibition lasts as long as our connection to the session bus, that is, the program.
void AppSystemServices::inhibitThroughPortal()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCInfo(lcAwake) << "no session bus; the device may sleep";
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.portal.Desktop"),
        QStringLiteral("/org/freedesktop/portal/desktop"), QStringLiteral("org.freedesktop.portal.Inhibit"),
        QStringLiteral("Inhibit"));
    // Together these ask the portal to block both suspend and idle: 4 | 8 gives 12.
    constexpr uint suspend = 4;
    constexpr uint idle = 8;
    // The arguments are an empty window identifier, the flags, and an options map that carries the
    // reason.
    call << QString() << (suspend | idle) << QVariantMap { { QStringLiteral("reason"), inhibitReason } };
    // The watcher is parented to this object and deleted later in its own finished handler.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        if (watcher->isError()) {
            qCInfo(lcAwake) << "portal inhibit failed:" << watcher->error().message();
            // Only an error reply from the portal leads to the screen saver fallback.
            inhibitThroughScreenSaver();
        }
    });
}

void AppSystemServices::inhibitThroughScreenSaver()
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
        QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("org.freedesktop.ScreenSaver"),
        QStringLiteral("Inhibit"));
    // The screen saver call takes the application name and the reason as its two arguments.
    call << QCoreApplication::applicationName() << inhibitReason;
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher] {
        watcher->deleteLater();
        if (watcher->isError())
            qCInfo(lcAwake) << "no idle inhibitor on this desktop:" << watcher->error().message();
    });
}
#else
// Without D-Bus, both inhibitors do nothing.
void AppSystemServices::inhibitThroughPortal() { }
void AppSystemServices::inhibitThroughScreenSaver() { }
#endif
