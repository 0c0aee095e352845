#include "terminal_output.h"

#include <cstdio>
#include <unistd.h>

TerminalOutput::TerminalOutput()
    : m_terminal(isatty(fileno(stdout)) != 0)
{ }

void TerminalOutput::line(const QString &text)
{
    if (m_terminal && m_statusShown)
        std::fputs("\r\033[K", stdout);
    m_statusShown = false;
    std::fputs(qPrintable(text + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

void TerminalOutput::status(const QString &text)
{
    if (text == m_lastStatus)
        return;
    m_lastStatus = text;
    if (!m_terminal) {
        line(text);
        return;
    }
    std::fputs(qPrintable(QStringLiteral("\r\033[K") + text), stdout);
    std::fflush(stdout);
    m_statusShown = true;
}

void TerminalOutput::showToast(const QString &text, ToastStyle)
{
    line(text);
}

QCoro::Task<bool> TerminalOutput::showExitConfirmationDialog()
{
    co_return true;
}

QCoro::Task<> TerminalOutput::showTipDialog(const QString &text)
{
    line(text);
    co_return;
}

void TerminalOutput::showLoading(const QString &text)
{
    status(text);
}

// The next line or status replaces the loading text.
void TerminalOutput::closeLoading() { }
