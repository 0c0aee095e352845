/*
 * Tests LogController, which queues log entries and appends them in call order to the file at
 * getLogFilePath, beginning with a "start app" entry once it is initialized. Entries arrive
 * through the controller itself, through Util::writeLog and Util::writeException, and through
 * Guard for failures that escape a task or handler. Writing is asynchronous: isWriting and the
 * drained signal let waitUntilWritten block until the queue is empty, and destroying the registry
 * writes whatever is still queued. Test mode and init's file removal give each test an empty log.
 */
#include "controller/log_controller.h"
#include "helpers/log_file.h"
#include "main/service_registry.h"
#include "utils/guard.h"
#include "utils/util.h"

#include <QCoroTimer>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace {

void writeLogFile(const QByteArray &content)
{
    QFile file(LogController::getLogFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

// Entries with the time stamp replaced by "T", so the text can be compared whole.
QByteArray withoutTimestamps(const QByteArray &log)
{
    // The regex is static so it is compiled once. MultilineOption makes ^ match at every line
    // start, so only lines that open with a stamp are rewritten, and continuation lines such as
    // "Stack Trace:" stay as written.
    static const QRegularExpression stamp(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} -> "),
        QRegularExpression::MultilineOption);
    return QString::fromUtf8(log).replace(stamp, QStringLiteral("T -> ")).toUtf8();
}

void waitUntilWritten(LogController &log)
{
    // The wait is skipped when nothing is being written. Otherwise the spy runs the event loop
    // until drained fires or 5 s pass.
    if (log.isWriting()) {
        QSignalSpy drained(&log, &LogController::drained);
        QVERIFY(drained.wait(5000));
    }
}
} // namespace

class TestLogController : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QFile::remove(LogController::getLogFilePath()); }

    void entriesHaveTheTimestampFormatAndComeInCallOrder()
    {
        ServiceRegistry registry;
        ServiceRegistry::Scope scope(registry);
        auto &log = registry.add(std::make_unique<LogController>());
        Util::writeLog(QStringLiteral("hello"));
        Util::writeException(QStringLiteral("download"), QStringLiteral("boom"), QStringLiteral("#0 here"));
        log.writeLog(QStringLiteral("ünïcode"));
        waitUntilWritten(log);

        const QByteArray text = readLog();
        const QRegularExpression entry(
            QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} -> start app$"));
        QVERIFY2(entry.match(QString::fromUtf8(text.left(text.indexOf('\n')))).hasMatch(), text.constData());
        // Entries from Util::writeLog end with an extra blank line, while a direct writeLog call
        // does not. An exception entry puts its trace on a second line after "Stack Trace: ".
        QCOMPARE(withoutTimestamps(text),
            QByteArray("T -> start app\n"
                       "T -> hello\n\n"
                       "T -> download Error: boom\nStack Trace: #0 here\n"
                       "T -> ünïcode\n"));
    }

    void whatIsQueuedAtTheEndIsWritten()
    {
        {
            ServiceRegistry registry;
            ServiceRegistry::Scope scope(registry);
            registry.add(std::make_unique<LogController>());
            // There is no wait here: the registry is destroyed with "last words" still queued, and
            // the assert below shows that destruction writes it.
            Util::writeLog(QStringLiteral("last words"));
            // The program ends before the event loop turns again.
        }
        QCOMPARE(withoutTimestamps(readLog()), QByteArray("T -> start app\nT -> last words\n\n"));
    }

    void messagesBeforeThePathIsKnownAreDropped()
    {
        ServiceRegistry registry;
        ServiceRegistry::Scope scope(registry);
        LogController log;
        // The controller was built outside registry.add, so it has not yet run onInit, and this
        // message is dropped instead of queued.
        log.writeLog(QStringLiteral("too early"));
        QCOMPARE(log.queuedCount(), 0);
        log.onInit();
        waitUntilWritten(log);
        QCOMPARE(withoutTimestamps(readLog()), QByteArray("T -> start app\n"));
    }

    void startupEmptiesALogOfTenMebibytes_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("emptied");
        // A file of exactly cleanThreshold bytes is emptied and gets a "clean all " line before
        // the start entry. A file one byte smaller is kept and appended to.
        QTest::newRow("at the limit") << LogController::cleanThreshold << true;
        QTest::newRow("one byte below") << LogController::cleanThreshold - 1 << false;
    }

    void startupEmptiesALogOfTenMebibytes()
    {
        QFETCH(qint64, size);
        QFETCH(bool, emptied);
        writeLogFile(QByteArray(size, 'x'));

        ServiceRegistry registry;
        ServiceRegistry::Scope scope(registry);
        auto &log = registry.add(std::make_unique<LogController>());
        waitUntilWritten(log);

        const QByteArray text = readLog();
        if (emptied) {
            QCOMPARE(withoutTimestamps(text), QByteArray("clean all \nT -> start app\n"));
        } else {
            QCOMPARE(text.size() > size, true);
            QCOMPARE(text.left(size), QByteArray(size, 'x'));
            QCOMPARE(withoutTimestamps(text.mid(size)), QByteArray("T -> start app\n"));
        }
    }

    void aFailedAppendDoesNotStopTheWriter()
    {
        ServiceRegistry registry;
        ServiceRegistry::Scope scope(registry);
        auto &log = registry.add(std::make_unique<LogController>());
        waitUntilWritten(log);

        // A folder in the file's place makes every append fail.
        QVERIFY(QFile::remove(LogController::getLogFilePath()));
        QVERIFY(QDir().mkpath(LogController::getLogFilePath()));
        log.writeLog(QStringLiteral("lost"));
        waitUntilWritten(log);
        // A failed append still ends the write, so isWriting returns to false and the writer
        // accepts the next entry.
        QVERIFY(!log.isWriting());

        // Once the folder is gone no log file exists, so "kept" starts a new file without a start
        // entry.
        QVERIFY(QDir(LogController::getLogFilePath()).removeRecursively());
        log.writeLog(QStringLiteral("kept"));
        waitUntilWritten(log);
        QCOMPARE(withoutTimestamps(readLog()), QByteArray("T -> kept\n"));
    }

    void theQueueIsBounded()
    {
        ServiceRegistry registry;
        ServiceRegistry::Scope scope(registry);
        auto &log = registry.add(std::make_unique<LogController>());
        // The five extra entries are queued in one go, before the event loop can write any.
        // queuedCount stays at maxQueued, and the file holds exactly that many lines with the
        // start entry included, so the overflow is dropped rather than delayed.
        for (qsizetype i = 0; i < LogController::maxQueued + 5; ++i)
            log.writeLog(QString::number(i));
        QCOMPARE(log.queuedCount(), LogController::maxQueued);
        waitUntilWritten(log);
        QCOMPARE(readLog().count('\n'), LogController::maxQueued);
    }

    void escapedFailuresAreLoggedUnderTheGuardTag()
    {
        ServiceRegistry registry;
        ServiceRegistry::Scope scope(registry);
        auto &log = registry.add(std::make_unique<LogController>());
        // The coroutine throws only after its sleep, so its failure escapes later from the event
        // loop, while Guard::run's handler throws at once. Both must end up logged under the
        // runZonedGuarded tag with a stack trace.
        Guard::spawn([]() -> QCoro::Task<> {
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
            throw std::runtime_error("late failure");
        }());
        Guard::run([] { throw std::runtime_error("handler failure"); });
        QTRY_VERIFY(readLog().contains("late failure"));
        waitUntilWritten(log);
        const QByteArray text = readLog();
        QVERIFY(text.contains("-> runZonedGuarded Error: late failure\nStack Trace: "));
        QVERIFY(text.contains("-> runZonedGuarded Error: handler failure\nStack Trace: "));
    }
};

QTEST_GUILESS_MAIN(TestLogController)
#include "tst_log_controller.moc"
