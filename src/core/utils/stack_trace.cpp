/*
 * Captures the current thread's stack as text and pairs exception messages with a trace. On glibc,
 * backtrace collects up to 48 frames, backtrace_symbols turns them into lines, and the mangled
 * symbol between '(' and '+' is demangled. Other platforms give an empty trace. TracedError
 * records its trace when constructed, and describeException prefers that recorded trace over one
 * taken where the exception is handled.
 */
#include "stack_trace.h"

#include <QStringList>

#if defined(__GLIBC__)
#include <cstdlib>
#include <cxxabi.h>
#include <execinfo.h>
#endif

namespace {
#if defined(__GLIBC__)
// "binary(_ZN3Foo3barEv+0x1f) [0x...]" reads better as "binary(Foo::bar()+0x1f) [0x...]".
QString demangledFrame(const char *symbol)
{
    QString frame = QString::fromLocal8Bit(symbol);
    const qsizetype open = frame.indexOf(QLatin1Char('('));
    const qsizetype plus = frame.indexOf(QLatin1Char('+'), open);
    // Frames without a symbol name, such as "binary(+0x1f)", or without parentheses, are returned
    // unchanged.
    if (open < 0 || plus < 0 || plus == open + 1)
        return frame;
    const QByteArray mangled = frame.mid(open + 1, plus - open - 1).toLocal8Bit();
    int status = 0;
    char *name = abi::__cxa_demangle(mangled.constData(), nullptr, nullptr, &status);
    // Only status 0 means success; otherwise the frame keeps its mangled name, and name, which is
    // then null, is passed to free harmlessly.
    if (status == 0 && name)
        frame.replace(open + 1, plus - open - 1, QString::fromLocal8Bit(name));
    std::free(name); // NOLINT(cppcoreguidelines-no-malloc): __cxa_demangle allocates with malloc
    return frame;
}
#endif
} // namespace

QString currentStackTrace(int skipFrames)
{
#if defined(__GLIBC__)
    constexpr int maxFrames = 48;
    void *frames[maxFrames];
    // At most 48 frames are taken, so on a deeper stack the outermost callers are left out.
    const int count = backtrace(frames, maxFrames);
    char **symbols = backtrace_symbols(frames, count);
    if (!symbols)
        return {};
    QStringList lines;
    // Numbering restarts at #0 after the skipped frames; the default of 1 leaves out
    // currentStackTrace's own frame.
    for (int i = skipFrames; i < count; ++i)
        lines << QStringLiteral("#%1 %2").arg(i - skipFrames).arg(demangledFrame(symbols[i]));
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
        // Rethrowing is how the exception's type is told apart. For anything but TracedError the
        // trace is taken here, in the handler, not where the exception was thrown.
        std::rethrow_exception(error);
    } catch (const TracedError &e) {
        return { QString::fromStdString(e.what()), e.stackTrace() };
    } catch (const std::exception &e) {
        return { QString::fromStdString(e.what()), currentStackTrace(2) };
    } catch (...) {
        return { QStringLiteral("unknown error"), currentStackTrace(2) };
    }
}
