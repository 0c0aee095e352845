/*
 * Checks that the server controller recovers from a port it could not bind. A fake address source
 * and a preset port are registered before the startup services, and another listener holds that
 * port while the controller starts. Later state checks must then bind the port and log the
 * outcome. The log file is deleted before each test, so every log assertion sees only this test's
 * lines, and the heartbeat's peer port is pointed at the same server.
 */
#include "helpers/log_file.h"
#include "helpers/services_fixture.h"

#include "controller/local_ip_controller.h"
#include "controller/log_controller.h"
#include "controller/server_controller.h"
#include "server/api_client.h"

#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>

namespace {
// The device's addresses, as a test wants them.
class FixedAddresses : public LocalIpController
{
    Q_OBJECT
public:
    QStringList getIp() const override { return addresses; }
    QStringList addresses;
};


// Binds port 0 so the system picks an unused port, reads its number and closes the probe on
// return, leaving that number free for the test to hand out.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::AnyIPv4, 0);
    return probe.serverPort();
}
} // namespace

class TestServerController : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QFile::remove(LogController::getLogFilePath()); }

    void aTakenPortIsLoggedAndTheNextCheckStartsTheServer()
    {
        QTemporaryDir dir;
        ServiceRegistry registry;
        ServiceRegistry::Scope scope(registry);
        const quint16 port = freePort();
        // It is registered under the base type, and the returned reference is the FixedAddresses
        // just made, which is what makes the downcast valid; the test edits its list later.
        auto &addresses = static_cast<FixedAddresses &>(registry.add<LocalIpController>(std::make_unique<FixedAddresses>()));
        addresses.addresses = { QStringLiteral("127.0.0.1") };
        auto &server = registry.add(std::make_unique<ServerController>(port));
        runBlocking(Startup::registerServices(registry, std::make_unique<PersistenceController>(dir.filePath(QStringLiteral("store.json")))));
        ApiClient::setPeerPortForTesting(port);

        auto squatter = std::make_unique<QTcpServer>();
        // Holding the port before init makes the controller's first bind fail, which the log must
        // record and isListening must reflect.
        QVERIFY(squatter->listen(QHostAddress::AnyIPv4, port));
        server.init();
        QTRY_VERIFY(readLog().contains("-> startServer Error: "));
        QVERIFY(!server.isListening());

        // Back in the foreground with the port still taken: the heartbeat gets no
        // answer from us, and the restart fails again.
        squatter.reset();
        runBlocking(server.checkServerStateAndRestart());
        QVERIFY(server.isListening());
        QTRY_VERIFY(readLog().contains("-> startServer success\n"));
        QVERIFY(readLog().contains("-> ips = [127.0.0.1]\n"));

        // The server answers on the first address: no restart.
        QVERIFY(runBlocking(server.checkServerState()));
        // Success lines are counted now, so the next check, which finds the server answering, can
        // be shown to add none.
        const qsizetype starts = readLog().count("startServer success");
        runBlocking(server.checkServerStateAndRestart());
        QCOMPARE(readLog().count("startServer success"), starts);

        // No address at all: the server is bound again.
        addresses.addresses.clear();
        // An empty address list must still lead to a fresh bind: exactly one more success line
        // appears.
        runBlocking(server.checkServerStateAndRestart());
        QTRY_COMPARE(readLog().count("startServer success"), starts + 1);
        QVERIFY(server.isListening());
    }
};

QTEST_GUILESS_MAIN(TestServerController)
#include "tst_server_controller.moc"
