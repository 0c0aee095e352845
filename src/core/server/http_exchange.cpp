/*
 * Answers one HTTP request on an HttpConnection. HttpRequest decodes query parameters. An
 * HttpExchange writes its status line and headers once, then the body either through write, which
 * waits while too much is unsent, or through sendFile, which splices file pieces straight to the
 * socket. The caller is expected to send headers first and end with finish, which waits until
 * every byte has left and then hands the connection back to parse the next request; an exchange
 * destroyed before that aborts the connection.
 */
#include "http_exchange.h"

#include "server/http_connection.h"

#include <QFile>
#include <QUrl>

namespace {
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return QByteArrayLiteral("OK");
    case 201:
        return QByteArrayLiteral("Created");
    case 400:
        return QByteArrayLiteral("Bad Request");
    case 404:
        return QByteArrayLiteral("Not Found");
    case 413:
        return QByteArrayLiteral("Payload Too Large");
    case 500:
        return QByteArrayLiteral("Internal Server Error");
    default:
        return QByteArrayLiteral("Status"); // our own codes, such as 602
    }
}

// '+' becomes a space before percent-decoding, so an encoded "%2B" survives as '+': "a+b%2Bc"
// decodes to "a b+c".
QString formDecode(QByteArray component)
{
    component.replace('+', ' ');
    return QUrl::fromPercentEncoding(component);
}
} // namespace

// Keys are compared after decoding, and the first match wins. A key with no '=' yields an empty
// value, not nullopt.
std::optional<QString> HttpRequest::queryParameter(const QString &name) const
{
    for (const QByteArray &pair : rawQuery.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        const QByteArray key = equals < 0 ? pair : pair.left(equals);
        if (formDecode(key) == name)
            return formDecode(equals < 0 ? QByteArray() : pair.mid(equals + 1));
    }
    return std::nullopt;
}

HeaderAlreadySent::HeaderAlreadySent()
    : TracedError(QStringLiteral("Header already sent"))
{ }

ConnectionLost::ConnectionLost()
    : TracedError(QStringLiteral("Connection closed while the answer was written"))
{ }

HttpExchange::HttpExchange(HttpRequest request, HttpConnection *connection)
    : m_request(std::move(request))
    , m_connection(connection)
{ }

HttpExchange::~HttpExchange()
{
    // An answer left unfinished means the connection cannot carry another request, so it is
    // closed.
    if (!m_finished && m_connection)
        m_connection->abort();
}

bool HttpExchange::isConnected() const
{
    return m_connection && m_connection->isConnected();
}

void HttpExchange::sendHeaders(int status, const HttpHeaders &headers)
{
    if (m_headersSent)
        throw HeaderAlreadySent();
    // Marked as sent even without a connection, so a second call still throws.
    m_headersSent = true;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    for (const auto &[name, value] : headers)
        head += name + ": " + value + "\r\n";
    head += "\r\n";
    if (m_connection)
        m_connection->writeRaw(head);
}

QCoro::Task<> HttpExchange::write(QByteArray data)
{
    if (!isConnected())
        throw ConnectionLost();
    // Waits only above highWater and then until half of it is left: with 8 MiB as the mark,
    // writing resumes at 4 MiB, so not every write suspends.
    if (m_connection->bytesToWrite() > HttpConnection::highWater)
        co_await m_connection->waitUntilBelow(HttpConnection::highWater / 2);
    // The connection may have closed while this waited.
    if (!isConnected())
        throw ConnectionLost();
    m_connection->writeRaw(data);
}

// Sends at most one piece per call: the byte count, or nullopt when splicing is unavailable and
// the caller must copy. The m_sentSinceWait counter carries over between calls.
QCoro::Task<std::optional<qint64>> HttpExchange::sendFile(const QFile &file, qint64 offset, qint64 max)
{
    if (!isConnected())
        throw ConnectionLost();
    // The head still in the socket's own buffer goes first.
    co_await m_connection->waitUntilBelow(0);
    // A few pieces go in one turn of the event loop while the socket takes them: fewer
    // turns per GiB. Then the loop gets its turn, so a fast peer cannot keep it from
    // answering anyone else.
    constexpr qint64 mostPerTurn = 4 * 1024 * 1024;
    for (;;) {
        if (!isConnected())
            throw ConnectionLost();
        // With 1 MiB pieces, four go at once and the fifth waits for the socket to become
        // writable.
        if (m_sentSinceWait >= mostPerTurn) {
            co_await m_connection->waitWritable();
            m_sentSinceWait = 0;
        }
        if (!isConnected())
            throw ConnectionLost();
        qint64 sent = 0;
        const HttpConnection::FileSendResult result
            = m_connection->sendFile(file.handle(), offset, max, sent);
        switch (result) {
        case HttpConnection::FileSendResult::sent:
            // Less than asked for means the socket is full: trying again at once would
            // only take the few bytes sent in between, so the next piece waits for room.
            m_sentSinceWait = sent < max ? mostPerTurn : m_sentSinceWait + sent;
            co_return sent;
        case HttpConnection::FileSendResult::wouldBlock:
            // Forces the wait at the top of the loop before trying again.
            m_sentSinceWait = mostPerTurn;
            break;
        case HttpConnection::FileSendResult::unsupported:
            co_return std::nullopt;
        case HttpConnection::FileSendResult::lost:
            throw ConnectionLost();
        }
    }
}

QCoro::Task<> HttpExchange::waitUntilSent(qint64 mark)
{
    if (!isConnected())
        throw ConnectionLost();
    co_await m_connection->waitUntilBelow(mark);
    if (!isConnected())
        throw ConnectionLost();
}

QCoro::Task<> HttpExchange::finish()
{
    if (!isConnected())
        throw ConnectionLost();
    // Flushed first so the wait below does not sit behind a buffer left for a later turn of the
    // event loop.
    m_connection->flush();
    co_await m_connection->waitUntilBelow(0);
    if (!isConnected())
        throw ConnectionLost();
    // Set only once every byte has left, so the destructor aborts an exchange whose finish was
    // interrupted.
    m_finished = true;
    m_connection->exchangeFinished();
}

void HttpExchange::abort()
{
    // Marked finished so the destructor does not abort a second time.
    m_finished = true;
    if (m_connection)
        m_connection->abort();
}

QCoro::Task<> HttpExchange::respond(int status, const QByteArray &contentType, const QByteArray &body)
{
    HttpHeaders headers;
    if (!contentType.isEmpty())
        headers.append({ QByteArrayLiteral("content-type"), contentType });
    // Always sent, so an empty body goes out as content-length: 0 and the write is skipped.
    headers.append({ QByteArrayLiteral("content-length"), QByteArray::number(body.size()) });
    sendHeaders(status, headers);
    if (!body.isEmpty())
        co_await write(body);
    co_await finish();
}
