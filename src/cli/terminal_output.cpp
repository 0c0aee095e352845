/*
 * Prints plain lines and a throttled live status line. On a terminal the status is rewritten in
 * place; anywhere else, each shown status becomes a line of its own. status() keeps only the
 * latest text, and a single-shot timer shows it once the interval since the last showing is over.
 */
#include "terminal_output.h"

#include <cstdio>
#include <unistd.h>

TerminalOutput::TerminalOutput()
    : m_terminal(isatty(fileno(stdout)) != 0)
{
    m_statusPending.setSingleShot(true);
    QObject::connect(&m_statusPending, &QTimer::timeout, [this] { showStatus(); });
}

void TerminalOutput::line(const QString &text)
{
    // Clears the live status line first so that the new line does not run into it.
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
    const qint64 interval = m_terminal ? 100 : 1000;
    const qint64 since = m_statusShownAt.isValid() ? m_statusShownAt.elapsed() : interval;
    // Example on a terminal: a status 30 ms after the last showing starts the timer for 70 ms,
    // which then shows whatever text is latest.
    if (since < interval) {
        if (!m_statusPending.isActive())
            m_statusPending.start(int(interval - since));
        return;
    }
    showStatus();
}

void TerminalOutput::showStatus()
{
    m_statusPending.stop();
    m_statusShownAt.start();
    if (!m_terminal) {
        line(m_lastStatus);
        return;
    }
    std::fputs(qPrintable(QStringLiteral("\r\033[K") + m_lastStatus), stdout);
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
