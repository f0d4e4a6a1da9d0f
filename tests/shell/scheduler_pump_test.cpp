#include "shell/scheduler_pump.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/timer.h"
#include "qt_wait.h"

#include <QTest>

namespace {

using platform::Micros;
using tools::waitFor;

TEST(SchedulerPump, TimerTicksOnTheEventLoopNeverBeforeTheyAreDue) {
    platform::Scheduler scheduler;
    shell::SchedulerPump pump(scheduler);
    platform::Timer timer(scheduler);
    std::vector<Micros> ticks;
    timer.onTimer = [&] { ticks.push_back(scheduler.now()); };
    timer.setInterval(5);
    const Micros armedAt = scheduler.now();
    timer.setEnabled(true);
    ASSERT_TRUE(waitFor([&] { return ticks.size() >= 6; }));
    timer.setEnabled(false);
    // Tick k is due k intervals after the arming, whatever the lateness of
    // the ticks before it.
    for (std::size_t k = 0; k < ticks.size(); ++k)
        EXPECT_GE(ticks[k] - armedAt, 5000 * static_cast<Micros>(k + 1)) << "tick " << k << " came before it was due";
    EXPECT_LE(ticks.back(), pump.realNow()) << "the clock ran ahead of real time";
}

TEST(SchedulerPump, AnEventFromTheLoopSeesTheRealTimeFirst) {
    platform::Scheduler scheduler;
    shell::SchedulerPump pump(scheduler);
    // Nothing queued: only the delivery of the Qt event can move the clock.
    // Unmoved, it lags by the whole quiet time; moved, by what the handler
    // waited for the processor since, which the bound leaves room for.
    constexpr int kQuietMs = 200;
    QTest::qSleep(kQuietMs);
    Micros lag = -1;
    QTimer::singleShot(0, [&] { lag = pump.realNow() - scheduler.now(); });
    ASSERT_TRUE(waitFor([&] { return lag >= 0; }));
    EXPECT_LT(lag, kQuietMs * 1000 / 2);
}

TEST(SchedulerPump, ActionsDueTogetherRunInTheOrderTheyWereQueued) {
    platform::Scheduler scheduler;
    shell::SchedulerPump pump(scheduler);
    std::vector<int> order;
    const Micros due = pump.realNow() + 3000;
    for (int i = 0; i < 5; ++i) scheduler.post(due, [&order, i] { order.push_back(i); });
    scheduler.post(due - 1000, [&order] { order.push_back(-1); });
    ASSERT_TRUE(waitFor([&] { return order.size() == 6; }));
    EXPECT_EQ(order, (std::vector<int>{-1, 0, 1, 2, 3, 4}));
}

TEST(SchedulerPump, AnActionPostedFromOutsideWakesTheLoop) {
    platform::Scheduler scheduler;
    shell::SchedulerPump pump(scheduler);
    // Nothing queued: the pump sleeps until something arrives, as a
    // serial byte does from a socket notification.
    bool ran = false;
    QTimer::singleShot(5, [&] {
        pump.sync();
        scheduler.post(scheduler.now(), [&] { ran = true; });
    });
    EXPECT_TRUE(waitFor([&] { return ran; }));
}

TEST(SchedulerPump, CancelledActionsNeverRunAndAnEarlierPostRearms) {
    platform::Scheduler scheduler;
    shell::SchedulerPump pump(scheduler);
    std::vector<char> order;
    const auto late = scheduler.post(pump.realNow() + 60'000'000, [&] { order.push_back('L'); });
    const auto dropped = scheduler.post(pump.realNow() + 2000, [&] { order.push_back('X'); });
    scheduler.cancel(dropped);
    scheduler.post(pump.realNow() + 4000, [&] { order.push_back('A'); });
    ASSERT_TRUE(waitFor([&] { return !order.empty(); }));
    EXPECT_EQ(order, std::vector<char>{'A'});
    scheduler.cancel(late);
}

}  // namespace
