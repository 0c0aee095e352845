/*
 * Tests the send and receive progress tables, which share ProgressTableController, along with the
 * batch being prepared for sending, the transfer history and the shared TransferResultController
 * flags. A fresh ServicesFixture per test gives new controllers, a new store in the fixture's
 * directory and a UI whose toasts can be counted. setProgressFiles loads a batch, and each later
 * updateProgress or updateStatus recomputes progress, remaining time and the task count.
 * NoteController writes its history to the store asynchronously, so a second store on that file
 * sees it only after the writes land.
 */
#include "helpers/services_fixture.h"

#include "controller/note_controller.h"
#include "controller/received_progress_controller.h"
#include "controller/send_files_controller.h"
#include "controller/send_progress_controller.h"
#include "controller/transfer_result_controller.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace {
constexpr qint64 mib = 1024 * 1024;

FileBean file(const QString &id, qint64 size, const QString &path = QString())
{
    FileBean bean;
    bean.fileId = id;
    bean.fileName = id + QStringLiteral(".mp4");
    // An empty path defaults to /videos/<id>.mp4, which the history asserts compare against.
    bean.filePath = path.isEmpty() ? QStringLiteral("/videos/") + bean.fileName : path;
    bean.fileSize = size;
    bean.dateTime = DateTime::fromMillisecondsSinceEpoch(0);
    return bean;
}

SendFilesBean batchOf(const QList<FileBean> &files)
{
    SendFilesBean batch;
    // The batch id is the peer address, which the receiver reports back as ip().
    batch.id = QStringLiteral("192.168.1.5");
    batch.deviceName = QStringLiteral("Peer");
    batch.fileBeans = files;
    return batch;
}

QStringList paths(const QList<FileBean> &files)
{
    QStringList list;
    for (const FileBean &f : files)
        list << f.filePath;
    return list;
}
} // namespace

class TestProgressTables : public QObject
{
    Q_OBJECT
    std::unique_ptr<ServicesFixture> m_services;

    // Both controllers share the ProgressTableController interface, so one test body covers either
    // side. Only the sender's setProgressFiles also takes a list of addresses.
    ProgressTableController &table(bool receiving)
    {
        if (receiving)
            return m_services->get<ReceivedProgressController>();
        return m_services->get<SendProgressController>();
    }
    void start(bool receiving, const SendFilesBean &batch)
    {
        if (receiving)
            m_services->get<ReceivedProgressController>().setProgressFiles(batch);
        else
            m_services->get<SendProgressController>().setProgressFiles(batch, { QStringLiteral("10.0.0.2") });
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { m_services = std::make_unique<ServicesFixture>(); }
    void cleanup() { m_services.reset(); }

    void bothTablesComputeTheWorkedNumbers_data()
    {
        QTest::addColumn<bool>("receiving");
        QTest::newRow("sending") << false;
        QTest::newRow("receiving") << true;
    }

    void bothTablesComputeTheWorkedNumbers()
    {
        QFETCH(bool, receiving);
        auto &flags = m_services->get<TransferResultController>();
        start(receiving, batchOf({ file(QStringLiteral("a"), 100 * mib), file(QStringLiteral("b"), 300 * mib) }));
        ProgressTableController &t = table(receiving);
        // 100 + 300 MiB is 419430400 bytes. At the starting speed of 1, the remaining time is 400,
        // which is the remaining mebibytes divided by the speed.
        QCOMPARE(t.totalSize(), 419430400);
        QCOMPARE(t.remainingTime(), 400.0);
        QCOMPARE(t.progress(), 0.0);
        QCOMPARE(t.fileCount(), 2);
        QCOMPARE(flags.taskCount(), 2);
        QVERIFY(flags.isTransfer());
        QCOMPARE(flags.isReceiving(), receiving);

        t.updateProgress(QStringLiteral("a"), 0.5, 10.0);
        // Progress is the mean of the active files' fractions: (0.5 + 0) / 2 = 0.25. At speed 10,
        // the remaining 50 + 300 MiB take 35.
        QCOMPARE(t.progress(), 0.25);
        QCOMPARE(t.remainingTime(), 35.0);
        QCOMPARE(t.currentFileId(), QStringLiteral("a"));
        // Only the sender derives a status from a progress report.
        QCOMPARE(t.progressFiles().find(QStringLiteral("a"))->sendStatus, receiving ? SendStatus::idle : SendStatus::sending);

        t.updateStatus(QStringLiteral("b"), SendStatus::cancel);
        // Cancelling b drops it from the active files. Progress becomes 0.5 / 1, the remaining 50
        // MiB take 5, and the task count falls to 1.
        QCOMPARE(t.progress(), 0.5);
        QCOMPARE(t.remainingTime(), 5.0);
        QCOMPARE(flags.taskCount(), 1);

        t.updateStatus(QStringLiteral("a"), SendStatus::fail);
        // With no active file left, every figure is zero and isTransfer turns false.
        QCOMPARE(t.progress(), 0.0);
        QCOMPARE(t.remainingTime(), 0.0);
        QCOMPARE(t.getProgressFilesSize(), 0);
        QVERIFY(!flags.isTransfer());
    }

    void aFullReportFinishesTheFileOnTheSender()
    {
        auto &sender = m_services->get<SendProgressController>();
        sender.setProgressFiles(batchOf({ file(QStringLiteral("a"), 10) }), {});
        // A fraction of 1.0 marks the file as finished on the sender.
        sender.updateProgress(QStringLiteral("a"), 1.0);
        QCOMPARE(sender.progressFiles().find(QStringLiteral("a"))->sendStatus, SendStatus::finish);
        QCOMPARE(sender.speed(), 1.0); // no speed given keeps the current one
    }

    void pausedAndWritingFilesStillRun()
    {
        auto &receiver = m_services->get<ReceivedProgressController>();
        receiver.setProgressFiles(batchOf({ file(QStringLiteral("a"), 10), file(QStringLiteral("b"), 10), file(QStringLiteral("c"), 10) }));
        receiver.updateStatus(QStringLiteral("a"), SendStatus::pause);
        receiver.updateStatus(QStringLiteral("b"), SendStatus::writing);
        receiver.updateStatus(QStringLiteral("c"), SendStatus::finish);
        // pause and writing still count as active and finish does not, so 2 of the 3 files remain.
        QCOMPARE(receiver.getProgressFilesSize(), 2);
        QCOMPARE(m_services->get<TransferResultController>().taskCount(), 2);
        QCOMPARE(receiver.ip(), QStringLiteral("192.168.1.5"));
    }

    void aRepeatedIdKeepsItsPlace()
    {
        auto &receiver = m_services->get<ReceivedProgressController>();
        receiver.setProgressFiles(batchOf({ file(QStringLiteral("a"), 1), file(QStringLiteral("b"), 2), file(QStringLiteral("a"), 4, QStringLiteral("/other")) }));
        // A repeated id keeps the position of its first entry but takes the later entry's values.
        // totalSize and fileCount still count all three entries: 1 + 2 + 4 = 7.
        QCOMPARE(receiver.progressFiles().size(), 2);
        QCOMPARE(receiver.progressFiles().values().first().fileBean.filePath, QStringLiteral("/other"));
        QCOMPARE(receiver.totalSize(), 7); // repeats count in the total
        QCOMPARE(receiver.fileCount(), 3);
    }

    void eachCancelArmsAFreshHandle()
    {
        auto &receiver = m_services->get<ReceivedProgressController>();
        // cancelDownload cancels the current token with its reason and arms a new one. Holders of
        // an older token see the cancellation, while later callers get a live token.
        const auto first = receiver.cancelToken();
        receiver.cancelDownload(QStringLiteral("pause"));
        const auto second = receiver.cancelToken();
        receiver.cancelDownload(QStringLiteral("cancel"));
        QVERIFY(first->isCancelled());
        QCOMPARE(first->reason(), QStringLiteral("pause"));
        QVERIFY(second != first && second->isCancelled());
        QCOMPARE(second->reason(), QStringLiteral("cancel"));
        QVERIFY(!receiver.cancelToken()->isCancelled());
    }

    void sortIpAddressMovesToTheFront_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("second to front") << QStringList { QStringLiteral("a"), QStringLiteral("b") } << QStringLiteral("b")
                                         << QStringList { QStringLiteral("b"), QStringLiteral("a") };
        // An address missing from a non-empty list is inserted at the front, but an empty list is
        // left empty.
        QTest::newRow("unknown inserted") << QStringList { QStringLiteral("a") } << QStringLiteral("z")
                                          << QStringList { QStringLiteral("z"), QStringLiteral("a") };
        QTest::newRow("empty stays empty") << QStringList() << QStringLiteral("z") << QStringList();
        QTest::newRow("already first") << QStringList { QStringLiteral("a"), QStringLiteral("b") } << QStringLiteral("a")
                                       << QStringList { QStringLiteral("a"), QStringLiteral("b") };
    }

    void sortIpAddressMovesToTheFront()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, address);
        QFETCH(QStringList, after);
        auto &sender = m_services->get<SendProgressController>();
        sender.setProgressFiles(batchOf({}), before);
        sender.sortIpAddress(address);
        QCOMPARE(sender.ipList(), after);
    }

    void theBatchMergesNewFilesInFront()
    {
        auto &own = m_services->get<SendFilesController>();
        const FileBean a = file(QStringLiteral("a"), 1), b = file(QStringLiteral("b"), 1), c = file(QStringLiteral("c"), 1);
        const FileBean d = file(QStringLiteral("d"), 1), e = file(QStringLiteral("e"), 1);
        own.addFiles({ a, b, c });
        own.addFiles({ d, e, b });
        // New files go in front in the order given. b was already present and moves with them,
        // while a and c keep their order behind.
        QCOMPARE(paths(own.sendFilesBean().fileBeans), paths({ d, e, b, a, c }));

        own.addFiles({ a });
        // A batch whose files are all present changes nothing and shows one toast. An empty batch
        // shows none.
        QCOMPARE(m_services->ui.toasts.size(), 1);
        QCOMPARE(paths(own.sendFilesBean().fileBeans), paths({ d, e, b, a, c }));
        own.addFiles({});
        QCOMPARE(m_services->ui.toasts.size(), 1);

        QSignalSpy changed(&own, &SendFilesController::sendFilesBeanChanged);
        own.removeFile(file(QStringLiteral("zzz"), 1));
        QCOMPARE(changed.size(), 1); // nothing removed, still notified
        own.removeFile(b);
        QCOMPARE(paths(own.sendFilesBean().fileBeans), paths({ d, e, a, c }));
    }

    void historyKeepsNewestFirstAndSurvivesARestart()
    {
        auto &notes = m_services->get<NoteController>();
        const FileBean got = file(QStringLiteral("g"), 5, QStringLiteral("/dl/g.mp4"));
        notes.addNote(got, true);
        // Adding the same received file twice keeps two entries, newest first by time.
        notes.addNote(got, true);
        notes.addNote(file(QStringLiteral("s1"), 5), false);
        notes.addNote(file(QStringLiteral("s2"), 5), false);
        QCOMPARE(notes.receivedFiles().size(), 2);
        QVERIFY(notes.receivedFiles()[0].dateTime.microsecondsSinceEpoch() >= notes.receivedFiles()[1].dateTime.microsecondsSinceEpoch());
        QCOMPARE(notes.sendFiles().first().fileId, QStringLiteral("s2"));
        // The newest sent entry, s2, is deleted, leaving only s1.
        notes.delNote(notes.sendFiles().first(), false);

        // A match in the received history returns the stored entry with its own path, which
        // differs from the helper's default path.
        QCOMPARE(notes.findNote(file(QStringLiteral("g"), 5)).filePath, QStringLiteral("/dl/g.mp4"));
        QCOMPARE(notes.findNote(file(QStringLiteral("s1"), 5)).filePath, QStringLiteral("/videos/s1.mp4")); // sent list not searched

        // A fresh start reads what was stored, once the writes in flight have landed.
        const auto stored = [this](bool isReceived) {
            // Each call opens a second store on the fixture's file, so it reads only what has
            // already been written.
            PersistenceController store(m_services->dir.filePath(QStringLiteral("store.json")));
            runBlocking(store.initialize());
            return store.getNoteFiles(isReceived);
        };
        // QTRY retries while the event loop lets the pending writes finish.
        QTRY_COMPARE(stored(false).size(), 1);
        QCOMPARE(stored(false).first().fileId, QStringLiteral("s1"));
        QTRY_COMPARE(stored(true).size(), 2);

        // clear(true) empties only the received history; the sent one still holds s1.
        notes.clear(true);
        QTRY_VERIFY(stored(true).isEmpty());
        QCOMPARE(stored(false).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestProgressTables)
#include "tst_progress_tables.moc"
