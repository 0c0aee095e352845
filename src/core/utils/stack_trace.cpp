#include "stack_trace.h"

#include <QStringList>

#if defined(__GLIBC__)
#include <cstdlib>
#include <execinfo.h>
#endif

QString currentStackTrace(int skipFrames)
{
#if defined(__GLIBC__)
    constexpr int maxFrames = 48;
    void *frames[maxFrames];
    const int count = backtrace(frames, maxFrames);
    char **symbols = backtrace_symbols(frames, count);
    if (!symbols)
        return {};
    QStringList lines;
    for (int i = skipFrames; i < count; ++i)
        lines << QStringLiteral("#%1 %2").arg(i - skipFrames).arg(QString::fromLocal8Bit(symbols[i]));
    std::free(symbols); // NOLINT(cppcoreguidelines-no-malloc): backtrace_symbols allocates with malloc
    return lines.join(QLatin1Char('\n'));
#else
    Q_UNUSED(skipFrames)
    return {};
#endif
}

TracedError::TracedError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_stackTrace(currentStackTrace(2))
{
}

ErrorText describeException(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const TracedError &e) {
        return { QString::fromStdString(e.what()), e.stackTrace() };
    } catch (const std::exception &e) {
        return { QString::fromStdString(e.what()), currentStackTrace(2) };
    } catch (...) {
        return { QStringLiteral("unknown error"), currentStackTrace(2) };
    }
}
