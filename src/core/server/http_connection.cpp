#include "http_connection.h"

#include <QLoggingCategory>
#include <QTimer>

#include <utility>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <sys/sendfile.h>
#endif

Q_LOGGING_CATEGORY(lcHttp, "orvanta.http")

namespace {
HttpConnection *connectionOf(http_parser *parser)
{
    return static_cast<HttpConnection *>(parser->data);
}

// How much a slow handler lets the client run ahead before TCP makes it wait.
constexpr qint64 readBufferSize = 256 * 1024;
// How long a refused request's remaining body is read and dropped before closing.
constexpr int lingerMs = 2000;

#ifdef Q_OS_LINUX
// sendfile has no way to say "no SIGPIPE" as send has: a peer that went away would end
// the whole program. As servers do, the signal is ignored for the whole program, unless
// the program handles it itself; true when it is ignored now. Asked on every call, as
// the program may change it.
bool ignoreSigpipeUnlessHandled()
{
    struct sigaction current
    {
    };
    if (sigaction(SIGPIPE, nullptr, &current) != 0 || (current.sa_flags & SA_SIGINFO) != 0)
        return false;
    if (current.sa_handler == SIG_DFL)
        return std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
    return current.sa_handler == SIG_IGN;
}

// With a handler of the program's own, the signal is held back around the call and the
// one the call raised is taken off again; the error code tells the same story.
class SigpipeHeld
{
public:
    SigpipeHeld()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        sigemptyset(&pending);
        sigpending(&pending);
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_previous);
    }
    ~SigpipeHeld()
    {
        if (m_raised && !m_wasPending) {
            const timespec now {};
            sigtimedwait(&m_pipe, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    SigpipeHeld(const SigpipeHeld &) = delete;
    SigpipeHeld &operator=(const SigpipeHeld &) = delete;
    void raised() { m_raised = true; }

private:
    sigset_t m_pipe {};
    sigset_t m_previous {};
    bool m_wasPending = false;
    bool m_raised = false;
};
#endif
} // namespace

HttpConnection::HttpConnection(QTcpSocket *socket, Dispatch dispatch, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_dispatch(std::move(dispatch))
{
    m_socket->setParent(this);
    m_socket->setReadBufferSize(readBufferSize);
    http_parser_init(&m_parser, HTTP_REQUEST);
    m_parser.data = this;
    http_parser_settings_init(&m_settings);
    m_settings.on_message_begin = &HttpConnection::onMessageBegin;
    m_settings.on_url = &HttpConnection::onUrl;
    m_settings.on_header_field = &HttpConnection::onHeaderField;
    m_settings.on_header_value = &HttpConnection::onHeaderValue;
    m_settings.on_headers_complete = &HttpConnection::onHeadersComplete;
    m_settings.on_body = &HttpConnection::onBody;
    m_settings.on_message_complete = &HttpConnection::onMessageComplete;

    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnection::onReadyRead);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &HttpConnection::onBytesWritten);
    connect(m_socket, &QTcpSocket::disconnected, this, &HttpConnection::onDisconnected);
}

HttpConnection::~HttpConnection()
{
    // Nobody may stay suspended on a connection that no longer exists.
    m_closing = true;
    wakeWaiters(true);
}

bool HttpConnection::isConnected() const
{
    return !m_closing && m_socket->state() == QAbstractSocket::ConnectedState;
}

void HttpConnection::abort()
{
    if (m_closing)
        return;
    watchWritable(false);
    m_socket->abort();
    onDisconnected();
}

void HttpConnection::writeRaw(const QByteArray &data)
{
    if (isConnected())
        m_socket->write(data);
}

void HttpConnection::flush()
{
    if (isConnected())
        m_socket->flush();
}

qint64 HttpConnection::bytesToWrite() const
{
    return m_socket->bytesToWrite();
}

HttpConnection::FileSendResult HttpConnection::sendFile(
    int fileDescriptor, qint64 offset, qint64 max, qint64 &sent)
{
    sent = 0;
    if (!isConnected())
        return FileSendResult::lost;
    if (m_socket->bytesToWrite() > 0)
        return FileSendResult::wouldBlock;
    if (!s_zeroCopyAllowed)
        return FileSendResult::unsupported;
#ifdef Q_OS_LINUX
    off_t from = offset;
    ssize_t result = 0;
    int error = 0;
    if (ignoreSigpipeUnlessHandled()) {
        result = ::sendfile(int(m_socket->socketDescriptor()), fileDescriptor, &from, size_t(max));
        error = errno;
    } else {
        SigpipeHeld held;
        result = ::sendfile(int(m_socket->socketDescriptor()), fileDescriptor, &from, size_t(max));
        error = errno;
        if (result < 0 && error == EPIPE)
            held.raised();
    }
    if (result > 0) {
        sent = result;
        return FileSendResult::sent;
    }
    if (result < 0 && (error == EAGAIN || error == EWOULDBLOCK || error == EINTR))
        return FileSendResult::wouldBlock;
    // A file system that cannot splice, or a file that ends before it should: the
    // copying path reads it and says what is wrong.
    if (result == 0 || error == EINVAL || error == ENOSYS || error == EOVERFLOW || error == EIO)
        return FileSendResult::unsupported;
    qCDebug(lcHttp) << "sendfile:" << strerror(error);
    return FileSendResult::lost;
#else
    Q_UNUSED(fileDescriptor)
    Q_UNUSED(offset)
    Q_UNUSED(max)
    return FileSendResult::unsupported;
#endif
}

void HttpConnection::setZeroCopyAllowed(bool allowed)
{
    s_zeroCopyAllowed = allowed;
}

void HttpConnection::watchWritable(bool on)
{
    if (!on) {
        if (m_writable)
            m_writable->setEnabled(false);
        return;
    }
    if (!m_writable) {
        m_writable = new QSocketNotifier(m_socket->socketDescriptor(), QSocketNotifier::Write, this);
        connect(m_writable, &QSocketNotifier::activated, this, &HttpConnection::onWritable);
    }
    m_writable->setEnabled(true);
}

void HttpConnection::onWritable()
{
    watchWritable(false);
    const std::coroutine_handle<> waiter = std::exchange(m_writableWaiter, {});
    if (waiter)
        waiter.resume();
}

void HttpConnection::exchangeFinished()
{
    m_busy = false;
    if (!m_keepAlive) {
        m_closing = true;
        m_socket->disconnectFromHost();
        return;
    }
    http_parser_pause(&m_parser, 0);
    parseInput();
}

void HttpConnection::onReadyRead()
{
    if (m_discarding) {
        m_socket->skip(m_socket->bytesAvailable());
        return;
    }
    if (m_busy)
        return; // picked up when the current answer is done
    parseInput();
}

void HttpConnection::parseInput()
{
    while (!m_busy && isConnected()) {
        if (m_input.isEmpty())
            m_input = m_socket->readAll();
        if (m_input.isEmpty())
            return;
        const size_t parsed
            = http_parser_execute(&m_parser, &m_settings, m_input.constData(), size_t(m_input.size()));
        m_input.remove(0, qsizetype(parsed));
        const auto error = HTTP_PARSER_ERRNO(&m_parser);
        if (error == HPE_PAUSED) {
            // Handlers start outside the parser: one may answer, and so parse on, at once.
            m_dispatch(std::make_shared<HttpExchange>(std::move(m_request), this));
            continue;
        }
        if (m_bodyTooLarge) {
            failRequest(413, QByteArrayLiteral("Request body too large"));
            return;
        }
        if (error != HPE_OK) {
            qCDebug(lcHttp) << "bad request:" << http_errno_name(error);
            failRequest(400, QByteArrayLiteral("Bad request"));
            return;
        }
    }
}

void HttpConnection::failRequest(int status, const QByteArray &message)
{
    // The request cannot be read to its end, so the connection cannot carry another.
    const QByteArray body = "{\"message\":\"" + message + "\"}";
    m_socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + message
        + "\r\ncontent-type: application/json; charset=utf-8\r\ncontent-length: "
        + QByteArray::number(body.size()) + "\r\nconnection: close\r\n\r\n" + body);
    m_busy = true;
    // A client still sending its body would see its connection reset, and the answer
    // lost, if we closed now: read and drop what it sends for a moment first.
    m_discarding = true;
    m_input.clear();
    QTimer::singleShot(lingerMs, this, &HttpConnection::abort);
}

void HttpConnection::onBytesWritten()
{
    wakeWaiters(false);
}

void HttpConnection::onDisconnected()
{
    if (!m_closing) {
        m_closing = true;
    }
    // The socket is closed by now: its number may soon name another one.
    watchWritable(false);
    wakeWaiters(true);
    Q_EMIT closed();
    deleteLater();
}

void HttpConnection::wakeWaiters(bool all)
{
    std::vector<Waiter> ready;
    const qint64 pending = m_socket->bytesToWrite();
    for (auto it = m_waiters.begin(); it != m_waiters.end();) {
        if (all || pending <= it->mark) {
            ready.push_back(*it);
            it = m_waiters.erase(it);
        } else {
            ++it;
        }
    }
    if (all && m_writableWaiter)
        ready.push_back({ std::exchange(m_writableWaiter, {}), 0 });
    for (const Waiter &waiter : ready)
        waiter.handle.resume();
}

int HttpConnection::onMessageBegin(http_parser *parser)
{
    HttpConnection *self = connectionOf(parser);
    self->m_request = HttpRequest();
    self->m_request.peerAddress = self->m_socket->peerAddress();
    self->m_url.clear();
    self->m_headerField.clear();
    self->m_headerValue.clear();
    self->m_inHeaderValue = false;
    return 0;
}

int HttpConnection::onUrl(http_parser *parser, const char *at, size_t length)
{
    connectionOf(parser)->m_url.append(at, qsizetype(length));
    return 0;
}

int HttpConnection::onHeaderField(http_parser *parser, const char *at, size_t length)
{
    HttpConnection *self = connectionOf(parser);
    if (self->m_inHeaderValue) {
        self->m_request.headers.insert(self->m_headerField.toLower(), self->m_headerValue.trimmed());
        self->m_headerField.clear();
        self->m_headerValue.clear();
        self->m_inHeaderValue = false;
    }
    self->m_headerField.append(at, qsizetype(length));
    return 0;
}

int HttpConnection::onHeaderValue(http_parser *parser, const char *at, size_t length)
{
    HttpConnection *self = connectionOf(parser);
    self->m_inHeaderValue = true;
    self->m_headerValue.append(at, qsizetype(length));
    return 0;
}

int HttpConnection::onHeadersComplete(http_parser *parser)
{
    HttpConnection *self = connectionOf(parser);
    if (self->m_inHeaderValue)
        self->m_request.headers.insert(self->m_headerField.toLower(), self->m_headerValue.trimmed());
    self->m_request.method = http_method_str(http_method(parser->method));

    const qsizetype query = self->m_url.indexOf('?');
    self->m_request.path = QString::fromUtf8(query < 0 ? self->m_url : self->m_url.left(query));
    self->m_request.rawQuery = query < 0 ? QByteArray() : self->m_url.mid(query + 1);

    // A declared length over the limit is refused before any of the body is read.
    if (parser->content_length != ULLONG_MAX && parser->content_length > quint64(maxBodySize)) {
        self->m_bodyTooLarge = true;
        return -1;
    }
    if (self->m_request.headers.value("expect").compare("100-continue", Qt::CaseInsensitive) == 0)
        self->m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");
    return 0;
}

int HttpConnection::onBody(http_parser *parser, const char *at, size_t length)
{
    HttpConnection *self = connectionOf(parser);
    if (self->m_request.body.size() + qint64(length) > maxBodySize) {
        self->m_bodyTooLarge = true;
        return -1;
    }
    self->m_request.body.append(at, qsizetype(length));
    return 0;
}

int HttpConnection::onMessageComplete(http_parser *parser)
{
    HttpConnection *self = connectionOf(parser);
    self->m_keepAlive = http_should_keep_alive(parser) != 0;
    self->m_busy = true;
    http_parser_pause(parser, 1);
    return 0;
}
