#pragma once

#include "utils/stack_trace.h"

#include <QByteArray>
#include <QCoroTask>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class QFile;

class HttpConnection;

// What the client asked: parsed by the connection before a handler sees it.
struct HttpRequest
{
    QByteArray method;
    // The path exactly as sent, without the query string.
    QString path;
    QByteArray rawQuery;
    // Header names in lower case.
    QHash<QByteArray, QByteArray> headers;
    QByteArray body;
    QHostAddress peerAddress;

    // A query parameter, decoded as a form does ('+' is a blank); none when absent.
    std::optional<QString> queryParameter(const QString &name) const;
};

class HeaderAlreadySent : public TracedError
{
public:
    HeaderAlreadySent();
};

// The connection went away while an answer was being written.
class ConnectionLost : public TracedError
{
public:
    ConnectionLost();
};

using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

// One request and its answer. A handler owns it until it finishes the answer; if it
// lets go of an unfinished answer, the connection is closed so the client is not left
// waiting.
class HttpExchange
{
public:
    HttpExchange(HttpRequest request, HttpConnection *connection);
    ~HttpExchange();
    HttpExchange(const HttpExchange &) = delete;
    HttpExchange &operator=(const HttpExchange &) = delete;

    const HttpRequest &request() const { return m_request; }
    bool headersSent() const { return m_headersSent; }
    bool isFinished() const { return m_finished; }
    // False once the client has gone or the server cut the connection.
    bool isConnected() const;

    // Starts the answer. The headers must give the content length. Throws
    // HeaderAlreadySent when the answer has begun.
    void sendHeaders(int status, const HttpHeaders &headers);
    // Queues body bytes, waiting first while the connection still holds more than it
    // can take. Throws ConnectionLost.
    QCoro::Task<> write(QByteArray data);
    // Hands up to max bytes of the open file from offset to the connection straight
    // from the file, once the connection can take more, and returns how many went;
    // nothing when the platform or the file cannot do that (the caller then reads and
    // writes). Throws ConnectionLost.
    QCoro::Task<std::optional<qint64>> sendFile(const QFile &file, qint64 offset, qint64 max);
    // Waits until the connection holds no more than this many unsent bytes. Throws
    // ConnectionLost.
    QCoro::Task<> waitUntilSent(qint64 mark);
    // Completes the answer once every byte has gone to the system. Throws ConnectionLost.
    QCoro::Task<> finish();
    // Drops the connection, answer or not.
    void abort();

    // A complete answer in one go: status, headers with the length, body.
    QCoro::Task<> respond(int status, const QByteArray &contentType, const QByteArray &body);

private:
    HttpRequest m_request;
    QPointer<HttpConnection> m_connection;
    bool m_headersSent = false;
    bool m_finished = false;
    // File bytes handed to the socket since the last wait for it to take more.
    qint64 m_sentSinceWait = 0;
};
