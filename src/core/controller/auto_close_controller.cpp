#include "auto_close_controller.h"

#include "platform/platform.h"

void AutoCloseController::init()
{
    m_ticker.reset();
    setClosePage(false);
    setCountdown(3);
    setAutoClosing(false);
}

void AutoCloseController::startAutoClose()
{
    setAutoClosing(true);
    m_nextSecond = 1;
    m_ticker = Platform::frameTicker().start([this](std::chrono::microseconds elapsed) { onFrame(elapsed); });
}

void AutoCloseController::closeTimer()
{
    m_ticker.reset();
    setClosePage(false);
}

void AutoCloseController::onFrame(std::chrono::microseconds elapsed)
{
    // One step per frame at most, also once a stalled window (minimised, or an event
    // loop held up) comes back seconds later: the count then catches up frame by frame
    // instead of waiting for a second that has already gone by.
    if (std::chrono::duration_cast<std::chrono::seconds>(elapsed).count() < m_nextSecond)
        return;
    ++m_nextSecond;
    if (m_countdown > 0) {
        setCountdown(m_countdown - 1);
    } else {
        m_ticker.reset();
        setClosePage(true);
    }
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
