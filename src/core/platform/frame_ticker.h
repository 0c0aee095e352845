#pragma once

#include <chrono>
#include <functional>
#include <memory>

// Calls back once per displayed frame with the time since the ticker started. The app
// ticks with its window's frames, so what counts down on screen moves with what the
// user sees; without a window (the core alone, the command line) a timer stands in at
// about the same rate.
class FrameTicker
{
public:
    using Callback = std::function<void(std::chrono::microseconds elapsed)>;

    // One running ticker: the callbacks go on until it is destroyed, which may happen
    // inside its own callback.
    class Ticker
    {
    public:
        virtual ~Ticker() = default;
    };

    virtual ~FrameTicker() = default;
    [[nodiscard]] virtual std::unique_ptr<Ticker> start(Callback onFrame) = 0;
};

// Ticks on a timer at the pace of a 60 Hz display.
class TimerFrameTicker : public FrameTicker
{
public:
    static constexpr std::chrono::milliseconds interval { 16 };

    [[nodiscard]] std::unique_ptr<Ticker> start(Callback onFrame) override;
};
