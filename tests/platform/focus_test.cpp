/*
 * Tests the focus rules of forms and controls using the test Env. traceFocus logs each Got and
 * Lost event, env.user simulates clicks, keys, access keys and window switches, and message boxes
 * are recorded. The log is read with take(), which leaves only later events for the next take. The
 * tests cover first activation, the order of events in a click, LostFocus handlers that redirect
 * the focus, setFocus by code, hiding and disabling, tab order, default and cancel buttons, and
 * switches between windows, including an MDI frame and an unload in the middle of a switch.
 */
#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/form_fixture.h"
#include "platform/timer.h"

using namespace platform;
using namespace platform_test;

namespace {

// Controls are created in the order A, B, Go, and showing the form gives A the focus. Activate
// logging is off, and the take() in SetUp drops the startup events so each test starts with an
// empty log.
struct FocusFixture : ::testing::Test {
    Env env;
    TestForm form{env, "F"};
    TextBox a{form, "A"};
    TextBox b{form, "B"};
    CommandButton go{form, "Go"};
    void SetUp() override {
        for (Control* c : {static_cast<Control*>(&a), static_cast<Control*>(&b), static_cast<Control*>(&go)})
            env.traceFocus(*c);
        go.onClick = env.note("Go.Click");
        form.logActivate = false;
        form.show();
        env.take();
    }
};

// setTabOrder puts Y ahead of X, so Y is focused on first activation even though X was created
// first.
TEST_F(FocusFixture, FirstActivationFocusesTheFirstControlInTabOrder) {
    Env e;
    TestForm f(e, "G");
    TextBox x(f, "X"), y(f, "Y");
    e.traceFocus(x);
    e.traceFocus(y);
    f.setTabOrder({&y, &x});
    f.show();
    EXPECT_EQ(e.take(), (Log{"G.Load", "G.Activate", "Y.Got"}));
    EXPECT_TRUE(y.hasFocus());
}

// With A focused, a click on Go logs A.Lost, Go.Got and then Go.Click. The second click only
// clicks.
TEST_F(FocusFixture, AClickMovesTheFocusThenClicks) {
    EXPECT_TRUE(a.hasFocus());
    env.user.click(go);
    EXPECT_EQ(env.take(), (Log{"A.Lost", "Go.Got", "Go.Click"}));
    env.user.click(go);  // has the focus already
    EXPECT_EQ(env.take(), (Log{"Go.Click"}));
}

struct RedirectCase {
    const char* name;
    // These values index the all[] array in the test below.
    int target;  // 0: back to A, 1: to B, 2: to Go (where the user went), 3: a message box only
    Log events;
    int focusedAfter;  // 0 A, 1 B, 2 Go
};

// Lets gtest print the case name instead of raw bytes when a case fails.
void PrintTo(const RedirectCase& c, std::ostream* os) { *os << c.name; }

class FocusRedirect : public ::testing::TestWithParam<RedirectCase> {};

// The handler is attached after show so it cannot fire during startup. A setFocus from inside A's
// LostFocus cancels the click: no Go.Got and no Go.Click, unless the redirect goes to Go itself. A
// message box alone is not a redirect.
TEST_P(FocusRedirect, ALostFocusHandlerThatSendsTheFocusElsewhereCancelsTheMove) {
    const RedirectCase& c = GetParam();
    Env env;
    TestForm form(env, "F");
    form.logActivate = false;
    TextBox a(form, "A"), b(form, "B");
    CommandButton go(form, "Go");
    Control* all[] = {&a, &b, &go};
    for (Control* k : all) env.traceFocus(*k);
    go.onClick = env.note("Go.Click");
    form.show();
    env.take();
    a.onLostFocus = [&] {
        env.log.push_back("A.Lost");
        if (c.target == 3)
            env.services.messageBoxes.show("bad", "Operate Prompt", MsgIcon::Exclamation);
        else
            all[c.target]->setFocus();
    };
    env.user.click(go);
    EXPECT_EQ(env.log, c.events);
    EXPECT_TRUE(all[c.focusedAfter]->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FocusRedirect,
    ::testing::Values(RedirectCase{"focus back", 0, {"A.Lost"}, 0},
                      RedirectCase{"to a third control", 1, {"A.Lost", "B.Got"}, 1},
                      RedirectCase{"to where the user went", 2, {"A.Lost", "Go.Got", "Go.Click"}, 2},
                      RedirectCase{"a message without a redirect", 3, {"A.Lost", "Go.Got", "Go.Click"}, 2}));

// user.focus(b) is itself cancelled by A's handler, so B never gets the focus and its handler
// never runs. Refocusing A from inside A's own LostFocus raises no further Got or Lost events, so
// the log holds exactly two entries.
TEST_F(FocusFixture, TwoBoxesThatBothRefuseToBeLeftDoNotBounce) {
    a.onLostFocus = [&] {
        env.log.push_back("A.Lost");
        a.setFocus();
    };
    b.onLostFocus = [&] {
        env.log.push_back("B.Lost");
        b.setFocus();
    };
    env.user.focus(b);
    env.user.click(go);
    EXPECT_EQ(env.take(), (Log{"A.Lost", "A.Lost"}));
    EXPECT_TRUE(a.hasFocus());
}

// Each ignored call leaves the log empty. A control inside a hidden frame keeps its own visible
// flag, and it becomes focusable as soon as the frame is shown.
TEST_F(FocusFixture, SetFocusByCodeIsSynchronousAndIgnoresControlsThatCannotTakeIt) {
    Frame frame(form, "Fr");
    TextBox inFrame(frame, "In");
    TextBox disabled(form, "Dis");
    disabled.setEnabled(false);
    frame.setVisible(false);
    Label label(form, "L");
    b.setFocus();
    EXPECT_EQ(env.take(), (Log{"A.Lost", "B.Got"}));
    b.setFocus();          // already there
    inFrame.setFocus();    // in a hidden frame
    disabled.setFocus();   // disabled
    label.setFocus();      // never focusable
    EXPECT_TRUE(env.take().empty());
    EXPECT_TRUE(b.hasFocus());
    EXPECT_TRUE(inFrame.visible());  // its own flag is untouched
    frame.setVisible(true);
    inFrame.setFocus();
    EXPECT_TRUE(inFrame.hasFocus());
}

// Hiding the focused control leaves the form with no focused control.
TEST_F(FocusFixture, HidingOrDisablingTheFocusedControlRaisesLostFocus) {
    b.setFocus();
    env.take();
    b.setVisible(false);
    EXPECT_EQ(env.take(), (Log{"B.Lost"}));
    EXPECT_EQ(form.focusedControl(), nullptr);
    a.setFocus();
    a.setEnabled(false);
    EXPECT_EQ(env.take(), (Log{"A.Got", "A.Lost"}));
}

// With B disabled, Tab goes from A to Go and wraps from Go back to A. Shift+Tab (the true
// argument) goes backwards from A and wraps to Go.
TEST_F(FocusFixture, TabAndShiftTabFollowTheTabOrderSkippingDisabledControls) {
    b.setEnabled(false);
    env.user.key(a, keys::Tab);
    EXPECT_EQ(env.take(), (Log{"A.Lost", "Go.Got"}));
    env.user.key(go, keys::Tab);
    EXPECT_EQ(env.take(), (Log{"Go.Lost", "A.Got"}));
    env.user.key(a, keys::Tab, true);
    EXPECT_EQ(env.take(), (Log{"A.Lost", "Go.Got"}));
}

// The box advances the scheduler 35 ms while it is open, so the 10 ms timer ticks at 10, 20 and 30
// ms: 3 ticks. Opening the box raises no Lost or Got events, and Go keeps the focus.
TEST_F(FocusFixture, MessageBoxWhileTimeRunsRaisesNoFocusEvents) {
    Timer t(env.scheduler);
    form.own(t);
    int ticks = 0;
    t.onTimer = [&] { ++ticks; };
    t.setInterval(10);
    t.setEnabled(true);
    env.boxes.whileOpen = [&](const ShownBox&) { env.scheduler.advanceMs(35); };
    go.onClick = [&] { env.services.messageBoxes.show("busy", "Operate Prompt", MsgIcon::Exclamation); };
    env.user.click(go);
    EXPECT_EQ(env.take(), (Log{"A.Lost", "Go.Got"}));
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(go.hasFocus());
    ASSERT_EQ(env.boxes.boxes.size(), 1u);
}

struct KeyCase {
    const char* name;
    bool withDefault, withCancel;
    int key;
    Log events;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class DefaultAndCancel : public ::testing::TestWithParam<KeyCase> {};

// With the button marked, Enter or Escape clicks it, and the text box sees no KeyPress. Without
// the mark, the box receives the key code itself. In every case the focus stays in the box.
TEST_P(DefaultAndCancel, EnterAndEscapePressTheMarkedButtons) {
    const KeyCase& c = GetParam();
    Env env;
    TestForm form(env, "F");
    TextBox box(form, "T");
    CommandButton ok(form, "OK"), cancel(form, "Cancel");
    ok.setDefault(c.withDefault);
    cancel.setCancel(c.withCancel);
    form.show();
    env.take();
    box.onKeyPress = [&](int& k) { env.log.push_back("KeyPress " + std::to_string(k)); };
    box.onChange = env.note("Change");
    ok.onClick = env.note("OK.Click");
    cancel.onClick = env.note("Cancel.Click");
    env.user.key(box, c.key);
    EXPECT_EQ(env.log, c.events);
    EXPECT_TRUE(box.hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Cases, DefaultAndCancel,
                         ::testing::Values(KeyCase{"enter with default", true, true, keys::Return, {"OK.Click"}},
                                           KeyCase{"escape with cancel", true, true, keys::Escape, {"Cancel.Click"}},
                                           KeyCase{"enter without default", false, true, keys::Return, {"KeyPress 13"}},
                                           KeyCase{"escape without cancel", true, false, keys::Escape, {"KeyPress 27"}}));

// The ampersand marks S as the access key. Pressing it moves the focus to Go and then clicks it,
// just as a mouse click would.
TEST_F(FocusFixture, AccessKeyMovesTheFocusAndPressesTheButton) {
    go.setCaption("&Save");
    env.user.accessKey(form, 'S');
    EXPECT_EQ(env.take(), (Log{"A.Lost", "Go.Got", "Go.Click"}));
}

// When One is shown, Y loses the focus after One.Load and before One.Activate. Setting the focus
// in the inactive window only records Z, and Z is what gets the focus when Two is activated.
TEST(WindowFocus, SetFocusOnAnInactiveWindowOnlyRemembersTheControl) {
    Env env;
    TestForm one(env, "One"), two(env, "Two");
    TextBox x(one, "X"), y(two, "Y"), z(two, "Z");
    for (Control* c : {static_cast<Control*>(&x), static_cast<Control*>(&y), static_cast<Control*>(&z)})
        env.traceFocus(*c);
    two.show();
    one.show();
    EXPECT_EQ(env.take(), (Log{"Two.Load", "Two.Activate", "Y.Got", "One.Load", "Y.Lost", "One.Activate", "X.Got"}));
    z.setFocus();
    EXPECT_TRUE(env.take().empty());
    env.user.activate(two);
    EXPECT_EQ(env.take(), (Log{"X.Lost", "Two.Activate", "Z.Got"}));
    // A click on a control of the other window goes straight to it.
    env.user.focus(x);
    EXPECT_EQ(env.take(), (Log{"Z.Lost", "One.Activate", "X.Got"}));
}

// Only Y is traced, and X's handler logs its own event. Reclaiming the focus from inside X's
// LostFocus cancels the switch, so One stays the active child.
TEST(WindowFocus, AWindowSwitchIsCancelledByARedirectingLostFocus) {
    Env env;
    TestForm one(env, "One"), two(env, "Two");
    TextBox x(one, "X"), y(two, "Y");
    env.traceFocus(y);
    two.show();
    one.show();
    env.take();
    x.onLostFocus = [&] {
        env.log.push_back("X.Lost");
        x.setFocus();
    };
    env.user.click(y);
    EXPECT_EQ(env.take(), (Log{"X.Lost"}));
    EXPECT_TRUE(x.hasFocus());
    EXPECT_EQ(env.services.windows.activeChild(), &one);
}

// Switching to the main window is a switch to its active child: the child's
// remembered control gets the focus back when the user comes from a dialog,
// and nothing happens when that child already has the focus.
struct FrameSwitchCase {
    const char* name;
    bool dialogFirst;  // a top-level dialog is the active window before the switch
    Log expected;
};

void PrintTo(const FrameSwitchCase& c, std::ostream* os) { *os << c.name; }

class FrameSwitch : public ::testing::TestWithParam<FrameSwitchCase> {};

// Main is an MDI frame and Child is its child. Shown last, the dialog takes the focus into D, so
// activating the frame returns the focus to X. Without the dialog, X already has the focus and
// nothing is logged.
TEST_P(FrameSwitch, ActivatingTheMainWindowMovesTheFocusToItsActiveChild) {
    const FrameSwitchCase& c = GetParam();
    Env env;
    TestForm main(env, "Main", FormKind::MdiFrame);
    TestForm child(env, "Child");
    TestForm dialog(env, "Dlg", FormKind::TopLevel);
    TextBox x(child, "X"), d(dialog, "D");
    env.traceFocus(x);
    env.traceFocus(d);
    main.show();
    child.show();
    if (c.dialogFirst) dialog.show();
    env.take();
    env.user.activate(main);
    EXPECT_EQ(env.take(), c.expected);
    EXPECT_TRUE(x.hasFocus());
    EXPECT_EQ(env.services.windows.activeWindow(), &main);
}

// The generator turns each case name into the test-name suffix. gtest accepts only letters, digits
// and underscores there, which is why the names use underscores.
INSTANTIATE_TEST_SUITE_P(Cases, FrameSwitch,
                         ::testing::Values(FrameSwitchCase{"from_a_dialog", true, Log{"D.Lost", "X.Got"}},
                                           FrameSwitchCase{"from_its_own_child", false, Log{}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A LostFocus handler may unload a window in the middle of a window switch:
// its own (a close on leaving) or the one the user is going to.
TEST(WindowFocus, ALostFocusThatUnloadsAWindowDuringASwitchLeavesNoStrayFocus) {
    // Each pass uses a fresh Env and fresh forms, and One ends up active with X focused. If the
    // handler unloads the target, the switch stops and One stays the active child. If it unloads
    // One, X raises no second Lost, and the switch completes to Y.
    for (const bool unloadTarget : {false, true}) {
        SCOPED_TRACE(unloadTarget ? "the target" : "its own");
        Env env;
        TestForm one(env, "One"), two(env, "Two"), three(env, "Three");
        TextBox x(one, "X"), y(two, "Y"), z(three, "Z");
        for (Control* c : {static_cast<Control*>(&x), static_cast<Control*>(&y), static_cast<Control*>(&z)})
            env.traceFocus(*c);
        three.show();
        two.show();
        one.show();
        env.take();
        x.onLostFocus = [&] {
            env.log.push_back("X.Lost");
            (unloadTarget ? two : one).unload();
        };
        env.user.activate(two);
        if (unloadTarget) {
            EXPECT_EQ(env.take(), (Log{"X.Lost", "Two.Unload"}));
            EXPECT_FALSE(two.isLoaded());
            EXPECT_EQ(env.services.windows.activeChild(), &one);
        } else {
            EXPECT_EQ(env.take(), (Log{"X.Lost", "One.Unload", "Two.Activate", "Y.Got"}));
            EXPECT_EQ(env.services.windows.activeChild(), &two);
            EXPECT_TRUE(y.hasFocus());
        }
    }
}

}  // namespace
