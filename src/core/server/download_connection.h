#pragma once

#include "server/http_exchange.h"
#include "server/socket_file_splicer.h"
#include "utils/stack_trace.h"

#include <QByteArray>
#include <QObject>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <coroutine>
#include <exception>
#include <functional>
#include <vector>

#include <http_parser.h>

// One GET on a connection of its own whose answer body goes to a sink: the client of the
// file download. The system's socket is read straight into one small buffer in which the
// body is gathered in place and handed on, on the event loop, with no other copy and no
// thread; short requests stay with QNetworkAccessManager.
class DownloadConnection : public QObject
{
    Q_OBJECT
public:
    // What a sink is handed at most at once. Small enough that a piece is still in the
    // processor's cache when the sink writes it: writing 64 KiB pieces into the page
    // cache measured two to four times faster than writing 1 MiB pieces.
    static constexpr qsizetype pieceSize = 64 * 1024;
    // Progress is reported after about this much body, and once at the end.
    static constexpr qint64 progressStep = 1024 * 1024;
    // A body kept in memory (no sink) may be no longer than this.
    static constexpr qsizetype maxMemoryBody = 1024 * 1024;

    struct Head
    {
        int status = 0;
        QByteArray contentType;
        // -1 when the answer does not say.
        qint64 contentLength = -1;
    };
    // Takes the body's bytes in order; may throw, which ends the download with that error.
    using Sink = std::function<void(const char *data, qsizetype size)>;
    // Called once the head is in: where the body goes, or no sink to keep it in memory.
    using HeadHandler = std::function<Sink(const Head &head)>;
    // The body bytes so far and the announced length (-1 if none): after about every
    // progressStep bytes and once at the end.
    using ProgressHandler = std::function<void(qint64 received, qint64 total)>;

    // http://host:port/path?query with the headers to send besides Host and Connection.
    DownloadConnection(const QUrl &url, const HttpHeaders &headers, QObject *parent = nullptr);
    ~DownloadConnection() override;

    void setHeadHandler(HeadHandler handler) { m_onHead = std::move(handler); }
    void setProgressHandler(ProgressHandler handler) { m_onProgress = std::move(handler); }
    // The sink writes into this regular file at its current position: the body may go
    // there directly, without passing through the sink. Call it from the head handler.
    void setBodyFile(int fileDescriptor) { m_bodyFile = fileDescriptor; }
    // Fails the download when nothing arrives for this long.
    void setIdleTimeout(int ms) { m_idleTimeoutMs = ms; }

    // Connects, asks, and completes when the whole answer is in. Throws TracedError
    // when the connection fails, breaks off before the end, times out or is aborted,
    // and whatever a handler or the sink threw.
    QCoro::Task<> run();
    // Ends a running download with an error; the connection is dropped.
    void abort();

    const Head &head() const { return m_head; }
    // The body when there was no sink.
    const QByteArray &body() const { return m_memoryBody; }

private:
    void onConnected();
    void onReadyRead();
    void onDisconnected();
    void onEndOfStream();
    bool startSplicing();
    void onSpliceReadable();
    void onError(QAbstractSocket::SocketError error);
    void parse(qsizetype from, qsizetype size);
    void deliverBody();
    void reportProgressIfDue();
    TracedError closedEarly() const;
    void complete();
    void fail(std::exception_ptr error);
    void finishWith(std::exception_ptr error);

    static int onHeaderField(http_parser *parser, const char *at, size_t length);
    static int onHeaderValue(http_parser *parser, const char *at, size_t length);
    static int onHeadersComplete(http_parser *parser);
    static int onBody(http_parser *parser, const char *at, size_t length);
    static int onMessageComplete(http_parser *parser);
    void takeHeader();

    auto finished()
    {
        struct Awaiter
        {
            DownloadConnection *connection;
            bool await_ready() const { return connection->m_done; }
            void await_suspend(std::coroutine_handle<> handle) { connection->m_waiter = handle; }
            void await_resume() const { }
        };
        return Awaiter { this };
    }

    QString m_host;
    quint16 m_port;
    QByteArray m_request;
    QTcpSocket m_socket;
    QTimer m_idle;
    int m_idleTimeoutMs = 0;
    http_parser m_parser {};
    http_parser_settings m_settings {};
    HeadHandler m_onHead;
    ProgressHandler m_onProgress;
    Sink m_sink;

    Head m_head;
    QByteArray m_headerField;
    QByteArray m_headerValue;
    bool m_inHeaderValue = false;
    bool m_messageDone = false;
    // An exception a callback of the parser raised, raised again outside it.
    std::exception_ptr m_callbackError;

    // Received bytes land here; the body is gathered at its front, [0, m_bodyEnd),
    // whatever framing came between its parts.
    std::vector<char> m_buffer;
    qsizetype m_bodyEnd = 0;
    qint64 m_received = 0;
    qint64 m_reported = 0;
    QByteArray m_memoryBody;

    int m_bodyFile = -1;
    // While set, the body goes from the socket to the file without being read here.
    std::unique_ptr<SocketFileSplicer> m_splicer;
    bool m_spliceRefused = false;

    bool m_done = false;
    std::exception_ptr m_error;
    std::coroutine_handle<> m_waiter;
};
