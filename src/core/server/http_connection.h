#pragma once

#include "server/http_exchange.h"

#include <QObject>
#include <QSocketNotifier>
#include <QTcpSocket>

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include <http_parser.h>

class SimpleServerRouteBuilder;

// One client connection: parses requests with http-parser, hands each complete request
// to the dispatcher, and writes the answer with back-pressure. Requests on one
// connection are answered one after another.
class HttpConnection : public QObject
{
    Q_OBJECT
public:
    // A request body larger than this is refused before it is read.
    static constexpr qint64 maxBodySize = 1024 * 1024;
    // While the connection holds more unsent bytes than this, writers wait.
    static constexpr qint64 highWater = 8 * 1024 * 1024;

    using Dispatch = std::function<void(std::shared_ptr<HttpExchange>)>;

    HttpConnection(QTcpSocket *socket, Dispatch dispatch, QObject *parent = nullptr);
    ~HttpConnection() override;

    bool isConnected() const;
    void abort();

    // Used by HttpExchange.
    void writeRaw(const QByteArray &data);
    qint64 bytesToWrite() const;
    // Hands what the socket holds to the system now rather than on a later turn of the
    // event loop: a short answer then leaves in the turn that read its request.
    void flush();
    void exchangeFinished();

    enum class FileSendResult { sent, wouldBlock, unsupported, lost };
    // Hands up to max bytes of the open file from offset to the socket without copying
    // them through the program; sent tells how many went. Only while the socket's own
    // buffer is empty, so that its bytes and these keep their order.
    FileSendResult sendFile(int fileDescriptor, qint64 offset, qint64 max, qint64 &sent);
    // Off, every file goes the copying way, as on a file system that cannot splice.
    static void setZeroCopyAllowed(bool allowed);

    // Suspends the caller until the socket can take more bytes from sendFile (always at
    // least one turn of the event loop) or the connection closes.
    auto waitWritable()
    {
        struct Awaiter
        {
            HttpConnection *connection;
            bool await_ready() const { return !connection->isConnected(); }
            void await_suspend(std::coroutine_handle<> handle)
            {
                connection->m_writableWaiter = handle;
                connection->watchWritable(true);
            }
            void await_resume() const { }
        };
        return Awaiter { this };
    }

    // Suspends the caller until the unsent bytes fall to the given mark or the
    // connection closes.
    auto waitUntilBelow(qint64 mark)
    {
        struct Awaiter
        {
            HttpConnection *connection;
            qint64 mark;
            bool await_ready() const
            {
                return !connection->isConnected() || connection->bytesToWrite() <= mark;
            }
            void await_suspend(std::coroutine_handle<> handle)
            {
                connection->m_waiters.push_back({ handle, mark });
            }
            void await_resume() const { }
        };
        return Awaiter { this, mark };
    }

Q_SIGNALS:
    void closed();

private:
    void onReadyRead();
    void onBytesWritten();
    void onDisconnected();
    void parseInput();
    void failRequest(int status, const QByteArray &message);
    void wakeWaiters(bool all);
    void watchWritable(bool on);
    void onWritable();

    static inline bool s_zeroCopyAllowed = true;
    static int onMessageBegin(http_parser *parser);
    static int onUrl(http_parser *parser, const char *at, size_t length);
    static int onHeaderField(http_parser *parser, const char *at, size_t length);
    static int onHeaderValue(http_parser *parser, const char *at, size_t length);
    static int onHeadersComplete(http_parser *parser);
    static int onBody(http_parser *parser, const char *at, size_t length);
    static int onMessageComplete(http_parser *parser);

    struct Waiter
    {
        std::coroutine_handle<> handle;
        qint64 mark;
    };

    QTcpSocket *m_socket;
    Dispatch m_dispatch;
    http_parser m_parser {};
    http_parser_settings m_settings {};
    QByteArray m_input;
    HttpRequest m_request;
    QByteArray m_url;
    QByteArray m_headerField;
    QByteArray m_headerValue;
    bool m_inHeaderValue = false;
    bool m_bodyTooLarge = false;
    bool m_busy = false;
    bool m_keepAlive = true;
    bool m_closing = false;
    bool m_discarding = false;
    std::vector<Waiter> m_waiters;
    // Made at the first sendFile, enabled only while a sender waits: the socket's own
    // write notifier is idle then, as its buffer is empty.
    QSocketNotifier *m_writable = nullptr;
    std::coroutine_handle<> m_writableWaiter;
};
