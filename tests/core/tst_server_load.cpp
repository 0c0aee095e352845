/*
 * Loads the HTTP server built from the ApiServer routes while a two-gibibyte download streams, and
 * again with hundreds of idle connections open. Each test gets fresh services, routes and a server
 * on a system-chosen local port. It also gets a sparse file that is registered for sending and
 * announced through getSendFiles. RawRequest drives one request per socket and parses just enough
 * of the reply (header end, Content-Length, status) to tell when it is complete.
 */
#include "helpers/http_test_client.h"
#include "helpers/services_fixture.h"

#include "controller/send_files_controller.h"
#include "server/api_server.h"
#include "server/simple_server.h"
#include "utils/format_util.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTest>

#include <sys/resource.h>

namespace {
// One raw HTTP/1.1 exchange on its own connection, so that hundreds can be in flight
// at once (a QNetworkAccessManager would queue them six at a time).
class RawRequest : public QObject
{
public:
    // Nothing is sent until the socket connects, and replies accumulate in m_received as they
    // arrive, so the object only makes progress while the event loop runs, as inside the QTRY
    // macros.
    RawRequest(quint16 port, const QByteArray &request)
    {
        connect(&m_socket, &QTcpSocket::connected, this, [this, request] { m_socket.write(request); });
        connect(&m_socket, &QTcpSocket::readyRead, this, [this] { m_received += m_socket.readAll(); });
        m_socket.connectToHost(QHostAddress::LocalHost, port);
    }

    // The answer once its body is complete; empty while it is not.
    bool isAnswered() const { return bodyLength() >= 0 && m_received.size() >= headerEnd() + bodyLength(); }
    // The status code follows the nine characters of "HTTP/1.1 ", so bytes 9 to 11 hold it, e.g.
    // 200 in "HTTP/1.1 200 OK".
    int status() const { return m_received.mid(9, 3).toInt(); }
    QByteArray body() const { return m_received.mid(headerEnd(), bodyLength()); }

private:
    // Offset of the first body byte, just past the blank line; -1 until the whole header has
    // arrived.
    qsizetype headerEnd() const
    {
        const qsizetype end = m_received.indexOf("\r\n\r\n");
        return end < 0 ? -1 : end + 4;
    }
    // Finds Content-Length case-insensitively and skips the 15 characters of "content-length:". It
    // returns -1 while the headers are incomplete and 0 when none is given. With a header ending
    // at offset 38 and Content-Length: 5, isAnswered holds once 43 bytes are in.
    qsizetype bodyLength() const
    {
        if (headerEnd() < 0)
            return -1;
        const QList<QByteArray> lines = m_received.left(headerEnd()).split('\n');
        for (const QByteArray &line : lines) {
            if (line.toLower().startsWith("content-length:"))
                return line.mid(15).trimmed().toLongLong();
        }
        return 0;
    }

    QTcpSocket m_socket;
    QByteArray m_received;
};

// Builds a complete POST whose Content-Length is the body size, so an empty body yields
// "Content-Length: 0" and a request the server can answer without waiting.
QByteArray post(const QByteArray &path, const QByteArray &body)
{
    return "POST " + path
        + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// Bodies a confused or hostile peer may send as a progress report.
QList<QByteArray> badReports()
{
    // Five bodies, each of which the load test expects to be refused with a 400 and a message.
    return { QByteArray("{oops"), QByteArray("[]"),
        QByteArray("{\"isReceived\":\"yes\",\"fileId\":\"1\",\"sendStatus\":\"pause\"}"),
        QByteArray("\xff\xfe\xfd", 3), QByteArray("{\"isReceived\":true}") };
}

// One gibibyte, 2^30 bytes; twice this is the size of the streamed file.
constexpr qint64 gib = 1024LL * 1024 * 1024;
} // namespace

// The server while a large download streams: every small request must still be answered
// correctly, and connections that say nothing must not block anyone.
class TestServerLoad : public QObject
{
    Q_OBJECT
    std::unique_ptr<ServicesFixture> m_services;
    std::unique_ptr<ApiServer> m_api;
    std::unique_ptr<SimpleServer> m_server;
    QTemporaryDir m_files;
    FileBean m_large;

    quint16 port() const { return m_server->port(); }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Hundreds of connections, both of their ends in this process.
        rlimit files {};
        // Lifts the soft limit to the hard one and skips below 2048 descriptors, since one test
        // holds 500 idle sockets with both of their ends in this process.
        getrlimit(RLIMIT_NOFILE, &files);
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
        if (files.rlim_cur < 2048)
            QSKIP("too few file descriptors for the load");
    }

    void init()
    {
        m_services = std::make_unique<ServicesFixture>();
        m_api = std::make_unique<ApiServer>();
        auto routes = std::make_shared<SimpleServerRouteBuilder>();
        m_api->installRoutes(*routes);
        // Port 0 lets the system choose; port() reads back the one in use.
        m_server = SimpleServer::start(routes, 0, QHostAddress::LocalHost);

        // A sparse file: two gibibytes to stream that take no room on the disk.
        const QString path = m_files.filePath(QStringLiteral("large.mp4"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(2 * gib));
        file.close();
        m_large = Util::fileBeanForPath(path);
        m_services->get<SendFilesController>().addFiles({ m_large });
        const QByteArray list
            = QJsonDocument(QJsonObject { { QStringLiteral("deviceId"), QStringLiteral("Receiver") },
                                { QStringLiteral("ip"), QJsonArray { QStringLiteral("127.0.0.1") } } })
                  .toJson(QJsonDocument::Compact);
        QCOMPARE(
            fetch("POST", localUrl(port(), QStringLiteral("/api/Tarnix/getSendFiles")), list).status, 200);
    }

    // Teardown runs in reverse order of creation, so the server that calls the installed routes
    // stops before the ApiServer and services behind them go.
    void cleanup()
    {
        m_server.reset();
        m_api.reset();
        m_services.reset();
    }

    void everyRequestIsAnsweredWhileALargeDownloadStreams()
    {
        // The receiver takes the stream slowly, so it is still running when the load ends.
        QTcpSocket download;
        // A 256 KiB buffer read 64 KiB per readyRead keeps the receiver slow. The wait for over 1
        // MiB makes sure the stream is running before the load starts.
        download.setReadBufferSize(256 * 1024);
        qint64 streamed = 0;
        connect(&download, &QTcpSocket::readyRead, &download,
            [&] { streamed += download.read(64 * 1024).size(); });
        download.connectToHost(QHostAddress::LocalHost, port());
        QVERIFY(download.waitForConnected(5000));
        download.write("GET /api/Tarnix/download?filePath=" + QUrl::toPercentEncoding(m_large.filePath)
            + "&fileId=" + m_large.fileId.toUtf8() + "&receivedBytes=0 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QTRY_VERIFY(streamed > 1024 * 1024);

        std::vector<std::unique_ptr<RawRequest>> heartbeats;
        // 200 empty heartbeats and 50 bad reports, each on its own connection; i % 5 cycles
        // through the five bad bodies, so each is sent ten times.
        for (int i = 0; i < 200; ++i)
            heartbeats.push_back(
                std::make_unique<RawRequest>(port(), post("/api/Tarnix/heartbeat", QByteArray())));
        std::vector<std::unique_ptr<RawRequest>> reports;
        const QList<QByteArray> bodies = badReports();
        for (int i = 0; i < 50; ++i)
            reports.push_back(std::make_unique<RawRequest>(
                port(), post("/api/Tarnix/syncProgressInfo", bodies.at(i % bodies.size()))));

        const auto allAnswered = [](const auto &requests) {
            return std::all_of(
                requests.cbegin(), requests.cend(), [](const auto &r) { return r->isAnswered(); });
        };
        // All 250 replies must be complete within 30 seconds. Then each heartbeat must carry the
        // exact success document, and each report must be a 400 with a non-empty message, whose
        // body is printed if not.
        QTRY_VERIFY_WITH_TIMEOUT(allAnswered(heartbeats) && allAnswered(reports), 30000);
        for (const auto &heartbeat : heartbeats) {
            QCOMPARE(heartbeat->status(), 200);
            QCOMPARE(heartbeat->body(), QByteArray("{\"code\":200,\"msg\":\"success\",\"data\":\"\"}"));
        }
        for (const auto &report : reports) {
            QCOMPARE(report->status(), 400);
            const QJsonValue message
                = QJsonDocument::fromJson(report->body()).object().value(QStringLiteral("message"));
            QVERIFY2(!message.toString().isEmpty(), report->body().constData());
        }
        // The stream must still be short of its 2 GiB end and still connected, which shows the
        // requests were answered while it ran.
        QVERIFY2(streamed < 2 * gib, "the download ended before the load did");
        QCOMPARE(download.state(), QAbstractSocket::ConnectedState);
    }

    void idleConnectionsDoNotStopTheServer_data()
    {
        QTest::addColumn<QByteArray>("opening");
        QTest::newRow("silent") << QByteArray();
        QTest::newRow("half a request line") << QByteArray("POST /api/Tar");
        QTest::newRow("headers never ended")
            << QByteArray("POST /api/Tarnix/heartbeat HTTP/1.1\r\nHost: x\r\n");
        // chopped(2) drops the two body bytes of "{}", so the headers promise a Content-Length of
        // 2 that never comes.
        QTest::newRow("body never sent") << post("/api/Tarnix/heartbeat", QByteArray("{}")).chopped(2);
    }

    void idleConnectionsDoNotStopTheServer()
    {
        QFETCH(QByteArray, opening);
        std::vector<std::unique_ptr<QTcpSocket>> idle;
        // Opens 500 sockets, each either silent or sending the row's opening once connected. The
        // wait below ends only when each one is connected and has flushed its bytes.
        for (int i = 0; i < 500; ++i) {
            auto socket = std::make_unique<QTcpSocket>();
            socket->connectToHost(QHostAddress::LocalHost, port());
            if (!opening.isEmpty())
                connect(socket.get(), &QTcpSocket::connected, socket.get(),
                    [s = socket.get(), opening] { s->write(opening); });
            idle.push_back(std::move(socket));
        }
        QTRY_VERIFY(std::all_of(idle.cbegin(), idle.cend(), [](const auto &s) {
            return s->state() == QAbstractSocket::ConnectedState && s->bytesToWrite() == 0;
        }));

        // A fresh raw heartbeat and one sent through the helper's fetch must both get 200 while
        // all 500 connections stay open.
        RawRequest heartbeat(port(), post("/api/Tarnix/heartbeat", QByteArray()));
        QTRY_VERIFY(heartbeat.isAnswered());
        QCOMPARE(heartbeat.status(), 200);
        const HttpResult list = fetch("POST", localUrl(port(), QStringLiteral("/api/Tarnix/heartbeat")));
        QCOMPARE(list.status, 200);
    }
};

QTEST_GUILESS_MAIN(TestServerLoad)
#include "tst_server_load.moc"
