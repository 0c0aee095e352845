// Renders the sending screens and their dialogs in both layouts, in English and in
// German (the longest texts), into <build>/screenshots for a person to look at.
#include "shell_fixture.h"

#include "controller/auto_close_controller.h"
#include "controller/send_files_controller.h"
#include "controller/send_progress_controller.h"
#include "main/navigator.h"
#include "platform/network_info.h"
#include "server/api_client.h"
#include "server/api_paths.h"
#include "server/http_exchange.h"
#include "server/request_ext.h"
#include "server/simple_server.h"
#include "ui/select_video_state.h"
#include "utils/dlg_util.h"
#include "utils/guard.h"
#include "utils/util.h"

#include <QFile>
#include <QScopeGuard>
#include <QtQml/qqmlextensionplugin.h>

// Links the statically built QML plugin so the fixture's engine can resolve the application's QML
// types.
Q_IMPORT_QML_PLUGIN(OrvantaPlugin)

namespace {
// A Wi-Fi and a wired address, so the network choice shows both options.
class TwoNetworks : public NetworkInfo
{
public:
    // Two interfaces carrying three addresses in all: wlan0 with one IPv4 address, eth0 with one
    // IPv4 and one IPv6 address.
    QList<NetworkInterfaceInfo> interfaces() const override
    {
        return { { QStringLiteral("wlan0"), 2,
                     { { QStringLiteral("192.168.1.5"), NetworkAddress::Family::ipv4 } } },
            { QStringLiteral("eth0"), 3,
                { { QStringLiteral("10.0.0.7"), NetworkAddress::Family::ipv4 },
                    { QStringLiteral("fd00::7"), NetworkAddress::Family::ipv6 } } } };
    }
    // Returns the same address as wlan0 in interfaces(), so the Wi-Fi answer and the interface
    // list agree.
    std::optional<QString> wifiIpv4() const override { return QStringLiteral("192.168.1.5"); }
    // Fixed at Wi-Fi; the connectivityChanged signal emitted later with ethernet does not change
    // what this getter returns.
    ConnectionKind connectionKind() const override { return ConnectionKind::wifi; }
};

// Writes the start settings into store.json under dir before the shell opens the same file. Each
// write is awaited with runBlocking, and the controller is a local, so it is gone before
// ShellFixture is built.
void prepareStore(const QString &dir, AppLocale locale)
{
    PersistenceController store(dir + QStringLiteral("/store.json"));
    runBlocking(store.initialize());
    runBlocking(store.setLocale(locale));
    runBlocking(store.setBool(PersistenceController::keyAgreePrivacy, true));
    // Auto close is switched on here because the last section waits for
    // AutoCloseController::autoClosing().
    runBlocking(store.setAutoClose(true));
}

// Takes shell.settle()'s result before the fixed 250 ms wait, so a false result still fails the
// caller's QVERIFY.
bool settle(ShellFixture &shell)
{
    const bool still = shell.settle();
    QTest::qWait(250); // pictures load and the last frame is drawn
    return still;
}

// Looks the pop-up up by objectName and polls its "opened" property for up to 3 s. A missing
// pop-up gives false without polling. The 200 ms wait runs in both cases.
bool opened(ShellFixture &shell, const char *name)
{
    QObject *popup = shell.find<QObject>(QString::fromLatin1(name));
    const bool open = popup && QTest::qWaitFor([&] { return popup->property("opened").toBool(); }, 3000);
    QTest::qWait(200);
    return open;
}

// Drops the bool result so Guard::spawn can run the dialog's task in the background. The coroutine
// finishes only when the dialog is answered, which the test does by clicking cancel.
QCoro::Task<> ignore(QCoro::Task<bool> task)
{
    co_await std::move(task);
}
// Same as ignore, for dialogs whose task yields an int.
QCoro::Task<> ignoreInt(QCoro::Task<int> task)
{
    co_await std::move(task);
}

// Creates a file of the given size with QFile::resize and returns its full path. If opening fails,
// the path is still returned and no file is created.
QString makeFile(const QTemporaryDir &dir, const QString &name, qint64 size)
{
    QFile file(dir.filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.resize(size);
    return file.fileName();
}
} // namespace

// One data-driven test walks the whole sending flow once per row, saving a screenshot at each
// step.
class TestSendScreenshots : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs prepareScreenTests once, before any row.
    void initTestCase() { prepareScreenTests(); }
    // Resets the three process-wide overrides after each row, including a row that a failed
    // QVERIFY ended early, so the next row starts from the defaults.
    void cleanup()
    {
        Util::overrideIsDesktop(std::nullopt);
        LocaleSettings::instance().setLocale(AppLocale::en);
        ApiClient::setPeerPortForTesting(SimpleServer::defaultPort);
    }

    // Four rows: two layouts times two languages. The data tag becomes part of each file name,
    // e.g. "send-phone-de-select-files".
    void everySendingScreenAndDialog_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<AppLocale>("locale");
        QTest::newRow("desktop-en") << true << AppLocale::en;
        QTest::newRow("desktop-de") << true << AppLocale::de;
        QTest::newRow("phone-en") << false << AppLocale::en;
        QTest::newRow("phone-de") << false << AppLocale::de;
    }
    void everySendingScreenAndDialog()
    {
        QFETCH(bool, desktop);
        QFETCH(AppLocale, locale);
        // For the row "desktop-en" the prefix is "send-desktop-en-".
        const QString prefix
            = QStringLiteral("send-") + QString::fromLatin1(QTest::currentDataTag()) + QLatin1Char('-');
        // Set before the shell is built, so the layout is chosen at start-up.
        Util::overrideIsDesktop(desktop);
        TwoNetworks network;
        // The override lasts for this scope. network is declared before it, so network is still
        // alive while the override is in place.
        Platform::Override online({ .network = &network });
        // dir is declared before shell, so the store folder outlives the shell that uses it.
        QTemporaryDir dir;
        prepareStore(dir.path(), locale);
        ShellFixture shell({}, dir.path());
        QVERIFY(shell.started);
        // The phone rows first clear the window states, then resize the window to 390 by 844.
        if (!desktop) {
            shell.window()->setWindowStates(Qt::WindowNoState);
            shell.window()->resize(390, 844);
        }
        QVERIFY(QTest::qWaitForWindowExposed(shell.window()));
        // Waits up to 5 s for the splash to give way, so the pushes below land on top of the main
        // page.
        QTRY_COMPARE_WITH_TIMEOUT(shell.currentScreen(), Routes::mainPage, 5000);
        auto &navigator = shell.registry.get<Navigator>();
        DlgUtil &dialogs = DlgUtil::instance();

        // The select screens, empty and then with files.
        navigator.pushNamed(desktop ? Routes::selectVideoPage : Routes::selectVideoPage1);
        // Settles before the first picture so the empty screen is fully drawn.
        QVERIFY(settle(shell));
        shell.saveScreenshot(prefix + QStringLiteral("select-empty"));

        // media must live until the end of the test, because the batch for the send screen builds
        // its paths inside it.
        QTemporaryDir media;
        QList<FileBean> files;
        // The first file's long German name tests how long names fit. The sizes are 1536 × 1024 ×
        // 1024 = 1,610,612,736 bytes (computed in 64 bits through the LL suffix), 48 MiB and 900
        // KiB, giving three size ranges on screen.
        files << SelectVideoState::fromDrop(makeFile(media,
            QStringLiteral("Sommerurlaub am Meer mit der ganzen Familie und den Großeltern 2024 (Schnitt 3, "
                           "endgültig).mp4"),
            1536LL * 1024 * 1024))
              << SelectVideoState::fromDrop(
                     makeFile(media, QStringLiteral("podcast-episode-42.mp3"), 48 * 1024 * 1024))
              << SelectVideoState::fromDrop(makeFile(media, QStringLiteral("clip.mkv"), 900 * 1024));
        shell.registry.get<SendFilesController>().addFiles(files);
        QVERIFY(settle(shell));
        shell.saveScreenshot(prefix + QStringLiteral("select-files"));

        // Spawned rather than awaited, because the task ends only when the dialog is answered, and
        // that happens through the click below.
        Guard::spawn(ignore(dialogs.showDelSelectDialog()));
        QVERIFY(opened(shell, "delSelect"));
        shell.saveScreenshot(prefix + QStringLiteral("dialog-del-select"));
        // Cancelling answers the dialog, which lets the spawned task finish before the next dialog
        // opens.
        shell.click(shell.find(QStringLiteral("delSelectCancel")));

        // The second select step is only pushed in the phone layout.
        if (!desktop) {
            navigator.pushNamed(Routes::selectVideoPage2);
            QVERIFY(settle(shell));
            shell.saveScreenshot(prefix + QStringLiteral("select-step2"));
        }

        // Called directly, not spawned; it is closed through its close button once captured.
        dialogs.showCodeDialog();
        QVERIFY(opened(shell, "codeDialog"));
        shell.saveScreenshot(prefix + QStringLiteral("dialog-code"));
        shell.click(shell.find(QStringLiteral("codeDialogClose")));

        // Both forms of the delete-task dialog are captured: first with false, then with true,
        // which gives the "-file" picture.
        Guard::spawn(ignoreInt(dialogs.showDelTaskDialog(false)));
        QVERIFY(opened(shell, "delTask"));
        shell.saveScreenshot(prefix + QStringLiteral("dialog-del-task"));
        shell.click(shell.find(QStringLiteral("delTaskCancel")));
        Guard::spawn(ignoreInt(dialogs.showDelTaskDialog(true)));
        QVERIFY(opened(shell, "delTask"));
        shell.saveScreenshot(prefix + QStringLiteral("dialog-del-task-file"));
        shell.click(shell.find(QStringLiteral("delTaskCancel")));
        // Returns to the main page so the send screen is pushed onto a clean stack.
        navigator.popUntil(Routes::mainPage);
        QVERIFY(settle(shell));

        // The send screen with a row in every status, the receiver answering heartbeats
        // until it is asked to stop.
        auto routes = std::make_shared<SimpleServerRouteBuilder>();
        // The only route the receiver serves: every heartbeat POST gets a 200 JSON answer.
        routes->post(ApiPaths::heartbeat, [](std::shared_ptr<HttpExchange> exchange) {
            return RequestExt::respondJson(std::move(exchange), 200);
        });
        // Port 0 lets the system choose a free port on loopback. The chosen port is read back with
        // port().
        auto receiver = SimpleServer::start(routes, 0, QHostAddress::LocalHost);
        ApiClient::setPeerPortForTesting(receiver->port());
        SendFilesBean batch;
        batch.deviceName = QStringLiteral("Wohnzimmer-Fernseher von Familie Müller");
        const QStringList ids = { QStringLiteral("idle"), QStringLiteral("sending"), QStringLiteral("pause"),
            QStringLiteral("writing"), QStringLiteral("cancel"), QStringLiteral("finish"),
            QStringLiteral("fail") };
        for (const QString &id : ids) {
            // Cycles through the three selected files by index modulo 3: idle, writing and fail
            // take the first file; sending and cancel the second; pause and finish the third.
            FileBean file = files.at(batch.fileBeans.size() % files.size());
            file.fileId = id;
            // Each path is made unique by prefixing the id, e.g. "sending-podcast-episode-42.mp3".
            file.filePath = media.filePath(id + QLatin1Char('-') + file.fileName);
            // The name is re-derived from the last path segment, so the shown name carries the
            // prefix too.
            file.fileName = file.filePath.section(QLatin1Char('/'), -1);
            batch.fileBeans << file;
        }
        auto &table = shell.registry.get<SendProgressController>();
        table.setProgressFiles(batch, { QStringLiteral("127.0.0.1") });
        // The idle row gets no update, so it stays in its starting status. The others each get one
        // progress or status change.
        table.updateProgress(QStringLiteral("sending"), 0.4567, 12.3456);
        table.updateProgress(QStringLiteral("pause"), 0.25, 3.0);
        table.updateStatus(QStringLiteral("pause"), SendStatus::pause);
        table.updateStatus(QStringLiteral("writing"), SendStatus::writing);
        table.updateStatus(QStringLiteral("cancel"), SendStatus::cancel);
        // The finish row is given only a full progress value, with no status call.
        table.updateProgress(QStringLiteral("finish"), 1.0);
        table.updateStatus(QStringLiteral("fail"), SendStatus::fail);
        navigator.pushNamed(Routes::sendVideoPage);
        QVERIFY(settle(shell));
        shell.saveScreenshot(prefix + QStringLiteral("send-rows"));

        // Lost connection: nobody answers the heartbeat.
        ApiClient::setPeerPortForTesting(1);
        // Emitted by hand through the TwoNetworks instance. The disconnect bar is then awaited for
        // up to 5 s.
        Q_EMIT network.connectivityChanged(NetworkInfo::ConnectionKind::ethernet);
        QTRY_VERIFY_WITH_TIMEOUT(shell.find(QStringLiteral("sendDisconnectBar"))->isVisible(), 5000);
        QTest::qWait(200);
        shell.saveScreenshot(prefix + QStringLiteral("send-lost"));

        // Ended, with the countdown of the automatic closing.
        ApiClient::setPeerPortForTesting(receiver->port());
        // Marks finished the four rows that were not yet cancelled, finished or failed.
        for (const QString &id : { QStringLiteral("idle"), QStringLiteral("sending"), QStringLiteral("pause"),
                 QStringLiteral("writing") })
            table.updateStatus(id, SendStatus::finish);
        // Both the back-home button and the automatic closing (enabled in prepareStore) must
        // appear before the picture.
        QTRY_VERIFY(shell.find(QStringLiteral("sendBackHomeButton"))->isVisible());
        QTRY_VERIFY(shell.registry.get<AutoCloseController>().autoClosing());
        QTest::qWait(200);
        shell.saveScreenshot(prefix + QStringLiteral("send-ended"));
    }
};

QTEST_MAIN(TestSendScreenshots)
#include "tst_send_screenshots.moc"
