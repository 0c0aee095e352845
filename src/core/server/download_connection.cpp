#include "download_connection.h"

#include "utils/stack_trace.h"

#include <cstring>
#include <utility>

namespace {
DownloadConnection *connectionOf(http_parser *parser)
{
    return static_cast<DownloadConnection *>(parser->data);
}

// Read at most this much in one turn of the event loop, so that a fast sender cannot
// keep everything else on the loop (the screens among them) waiting.
constexpr qint64 maxReadPerTurn = 4 * 1024 * 1024;
} // namespace

DownloadConnection::DownloadConnection(const QUrl &url, const HttpHeaders &headers, QObject *parent)
    : QObject(parent)
    , m_host(url.host())
    , m_port(quint16(url.port(80)))
    , m_buffer(size_t(pieceSize))
{
    const QByteArray target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
    m_request = "GET " + (target.isEmpty() ? QByteArrayLiteral("/") : target)
        + " HTTP/1.1\r\nHost: " + url.host().toUtf8() + ':' + QByteArray::number(m_port) + "\r\n";
    for (const auto &[name, value] : headers)
        m_request += name + ": " + value + "\r\n";
    m_request += "Connection: close\r\n\r\n";

    http_parser_init(&m_parser, HTTP_RESPONSE);
    m_parser.data = this;
    http_parser_settings_init(&m_settings);
    m_settings.on_header_field = &DownloadConnection::onHeaderField;
    m_settings.on_header_value = &DownloadConnection::onHeaderValue;
    m_settings.on_headers_complete = &DownloadConnection::onHeadersComplete;
    m_settings.on_body = &DownloadConnection::onBody;
    m_settings.on_message_complete = &DownloadConnection::onMessageComplete;

    m_idle.setSingleShot(true);
    connect(&m_idle, &QTimer::timeout, this, [this] {
        fail(
            std::make_exception_ptr(TracedError(QStringLiteral("No answer for %1 ms").arg(m_idleTimeoutMs))));
    });
    connect(&m_socket, &QTcpSocket::connected, this, &DownloadConnection::onConnected);
    connect(&m_socket, &QTcpSocket::readyRead, this, &DownloadConnection::onReadyRead);
    connect(&m_socket, &QTcpSocket::disconnected, this, &DownloadConnection::onDisconnected);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, &DownloadConnection::onError);
}

DownloadConnection::~DownloadConnection()
{
    // The socket goes after this object's own members and may still signal on its way.
    disconnect(&m_socket, nullptr, this, nullptr);
}

QCoro::Task<> DownloadConnection::run()
{
    if (m_idleTimeoutMs > 0)
        m_idle.start(m_idleTimeoutMs);
    // Unbuffered: reads go from the system's socket straight into m_buffer instead of
    // through a buffer of Qt's first.
    m_socket.connectToHost(m_host, m_port, QIODevice::ReadWrite | QIODevice::Unbuffered);
    co_await finished();
    if (m_error)
        std::rethrow_exception(m_error);
}

void DownloadConnection::abort()
{
    fail(std::make_exception_ptr(TracedError(QStringLiteral("Operation canceled"))));
}

void DownloadConnection::onConnected()
{
    m_socket.write(m_request);
}

void DownloadConnection::onReadyRead()
{
    // While splicing, Qt's own notice comes once more and then stays off: the socket is
    // no longer read through Qt.
    if (m_done || m_splicer)
        return;
    if (m_idleTimeoutMs > 0)
        m_idle.start(m_idleTimeoutMs);
    try {
        qint64 readThisTurn = 0;
        while (!m_messageDone && readThisTurn < maxReadPerTurn) {
            if (m_bodyEnd == pieceSize)
                deliverBody();
            const qint64 got = m_socket.read(m_buffer.data() + m_bodyEnd, pieceSize - m_bodyEnd);
            if (got < 0) {
                // An unbuffered socket tells of the peer's close only here.
                if (m_socket.error() != QAbstractSocket::RemoteHostClosedError)
                    throw TracedError(m_socket.errorString());
                onEndOfStream();
                return;
            }
            if (got == 0)
                break;
            readThisTurn += got;
            parse(m_bodyEnd, qsizetype(got));
            if (startSplicing())
                return;
        }
        if (m_messageDone)
            complete();
    } catch (...) {
        fail(std::current_exception());
    }
}

void DownloadConnection::onDisconnected()
{
    if (m_done)
        return;
    // What the socket still holds came before the end.
    onReadyRead();
    if (!m_done)
        onEndOfStream();
}

TracedError DownloadConnection::closedEarly() const
{
    return TracedError(QStringLiteral("The connection closed before the whole answer had arrived (%1 bytes)")
                           .arg(m_received));
}

bool DownloadConnection::startSplicing()
{
    if (m_bodyFile < 0 || m_spliceRefused || m_messageDone || !m_sink || m_head.status == 0
        || m_head.contentLength < 0 || (m_parser.flags & F_CHUNKED))
        return false;
    m_splicer = SocketFileSplicer::create(m_socket.socketDescriptor(), m_bodyFile);
    if (!m_splicer) {
        m_spliceRefused = true;
        return false;
    }
    // What came with the head goes first.
    deliverBody();
    connect(m_splicer.get(), &SocketFileSplicer::readable, this, &DownloadConnection::onSpliceReadable);
    return true;
}

void DownloadConnection::onSpliceReadable()
{
    if (m_done || !m_splicer)
        return;
    if (m_idleTimeoutMs > 0)
        m_idle.start(m_idleTimeoutMs);
    try {
        const qint64 rest = m_head.contentLength - m_received;
        const SocketFileSplicer::Moved moved = m_splicer->move(
            std::min(rest, maxReadPerTurn), [this](const char *data, qsizetype size) { m_sink(data, size); });
        m_received += moved.bytes;
        // The parser counts down the body it has still to see; these bytes went past it.
        m_parser.content_length -= quint64(moved.bytes);
        reportProgressIfDue();
        if (m_received == m_head.contentLength) {
            m_messageDone = true;
            m_splicer.reset();
            complete();
            return;
        }
        if (moved.unsupported) {
            m_splicer.reset();
            m_spliceRefused = true;
            onReadyRead();
            return;
        }
        if (moved.endOfStream)
            throw closedEarly();
    } catch (...) {
        fail(std::current_exception());
    }
}

void DownloadConnection::onEndOfStream()
{
    if (m_done)
        return;
    try {
        // An answer without a length ends with its connection.
        http_parser_execute(&m_parser, &m_settings, nullptr, 0);
        if (m_callbackError)
            std::rethrow_exception(std::exchange(m_callbackError, nullptr));
        if (!m_messageDone)
            throw closedEarly();
        complete();
    } catch (...) {
        fail(std::current_exception());
    }
}

void DownloadConnection::onError(QAbstractSocket::SocketError error)
{
    // A closed connection may still have brought the whole answer: that is decided when
    // it is seen to close.
    if (m_done || error == QAbstractSocket::RemoteHostClosedError)
        return;
    fail(std::make_exception_ptr(TracedError(m_socket.errorString())));
}

void DownloadConnection::parse(qsizetype from, qsizetype size)
{
    const size_t parsed = http_parser_execute(&m_parser, &m_settings, m_buffer.data() + from, size_t(size));
    if (m_callbackError)
        std::rethrow_exception(std::exchange(m_callbackError, nullptr));
    const http_errno error = HTTP_PARSER_ERRNO(&m_parser);
    if (m_messageDone)
        return;
    if (error != HPE_OK || parsed != size_t(size))
        throw TracedError(
            QStringLiteral("Bad answer: ") + QString::fromLatin1(http_errno_description(error)));
}

void DownloadConnection::deliverBody()
{
    if (m_bodyEnd == 0)
        return;
    const qsizetype size = std::exchange(m_bodyEnd, 0);
    if (m_sink) {
        m_sink(m_buffer.data(), size);
    } else {
        if (m_memoryBody.size() + size > maxMemoryBody)
            throw TracedError(QStringLiteral("The answer is longer than expected"));
        m_memoryBody.append(m_buffer.data(), size);
    }
    reportProgressIfDue();
}

void DownloadConnection::reportProgressIfDue()
{
    if (m_onProgress && m_received - m_reported >= progressStep) {
        m_reported = m_received;
        m_onProgress(m_received, m_head.contentLength);
    }
}

void DownloadConnection::complete()
{
    deliverBody();
    if (m_onProgress)
        m_onProgress(m_received, m_head.contentLength);
    finishWith(nullptr);
}

void DownloadConnection::fail(std::exception_ptr error)
{
    finishWith(std::move(error));
}

void DownloadConnection::finishWith(std::exception_ptr error)
{
    if (m_done)
        return;
    m_done = true;
    m_error = std::move(error);
    m_idle.stop();
    m_splicer.reset();
    m_socket.abort();
    // The waiting coroutine may end, and delete this, as soon as it runs: not from inside
    // one of this object's own calls.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (const std::coroutine_handle<> waiter = std::exchange(m_waiter, {}))
                waiter.resume();
        },
        Qt::QueuedConnection);
}

void DownloadConnection::takeHeader()
{
    const QByteArray name = m_headerField.toLower();
    const QByteArray value = m_headerValue.trimmed();
    if (name == "content-type")
        m_head.contentType = value;
    m_headerField.clear();
    m_headerValue.clear();
    m_inHeaderValue = false;
}

int DownloadConnection::onHeaderField(http_parser *parser, const char *at, size_t length)
{
    DownloadConnection *self = connectionOf(parser);
    if (self->m_inHeaderValue)
        self->takeHeader();
    self->m_headerField.append(at, qsizetype(length));
    return 0;
}

int DownloadConnection::onHeaderValue(http_parser *parser, const char *at, size_t length)
{
    DownloadConnection *self = connectionOf(parser);
    self->m_inHeaderValue = true;
    self->m_headerValue.append(at, qsizetype(length));
    return 0;
}

int DownloadConnection::onHeadersComplete(http_parser *parser)
{
    DownloadConnection *self = connectionOf(parser);
    if (self->m_inHeaderValue)
        self->takeHeader();
    self->m_head.status = int(parser->status_code);
    if (parser->content_length != ULLONG_MAX)
        self->m_head.contentLength = qint64(parser->content_length);
    // An exception must not cross the parser, which is C.
    try {
        if (self->m_onHead)
            self->m_sink = self->m_onHead(self->m_head);
    } catch (...) {
        self->m_callbackError = std::current_exception();
        return -1;
    }
    return 0;
}

int DownloadConnection::onBody(http_parser *parser, const char *at, size_t length)
{
    DownloadConnection *self = connectionOf(parser);
    // The body parts are gathered at the front of the buffer. With a plain body the
    // bytes already are where they belong; only the first part, behind the head, and
    // parts between chunk framing are moved.
    char *end = self->m_buffer.data() + self->m_bodyEnd;
    if (at != end)
        std::memmove(end, at, length);
    self->m_bodyEnd += qsizetype(length);
    self->m_received += qint64(length);
    return 0;
}

int DownloadConnection::onMessageComplete(http_parser *parser)
{
    connectionOf(parser)->m_messageDone = true;
    // Whatever follows the answer is not read.
    http_parser_pause(parser, 1);
    return 0;
}
