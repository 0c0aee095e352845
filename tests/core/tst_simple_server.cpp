/*
 * Tests the HTTP server and its connections through routes set up in init: plain JSON answers, an
 * answer given twice, a body echo and an endless stream. Each test gets a fresh server on a
 * system-chosen local port and a reset of the captured route side effects. The cases cover routing
 * by method and exact path, and how respondJson picks its document. They also cover the body size
 * limit, keep-alive, closing while answers run, sendFile to a vanished peer and a failed bind.
 */
#include "helpers/http_test_client.h"

#include "server/http_connection.h"
#include "server/http_exchange.h"
#include "server/request_ext.h"
#include "server/simple_server.h"

#include <QCoroTimer>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QTest>

#include <csignal>

namespace {
using Exchange = std::shared_ptr<HttpExchange>;

QCoro::Task<> answerOk(Exchange exchange)
{
    co_await RequestExt::respondJson(exchange, 200, QByteArrayLiteral("{\"ok\":true}"));
}

// Sends bytes until the client stops reading, so the answer is still running.
QCoro::Task<> endlessStream(Exchange exchange)
{
    // Declares 2^40 bytes (1 TiB) so the client never sees the end, then writes 256 KiB chunks
    // until the connection is lost; that loss is swallowed so the route finishes quietly.
    exchange->sendHeaders(200, { { "content-length", QByteArray::number(qint64(1) << 40) } });
    const QByteArray chunk(256 * 1024, 'x');
    try {
        for (;;)
            co_await exchange->write(chunk);
    } catch (const ConnectionLost &) { }
}
} // namespace

class TestSimpleServer : public QObject
{
    Q_OBJECT
    std::unique_ptr<SimpleServer> m_server;
    // Set by /twice to the text of the HeaderAlreadySent error that its second answer raises;
    // reset in init so a value from an earlier test cannot pass the check.
    std::optional<QString> m_doubleAnswerError;
    // The body that /echo read, compared against what the client sent.
    QByteArray m_echoed;

    quint16 port() const { return m_server->port(); }

private Q_SLOTS:
    void init()
    {
        auto routes = std::make_shared<SimpleServerRouteBuilder>();
        routes->post(QStringLiteral("/api/Tarnix/heartbeat"), answerOk);
        routes->get(QStringLiteral("/api/Tarnix/download"), answerOk);
        // Status only: the data rows expect the document {}.
        routes->post(QStringLiteral("/plain"),
            [](Exchange exchange) { return RequestExt::respondJson(exchange, 202); });
        // Both a body and a message are given; the rows expect only the message to be sent.
        routes->post(QStringLiteral("/both"), [](Exchange exchange) {
            return RequestExt::respondJson(
                exchange, 400, QByteArrayLiteral("{\"ignored\":1}"), QStringLiteral("said \"no\""));
        });
        // The catch runs after the first answer has gone out, so the test waits for this capture
        // rather than reading it at once.
        routes->post(QStringLiteral("/twice"), [this](Exchange exchange) -> QCoro::Task<> {
            co_await RequestExt::respondJson(exchange, 200);
            try {
                co_await RequestExt::respondJson(exchange, 500);
            } catch (const HeaderAlreadySent &e) {
                m_doubleAnswerError = QString::fromUtf8(e.what());
            }
        });
        routes->post(QStringLiteral("/echo"), [this](Exchange exchange) {
            m_echoed = RequestExt::readAsString(*exchange).toUtf8();
            return RequestExt::respondJson(exchange, 200);
        });
        routes->get(QStringLiteral("/stream"), endlessStream);
        m_server = SimpleServer::start(routes, 0, QHostAddress::LocalHost);
        m_doubleAnswerError.reset();
    }
    void cleanup() { m_server.reset(); }

    // Matching is exact: another method, a trailing slash or a different letter case gives 404.
    // The query string is not part of the path, and HEAD is not answered by a GET route.
    void routingMatchesMethodAndExactPath_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::newRow("POST heartbeat")
            << QByteArray("POST") << QStringLiteral("/api/Tarnix/heartbeat") << 200;
        QTest::newRow("GET heartbeat") << QByteArray("GET") << QStringLiteral("/api/Tarnix/heartbeat") << 404;
        QTest::newRow("trailing slash")
            << QByteArray("POST") << QStringLiteral("/api/Tarnix/heartbeat/") << 404;
        QTest::newRow("other case") << QByteArray("POST") << QStringLiteral("/api/tarnix/heartbeat") << 404;
        QTest::newRow("query ignored")
            << QByteArray("GET") << QStringLiteral("/api/Tarnix/download?filePath=%2Fa&x=1") << 200;
        QTest::newRow("PUT") << QByteArray("PUT") << QStringLiteral("/api/Tarnix/heartbeat") << 404;
        QTest::newRow("OPTIONS") << QByteArray("OPTIONS") << QStringLiteral("/api/Tarnix/heartbeat") << 404;
        QTest::newRow("HEAD") << QByteArray("HEAD") << QStringLiteral("/api/Tarnix/download") << 404;
        QTest::newRow("unknown path") << QByteArray("POST") << QStringLiteral("/api/Tarnix/other") << 404;
    }

    void routingMatchesMethodAndExactPath()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(int, status);
        const HttpResult result = fetch(method, localUrl(port(), path));
        QCOMPARE(result.status, status);
        // HEAD replies carry no body, so the plain-text Not found body is only checked for the
        // other methods.
        if (status == 404 && method != "HEAD") {
            QCOMPARE(result.body, QByteArray("Not found"));
            QVERIFY(result.header("content-type").startsWith("text/plain"));
        }
    }

    void respondJsonChoosesItsDocument_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("neither body nor message") << QStringLiteral("/plain") << 202 << QByteArray("{}");
        QTest::newRow("message wins over body")
            << QStringLiteral("/both") << 400 << QByteArray("{\"message\":\"said \\\"no\\\"\"}");
        QTest::newRow("body") << QStringLiteral("/api/Tarnix/heartbeat") << 200
                              << QByteArray("{\"ok\":true}");
    }

    void respondJsonChoosesItsDocument()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        const HttpResult result = fetch("POST", localUrl(port(), path));
        QCOMPARE(result.status, status);
        QCOMPARE(result.body, body);
        // Each of the three documents comes with the same JSON content type.
        QCOMPARE(result.header("content-type"), QByteArray("application/json; charset=utf-8"));
    }

    void aSecondAnswerFails()
    {
        QCOMPARE(fetch("POST", localUrl(port(), QStringLiteral("/twice"))).status, 200);
        // QTRY, because the second respondJson may still be running when the client already has
        // its 200.
        QTRY_COMPARE(m_doubleAnswerError, QStringLiteral("Header already sent"));
    }

    void bodiesAreReadAsUtf8AndOversizedOnesRefused()
    {
        // Non-ASCII letters and JSON-like text must come back byte for byte.
        const QByteArray text = QStringLiteral("grüße {\"a\":1}").toUtf8();
        QCOMPARE(fetch("POST", localUrl(port(), QStringLiteral("/echo")), text).status, 200);
        QCOMPARE(m_echoed, text);

        // The marker shows whether /echo ran at all: with 1 MiB + 1 bytes the server answers 413,
        // and the route is never called.
        m_echoed = "untouched";
        const HttpResult refused
            = fetch("POST", localUrl(port(), QStringLiteral("/echo")), QByteArray(1024 * 1024 + 1, 'x'));
        QCOMPARE(refused.status, 413);
        QCOMPARE(refused.body, QByteArray("{\"message\":\"Request body too large\"}"));
        QCOMPARE(m_echoed, QByteArray("untouched"));
    }

    void keepAliveCarriesSeveralRequests()
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port());
        QVERIFY(socket.waitForConnected());
        // Two requests in one write: both are answered, in order, on the same connection.
        socket.write("POST /plain HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n"
                     "POST /api/Tarnix/heartbeat HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n");
        QByteArray answers;
        // Reads until two status lines are in and the text ends with the heartbeat body; the first
        // answer must be the 202 from /plain, which shows the order.
        QTRY_VERIFY(
            (answers += socket.readAll()).count("HTTP/1.1 ") == 2 && answers.endsWith("{\"ok\":true}"));
        QVERIFY(answers.startsWith("HTTP/1.1 202 "));
    }

    void closeCutsRunningAnswersAndStopsListening()
    {
        QTcpSocket socket;
        socket.setReadBufferSize(64 * 1024); // a slow reader: the server must wait for it
        socket.connectToHost(QHostAddress::LocalHost, port());
        QVERIFY(socket.waitForConnected());
        socket.write("GET /stream HTTP/1.1\r\nHost: x\r\n\r\n");
        // Waits for the first stream bytes so that close happens mid-answer.
        QTRY_VERIFY(socket.bytesAvailable() > 0);

        const quint16 closedPort = port();
        // close must cut the running answer so the client's socket reaches the unconnected state,
        // and the port must stop accepting: a new connection attempt within 2 seconds fails.
        m_server->close();
        // Keep reading so the client notices the end of the connection.
        QTRY_VERIFY((socket.readAll(), socket.state() == QAbstractSocket::UnconnectedState));

        QTcpSocket late;
        late.connectToHost(QHostAddress::LocalHost, closedPort);
        QVERIFY(!late.waitForConnected(2000));
    }

    void sendingAFileToAGonePeerSaysLostEachTime_data()
    {
        QTest::addColumn<bool>("ownHandler");
        QTest::newRow("signal left as it was") << false;
        QTest::newRow("the program's own handler") << true;
    }

    // A file handed straight to the socket, to a peer that has gone: the first call
    // meets the reset, the next a broken pipe, whose signal would end the process or
    // reach a handler of the program's own that has nothing to do with this.
    void sendingAFileToAGonePeerSaysLostEachTime()
    {
#ifndef Q_OS_LINUX
        QSKIP("files go straight to sockets on Linux only");
#else
        QFETCH(bool, ownHandler);
        // A signal handler may only set a volatile sig_atomic_t; the captureless lambda below
        // converts to the plain function pointer that sa_handler needs.
        static volatile sig_atomic_t handled = 0;
        handled = 0;
        struct sigaction previous
        {
        };
        if (ownHandler) {
            struct sigaction own
            {
            };
            own.sa_handler = [](int) { handled = 1; };
            sigemptyset(&own.sa_mask);
            QCOMPARE(sigaction(SIGPIPE, &own, &previous), 0);
        }
        // Restores the previous SIGPIPE handling on every exit, including a failed QCOMPARE that
        // returns early.
        const auto restore = qScopeGuard([&] {
            if (ownHandler)
                sigaction(SIGPIPE, &previous, nullptr);
        });
        QTemporaryFile file;
        QVERIFY(file.open());
        // 4 MiB of data that the peer never reads, so its abort leaves data unread and causes a
        // reset.
        QVERIFY(file.write(QByteArray(4 * 1024 * 1024, 'x')) > 0);
        QVERIFY(file.flush());
        QTcpServer listener;
        QVERIFY(listener.listen(QHostAddress::LocalHost));
        QTcpSocket peer;
        peer.connectToHost(QHostAddress::LocalHost, listener.serverPort());
        QVERIFY(peer.waitForConnected());
        QVERIFY(listener.waitForNewConnection(5000));
        // The handler is empty: only sendFile is exercised, called directly with the file's
        // descriptor.
        HttpConnection connection(listener.nextPendingConnection(), [](const Exchange &) {});

        qint64 sent = 0;
        // The first call must report sent, with a positive byte count in the out parameter.
        QCOMPARE(connection.sendFile(int(file.handle()), 0, file.size(), sent),
            HttpConnection::FileSendResult::sent);
        QVERIFY(sent > 0);
        peer.abort(); // with unread data: a reset
        // Before the event loop lets the connection see it go.
        for (int attempt = 0; attempt < 3; ++attempt)
            QCOMPARE(connection.sendFile(int(file.handle()), 0, file.size(), sent),
                HttpConnection::FileSendResult::lost);
        // In the own-handler row this proves no SIGPIPE reached the handler; in the other row, the
        // process staying alive shows the same.
        QCOMPARE(int(handled), 0);
#endif
    }

    void aTakenPortFailsToStart()
    {
        // port() is the one that init's server holds, so a second start on it must throw
        // ServerStartError.
        QVERIFY_THROWS_EXCEPTION(ServerStartError,
            SimpleServer::start(
                std::make_shared<SimpleServerRouteBuilder>(), port(), QHostAddress::LocalHost));
    }
};

QTEST_GUILESS_MAIN(TestSimpleServer)
#include "tst_simple_server.moc"
