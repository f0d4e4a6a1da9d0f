/*
 * Tests the communication port setup dialog, driven as a user would drive it: open it from the
 * setup menu, pick one of eight COM options, then Confirm or Cancel. A confirmed port shows in
 * status panel 3 and starts a link check against a simulated radio. The check's result text
 * appears in panel 2, and the test scheduler's simulated time is advanced to reach it. The cases
 * cover captions and placement in both languages, a radio that never answers, a port that cannot
 * be opened, cancelling, reopening, and a Confirm made while an earlier check still holds the port
 * or waits to retry.
 */
#include "app/form_setup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/mdi_main.h"
#include "app/program.h"
#include "platform/message_box.h"
#include "platform/scheduler.h"
#include "support/sim_radio.h"
#include "support/user_driver.h"

namespace {

using support::FaultKind;
using support::FrameKind;

// The expected panel 2 texts for a good and a failed link, and the text of the box shown when the
// port cannot be opened, in the Chinese the program starts in.
constexpr const char* kLinkGood = "与对讲机数据通讯正常";
constexpr const char* kLinkFault = "联机故障 ！";
constexpr const char* kPortMessage = "通讯端口打开错误，请正确设置通讯端口 ！";

// Test durations are written in milliseconds and the scheduler counts microseconds, so for example
// ms(85) is 85000.
platform::Micros ms(long v) { return v * 1000; }

// A started program whose radio answers on COM1 and COM5.
struct SetupRig {
    SetupRig() {
        program.start();
        // Every new text of panel 2, in order.
        main().StatusBar1.onModelChanged = [this] {
            const std::string& t = main().StatusBar1.panel(2).text();
            if (t != lastPanel2) panel2.push_back(t);
            lastPanel2 = t;
        };
    }

    app::MDImain& main() { return program.main(); }
    common::SharedState& state() { return program.state(); }
    std::string panel(int k) { return main().StatusBar1.panel(k).text(); }
    platform::CommControl& msc() { return main().MSC; }

    // The returned reference stays usable after the dialog unloads: later opens show the same
    // object, and the tests read its options again through it.
    app::Form_setup& openDialog() {
        user.chooseMenu(main().proc_setup);
        auto* f = dynamic_cast<app::Form_setup*>(main().window(app::windows::Form_setup));
        EXPECT_NE(f, nullptr);
        EXPECT_TRUE(f->isLoaded());
        return *f;
    }
    // Opens the dialog, picks COMk and confirms.
    app::Form_setup& confirm(int k) {
        app::Form_setup& f = openDialog();
        user.click(f.option(k));
        user.click(f.Command_ok);
        return f;
    }
    // Runs until panel 2 shows a result; the time it took.
    platform::Micros untilResult(long limitMs = 30000) {
        const platform::Micros start = scheduler.now();
        scheduler.runUntil([this] { return !panel(2).empty(); }, ms(limitMs));
        return scheduler.now() - start;
    }
    // The port of each opening sequence the radio saw, in order. This shows that a check ran only
    // on the chosen port.
    std::vector<int> openingPorts() const {
        std::vector<int> ports;
        for (const auto& f : radio.framesOf(FrameKind::Opening)) ports.push_back(f.port);
        return ports;
    }

    platform::Scheduler scheduler;
    platform::RecordingMessageBoxes boxes{scheduler};
    // Only COM1 and COM5 answer, so COM3 and COM7 serve as ports that cannot be opened. Members
    // are built in declaration order, so the scheduler, boxes and radio exist before the program
    // that uses them.
    support::SimRadio radio{scheduler, {1, 5}};
    app::Program program{scheduler, boxes, radio};
    UserDriver user{scheduler};
    std::vector<std::string> panel2;
    std::string lastPanel2;
};

// The captions expected for one language, plus the panel 2 text of a good link in that language.
struct LanguageCase {
    bool chinese;
    const char* caption;
    const char* frame;
    const char* ok;
    const char* cancel;
    const char* good;
};

class SetupLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(SetupLanguage, GoodReplyClosesTheDialogAndShowsTheLinkTextWithThePortClosed) {
    const LanguageCase c = GetParam();
    SetupRig rig;
    if (!c.chinese) rig.user.chooseMenu(rig.main().Language_eng);
    app::Form_setup& f = rig.openDialog();

    EXPECT_EQ(f.caption(), c.caption);
    EXPECT_EQ(f.Frame1.caption(), c.frame);
    EXPECT_EQ(f.Command_ok.caption(), c.ok);
    EXPECT_EQ(f.Command1.caption(), c.cancel);
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(f.option(k).caption(), "COM" + std::to_string(k));
        EXPECT_EQ(f.option(k).value(), k == 1) << k;
    }
    // The dialog takes a third of the main window's scale size in each direction. It is centred
    // across and raised by 500 above the middle: with w = 9000, it is 3000 wide at left 3000.
    const int w = rig.main().scaleWidth();
    const int h = rig.main().scaleHeight();
    EXPECT_EQ(f.width(), w / 3);
    EXPECT_EQ(f.height(), h / 3);
    EXPECT_EQ(f.left(), (w - w / 3) / 2);
    EXPECT_EQ(f.top(), (h - h / 3) / 2 - 500);
    EXPECT_TRUE(f.visible());

    rig.user.click(f.Command_ok);
    EXPECT_EQ(rig.panel(3), "COM1");
    EXPECT_FALSE(f.isLoaded());
    EXPECT_TRUE(rig.panel(2).empty());

    const platform::Micros took = rig.untilResult();
    EXPECT_EQ(rig.panel(2), c.good);
    // Eight bytes 10 ms apart from 15 ms, then the nine-byte reply.
    EXPECT_GT(took, ms(85));
    EXPECT_LT(took, ms(200));
    EXPECT_FALSE(rig.msc().portOpen());
    // Twenty more seconds pass with still one result and one session, so the check does not repeat
    // by itself.
    rig.scheduler.advanceMs(20000);
    EXPECT_EQ(rig.panel2, std::vector<std::string>{c.good});
    EXPECT_EQ(rig.radio.sessionCount(), 1);
    EXPECT_EQ(rig.radio.framesOf(FrameKind::ReadRequest).size(), 0u);
    EXPECT_TRUE(rig.boxes.boxes.empty());
    EXPECT_FALSE(rig.main().linkCheck.engine.WriteBusy);
}

INSTANTIATE_TEST_SUITE_P(Setup, SetupLanguage,
                         ::testing::Values(LanguageCase{true, "通讯端口设置", "端口设置", "确 定", "取 消", kLinkGood},
                                           LanguageCase{false, "Communication Port Setup", "Port Setup", "Confirm",
                                                        "Cancel", "Connect well with radio."}),
                         [](const auto& info) { return std::string(info.param.chinese ? "Chinese" : "English"); });

TEST(Setup, NoRadioGivesTheFaultTextAfterFourAttempts) {
    SetupRig rig;
    rig.radio.switchedOff = true;
    app::Form_setup& f = rig.confirm(1);
    EXPECT_FALSE(f.isLoaded());

    // Four times 85 ms of opening sequence, 1000 ms of waiting and 1500 ms of pause.
    EXPECT_EQ(rig.untilResult(), ms(4 * (85 + 1000 + 1500)));
    EXPECT_EQ(rig.panel(2), kLinkFault);
    EXPECT_FALSE(rig.msc().portOpen());
    EXPECT_EQ(rig.radio.received.size(), 32u);
    EXPECT_TRUE(rig.boxes.boxes.empty());
    EXPECT_FALSE(rig.main().linkCheck.engine.busy());
    rig.scheduler.advanceMs(20000);
    EXPECT_EQ(rig.radio.received.size(), 32u);
    EXPECT_EQ(rig.panel2, std::vector<std::string>{kLinkFault});
}

// COM7 fails to open, yet the shared port number and panel 3 have already moved to 7. The dialog
// stays loaded so another port can be picked.
TEST(Setup, PortThatDoesNotExistShowsTheMessageAndKeepsTheDialog) {
    SetupRig rig;
    app::Form_setup& f = rig.confirm(7);

    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    EXPECT_EQ(rig.boxes.boxes[0].text, kPortMessage);
    EXPECT_EQ(rig.boxes.boxes[0].title, "操作提示");
    EXPECT_EQ(rig.boxes.boxes[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_TRUE(f.isLoaded());
    EXPECT_TRUE(f.option(7).value());
    EXPECT_EQ(rig.panel(3), "COM7");
    EXPECT_EQ(rig.state().CommPortNumber, 7);
    EXPECT_FALSE(rig.msc().portOpen());
    rig.scheduler.advanceMs(20000);
    EXPECT_TRUE(rig.panel(2).empty());
    EXPECT_TRUE(rig.radio.received.empty());

    // Picking a port that exists and confirming again checks the link there.
    rig.user.click(f.option(1));
    rig.user.click(f.Command_ok);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(rig.panel(3), "COM1");
    rig.untilResult();
    EXPECT_EQ(rig.panel(2), kLinkGood);
}

TEST(Setup, PortMessageInEnglish) {
    SetupRig rig;
    rig.user.chooseMenu(rig.main().Language_eng);
    rig.confirm(3);
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    EXPECT_EQ(rig.boxes.boxes[0].text, "Communication Port Open Error ！");
    EXPECT_EQ(rig.boxes.boxes[0].title, "Operate Prompt");
}

// Port 5 opens and closes the dialog; port 7 fails and is cancelled. Reopening shows the port that
// was picked in either case.
TEST(Setup, ReopeningShowsTheChosenPort) {
    struct Case {
        int port;
        bool confirmed;  // the port opened and the dialog closed
    };
    for (Case c : {Case{5, true}, Case{7, false}}) {
        SetupRig rig;
        app::Form_setup& f = rig.confirm(c.port);
        EXPECT_EQ(f.isLoaded(), !c.confirmed) << c.port;
        if (!c.confirmed) rig.user.click(f.Command1);
        ASSERT_FALSE(f.isLoaded());
        rig.scheduler.advanceMs(5000);

        rig.openDialog();
        for (int k = 1; k <= 8; ++k) EXPECT_EQ(f.option(k).value(), k == c.port) << c.port << " option " << k;
        if (c.confirmed) {
            EXPECT_EQ(rig.openingPorts(), std::vector<int>{c.port});
            EXPECT_EQ(rig.panel(2), kLinkGood);
        }
    }
}

// Cancel keeps port 1 in the shared state and in panel 3, and no bytes are sent.
TEST(Setup, CancelChangesNothing) {
    SetupRig rig;
    app::Form_setup& f = rig.openDialog();
    rig.user.click(f.option(5));
    rig.user.click(f.Command1);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(rig.state().CommPortNumber, 1);
    EXPECT_EQ(rig.panel(3), "COM1");
    rig.scheduler.advanceMs(5000);
    EXPECT_TRUE(rig.radio.received.empty());
    EXPECT_TRUE(rig.panel(2).empty());
    rig.openDialog();
    EXPECT_TRUE(f.option(1).value());
    EXPECT_FALSE(f.option(5).value());
}

// Choosing the menu while the dialog is loaded does not reset the picked option.
TEST(Setup, ChoosingTheMenuWhileTheDialogIsOpenKeepsItsChoice) {
    SetupRig rig;
    app::Form_setup& f = rig.openDialog();
    rig.user.click(f.option(4));
    rig.user.chooseMenu(rig.main().proc_setup);
    EXPECT_TRUE(f.option(4).value());
    EXPECT_FALSE(f.option(1).value());
}

// The first attempt gets no answer, so after 500 ms it still holds the port. The second Confirm
// then fails to open it: the port box is shown, the dialog stays, and the running check goes on.
TEST(Setup, ConfirmWhileAnAttemptHoldsThePortLeavesTheRunningCheckAlone) {
    SetupRig rig;
    rig.radio.addFault({FaultKind::Silence, 1});
    const platform::Micros t0 = rig.scheduler.now();
    rig.confirm(1);
    rig.scheduler.advanceMs(500);
    ASSERT_TRUE(rig.msc().portOpen());

    app::Form_setup& f = rig.confirm(1);
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    EXPECT_EQ(rig.boxes.boxes[0].text, kPortMessage);
    EXPECT_TRUE(f.isLoaded());
    EXPECT_TRUE(rig.msc().portOpen());

    // The first attempt times out; its retry gets the reply.
    rig.untilResult();
    EXPECT_EQ(rig.panel(2), kLinkGood);
    EXPECT_GT(rig.scheduler.now() - t0, ms(85 + 1000 + 1500));
    EXPECT_EQ(rig.radio.sessionCount(), 2);
    EXPECT_EQ(rig.radio.received.size(), 16u);
    // The ninth byte starts the retry's session. The retry reopens at 1085 + 1500 = 2585 ms after
    // Confirm and sends its first byte 15 ms later; byteMicros is subtracted to get when sending
    // of that byte began.
    EXPECT_EQ(rig.radio.received[8].time - rig.radio.byteMicros, t0 + ms(2585 + 15));
    EXPECT_FALSE(rig.msc().portOpen());
    EXPECT_TRUE(f.isLoaded());
}

TEST(Setup, ConfirmDuringTheRetryPauseOfAnEarlierCheckEndsWithOneResult) {
    // The first attempt's time-out comes 1085 ms after Confirm, then 1500 ms of pause.
    for (long offset : {1L, 750L, 1499L}) {
        SetupRig rig;
        rig.radio.addFault({FaultKind::Silence, 1});
        rig.confirm(1);
        rig.scheduler.advanceMs(1085 + offset);
        ASSERT_FALSE(rig.msc().portOpen()) << offset;
        ASSERT_TRUE(rig.main().Timer3.enabled()) << offset;

        const platform::Micros t1 = rig.scheduler.now();
        app::Form_setup& f = rig.confirm(1);
        EXPECT_FALSE(f.isLoaded()) << offset;
        EXPECT_TRUE(rig.boxes.boxes.empty()) << offset;
        rig.untilResult();
        EXPECT_EQ(rig.panel(2), kLinkGood) << offset;
        EXPECT_LT(rig.scheduler.now() - t1, ms(200)) << offset;
        EXPECT_FALSE(rig.msc().portOpen()) << offset;

        // The earlier check's retry is gone: nothing more is sent.
        rig.scheduler.advanceMs(20000);
        EXPECT_EQ(rig.radio.sessionCount(), 2) << offset;
        EXPECT_EQ(rig.radio.received.size(), 16u) << offset;
        EXPECT_EQ(rig.panel2, std::vector<std::string>{kLinkGood}) << offset;
        EXPECT_FALSE(rig.msc().portOpen()) << offset;
    }
}

// Exit unloads the open dialog along with the main window and ends the program.
TEST(Setup, ExitUnloadsTheOpenDialogs) {
    SetupRig rig;
    app::Form_setup& f = rig.openDialog();
    rig.user.chooseMenu(rig.main().Menu_Exit);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_FALSE(rig.program.running());
}

}  // namespace
