#include "frame_ticker.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {
class TimerTicker : public FrameTicker::Ticker
{
public:
    explicit TimerTicker(FrameTicker::Callback onFrame)
        : m_timer(new QTimer)
    {
        m_timer->setTimerType(Qt::PreciseTimer);
        m_timer->setInterval(TimerFrameTicker::interval);
        QElapsedTimer clock;
        clock.start();
        QObject::connect(m_timer, &QTimer::timeout, m_timer, [clock, onFrame = std::move(onFrame)] {
            onFrame(std::chrono::duration_cast<std::chrono::microseconds>(
                std::chrono::nanoseconds(clock.nsecsElapsed())));
        });
        m_timer->start();
    }

    ~TimerTicker() override
    {
        // The callback running now may be the one that destroys this ticker: the timer
        // must outlive its own timeout signal, so it goes once the event loop is back.
        m_timer->stop();
        m_timer->deleteLater();
    }

    TimerTicker(const TimerTicker &) = delete;
    TimerTicker &operator=(const TimerTicker &) = delete;

private:
    QTimer *m_timer;
};
} // namespace

std::unique_ptr<FrameTicker::Ticker> TimerFrameTicker::start(Callback onFrame)
{
    return std::make_unique<TimerTicker>(std::move(onFrame));
}
