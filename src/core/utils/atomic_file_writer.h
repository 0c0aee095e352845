#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <coroutine>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Replaces a file's content atomically (a temporary file beside it, flushed to disk, then
// renamed over it), on a thread of its own. Flushing to disk can take the better part of
// a second while large files are being written back, as during a transfer, and the event
// loop (the window's too) must not stand still that long.
//
// Writes happen in the order asked for; content that has not begun to be written when
// newer content comes is skipped, as the newer content supersedes it.
class AtomicFileWriter : public QObject
{
    Q_OBJECT
public:
    // Replaces the file at `path` with `content`: an empty string, or why it could not.
    using Replace = std::function<QString(const QString &path, const QByteArray &content)>;
    static QString replaceFile(const QString &path, const QByteArray &content);

    explicit AtomicFileWriter(QString path, QObject *parent = nullptr);
    // The same with another way to replace the file (tests hold a write back with it).
    AtomicFileWriter(QString path, Replace replace, QObject *parent = nullptr);
    // Waits until everything asked for is written: nothing handed over is lost at exit.
    ~AtomicFileWriter() override;
    AtomicFileWriter(const AtomicFileWriter &) = delete;
    AtomicFileWriter &operator=(const AtomicFileWriter &) = delete;

    const QString &path() const { return m_path; }

    // Hands content over and returns at once.
    void post(QByteArray content);
    // Hands content over and resolves once the file holds it (or newer content): an empty
    // string, or why it could not be written.
    QCoro::Task<QString> write(QByteArray content);

private:
    struct Waiter {
        quint64 generation;
        std::coroutine_handle<> coroutine;
        QString *error; // in the waiting coroutine's frame
    };
    class SettledAwaiter;

    quint64 hand(QByteArray content);
    void runWorker();
    // Everything handed over up to and including `generation` is on disk, or failed.
    void onSettled(quint64 generation, QString error);

    const QString m_path;
    const Replace m_replace;
    // The owner's thread only. Waiters are resumed directly rather than through a signal:
    // a queued signal can arrive twice before its first delivery has resumed anyone.
    quint64 m_settled = 0;
    QString m_lastError; // of the write that settled m_settled
    std::vector<Waiter> m_waiters;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<QByteArray> m_pending; // guarded by m_mutex
    quint64 m_handed = 0; // guarded by m_mutex
    bool m_stopping = false; // guarded by m_mutex
    std::thread m_worker;
};
