#pragma once

#include "server/simple_server_route_builder.h"

#include <QCoroTask>

#include <memory>

class HttpExchange;
struct HttpRequest;
class ReceivedProgressController;
class SendProgressController;

// The four endpoints of the transfer protocol. Every handler catches its own failures
// and answers them with a status; nothing escapes to the server.
class ApiServer
{
public:
    ApiServer();

    // Adds heartbeat, file list, progress report and download, in that order.
    void installRoutes(SimpleServerRouteBuilder &routes);

    QCoro::Task<> heartbeat(std::shared_ptr<HttpExchange> exchange);
    QCoro::Task<> getSendFiles(std::shared_ptr<HttpExchange> exchange);
    QCoro::Task<> syncProgressInfo(std::shared_ptr<HttpExchange> exchange);
    QCoro::Task<> download(std::shared_ptr<HttpExchange> exchange);

    // The most one turn of the event loop hands from the file to the socket. Where the
    // file has to be copied, the size of one read: a download then holds about this
    // plus what the connection may buffer.
    static constexpr qint64 chunkSize = 1024 * 1024;
    // A progress report goes out once more than this was sent since the last one.
    static constexpr qint64 reportEvery = 1024 * 1024;

private:
    void showSendScreen();
    bool isReturningReceiver(const HttpRequest &request) const;

    SendProgressController &m_sendProgress;
    ReceivedProgressController &m_receivedProgress;
};
