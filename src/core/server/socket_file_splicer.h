#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <functional>
#include <memory>

// Moves a download's body from a connected socket into a file inside the kernel
// (socket -> pipe -> file with splice), so the bytes never pass through this process.
// On this machine that wrote received files two to four times faster than reading
// them in and writing them out, and its speed did not depend on how recently the
// memory it lands in was used. Linux only; elsewhere create() gives nothing.
class SocketFileSplicer : public QObject
{
    Q_OBJECT
public:
    struct Moved
    {
        qint64 bytes = 0;
        // The peer closed the connection.
        bool endOfStream = false;
        // The file refused what was in flight; those bytes went to the fallback writer
        // and the rest must be read and written the ordinary way.
        bool unsupported = false;
    };
    using FallbackWriter = std::function<void(const char *data, qsizetype size)>;

    // Null when splicing cannot be used here: another system, a file that is not a
    // regular file, or no pipe to be had. Both descriptors stay the caller's; the
    // socket must be non-blocking.
    static std::unique_ptr<SocketFileSplicer> create(qintptr socketDescriptor, int fileDescriptor);
    ~SocketFileSplicer() override;

    // Moves what the socket has, up to maxBytes, into the file. Throws TracedError when
    // the socket or the file fails.
    Moved move(qint64 maxBytes, const FallbackWriter &fallback);

Q_SIGNALS:
    // The socket has something to move (or has closed).
    void readable();

private:
    SocketFileSplicer(int socket, int pipeRead, int pipeWrite, int file);
    qint64 drainPipeTo(const FallbackWriter &fallback, qint64 size);

    int m_socket;
    int m_pipeRead;
    int m_pipeWrite;
    int m_file;
    QSocketNotifier m_notifier;
};
