/*
 * Tests DownloadConnection, an HTTP client that streams a response body, against a CannedPeer that
 * replies with fixed bytes over loopback. fetch shows the order of use: construct with URL and
 * extra headers, set a head handler returning a sink, or an empty sink to keep the body for
 * body(), set a progress handler, then runBlocking(run()), which throws on failure. Cases cover
 * bodies framed by length, chunking or the close, answers cut short or not HTTP, a sink that
 * throws, a body file written by descriptor, abort and a refused connection.
 */
#include "server/download_connection.h"
#include "utils/run_blocking.h"
#include "utils/stack_trace.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

namespace {
// Byte i is (i * 13 + i / 251) mod 256: 0, 13, 26 at the start, and at i = 251 the quotient adds
// 1, giving 192.
QByteArray pattern(qsizetype size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        data[i] = char((i * 13 + i / 251) % 256);
    return data;
}

// Frames body as HTTP chunked encoding, taking chunk sizes from sizes in turn and cutting the last
// to what remains: a 10-byte body with sizes {4} gives chunks of 4, 4 and 2, then the closing 0
// chunk. sizes must not be empty.
QByteArray chunked(const QByteArray &body, const QList<qsizetype> &sizes)
{
    QByteArray out;
    qsizetype at = 0;
    for (qsizetype i = 0; at < body.size(); ++i) {
        const qsizetype size = std::min(sizes.at(i % sizes.size()), body.size() - at);
        // Each chunk is its size in hex, CRLF, the data, CRLF; 70000 is written as 11170.
        out += QByteArray::number(size, 16) + "\r\n" + body.mid(at, size) + "\r\n";
        at += size;
    }
    return out + "0\r\n\r\n";
}

// A peer that reads one request and answers with the given bytes, then closes.
class CannedPeer : public QObject
{
public:
    // Listens on a free loopback port; the answer goes out only after the blank line ending the
    // request head has arrived, and only once for this peer.
    explicit CannedPeer(QByteArray answer)
        : m_answer(std::move(answer))
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = m_server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                // request keeps every byte read, so tests can check the request line and headers
                // sent.
                request += socket->readAll();
                if (!request.contains("\r\n\r\n") || m_answered)
                    return;
                m_answered = true;
                socket->write(m_answer);
                // Closing after the answer is what ends a body with no length or chunking.
                socket->disconnectFromHost();
            });
        });
    }
    // pathAndQuery is inserted as given, so it must already be percent-encoded.
    QUrl url(const QString &pathAndQuery) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(pathAndQuery));
    }
    QByteArray request;

private:
    QTcpServer m_server;
    QByteArray m_answer;
    bool m_answered = false;
};

// What one fetch observed: the body bytes, the largest single sink call, the last received count
// reported (-1 if none), the number of reports, and the error text if run threw.
struct Outcome
{
    QByteArray sunk;
    qsizetype largestPiece = 0;
    qint64 lastReceived = -1;
    int progressReports = 0;
    std::optional<QString> error;
};

// Every fetch sends a Range header of bytes=5-, which tests then look for in the request. With
// toSink the body goes piece by piece to a sink appending to sunk; without it the head handler
// returns an empty sink and the body is read with body() after run. prepare can change the
// connection before it runs.
Outcome fetch(const QUrl &url, bool toSink, const std::function<void(DownloadConnection &)> &prepare = {})
{
    Outcome outcome;
    DownloadConnection connection(url, { { QByteArrayLiteral("Range"), QByteArrayLiteral("bytes=5-") } });
    connection.setHeadHandler([&](const DownloadConnection::Head &) -> DownloadConnection::Sink {
        if (!toSink)
            return {};
        return [&](const char *data, qsizetype size) {
            outcome.sunk.append(data, size);
            outcome.largestPiece = std::max(outcome.largestPiece, size);
        };
    });
    connection.setProgressHandler([&](qint64 received, qint64) {
        outcome.lastReceived = received;
        ++outcome.progressReports;
    });
    if (prepare)
        prepare(connection);
    // Any std::exception from run becomes the error text instead of ending the test.
    try {
        runBlocking(connection.run());
    } catch (const std::exception &e) {
        outcome.error = QString::fromUtf8(e.what());
    }
    if (!toSink)
        outcome.sunk = connection.body();
    return outcome;
}
} // namespace

class TestDownloadConnection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answersArriveWholeHoweverTheyAreFramed_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("toSink");
        QTest::addColumn<bool>("fails");

        const QByteArray big = pattern(3 * 1024 * 1024 + 17);
        const QByteArray head = "HTTP/1.1 200 OK\r\ncontent-type: application/octet-stream\r\n";
        QTest::newRow("with a length, several pieces")
            << head + "content-length: " + QByteArray::number(big.size()) + "\r\n\r\n" + big << big << true
            << false;
        // Sizes cycle 1, 70,000, 1,048,579 and 5 bytes, so chunk boundaries fall at many offsets
        // within received pieces.
        QTest::newRow("in chunks of odd sizes, across pieces")
            << head + "transfer-encoding: chunked\r\n\r\n" + chunked(big, { 1, 70000, 1024 * 1024 + 3, 5 })
            << big << true << false;
        // No length and no chunking: the body runs until CannedPeer closes.
        QTest::newRow("without a length, ended by the close") << head + "\r\n" + big << big << true << false;
        QTest::newRow("empty, as a missing file's 602")
            << QByteArray("HTTP/1.1 602 Status\r\ncontent-length: 0\r\n\r\n") << QByteArray() << true
            << false;
        // Kept in memory with toSink false and read back through body().
        QTest::newRow("a short message kept in memory") << QByteArray(
            "HTTP/1.1 200 OK\r\ncontent-type: application/json\r\ncontent-length: 13\r\n\r\n{\"message\":1}")
                                                        << QByteArray("{\"message\":1}") << false << false;
        // 1,000 bytes promised, 500 sent before the close.
        QTest::newRow("cut short of its length")
            << head + "content-length: 1000\r\n\r\n" + big.left(500) << big.left(500) << true << true;
        // Each 100,000-byte chunk takes 100,009 framed bytes, so the 250,000 kept hold two whole
        // chunks and part of a third; the expected prefix is the two whole chunks' 200,000 bytes.
        QTest::newRow("cut short in a chunk")
            << head + "transfer-encoding: chunked\r\n\r\n" + chunked(big, { 100000 }).left(250000)
            << big.left(200000) << true << true;
        // A greeting that is not HTTP must fail at the status line.
        QTest::newRow("not HTTP") << QByteArray("SSH-2.0-OpenSSH\r\n\r\n") << QByteArray() << true << true;
        // The same 3 MiB answer, but kept in memory, must fail.
        QTest::newRow("too long for memory")
            << head + "content-length: " + QByteArray::number(big.size()) + "\r\n\r\n" + big << QByteArray()
            << false << true;
    }

    void answersArriveWholeHoweverTheyAreFramed()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QByteArray, body);
        QFETCH(bool, toSink);
        QFETCH(bool, fails);
        CannedPeer peer(answer);
        // The path and query are already encoded; the request line must carry them unchanged.
        const Outcome outcome = fetch(peer.url(QStringLiteral("/api/get?filePath=%2Fa%20b&n=1")), toSink);

        QCOMPARE(outcome.error.has_value(), fails);
        if (!fails) {
            QVERIFY(outcome.sunk == body);
            // The last progress report covers the whole body.
            QCOMPARE(outcome.lastReceived, body.size());
        } else if (toSink) {
            QVERIFY(body.startsWith(outcome.sunk)); // what came is not garbled
        }
        // No sink call exceeds DownloadConnection::pieceSize.
        QVERIFY(outcome.largestPiece <= DownloadConnection::pieceSize);
        // Progress goes to the screens: about once a step, not once a piece.
        QVERIFY(outcome.progressReports <= body.size() / DownloadConnection::progressStep + 2);
        QVERIFY2(peer.request.startsWith("GET /api/get?filePath=%2Fa%20b&n=1 HTTP/1.1\r\n"), peer.request);
        // Headers given to the constructor go out as written.
        QVERIFY(peer.request.contains("\r\nRange: bytes=5-\r\n"));
    }

    void aFailingSinkEndsTheDownloadWithItsError()
    {
        const QByteArray big = pattern(4 * 1024 * 1024);
        CannedPeer peer(
            "HTTP/1.1 200 OK\r\ncontent-length: " + QByteArray::number(big.size()) + "\r\n\r\n" + big);
        DownloadConnection connection(peer.url(QStringLiteral("/f")), {});
        int pieces = 0;
        connection.setHeadHandler([&](const DownloadConnection::Head &) -> DownloadConnection::Sink {
            // The second call throws, as a failing disk write would.
            return [&](const char *, qsizetype) {
                if (++pieces == 2)
                    throw TracedError(QStringLiteral("Cannot write: No space left on device"));
            };
        });
        // run ends with that same exception type, and the sink is not called again.
        QVERIFY_THROWS_EXCEPTION(TracedError, runBlocking(connection.run()));
        QCOMPARE(pieces, 2);
    }

    // A sink that writes into a file may let the body go into that file directly; the
    // file must end the same either way, after what it already held.
    void aBodyFileEndsAsTheSinkWouldHaveWrittenIt_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("appending");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("bypassesSink");

        const QByteArray big = pattern(3 * 1024 * 1024 + 17);
        const QByteArray head = "HTTP/1.1 206 Partial Content\r\ncontent-type: application/octet-stream\r\n";
        const QByteArray withLength
            = head + "content-length: " + QByteArray::number(big.size()) + "\r\n\r\n" + big;
        // A known length lets the body go past the sink into the file.
        QTest::newRow("with a length: past the sink") << withLength << big << false << false << true;
        // O_APPEND is set on the descriptor below; as the row says, the body then goes through the
        // sink.
        QTest::newRow("a file the system will not splice into: through the sink")
            << withLength << big << true << false << false;
        QTest::newRow("chunked: through the sink")
            << head + "transfer-encoding: chunked\r\n\r\n" + chunked(big, { 70000 }) << big << false << false
            << false;
        // 2,000,000 of 3,145,745 bytes arrive; the file must still end with them after kept.
        QTest::newRow("cut short: what came is kept")
            << head + "content-length: " + QByteArray::number(big.size()) + "\r\n\r\n" + big.left(2'000'000)
            << big.left(2'000'000) << false << true << true;
    }

    void aBodyFileEndsAsTheSinkWouldHaveWrittenIt()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QByteArray, body);
        QFETCH(bool, appending);
        QFETCH(bool, fails);
        QFETCH(bool, bypassesSink);
        // Bytes already in the file, as an earlier run would leave them; the body must follow
        // them.
        const QByteArray kept = "what an earlier run kept";
        QTemporaryFile file;
        QVERIFY(file.open());
        QCOMPARE(file.write(kept), kept.size());
        // Flushing moves kept from QFile's buffer into the file before the raw descriptor writes
        // after it.
        QVERIFY(file.flush());
        const int fd = file.handle();
        if (appending)
            QCOMPARE(::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_APPEND), 0);

        CannedPeer peer(answer);
        DownloadConnection connection(peer.url(QStringLiteral("/f")), {});
        qint64 throughSink = 0;
        qint64 lastReceived = -1;
        connection.setHeadHandler([&](const DownloadConnection::Head &) -> DownloadConnection::Sink {
            // The body file is set from the head handler, before any body byte arrives; the sink
            // writes through the same descriptor, so both paths write at the file's current
            // offset.
            connection.setBodyFile(fd);
            return [&](const char *data, qsizetype size) {
                throughSink += size;
                QCOMPARE(::write(fd, data, size_t(size)), ssize_t(size));
            };
        });
        connection.setProgressHandler([&](qint64 received, qint64) { lastReceived = received; });
        bool failed = false;
        try {
            runBlocking(connection.run());
        } catch (const TracedError &) {
            failed = true;
        }

        QCOMPARE(failed, fails);
        QFile written(file.fileName());
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll() == kept + body);
        if (!fails)
            QCOMPARE(lastReceived, body.size());
        // Fewer sink bytes than body bytes means some went into the file directly; the check still
        // lets the sink see part of the body.
        QCOMPARE(throughSink < body.size(), bypassesSink);
    }

    void anAbortEndsARunningDownload()
    {
        QTcpServer silent; // accepts and never answers
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        DownloadConnection connection(
            QUrl(QStringLiteral("http://127.0.0.1:%1/f").arg(silent.serverPort())), {});
        // abort fires after 50 ms while runBlocking waits; run must then throw rather than wait
        // for an answer that never comes.
        QTimer::singleShot(50, &connection, &DownloadConnection::abort);
        QVERIFY_THROWS_EXCEPTION(TracedError, runBlocking(connection.run()));
    }

    void aRefusedConnectionFails()
    {
        // Listening and then destroying the server leaves a loopback port with nobody listening,
        // so the connection is refused.
        quint16 closedPort = 0;
        {
            QTcpServer gone;
            QVERIFY(gone.listen(QHostAddress::LocalHost));
            closedPort = gone.serverPort();
        }
        DownloadConnection connection(QUrl(QStringLiteral("http://127.0.0.1:%1/f").arg(closedPort)), {});
        QVERIFY_THROWS_EXCEPTION(TracedError, runBlocking(connection.run()));
    }
};

QTEST_GUILESS_MAIN(TestDownloadConnection)
#include "tst_download_connection.moc"
