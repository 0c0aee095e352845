#pragma once

#include "main/service_registry.h"
#include "platform/frame_ticker.h"

#include <chrono>
#include <memory>

// The countdown after which a finished transfer screen closes itself. It steps with the
// platform's frame ticker: 3, 2 after one second, 1, 0, then closePage after four.
class AutoCloseController : public Service
{
    Q_OBJECT
    Q_PROPERTY(bool autoClosing READ autoClosing NOTIFY autoClosingChanged)
    Q_PROPERTY(int countdown READ countdown NOTIFY countdownChanged)
    Q_PROPERTY(bool closePage READ closePage NOTIFY closePageChanged)
public:
    using Service::Service;

    bool autoClosing() const { return m_autoClosing; }
    int countdown() const { return m_countdown; }
    bool closePage() const { return m_closePage; }

    // Stops and resets the countdown; called each time a transfer screen is built.
    Q_INVOKABLE void init();
    // Starts counting down from the current count, replacing a countdown that runs.
    Q_INVOKABLE void startAutoClose();
    // Stops the countdown; called when the user leaves the screen.
    Q_INVOKABLE void closeTimer();

Q_SIGNALS:
    void autoClosingChanged();
    void countdownChanged();
    void closePageChanged();

protected:
    void setAutoClosing(bool value);
    void setCountdown(int value);
    void setClosePage(bool value);

private:
    void onFrame(std::chrono::microseconds elapsed);

    bool m_autoClosing = false;
    int m_countdown = 3;
    bool m_closePage = false;
    // The whole second since the start at which the next step is due.
    qint64 m_nextSecond = 1;
    std::unique_ptr<FrameTicker::Ticker> m_ticker;
};
