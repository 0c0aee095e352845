/*
 * Owns the request handler and the listening server. startServer always closes the old server,
 * installs the routes on a fresh builder and binds on m_port. checkServerState sends a heartbeat
 * to each local address in turn, and checkServerStateAndRestart restarts the server when none
 * answers. Starting and stopping both emit isListeningChanged.
 */
#include "server_controller.h"

#include "controller/local_ip_controller.h"
#include "server/api_client.h"
#include "server/api_server.h"
#include "server/simple_server.h"
#include "utils/guard.h"
#include "utils/util.h"

#include <QCoroTimer>
#include <QElapsedTimer>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcServer, "orvanta.server")

ServerController::ServerController(quint16 port, QObject *parent)
    : Service(parent)
    , m_port(port)
{ }

// Defined here, where the included headers complete ApiServer and SimpleServer, because unique_ptr
// needs the complete type to destroy them.
ServerController::~ServerController() = default;

bool ServerController::isListening() const
{
    return m_server && m_server->isListening();
}

void ServerController::init()
{
    // This is passed as an argument, not captured: arguments are copied into the coroutine frame,
    // while the temporary lambda and its captures are gone before the task finishes.
    Guard::spawn([](ServerController *self) -> QCoro::Task<> { co_await self->startServer(); }(this));
}

QCoro::Task<bool> ServerController::startServer()
{
    // The old server closes first so its port is released before the new bind.
    stopServer();
    try {
        // The handler survives restarts; only the listening server is recreated.
        if (!m_api)
            m_api = std::make_unique<ApiServer>();
        auto routes = std::make_shared<SimpleServerRouteBuilder>();
        m_api->installRoutes(*routes);
        m_server = SimpleServer::start(routes, m_port);
        Util::writeLog(QStringLiteral("startServer success"));
        Q_EMIT isListeningChanged();
        co_return true;
    } catch (...) {
        // After the earlier stopServer, m_server stays null on failure, so isListening reads
        // false.
        Util::writeException(QStringLiteral("startServer"), std::current_exception());
        co_return false;
    }
}

void ServerController::stopServer()
{
    if (!m_server)
        return;
    m_server->close();
    m_server.reset();
    Q_EMIT isListeningChanged();
}

QCoro::Task<bool> ServerController::checkServerState()
{
    try {
        const QStringList addresses = ServiceRegistry::find<LocalIpController>().getIp();
        Util::writeLog(QStringLiteral("ips = [") + addresses.join(QStringLiteral(", ")) + QLatin1Char(']'));
        // Addresses are tried one after another and the first answer ends the loop; an exception
        // skips the rest and yields false.
        for (const QString &address : addresses) {
            // A co_await inside a condition trips GCC 12's coroutine code; name it first.
            const bool answered = co_await ApiClient::heartbeat(address);
            if (answered)
                co_return true;
        }
    } catch (const std::exception &e) {
        qCInfo(lcServer) << "checkServerState failed:" << e.what();
    }
    co_return false;
}

QCoro::Task<> ServerController::checkServerStateAndRestart()
{
    const bool connected = co_await checkServerState();
    qCInfo(lcServer).noquote() << (connected ? "isConnect=true" : "isConnect=false");
    if (!connected)
        co_await startServer();
}

QCoro::Task<> ServerController::waitForOpenConnections(std::chrono::milliseconds limit)
{
    // Looked at every few milliseconds rather than awaited as a signal with a time-out:
    // a signal arriving after the time-out would resume this coroutine once it is gone.
    using namespace std::chrono_literals;
    QElapsedTimer waited;
    waited.start();
    // Stops when the server is gone, no connection is open, or the limit has passed; because it
    // checks every 20 ms it can overrun the limit by up to one sleep.
    while (m_server && m_server->openConnections() > 0 && std::chrono::milliseconds(waited.elapsed()) < limit)
        co_await QCoro::sleepFor(20ms);
}
