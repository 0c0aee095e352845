/*
 * Drives the peer HTTP API end to end over loopback. Before each test, init() builds a
 * ServicesFixture and an ApiServer, installs its routes into a SimpleServer on a free port, and
 * points ApiClient back at that port. Helpers write files with a position-dependent byte pattern
 * and offer them as this device's batch. They can also start the send table with a getSendFiles
 * call from 127.0.0.1. Tests then hit the heartbeat, file-list, progress-report and download
 * routes, and check status, body, headers and the state left in the tables, navigator, notes and
 * log. cleanup() waits for any running Download before tearing down in reverse order.
 */
#include "helpers/http_test_client.h"
#include "helpers/log_file.h"
#include "helpers/services_fixture.h"

#include "bean/json_read.h"
#include "controller/log_controller.h"
#include "controller/note_controller.h"
#include "controller/received_progress_controller.h"
#include "controller/send_files_controller.h"
#include "controller/send_progress_controller.h"
#include "controller/transfer_result_controller.h"
#include "server/api_client.h"
#include "server/api_server.h"
#include "server/download.h"
#include "server/http_connection.h"
#include "server/http_exchange.h"
#include "server/request_ext.h"
#include "server/simple_server.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTest>

#include <sys/socket.h>

namespace {
// Writes size bytes in 64 KiB blocks. Each byte depends on its absolute offset, so a body read
// from a wrong offset or in a wrong order differs from fileContent().
FileBean fileOnDisk(const QString &path, qint64 size)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        QByteArray block(64 * 1024, '\0');
        for (qint64 written = 0; written < size;) {
            for (qsizetype i = 0; i < block.size(); ++i)
                block[i] = char((written + i) * 7 % 251);
            // The last block is cut to the bytes still missing; a 100-byte file writes 100 of the
            // 65,536.
            const qint64 n = std::min<qint64>(block.size(), size - written);
            file.write(block.constData(), n);
            written += n;
        }
    }
    FileBean bean;
    bean.fileName = path.section(QLatin1Char('/'), -1);
    bean.filePath = path;
    bean.fileSize = size;
    bean.fileFormat = bean.fileName.section(QLatin1Char('.'), -1);
    // The id is the hex MD5 of path, name and size joined, so offering the same file again gives
    // the same id.
    bean.fileId = QString::fromLatin1(QCryptographicHash::hash(
        (path + bean.fileName + QString::number(size)).toUtf8(), QCryptographicHash::Md5)
                                          .toHex());
    bean.dateTime = DateTime::now();
    return bean;
}

QByteArray fileContent(const QString &path, qint64 from = 0)
{
    QFile file(path);
    // A failed open or seek gives an empty array, which no non-empty body equals.
    if (!file.open(QIODevice::ReadOnly) || !file.seek(from))
        return {};
    return file.readAll();
}

QString downloadQuery(const FileBean &file, const QString &receivedBytes)
{
    // Percent-encoding the path keeps blanks, brackets and non-ASCII names intact in the query.
    QString query = QStringLiteral("/api/Tarnix/download?filePath=%1&fileId=%2")
                        .arg(QString::fromLatin1(QUrl::toPercentEncoding(file.filePath)), file.fileId);
    // A null string leaves receivedBytes out; an empty but non-null one adds the parameter with no
    // value.
    if (!receivedBytes.isNull())
        query += QStringLiteral("&receivedBytes=") + receivedBytes;
    return query;
}

// Builds the receiver's getSendFiles body: its name as deviceId and its addresses as the ip array.
QByteArray fileListBody(const QString &deviceId, const QStringList &ips)
{
    QJsonArray list;
    for (const QString &ip : ips)
        list << ip;
    return QJsonDocument(
        QJsonObject { { QStringLiteral("deviceId"), deviceId }, { QStringLiteral("ip"), list } })
        .toJson(QJsonDocument::Compact);
}

} // namespace

class TestApiServer : public QObject
{
    Q_OBJECT
    std::unique_ptr<ServicesFixture> m_services;
    std::unique_ptr<ApiServer> m_api;
    std::unique_ptr<SimpleServer> m_server;
    // Created with the test object and kept across tests, so files of earlier tests stay in it.
    QTemporaryDir m_files;

    // init() binds to port 0, so the real port is read back from the server.
    quint16 port() const { return m_server->port(); }
    SendProgressController &sendTable() { return m_services->get<SendProgressController>(); }
    ReceivedProgressController &receiveTable() { return m_services->get<ReceivedProgressController>(); }

    // A batch of files on disk, offered by this device and fetched by a receiver.
    QList<FileBean> offer(const QList<std::pair<QString, qint64>> &files, bool startTable = true)
    {
        QList<FileBean> beans;
        for (const auto &[name, size] : files)
            beans << fileOnDisk(m_files.filePath(name), size);
        // The files become this device's batch. Without the list call below, the send table stays
        // empty, which lets a test send its own first list request.
        m_services->get<SendFilesController>().addFiles(beans);
        if (startTable) {
            const HttpResult list
                = fetch("POST", localUrl(port(), QStringLiteral("/api/Tarnix/getSendFiles")),
                    fileListBody(QStringLiteral("Receiver"), { QStringLiteral("127.0.0.1") }));
            // A failure is only logged; the test then fails at the first check that needs the
            // table.
            if (list.status != 200)
                qWarning() << "file list failed" << list.status << list.body;
        }
        return beans;
    }

    // Every distinct progress the sending table reported for a file, in order.
    QList<double> m_reported;
    QMetaObject::Connection m_watch;
    // Records each change of one file's progress, skipping repeats. It starts from the value the
    // table holds now, so a first report equal to it is not counted.
    void watchReports(const QString &fileId)
    {
        m_reported.clear();
        const double initial = sendTable().progressFiles().find(fileId)->progress;
        m_watch = connect(&sendTable(), &ProgressTableController::progressFilesChanged, this,
            [this, fileId, initial](const QString &id) {
                const ProgressFileBean *entry = sendTable().progressFiles().find(fileId);
                const double last = m_reported.isEmpty() ? initial : m_reported.last();
                // The signal carries the changed file's id; other files, missing entries and
                // unchanged values are ignored.
                if (id == fileId && entry && entry->progress != last)
                    m_reported << entry->progress;
            });
    }

    // Shared rows for the download tests: each runs once sending from file to socket and once
    // copying through the program.
    static void sendingWays()
    {
        QTest::addColumn<bool>("zeroCopy");
        QTest::newRow("from the file to the socket") << true;
        QTest::newRow("copied through the program") << false;
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // Removes the log file so a test that reads the log sees only its own lines.
        QFile::remove(LogController::getLogFilePath());
        m_services = std::make_unique<ServicesFixture>();
        m_api = std::make_unique<ApiServer>();
        auto routes = std::make_shared<SimpleServerRouteBuilder>();
        m_api->installRoutes(*routes);
        // Port 0 lets the system pick a free loopback port.
        m_server = SimpleServer::start(routes, 0, QHostAddress::LocalHost);
        // Requests this device sends to a peer reach this same server.
        ApiClient::setPeerPortForTesting(port());
    }

    void cleanup()
    {
        // Drops the watchReports connection before the send table it reads is destroyed.
        disconnect(m_watch);
        // A download a report started ends when its sender goes; the services it uses must outlive it.
        QTRY_VERIFY(!Download::isRunning());
        // The server goes first, so no request reaches the ApiServer or the services once they are
        // gone.
        m_server.reset();
        m_api.reset();
        m_services.reset();
        // Restores zero-copy, since the download tests switch it off for one of their rows.
        HttpConnection::setZeroCopyAllowed(true);
    }

    void routesAreInstalledInOrder()
    {
        SimpleServerRouteBuilder routes;
        m_api->installRoutes(routes);
        const QList<Route> expected = {
            { HttpMethod::post, QStringLiteral("/api/Tarnix/heartbeat") },
            { HttpMethod::post, QStringLiteral("/api/Tarnix/getSendFiles") },
            { HttpMethod::post, QStringLiteral("/api/Tarnix/syncProgressInfo") },
            { HttpMethod::get, QStringLiteral("/api/Tarnix/download") },
        };
        // The list is compared in order, so reordering installRoutes fails this test.
        QCOMPARE(routes.routes(), expected);
    }

    void heartbeatAnswersWithOrWithoutABody()
    {
        // An empty body and a JSON one get the same fixed success answer.
        for (const QByteArray &body : { QByteArray(), QByteArray("{\"anything\":1}") }) {
            const HttpResult result
                = fetch("POST", localUrl(port(), QStringLiteral("/api/Tarnix/heartbeat")), body);
            QCOMPARE(result.status, 200);
            QCOMPARE(result.body, QByteArray("{\"code\":200,\"msg\":\"success\",\"data\":\"\"}"));
        }
    }

    void anEmptyBatchIsAnsweredAndNothingChanges()
    {
        // Gives the own record an id, so the answer can be checked to carry it.
        m_services->get<SendFilesController>().updateId(QStringLiteral("192.168.1.5"), false);
        const HttpResult result
            = fetch("POST", localUrl(port(), QStringLiteral("/api/Tarnix/getSendFiles")), "not json");
        QCOMPARE(result.status, 200);
        const SendFilesBean answer = SendFilesBean::fromMap(JsonRead::parseObject(result.body));
        QCOMPARE(answer.id, QStringLiteral("192.168.1.5"));
        QVERIFY(answer.fileBeans.isEmpty());
        QCOMPARE(m_services->get<Navigator>().routes(), QStringList { Routes::mainPage });
        QVERIFY(!m_services->get<TransferResultController>().isTransfer());
    }

    void theFileListStartsTheSendTableAndOpensTheSendScreen_data()
    {
        // Each row holds the route stack before the file list arrives and after it. Only the row
        // that starts on the phone's second selection step expects log lines, naming the routes it
        // passes.
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QByteArray>("logged");
        const QString main = Routes::mainPage;
        QTest::newRow("from select") << QStringList { main, Routes::selectVideoPage }
                                     << QStringList { main, Routes::sendVideoPage } << QByteArray();
        QTest::newRow("from phone step 1") << QStringList { main, Routes::selectVideoPage1 }
                                           << QStringList { main, Routes::sendVideoPage } << QByteArray();
        QTest::newRow("from phone step 2")
            << QStringList { main, Routes::selectVideoPage1, Routes::selectVideoPage2 }
            << QStringList { main, Routes::sendVideoPage }
            << QByteArray("object --- /SelectVideoPage2\n\nT -> object --- /SelectVideoPage1\n\nT -> object "
                          "--- /MainPage\n");
        QTest::newRow("from elsewhere")
            << QStringList { main } << QStringList { main, Routes::sendVideoPage } << QByteArray();
        QTest::newRow("already sending") << QStringList { main, Routes::sendVideoPage }
                                         << QStringList { main, Routes::sendVideoPage } << QByteArray();
    }

    void theFileListStartsTheSendTableAndOpensTheSendScreen()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(QByteArray, logged);
        auto &navigator = m_services->get<Navigator>();
        // Rebuilds the row's stack: the first route as root, the rest pushed on top.
        navigator.resetTo(before.first());
        for (const QString &route : before.mid(1))
            navigator.pushNamed(route);

        const QList<FileBean> files
            = offer({ { QStringLiteral("a.mp4"), 100 }, { QStringLiteral("b.mov"), 300 } }, false);
        auto &own = m_services->get<SendFilesController>();
        own.updateId(QStringLiteral("10.0.0.7"), true);
        const HttpResult result = fetch("POST", localUrl(port(), QStringLiteral("/api/Tarnix/getSendFiles")),
            fileListBody(
                QStringLiteral("Pixel"), { QStringLiteral("10.0.0.9"), QStringLiteral("10.0.0.10") }));
        QCOMPARE(result.status, 200);
        QCOMPARE(result.body, own.sendFilesBean().toJson()); // the own record, not the receiver's view

        QCOMPARE(sendTable().deviceName(), QStringLiteral("Pixel"));
        QCOMPARE(
            sendTable().ipList(), QStringList({ QStringLiteral("10.0.0.9"), QStringLiteral("10.0.0.10") }));
        QCOMPARE(sendTable().fileCount(), 2);
        // totalSize sums the batch: 100 + 300 = 400.
        QCOMPARE(sendTable().totalSize(), 400);
        // One task per offered file.
        QCOMPARE(m_services->get<TransferResultController>().taskCount(), 2);
        QCOMPARE(navigator.routes(), after);
        if (!logged.isEmpty()) {
            // The log can lag behind the navigation, so the test waits for the last expected line
            // before comparing.
            QTRY_VERIFY(readLog().contains("object --- /MainPage"));
            // Timestamps shaped like 2024-01-31 12:00:00.000 are replaced by T, so the expected
            // text does not depend on the clock.
            QVERIFY2(QString::fromUtf8(readLog())
                         .replace(QRegularExpression(
                                      QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}")),
                             QStringLiteral("T"))
                         .toUtf8()
                         .contains(logged),
                readLog().constData());
        }
    }

    void aBusyDeviceServesOnlyItsOwnReceiverAgain_data()
    {
        // 201 with an empty object means busy: the table keeps its receiver, its addresses and the
        // paused file.
        QTest::addColumn<QStringList>("receiverAddresses");
        QTest::addColumn<bool>("receivingMeanwhile");
        QTest::addColumn<int>("status");
        QTest::newRow("another device") << QStringList { QStringLiteral("10.0.0.9") } << false << 201;
        QTest::newRow("the receiver again, after a restart")
            << QStringList { QStringLiteral("10.0.0.9"), QStringLiteral("127.0.0.1") } << false << 200;
        QTest::newRow("busy receiving from another device")
            << QStringList { QStringLiteral("127.0.0.1") } << true << 201;
    }

    // The request always comes from 127.0.0.1; the running transfer's receiver may or
    // may not be known by that address.
    void aBusyDeviceServesOnlyItsOwnReceiverAgain()
    {
        QFETCH(QStringList, receiverAddresses);
        QFETCH(bool, receivingMeanwhile);
        QFETCH(int, status);
        offer({ { QStringLiteral("a.mp4"), 100 } }, false);
        // The first list call starts the table with the row's receiver addresses.
        QCOMPARE(fetch("POST", localUrl(port(), QStringLiteral("/api/Tarnix/getSendFiles")),
                     fileListBody(QStringLiteral("Receiver"), receiverAddresses))
                     .status,
            200);
        const QString fileId = sendTable().progressFiles().values().first().fileBean.fileId;
        // With a file paused, the batch is still running when the second request arrives.
        sendTable().updateStatus(fileId, SendStatus::pause);
        // The row that is also receiving from another sender marks a transfer as running.
        if (receivingMeanwhile)
            m_services->get<TransferResultController>().updateData(true, 1);

        const HttpResult again = fetch("POST", localUrl(port(), QStringLiteral("/api/Tarnix/getSendFiles")),
            fileListBody(QStringLiteral("Asking"), { QStringLiteral("127.0.0.1") }));
        QCOMPARE(again.status, status);
        if (status == 201) {
            QCOMPARE(again.body, QByteArray("{}"));
            QCOMPARE(sendTable().deviceName(), QStringLiteral("Receiver"));
            QCOMPARE(sendTable().ipList(), receiverAddresses);
            QCOMPARE(sendTable().progressFiles().find(fileId)->sendStatus, SendStatus::pause);
        } else {
            // A fresh start of the same batch: the receiver resumes from what it holds.
            QCOMPARE(sendTable().deviceName(), QStringLiteral("Asking"));
            QCOMPARE(sendTable().progressFiles().find(fileId)->sendStatus, SendStatus::idle);
        }
    }

    void aBadFileListBodyIs400_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("not json") << QByteArray("{oops");
        QTest::newRow("deviceId not text") << QByteArray("{\"deviceId\": 5}");
        QTest::newRow("ip not a list") << QByteArray("{\"ip\": \"10.0.0.1\"}");
        QTest::newRow("ip holds a number") << QByteArray("{\"ip\": [1]}");
    }

    void aBadFileListBodyIs400()
    {
        QFETCH(QByteArray, body);
        offer({ { QStringLiteral("a.mp4"), 100 } }, false);
        const HttpResult result
            = fetch("POST", localUrl(port(), QStringLiteral("/api/Tarnix/getSendFiles")), body);
        QCOMPARE(result.status, 400);
        QVERIFY(!JsonRead::parseObject(result.body).value(u"message").toString().isEmpty());
        // A refused list leaves the send table empty and starts no transfer.
        QCOMPARE(sendTable().fileCount(), 0);
        QVERIFY(!m_services->get<TransferResultController>().isTransfer());
    }

    // Both ways a file leaves: straight from the file to the socket, and copied through
    // the program where the file system cannot splice.
    void aFileIsStreamedWithItsHeadersAndReports_data() { sendingWays(); }
    void aFileIsStreamedWithItsHeadersAndReports()
    {
        QFETCH(bool, zeroCopy);
        // The switch applies to every connection; cleanup() sets it back.
        HttpConnection::setZeroCopyAllowed(zeroCopy);
        // Blanks, brackets and an accented letter test the filename encoding; 3,000,000 bytes
        // leave room for several reports.
        const FileBean file = offer({ { QStringLiteral("My clip (1) é.mp4"), 3'000'000 } }).first();
        watchReports(file.fileId);
        const HttpResult result = fetch("GET", localUrl(port(), downloadQuery(file, QStringLiteral("0"))));
        QCOMPARE(result.status, 200);
        QCOMPARE(result.header("content-type"), QByteArray("application/octet-stream"));
        QCOMPARE(result.header("content-length"), QByteArray("3000000"));
        // The name is percent-encoded as UTF-8 inside the quotes: a blank becomes %20 and the
        // accented letter its two bytes.
        QCOMPARE(result.header("content-disposition"),
            QByteArray("attachment; filename=\"My%20clip%20(1)%20%C3%A9.mp4\""));
        QVERIFY(result.body == fileContent(file.filePath));

        // A report each time more than a MiB went out since the last, and one at the end.
        QVERIFY2(m_reported.size() >= 2, qPrintable(QString::number(m_reported.size())));
        // The final step is left out, since the last report comes at the end whatever its size.
        // Example: 0.35 then 0.70 is 0.35 × 3,000,000 = 1,050,000 bytes, more than 1,048,576.
        for (qsizetype i = 1; i + 1 < m_reported.size(); ++i)
            QVERIFY((m_reported[i] - m_reported[i - 1]) * 3'000'000 > 1024 * 1024);
        QCOMPARE(m_reported.last(), 1.0);
        QCOMPARE(sendTable().progressFiles().find(file.fileId)->sendStatus, SendStatus::finish);
        // The note may be written after the response has been read, so QTRY polls for it.
        QTRY_COMPARE(m_services->get<NoteController>().sendFiles().size(), 1);
        QCOMPARE(m_services->get<NoteController>().sendFiles().first().filePath, file.filePath);
        QVERIFY(!m_services->get<TransferResultController>().isTransfer());
    }

    void aResumedDownloadSendsTheRest_data() { sendingWays(); }
    void aResumedDownloadSendsTheRest()
    {
        QFETCH(bool, zeroCopy);
        HttpConnection::setZeroCopyAllowed(zeroCopy);
        const FileBean file = offer({ { QStringLiteral("half.mp4"), 2'000'000 } }).first();
        watchReports(file.fileId);
        const HttpResult result
            = fetch("GET", localUrl(port(), downloadQuery(file, QStringLiteral("1000000"))));
        QCOMPARE(result.status, 200);
        QCOMPARE(result.header("content-length"), QByteArray("1000000"));
        QVERIFY(result.body == fileContent(file.filePath, 1'000'000));
        QVERIFY(!m_reported.isEmpty());
        // Progress counts the bytes the receiver already held, so even the first report is past
        // one half.
        QVERIFY(m_reported.first() > 0.5);
    }

    void aReceiverThatGoesMidFileEndsOnlyItsAnswer_data()
    {
        QTest::addColumn<bool>("reset");
        QTest::newRow("stops sending, seen by the server's reading") << false;
        QTest::newRow("resets, seen by the server's writing") << true;
    }

    // The file goes from disk to the socket without passing through the program, where
    // a peer that has gone shows as an error of that call (and a signal that would end
    // the process): the answer ends, nothing is recorded, the server serves on.
    void aReceiverThatGoesMidFileEndsOnlyItsAnswer()
    {
        QFETCH(bool, reset);
        // Larger than both sockets' buffers, so that the sender is still at it.
        const FileBean file = offer({ { QStringLiteral("long.mp4"), 64 * 1024 * 1024 } }).first();
        QTcpSocket receiver;
        receiver.connectToHost(QHostAddress::LocalHost, port());
        QVERIFY(receiver.waitForConnected());
        // The request is written by hand so the test can stop or reset the socket part-way through
        // the body.
        receiver.write(
            "GET " + downloadQuery(file, QStringLiteral("0")).toUtf8() + " HTTP/1.1\r\nHost: x\r\n\r\n");
        QByteArray received;
        connect(&receiver, &QTcpSocket::readyRead, this, [&] { received += receiver.readAll(); });
        // Once a MiB has arrived, the sender is known to be mid-file.
        QTRY_VERIFY(received.size() >= 1024 * 1024);
        QVERIFY(received.startsWith("HTTP/1.1 200"));
        // In the other row, only the write side is shut down: the server reads end of input while
        // the socket stays open for its writes.
        if (reset)
            receiver.abort(); // unread data makes the close a reset
        else
            QCOMPARE(::shutdown(int(receiver.socketDescriptor()), SHUT_WR), 0);

        // No connection is left once the server has ended this answer.
        QTRY_VERIFY(m_server->findChildren<HttpConnection *>().isEmpty());
        const HttpResult heartbeat = fetch("POST", localUrl(port(), QStringLiteral("/api/Tarnix/heartbeat")));
        QCOMPARE(heartbeat.status, 200);
        QVERIFY(m_services->get<NoteController>().sendFiles().isEmpty());
        // The interrupted file gets no note and is not marked finished.
        QVERIFY(sendTable().progressFiles().find(file.fileId)->sendStatus != SendStatus::finish);
    }

    void aCompleteCopyIsAnsweredWithAMessageAndOneRecord()
    {
        const FileBean file = offer({ { QStringLiteral("done.mp4"), 5000 } }).first();
        // receivedBytes equal to the size: no file bytes are sent, only a JSON message, and the
        // file is noted once as finished.
        const HttpResult result = fetch("GET", localUrl(port(), downloadQuery(file, QStringLiteral("5000"))));
        QCOMPARE(result.status, 200);
        QCOMPARE(result.body, QByteArray("{\"message\":\"File already download.\"}"));
        const ProgressFileBean *entry = sendTable().progressFiles().find(file.fileId);
        QCOMPARE(entry->sendStatus, SendStatus::finish);
        QCOMPARE(entry->progress, 1.0);
        QCOMPARE(m_services->get<NoteController>().sendFiles().size(), 1);
    }

    void requestsOutsideTheBatchAreRefused_data()
    {
        QTest::addColumn<QString>("query");
        // m_files is a member, so this path is the one the test itself writes.
        const QString other = m_files.filePath(QStringLiteral("other.mp4"));
        QTest::newRow("path not in the batch")
            << QStringLiteral("/api/Tarnix/download?filePath=%1&fileId=%2")
                   .arg(QString::fromLatin1(QUrl::toPercentEncoding(other)), QStringLiteral("ID"));
        QTest::newRow("no file id") << QStringLiteral("/api/Tarnix/download?filePath=%1")
                                           .arg(QString::fromLatin1(QUrl::toPercentEncoding(
                                               m_files.filePath(QStringLiteral("a.mp4")))));
        // BYTES: rows become a download query for the offered file with the given receivedBytes
        // text.
        QTest::newRow("bytes not a number") << QStringLiteral("BYTES:abc");
        QTest::newRow("negative bytes") << QStringLiteral("BYTES:-5");
    }

    void requestsOutsideTheBatchAreRefused()
    {
        QFETCH(QString, query);
        const FileBean file = offer({ { QStringLiteral("a.mp4"), 1000 } }).first();
        // other.mp4 exists on disk but is not in the batch, so the refusal cannot come from a
        // missing file.
        fileOnDisk(m_files.filePath(QStringLiteral("other.mp4")), 10);
        // Other rows have ID replaced by the real file id, leaving only the path or the missing id
        // wrong.
        if (query.startsWith(QStringLiteral("BYTES:")))
            query = downloadQuery(file, query.mid(6));
        else
            query.replace(QStringLiteral("ID"), file.fileId);
        const HttpResult result = fetch("GET", localUrl(port(), query));
        QCOMPARE(result.status, 400);
        QCOMPARE(result.body, QByteArray("{\"message\":\"Request body malformed\"}"));
        // A refused request leaves the file idle.
        QCOMPARE(sendTable().progressFiles().find(file.fileId)->sendStatus, SendStatus::idle);
    }

    // A peer's "receivedBytes" is a plain decimal or the request is refused; a count at
    // or past the end means the receiver holds the whole file.
    void receivedBytesIsAPlainDecimal_data()
    {
        QTest::addColumn<QString>("receivedBytes"); // as it stands in the query
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("from"); // where the bytes sent start; -1 for a message
        QTest::addColumn<QByteArray>("message");
        const QByteArray done("File already download.");
        const QByteArray refused("Request body malformed");
        // Leading zeros are accepted: 0010 reads as 10, so 990 bytes are sent from offset 10.
        QTest::newRow("leading zeros") << QStringLiteral("0010") << 200 << qint64(10) << QByteArray();
        QTest::newRow("beyond the file") << QStringLiteral("5000") << 200 << qint64(-1) << done;
        // 9223372036854775807 fits in qint64 and lies past the 1000-byte file, so the file counts
        // as complete. One more overflows and is refused.
        QTest::newRow("largest 64-bit count")
            << QStringLiteral("9223372036854775807") << 200 << qint64(-1) << done;
        QTest::newRow("just over 64 bits")
            << QStringLiteral("9223372036854775808") << 400 << qint64(-1) << refused;
        QTest::newRow("far over 64 bits")
            << QStringLiteral("123456789012345678901234567890") << 400 << qint64(-1) << refused;
        QTest::newRow("negative zero") << QStringLiteral("-0") << 400 << qint64(-1) << refused;
        QTest::newRow("trailing letters") << QStringLiteral("12abc") << 400 << qint64(-1) << refused;
        QTest::newRow("hexadecimal") << QStringLiteral("0x10") << 400 << qint64(-1) << refused;
        QTest::newRow("exponent") << QStringLiteral("1e3") << 400 << qint64(-1) << refused;
        QTest::newRow("fraction") << QStringLiteral("12.0") << 400 << qint64(-1) << refused;
        QTest::newRow("empty") << QString() << 400 << qint64(-1) << refused;
        QTest::newRow("leading blank") << QStringLiteral("%2012") << 400 << qint64(-1) << refused;
        QTest::newRow("trailing blank") << QStringLiteral("12%20") << 400 << qint64(-1) << refused;
        QTest::newRow("plus sign, a blank once form-decoded")
            << QStringLiteral("+12") << 400 << qint64(-1) << refused;
        QTest::newRow("encoded plus sign") << QStringLiteral("%2B12") << 400 << qint64(-1) << refused;
        QTest::newRow("Arabic-Indic digit") << QStringLiteral("%D9%A1") << 400 << qint64(-1) << refused;
        QTest::newRow("control character") << QStringLiteral("1%0A2") << 400 << qint64(-1) << refused;
    }

    void receivedBytesIsAPlainDecimal()
    {
        QFETCH(QString, receivedBytes);
        QFETCH(int, status);
        QFETCH(qint64, from);
        QFETCH(QByteArray, message);
        const FileBean file = offer({ { QStringLiteral("a.mp4"), 1000 } }).first();
        // A null count makes downloadQuery leave the parameter out, so the row's text is appended
        // exactly as written, percent-encoded or not.
        const HttpResult result = fetch("GET",
            localUrl(
                port(), downloadQuery(file, QString()) + QStringLiteral("&receivedBytes=") + receivedBytes));
        QCOMPARE(result.status, status);
        const ProgressFileBean *entry = sendTable().progressFiles().find(file.fileId);
        if (from >= 0) {
            QCOMPARE(result.header("content-length"), QByteArray::number(1000 - from));
            QVERIFY(result.body == fileContent(file.filePath, from));
        } else {
            QCOMPARE(JsonRead::parseObject(result.body).value(u"message").toString().toUtf8(), message);
            // Rows answered with 200 finish the file and add one note; refused rows leave it idle
            // with no note.
            QCOMPARE(entry->sendStatus, status == 200 ? SendStatus::finish : SendStatus::idle);
            QCOMPARE(m_services->get<NoteController>().sendFiles().size(), status == 200 ? 1 : 0);
        }
    }

    // Bodies a receiver might send by mistake or on purpose: far too large, or not UTF-8.
    void oversizedAndUndecodableBodiesChangeNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        const QString heartbeat = QStringLiteral("/api/Tarnix/heartbeat");
        const QString fileList = QStringLiteral("/api/Tarnix/getSendFiles");
        const QString report = QStringLiteral("/api/Tarnix/syncProgressInfo");
        // 10 MiB of deviceId text plus its JSON wrapping, used for all three routes.
        const QByteArray tenMiB = "{\"deviceId\":\"" + QByteArray(10 * 1024 * 1024, 'x') + "\"}";
        QTest::newRow("10 MiB heartbeat") << heartbeat << tenMiB << 413;
        QTest::newRow("10 MiB file list") << fileList << tenMiB << 413;
        QTest::newRow("10 MiB report") << report << tenMiB << 413;
        // The heartbeat does not read its body, so even bytes that are not UTF-8 get 200.
        QTest::newRow("heartbeat, invalid UTF-8") << heartbeat << QByteArray("\xff\xfe\xc3(") << 200;
        QTest::newRow("file list, invalid UTF-8 name")
            << fileList << QByteArray("{\"deviceId\":\"Pixel \xc3(\",\"ip\":[]}") << 400;
        QTest::newRow("file list, invalid UTF-8 address")
            << fileList << QByteArray("{\"deviceId\":\"Pixel\",\"ip\":[\"10.0.0.\xff\"]}") << 400;
        QTest::newRow("file list, cut-off UTF-8 sequence")
            << fileList << QByteArray("{\"deviceId\":\"\xe2\x82\"}") << 400;
        QTest::newRow("report, invalid UTF-8 status")
            << report << QByteArray("{\"isReceived\":false,\"fileId\":\"FILE\",\"sendStatus\":\"pause\xff\"}")
            << 400;
        QTest::newRow("report, overlong UTF-8 key")
            << report
            << QByteArray("{\"isReceived\":false,\"fileId\":\"FILE\",\"sendStatus\xc0\xa2:\"pause\"}") << 400;
    }

    void oversizedAndUndecodableBodiesChangeNothing()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        const FileBean file = offer({ { QStringLiteral("a.mp4"), 1000 } }).first();
        // FILE becomes the offered file's id, so a report row is refused only for its encoding.
        body.replace("FILE", file.fileId.toLatin1());
        const HttpResult result = fetch("POST", localUrl(port(), path), body);
        QCOMPARE(result.status, status);
        if (status != 200)
            QVERIFY(!JsonRead::parseObject(result.body).value(u"message").toString().isEmpty());
        // The table the first request started, untouched.
        QCOMPARE(sendTable().deviceName(), QStringLiteral("Receiver"));
        QCOMPARE(sendTable().ipList(), QStringList { QStringLiteral("127.0.0.1") });
        QCOMPARE(sendTable().progressFiles().find(file.fileId)->sendStatus, SendStatus::idle);
        // And the server still serves.
        QCOMPARE(fetch("POST", localUrl(port(), QStringLiteral("/api/Tarnix/heartbeat"))).status, 200);
    }

    void aVanishedFileIs602AndFails()
    {
        const FileBean file = offer({ { QStringLiteral("gone.mp4"), 1000 } }).first();
        QVERIFY(QFile::remove(file.filePath));
        // The file is deleted after being offered; the download answers 602 with no body and marks
        // the file failed.
        const HttpResult result = fetch("GET", localUrl(port(), downloadQuery(file, QString())));
        QCOMPARE(result.status, 602);
        QVERIFY(result.body.isEmpty());
        QCOMPARE(sendTable().progressFiles().find(file.fileId)->sendStatus, SendStatus::fail);
        QVERIFY(m_services->get<NoteController>().sendFiles().isEmpty());
    }

    void aReceiverReportSetsTheSendTable_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<SendStatus>("expected");
        QTest::newRow("pause") << QStringLiteral("pause") << SendStatus::pause;
        QTest::newRow("cancel") << QStringLiteral("cancel") << SendStatus::cancel;
        // Names are case-sensitive: "Pause" still gets 200 but leaves the file at idle rather than
        // sending.
        QTest::newRow("Pause is no status") << QStringLiteral("Pause") << SendStatus::idle;
    }

    void aReceiverReportSetsTheSendTable()
    {
        QFETCH(QString, status);
        QFETCH(SendStatus, expected);
        const FileBean file = offer({ { QStringLiteral("a.mp4"), 1000 } }).first();
        // The file starts out sending, so each row shows the change the report made.
        sendTable().updateStatus(file.fileId, SendStatus::sending);
        const QByteArray body = "{\"isReceived\":false,\"fileId\":\"" + file.fileId.toLatin1()
            + "\",\"sendStatus\":\"" + status.toLatin1() + "\"}";
        const HttpResult result
            = fetch("POST", localUrl(port(), QStringLiteral("/api/Tarnix/syncProgressInfo")), body);
        QCOMPARE(result.status, 200);
        QCOMPARE(result.body, QByteArray("{}"));
        QCOMPARE(sendTable().progressFiles().find(file.fileId)->sendStatus, expected);
    }

    void badReportsAre400_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("not json") << QByteArray("nope");
        QTest::newRow("missing status") << QByteArray("{\"isReceived\":false,\"fileId\":\"x\"}");
        QTest::newRow("flag as text")
            << QByteArray("{\"isReceived\":\"false\",\"fileId\":\"x\",\"sendStatus\":\"pause\"}");
        // On the sending side an unknown id is refused; the receiving side answers the same shape
        // with 200 (see the end of aSenderReportActsOnTheReceivingTable).
        QTest::newRow("unknown file")
            << QByteArray("{\"isReceived\":false,\"fileId\":\"unknown\",\"sendStatus\":\"pause\"}");
    }

    void badReportsAre400()
    {
        QFETCH(QByteArray, body);
        const HttpResult result
            = fetch("POST", localUrl(port(), QStringLiteral("/api/Tarnix/syncProgressInfo")), body);
        QCOMPARE(result.status, 400);
        QVERIFY(!JsonRead::parseObject(result.body).value(u"message").toString().isEmpty());
    }

    void aSenderReportActsOnTheReceivingTable_data()
    {
        // own is the receive table's status before the report and reported is what the sender
        // says. The flags say whether the running download is cancelled, whether a cancel goes
        // back to the sender, and whether a new download starts.
        QTest::addColumn<SendStatus>("own");
        QTest::addColumn<QString>("reported");
        QTest::addColumn<SendStatus>("after");
        QTest::addColumn<bool>("downloadCancelled");
        QTest::addColumn<bool>("reportedBack");
        QTest::addColumn<bool>("downloadStarted");
        QTest::newRow("resume") << SendStatus::pause << QStringLiteral("sending") << SendStatus::sending
                                << false << false << true;
        QTest::newRow("pause") << SendStatus::sending << QStringLiteral("pause") << SendStatus::pause << true
                               << false << false;
        QTest::newRow("cancel while sending")
            << SendStatus::sending << QStringLiteral("cancel") << SendStatus::cancel << true << true << false;
        // Cancel while paused starts a download again; cancel while idle does nothing more; only
        // cancel while sending echoes a cancel back.
        QTest::newRow("cancel while paused")
            << SendStatus::pause << QStringLiteral("cancel") << SendStatus::cancel << false << false << true;
        QTest::newRow("cancel while idle")
            << SendStatus::idle << QStringLiteral("cancel") << SendStatus::cancel << false << false << false;
        QTest::newRow("finish") << SendStatus::sending << QStringLiteral("finish") << SendStatus::finish
                                << false << false << false;
    }

    void aSenderReportActsOnTheReceivingTable()
    {
        QFETCH(SendStatus, own);
        QFETCH(QString, reported);
        QFETCH(SendStatus, after);
        QFETCH(bool, downloadCancelled);
        QFETCH(bool, reportedBack);
        QFETCH(bool, downloadStarted);

        // The sender this device receives from, standing in to catch the report back
        // and the downloads, which it holds open so the file stays where the report put it.
        QList<QByteArray> reportsBack;
        QList<std::shared_ptr<HttpExchange>> downloads;
        auto routes = std::make_shared<SimpleServerRouteBuilder>();
        routes->post(QStringLiteral("/api/Tarnix/syncProgressInfo"),
            [&reportsBack](std::shared_ptr<HttpExchange> exchange) {
                reportsBack << exchange->request().body;
                return RequestExt::respondJson(exchange, 200);
            });
        routes->get(QStringLiteral("/api/Tarnix/download"),
            [&downloads](std::shared_ptr<HttpExchange> exchange) -> QCoro::Task<> {
                downloads << exchange;
                co_return;
            });
        auto sender = SimpleServer::start(routes, 0, QHostAddress::LocalHost);
        // From here, requests to the peer go to this sender and no longer to the server under
        // test.
        ApiClient::setPeerPortForTesting(sender->port());

        SendFilesBean batch;
        batch.id = QStringLiteral("127.0.0.1");
        batch.deviceName = QStringLiteral("Desk");
        FileBean file;
        file.fileId = QStringLiteral("f1");
        file.filePath = QStringLiteral("/remote/a.mp4");
        file.fileSize = 10;
        FileBean next = file;
        next.fileId = QStringLiteral("f2");
        next.filePath = QStringLiteral("/remote/b.mp4");
        batch.fileBeans = { file, next }; // a restarted loop goes on with the idle second file
        receiveTable().setProgressFiles(batch);
        receiveTable().updateStatus(QStringLiteral("f1"), own);
        // Kept so the test can tell whether this download was cancelled and whether a new token
        // replaced it.
        const std::shared_ptr<CancelToken> running = receiveTable().cancelToken();

        const QByteArray body
            = "{\"isReceived\":true,\"fileId\":\"f1\",\"sendStatus\":\"" + reported.toLatin1() + "\"}";
        const HttpResult result
            = fetch("POST", localUrl(port(), QStringLiteral("/api/Tarnix/syncProgressInfo")), body);
        QCOMPARE(result.status, 200);
        QCOMPARE(receiveTable().progressFiles().find(QStringLiteral("f1"))->sendStatus, after);
        QCOMPARE(running->isCancelled(), downloadCancelled);
        if (downloadCancelled) {
            // The cancel reason is the reported status text.
            QCOMPARE(running->reason(), reported);
            QVERIFY(receiveTable().cancelToken() != running);
        }
        // A negative check waits 100 ms and expects no download request.
        if (downloadStarted)
            QTRY_COMPARE(downloads.size(), 1);
        else
            QVERIFY(!QTest::qWaitFor([&downloads] { return !downloads.isEmpty(); }, 100));
        if (reportedBack)
            QTRY_COMPARE(reportsBack,
                QList<QByteArray> {
                    QByteArray("{\"isReceived\":false,\"fileId\":\"f1\",\"sendStatus\":\"cancel\"}") });
        else
            QVERIFY(!QTest::qWaitFor([&reportsBack] { return !reportsBack.isEmpty(); }, 100));

        // A report for a file this device does not receive changes nothing.
        const HttpResult unknown
            = fetch("POST", localUrl(port(), QStringLiteral("/api/Tarnix/syncProgressInfo")),
                "{\"isReceived\":true,\"fileId\":\"nope\",\"sendStatus\":\"pause\"}");
        // On the receiving side an unknown id gets 200 with an empty object, where the sending
        // side answers 400.
        QCOMPARE(unknown.status, 200);
        QCOMPARE(unknown.body, QByteArray("{}"));
    }
};

QTEST_GUILESS_MAIN(TestApiServer)
#include "tst_api_server.moc"
