/*
 * Starts the whole application shell through ShellFixture and checks it from the outside: the
 * splash giving way to the main screen in both layouts, route navigation, the error window when
 * the store cannot be opened, the close confirmation during a transfer, and how LifeCycleWatcher
 * checks the server again on resume. Almost every test builds its own ShellFixture and waits with
 * QTRY macros for the asynchronous start-up before acting. init clears the desktop override and
 * deletes the log file before each test, so readLog sees only the current start-up. Several tests
 * also save screenshots.
 */
#include "helpers/log_file.h"
#include "shell_fixture.h"

#include "components/life_cycle_watcher.h"
#include "controller/log_controller.h"
#include "controller/server_controller.h"
#include "controller/transfer_result_controller.h"
#include "main/navigator.h"
#include "main/window_controller.h"
#include "utils/dlg_util.h"
#include "utils/util.h"

#include <QFile>
#include <QQuickStyle>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>

// Links the statically built QML plugin so the shell's QML types resolve.
Q_IMPORT_QML_PLUGIN(OrvantaPlugin)

namespace {
// Replaces the server check with a counter, so a test can see how often LifeCycleWatcher asks for
// it without any server running.
class CountingServer : public ServerController
{
    Q_OBJECT
public:
    QCoro::Task<> checkServerStateAndRestart() override
    {
        ++checks;
        co_return;
    }
    int checks = 0;
};

} // namespace

class TestShell : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { prepareScreenTests(); }
    // Runs before each test: removes any forced layout and deletes the log, so log checks see only
    // this test's start-up.
    void init()
    {
        Util::overrideIsDesktop(std::nullopt);
        QFile::remove(LogController::getLogFilePath());
    }

    void theSplashGivesWayToTheMainScreen()
    {
        ShellFixture shell;
        QVERIFY(shell.started);
        QQuickWindow *window = shell.window();
        // The default window is expected at 1200 by 800, both as its size and as its minimum size.
        QCOMPARE(window->size(), QSize(1200, 800));
        QCOMPARE(window->minimumSize(), QSize(1200, 800));
        QCOMPARE(window->title(), QStringLiteral("Orvanta"));

        auto &navigator = shell.registry.get<Navigator>();
        // Right after construction, before the window is even exposed, the route is already the
        // splash.
        QCOMPARE(navigator.currentRoute(), QStringLiteral("/SplashPage"));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_COMPARE(shell.currentScreen(), QStringLiteral("/SplashPage"));
        shell.saveScreenshot(QStringLiteral("splash-desktop"));

        // The second phase runs, then a second later the main screen replaces the splash.
        QTRY_VERIFY(readLog().contains("-> deviceName="));
        QTRY_COMPARE_WITH_TIMEOUT(navigator.currentRoute(), QStringLiteral("/MainPage"), 5000);
        // The route list holds only the main page, so the splash was replaced, not kept
        // underneath.
        QCOMPARE(navigator.routes(), QStringList { QStringLiteral("/MainPage") });
        QTRY_COMPARE(shell.currentScreen(), QStringLiteral("/MainPage"));
        QTest::qWait(400); // let the page transition settle before the picture
        shell.saveScreenshot(QStringLiteral("main-desktop"));
        QVERIFY(readLog().contains("-> start app\n"));
    }

    void thePhoneLayoutRendersOnThisMachine()
    {
        // Forced before the fixture is built, so start-up picks the phone layout.
        Util::overrideIsDesktop(false);
        QTemporaryDir store;
        agreeInStore(store.path());
        ShellFixture shell({}, store.path());
        QVERIFY(shell.started);
        // Window states are cleared first so the resize to 390 by 844 takes effect.
        shell.window()->setWindowStates(Qt::WindowNoState);
        shell.window()->resize(390, 844);
        QVERIFY(QTest::qWaitForWindowExposed(shell.window()));
        // The picture is taken 100 ms after exposure, well inside the one second before the main
        // screen replaces the splash.
        QTest::qWait(100);
        shell.saveScreenshot(QStringLiteral("splash-phone"));
        QTRY_COMPARE_WITH_TIMEOUT(
            shell.registry.get<Navigator>().currentRoute(), QStringLiteral("/MainPage"), 5000);
        QTest::qWait(400);
        shell.saveScreenshot(QStringLiteral("main-phone"));
    }

    // Each navigator call returns whether it succeeded. After push then replace the stack is main,
    // received; pop therefore lands back on main.
    void everyRouteOpensAScreen()
    {
        ShellFixture shell;
        QVERIFY(QTest::qWaitForWindowExposed(shell.window()));
        auto &navigator = shell.registry.get<Navigator>();
        QTRY_COMPARE_WITH_TIMEOUT(navigator.currentRoute(), QStringLiteral("/MainPage"), 5000);
        QVERIFY(navigator.pushNamed(Routes::sendVideoPage));
        QTRY_COMPARE(shell.currentScreen(), Routes::sendVideoPage);
        QVERIFY(navigator.pushReplacementNamed(Routes::receivedVideoPage));
        QTRY_COMPARE(shell.currentScreen(), Routes::receivedVideoPage);
        QVERIFY(navigator.pop());
        QTRY_COMPARE(shell.currentScreen(), Routes::mainPage);
    }

    void anUnopenableStoreShowsTheErrorScreenAndStartsNothing()
    {
        QTemporaryDir dir;
        // The registration hook replaces the default one, so the store can be pointed at a path
        // that cannot be opened.
        ShellFixture shell([&dir](ServiceRegistry &registry) {
            // The store's place is taken by a folder, so opening it fails.
            QDir().mkpath(dir.filePath(QStringLiteral("store.json")));
            runBlocking(Startup::registerServices(registry,
                std::make_unique<PersistenceController>(dir.filePath(QStringLiteral("store.json")))));
        });
        // A failed store leaves started false, and the window shown is the error window.
        QVERIFY(!shell.started);
        QQuickWindow *window = shell.window();
        QVERIFY(window);
        QCOMPARE(window->title(), QStringLiteral("Error"));
        // Neither ServerController nor Navigator was registered, so start-up stopped before those
        // services.
        QVERIFY(!shell.registry.contains<ServerController>());
        QVERIFY(!shell.registry.contains<Navigator>());

        auto *text = window->findChild<QObject *>(QStringLiteral("errorText"));
        QVERIFY(text);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // After the first frame the version line comes first.
        QTRY_VERIFY(text->property("text").toString().startsWith(QStringLiteral(ORVANTA_VERSION " (")));
        const QString shown = text->property("text").toString();
        // QVERIFY2 prints the whole shown text when the expected error line is missing.
        QVERIFY2(shown.contains(QStringLiteral("\n\nError: The store ")
                     + dir.filePath(QStringLiteral("store.json")) + QStringLiteral(" is not a file\n\n")),
            qPrintable(shown));
        shell.saveScreenshot(QStringLiteral("error-screen"));
    }

    void theCloseButtonAsksOnlyDuringATransfer()
    {
        ShellFixture shell;
        QQuickWindow *window = shell.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_COMPARE_WITH_TIMEOUT(
            shell.registry.get<Navigator>().currentRoute(), QStringLiteral("/MainPage"), 5000);
        QSignalSpy asked(&DlgUtil::instance(), &DlgUtil::exitConfirmationRequested);

        // Puts the controller into a transfer; isTransfer() is checked true below.
        shell.registry.get<TransferResultController>().updateData(false, 2);
        window->close();
        // The close request emits exitConfirmationRequested once. Its first argument is the
        // request id that answer() must be given.
        QTRY_COMPARE(asked.size(), 1);
        QVERIFY(window->isVisible());
        // Answering false keeps the window open and leaves the transfer in place.
        DlgUtil::instance().answer(asked.last().first().toInt(), false); // dismissed
        QTest::qWait(50);
        QVERIFY(window->isVisible());
        QVERIFY(shell.registry.get<TransferResultController>().isTransfer());

        window->close();
        QTRY_COMPARE(asked.size(), 2);
        // Answering true lets the earlier close go through, so the window hides.
        DlgUtil::instance().answer(asked.last().first().toInt(), true);
        QTRY_VERIFY(!window->isVisible());

        // Without a transfer the window closes at once, with no dialog.
        WindowController::instance().setPreventClose(true);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // With a count of 0 the window closes without a request, so the spy stays at 2.
        shell.registry.get<TransferResultController>().updateData(false, 0);
        window->close();
        QTRY_VERIFY(!window->isVisible());
        QCOMPARE(asked.size(), 2);
    }

    void theExitDialogConfirmsOnlyWithConfirm()
    {
        ShellFixture shell;
        QQuickWindow *window = shell.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        shell.registry.get<TransferResultController>().updateData(true, 1);
        QSignalSpy answered(&DlgUtil::instance(), &DlgUtil::answered);

        window->close();
        // The confirm button is found by objectName inside the window's tree.
        auto *confirm = window->findChild<QQuickItem *>(QStringLiteral("exitConfirm"));
        QVERIFY(confirm);
        QTRY_VERIFY(confirm->isVisible());
        QTest::qWait(300); // the dialog's opening transition
        shell.saveScreenshot(QStringLiteral("exit-dialog"));
        // Invokes the button's clicked signal directly instead of simulating a mouse press.
        QMetaObject::invokeMethod(confirm, "clicked");
        QTRY_COMPARE(answered.size(), 1);
        // The answered signal carries the answer as its second argument; true confirms and closes
        // the window.
        QCOMPARE(answered.first().at(1).toBool(), true);
        QTRY_VERIFY(!window->isVisible());
    }

    void eachReturnToTheForegroundChecksTheServerOnce()
    {
        // No shell here: a bare registry under a Scope, holding only the counting server under the
        // ServerController key.
        ServiceRegistry registry;
        ServiceRegistry::Scope scope(registry);
        auto &server = static_cast<CountingServer &>(
            registry.add<ServerController>(std::make_unique<CountingServer>()));
        // The watcher is given resumeChecksServer as the action to run when the app returns to the
        // foreground.
        LifeCycleWatcher watcher(&LifeCycleWatcher::resumeChecksServer);

        // The first Active state is treated as start-up and runs no check.
        watcher.handleStateChange(Qt::ApplicationActive); // start-up, not a return
        QCOMPARE(server.checks, 0);
        watcher.handleStateChange(Qt::ApplicationInactive);
        watcher.handleStateChange(Qt::ApplicationHidden);
        watcher.handleStateChange(Qt::ApplicationActive);
        QCOMPARE(server.checks, 1);
        // Active while already active is not a return.
        watcher.handleStateChange(Qt::ApplicationActive); // no change, no check
        QCOMPARE(server.checks, 1);
        // Returning from Suspended counts just like returning from Hidden: the count goes from 1
        // to 2.
        watcher.handleStateChange(Qt::ApplicationSuspended);
        watcher.handleStateChange(Qt::ApplicationActive);
        QCOMPARE(server.checks, 2);
    }
};

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
