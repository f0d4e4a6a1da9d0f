/*
 * Checks that the simulated user's gestures follow a real form's event order. A press on a grid
 * cell moves focus first, and the old control can cancel it. A gesture first runs any timer tick
 * that is already due.
 */
#include "support/user_driver.h"

#include <gtest/gtest.h>

#include "platform/form_fixture.h"
#include "platform/grid.h"
#include "platform/timer.h"

using namespace platform;
using namespace platform_test;

namespace {

struct GridDriver : ::testing::Test {
    Env env;
    TestForm form{env, "F"};
    TextBox box{form, "T"};
    Grid grid{form, "G"};
    // The log is emptied after show, so each test's log starts with its gesture alone. The grid
    // starts on row 1.
    void SetUp() override {
        grid.setRows(5);
        grid.setCols(4);
        env.traceFocus(box);
        env.traceFocus(grid);
        grid.onLeaveCell = [this] { env.log.push_back("LeaveCell " + std::to_string(grid.row())); };
        grid.onClick = [this] { env.log.push_back("Click " + std::to_string(grid.row())); };
        form.logActivate = false;
        form.show();
        env.take();
    }
};

TEST_F(GridDriver, APressOnACellMovesTheFocusFirst) {
    env.user.clickCell(grid, 3, 2);
    EXPECT_EQ(env.take(), (Log{"T.Lost", "G.Got", "LeaveCell 1", "Click 3"}));
}

// When LostFocus puts focus back on the box, the grid gets no focus, no cell change and no click.
TEST_F(GridDriver, ARedirectingLostFocusDropsThePress) {
    box.onLostFocus = [this] {
        env.log.push_back("T.Lost");
        box.setFocus();
    };
    env.user.clickCell(grid, 3, 2);
    EXPECT_EQ(env.take(), (Log{"T.Lost"}));
    EXPECT_EQ(grid.row(), 1);
}

TEST(UserDriverTiming, TimersDueBeforeAGestureFireFirst) {
    Env env;
    TestForm form(env, "F");
    CommandButton go(form, "Go");
    Timer t(env.scheduler);
    form.own(t);
    form.show();
    env.take();
    t.onTimer = env.note("Tick");
    go.onClick = env.note("Click");
    t.setInterval(5);
    t.setEnabled(true);
    env.scheduler.advanceMs(4);
    env.user.click(go);  // at 4 ms: the tick is not due yet
    // setNow moves time without dispatching, so the 5 ms tick is still pending when the next
    // gesture arrives.
    env.scheduler.setNow(env.scheduler.now() + 1000);  // time passes without dispatch
    env.user.click(go);  // the tick due at 5 ms comes before this click
    EXPECT_EQ(env.take(), (Log{"Click", "Tick", "Click"}));
}

}  // namespace
