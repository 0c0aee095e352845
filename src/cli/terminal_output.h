#pragma once

#include "platform/user_interface.h"

#include <QElapsedTimer>
#include <QString>
#include <QTimer>

// What the command line prints: a live line on a terminal, plain lines elsewhere.
class TerminalOutput : public UserInterface
{
public:
    TerminalOutput();

    void line(const QString &text);
    // Replaces the live line on a terminal; prints it as a line of its own elsewhere,
    // and only when it changed. A transfer changes it with every megabyte: a terminal
    // shows it at most ten times a second, a log file gets a line a second, and the
    // latest text follows once the interval is over.
    void status(const QString &text);

    void showToast(const QString &text, ToastStyle style) override;
    QCoro::Task<bool> showExitConfirmationDialog() override;
    QCoro::Task<> showTipDialog(const QString &text) override;
    void showLoading(const QString &text) override;
    void closeLoading() override;

private:
    void showStatus();

    bool m_terminal;
    QElapsedTimer m_statusShownAt;
    QTimer m_statusPending;
    QString m_lastStatus;
    bool m_statusShown = false;
};
