#pragma once

#include "platform/user_interface.h"

#include <QString>

// What the command line prints: a live line on a terminal, plain lines elsewhere.
class TerminalOutput : public UserInterface
{
public:
    TerminalOutput();

    void line(const QString &text);
    // Replaces the live line on a terminal; prints it as a line of its own elsewhere,
    // and only when it changed.
    void status(const QString &text);

    void showToast(const QString &text, ToastStyle style) override;
    QCoro::Task<bool> showExitConfirmationDialog() override;
    QCoro::Task<> showTipDialog(const QString &text) override;
    void showLoading(const QString &text) override;
    void closeLoading() override;

private:
    bool m_terminal;
    QString m_lastStatus;
    bool m_statusShown = false;
};
