/*
 * Tests that AutoCloseController shows a count from 3 that steps once per second of frame time and
 * then sets closePage, with time driven by hand through a ManualFrameTicker that
 * Platform::Override installs. Each test builds a Countdown, calls init before startAutoClose and
 * advances the ticker, while Countdown's own clock records when signals fire. Further tests check
 * that leaving the screen stops the ticker, that a restart replaces it, that a stalled window
 * catches up, and that the real TimerFrameTicker behaves.
 */
#include "helpers/manual_frame_ticker.h"
#include "helpers/services_fixture.h"

#include "controller/auto_close_controller.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace std::chrono_literals;

namespace {
// Its `now` moves only through runUntil, so direct ticker.advance calls leave it behind.
struct Countdown
{
    AutoCloseController &controller() { return services.get<AutoCloseController>(); }

    // Frames every 10 ms until the clock reaches the given time since the start.
    void runUntil(std::chrono::milliseconds until)
    {
        // For example, runUntil(1500ms) from 0 runs 150 frames; a later, smaller target runs none.
        while (now < until) {
            now += 10ms;
            ticker.advance(10ms);
        }
    }

    ServicesFixture services;
    ManualFrameTicker ticker;
    // The ticker is declared above, so it is built before the override takes its address and is
    // destroyed after it.
    Platform::Override platform { { .frameTicker = &ticker } };
    std::chrono::milliseconds now { 0 };
};

// The two ways a test leaves the screen.
enum class Leave { closeTimer, init };
} // namespace

Q_DECLARE_METATYPE(Leave)

class TestAutoCloseController : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void theCountStepsOncePerSecondThenThePageCloses()
    {
        Countdown countdown;
        AutoCloseController &controller = countdown.controller();
        controller.init();
        QList<std::pair<qint64, int>> steps; // (ms since the start, count shown)
        qint64 closedAt = -1;
        connect(&controller, &AutoCloseController::countdownChanged, this, [&] {
            // Each step is recorded with the test clock's time at that moment.
            steps.append({ countdown.now.count(), controller.countdown() });
        });
        connect(&controller, &AutoCloseController::closePageChanged, this, [&] {
            if (controller.closePage())
                closedAt = countdown.now.count();
        });

        controller.startAutoClose();
        QVERIFY(controller.autoClosing());
        QCOMPARE(controller.countdown(), 3);
        // One ticker runs while counting, and none once the page has closed.
        QCOMPARE(countdown.ticker.runningCount(), 1);

        countdown.runUntil(6s);
        const QList<std::pair<qint64, int>> expected { { 1000, 2 }, { 2000, 1 }, { 3000, 0 } };
        QCOMPARE(steps, expected);
        // Reaching 0 at 3000 ms does not close the page; closing comes one second later.
        QCOMPARE(closedAt, 4000);
        QCOMPARE(countdown.ticker.runningCount(), 0);
    }

    void leavingTheScreenStopsTheCountdown_data()
    {
        QTest::addColumn<Leave>("leave");
        QTest::addColumn<int>("countAfter");
        QTest::addColumn<bool>("autoClosingAfter");
        // closeTimer keeps the count at 2 and autoClosing set, while init resets the count to 3
        // and clears autoClosing.
        QTest::newRow("back to home") << Leave::closeTimer << 2 << true;
        QTest::newRow("screen built again") << Leave::init << 3 << false;
    }

    void leavingTheScreenStopsTheCountdown()
    {
        QFETCH(Leave, leave);
        QFETCH(int, countAfter);
        QFETCH(bool, autoClosingAfter);
        Countdown countdown;
        AutoCloseController &controller = countdown.controller();
        controller.init();
        controller.startAutoClose();
        countdown.runUntil(1500ms);
        QCOMPARE(controller.countdown(), 2);

        if (leave == Leave::closeTimer)
            controller.closeTimer();
        else
            controller.init();
        QCOMPARE(countdown.ticker.runningCount(), 0);
        // The spy is made after leaving, so it counts only later closePage changes.
        QSignalSpy closed(&controller, &AutoCloseController::closePageChanged);
        countdown.runUntil(10s);
        QCOMPARE(controller.countdown(), countAfter);
        QCOMPARE(controller.autoClosing(), autoClosingAfter);
        QVERIFY(!controller.closePage());
        QCOMPARE(closed.count(), 0);
    }

    void aSecondStartReplacesTheRunningCountdown()
    {
        Countdown countdown;
        AutoCloseController &controller = countdown.controller();
        controller.init();
        controller.startAutoClose();
        countdown.runUntil(1500ms);
        QCOMPARE(controller.countdown(), 2);

        controller.startAutoClose();
        QCOMPARE(countdown.ticker.runningCount(), 1);
        // The new ticker counts from its own start: the next step is one second later.
        countdown.runUntil(2490ms);
        // At 2490 ms the new ticker is 990 ms old, so no step has happened yet.
        QCOMPARE(controller.countdown(), 2);
        countdown.runUntil(2500ms);
        QCOMPARE(controller.countdown(), 1);
        // The count reaches 0 at 3500 ms and the page closes at 4500 ms, 3 s after the restart.
        countdown.runUntil(4500ms);
        QVERIFY(controller.closePage());
    }

    void aStalledWindowCatchesUpInsteadOfStopping()
    {
        Countdown countdown;
        AutoCloseController &controller = countdown.controller();
        controller.init();
        controller.startAutoClose();
        countdown.ticker.advance(500ms);
        countdown.ticker.advance(10s); // no frames while the window was away
        // After 10.5 s of elapsed time the count has moved just one step: it steps at most once
        // per frame.
        QCOMPARE(controller.countdown(), 2);
        for (int frame = 0; frame < 3; ++frame)
            countdown.ticker.advance(16ms);
        QCOMPARE(controller.countdown(), 0);
        QVERIFY(controller.closePage());
        QCOMPARE(countdown.ticker.runningCount(), 0);
    }

    void closingAfterThePageClosedOnlyClearsTheFlag()
    {
        Countdown countdown;
        AutoCloseController &controller = countdown.controller();
        controller.init();
        // closeTimer before any start is harmless.
        controller.closeTimer(); // nothing runs: nothing to stop
        controller.startAutoClose();
        countdown.runUntil(4s);
        QVERIFY(controller.closePage());
        controller.closeTimer();
        // A second closeTimer only clears closePage and leaves the count at 0.
        QVERIFY(!controller.closePage());
        QCOMPARE(controller.countdown(), 0);
    }

    // The ticker of the core and the command line.
    void theTimerTickerCountsFromItsStartAndStopsFromItsCallback()
    {
        TimerFrameTicker ticker;
        QList<std::chrono::microseconds> seen;
        std::unique_ptr<FrameTicker::Ticker> stopping;
        stopping = ticker.start([&](std::chrono::microseconds elapsed) {
            seen.append(elapsed);
            if (seen.size() == 3)
                stopping.reset();
        });
        int witnessFrames = 0;
        // A second ticker shows that stopping one leaves the others running.
        const auto witness = ticker.start([&](std::chrono::microseconds) { ++witnessFrames; });

        // The witness goes on well past the point where the first one stopped itself.
        QTRY_VERIFY_WITH_TIMEOUT(witnessFrames >= 10, 10000);
        QCOMPARE(seen.size(), 3);
        QVERIFY(seen[0] > 0us);
        // Elapsed time is positive and strictly increasing.
        QVERIFY(seen[0] < seen[1] && seen[1] < seen[2]);
    }
};

QTEST_GUILESS_MAIN(TestAutoCloseController)
#include "tst_auto_close_controller.moc"
