#pragma once

#include "main/service_registry.h"

// The countdown after which a finished transfer screen closes itself.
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

    // Resets the countdown; called each time a transfer screen is built.
    Q_INVOKABLE void init();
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
    bool m_autoClosing = false;
    int m_countdown = 3;
    bool m_closePage = false;
};
