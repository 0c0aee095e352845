#pragma once

#include "server/simple_server_route_builder.h"
#include "utils/stack_trace.h"

#include <QHostAddress>
#include <QObject>
#include <QSet>
#include <QTcpServer>

#include <memory>

class HttpConnection;

class ServerStartError : public TracedError
{
public:
    using TracedError::TracedError;
};

// The embedded HTTP/1.1 server: listens on one port of the IPv4 any-address and routes
// each request by method and exact path; everything else is answered 404 "Not found".
class SimpleServer : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 defaultPort = 9999;

    // Binds and starts serving; throws ServerStartError when the port cannot be bound.
    static std::unique_ptr<SimpleServer> start(std::shared_ptr<const SimpleServerRouteBuilder> routes,
        quint16 port = defaultPort, const QHostAddress &address = QHostAddress::AnyIPv4);
    ~SimpleServer() override;

    // Stops listening and cuts every open connection at once, downloads included.
    void close();
    bool isListening() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }
    qsizetype openConnections() const { return m_connections.size(); }

private:
    explicit SimpleServer(std::shared_ptr<const SimpleServerRouteBuilder> routes);
    void acceptConnections();
    void dispatch(const std::shared_ptr<HttpExchange> &exchange) const;

    std::shared_ptr<const SimpleServerRouteBuilder> m_routes;
    QTcpServer m_server;
    QSet<HttpConnection *> m_connections;
};
