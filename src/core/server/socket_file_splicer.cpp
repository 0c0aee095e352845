/*
 * On Linux, moves socket bytes into a regular file through a non-blocking pipe with splice, and
 * signals readable when its own duplicate of the socket has data. On other systems creation gives
 * null and the other methods are empty stubs. move repeats socket-to-pipe, then pipe-to-file,
 * until maxBytes is reached, the socket runs dry or the peer closes. If the file refuses splice,
 * the bytes still in the pipe are read back and handed to the fallback writer.
 */
#include "socket_file_splicer.h"

#include "utils/stack_trace.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace {
// The pipe between socket and file; a larger one lets each call move more.
constexpr int pipeCapacity = 1024 * 1024;

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}
} // namespace

std::unique_ptr<SocketFileSplicer> SocketFileSplicer::create(qintptr socketDescriptor, int fileDescriptor)
{
    struct stat file
    {
    };
    if (socketDescriptor < 0 || ::fstat(fileDescriptor, &file) != 0 || !S_ISREG(file.st_mode))
        return nullptr;
    // A descriptor of our own to watch: Qt watches the socket's.
    const int socket = ::fcntl(int(socketDescriptor), F_DUPFD_CLOEXEC, 0);
    if (socket < 0)
        return nullptr;
    int pipe[2];
    // The pipe is non-blocking so a socket-side splice never waits on a full pipe, and
    // close-on-exec like the duplicated socket.
    if (::pipe2(pipe, O_NONBLOCK | O_CLOEXEC) != 0) {
        ::close(socket);
        return nullptr;
    }
    // Best effort: the system's default of 64 KiB works too, only with more calls.
    ::fcntl(pipe[1], F_SETPIPE_SZ, pipeCapacity);
    return std::unique_ptr<SocketFileSplicer>(
        new SocketFileSplicer(socket, pipe[0], pipe[1], fileDescriptor));
}

SocketFileSplicer::SocketFileSplicer(int socket, int pipeRead, int pipeWrite, int file)
    : m_socket(socket)
    , m_pipeRead(pipeRead)
    , m_pipeWrite(pipeWrite)
    , m_file(file)
    , m_notifier(socket, QSocketNotifier::Read)
{
    connect(&m_notifier, &QSocketNotifier::activated, this, &SocketFileSplicer::readable);
}

SocketFileSplicer::~SocketFileSplicer()
{
    // The notifier is disabled before its descriptor is closed. m_file is not closed here: it
    // stays the caller's.
    m_notifier.setEnabled(false);
    ::close(m_pipeRead);
    ::close(m_pipeWrite);
    ::close(m_socket);
}

SocketFileSplicer::Moved SocketFileSplicer::move(qint64 maxBytes, const FallbackWriter &fallback)
{
    Moved moved;
    while (moved.bytes < maxBytes) {
        // Each round asks for at most one pipe's worth: with 10 MiB wanted and 3 MiB moved, it
        // asks for min(7 MiB, 1 MiB) = 1 MiB.
        const auto want = size_t(std::min<qint64>(maxBytes - moved.bytes, pipeCapacity));
        const ssize_t in
            = ::splice(m_socket, nullptr, m_pipeWrite, nullptr, want, SPLICE_F_MOVE | SPLICE_F_NONBLOCK);
        // Zero from the socket side means the peer closed.
        if (in == 0) {
            moved.endOfStream = true;
            break;
        }
        if (in < 0) {
            if (errno == EINTR)
                continue;
            // EAGAIN means the socket has nothing more for now; this call ends with what moved so
            // far.
            if (errno == EAGAIN)
                break;
            throw TracedError(QStringLiteral("Cannot receive: ") + systemError());
        }
        qint64 left = in;
        // The pipe is emptied into the file before the next socket read, so no bytes stay in it
        // between rounds or calls.
        while (left > 0) {
            const ssize_t out = ::splice(m_pipeRead, nullptr, m_file, nullptr, size_t(left), SPLICE_F_MOVE);
            if (out > 0) {
                left -= out;
                continue;
            }
            if (out < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            if (out < 0 && (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
                // This file cannot be spliced into: what is in the pipe goes the ordinary way.
                drainPipeTo(fallback, left);
                // All of in counts as moved: the part already in the file plus the left bytes just
                // handed to the fallback.
                moved.bytes += in;
                moved.unsupported = true;
                return moved;
            }
            throw TracedError(QStringLiteral("Cannot write: ")
                + (out < 0 ? systemError() : QStringLiteral("nothing written")));
        }
        moved.bytes += in;
    }
    return moved;
}

qint64 SocketFileSplicer::drainPipeTo(const FallbackWriter &fallback, qint64 size)
{
    // The buffer is capped at 64 KiB; a 200 KiB remainder is read as 64, 64, 64 and 8 KiB.
    std::vector<char> buffer(size_t(std::min<qint64>(size, 64 * 1024)));
    qint64 drained = 0;
    while (drained < size) {
        const ssize_t got = ::read(
            m_pipeRead, buffer.data(), size_t(std::min<qint64>(size - drained, qint64(buffer.size()))));
        if (got < 0 && errno == EINTR)
            continue;
        // The pipe must still hold these bytes, so zero or any error other than EINTR throws.
        if (got <= 0)
            throw TracedError(QStringLiteral("Cannot read back what was received: ") + systemError());
        fallback(buffer.data(), qsizetype(got));
        drained += got;
    }
    return drained;
}

#else

// Other systems always get null here.
std::unique_ptr<SocketFileSplicer> SocketFileSplicer::create(qintptr, int)
{
    return nullptr;
}

SocketFileSplicer::~SocketFileSplicer() = default;

SocketFileSplicer::Moved SocketFileSplicer::move(qint64, const FallbackWriter &)
{
    return {};
}

qint64 SocketFileSplicer::drainPipeTo(const FallbackWriter &, qint64)
{
    return 0;
}

#endif
