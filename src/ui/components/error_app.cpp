/*
 * Swaps whatever the engine is showing for the error screen. Each root object that is a window is
 * hidden at once, and every root object is scheduled for deletion. Then ErrorApp.qml is loaded
 * with the error, the stack trace and a "version (build)" text as initial properties.
 */
#include "error_app.h"

#include "platform/device_info.h"
#include "platform/platform.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

void showInitErrorApp(QQmlApplicationEngine &engine, const QString &error, const QString &stackTrace)
{
    for (QObject *root : engine.rootObjects()) {
        if (auto *window = qobject_cast<QWindow *>(root))
            window->hide();
        // deleteLater removes the old roots on a later turn of the event loop, after this function
        // has returned.
        root->deleteLater();
    }
    const DeviceInfo &device = Platform::device();
    // Initial properties take effect only for components loaded after they are set, so this call
    // must stay before load.
    engine.setInitialProperties({
        { QStringLiteral("error"), error },
        { QStringLiteral("stackTrace"), stackTrace },
        { QStringLiteral("version"), device.versionName() + QStringLiteral(" (") + device.buildNumber() + QLatin1Char(')') },
    });
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Orvanta/components/ErrorApp.qml")));
}
