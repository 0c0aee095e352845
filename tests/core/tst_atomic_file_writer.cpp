#include "utils/atomic_file_writer.h"
#include "utils/run_blocking.h"

#include <QFile>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>

#include <mutex>

namespace {
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestAtomicFileWriter : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
    void aCallerGoesOnOnlyOnceTheFileHoldsItsContentOrNewer()
    {
        // Every write says it has begun, then waits at the gate until the test lets it through.
        QSemaphore begun;
        QSemaphore gate;
        QStringList replaced;
        std::mutex replacedMutex;
        const QString path = m_dir.filePath(QStringLiteral("in/a/new/folder/store.json"));
        AtomicFileWriter writer(path, [&](const QString &target, const QByteArray &content) {
            begun.release();
            gate.acquire();
            const std::lock_guard lock(replacedMutex);
            replaced << QString::fromUtf8(content);
            return AtomicFileWriter::replaceFile(target, content);
        });
        // A failing check must not leave the writer's end waiting at the gate.
        const auto openGate = qScopeGuard([&gate] { gate.release(100); });
        QStringList resolved;
        auto caller = [&](QByteArray content) -> QCoro::Task<> {
            const QString error = co_await writer.write(content);
            // What the file holds the moment this caller goes on, and any error.
            resolved << QString::fromUtf8(content) + QStringLiteral("→") + QString::fromUtf8(readFile(path)) + error;
        };

        auto first = caller("1");
        QVERIFY(begun.tryAcquire(1, 5000));
        auto second = caller("2");
        auto third = caller("3");
        gate.release();
        QTRY_COMPARE(resolved, QStringList { QStringLiteral("1→1") });
        // "2" had not begun when "3" came: it is skipped, and both callers go on with "3".
        QVERIFY(begun.tryAcquire(1, 5000));
        gate.release();
        QTRY_COMPARE(resolved.size(), 3);
        QCOMPARE(resolved, (QStringList { QStringLiteral("1→1"), QStringLiteral("2→3"), QStringLiteral("3→3") }));
        QCOMPARE(replaced, (QStringList { QStringLiteral("1"), QStringLiteral("3") }));
    }

    void nothingHandedOverIsLostWhenTheWriterEnds()
    {
        const QString path = m_dir.filePath(QStringLiteral("ends.json"));
        {
            AtomicFileWriter writer(path);
            for (int n = 1; n <= 5; ++n)
                writer.post(QByteArray::number(n));
        }
        QCOMPARE(readFile(path), QByteArray("5"));
    }

    void aFailedWriteSaysWhyAndTheNextOneTriesAgain()
    {
        // A regular file where the folder should be: neither folder nor file can be made.
        const QString folder = m_dir.filePath(QStringLiteral("blocked"));
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        AtomicFileWriter writer(folder + QStringLiteral("/store.json"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot write")));
        QVERIFY(!runBlocking(writer.write("first")).isEmpty());

        QVERIFY(QFile::remove(folder));
        QCOMPARE(runBlocking(writer.write("second")), QString());
        QCOMPARE(readFile(writer.path()), QByteArray("second"));
    }
};

QTEST_GUILESS_MAIN(TestAtomicFileWriter)
#include "tst_atomic_file_writer.moc"
