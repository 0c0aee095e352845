/*
 * runApp picks a display platform and builds the guarded application object. It installs the
 * service registry and the platform overrides for its whole scope, then hands the engine to
 * startShell. startShell runs the registration phase and loads the root QML window; if anything in
 * that path throws, it logs the failure and shows an error screen instead. Either way the
 * automation hook and the lifecycle watcher are attached next, and the event loop runs.
 */
#include "app_start.h"

#include "automation.h"
#include "components/error_app.h"
#include "components/life_cycle_watcher.h"
#include "controller/persistence_controller.h"
#include "ext/translations.h"
#include "main/navigator.h"
#include "main/orvanta_application.h"
#include "main/startup.h"
#include "main/window_controller.h"
#include "platform/app_system_services.h"
#include "platform/platform.h"
#include "utils/dlg_util.h"
#include "utils/run_blocking.h"
#include "utils/stack_trace.h"
#include "utils/util.h"

#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTextStream>

#include <cstdio>

namespace {
// Without a display the app still starts, on Qt's offscreen platform.
void chooseOffscreenWithoutDisplay()
{
    // If any of these is set, a platform or display is already known, so an explicit choice is
    // never overridden.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;
    // This has to happen before the application object is constructed, because Qt reads the
    // variable then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::fputs(
        "Orvanta: no display found, running on the offscreen platform (no window is shown).\n", stderr);
}
} // namespace

void guardQmlHandlers(QQmlEngine &engine)
{
    // A script error in a QML handler ends that handler only; the engine reports it here.
    QObject::connect(&engine, &QQmlEngine::warnings, &engine, [](const QList<QQmlError> &warnings) {
        for (const QQmlError &warning : warnings)
            Util::writeException(QStringLiteral("runZonedGuarded"), warning.toString(), QString());
    });
}

bool startShell(
    QQmlApplicationEngine &engine, ServiceRegistry &registry, const std::function<void()> &firstPhase)
{
    guardQmlHandlers(engine);
    try {
        // Registration runs before the navigator and the QML load, so the services the shell's
        // singletons look up are already in the registry.
        firstPhase();
        registry.add(std::make_unique<Navigator>()).resetTo(Routes::splashPage);
        Translations::install();
        QObject::connect(&Translations::instance(), &Translations::languageChanged, &engine,
            &QQmlApplicationEngine::retranslate);
        engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Orvanta/qml/MyApp.qml")));
        // The root object must be a QQuickWindow. A failed load leaves no root objects, which ends
        // in the throw below.
        auto *window = engine.rootObjects().isEmpty()
            ? nullptr
            : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        if (!window)
            throw TracedError(QStringLiteral("The application shell could not be loaded"));
        // On desktop the window is sized and centred by the controller; elsewhere it fills the
        // screen.
        if (Util::isDesktop())
            WindowController::instance().prepare(window);
        else
            window->showFullScreen();
        return true;
    } catch (...) {
        Util::writeException(QStringLiteral("main"), std::current_exception());
        const ErrorText text = describeException(std::current_exception());
        showInitErrorApp(engine, text.error, text.stackTrace);
        return false;
    }
}

int runApp(int argc, char **argv)
{
    chooseOffscreenWithoutDisplay();
    OrvantaApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Orvanta"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVANTA_VERSION));
    // Lets Wayland compositors and task bars tie the window to the installed menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("app.orvanta.Orvanta"));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/qt/qml/Orvanta/assets/img/ic_icon.svg")));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    ServiceRegistry registry;
    // The registry, its scope and the overrides are locals of runApp, so they outlive the event
    // loop that exec runs below.
    ServiceRegistry::Scope registryScope(registry);
    AppSystemServices system;
    Platform::Override ui({ .device = nullptr, .ui = &DlgUtil::instance(), .system = &system });

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The first phase blocks until the asynchronous service registration has finished.
    startShell(engine, registry, [&registry] { runBlocking(Startup::registerServices(registry)); });
    Automation::installFromEnvironment(engine);

    // The watcher lives until exec returns. It drops the first activation and sends each later
    // return to the foreground to the server check.
    LifeCycleWatcher watcher(&LifeCycleWatcher::resumeChecksServer);
    return QCoreApplication::exec();
}
