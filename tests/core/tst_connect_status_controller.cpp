/*
 * Checks when ConnectStatusController raises and clears its reconnect banner, read through
 * showReConnect. Each test builds a Device whose services see a FakeNetwork and gives the
 * receiving or sending progress controller a one-file batch. Peer servers on loopback addresses
 * answer heartbeat posts with a fixed status and count them. ApiClient's peer port points at those
 * servers and goes back to SimpleServer::defaultPort after every test. Passes are awaited with
 * runBlocking or, when started by init, a new batch or a connectivity report, waited for with the
 * QTRY_ macros; only a 200 answer is expected to count as the peer being there.
 */
#include "helpers/services_fixture.h"

#include "controller/concect_status_controller.h"
#include "controller/received_progress_controller.h"
#include "controller/send_progress_controller.h"
#include "platform/network_info.h"
#include "server/api_client.h"
#include "server/api_paths.h"
#include "server/http_exchange.h"
#include "server/request_ext.h"
#include "server/simple_server.h"

#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>

namespace {
// Connectivity as the test reports it; this device's addresses play no part here.
class FakeNetwork : public NetworkInfo
{
public:
    QList<NetworkInterfaceInfo> interfaces() const override { return {}; }
    std::optional<QString> wifiIpv4() const override { return std::nullopt; }
    void report(ConnectionKind kind) { Q_EMIT connectivityChanged(kind); }
};

// A peer that answers heartbeats with a fixed status and counts them.
struct Peer
{
    Peer(const QString &address, quint16 port, int answer)
        : status(answer)
    {
        auto routes = std::make_shared<SimpleServerRouteBuilder>();
        // The handler captures this, so a Peer must stay where it was built for as long as its
        // server runs.
        routes->post(ApiPaths::heartbeat, [this](std::shared_ptr<HttpExchange> exchange) {
            ++hits;
            return RequestExt::respondJson(std::move(exchange), status);
        });
        // Tests pass port 0 and read the port actually used from server->port(); the address
        // decides which loopback address is bound, so several Peers can share one port.
        server = SimpleServer::start(routes, port, QHostAddress(address));
    }

    int status;
    int hits = 0;
    // Declared after status and hits, so it is destroyed first, before the members the handler
    // reads.
    std::unique_ptr<SimpleServer> server;
};

// A loopback port nobody listens on: connections to it are refused at once.
quint16 unusedPort()
{
    // The probe listens on a port the system picks and closes when it goes out of scope on return,
    // leaving that port free.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// The batch id carries the address the receiving side is expected to heartbeat, and f1 is the id
// later passed to updateStatus to end the transfer.
SendFilesBean batchFrom(const QString &address)
{
    FileBean file;
    file.fileId = QStringLiteral("f1");
    file.fileName = QStringLiteral("clip.mp4");
    file.fileFormat = QStringLiteral("mp4");
    file.fileSize = 1000;
    SendFilesBean batch;
    batch.id = address;
    batch.deviceName = QStringLiteral("peer");
    batch.fileBeans = { file };
    return batch;
}

struct Device
{
    ConnectStatusController &watch() { return services.get<ConnectStatusController>(); }
    ReceivedProgressController &receiving() { return services.get<ReceivedProgressController>(); }
    SendProgressController &sending() { return services.get<SendProgressController>(); }

    ServicesFixture services;
    FakeNetwork network;
    Platform::Override platform { { .network = &network } };
};

enum class Event { connectivity, transferEnded };
} // namespace

Q_DECLARE_METATYPE(Event)

class TestConnectStatusController : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { ApiClient::setPeerPortForTesting(SimpleServer::defaultPort); }

    void withoutATransferTheBannerGoesAtOnce_data()
    {
        QTest::addColumn<Event>("event");
        QTest::newRow("connectivity changed") << Event::connectivity;
        QTest::newRow("last file ended") << Event::transferEnded;
    }

    // After one awaited pass against a peer answering 201, the banner is up and the peer was asked
    // once. The rows then end the only file by cancelling it, either before init with a
    // connectivity report after, or after init; the banner must drop in both orders.
    void withoutATransferTheBannerGoesAtOnce()
    {
        QFETCH(Event, event);
        Device device;
        // A busy sender answers, but not with 200: for the watch it is gone.
        Peer busy(QStringLiteral("127.0.0.1"), 0, 201);
        ApiClient::setPeerPortForTesting(busy.server->port());
        device.receiving().setProgressFiles(batchFrom(QStringLiteral("127.0.0.1")));
        runBlocking(device.watch().updateShowReConnect());
        QVERIFY(device.watch().showReConnect());
        QCOMPARE(busy.hits, 1);

        if (event == Event::connectivity) {
            device.receiving().updateStatus(QStringLiteral("f1"), SendStatus::cancel);
            device.watch().init();
            device.network.report(NetworkInfo::ConnectionKind::none);
        } else {
            device.watch().init();
            device.receiving().updateStatus(QStringLiteral("f1"), SendStatus::cancel);
        }
        // Cleared before any event is handled: there was no heartbeat to wait for.
        QVERIFY(!device.watch().showReConnect());
    }

    void aLostSenderShowsTheBannerUntilItAnswersAgain()
    {
        Device device;
        const quint16 port = unusedPort();
        ApiClient::setPeerPortForTesting(port);
        // init comes before the batch, so the pass that raises the banner is started by
        // setProgressFiles and is not awaited, hence QTRY_VERIFY; nothing listens on the port, so
        // the heartbeat is refused.
        device.watch().init();

        device.receiving().setProgressFiles(batchFrom(QStringLiteral("127.0.0.1")));
        QTRY_VERIFY(device.watch().showReConnect());

        // A sender now listens on the same port; the wifi report starts a new pass, whose 200
        // clears the banner after exactly one heartbeat.
        Peer sender(QStringLiteral("127.0.0.1"), port, 200);
        device.network.report(NetworkInfo::ConnectionKind::wifi);
        QTRY_VERIFY(!device.watch().showReConnect());
        QCOMPARE(sender.hits, 1);
    }

    void aRepeatedConnectivityReportIsIgnored()
    {
        Device device;
        Peer sender(QStringLiteral("127.0.0.1"), 0, 200);
        ApiClient::setPeerPortForTesting(sender.server->port());
        device.receiving().setProgressFiles(batchFrom(QStringLiteral("127.0.0.1")));
        device.watch().init();

        device.network.report(NetworkInfo::ConnectionKind::wifi);
        // The first wifi report after init gives one heartbeat; of the next two reports only the
        // change to ethernet is expected to start a pass, bringing the count to 2.
        QTRY_COMPARE(sender.hits, 1);
        device.network.report(NetworkInfo::ConnectionKind::wifi);
        device.network.report(NetworkInfo::ConnectionKind::ethernet);
        QTRY_COMPARE(sender.hits, 2);
        // One pass of our own, awaited: a pass for the repeated report would have
        // reached the sender before it.
        runBlocking(device.watch().updateShowReConnect());
        // Three: the first wifi report, the ethernet report and the awaited pass.
        QCOMPARE(sender.hits, 3);
        QVERIFY(!device.watch().showReConnect());
    }

    // The receiver listed 127.0.0.1, .2 and .4 answering 200, 200 and 201 (busy);
    // nothing listens on .3.
    void theSenderTriesTheReceiversAddressesInOrder_data()
    {
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<bool>("banner");
        QTest::addColumn<QList<int>>("hits"); // on .1, .2 and .4

        // Addresses are tried in list order and trying stops at the first 200: .3 is refused, then
        // .1 answers, so only .1 is hit.
        QTest::newRow("only the second answers")
            << QStringList { QStringLiteral("127.0.0.3"), QStringLiteral("127.0.0.1") } << false
            << QList<int> { 1, 0, 0 };
        QTest::newRow("the first answers, the second is not asked")
            << QStringList { QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.2") } << false
            << QList<int> { 1, 0, 0 };
        // A 201 from .4 does not stop the search, so .2 is asked next and answers; the busy peer
        // still counts its hit.
        QTest::newRow("a busy answer is no answer") << QStringList { QStringLiteral("127.0.0.4"),
            QStringLiteral("127.0.0.2") } << false << QList<int> { 0, 1, 1 };
        QTest::newRow("none answers")
            << QStringList { QStringLiteral("127.0.0.3"), QStringLiteral("127.0.0.4") } << true
            << QList<int> { 0, 0, 1 };
        QTest::newRow("no address known") << QStringList {} << true << QList<int> { 0, 0, 0 };
    }

    void theSenderTriesTheReceiversAddressesInOrder()
    {
        QFETCH(QStringList, addresses);
        QFETCH(bool, banner);
        QFETCH(QList<int>, hits);
        Device device;
        // ApiClient has a single peer port, so .1 takes a free port and the other two bind that
        // same port on their own addresses.
        Peer first(QStringLiteral("127.0.0.1"), 0, 200);
        const quint16 port = first.server->port();
        Peer second(QStringLiteral("127.0.0.2"), port, 200);
        Peer busy(QStringLiteral("127.0.0.4"), port, 201);
        ApiClient::setPeerPortForTesting(port);

        device.sending().setProgressFiles(batchFrom(QStringLiteral("10.0.0.9")), addresses);
        runBlocking(device.watch().updateShowReConnect());
        QCOMPARE(device.watch().showReConnect(), banner);
        QCOMPARE((QList<int> { first.hits, second.hits, busy.hits }), hits);
    }
};

QTEST_GUILESS_MAIN(TestConnectStatusController)
#include "tst_connect_status_controller.moc"
