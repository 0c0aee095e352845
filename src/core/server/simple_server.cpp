/*
 * Accepts TCP connections and wraps each one in an HttpConnection, which parses requests and
 * passes each exchange to dispatch. Dispatch routes it to the handler registered for its method
 * and exact path, or else to a 404 text answer. Open connections are kept in a set so close() can
 * abort them, and each connection's closed signal removes it from that set. Handlers are spawned
 * and not awaited, so dispatch returns at once.
 */
#include "simple_server.h"

#include "server/http_connection.h"
#include "server/request_ext.h"
#include "utils/guard.h"

SimpleServer::SimpleServer(std::shared_ptr<const SimpleServerRouteBuilder> routes)
    : m_routes(std::move(routes))
{
    // Qt emits this when an accepted socket is queued; acceptConnections then drains every pending
    // socket in one loop.
    connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, &SimpleServer::acceptConnections);
}

SimpleServer::~SimpleServer()
{
    close();
}

std::unique_ptr<SimpleServer> SimpleServer::start(
    std::shared_ptr<const SimpleServerRouteBuilder> routes, quint16 port, const QHostAddress &address)
{
    // Built with new rather than make_unique because the constructor is private.
    std::unique_ptr<SimpleServer> server(new SimpleServer(std::move(routes)));
    if (!server->m_server.listen(address, port)) {
        throw ServerStartError(QStringLiteral("Cannot listen on %1:%2: %3")
                                   .arg(address.toString())
                                   .arg(port)
                                   .arg(server->m_server.errorString()));
    }
    return server;
}

void SimpleServer::close()
{
    m_server.close();
    // The loop runs over a copy, and the set is cleared first, so removals made by the closed slot
    // cannot disturb the iteration.
    const QSet<HttpConnection *> open = m_connections;
    m_connections.clear();
    for (HttpConnection *connection : open)
        connection->abort();
}

void SimpleServer::acceptConnections()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        auto *connection = new HttpConnection(
            socket, [this](std::shared_ptr<HttpExchange> exchange) { dispatch(exchange); }, this);
        m_connections.insert(connection);
        connect(connection, &HttpConnection::closed, this,
            [this, connection] { m_connections.remove(connection); });
        // A client usually sends its request with the connection: reading it now rather
        // than on the next turn of the event loop answers it a turn sooner, which counts
        // while a download keeps every turn busy. A zero wait never blocks.
        socket->waitForReadyRead(0);
    }
}

void SimpleServer::dispatch(const std::shared_ptr<HttpExchange> &exchange) const
{
    const HttpRequest &request = exchange->request();
    const std::optional<HttpMethod> method = httpMethodFromToken(request.method);
    // An unknown method token skips the lookup and falls through to the same 404 as an unknown
    // path.
    const RouteHandler *handler = method ? m_routes->find(Route { *method, request.path }) : nullptr;
    if (handler) {
        Guard::spawn((*handler)(exchange));
        return;
    }
    Guard::spawn(RequestExt::respondText(exchange, 404, QByteArrayLiteral("Not found")));
}
