// One file of the receiving table, fetched with the download request and appended to
// its partial copy.
#include "server/api_client.h"

#include "controller/note_controller.h"
#include "controller/received_progress_controller.h"
#include "main/service_registry.h"
#include "server/api_paths.h"
#include "server/download_connection.h"
#include "utils/download_paths.h"
#include "utils/stack_trace.h"
#include "utils/util.h"

#include "utils/later_ptr.h"

#include <QCoroTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <memory>

namespace ApiClient {
namespace {
// A query value encoded so that '+' and '&' survive whatever decoding the peer uses.
QByteArray queryValue(const QString &value)
{
    // Percent-encodes every byte outside the unreserved set, so a path holding '&', '=' or '+'
    // cannot split or change the query built from it below.
    return QUrl::toPercentEncoding(value);
}

// Appends to the partial copy and closes it once, whoever asks first.
class SinkWrapper
{
public:
    // Failures throw TracedError, so they reach download's catch block as a failed transfer; the
    // seek is skipped for sequential devices, which cannot seek.
    explicit SinkWrapper(const QString &path)
        : m_file(path)
    {
        // The pieces go to the system as they come; a buffer would only copy them. Not
        // opened for appending, which the system's splice refuses: writing starts at the
        // end instead, after what an earlier run kept.
        if (!m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)
            || (!m_file.isSequential() && !m_file.seek(m_file.size())))
            throw TracedError(QStringLiteral("Cannot open %1: %2").arg(path, m_file.errorString()));
    }
    // The descriptor is handed to the connection through setBodyFile, alongside the append
    // callback that takes pieces passed through the program.
    int handle() const { return m_file.handle(); }
    void append(const char *data, qsizetype size)
    {
        // After close, further pieces are dropped silently rather than written to a closed file.
        if (m_closed)
            return;
        // A short write counts as a failure: with no buffer, what write returns is what reached
        // the system.
        if (m_file.write(data, size) != size)
            throw TracedError(
                QStringLiteral("Cannot write %1: %2").arg(m_file.fileName(), m_file.errorString()));
    }
    void close()
    {
        if (m_closed)
            return;
        // Marked closed before closing, so if close throws, the catch block's second close returns
        // at once instead of failing again.
        m_closed = true;
        m_file.close();
        // Unbuffered, so an error from the system's close shows up here and nowhere else.
        if (m_file.error() != QFileDevice::NoError)
            throw TracedError(
                QStringLiteral("Cannot close %1: %2").arg(m_file.fileName(), m_file.errorString()));
    }
    bool isClosed() const { return m_closed; }

private:
    QFile m_file;
    bool m_closed = false;
};

// Reports the file's size on disk over the expected size as writing progress; for example 30 MiB
// on disk of 60 MiB gives 0.5, and an expected size of 0 gives 1.0. The closed state is checked
// before and after the short sleep, then the loop sleeps longer.
QCoro::Task<> waitFileWrite(const QString &path, qint64 size, const SinkWrapper &sink, const QString &fileId)
{
    using namespace std::chrono_literals;
    auto &table = ServiceRegistry::find<ReceivedProgressController>();
    for (;;) {
        table.updateWritingProgress(fileId, size > 0 ? double(QFileInfo(path).size()) / double(size) : 1.0);
        // Written as it arrived: a closed writer has nothing left to wait for, and half a
        // second per file would be pure delay.
        if (sink.isClosed())
            co_return;
        co_await QCoro::sleepFor(500ms);
        if (sink.isClosed())
            co_return;
        co_await QCoro::sleepFor(5000ms);
    }
}

// A copy received earlier whose history record still points at a complete file.
std::optional<QString> completeEarlierCopy(const FileBean &file)
{
    const FileBean record = ServiceRegistry::find<NoteController>().findNote(file);
    // Reused only when the record names another path that is a regular file of exactly the
    // expected size; a size of 10,485,760 against a fileSize of 10,485,760 qualifies, one byte
    // less does not.
    if (record.filePath != file.filePath && QFileInfo(record.filePath).isFile()
        && QFileInfo(record.filePath).size() == file.fileSize)
        return record.filePath;
    return std::nullopt;
}
} // namespace

// Returns the peer's HTTP status on success. On failure it returns 601 for a cancellation whose
// reason is "pause", 600 for any other cancellation and 602 for every other error.
QCoro::Task<std::optional<int>> download(FileBean file, QString address)
{
    auto &table = ServiceRegistry::find<ReceivedProgressController>();
    const std::shared_ptr<CancelToken> token = table.cancelToken();
    const QString partial = DownloadPaths::partialFilePath(file);
    const std::optional<QString> earlier = completeEarlierCopy(file);
    // With a complete earlier copy, the offset is the full size, so the peer has nothing left to
    // send. Otherwise it resumes after the partial copy: a 4096-byte partial file gives
    // receivedBytes=4096 and Range bytes=4096-.
    const qint64 offset
        = earlier ? file.fileSize : (QFileInfo(partial).isFile() ? QFileInfo(partial).size() : 0);

    // Declared outside the try so that the catch block can still close the file.
    std::unique_ptr<SinkWrapper> sink;
    try {
        QUrl url = peerUrl(address, ApiPaths::download);
        // StrictMode takes the query as already encoded, keeping the percent-encoding done by
        // queryValue.
        url.setQuery(QString::fromLatin1("filePath=" + queryValue(file.filePath) + "&fileId="
                         + queryValue(file.fileId) + "&receivedBytes=" + QByteArray::number(offset)),
            QUrl::StrictMode);
        auto connection = LaterPtr<DownloadConnection>(new DownloadConnection(
            url, { { QByteArrayLiteral("Range"), "bytes=" + QByteArray::number(offset) + '-' } }));
        connection->setIdleTimeout(172'800'000);

        QElapsedTimer started;
        started.start();
        // Queued: an abort ends this coroutine, which must not happen inside the
        // canceller's call.
        QObject::connect(token.get(), &CancelToken::cancelled, connection.get(), &DownloadConnection::abort,
            Qt::QueuedConnection);
        // Connected first, then checked: a cancellation made before the connect is caught here,
        // and one made after it arrives through the signal.
        if (token->isCancelled())
            connection->abort();

        bool isData = false;
        // Only a 2xx answer that is not JSON counts as file data; an error or JSON body gets no
        // sink and never touches the partial copy. The sink is made once and reused if the handler
        // runs again.
        connection->setHeadHandler([&](const DownloadConnection::Head &head) -> DownloadConnection::Sink {
            isData
                = head.status >= 200 && head.status < 300 && !head.contentType.startsWith("application/json");
            if (!isData)
                return {};
            if (!sink)
                sink = std::make_unique<SinkWrapper>(partial);
            connection->setBodyFile(sink->handle());
            return [&](const char *data, qsizetype size) { sink->append(data, size); };
        });
        connection->setProgressHandler([&](qint64 received, qint64 total) {
            // Nothing is reported until more than progressAfter bytes have come, except the final
            // piece, or when the total is unknown (0 or below).
            if (!isData || (received <= progressAfter && received != total) || total <= 0)
                return;
            if (received == total) {
                table.updateStatus(file.fileId, SendStatus::writing);
                return;
            }
            // Elapsed time is clamped to at least 1 ms so the speed never divides by zero; 10 MiB
            // received in 2000 ms reports 5 MiB/s.
            const double seconds = double(std::max<qint64>(started.elapsed(), 1)) / 1000.0;
            // Progress counts the resumed offset: 4 MiB kept, 2 MiB received of a 6 MiB body gives
            // (2+4)/(6+4) = 0.6.
            table.updateProgress(file.fileId, double(received + offset) / double(total + offset),
                double(received) / 1024.0 / 1024.0 / seconds);
            table.updateStatus(file.fileId, SendStatus::sending);
        });

        co_await connection->run();
        // Checked even when run returned normally, so an aborted transfer is reported as a
        // cancellation and not as a finished file.
        if (token->isCancelled())
            throw TracedError(QStringLiteral("cancelled: ") + token->reason());
        const int status = connection->head().status;
        if (status < 200 || status > 299)
            throw TracedError(
                QStringLiteral("download of %1 failed: status %2").arg(file.fileName).arg(status));

        QString finalPath;
        if (sink) {
            // Both branches close the file; only files of at least writingPhaseFrom bytes then
            // report writing progress, which returns once it sees the closed sink.
            if (file.fileSize < writingPhaseFrom) {
                sink->close();
            } else {
                sink->close();
                co_await waitFileWrite(partial, file.fileSize, *sink, file.fileId);
            }
        }
        // A complete earlier copy is used where it stands, and the partial file is not renamed.
        if (earlier) {
            finalPath = *earlier;
        } else {
            finalPath = DownloadPaths::freeFinalPath(file.fileName);
            // QFile::rename refuses to overwrite an existing file, so a name taken in the meantime
            // fails here.
            if (!QFile::rename(partial, finalPath))
                throw TracedError(QStringLiteral("Cannot move %1 to %2").arg(partial, finalPath));
        }

        table.updateProgress(file.fileId, 1.0);
        table.updateStatus(file.fileId, SendStatus::finish);
        // Only a plain 200 is recorded in the history; any other 2xx status finishes without a
        // record.
        if (status == 200) {
            FileBean record = file;
            record.filePath = finalPath;
            ServiceRegistry::find<NoteController>().addNote(record, true);
        }
        co_return status;
    } catch (...) {
        Util::writeException(QStringLiteral("download"), std::current_exception());
        // The close has its own try, so an error while closing is logged without replacing the
        // outcome chosen below.
        try {
            if (sink)
                sink->close();
        } catch (...) {
            Util::writeException(QStringLiteral("download-finally"), std::current_exception());
        }
        if (token->isCancelled())
            co_return token->reason() == QStringLiteral("pause") ? 601 : 600;
        co_return 602;
    }
}

} // namespace ApiClient
