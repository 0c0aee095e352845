#pragma once

#include "platform/frame_ticker.h"

#include <memory>
#include <vector>

// Frames on demand: advance moves a clock and shows one frame to every ticker running
// at that moment, each with the time since it started.
class ManualFrameTicker : public FrameTicker
{
public:
    std::unique_ptr<Ticker> start(Callback onFrame) override
    {
        auto running = std::make_shared<Running>(Running { std::move(onFrame), m_now });
        m_running.push_back(running);
        return std::make_unique<Handle>(running);
    }

    void advance(std::chrono::microseconds step)
    {
        m_now += step;
        std::vector<std::shared_ptr<Running>> due;
        for (const auto &weak : m_running) {
            if (auto running = weak.lock())
                due.push_back(running);
        }
        // A callback may stop its own ticker or another one; a stopped one sees no frame.
        for (const auto &running : due) {
            if (!running->stopped)
                running->onFrame(m_now - running->startedAt);
        }
    }

    int runningCount() const
    {
        int count = 0;
        for (const auto &weak : m_running) {
            const auto running = weak.lock();
            if (running && !running->stopped)
                ++count;
        }
        return count;
    }

private:
    struct Running
    {
        Callback onFrame;
        std::chrono::microseconds startedAt;
        bool stopped = false;
    };

    struct Handle : Ticker
    {
        explicit Handle(std::shared_ptr<Running> state)
            : running(std::move(state))
        { }
        ~Handle() override { running->stopped = true; }
        std::shared_ptr<Running> running;
    };

    std::chrono::microseconds m_now { 0 };
    std::vector<std::weak_ptr<Running>> m_running;
};
