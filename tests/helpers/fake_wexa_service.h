/*
 * Runs a loopback HTTP/1.1 server, plain or TLS depending on the constructor argument, whose
 * socket readers gather bytes per connection until a whole request with its declared body has
 * arrived. serve then parses the request line and headers, appends the request to the public
 * requests list, looks the path up among the answers registered through answer or answerRaw, and
 * writes a single reply before closing the connection. A path that was never registered gets 404
 * with an empty JSON object. envelope builds the JSON wrapper that tests pass to answer.
 */
#pragma once

#include <QHash>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <memory>

// The maker's web service as a test plays it: an HTTP/1.1 server on loopback (HTTPS
// when given a certificate) that answers each path with a canned body and remembers
// every request it read.
class FakeWexaService : public QObject
{
public:
    struct Request
    {
        QString path;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
        // A body that is not a JSON object yields an empty object rather than an error.
        QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
    };

    struct Answer
    {
        QByteArray body;
        int httpStatus = 200;
    };

    // The TLS configuration is applied before listen, so every accepted connection is served over
    // it.
    explicit FakeWexaService(std::optional<QSslConfiguration> tls = std::nullopt)
    {
        if (tls) {
            auto server = std::make_unique<QSslServer>();
            server->setSslConfiguration(*tls);
            m_server = std::move(server);
        } else {
            m_server = std::make_unique<QTcpServer>();
        }
        connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, &FakeWexaService::accept);
        // No port is given, so the system picks a free one; url reads that port back, so url means
        // nothing before this call.
        m_server->listen(QHostAddress::LocalHost);
        m_scheme = tls ? QStringLiteral("https") : QStringLiteral("http");
    }

    QUrl url() const
    {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2").arg(m_scheme).arg(m_server->serverPort()));
    }

    // Registering a path a second time replaces its earlier answer, because QHash::insert
    // overwrites.
    void answer(const QString &path, const QJsonObject &envelope, int httpStatus = 200)
    {
        m_answers.insert(path, { QJsonDocument(envelope).toJson(QJsonDocument::Compact), httpStatus });
    }
    void answerRaw(const QString &path, const QByteArray &body, int httpStatus = 200)
    {
        m_answers.insert(path, { body, httpStatus });
    }

    // One entry per completed request, in arrival order, appended before its reply is written.
    QList<Request> requests;

private:
    void accept()
    {
        // Drains every pending connection, since a single signal can stand for several.
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            socket->setParent(this);
            // Each connection gets its own buffer, shared with its lambda, so bytes from several
            // readyRead signals accumulate until a full request is there.
            auto buffer = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                buffer->append(socket->readAll());
                serve(socket, *buffer);
            });
            // The parent set above removes sockets still open when the service goes; sockets that
            // disconnect delete themselves first.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void serve(QTcpSocket *socket, QByteArray &buffer)
    {
        // Nothing is parsed until the blank line that ends the headers has arrived; partial input
        // waits for the next readyRead.
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        Request request;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        // Takes the second token of the request line, so "POST /api/x HTTP/1.1" gives /api/x; a
        // query string stays part of the path and must be part of the answer's key.
        request.path = QString::fromLatin1(lines.first().split(' ').value(1));
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            // Lines are split on '\n' only; trimmed removes the leftover '\r', and names are
            // lower-cased for lookup.
            if (colon > 0)
                request.headers.insert(
                    lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        // A missing Content-Length reads as 0, so a request without a body is served as soon as
        // its headers are complete.
        const qsizetype length = request.headers.value("content-length").toLongLong();
        // Example: headers ending at index 100 with Content-Length 20 need 124 bytes in the buffer
        // before the request is served.
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.body = buffer.mid(headerEnd + 4, length);
        // Clearing the buffer keeps this request from being parsed again.
        buffer.clear();
        requests << request;

        const Answer answer = m_answers.value(request.path, { QByteArrayLiteral("{}"), 404 });
        // The reason phrase is always "Canned" whatever the status; Connection: close matches the
        // disconnect below.
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.httpStatus) + " Canned\r\n"
            + "Content-Type: application/json\r\nConnection: close\r\nContent-Length: "
            + QByteArray::number(answer.body.size()) + "\r\n\r\n" + answer.body;
        socket->write(reply);
        // One request per connection: a client must open a new connection for its next request.
        socket->disconnectFromHost();
    }

    std::unique_ptr<QTcpServer> m_server;
    QString m_scheme;
    QHash<QString, Answer> m_answers;
};

// The envelope the service wraps every answer in.
inline QJsonObject envelope(
    int statusCode, bool isSucceed, const QJsonValue &data = {}, const QString &message = {})
{
    return { { QStringLiteral("statusCode"), statusCode }, { QStringLiteral("isSucceed"), isSucceed },
        { QStringLiteral("data"), data }, { QStringLiteral("message"), message } };
}
