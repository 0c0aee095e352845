#pragma once

#include <QString>

#include <stdexcept>

// Text of the calling thread's stack, one frame per line; empty where the platform
// cannot walk it.
QString currentStackTrace(int skipFrames = 1);

// An error that remembers where it was raised, so the log can say more than its message.
class TracedError : public std::runtime_error
{
public:
    explicit TracedError(const QString &message);
    const QString &stackTrace() const { return m_stackTrace; }

private:
    QString m_stackTrace;
};

// The message and the best stack trace known for an exception caught with catch (...).
struct ErrorText
{
    QString error;
    QString stackTrace;
};
ErrorText describeException(const std::exception_ptr &error);
