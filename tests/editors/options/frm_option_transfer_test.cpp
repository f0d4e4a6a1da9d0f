// The settings editor against the simulated radio on the virtual clock:
// the read and write of the settings area, retries, refusals.
#include <gtest/gtest.h>

#include <algorithm>

#include "frm_option_fixture.h"

namespace option_test {
namespace {

using support::FaultKind;
using support::FrameKind;

// Records every caption of the counter label and every value of the progress bar as their models
// change, so tests can check how a transfer reports its steps.
struct OptionTransfer : OptionFixture {
    std::vector<std::string> counter;
    std::vector<int> progress;

    OptionTransfer() {
        // A seeded memory: every byte differs from the 0xFF of an erased radio.
        for (std::size_t a = 0; a < rig.radio.memory.size(); ++a)
            rig.radio.memory[a] = static_cast<std::uint8_t>((a * 7 + 3) % 0xFF);
    }
    frm_option& openRecording() {
        auto& f = open();
        // The callbacks read through w, which holds the same window that open() returned.
        f.Label_tr_count.onModelChanged = [this] { counter.push_back(w->Label_tr_count.caption()); };
        f.ProgressBar1.onModelChanged = [this] { progress.push_back(w->ProgressBar1.value()); };
        return f;
    }
    std::vector<std::uint16_t> addresses(FrameKind kind) const {
        std::vector<std::uint16_t> out;
        // Returns the addresses of the received frames of one kind, in the order they arrived.
        for (const auto& f : rig.radio.framesOf(kind)) out.push_back(f.address);
        return out;
    }
    Bytes memory(std::uint16_t address, std::size_t n) const {
        // Copies n bytes of radio memory starting at address; the caller keeps address + n within
        // the memory.
        return Bytes(rig.radio.memory.begin() + address, rig.radio.memory.begin() + address + n);
    }
    Bytes rowBytes(const std::vector<int>& row) const { return Bytes(row.begin(), row.end()); }
};

// The eleven write frames of a fresh window, in order: four rows from 0x0E20, three frames at
// 0x0F00, then 0x0F10 to 0x0F30, and one at 0x0EC0. The first two at 0x0F00 carry zeros; the third
// writes the row that stays.
const std::vector<std::uint16_t> kWriteAddresses{0x0E20, 0x0E30, 0x0E40, 0x0E50, 0x0F00, 0x0F00,
                                                 0x0F00, 0x0F10, 0x0F20, 0x0F30, 0x0EC0};

TEST_F(OptionTransfer, ReadsFiveBlocksAndShowsWhatTheRadioHolds) {
    // A record and two VFOs in the radio.
    rig.radio.memory[0x0E20 + 5] = 7;         // time-out 120 s
    rig.radio.memory[0x0E20 + 42] = 0x20;     // synchronous display
    rig.radio.memory[0x0E20 + 3] = 1;         // dual watch, cleared by the display rule
    // Byte 46 becomes the channel-total box's "64", while the shared ChannelCount stays at 128.
    rig.radio.memory[0x0E20 + 46] = 64;
    // One digit per byte from byte 8: 1, 4, 5, 5, 2, 5 is shown as "145.52500".
    const Bytes freqA{0, 0, 0, 0, 0, 0, 0, 0, 1, 4, 5, 5, 2, 5, 0, 0};
    std::copy(freqA.begin(), freqA.end(), rig.radio.memory.begin() + 0x0F00);
    rig.radio.memory[0x0F10 + 10] = 0;  // VHF
    auto& f = openRecording();
    user.click(f.Command_read);
    EXPECT_EQ(f.Label_tr_count.caption(), "正在与对讲机联络 ！");
    runUntilIdle();
    // Read requests step 0x40 from 0x0E20, which gives five blocks. The first request holds the
    // address as 0x0E, 0x20, followed by 0x40.
    EXPECT_EQ(addresses(FrameKind::ReadRequest), (std::vector<std::uint16_t>{0x0E20, 0x0E60, 0x0EA0, 0x0EE0, 0x0F20}));
    EXPECT_EQ(rig.radio.framesOf(FrameKind::ReadRequest)[0].bytes, (Bytes{0x06, 0x53, 0x0E, 0x20, 0x40}));
    std::vector<int> steps;
    // Keeps only the distinct progress values, so repeated notifications of the same value do not
    // matter.
    for (int p : progress)
        if (steps.empty() || steps.back() != p) steps.push_back(p);
    EXPECT_EQ(steps, (std::vector<int>{0, 50, 66, 83, 100}));
    EXPECT_NE(std::find(counter.begin(), counter.end(), "正在读取 6 数据块"), counter.end());
    EXPECT_EQ(f.Label_tr_count.caption(), "可选参数读出正常 ！");
    ASSERT_EQ(boxTexts(), std::vector<std::string>{"从对讲机中读取数据完毕 ！"});
    EXPECT_EQ(f.Combo_tot.text(), "120");
    EXPECT_EQ(f.Check_chann_syn.value(), 1);
    // Dual watch was set in the radio, but with synchronous display on, the box is cleared and the
    // A/B list is disabled.
    EXPECT_EQ(f.Check_tdr.value(), 0);
    EXPECT_FALSE(f.Combo_Tdr_ab.enabled());
    EXPECT_EQ(f.Text_chann_total.text(), "64");
    EXPECT_EQ(rig.state.ChannelCount, 128);
    EXPECT_EQ(f.Text_Freq_a.text(), "145.52500");
    EXPECT_EQ(rig.panels[2], "与对讲机数据通讯正常");
}

TEST_F(OptionTransfer, AFreshWindowWritesElevenFramesTouchingOnlyTheSettingsArea) {
    const auto before = rig.radio.memory;
    rig.state.LanguageChinese = false;
    auto& f = openRecording();
    user.click(f.Command_write);
    runUntilIdle();
    EXPECT_EQ(addresses(FrameKind::Write), kWriteAddresses);
    EXPECT_TRUE(rig.radio.framesOf(FrameKind::EmptyRecord).empty());
    const auto frames = rig.radio.framesOf(FrameKind::Write);
    // Frames 4, 5 and 10 (two at 0x0F00 and the one at 0x0EC0) carry 16 zero bytes after their
    // five-byte header.
    for (int i : {4, 5, 10}) EXPECT_EQ(Bytes(frames[i].bytes.begin() + 5, frames[i].bytes.end()), Bytes(16, 0));
    for (int r = 0; r < 4; ++r) EXPECT_EQ(memory(0x0E20 + 16 * r, 16), rowBytes(kDefaultRows[r])) << r;
    for (int r = 6; r < 10; ++r) EXPECT_EQ(memory(0x0F00 + 16 * (r - 6), 16), rowBytes(kDefaultRows[r])) << r;
    EXPECT_EQ(memory(0x0EC0, 16), Bytes(16, 0));
    // Every byte outside 0x0E20–0x0E5F, 0x0EC0–0x0ECF and 0x0F00–0x0F3F must keep its seeded
    // value.
    for (std::size_t a = 0; a < before.size(); ++a) {
        const bool written = (a >= 0x0E20 && a < 0x0E60) || (a >= 0x0EC0 && a < 0x0ED0) || (a >= 0x0F00 && a < 0x0F40);
        if (!written) {
            ASSERT_EQ(rig.radio.memory[a], before[a]) << std::hex << a;
        }
    }
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Complete writing optional parameters to the transceiver."});
    EXPECT_EQ(rig.boxes.boxes[0].title, "Operate Prompt");
    EXPECT_EQ(f.Label_tr_count.caption(), "Complete writing optional parameters ");
}

TEST_F(OptionTransfer, AReadThenAWriteGivesTheRadioItsOwnBytesAndAnEditOnlyItsBytes) {
    // A clean image: what this window writes, with some settings changed.
    auto& f = open();
    pickItem(f.Combo_tot, "300");
    pickItem(f.Combo_Band_B, "UHF0");
    pickItem(f.Combo_t_ctdcs_a, "88.5");
    user.click(f.Check_bcl);
    user.click(f.Command_write);
    runUntilIdle();
    // Snapshot of the radio after the first window's write. A new window that reads it and writes
    // it back must reproduce every byte.
    const auto clean = rig.radio.memory;
    w.reset();
    rig.boxes.boxes.clear();
    auto& g = open();
    user.click(g.Command_read);
    runUntilIdle();
    EXPECT_EQ(g.Combo_t_ctdcs_a.text(), "88.5");
    user.click(g.Command_write);
    runUntilIdle();
    EXPECT_EQ(rig.radio.memory, clean);

    // Each edit changes only its own bytes.
    struct Edit {
        std::function<void()> apply;
        std::vector<std::uint16_t> addresses;
    };
    // Each edit lists exactly the addresses it should change; for example, band A set to UHF1
    // changes 0x0F08 to 0x0F0A and 0x0F1A.
    const Edit edits[] = {
        {[&] { pickItem(g.Combo_Band_A, "UHF1"); }, {0x0F08, 0x0F09, 0x0F0A, 0x0F1A}},
        {[&] {
             user.focus(g.Text_Freq_b);
             typeOver(g.Text_Freq_b, "351.5");
             // Moving focus to Text_Freq_a makes Text_Freq_b lose focus before Write is clicked.
             user.focus(g.Text_Freq_a);
         },
         {0x0F2A, 0x0F2B, 0x0F2C, 0x0F2D}},
        {[&] { pickItem(g.Combo_r_ctdcs_b, "D023N"); }, {0x0F36}},
        {[&] { user.click(g.Check_Beep); }, {0x0E2F}},
    };
    for (const auto& edit : edits) {
        // Taken fresh before each edit, so only that edit's changes are compared.
        const auto before = rig.radio.memory;
        edit.apply();
        user.click(g.Command_write);
        runUntilIdle();
        std::vector<std::uint16_t> changed;
        for (std::size_t a = 0; a < before.size(); ++a)
            if (rig.radio.memory[a] != before[a]) changed.push_back(static_cast<std::uint16_t>(a));
        EXPECT_EQ(changed, edit.addresses);
    }
}

TEST_F(OptionTransfer, ADroppedAcknowledgementRetriesFromRowZeroWithTheRowsOfThePress) {
    auto& f = open();
    // The sixth frame's acknowledgement is lost: frame numbers count from the
    // radio's first write frame.
    rig.radio.addFault({FaultKind::DropAck, 6, 1});
    user.click(f.Command_write);
    // Waits up to 10 s for the engine to stop being busy; Timer3 being enabled marks the retry
    // pause.
    for (int i = 0; i < 100 && f.engine.busy(); ++i) rig.advanceMs(100);
    ASSERT_TRUE(f.Timer3.enabled());
    // An edit in the pause does not reach the retry; Default is free here.
    pickItem(f.Combo_tot, "600");
    runUntilIdle();
    const auto writes = addresses(FrameKind::Write);
    // Six frames went out before the lost acknowledgement, then the retry sent all eleven again
    // from the first row.
    ASSERT_EQ(writes.size(), 17u);
    EXPECT_EQ(std::vector<std::uint16_t>(writes.begin() + 6, writes.end()), kWriteAddresses);
    // The rows match the defaults, not Combo_tot's 600, so the retry used the rows captured when
    // Write was pressed.
    EXPECT_EQ(memory(0x0E20, 16), rowBytes(kDefaultRows[0]));
    EXPECT_EQ(memory(0x0F00, 16), rowBytes(kDefaultRows[6]));
}

TEST_F(OptionTransfer, OpeningClearsTheWindowsOwnRowsAndLeavesTheSharedReplyBuffer) {
    // Another window's read stands in the shared buffer.
    rig.state.RxBlockBuffer[3][10] = 0x5A;
    auto& f = open();
    user.click(f.Command_read);
    runUntilIdle();
    // After the read, the engine's reply rows hold data, so the zeros checked after reopening come
    // from clearing them.
    ASSERT_NE(f.engine.replyRows()[2][5], 0);
    user.click(f.Command_close);
    // Reopening zeroes the window's reply rows and image, while the shared RxBlockBuffer keeps the
    // other window's 0x5A.
    open();
    for (const auto& row : f.engine.replyRows())
        for (int v : row) ASSERT_EQ(v, 0);
    for (const auto& row : f.image())
        for (int v : row) ASSERT_EQ(v, 0);
    EXPECT_EQ(rig.state.RxBlockBuffer[3][10], 0x5A);
}

TEST_F(OptionTransfer, ASilentRadioGetsFourOpeningsThenTheFaultText) {
    rig.radio.switchedOff = true;
    auto& f = open();
    user.click(f.Command_read);
    runUntilIdle(30000);
    // With no answer, the radio sees four opening frames, then panel 2 shows the fault text and no
    // box appears.
    EXPECT_EQ(rig.radio.framesOf(FrameKind::Opening).size(), 4u);
    EXPECT_EQ(rig.panels[2], "联机故障 ！");
    EXPECT_TRUE(rig.boxes.boxes.empty());
}

TEST_F(OptionTransfer, AHeldPortGivesOnlyThePortMessage) {
    rig.radio.setPortHeld(1);
    auto& f = open();
    user.click(f.Command_read);
    // A held port is refused at once: one port box, no progress bar and no transfer under way.
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"通讯端口打开错误，请正确设置通讯端口 ！"});
    EXPECT_FALSE(f.ProgressBar1.visible());
    EXPECT_FALSE(f.engine.underWay());
}

TEST_F(OptionTransfer, EveryButtonIsRefusedDuringATransferAndCloseAlsoInThePause) {
    auto& f = open();
    user.click(f.Command_read);
    rig.advanceMs(20);
    ASSERT_TRUE(f.engine.busy());
    // Each button clicked during the read gives the same busy box, and Open does not load its
    // dialog.
    for (auto* button : {&f.Command_read, &f.Command_write, &f.Command_def, &f.Command_open, &f.Command_save}) {
        rig.boxes.boxes.clear();
        user.click(*button);
        EXPECT_EQ(boxTexts(), std::vector<std::string>{"正在与对讲机进行读写操作 ！"}) << button->name();
    }
    EXPECT_FALSE(dialogs[common::FileDialogKind::OpenMenu].isLoaded());
    rig.boxes.boxes.clear();
    user.click(f.Command_close);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"正在进行读写操作,请勿关窗口 ！,"});
    EXPECT_TRUE(f.isLoaded());
    // closeBox returns false because the window refuses to close while the read runs.
    EXPECT_FALSE(user.closeBox(f));
    runUntilIdle();

    // A write cut short: in the retry pause neither Close nor the close box
    // lets the window go.
    rig.radio.addFault({FaultKind::Silence, rig.radio.sessionCount() + 1, 1});
    user.click(f.Command_write);
    for (int i = 0; i < 100 && !f.Timer3.enabled(); ++i) rig.advanceMs(100);
    ASSERT_TRUE(f.Timer3.enabled());
    rig.boxes.boxes.clear();
    user.click(f.Command_close);
    EXPECT_FALSE(user.closeBox(f));
    // One refusal box each from Close and from the close box.
    EXPECT_EQ(rig.boxes.boxes.size(), 2u);
    EXPECT_TRUE(f.isLoaded());
    runUntilIdle();
    user.click(f.Command_close);
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(OptionTransfer, InEnglishTheBusyAndCloseRefusalsAreTitledOperatePromptLowerCase) {
    rig.state.LanguageChinese = false;
    auto& f = open();
    user.click(f.Command_write);
    rig.advanceMs(20);
    ASSERT_TRUE(f.engine.busy());
    user.click(f.Command_def);
    user.click(f.Command_close);
    // Default and Close during the write give one box each, both titled with a lower-case
    // "prompt".
    ASSERT_EQ(rig.boxes.boxes.size(), 2u);
    EXPECT_EQ(rig.boxes.boxes[0].text, "Read-write operating with transceiver .");
    EXPECT_EQ(rig.boxes.boxes[1].text, "Read-write operating，don't close the window.,");
    for (const auto& box : rig.boxes.boxes) EXPECT_EQ(box.title, "Operate prompt") << box.text;
}

TEST_F(OptionTransfer, DefaultAndReadAreFreeInTheRetryPauseAndANewReadReplacesTheRetry) {
    rig.radio.addFault({FaultKind::Silence, rig.radio.sessionCount() + 1, 1});
    rig.radio.memory[0x0E20 + 46] = 64;  // a count the box takes without a message
    auto& f = open();
    user.click(f.Command_read);
    for (int i = 0; i < 100 && !f.Timer3.enabled(); ++i) rig.advanceMs(100);
    ASSERT_TRUE(f.Timer3.enabled());
    rig.state.ChannelCount = 64;
    user.click(f.Command_def);
    // Default in the pause shows no box, restores ChannelCount to 128 and hides the progress bar.
    EXPECT_TRUE(rig.boxes.boxes.empty());
    EXPECT_EQ(rig.state.ChannelCount, 128);
    EXPECT_FALSE(f.ProgressBar1.visible());
    user.click(f.Command_read);
    runUntilIdle();
    rig.advanceMs(5000);
    // Only two opening frames: the silenced session and the new read. The paused retry is dropped,
    // and the read gives one success box.
    EXPECT_EQ(rig.radio.framesOf(FrameKind::Opening).size(), 2u);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"从对讲机中读取数据完毕 ！"});
}

TEST_F(OptionTransfer, AnEnterInAToneListThenAReadKeepsTheRadiosTone) {
    rig.radio.memory[0x0F10 + 6] = 0x75;  // 88.5 Hz
    rig.radio.memory[0x0F10 + 7] = 0x03;
    auto& f = open();
    user.focus(f.Combo_r_ctdcs_a);
    // Escape in the tone list sets ToneKeyTyped. The read must still show the radio's tone, and
    // writing it back keeps 0x75, 0x03 at 0x0F16.
    user.key(f.Combo_r_ctdcs_a, platform::keys::Escape);
    ASSERT_TRUE(f.ToneKeyTyped);
    user.click(f.Command_read);
    runUntilIdle();
    EXPECT_EQ(f.Combo_r_ctdcs_a.text(), "88.5");
    rig.boxes.boxes.clear();
    user.click(f.Command_write);
    runUntilIdle();
    EXPECT_EQ(memory(0x0F16, 2), (Bytes{0x75, 0x03}));
}

TEST_F(OptionTransfer, ABadFrequencyThenAClickOnWriteSendsNothing) {
    auto& f = open();
    user.focus(f.Text_Freq_a);
    // A frequency below the band, typed into box A, stops Write before any byte is sent. It shows
    // one range box and sets the box to "136.02500".
    typeOver(f.Text_Freq_a, "99");
    user.click(f.Command_write);
    rig.advanceMs(3000);
    EXPECT_TRUE(rig.radio.received.empty());
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"当前工作频率超出范围 ！"});
    EXPECT_EQ(f.Text_Freq_a.text(), "136.02500");
}

}  // namespace
}  // namespace option_test
