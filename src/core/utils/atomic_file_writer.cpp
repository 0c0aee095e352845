#include "atomic_file_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>

Q_LOGGING_CATEGORY(lcFileWriter, "orvanta.store")

class AtomicFileWriter::SettledAwaiter
{
public:
    SettledAwaiter(AtomicFileWriter &writer, quint64 generation)
        : m_writer(writer)
        , m_generation(generation)
    {
    }
    bool await_ready()
    {
        if (m_writer.m_settled < m_generation)
            return false;
        m_error = m_writer.m_lastError;
        return true;
    }
    void await_suspend(std::coroutine_handle<> coroutine)
    {
        m_writer.m_waiters.push_back({ m_generation, coroutine, &m_error });
    }
    // Touches only the awaiter: the writer may be gone once the caller runs on.
    QString await_resume() { return std::move(m_error); }

private:
    AtomicFileWriter &m_writer;
    quint64 m_generation;
    QString m_error;
};

QString AtomicFileWriter::replaceFile(const QString &path, const QByteArray &content)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("cannot create the folder of %1").arg(path);
    // QSaveFile writes a temporary file beside the target, flushes it to disk and renames
    // it over the target only when everything was written: a crash or a power cut leaves
    // the old content or the new, never a mix.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        return file.errorString();
    return {};
}

AtomicFileWriter::AtomicFileWriter(QString path, QObject *parent)
    : AtomicFileWriter(std::move(path), &AtomicFileWriter::replaceFile, parent)
{
}

AtomicFileWriter::AtomicFileWriter(QString path, Replace replace, QObject *parent)
    : QObject(parent)
    , m_path(std::move(path))
    , m_replace(std::move(replace))
    , m_worker([this] { runWorker(); })
{
}

AtomicFileWriter::~AtomicFileWriter()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_worker.join();
}

void AtomicFileWriter::post(QByteArray content)
{
    hand(std::move(content));
}

QCoro::Task<QString> AtomicFileWriter::write(QByteArray content)
{
    const quint64 generation = hand(std::move(content));
    const QString error = co_await SettledAwaiter(*this, generation);
    co_return error;
}

quint64 AtomicFileWriter::hand(QByteArray content)
{
    quint64 generation = 0;
    {
        const std::lock_guard lock(m_mutex);
        m_pending = std::move(content);
        generation = ++m_handed;
    }
    m_wake.notify_one();
    return generation;
}

void AtomicFileWriter::runWorker()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_pending.has_value() || m_stopping; });
        if (!m_pending)
            return; // stopping, and everything is written
        const QByteArray content = std::move(*m_pending);
        m_pending.reset();
        const quint64 generation = m_handed;
        lock.unlock();
        const QString error = m_replace(m_path, content);
        // Back on the owner's thread; dropped if the owner is gone by then.
        QMetaObject::invokeMethod(
            this, [this, generation, error] { onSettled(generation, error); }, Qt::QueuedConnection);
        lock.lock();
    }
}

void AtomicFileWriter::onSettled(quint64 generation, QString error)
{
    if (!error.isEmpty())
        qCWarning(lcFileWriter) << "cannot write" << m_path << error;
    m_settled = generation;
    m_lastError = error;
    // Taken out first: a resumed caller may hand over more and wait again, or end the
    // writer's life; from here on only `due` and `error`, both local, are used.
    std::vector<Waiter> due;
    std::erase_if(m_waiters, [&](const Waiter &waiter) {
        if (waiter.generation > generation)
            return false;
        due.push_back(waiter);
        return true;
    });
    for (const Waiter &waiter : due) {
        *waiter.error = error;
        waiter.coroutine.resume();
    }
}
