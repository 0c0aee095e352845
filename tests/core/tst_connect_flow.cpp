/*
 * Runs the whole receiving side of "connect by code" against a real HTTP server on loopback. The
 * same process is also the sender, so it connects to itself using the code of 127.0.0.1. `init`
 * builds fresh services, starts the server on a free port, and opens the connect page; `cleanup`
 * waits for any download to end and tears things down in reverse order. Each test drives
 * `ConnectFlow` with typed text and then checks what the user sees (toasts, the loading indicator,
 * the current screen) as well as the code history, the receiver's state and the downloaded file.
 */
#include "helpers/services_fixture.h"

#include "controller/codes_note_controller.h"
#include "controller/received_progress_controller.h"
#include "controller/send_files_controller.h"
#include "controller/send_progress_controller.h"
#include "controller/transfer_result_controller.h"
#include "ext/applocale_ext.h"
#include "ext/translations.h"
#include "main/navigator.h"
#include "platform/device_info.h"
#include "server/api_client.h"
#include "server/api_paths.h"
#include "server/api_server.h"
#include "server/download.h"
#include "server/simple_server.h"
#include "utils/connect_flow.h"
#include "utils/download_paths.h"
#include "utils/format_util.h"
#include "utils/ip_compressor.h"

#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>

namespace {
// The sender as its user sees it in the receiver's code history.
class StudioDevice : public DeviceInfo
{
public:
    QString deviceName() const override { return QStringLiteral("Studio PC"); }
    QString deviceBrand() const override { return QStringLiteral("linux"); }
    QString versionName() const override { return QStringLiteral("1.0.0"); }
    QString buildNumber() const override { return QStringLiteral("1"); }
};

// This device's address in every test, so the code for it stands for "this same machine".
const QString loopback = QStringLiteral("127.0.0.1");

QString loopbackCode()
{
    return IpCompressor::compressIp(loopback);
}

// A listener on port 0 gets a free port from the system. It closes when `probe` goes out of scope,
// and the tests then use that port as one where nobody is listening.
quint16 unusedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// The three ways a sender fails in `refusedByTheSender`: already sending to someone else, nothing
// selected, or no server at all.
enum class Sender { busy, emptyBatch, absent };

// The defaults match `StudioDevice`, so a bare code gives the entry the connect flow remembers for
// this device.
CodeNoteBean note(const QString &code, const QString &name = QStringLiteral("Studio PC"),
    const QString &brand = QStringLiteral("linux"))
{
    return { name, brand, code };
}
} // namespace

// Needed so these types can be `QFETCH` columns.
Q_DECLARE_METATYPE(ConnectFlow::Outcome)
Q_DECLARE_METATYPE(Sender)

char *toString(const CodeNoteBean &bean)
{
    return QTest::toString(bean.toString());
}

// Sender and receiver in one process: this device serves a batch on loopback and
// connects to itself by the code of 127.0.0.1, as a second device would.
class TestConnectFlow : public QObject
{
    Q_OBJECT
    std::unique_ptr<ServicesFixture> m_services;
    StudioDevice m_device;
    std::unique_ptr<Platform::Override> m_platform;
    std::unique_ptr<ApiServer> m_api;
    std::unique_ptr<SimpleServer> m_server;
    QTemporaryDir m_files;
    // Counts the batch requests that reach the server, to show whether a flow asked the sender for
    // its files.
    int m_batchRequests = 0;

    template<class T> T &get() { return m_services->get<T>(); }
    RecordingUserInterface &ui() { return m_services->ui; }
    QList<CodeNoteBean> codes() { return get<CodesNoteController>().codes(); }

    // Writes a 4096-byte file and selects it on the sending side, so the batch offered has exactly
    // one file.
    void offerFile()
    {
        const QString path = m_files.filePath(QStringLiteral("clip.mp4"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'v'));
        file.close();
        get<SendFilesController>().addFiles({ Util::fileBeanForPath(path) });
    }

    // Lets the download the connect started run out, so that the sender is free again.
    void finishTransfer()
    {
        QTRY_VERIFY(!Download::isRunning());
        QTRY_VERIFY(!get<TransferResultController>().isTransfer());
    }

    // Blocks until the flow's result is ready, so checks run after it has finished.
    ConnectFlow::Result connect(const QString &text) { return runBlocking(ConnectFlow::connect(text)); }

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode keeps saved settings and the code history away from the user's own locations.
        QStandardPaths::setTestModeEnabled(true);
        Translations::install();
        // Fixes the language so the toast and loading texts are stable.
        LocaleSettings::instance().setLocale(AppLocale::en);
    }

    void init()
    {
        m_services = std::make_unique<ServicesFixture>();
        // Replaces device info with `StudioDevice`, so the sender's name and brand are known to
        // the tests. This is set before `initDeviceId` and the server start, which come next.
        m_platform = std::make_unique<Platform::Override>(Platform::Facilities { .device = &m_device });
        runBlocking(get<SendFilesController>().initDeviceId());
        m_api = std::make_unique<ApiServer>();
        auto routes = std::make_shared<SimpleServerRouteBuilder>();
        m_api->installRoutes(*routes);
        m_batchRequests = 0;
        // Added after the standard routes: this handler counts each batch request and then lets
        // the API server answer it.
        routes->post(ApiPaths::getSendFiles, [this](std::shared_ptr<HttpExchange> exchange) {
            ++m_batchRequests;
            return m_api->getSendFiles(std::move(exchange));
        });
        // Port 0 lets the system pick a free port. The client is then pointed at that port instead
        // of the default.
        m_server = SimpleServer::start(routes, 0, QHostAddress::LocalHost);
        ApiClient::setPeerPortForTesting(m_server->port());
        DownloadPaths::setDestination(m_files.filePath(QStringLiteral("Downloads")));
        // Every test starts with the connect page above the main page, so "stays on the connect
        // page" and "replaced" checks have a known stack.
        get<Navigator>().resetTo(Routes::mainPage);
        get<Navigator>().pushNamed(Routes::connectPage);
    }

    void cleanup()
    {
        // A download started by a test must finish before the server and services it uses are
        // destroyed.
        QTRY_VERIFY(!Download::isRunning());
        DownloadPaths::setDestination(std::nullopt);
        ApiClient::setPeerPortForTesting(SimpleServer::defaultPort);
        // The server goes first: its route captures `this` and calls `m_api`, so no request may
        // arrive once the API server is gone.
        m_server.reset();
        m_api.reset();
        m_platform.reset();
        m_services.reset();
    }

    // Input the flow must refuse before sending anything: empty text, or this device's own code in
    // any letter case, or its own address typed out.
    void refusedBeforeAnyRequest_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ConnectFlow::Outcome>("outcome");
        QTest::addColumn<QByteArray>("toast");
        QTest::newRow("empty") << QString() << ConnectFlow::Outcome::empty
                               << QByteArray("page.connect.codeEmpty");
        QTest::newRow("own code") << loopbackCode() << ConnectFlow::Outcome::ownCode
                                  << QByteArray("page.connect.notOwnDeviceCode");
        QTest::newRow("own code in lower case") << loopbackCode().toLower() << ConnectFlow::Outcome::ownCode
                                                << QByteArray("page.connect.notOwnDeviceCode");
        QTest::newRow("own address typed")
            << loopback << ConnectFlow::Outcome::ownCode << QByteArray("page.connect.notOwnDeviceCode");
    }

    void refusedBeforeAnyRequest()
    {
        QFETCH(QString, text);
        QFETCH(ConnectFlow::Outcome, outcome);
        QFETCH(QByteArray, toast);
        offerFile();
        get<SendFilesController>().updateId(loopback, true); // this device advertises 127.0.0.1

        QCOMPARE(connect(text).outcome, outcome);
        QCOMPARE(ui().toasts, QStringList { Translations::text(toast.constData()) });
        QCOMPARE(ui().styles, QList<ToastStyle> { ToastStyle::warning });
        // No request, no loading indicator, nothing remembered, and no sender set on the receiving
        // side.
        QCOMPARE(m_batchRequests, 0);
        QVERIFY(ui().loadings.isEmpty());
        QVERIFY(codes().isEmpty());
        QVERIFY(get<ReceivedProgressController>().ip().isEmpty());
    }

    void refusedByTheSender_data()
    {
        QTest::addColumn<Sender>("sender");
        QTest::addColumn<ConnectFlow::Outcome>("outcome");
        QTest::addColumn<QByteArray>("toast");
        QTest::newRow("busy with another receiver")
            << Sender::busy << ConnectFlow::Outcome::refused << QByteArray("page.connect.connectError2");
        QTest::newRow("nothing selected")
            << Sender::emptyBatch << ConnectFlow::Outcome::noFiles << QByteArray("page.connect.noFile");
        QTest::newRow("nobody listens")
            << Sender::absent << ConnectFlow::Outcome::refused << QByteArray("page.connect.connectError");
    }

    // Each row fails at the sender. For `busy`, the transfer controller is given a running
    // transfer. For `absent`, the client is pointed at a port with no listener. A lower-case code
    // is used, so parsing succeeds and the request is actually made.
    void refusedByTheSender()
    {
        QFETCH(Sender, sender);
        QFETCH(ConnectFlow::Outcome, outcome);
        QFETCH(QByteArray, toast);
        if (sender != Sender::emptyBatch)
            offerFile();
        if (sender == Sender::busy)
            get<TransferResultController>().updateData(false, 1);
        if (sender == Sender::absent)
            ApiClient::setPeerPortForTesting(unusedPort());

        const ConnectFlow::Result result = connect(loopbackCode().toLower());
        QCOMPARE(result.outcome, outcome);
        QCOMPARE(result.address, loopback);
        // The loading indicator is opened once and closed again, and the user stays on the connect
        // page.
        QCOMPARE(ui().loadings.size(), 1);
        QVERIFY(!ui().loadingOpen);
        QCOMPARE(get<Navigator>().currentRoute(), Routes::connectPage);
        QCOMPARE(ui().toasts, QStringList { Translations::text(toast.constData()) });
        QCOMPARE(ui().styles, QList<ToastStyle> { ToastStyle::warning });
        QVERIFY(codes().isEmpty());
        QVERIFY(get<ReceivedProgressController>().ip().isEmpty());
        QVERIFY(!Download::isRunning());
    }

    // How the typed text is remembered: a code is stored in upper case whatever was typed, and an
    // address is stored as typed.
    void aSenderFoundIsRememberedAndReceivedFrom_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("remembered");
        QTest::newRow("code in lower case") << loopbackCode().toLower() << loopbackCode();
        QTest::newRow("code") << loopbackCode() << loopbackCode();
        QTest::newRow("address typed") << loopback << loopback;
    }

    void aSenderFoundIsRememberedAndReceivedFrom()
    {
        QFETCH(QString, text);
        QFETCH(QString, remembered);
        offerFile();
        // An earlier entry, to show that the new code goes in front of it and not after it.
        get<CodesNoteController>().addCode(
            QStringLiteral("EARLIER"), QStringLiteral("Phone"), QStringLiteral("pixel"));

        QSignalSpy replacements(&get<Navigator>(), &Navigator::replaced);
        const ConnectFlow::Result result = connect(text);
        QCOMPARE(result.outcome, ConnectFlow::Outcome::connected);
        QCOMPARE(result.address, loopback);
        QCOMPARE(m_batchRequests, 1);
        QCOMPARE(ui().loadings, QStringList { Translations::text("loading.conning") });
        QVERIFY(!ui().loadingOpen);
        // The receiving screen replaces the screen on top (the sender, being this same
        // process, has put its own screen above the connect screen meanwhile).
        QCOMPARE(replacements.size(), 1);
        QCOMPARE(replacements.first().first().toString(), Routes::receivedVideoPage);
        QCOMPARE(get<Navigator>().currentRoute(), Routes::receivedVideoPage);
        QCOMPARE(ui().toasts, QStringList { Translations::text("page.connect.connectCodeSuccess") });
        QCOMPARE(ui().styles, QList<ToastStyle> { ToastStyle::success });
        const QList<CodeNoteBean> expected { note(remembered),
            note(QStringLiteral("EARLIER"), QStringLiteral("Phone"), QStringLiteral("pixel")) };
        QCOMPARE(codes(), expected);

        // The receiving side must know the sender's address, name and file count, and the file
        // must arrive in the download folder.
        auto &receiving = get<ReceivedProgressController>();
        QCOMPARE(receiving.ip(), loopback);
        QCOMPARE(receiving.deviceName(), QStringLiteral("Studio PC"));
        QCOMPARE(receiving.fileCount(), 1);
        finishTransfer();
        QVERIFY(QFile::exists(m_files.filePath(QStringLiteral("Downloads/clip.mp4"))));
    }

    // `reconnect` only checks that the sender answers. It returns whether the page may close, and
    // it shows one toast. Every row, including the successful ones, expects that toast in warning
    // style.
    void theReconnectCheckOnlyAsksForAnAnswer_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("listening");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QByteArray>("toast");
        QTest::newRow("empty") << QString() << true << false << QByteArray("page.connect.codeEmpty");
        QTest::newRow("answered") << loopback << true << true
                                  << QByteArray("page.connect.connectCodeSuccess");
        QTest::newRow("code answered")
            << loopbackCode() << true << true << QByteArray("page.connect.connectCodeSuccess");
        QTest::newRow("nobody listens")
            << loopback << false << false << QByteArray("page.connect.connectError");
    }

    void theReconnectCheckOnlyAsksForAnAnswer()
    {
        QFETCH(QString, text);
        QFETCH(bool, listening);
        QFETCH(bool, closes);
        QFETCH(QByteArray, toast);
        offerFile();
        // A first full connect, so there is a sender to reconnect to. The earlier toasts are then
        // cleared, so only the reconnect's toast is checked.
        QCOMPARE(connect(loopbackCode()).outcome, ConnectFlow::Outcome::connected);
        finishTransfer();
        ui().toasts.clear();
        ui().styles.clear();
        const QList<CodeNoteBean> remembered = codes();
        const int batchRequests = m_batchRequests;
        if (!listening)
            ApiClient::setPeerPortForTesting(unusedPort());

        QCOMPARE(runBlocking(ConnectFlow::reconnect(text)), closes);
        QCOMPARE(ui().toasts, QStringList { Translations::text(toast.constData()) });
        QCOMPARE(ui().styles, QList<ToastStyle> { ToastStyle::warning });
        // Only an answer is asked for: no new batch, no new code, the same sender.
        QCOMPARE(m_batchRequests, batchRequests);
        QCOMPARE(codes(), remembered);
        QCOMPARE(get<ReceivedProgressController>().ip(), loopback);
    }

    // Connecting again with the same code typed in lower case must not add a second entry. The
    // existing entry moves to the front, above an entry added in between.
    void connectingAgainMovesTheCodeToTheFront()
    {
        offerFile();
        QCOMPARE(connect(loopbackCode()).outcome, ConnectFlow::Outcome::connected);
        finishTransfer();
        get<CodesNoteController>().addCode(
            QStringLiteral("OTHER"), QStringLiteral("Phone"), QStringLiteral("pixel"));

        QCOMPARE(connect(loopbackCode().toLower()).outcome, ConnectFlow::Outcome::connected);
        finishTransfer();
        const QList<CodeNoteBean> expected { note(loopbackCode()),
            note(QStringLiteral("OTHER"), QStringLiteral("Phone"), QStringLiteral("pixel")) };
        QCOMPARE(codes(), expected);
    }

    // `getFirstThreeCode()` returns at most three entries, newest first, so with one entry it
    // returns just that one. Re-adding a code keeps the count at five, moves it to the front and
    // takes the new name and brand.
    void theHistoryKeepsOneEntryPerCodeNewestFirst()
    {
        auto &history = get<CodesNoteController>();
        const QStringList added { QStringLiteral("A1"), QStringLiteral("B2"), QStringLiteral("C3"),
            QStringLiteral("D4"), QStringLiteral("E5") };
        history.addCode(added.first(), QStringLiteral("one"), QStringLiteral("linux"));
        QCOMPARE(history.getFirstThreeCode(),
            QList<CodeNoteBean> { note(QStringLiteral("A1"), QStringLiteral("one")) });
        for (const QString &code : added.mid(1))
            history.addCode(code, QStringLiteral("Studio PC"), QStringLiteral("linux"));
        const QList<CodeNoteBean> newestThree { note(QStringLiteral("E5")), note(QStringLiteral("D4")),
            note(QStringLiteral("C3")) };
        QCOMPARE(history.codes().size(), 5);
        QCOMPARE(history.getFirstThreeCode(), newestThree);

        // The same code again: one entry, at the front, with the latest name.
        history.addCode(QStringLiteral("B2"), QStringLiteral("renamed"), QStringLiteral("windows"));
        QCOMPARE(history.codes().size(), 5);
        QCOMPARE(history.codes().first(),
            note(QStringLiteral("B2"), QStringLiteral("renamed"), QStringLiteral("windows")));
        QCOMPARE(history.codes().last(), note(QStringLiteral("A1"), QStringLiteral("one")));
    }

    // The history must reach the persistent store and be read back by a fresh start, and clearing
    // it must empty the store too.
    void theHistorySurvivesARestartUntilCleared()
    {
        auto &history = get<CodesNoteController>();
        history.addCode(QStringLiteral("A1"), QStringLiteral("one"), QStringLiteral("linux"));
        history.addCode(QStringLiteral("B2"), QStringLiteral("two"), QStringLiteral("windows"));
        const QList<CodeNoteBean> saved = history.codes();
        const QString store = get<PersistenceController>().storePath();

        // Simulates a restart: a separate registry, made current by its own `Scope`, registers the
        // services over the same store path and reads the codes it finds.
        const auto reopened = [&store] {
            ServiceRegistry registry;
            ServiceRegistry::Scope scope(registry);
            runBlocking(Startup::registerServices(registry, std::make_unique<PersistenceController>(store)));
            return registry.get<CodesNoteController>().codes();
        };
        // The store is written in the background: a fresh start reads it once it landed.
        QTRY_COMPARE(reopened(), saved);

        history.clear();
        QVERIFY(history.codes().isEmpty());
        QTRY_VERIFY(reopened().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestConnectFlow)
#include "tst_connect_flow.moc"
