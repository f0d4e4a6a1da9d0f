#include "platform/scheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/timer.h"

using platform::Scheduler;
using platform::Timer;

TEST(Scheduler, DispatchesByDueTimeThenByOrderQueued) {
    Scheduler s;
    std::vector<int> order;
    s.post(2000, [&] { order.push_back(3); });
    s.post(1000, [&] { order.push_back(1); });
    s.post(1000, [&] { order.push_back(2); });
    s.advanceMs(5);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(s.nowMs(), 5);
}

TEST(Scheduler, HandlerSeesItsOwnDueTimeAndNestedAdvanceRunsLaterEvents) {
    Scheduler s;
    std::vector<std::pair<int, long>> seen;
    s.post(1000, [&] {
        seen.push_back({1, s.now()});
        s.advanceMs(10);  // a modal box open for 10 ms
        seen.push_back({3, s.now()});
    });
    s.post(5000, [&] { seen.push_back({2, s.now()}); });
    s.advanceMs(20);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].second, 1000);
    EXPECT_EQ(seen[1].second, 5000);
    EXPECT_EQ(seen[2].second, 11000);
}

TEST(Timer, RepeatsAndRearmsFromAssignment) {
    Scheduler s;
    Timer t(s);
    std::vector<long> ticks;
    t.onTimer = [&] { ticks.push_back(s.nowMs()); };
    t.setInterval(10);
    t.setEnabled(true);
    s.advanceMs(25);
    t.setInterval(10);  // same value: restarts the countdown at 25
    s.advanceMs(20);
    EXPECT_EQ(ticks, (std::vector<long>{10, 20, 35, 45}));
}

TEST(Timer, HandlerSetsOwnIntervalAndDisablesItself) {
    Scheduler s;
    Timer pacer(s);
    std::vector<long> ticks;
    pacer.onTimer = [&] {
        ticks.push_back(s.nowMs());
        pacer.setInterval(5);
        if (ticks.size() == 3) pacer.setEnabled(false);
    };
    pacer.setInterval(15);
    pacer.setEnabled(true);
    s.advanceMs(100);
    EXPECT_EQ(ticks, (std::vector<long>{15, 20, 25}));
}

TEST(Timer, DisabledTimerDropsADueTickAndIntervalZeroNeverTicks) {
    Scheduler s;
    Timer a(s), b(s);
    int aTicks = 0, bTicks = 0;
    a.onTimer = [&] { ++aTicks; };
    b.onTimer = [&] {
        ++bTicks;
        a.setEnabled(false);  // a's tick is due at the same moment
    };
    b.setInterval(10);
    b.setEnabled(true);
    a.setInterval(10);
    a.setEnabled(true);
    Timer z(s);
    int zTicks = 0;
    z.onTimer = [&] { ++zTicks; };
    z.setEnabled(true);
    s.advanceMs(10);
    EXPECT_EQ(bTicks, 1);
    EXPECT_EQ(aTicks, 0);
    EXPECT_EQ(zTicks, 0);
}

TEST(Timer, TickDuringItsOwnModalBoxIsHeldAndCoalesced) {
    Scheduler s;
    Timer t(s);
    std::vector<long> ticks;
    t.onTimer = [&] {
        ticks.push_back(s.nowMs());
        if (ticks.size() == 1) s.advanceMs(35);  // box open across three ticks
    };
    t.setInterval(10);
    t.setEnabled(true);
    s.advanceMs(50);
    // First tick at 10; ticks at 20, 30, 40 are held and come as one at 45.
    ASSERT_GE(ticks.size(), 2u);
    EXPECT_EQ(ticks[0], 10);
    EXPECT_EQ(ticks[1], 45);
}

// A tick held while the handler waits in a box is a due tick like any other:
// an assignment that arms the timer after the box restarts the countdown and
// drops it; a handler that arms nothing gets it as soon as it returns.
struct HeldTickCase {
    const char* name;
    std::function<void(Timer&)> afterBox;
    long secondTick;
};

void PrintTo(const HeldTickCase& c, std::ostream* os) { *os << c.name; }

class HeldTick : public ::testing::TestWithParam<HeldTickCase> {};

TEST_P(HeldTick, ArmingAfterTheBoxRestartsTheCountdown) {
    Scheduler s;
    Timer t(s);
    std::vector<long> ticks;
    t.onTimer = [&] {
        ticks.push_back(s.nowMs());
        if (ticks.size() != 1) return;
        s.advanceMs(35);  // a box open from 10 to 45, across three ticks
        GetParam().afterBox(t);
    };
    t.setInterval(10);
    t.setEnabled(true);
    s.advanceMs(60);
    ASSERT_GE(ticks.size(), 2u);
    EXPECT_EQ(ticks[0], 10);
    EXPECT_EQ(ticks[1], GetParam().secondTick);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeldTick,
    ::testing::Values(HeldTickCase{"nothing_armed", [](Timer&) {}, 45},
                      HeldTickCase{"interval_assigned", [](Timer& t) { t.setInterval(10); }, 55},
                      HeldTickCase{"new_interval", [](Timer& t) { t.setInterval(12); }, 57},
                      HeldTickCase{"enabled_again", [](Timer& t) { t.setEnabled(true); }, 55},
                      HeldTickCase{"off_and_on", [](Timer& t) { t.setEnabled(false); t.setEnabled(true); }, 55}),
    [](const auto& info) { return std::string(info.param.name); });

// The shell sets the clock from real time, so a tick may run after it was
// due. A repeating timer keeps its rhythm all the same.
struct LateTick : ::testing::Test {
    Scheduler s;
    Timer t{s};
    std::vector<platform::Micros> ticks;
    // Real time reaches `at` and what is due runs.
    void at(platform::Micros us) {
        s.setNow(us);
        s.dispatchDue();
    }
};

TEST_F(LateTick, TheNextTickIsDueOneIntervalAfterTheLateOneWasDue) {
    t.onTimer = [&] { ticks.push_back(s.now()); };
    t.setInterval(10);
    t.setEnabled(true);
    at(10'700);
    at(19'999);
    at(20'000);
    at(30'400);
    at(40'000);
    EXPECT_EQ(ticks, (std::vector<platform::Micros>{10'700, 20'000, 30'400, 40'000}));
}

TEST_F(LateTick, TicksMissedWhileLateComeAsOneNeverAsABurst) {
    t.onTimer = [&] { ticks.push_back(s.now()); };
    t.setInterval(10);
    t.setEnabled(true);
    at(55'000);  // due at 10, 20, 30, 40 and 50
    at(59'999);
    EXPECT_EQ(ticks, (std::vector<platform::Micros>{55'000}));
    at(60'000);
    EXPECT_EQ(ticks.size(), 2u);
}

TEST_F(LateTick, AHandlerAssigningItsOwnIntervalCountsFromTheDueTime) {
    // The byte pacer: 15 ms to the first tick, then its own interval each tick.
    t.onTimer = [&] {
        ticks.push_back(s.now());
        t.setInterval(5);
    };
    t.setInterval(15);
    t.setEnabled(true);
    at(15'800);
    at(20'000);
    at(25'300);
    at(30'000);
    EXPECT_EQ(ticks, (std::vector<platform::Micros>{15'800, 20'000, 25'300, 30'000}));
}

TEST_F(LateTick, ACountdownStartedElsewhereRunsFromNow) {
    Timer other(s);
    other.onTimer = [&] { ticks.push_back(s.now()); };
    t.onTimer = [&] {
        other.setInterval(10);
        other.setEnabled(true);
    };
    t.setInterval(5);
    t.setEnabled(true);
    at(5'600);
    t.setEnabled(false);
    at(15'599);
    at(15'600);
    EXPECT_EQ(ticks, (std::vector<platform::Micros>{15'600}));
}

// In the running program a handler takes real time (opening a slow USB
// cable takes milliseconds) while the scheduler's time stays at the event's
// arrival. A countdown the handler starts runs from the moment it is started
// on the program's clock; one the timer's own handler re-arms keeps its rhythm.
struct RealClock : ::testing::Test {
    RealClock() { s.setClock([this] { return clock; }); }
    Scheduler s;
    platform::Micros clock = 0;
    Timer t{s};
    std::vector<platform::Micros> ticks;
    // Real time reaches `us` and what is due runs, as the shell does it.
    void at(platform::Micros us) {
        clock = us;
        s.setNow(us);
        s.dispatchDue();
    }
};

struct ArmCase {
    const char* name;
    std::function<void(Timer&)> first;  // as the handler starts
    platform::Micros handlerTook;       // then the handler takes this long
    std::function<void(Timer&)> then;   // and arms the timer
};

void PrintTo(const ArmCase& c, std::ostream* os) { *os << c.name; }

class RealClockArm : public RealClock, public ::testing::WithParamInterface<ArmCase> {};

TEST_P(RealClockArm, TheCountdownStartsWhenTheTimerIsArmed) {
    const ArmCase& c = GetParam();
    t.onTimer = [&] {
        ticks.push_back(s.now());
        t.setEnabled(false);
    };
    s.post(1'000, [&] {
        c.first(t);
        clock += c.handlerTook;
        c.then(t);
    });
    at(1'000);
    EXPECT_EQ(s.now(), 1'000) << "the handler's time is its event's arrival";
    const platform::Micros due = 1'000 + c.handlerTook + 15'000;
    at(due - 1);
    EXPECT_TRUE(ticks.empty());
    at(due);
    EXPECT_EQ(ticks, (std::vector<platform::Micros>{due}));
}

const auto nothing = [](Timer&) {};
const auto enable15 = [](Timer& t) {
    t.setInterval(15);
    t.setEnabled(true);
};

INSTANTIATE_TEST_SUITE_P(
    Cases, RealClockArm,
    ::testing::Values(ArmCase{"enabled_after_20ms", nothing, 20'000, enable15},
                      ArmCase{"enabled_after_3ms", nothing, 3'000, enable15},
                      ArmCase{"enabled_again_after_20ms", enable15, 20'000, [](Timer& t) { t.setEnabled(true); }},
                      ArmCase{"interval_assigned_after_20ms",
                              [](Timer& t) {
                                  t.setInterval(100);
                                  t.setEnabled(true);
                              },
                              20'000, [](Timer& t) { t.setInterval(15); }},
                      ArmCase{"enabled_at_once", nothing, 0, enable15}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RealClock, AHandlerReArmingItsOwnTimerKeepsTheRhythmHoweverLongItTook) {
    // The byte pacer: 15 ms to the first tick, then 10 ms a tick, each
    // handler taking 2 ms before it assigns the interval.
    t.onTimer = [&] {
        ticks.push_back(s.now());
        clock += 2'000;
        t.setInterval(10);
    };
    t.setInterval(15);
    t.setEnabled(true);
    for (platform::Micros us : {15'000, 25'000, 35'000}) at(us);
    EXPECT_EQ(ticks, (std::vector<platform::Micros>{15'000, 25'000, 35'000}));
}

TEST_F(RealClock, ACountdownStartedInAnotherTimersHandlerRunsFromTheClock) {
    Timer other(s);
    other.onTimer = [&] { ticks.push_back(s.now()); };
    t.onTimer = [&] {
        t.setEnabled(false);
        clock += 4'000;
        other.setInterval(10);
        other.setEnabled(true);
    };
    t.setInterval(5);
    t.setEnabled(true);
    at(5'000);
    at(18'999);
    EXPECT_TRUE(ticks.empty());
    at(19'000);
    EXPECT_EQ(ticks, (std::vector<platform::Micros>{19'000}));
}

TEST_F(RealClock, AClockBehindTheSchedulerNeverTakesItBack) {
    s.setNow(10'000);  // the clock reads 0
    t.onTimer = [&] { ticks.push_back(s.now()); };
    t.setInterval(15);
    t.setEnabled(true);
    EXPECT_EQ(s.clockNow(), 10'000);
    EXPECT_EQ(s.nextDue(), 25'000);
}
