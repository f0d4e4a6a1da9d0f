/*
 * Drives Form through its lifecycle against the headless Env: load, show and activate order, focus
 * across an MDI frame, its children, top-level dialogs and message boxes, and teardown of owned
 * timers and ports. It also covers reload back to design state, close-box vetoes from QueryUnload,
 * client-area geometry, control containment and footer checks. Every test builds its own Env. Each
 * expectation reads env.take(), which empties the log, so it covers only the events since the
 * previous take.
 */
#include "platform/form.h"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>

#include "platform/comm_control.h"
#include "platform/controls.h"
#include "platform/form_fixture.h"
#include "platform/timer.h"

using namespace platform;
using namespace platform_test;

namespace {

// The second load finds the form loaded and raises nothing.
TEST(Form, LoadingALoadedFormDoesNothing) {
    Env env;
    TestForm f(env, "F");
    f.load();
    f.load();
    EXPECT_EQ(env.take(), (Log{"F.Load"}));
    EXPECT_TRUE(f.isLoaded());
    EXPECT_FALSE(f.visible());  // not shown by a load
}

// Show from inside Form_Load makes the form visible, so setFocus works at once and "B.Got" comes
// before "end of Load". Activate waits until Form_Load returns, and the outer show does not run
// Load again.
TEST(Form, ShowInsideFormLoadActivatesOnlyAfterFormLoadReturns) {
    Env env;
    TestForm f(env, "F");
    TextBox a(f, "A"), b(f, "B");
    env.traceFocus(a);
    env.traceFocus(b);
    f.onLoad = [&] {
        f.show();
        b.setFocus();  // works: the form is visible
        env.log.push_back("end of Load");
    };
    f.show();
    EXPECT_EQ(env.take(), (Log{"F.Load", "B.Got", "end of Load", "F.Activate"}));
    EXPECT_TRUE(b.hasFocus());
}

// Showing Two moves the focus from X to Y, and "X.Lost" comes before "Two.Activate". A message box
// raises no events. Closing the dialog gives X back its focus without "One.Activate".
TEST(Form, ActivateComesWhenAChildBecomesActiveButNotAfterAMessageBoxOrADialog) {
    Env env;
    TestForm main(env, "Main", FormKind::MdiFrame);
    TestForm one(env, "One"), two(env, "Two");
    TestForm dialog(env, "Dlg", FormKind::TopLevel);
    TextBox x(one, "X"), y(two, "Y"), d(dialog, "D");
    env.traceFocus(x);
    env.traceFocus(y);
    env.traceFocus(d);
    main.show();
    one.show();
    two.show();
    EXPECT_EQ(env.take(), (Log{"Main.Load", "Main.Activate", "One.Load", "One.Activate", "X.Got", "Two.Load",
                               "X.Lost", "Two.Activate", "Y.Got"}));
    // An already-loaded child is only activated again: no Load, just the focus swap and Activate.
    one.show();  // Show of an open child
    EXPECT_EQ(env.take(), (Log{"Y.Lost", "One.Activate", "X.Got"}));
    env.services.messageBoxes.show("text", "title", MsgIcon::None);
    EXPECT_TRUE(env.take().empty());
    dialog.show();
    dialog.unload();  // back to the child: GotFocus, no Activate
    EXPECT_EQ(env.take(), (Log{"Dlg.Load", "X.Lost", "Dlg.Activate", "D.Got", "Dlg.Unload", "X.Got"}));
    one.unload();  // closing the active child activates the next one
    EXPECT_EQ(env.take(), (Log{"One.Unload", "Two.Activate", "Y.Got"}));
}

// The timer is due every 10 ms, so 25 ms gives ticks at 10 and 20. Form_Unload still sees the port
// open, so owned objects are torn down after the handler. The device count and the port registry
// both show the port released.
TEST(Form, UnloadRunsFormUnloadThenStopsTimersAndClosesThePort) {
    Env env;
    TestForm f(env, "F");
    Timer timer(env.scheduler);
    CommControl msc(env.scheduler, env.backend, env.services.ports);
    f.own(timer);
    f.own(msc);
    int ticks = 0;
    timer.onTimer = [&] { ++ticks; };
    f.onLoad = [&] {
        timer.setInterval(10);
        timer.setEnabled(true);
        msc.setPortOpen(true);
    };
    f.onUnload = [&] { env.log.push_back(msc.portOpen() ? "port open in Unload" : "port closed in Unload"); };
    f.show();
    env.scheduler.advanceMs(25);
    EXPECT_EQ(ticks, 2);
    f.unload();
    // No ticks arrive after unload, however long the scheduler runs.
    env.scheduler.advanceMs(100);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(timer.enabled());
    EXPECT_FALSE(msc.portOpen());
    EXPECT_EQ(env.backend.openDevices, 0);
    EXPECT_FALSE(env.services.ports.held(1));
    EXPECT_EQ(env.take(), (Log{"F.Load", "F.Activate", "F.Unload", "port open in Unload"}));
    f.unload();  // not loaded: nothing
    EXPECT_TRUE(env.take().empty());
}

// Unload from a click handler clears isLoaded at once, but the rest of the handler still runs. The
// later setText raises no Change, and the second click raises no events.
TEST(Form, UnloadInsideItsOwnHandlerLetsTheHandlerFinishAndSilencesTheForm) {
    Env env;
    TestForm f(env, "F");
    CommandButton close(f, "Close");
    TextBox t(f, "T");
    t.onChange = env.note("T.Change");
    close.onClick = [&] {
        f.unload();
        env.log.push_back(f.isLoaded() ? "still loaded" : "unloaded at once");
        t.setText("after");  // the statements after Unload still run, raising nothing
    };
    f.show();
    // Discards F.Load and F.Activate so the expectation covers only the clicks.
    env.take();
    env.user.click(close);
    env.user.click(close);  // the form is gone: nothing happens
    EXPECT_EQ(env.take(), (Log{"F.Unload", "unloaded at once"}));
}

// Values set before the first show become design state. A timer enabled by design does not tick
// while the form is unloaded: 1000 ms give no polls. After the reload, text, list and timer all
// return to design values, even though the timer was disabled before unload.
TEST(Form, AReloadStartsFromTheDesignStateAndFreshFormState) {
    Env env;
    TestForm f(env, "F");
    TextBox t(f, "T");
    ComboBox c(f, "C");
    Timer poll(env.scheduler, 500, true);  // enabled by design
    t.setText("design");
    c.addItem("a");
    f.own(poll);
    int polls = 0;
    poll.onTimer = [&] { ++polls; };
    env.scheduler.advanceMs(1000);
    EXPECT_EQ(polls, 0);  // held until the form loads
    f.show();
    t.setText("edited");
    c.addItem("b");
    c.setListIndex(1);
    poll.setEnabled(false);
    f.unload();
    // Unload does not reset; the reset comes with the next load.
    EXPECT_EQ(f.resets, 0);
    f.show();
    EXPECT_EQ(f.resets, 1);
    EXPECT_EQ(t.text(), "design");
    EXPECT_EQ(c.listCount(), 1);
    EXPECT_EQ(c.listIndex(), -1);
    env.scheduler.advanceMs(500);
    // Enabled again by the reload, the 500 ms timer fires exactly once.
    EXPECT_EQ(polls, 1);  // the poll runs again from the load
}

// cancelChild and cancelFrame are what One's and Main's QueryUnload hooks write; closes is the
// expected result of closeBox.
struct CloseCase {
    const char* name;
    bool cancelChild;
    bool cancelFrame;
    bool closes;
};

// gtest calls this to name each parameter by its name field in test output.
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class CloseBox : public ::testing::TestWithParam<CloseCase> {};

// When the close goes through, Main is asked first, then the children, and the children unload
// before Main. Any one refusal leaves Main, One and Two loaded.
TEST_P(CloseBox, QueryUnloadMayRefuseTheCloseBoxOfTheMainWindow) {
    const CloseCase& c = GetParam();
    Env env;
    TestForm main(env, "Main", FormKind::MdiFrame);
    TestForm one(env, "One"), two(env, "Two");
    // Turning off Activate entries leaves only QueryUnload and Unload in the compared log.
    main.logActivate = one.logActivate = two.logActivate = false;
    main.show();
    two.show();
    one.show();
    env.take();
    // The hooks go in after take, so setup events do not count.
    one.onQueryUnload = [&](bool& cancel) { cancel = c.cancelChild; };
    main.onQueryUnload = [&](bool& cancel) { cancel = c.cancelFrame; };
    EXPECT_EQ(env.user.closeBox(main), c.closes);
    EXPECT_EQ(main.isLoaded(), !c.closes);
    if (c.closes) {
        // The children unload first, in the order the forms were created.
        EXPECT_EQ(env.take(), (Log{"Main.QueryUnload", "One.QueryUnload", "Two.QueryUnload", "One.Unload",
                                   "Two.Unload", "Main.Unload"}));
    } else {
        EXPECT_TRUE(one.isLoaded() && two.isLoaded());
    }
}

// One passing case and one refusal from each side.
INSTANTIATE_TEST_SUITE_P(Cases, CloseBox,
                         ::testing::Values(CloseCase{"nobody refuses", false, false, true},
                                           CloseCase{"a child refuses", true, false, false},
                                           CloseCase{"the frame refuses", false, true, false}));

// Closing the main window unloads its children one after another; none of
// them is activated or given the focus on the way out.
TEST(Form, ClosingTheMainWindowActivatesNoChildOnTheWayOut) {
    // Both text boxes trace focus, yet the expected log has no Got, Lost or Activate entries, and
    // no child is active afterwards.
    Env env;
    TestForm main(env, "Main", FormKind::MdiFrame);
    TestForm one(env, "One"), two(env, "Two");
    TextBox x(one, "X"), y(two, "Y");
    env.traceFocus(x);
    env.traceFocus(y);
    main.show();
    two.show();
    one.show();  // the active child unloads first; Two would come next
    env.take();
    EXPECT_TRUE(env.user.closeBox(main));
    EXPECT_EQ(env.take(), (Log{"Main.QueryUnload", "One.QueryUnload", "Two.QueryUnload", "One.Unload",
                               "Two.Unload", "Main.Unload"}));
    EXPECT_EQ(env.services.windows.activeChild(), nullptr);
}

// Windows are made on demand, also from handlers that run while the
// platform walks the list of windows.
TEST(Form, AWindowMadeInsideAHandlerDoesNotUpsetTheWalkOverTheWindows) {
    // A deque keeps references to existing elements valid when emplace_back adds more, so the
    // forms made so far stay usable. Forty windows are made while focus is checked form by form,
    // and forty more during QueryUnload while the close walks the windows. The close must still
    // succeed.
    Env env;
    TestForm main(env, "Main", FormKind::MdiFrame);
    TestForm one(env, "One"), two(env, "Two");
    TextBox x(one, "X");
    std::deque<TestForm> made;
    auto makeWindows = [&] {
        for (int i = 0; i < 40; ++i) made.emplace_back(env, "Made" + std::to_string(i));
    };
    main.show();
    one.show();
    x.onLostFocus = makeWindows;
    x.setVisible(false);  // LostFocus while the focus is checked form by form
    EXPECT_EQ(made.size(), 40u);
    one.onQueryUnload = [&](bool&) { makeWindows(); };
    EXPECT_TRUE(env.user.closeBox(main));
    EXPECT_EQ(made.size(), 80u);
    EXPECT_FALSE(one.isLoaded());
}

// closeBox asks QueryUnload, whose hook cancels, so it returns false. unload() from code skips
// QueryUnload and unloads despite the hook.
TEST(Form, UnloadByCodeDoesNotAskQueryUnload) {
    Env env;
    TestForm f(env, "F");
    f.onQueryUnload = [](bool& cancel) { cancel = true; };
    f.show();
    env.take();
    EXPECT_FALSE(env.user.closeBox(f));
    f.unload();
    EXPECT_EQ(env.take(), (Log{"F.QueryUnload", "F.Unload"}));
}

// setChrome(120, 1200) is taken off width and height: 15360 - 120 = 15240 and 11520 - 1200 =
// 10320. The centred dialog sits at (15360 - 6360) / 2 = 4500 and (11520 - 5760) / 2 = 2880.
TEST(Form, ClientAreaIsTheSizeLessTheChromeAndDialogsCentreOnTheScreen) {
    Env env;
    TestForm main(env, "Main", FormKind::MdiFrame);
    main.setChrome(120, 1200);
    main.move(0, 0, 15360, 11520);
    EXPECT_EQ(main.scaleWidth(), 15240);
    EXPECT_EQ(main.scaleHeight(), 10320);
    TestForm dialog(env, "Dlg", FormKind::TopLevel);
    dialog.setCenterOnShow(true);
    dialog.setWidth(6360);
    dialog.setHeight(5760);
    dialog.show();
    EXPECT_EQ(dialog.left(), (15360 - 6360) / 2);
    EXPECT_EQ(dialog.top(), (11520 - 5760) / 2);
}

// controls() counts all five controls at every depth: Frame1, L and the three checks. children()
// counts only direct children: the form has the frame, and the frame has the other four.
TEST(Form, ControlsAreEnumerableThroughTheirContainers) {
    Env env;
    TestForm f(env, "F");
    Frame frame(f, "Frame1");
    Label l(frame, "L");
    std::deque<CheckBox> checks;
    // The third argument is the array index that index() returns; form() goes through the frame to
    // f.
    for (int i = 0; i < 3; ++i) checks.emplace_back(frame, "Check_M", i);
    EXPECT_EQ(f.controls().size(), 5u);
    EXPECT_EQ(f.children().size(), 1u);
    EXPECT_EQ(frame.children().size(), 4u);
    EXPECT_EQ(checks[2].index(), 2);
    EXPECT_EQ(&checks[2].form(), &f);
    // Destroying a control removes it from its container's children.
    checks.pop_back();
    EXPECT_EQ(frame.children().size(), 3u);
}

// setFooter takes only buttons placed directly on the form. A list with one button inside a frame
// throws invalid_argument and leaves the footer unchanged.
TEST(Form, TheFooterHoldsOnlyTheFormsOwnControlsAndForgetsAnUnloadedOne) {
    Env env;
    TestForm f(env, "F");
    Frame frame(f, "Frame1");
    CommandButton inFrame(frame, "Command_in");
    CommandButton ok(f, "Command_ok");
    std::deque<CommandButton> extra;
    extra.emplace_back(f, "Command_x", 0);
    EXPECT_THROW(f.setFooter({&ok, &inFrame}), std::invalid_argument);
    EXPECT_TRUE(f.footer().empty()) << "a refused footer changes nothing";
    f.setFooter({&ok, &extra.front()});
    EXPECT_TRUE(f.inFooter(ok));
    EXPECT_FALSE(f.inFooter(inFrame));
    // Destroying Command_x drops it from the footer and leaves only Command_ok.
    extra.pop_back();
    ASSERT_EQ(f.footer().size(), 1u);
    EXPECT_EQ(f.footer().front(), &ok);
}

}  // namespace
