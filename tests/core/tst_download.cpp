/*
 * Runs whole transfers in one process: each test writes source files, offers them through
 * SendFilesController, fetches the batch with ApiClient::getSendFiles and loads it into the
 * receive table, then calls Download::startDownload and polls until Download::isRunning turns
 * false. Results are checked on disk under the folder set with DownloadPaths::setDestination, and
 * in the status and progress of both progress tables and the NoteController lists. init builds
 * fresh services, routes and a server before every test; cleanup waits for any download to stop,
 * then releases them in reverse order. One data-driven test calls DownloadPaths::freeFinalPath on
 * its own.
 */
#include "helpers/http_test_client.h"
#include "helpers/log_file.h"
#include "helpers/services_fixture.h"

#include "controller/note_controller.h"
#include "controller/received_progress_controller.h"
#include "controller/send_files_controller.h"
#include "controller/send_progress_controller.h"
#include "server/api_client.h"
#include "server/api_server.h"
#include "server/download.h"
#include "server/http_exchange.h"
#include "server/request_ext.h"
#include "server/simple_server.h"
#include "utils/download_paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

namespace {
// Byte i is (i * 31 + seed) mod 253, so the same size with another seed gives other content; seed
// 1 starts 1, 32, 63.
QByteArray pattern(qint64 size, int seed)
{
    // Qt::Uninitialized skips the zero fill, as the loop sets every byte.
    QByteArray data(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        data[i] = char((i * 31 + seed) % 253);
    return data;
}

// Creates missing parent folders first, so paths under a Downloads folder that does not exist yet
// can be written; a failing QVERIFY or QCOMPARE here only returns from this helper, not from the
// calling test.
void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(data), data.size());
}

// A missing or unreadable file gives an empty array, which then fails the comparison with the
// expected content.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The name shown to the receiver may differ from the file on disk: size comes from path, format
// from the suffix of name, and fileId is the hex MD5 of path + name + size, the same recipe
// tst_format_util checks for Util::fileBeanForPath.
FileBean beanFor(const QString &path, const QString &name)
{
    FileBean bean;
    bean.filePath = path;
    bean.fileName = name;
    bean.fileSize = QFileInfo(path).size();
    bean.fileFormat = QFileInfo(name).suffix();
    bean.dateTime = DateTime::now();
    bean.fileId = QString::fromLatin1(QCryptographicHash::hash(
        (path + name + QString::number(bean.fileSize)).toUtf8(), QCryptographicHash::Md5)
                                          .toHex());
    return bean;
}
} // namespace

// Both devices in one process: this device serves its batch on loopback and receives
// it into another folder, as two devices would over the network.
class TestDownload : public QObject
{
    Q_OBJECT
    std::unique_ptr<ServicesFixture> m_services;
    // Holds the handlers behind the routes installed into m_server; cleanup releases it after the
    // server.
    std::unique_ptr<ApiServer> m_api;
    // Listens on loopback at a port the system picks; init hands that port to ApiClient.
    std::unique_ptr<SimpleServer> m_server;
    // Source files, one per offered name, under names the test chooses.
    QTemporaryDir m_sent;
    // Parent of the receiving Downloads folder; it lives for the whole run, so init empties it
    // before each test.
    QTemporaryDir m_received;

    // The receiving side's table, looked up by fileId; sendTable is the serving side's view of the
    // same files.
    ReceivedProgressController &receiveTable() { return m_services->get<ReceivedProgressController>(); }
    SendProgressController &sendTable() { return m_services->get<SendProgressController>(); }

    // Offers files (name shown to the receiver → content) and connects to them.
    QList<FileBean> offerAndConnect(const QList<std::pair<QString, QByteArray>> &files)
    {
        QList<FileBean> beans;
        int n = 0;
        for (const auto &[name, content] : files) {
            // On disk the sources are src0.bin, src1.bin and so on, so an offered name with
            // slashes or dots only reaches the receiver through the bean.
            const QString path = m_sent.filePath(QStringLiteral("src%1.bin").arg(n++));
            writeFile(path, content);
            beans << beanFor(path, name);
        }
        m_services->get<SendFilesController>().addFiles(beans);
        // The batch is read back from the controller, whose order may differ from the input; tests
        // that need one file pick it by name or fileId.
        QList<FileBean> ordered = m_services->get<SendFilesController>().sendFilesBean().fileBeans;
        const auto answer = runBlocking(ApiClient::getSendFiles(QStringLiteral("127.0.0.1")));
        // An error answer carries a message instead of a batch; the empty list then returned
        // leaves the test with no files.
        if (!std::holds_alternative<SendFilesBean>(answer)) {
            qWarning() << "no batch:" << std::get<QString>(answer);
            return {};
        }
        // The receive table is filled with the batch as the peer described it, not with the local
        // beans.
        receiveTable().setProgressFiles(std::get<SendFilesBean>(answer));
        return ordered;
    }

    // The file must be in the receive table: the entry found by fileId is used without a check for
    // end.
    SendStatus statusOf(const FileBean &file)
    {
        return receiveTable().progressFiles().find(file.fileId)->sendStatus;
    }

private Q_SLOTS:
    // Test mode points QStandardPaths at test locations, keeping the user's real folders out of
    // the run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // Everything is rebuilt per test, so no table, route or note from one test reaches the
        // next.
        m_services = std::make_unique<ServicesFixture>();
        m_api = std::make_unique<ApiServer>();
        auto routes = std::make_shared<SimpleServerRouteBuilder>();
        m_api->installRoutes(*routes);
        // Port 0 lets the system choose a free port on loopback.
        m_server = SimpleServer::start(routes, 0, QHostAddress::LocalHost);
        ApiClient::setPeerPortForTesting(m_server->port());
        // Removes the received folder itself, so a file left by an earlier test cannot already
        // occupy a name and push the next one to " (1)".
        QDir(m_received.path()).removeRecursively();
        DownloadPaths::setDestination(m_received.path() + QStringLiteral("/Downloads"));
    }

    // Waits for a download still running to stop before the server and services it uses are
    // released.
    void cleanup()
    {
        QTRY_VERIFY(!Download::isRunning());
        // nullopt drops the test folder, so the next init sets its own.
        DownloadPaths::setDestination(std::nullopt);
        m_server.reset();
        m_api.reset();
        m_services.reset();
    }

    void aBatchArrivesWholeUnderSafeNames()
    {
        // 11 MiB, 11,534,336 bytes, next to files of 5,000 and 10 bytes.
        const QByteArray big = pattern(11 * 1024 * 1024, 1);
        const QByteArray small = pattern(5000, 2);
        const QByteArray tiny = pattern(10, 3);
        // Two offered names carry parent-folder parts, one written with slashes and one with
        // backslashes.
        const QList<FileBean> files = offerAndConnect({ { QStringLiteral("big.mp4"), big },
            { QStringLiteral("../../etc/evil.mp3"), small }, { QStringLiteral("..\\win\\clip.mov"), tiny } });
        Download::startDownload();
        // Polls for up to 20 seconds while the event loop keeps the transfer going.
        QTRY_VERIFY_WITH_TIMEOUT(!Download::isRunning(), 20000);

        const QString folder = m_received.path() + QStringLiteral("/Downloads/");
        // QVERIFY with == keeps a failure from printing 11 MiB of content, as QCOMPARE would.
        QVERIFY(readFile(folder + QStringLiteral("big.mp4")) == big);
        // The name with parent folders lands as its last part, directly in the folder.
        QCOMPARE(readFile(folder + QStringLiteral("evil.mp3")), small);
        QCOMPARE(readFile(folder + QStringLiteral("clip.mov")), tiny);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 3); // no partial copy left
        for (const FileBean &file : files) {
            QCOMPARE(statusOf(file), SendStatus::finish);
            // Progress ends at exactly 1.0 for every file, not just near it.
            QCOMPARE(receiveTable().progressFiles().find(file.fileId)->progress, 1.0);
            // The serving side updates its own table later, hence the polling here.
            QTRY_COMPARE(sendTable().progressFiles().find(file.fileId)->sendStatus, SendStatus::finish);
        }
        const QList<FileBean> received = m_services->get<NoteController>().receivedFiles();
        QCOMPARE(received.size(), 3);
        QCOMPARE(received.first().filePath, folder + QStringLiteral("clip.mov")); // newest first
        // Send notes also appear later on the serving side, so they are polled.
        QTRY_COMPARE(m_services->get<NoteController>().sendFiles().size(), 3);
    }

    // Names in a sender's batch are the sender's to choose: whatever they hold, the file
    // lands directly in the download folder, under a name the file system takes.
    void batchNamesStayInTheFolder_data()
    {
        QTest::addColumn<QString>("batchName");
        QTest::addColumn<QString>("expected"); // empty: shortened, keeping the extension
        // Expected name for rows whose name cannot be used as given: bare "..", a trailing slash,
        // empty, or holding a line break, an escape or NUL.
        const QString standIn = QStringLiteral("received file");
        QTest::newRow("parent folders") << QStringLiteral("../../etc/evil.mp3") << QStringLiteral("evil.mp3");
        QTest::newRow("parent folders, Windows")
            << QStringLiteral("..\\..\\clip.mov") << QStringLiteral("clip.mov");
        QTest::newRow("absolute path") << QStringLiteral("/etc/passwd") << QStringLiteral("passwd");
        QTest::newRow("absolute path, Windows")
            << QStringLiteral("C:\\Windows\\win.ini") << QStringLiteral("win.ini");
        QTest::newRow("parent folder alone") << QStringLiteral("..") << standIn;
        QTest::newRow("ends in a slash") << QStringLiteral("clips/") << standIn;
        QTest::newRow("empty") << QString() << standIn;
        QTest::newRow("line break") << QStringLiteral("a\nb.mp4") << standIn;
        QTest::newRow("escape sequence") << QStringLiteral("\x1b[2Jclip.mp4") << standIn;
        // fromUtf16 with an explicit length of 9 keeps the NUL inside the string rather than
        // ending it there.
        QTest::newRow("NUL") << QString::fromUtf16(u"clip\u0000.mp4", 9) << standIn;
        // 3,996 x characters plus ".mp4" make 4,000, well over the 255-byte name limit of common
        // file systems; expected is empty, so the shortened-name checks apply.
        QTest::newRow("4,000 characters")
            << QString(3996, QLatin1Char('x')) + QStringLiteral(".mp4") << QString();
        QTest::newRow("4,000 two-byte characters")
            << QString(3996, QChar(0xe9)) + QStringLiteral(".mov") << QString();
        // 1,998 repetitions of a character outside the BMP, each two QChars, plus ".mp4" give
        // 4,000 QChars; a cut between the two halves would leave a broken character.
        QTest::newRow("4,000 characters beyond the BMP")
            << QString::fromUtf8("\xf0\x9f\x8e\xac").repeated(1998) + QStringLiteral(".mp4") << QString();
        // Without a dot, the whole shortened name must be a prefix of the offered one.
        QTest::newRow("4,000 characters, no extension") << QString(4000, QLatin1Char('y')) << QString();
    }

    void batchNamesStayInTheFolder()
    {
        QFETCH(QString, batchName);
        QFETCH(QString, expected);
        const QString folder = m_received.path() + QStringLiteral("/Downloads");
        // Called directly, with no transfer, so only name handling is checked.
        const QString path = DownloadPaths::freeFinalPath(batchName);
        const QFileInfo info(path);
        // Whatever the name holds, the result sits directly in Downloads.
        QCOMPARE(info.absolutePath(), folder);
        if (!expected.isEmpty()) {
            QCOMPARE(info.fileName(), expected);
        } else {
            // section(-1) takes the text after the last dot: "mp4" for the x row; for the y row,
            // with no dot, it is the whole name and the prefix check applies instead.
            const QString extension = batchName.section(QLatin1Char('.'), -1);
            QVERIFY(batchName.contains(QLatin1Char('.'))
                    ? info.fileName().endsWith(QLatin1Char('.') + extension)
                    : batchName.startsWith(info.fileName()));
            // More than 100 characters kept shows the name was shortened, not replaced.
            QVERIFY(info.fileName().size() > 100);
            // A lone surrogate does not survive the UTF-8 round trip, so equality shows no pair
            // was split.
            QCOMPARE(QString::fromUtf8(info.fileName().toUtf8()), info.fileName()); // no half characters
        }
        // The name is written, and so is the next one for the same name, " (1)" added.
        for (int i = 0; i < 2; ++i) {
            // On the second pass the first file exists, so the returned path must differ, still
            // inside the folder and still short enough to open.
            const QString free = DownloadPaths::freeFinalPath(batchName);
            QFile file(free);
            // Opening for writing proves the file system accepts the name as chosen.
            QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
            QCOMPARE(QFileInfo(free).absolutePath(), folder);
        }
    }

    void aPartialCopyIsResumedAndAStrangersFileKept()
    {
        // 3 MiB; its first half, 1,572,864 bytes, is placed as the partial copy below.
        const QByteArray content = pattern(3 * 1024 * 1024, 4);
        const QList<FileBean> files = offerAndConnect({ { QStringLiteral("clip.mp4"), content } });
        // Someone else's clip.mp4 is already in the folder, and half of ours under its partial name.
        writeFile(m_received.path() + QStringLiteral("/Downloads/clip.mp4"), "not ours");
        // Putting the first half of the right content at partialFilePath lets the transfer
        // continue from there.
        writeFile(DownloadPaths::partialFilePath(files.first()), content.left(content.size() / 2));

        // -1 marks that no nonzero report has been seen yet.
        double firstReport = -1;
        // Watches the serving side's progress and keeps the first nonzero value.
        connect(&sendTable(), &ProgressTableController::progressFilesChanged, this, [&](const QString &) {
            const double p = sendTable().progressFiles().find(files.first().fileId)->progress;
            if (firstReport < 0 && p > 0)
                firstReport = p;
        });
        Download::startDownload();
        QTRY_VERIFY_WITH_TIMEOUT(!Download::isRunning(), 20000);

        // The file already named clip.mp4 is left as it was.
        QCOMPARE(readFile(m_received.path() + QStringLiteral("/Downloads/clip.mp4")), QByteArray("not ours"));
        // Ours takes the next free name, " (1)" before the extension.
        QVERIFY(readFile(m_received.path() + QStringLiteral("/Downloads/clip (1).mp4")) == content);
        // A first report above half shows the sender started at the kept half instead of byte 0.
        QVERIFY2(firstReport > 0.5, qPrintable(QString::number(firstReport)));
        // The note points at the name actually written.
        QCOMPARE(m_services->get<NoteController>().receivedFiles().first().filePath,
            m_received.path() + QStringLiteral("/Downloads/clip (1).mp4"));
    }

    void aFileReceivedBeforeIsNotSentAgain()
    {
        const QByteArray content = pattern(4000, 5);
        const QList<FileBean> files = offerAndConnect({ { QStringLiteral("again.mp4"), content } });
        Download::startDownload();
        QTRY_VERIFY(!Download::isRunning());
        const QString saved = m_received.path() + QStringLiteral("/Downloads/again.mp4");
        QCOMPARE(readFile(saved), content);

        // The same batch again: the sender is asked for nothing and says so.
        sendTable().updateStatus(files.first().fileId, SendStatus::idle);
        // Loads the same batch again, built here with the peer address as id; an empty batch would
        // be loaded only if the table were empty.
        receiveTable().setProgressFiles(
            receiveTable().progressFiles().values().isEmpty() ? SendFilesBean() : [&] {
                SendFilesBean batch;
                batch.id = QStringLiteral("127.0.0.1");
                batch.fileBeans = files;
                return batch;
            }());
        Download::startDownload();
        QTRY_VERIFY(!Download::isRunning());
        // Finish without a second copy: the kept file still matches and no " (1)" twin exists.
        QCOMPARE(statusOf(files.first()), SendStatus::finish);
        QCOMPARE(readFile(saved), content);
        QVERIFY(!QFile::exists(m_received.path() + QStringLiteral("/Downloads/again (1).mp4")));
        // Both runs record a received note, though only one file is on disk.
        QCOMPARE(m_services->get<NoteController>().receivedFiles().size(), 2);
    }

    void aVanishedFileFailsAndTheNextFollows()
    {
        const QList<FileBean> files = offerAndConnect({ { QStringLiteral("gone.mp4"), pattern(100, 6) },
            { QStringLiteral("here.mp4"), pattern(100, 7) } });
        // Files are picked by name, as the controller's order need not match the offer.
        const FileBean gone
            = files.last().fileName == QStringLiteral("gone.mp4") ? files.last() : files.first();
        const FileBean here = gone.fileId == files.first().fileId ? files.last() : files.first();
        // The source is deleted after the offer, so the serving side cannot read it.
        QVERIFY(QFile::remove(gone.filePath));
        Download::startDownload();
        QTRY_VERIFY(!Download::isRunning());
        // One missing file fails alone; the next in the batch still finishes.
        QCOMPARE(statusOf(gone), SendStatus::fail);
        QCOMPARE(statusOf(here), SendStatus::finish);
    }

    void aDiskThatFailsFailsTheFileAndTheNextFollows_data()
    {
        // Two ways the partial copy can fail: it cannot be opened, or it opens and every write
        // fails.
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("partial copy cannot be opened") << false;
        QTest::newRow("disk full while writing") << true;
    }

    void aDiskThatFailsFailsTheFileAndTheNextFollows()
    {
        QFETCH(bool, diskFull);
        const QList<FileBean> files
            = offerAndConnect({ { QStringLiteral("big.mp4"), pattern(3 * 1024 * 1024, 8) },
                { QStringLiteral("next.mp4"), pattern(100, 9) } });
        const FileBean big
            = files.first().fileName == QStringLiteral("big.mp4") ? files.first() : files.last();
        const FileBean next = big.fileId == files.first().fileId ? files.last() : files.first();
        // The fault is placed at big's partial path, so only that file meets it.
        const QString partial = DownloadPaths::partialFilePath(big);
        QVERIFY(QDir().mkpath(QFileInfo(partial).path()));
        // Every write to /dev/full fails as on a full disk; a folder cannot be appended to.
        QVERIFY(diskFull ? QFile::link(QStringLiteral("/dev/full"), partial) : QDir().mkdir(partial));

        Download::startDownload();
        QTRY_VERIFY(!Download::isRunning());
        QCOMPARE(statusOf(big), SendStatus::fail);
        QCOMPARE(statusOf(next), SendStatus::finish);
        // The log is written after the failure, so it is polled for the reported cause.
        QTRY_VERIFY(readLog().contains("download Error: Cannot "));
    }

    void aPauseKeepsThePartialCopyAndAResumeFinishesIt()
    {
        // 48 MiB; after the pause the kept part must lie strictly between empty and whole.
        const QByteArray content = pattern(48 * 1024 * 1024, 8);
        const QList<FileBean> files = offerAndConnect({ { QStringLiteral("long.mp4"), content } });
        const FileBean file = files.first();
        // Pauses at the first progress report. Watching the file instead could miss the
        // whole transfer: on loopback it may be over between two looks.
        bool paused = false;
        // Qt::QueuedConnection runs the lambda from the event loop after the emitting code
        // returns, so cancelDownload is not called from inside the progress update.
        const QMetaObject::Connection pauser = connect(&receiveTable(), &ProgressTableController::progressChanged,
            this,
            [&] {
                // The flag makes the pause happen once; zero progress is skipped so some bytes are
                // already kept.
                if (paused || receiveTable().progress() <= 0.0)
                    return;
                paused = true;
                // Cancelling with "pause" leaves the file in pause status and its partial copy in
                // place.
                receiveTable().cancelDownload(QStringLiteral("pause"));
            },
            Qt::QueuedConnection);
        Download::startDownload();
        QTRY_COMPARE(statusOf(file), SendStatus::pause);
        QTRY_VERIFY(!Download::isRunning());
        // Disconnected so the resumed transfer is not paused again.
        disconnect(pauser);
        // The partial copy holds what arrived before the pause.
        const qint64 kept = QFileInfo(DownloadPaths::partialFilePath(file)).size();
        QVERIFY(kept > 0);
        QVERIFY(kept < content.size());

        // The receive entry is set back to sending before starting again, as the pause left it in
        // pause status.
        receiveTable().updateStatus(file.fileId, SendStatus::sending);
        Download::startDownload();
        QTRY_VERIFY_WITH_TIMEOUT(!Download::isRunning(), 20000);
        QCOMPARE(statusOf(file), SendStatus::finish);
        QVERIFY(readFile(m_received.path() + QStringLiteral("/Downloads/long.mp4")) == content);
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestDownload)
#include "tst_download.moc"
