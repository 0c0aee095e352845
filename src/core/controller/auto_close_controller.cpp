#include "auto_close_controller.h"

void AutoCloseController::init()
{
    setClosePage(false);
    setCountdown(3);
    setAutoClosing(false);
}

void AutoCloseController::closeTimer()
{
    setClosePage(false);
}

void AutoCloseController::setAutoClosing(bool value)
{
    if (m_autoClosing == value)
        return;
    m_autoClosing = value;
    Q_EMIT autoClosingChanged();
}

void AutoCloseController::setCountdown(int value)
{
    if (m_countdown == value)
        return;
    m_countdown = value;
    Q_EMIT countdownChanged();
}

void AutoCloseController::setClosePage(bool value)
{
    if (m_closePage == value)
        return;
    m_closePage = value;
    Q_EMIT closePageChanged();
}
