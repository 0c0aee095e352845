/*
 * Checks that exceptions escaping a timer slot, a posted event handler or a coroutine started with
 * Guard::spawn, and a script error in a QML handler, each reach the support log as a
 * "runZonedGuarded Error" line while the event loop keeps running. initTestCase turns on test
 * paths, removes any old log and registers a LogController under a registry scope before the cases
 * run. Each case triggers its failure asynchronously and polls the log file with QTRY_VERIFY until
 * the line appears.
 */
#include "controller/log_controller.h"
#include "helpers/log_file.h"
#include "main/app_start.h"
#include "main/orvanta_application.h"
#include "main/service_registry.h"
#include "utils/guard.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <QCoroTimer>

namespace {

class ThrowingObject : public QObject
{
    Q_OBJECT
public:
    bool event(QEvent *event) override
    {
        // Only QEvent::User throws; every other event goes to the base handler, so the object
        // otherwise behaves normally.
        if (event->type() == QEvent::User)
            throw std::runtime_error("event handler failed");
        return QObject::event(event);
    }
};
} // namespace

// Failures that escape asynchronous work end up in the log under one tag, and the
// program goes on.
class TestGuard : public QObject
{
    Q_OBJECT
    ServiceRegistry m_registry;
    // Held in an optional so the scope is opened in initTestCase, after test paths are on, rather
    // than when the test object is constructed.
    std::optional<ServiceRegistry::Scope> m_scope;

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The old log is removed first so that the contains checks cannot match lines left by an
        // earlier run.
        QFile::remove(LogController::getLogFilePath());
        m_scope.emplace(m_registry);
        m_registry.add(std::make_unique<LogController>());
    }

    void aThrowingSlotIsLoggedAndTheLoopGoesOn()
    {
        QTimer::singleShot(0, this, [] { throw std::runtime_error("slot failed"); });
        ThrowingObject target;
        QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
        // The expected text runs on into "Stack Trace: ", so the check covers the line layout as
        // well as the message.
        QTRY_VERIFY(readLog().contains("-> runZonedGuarded Error: slot failed\nStack Trace: "));
        QTRY_VERIFY(readLog().contains("-> runZonedGuarded Error: event handler failed\nStack Trace: "));
    }

    void aFailingCoroutineIsLogged()
    {
        Guard::spawn([]() -> QCoro::Task<> {
            co_await QCoro::sleepFor(std::chrono::milliseconds(5));
            throw std::runtime_error("coroutine failed");
        }());
        QTRY_VERIFY(readLog().contains("-> runZonedGuarded Error: coroutine failed\nStack Trace: "));
    }

    void aScriptErrorInAQmlHandlerIsLogged()
    {
        QQmlEngine engine;
        // Installed before the component is created, so the handler of the timer built below is
        // covered.
        guardQmlHandlers(engine);
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick\nTimer { running: true; interval: 1; onTriggered: undefinedThing.call() }",
            QUrl(QStringLiteral("qrc:/handler.qml")));
        std::unique_ptr<QObject> timer(component.create());
        QVERIFY2(timer, qPrintable(component.errorString()));
        QTRY_VERIFY(readLog().contains(
            "-> runZonedGuarded Error: qrc:/handler.qml:2: ReferenceError: undefinedThing is not defined"));
    }
};

int main(int argc, char *argv[])
{
    OrvantaApplication app(argc, argv);
    TestGuard test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_guard.moc"
