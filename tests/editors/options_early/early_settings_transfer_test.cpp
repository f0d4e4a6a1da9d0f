// The earlier settings window against the simulated radio on the virtual
// clock: its read of five blocks, its write of eleven frames, failures and
// retries, and the decoding of what a radio holds.
#include <gtest/gtest.h>

#include <algorithm>

#include "early_settings_fixture.h"
#include "link/access_values.h"

namespace early_test {
namespace {

using support::FaultKind;
using support::FrameKind;
using Bytes = platform::Bytes;
using Texts = std::vector<std::string>;

// Drives the settings window against the simulated radio on the virtual clock: a test sets the
// radio's memory, band or faults, clicks read or write, lets runUntilIdle step the clock in 100 ms
// steps until the engine stops, and then checks the frames the radio logged by kind, the radio's
// memory, the window's fields, the message boxes and the status panels. EarlyTransfer adds
// recorders hung on the counter label and the progress bar, plus helpers that fill or copy ranges
// of radio memory. Any fault or band change must be set before the click, since the session starts
// on the click itself.
struct EarlyTransfer : EarlyFixture {
    // Every caption the counter label takes after the hooks are set, in order, repeats included.
    std::vector<std::string> counter;
    // Progress values with consecutive repeats dropped, so it lists each change and not each
    // notification.
    std::vector<int> progress;

    // Use this instead of open() when a test checks counter or progress; the hooks are attached
    // after load(), so whatever load sets is not recorded.
    EarlySettingsWindow& openRecording() {
        auto& f = open();
        // The lambda reads through w, which open() has just set, rather than holding on to f.
        f.Label_tr_count.onModelChanged = [this] { counter.push_back(w->Label_tr_count.caption()); };
        f.ProgressBar1.onModelChanged = [this] {
            // A value equal to the last one recorded is skipped, so a bar set twice to 50 appears
            // once.
            if (progress.empty() || progress.back() != w->ProgressBar1.value()) progress.push_back(w->ProgressBar1.value());
        };
        return f;
    }
    // The end address is inclusive: fill(0x0E20, 0x0F5F, 0) clears 0x0F5F - 0x0E20 + 1 = 320
    // bytes, the whole range the read fetches.
    void fill(std::uint16_t from, std::uint16_t to, std::uint8_t value) {
        std::fill(rig.radio.memory.begin() + from, rig.radio.memory.begin() + to + 1, value);
    }
    // Copies n bytes starting at address, for comparing against an expected Bytes.
    Bytes memory(std::uint16_t address, std::size_t n) const {
        return Bytes(rig.radio.memory.begin() + address, rig.radio.memory.begin() + address + n);
    }
    // Addresses of the logged frames of one kind, in the order the radio received them.
    std::vector<std::uint16_t> addresses(FrameKind kind) const {
        std::vector<std::uint16_t> out;
        for (const auto& f : rig.radio.framesOf(kind)) out.push_back(f.address);
        return out;
    }
};

// Five blocks 0x40 apart cover 0x0E20 to 0x0F5F; the last byte of each read request, 0x40, matches
// that step.
const std::vector<std::uint16_t> kReadAddresses{0x0E20, 0x0E60, 0x0EA0, 0x0EE0, 0x0F20};
// Eleven 16-byte frames in send order, 0x0F00 three times over; each write header ends in 0x10,
// matching the 16-byte steps.
const std::vector<std::uint16_t> kWriteAddresses{0x0E20, 0x0E30, 0x0E40, 0x0E50, 0x0F00, 0x0F00,
                                                 0x0F00, 0x0F10, 0x0F20, 0x0F30, 0x0EC0};

TEST_F(EarlyTransfer, ReadOpensWithTheBandSequenceAndFetchesFiveBlocks) {
    // The radio names a band of 136 to 174, which the read must carry into the shared state and
    // the panels.
    rig.radio.bandLow = 136;
    rig.radio.bandHigh = 174;
    auto& f = openRecording();
    user.click(f.Command_read);
    // The first caption is set by the click itself, before the clock moves.
    EXPECT_EQ(f.Label_tr_count.caption(), "正在与对讲机联络 ！");
    EXPECT_TRUE(f.ProgressBar1.visible());
    runUntilIdle();

    const auto openings = rig.radio.framesOf(FrameKind::Opening);
    ASSERT_EQ(openings.size(), 1u);
    EXPECT_EQ(openings[0].bytes, Bytes(radiolink::kBandHandshakeBytes.begin(), radiolink::kBandHandshakeBytes.end()));
    EXPECT_EQ(addresses(FrameKind::ReadRequest), kReadAddresses);
    EXPECT_EQ(rig.radio.framesOf(FrameKind::ReadRequest)[0].bytes, (Bytes{0x06, 0x53, 0x0E, 0x20, 0x40}));
    // Each later request follows the 0x06 that answered the reply before it.
    EXPECT_EQ(rig.radio.framesOf(FrameKind::ReadRequest)[1].bytes, (Bytes{0x06, 0x53, 0x0E, 0x60, 0x40}));
    // Rows 2 to 6 of the receive buffer hold the five replies, and bytes 2 and 3 of each echo the
    // address asked for: row 2 gives 0x0E << 8 | 0x20 = 0x0E20.
    for (int r = 2; r <= 6; ++r)
        EXPECT_EQ((f.RxBlockBuffer()[r][2] << 8) | f.RxBlockBuffer()[r][3], kReadAddresses[r - 2]) << r;
    EXPECT_EQ(rig.radio.framesOf(FrameKind::Ack).size(), 1u);  // the fifth reply's 0x06 leads no request

    // Each value after the opening 0 fits n * 100 / 6 truncated for the block numbers 3 to 6 shown
    // in the captions: 4 * 100 / 6 = 66.
    EXPECT_EQ(progress, (std::vector<int>{0, 50, 66, 83, 100}));
    EXPECT_EQ(counter, (Texts{"正在与对讲机联络 ！", "正在读取 3 数据块", "正在读取 4 数据块", "正在读取 5 数据块",
                              "正在读取 6 数据块", "可选参数读出正常 ！"}));
    // The count check fires while the record is decoded, so its warning comes before the
    // completion box.
    EXPECT_EQ(boxTexts(), (Texts{"信道数在 1 - 128 之间选择", "从对讲机中读取数据完毕 ！"}));  // an erased radio
    EXPECT_EQ(rig.panels[2], "与对讲机数据通讯正常");
    EXPECT_EQ(rig.panels[8], " 136-- 174 MHZ");
    EXPECT_EQ(rig.panels[10], " 136-- 174 MHZ");
    // Panel 4 is never written by a read.
    EXPECT_EQ(rig.panels.count(4), 0u);
    EXPECT_EQ(rig.state.BandALow, 136);
    // The band high is stored one above what the radio named (174 becomes 175), while the panels
    // show 174.
    EXPECT_EQ(rig.state.BandBHigh, 175);
    EXPECT_EQ(rig.state.BandLowMHz, 136);
    EXPECT_EQ(rig.state.BandHighMHz, 175);
    // The port is closed once the read has ended.
    EXPECT_FALSE(f.MSC.portOpen());

    // The defaults now come from the band the radio named.
    user.click(f.Command_def);
    // With the band now 136 to 175 the defaults are low + 0.025 = 136.02500 for A, high - 1 +
    // 0.625 = 174.62500 for B and high - 1 = 174 for the upper limit; the start-up band 400 to 471
    // gives 400.02500, 470.62500 and 470 the same way.
    EXPECT_EQ(f.Text_Freq_a.text(), "136.02500");
    EXPECT_EQ(f.Text_Freq_b.text(), "174.62500");
    EXPECT_EQ(f.Text_pvfo_d1.text(), "174");
}

TEST_F(EarlyTransfer, EnglishTextsOfARead) {
    rig.state.LanguageChinese = false;
    fill(0x0E20, 0x0F5F, 0x00);
    // Offset 46 of the record set to 100 keeps the channel-count warning away, so only the
    // completion box appears, unlike the all-zero read below.
    rig.radio.memory[0x0E20 + 46] = 100;
    auto& f = openRecording();
    user.click(f.Command_read);
    runUntilIdle();
    // The language is read when each caption and box is made.
    EXPECT_EQ(counter.front(), "Connecting with transceiver. ");
    EXPECT_EQ(counter[1], "Reading 3 Data Block");
    EXPECT_EQ(f.Label_tr_count.caption(), "Read optional parameters in gear. ");
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    EXPECT_EQ(rig.boxes.boxes[0].text, "Complete reading the data from transceiver.");
    EXPECT_EQ(rig.boxes.boxes[0].title, "Operate Prompt");
    EXPECT_EQ(rig.panels[2], "Connect well with radio.");
}

TEST_F(EarlyTransfer, WriteSendsElevenFramesThroughTheAddressTable) {
    auto& f = openRecording();
    user.click(f.Command_write);
    runUntilIdle();
    EXPECT_EQ(addresses(FrameKind::Write), kWriteAddresses);
    // Ten frame captions 0 to 9 step the bar by 10 each.
    EXPECT_EQ(progress, (std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    Texts writing;
    for (int n = 0; n <= 9; ++n) writing.push_back("正在写入  " + std::to_string(n) + "  数据块");
    Texts expected{"正在与对讲机联络 ！"};
    expected.insert(expected.end(), writing.begin(), writing.end());
    expected.push_back("可选参数写入完毕 ！");
    EXPECT_EQ(counter, expected);
    EXPECT_EQ(boxTexts(), Texts{"向对讲机写入可选参数完毕 ！"});
    EXPECT_EQ(f.ProgressBar1.value(), 100);
    EXPECT_FALSE(f.MSC.portOpen());
    const auto frames = rig.radio.framesOf(FrameKind::Write);
    EXPECT_EQ(Bytes(frames[0].bytes.begin(), frames[0].bytes.begin() + 5), (Bytes{0x06, 0x58, 0x0E, 0x20, 0x10}));
    // VFO A's frequency is one decimal digit per byte at offsets 8 to 15: 4,0,0,0,2,5,0,0 reads as
    // the default 400.02500.
    EXPECT_EQ(memory(0x0F00, 16), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 2, 5, 0, 0}));
    // The 0x0EC0 frame carries sixteen zero bytes.
    EXPECT_EQ(memory(0x0EC0, 16), Bytes(16, 0));
}

TEST_F(EarlyTransfer, AnErasedRadioReadsAsTheLastItems) {
    auto& f = open();
    user.click(f.Command_read);
    runUntilIdle();
    // Bytes past the end of a list select its last item: 600 is the last of the forty timer steps
    // and 30 the last of 0 to 30.
    EXPECT_EQ(f.Combo_tot.text(), "600");
    EXPECT_EQ(f.Combo_Tdr_ab.text(), "B Band");
    EXPECT_EQ(f.Combo_ptt_lt.text(), "30");
    EXPECT_EQ(f.Check_tdr.value(), 0);  // cleared by synchronous display
    EXPECT_FALSE(f.Combo_Tdr_ab.enabled());
    EXPECT_EQ(f.Check_comp.value(), 0);  // cleared by the scramblers
    EXPECT_EQ(f.Check_chann_syn.value(), 1);
    EXPECT_EQ(f.Check_Beep.value(), 1);
    EXPECT_TRUE(f.Option_chann.value());
    EXPECT_TRUE(f.Option_band_b.value());
    EXPECT_EQ(f.Text_chann_total.text(), "128");
    // The six password bytes are printed in decimal and joined, so six 255s give eighteen
    // characters.
    EXPECT_EQ(f.Text_menu_pwd.text(), "255255255255255255");
    // A limit shows the last three nibbles of its two bytes in decimal: four 15s give 151515,
    // while 0x00, 0x66 gives 066 below.
    EXPECT_EQ(f.Text_pvfo_t0.text(), "151515");
    for (const auto* freq : {&f.Text_Freq_a, &f.Text_Freq_b}) EXPECT_EQ(freq->text(), ".");
    for (const auto* c : {&f.Combo_Offset_A, &f.Combo_offset_b}) EXPECT_EQ(c->text(), "99.950");
    for (const auto* c : {&f.Combo_r_ctdcs_a, &f.Combo_t_ctdcs_a, &f.Combo_r_ctdcs_b, &f.Combo_t_ctdcs_b})
        EXPECT_EQ(c->text(), "OFF");
    EXPECT_EQ(f.Combo_txp_a.text(), "LOW");
    EXPECT_EQ(f.Combo_wn_b.text(), "NARROR");
    EXPECT_EQ(f.Combo_scr_a.text(), "8");
}

TEST_F(EarlyTransfer, AnAllZeroRecordReadsAsTheFirstItems) {
    // All 320 bytes of the read range are zero, so every list byte selects item 0.
    fill(0x0E20, 0x0F5F, 0x00);
    auto& f = open();
    user.click(f.Command_read);
    runUntilIdle();
    // A count of zero is outside 1 to 128, so the warning comes and the box shows 128.
    EXPECT_EQ(boxTexts(), (Texts{"信道数在 1 - 128 之间选择", "从对讲机中读取数据完毕 ！"}));
    EXPECT_EQ(f.Text_chann_total.text(), "128");
    EXPECT_EQ(f.Combo_sql_le.text(), "0");
    EXPECT_EQ(f.Combo_voice.listIndex(), 0);
    EXPECT_TRUE(f.Option_freq.value());
    EXPECT_TRUE(f.Option_band_a.value());
    for (const auto* b : {&f.Check_tdr, &f.Check_ANI, &f.Check_radio, &f.Check_comp}) EXPECT_EQ(b->value(), 0);
    EXPECT_EQ(f.Text_pvfo_d0.text(), "000");
    EXPECT_EQ(f.Text_Freq_a.text(), "00.00000");
}

TEST_F(EarlyTransfer, AReplyWithThePlainCheckByteIsRefused) {
    // A radio replying with the plain check byte to the band sequence counts as no answer: all
    // four attempts are made and no block is requested.
    rig.radio.setReplyForm(radiolink::kBandHandshakeBytes, support::ReplyForm::Ident);
    auto& f = open();
    user.click(f.Command_read);
    runUntilIdle();
    EXPECT_EQ(rig.radio.framesOf(FrameKind::Opening).size(), 4u);
    EXPECT_TRUE(rig.radio.framesOf(FrameKind::ReadRequest).empty());
    EXPECT_EQ(rig.panels[2], "联机故障 ！");
}

TEST_F(EarlyTransfer, SilenceGivesFourAttemptsThenTheFaultText) {
    // With no reply at all the engine runs its full four attempts.
    rig.radio.switchedOff = true;
    auto& f = open();
    user.click(f.Command_read);
    runUntilIdle();
    const auto openings = rig.radio.framesOf(FrameKind::Opening);
    ASSERT_EQ(openings.size(), 4u);
    // Each attempt: 15 + 7 x 10 ms of sending, 1000 ms of waiting, 1500 ms of pause.
    for (std::size_t i = 1; i < openings.size(); ++i)
        EXPECT_EQ(openings[i].time - openings[i - 1].time, (85 + 1000 + 1500) * 1000) << i;
    EXPECT_EQ(rig.panels[2], "联机故障 ！");
    // A failed link shows only the panel text, no message box.
    EXPECT_TRUE(rig.boxes.boxes.empty());
    EXPECT_FALSE(f.MSC.portOpen());
}

TEST_F(EarlyTransfer, ATimeOutMidWriteRestartsFromTheOpeningWithTheRowsOfThePress) {
    auto& f = open();
    // The fifth frame's acknowledgement is dropped once, so the first session ends after five
    // frames.
    rig.radio.addFault({FaultKind::DropAck, 5, 1});
    user.click(f.Command_write);
    // Edits made during the transfer do not reach it.
    f.Text_Freq_a.setText("450.00000");
    runUntilIdle();
    // The retry is a whole new session, starting again with the opening sequence.
    EXPECT_EQ(rig.radio.sessionCount(), 2);
    const auto frames = addresses(FrameKind::Write);
    ASSERT_EQ(frames.size(), 5u + 11u);
    // The retry resends all eleven frames, not just those after the lost one.
    EXPECT_EQ(std::vector<std::uint16_t>(frames.begin() + 5, frames.end()), kWriteAddresses);
    // The digits are 400.02500, the value at the press, not the 450.00000 typed later.
    EXPECT_EQ(memory(0x0F08, 8), (Bytes{4, 0, 0, 0, 2, 5, 0, 0}));
    EXPECT_EQ(boxTexts(), Texts{"向对讲机写入可选参数完毕 ！"});
}

TEST_F(EarlyTransfer, ReadInTheRetryPauseStartsAfreshAndEndsOnce) {
    auto& f = open();
    // The first reply goes unanswered, so the read times out at 1085 ms and then pauses before
    // retrying.
    rig.radio.addFault({FaultKind::Silence, 1, 1});
    user.click(f.Command_read);
    rig.advanceMs(1200);  // timed out, pausing
    ASSERT_TRUE(f.engine.underWay());
    ASSERT_FALSE(f.engine.busy());
    // A click in the pause is accepted, since the engine is under way but not busy, and starts a
    // new session in place of the pending retry.
    user.click(f.Command_read);
    runUntilIdle();
    EXPECT_EQ(rig.radio.sessionCount(), 2);
    // Five requests in all, and one completion box: the abandoned retry never runs.
    EXPECT_EQ(rig.radio.framesOf(FrameKind::ReadRequest).size(), 5u);
    EXPECT_EQ(boxTexts(), (Texts{"信道数在 1 - 128 之间选择", "从对讲机中读取数据完毕 ！"}));
}

TEST_F(EarlyTransfer, ThePortHeldByTheOtherFormGivesThePortMessage) {
    auto& f = open();
    // A second window on the same link shares the port with the first.
    EarlySettingsWindow tune(rig.services, rig.state, rig.link, dialogs, "frm_Adj_Tune", common::FileOwner::AdjTune);
    tune.load();
    user.click(f.Command_read);
    ASSERT_TRUE(f.MSC.portOpen());
    user.click(tune.Command_write);
    // The port message is the only result: the second window never becomes busy or shows its bar.
    EXPECT_EQ(rig.boxes.boxes.back().text, "通讯端口打开错误，请正确设置通讯端口 ！");
    EXPECT_FALSE(tune.engine.busy());
    EXPECT_FALSE(tune.ProgressBar1.visible());
    runUntilIdle();
    // The first window was reading, so zero write frames proves the second sent nothing.
    EXPECT_EQ(rig.radio.writeFrameCount(), 0);
}

TEST_F(EarlyTransfer, ARetryWhosePortDoesNotOpenEndsThere) {
    rig.radio.switchedOff = true;
    auto& f = open();
    EarlySettingsWindow tune(rig.services, rig.state, rig.link, dialogs, "frm_Adj_Tune", common::FileOwner::AdjTune);
    tune.load();
    user.click(f.Command_read);
    // The first attempt timed out at 1085 ms, and the retry falls due at 1085 + 1500 = 2585 ms.
    rig.advanceMs(2000);  // timed out after 1085 ms; the retry is due at 2585 ms
    ASSERT_TRUE(f.engine.underWay());
    ASSERT_FALSE(f.engine.busy());
    user.click(tune.Command_read);  // holds the port until its own time-out
    rig.boxes.boxes.clear();
    // The clock passes 2585 ms while the other form holds the port, so the retry cannot open it.
    rig.advanceMs(700);
    EXPECT_EQ(boxTexts(), Texts{"通讯端口打开错误，请正确设置通讯端口 ！"});
    // A retry that fails to open the port ends the transfer with the port message, leaving two
    // retries unused and no fault text on panel 2.
    EXPECT_FALSE(f.engine.underWay());
    EXPECT_EQ(f.engine.RetriesLeft, 2);
    EXPECT_EQ(rig.panels.count(2), 0u);
    // This count already holds the other form's first attempt.
    const auto attempts = rig.radio.framesOf(FrameKind::Opening).size();
    rig.advanceMs(20000);
    EXPECT_FALSE(f.engine.underWay());
    EXPECT_FALSE(f.MSC.portOpen());
    // Only the other form went on trying: four attempts of its own.
    EXPECT_EQ(rig.radio.framesOf(FrameKind::Opening).size(), attempts + 3);
}

TEST_F(EarlyTransfer, ButtonsDuringATransferShowTheBusyMessage) {
    auto& f = open();
    user.click(f.Command_read);
    // Every one of these buttons is refused with the same busy box while the read runs.
    for (auto* b : {&f.Command_read, &f.Command_write, &f.Command_def, &f.Command_open, &f.Command_save})
        user.click(*b);
    EXPECT_EQ(boxTexts(), Texts(5, "正在与对讲机进行读写操作 ！"));
    // The refused open button does not load the open-menu dialog.
    EXPECT_FALSE(dialogs[common::FileDialogKind::OpenMenu].isLoaded());
    runUntilIdle();
    EXPECT_EQ(rig.radio.sessionCount(), 1);
}

TEST_F(EarlyTransfer, RefusalsDuringATransferChangeNothingAndFollowTheLanguageOfTheMoment) {
    auto& f = open();
    pickItem(f.Combo_vox, "3");
    // The count is set to 64 so that a refused default, which would set 128, can be seen to change
    // nothing.
    rig.state.ChannelCount = 64;
    user.click(f.Command_write);
    rig.advanceMs(300);
    // The language is switched mid-transfer; the refusals that follow use English because they
    // read it when they are shown.
    rig.state.LanguageChinese = false;
    user.click(f.Command_def);
    user.click(f.Command_close);
    ASSERT_EQ(rig.boxes.boxes.size(), 2u);
    EXPECT_EQ(rig.boxes.boxes[0].text, "Read-write operating with transceiver .");
    EXPECT_EQ(rig.boxes.boxes[0].title, "Operate prompt");
    EXPECT_EQ(rig.boxes.boxes[1].text, "Read-write operating，don't close the window.,");
    EXPECT_EQ(rig.boxes.boxes[1].title, "Operate prompt");
    EXPECT_EQ(f.Combo_vox.text(), "3");
    EXPECT_EQ(rig.state.ChannelCount, 64);
    EXPECT_TRUE(f.ProgressBar1.visible());
    EXPECT_TRUE(f.MSC.portOpen());
    runUntilIdle();
    // Offset 8 of the record holds the VOX level picked before the press.
    EXPECT_EQ(rig.radio.memory[0x0E20 + 8], 3);  // the write went on
    EXPECT_EQ(rig.boxes.boxes.back().text, "Complete writing optional parameters to the transceiver.");
}

TEST_F(EarlyTransfer, ReadEditWriteAndReadBackChangesOnlyWhatTheEditsImply) {
    // The pattern a * 7 % 251 gives every byte a distinct-looking value, so any byte the write
    // touches outside its frames would show.
    for (int a = 0x0E20; a <= 0x0F5F; ++a) rig.radio.memory[a] = static_cast<std::uint8_t>(a * 7 % 251);
    // A readable record: sane list bytes, digits and limits.
    const Bytes record{5, 0, 1, 1, 0, 3, 0, 2, 4, 0, 0, 0, 0, 0, 2, 1, 0, 0, 0, 0, 3, 2, 0, 1, 2, 7, 1, 0, 1, 0,
                       0, 0, 0, 0, 2, 3, 1, 0, 0, 2, 1, 0, 0x19, 0, 1, 0, 100, 1, 2, 3, 4, 5, 6, 4, 0x10, 4, 0x60,
                       4, 0x20, 4, 0x50, 0, 0, 0};
    // The 64-byte record replaces the pattern at 0x0E20.
    std::copy(record.begin(), record.end(), rig.radio.memory.begin() + 0x0E20);
    const Bytes vfoA{0, 0, 0, 0, 0, 0, 0, 0, 4, 3, 3, 1, 2, 5, 0, 0, 0, 0, 0, 6, 0, 0, 0x75, 0x03, 0x05, 0x00,
                     0, 0, 0x18, 0x11, 0x30, 0x80};
    // VFO A's 32 bytes go at 0x0F00.
    std::copy(vfoA.begin(), vfoA.end(), rig.radio.memory.begin() + 0x0F00);
    // A full copy of memory for comparing byte by byte after the write.
    const auto before = rig.radio.memory;
    auto& f = open();
    user.click(f.Command_read);
    runUntilIdle();
    // Bytes 0x75, 0x03 at 0x0F16 read little-endian as 0x0375 = 885, shown as 88.5.
    EXPECT_EQ(f.Combo_r_ctdcs_a.text(), "88.5");
    EXPECT_EQ(f.Combo_t_ctdcs_a.text(), "D032N");
    // Digits 4,3,3,1,2,5,0,0 at 0x0F08 give 433.12500.
    EXPECT_EQ(f.Text_Freq_a.text(), "433.12500");

    pickItem(f.Combo_vox, "7");
    user.click(f.Check_bcl);
    retype(f.Text_Freq_b, "438.5", f.Text_menu_pwd);
    pickItem(f.Combo_scr_b, "2");
    user.click(f.Command_write);
    runUntilIdle();

    // Everything from 0x0E60 up, outside the write frames at 0x0EC0 and 0x0F00 to 0x0F3F, must be
    // left as the pattern had it.
    for (int a = 0x0E60; a <= 0x0F5F; ++a) {
        if ((a >= 0x0EC0 && a <= 0x0ECF) || (a >= 0x0F00 && a <= 0x0F3F)) continue;
        ASSERT_EQ(rig.radio.memory[a], before[a]) << std::hex << a;
    }
    EXPECT_EQ(memory(0x0EC0, 16), Bytes(16, 0));
    Bytes expected = record;
    expected[8] = 7;    // VOX
    expected[28] = 0;   // busy lockout was set: clicked clear
    expected[4] = 0;    // no control: written 0
    // These offsets are written as zero whatever the read gave.
    for (int k : {1, 9, 10, 11, 12, 13, 17, 18, 19, 22, 30, 31, 32, 33, 37, 43, 61, 62, 63}) expected[k] = 0;
    expected[38] = 0;   // the compander
    EXPECT_EQ(memory(0x0E20, 64), expected);
    // VFO A comes back byte for byte as it was read, so a read then write leaves it unchanged.
    EXPECT_EQ(memory(0x0F00, 32), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 4, 3, 3, 1, 2, 5, 0, 0, 0, 0, 0, 6, 0, 0, 0x75, 0x03,
                                         0x05, 0x00, 0, 0, 0x18, 0x11, 0x30, 0x80}));
    // VFO B's digits sit at 0x0F28, eight above its block as A's sit at 0x0F08: 438.5 was
    // rewritten as 438.50000.
    EXPECT_EQ(memory(0x0F28, 8), (Bytes{4, 3, 8, 5, 0, 0, 0, 0}));
    // Scrambler B is kept in the low nibble of 0x0F3E.
    EXPECT_EQ(rig.radio.memory[0x0F3E] & 0x0F, 2);

    // Reading it back shows the edits.
    pickItem(f.Combo_vox, "OFF");
    user.click(f.Command_read);
    runUntilIdle();
    EXPECT_EQ(f.Combo_vox.text(), "7");
    EXPECT_EQ(f.Text_Freq_b.text(), "438.50000");
    EXPECT_EQ(f.Combo_scr_b.text(), "2");
    EXPECT_EQ(f.Combo_r_ctdcs_a.text(), "88.5");
}

TEST_F(EarlyTransfer, AnEnterTypedBeforeAReadDoesNotTurnItsToneIntoOff) {
    fill(0x0E20, 0x0F5F, 0x00);
    rig.radio.memory[0x0F16] = 0x75;
    rig.radio.memory[0x0F17] = 0x03;
    auto& f = open();
    // Enter in a tone list arms the tone guard before any read.
    user.key(f.Combo_t_ctdcs_b, platform::keys::Return);
    ASSERT_TRUE(f.ToneKeyPressed());
    user.click(f.Command_read);
    runUntilIdle();
    EXPECT_EQ(f.Combo_r_ctdcs_a.text(), "88.5");
    // The decoded tone is set as text, so no list item is selected and the armed guard does not
    // turn it into OFF.
    EXPECT_EQ(f.Combo_r_ctdcs_a.listIndex(), -1);
}

TEST_F(EarlyTransfer, LimitsAndPastedTonesAreWrittenSoTheyReadBackAsShown) {
    rig.state.BandLowMHz = 66;
    rig.state.BandHighMHz = 89;
    auto& f = open();
    EXPECT_EQ(f.Text_pvfo_d0.text(), "66");
    // Four digits typed into the upper transmit limit are kept for the write and read back as
    // three.
    retype(f.Text_pvfo_t1, "0088", f.Text_menu_pwd);
    // A pasted tone that would read back as a DCS code, and one that would.
    user.selectAll(f.Combo_r_ctdcs_a);
    user.paste(f.Combo_r_ctdcs_a, "25.5", false);
    user.selectAll(f.Combo_t_ctdcs_a);
    user.paste(f.Combo_t_ctdcs_a, "123.4", false);
    user.click(f.Command_write);
    runUntilIdle();
    // Each limit is two bytes: 66 goes out as 0x00, 0x66 and the defaults make the receive limits
    // 66 and 88 (89 - 1).
    EXPECT_EQ(memory(0x0E20 + 53, 8), (Bytes{0x00, 0x66, 0x00, 0x88, 0x00, 0x66, 0x00, 0x88}));
    // 25.5 is written as two zero bytes; 123.4 as 1234 = 0x04D2, low byte first.
    EXPECT_EQ(memory(0x0F16, 4), (Bytes{0x00, 0x00, 0xD2, 0x04}));
    user.click(f.Command_read);
    runUntilIdle();
    EXPECT_EQ(f.Text_pvfo_d0.text(), "066");
    EXPECT_EQ(f.Text_pvfo_t1.text(), "088");
    // The zero bytes read back as OFF.
    EXPECT_EQ(f.Combo_r_ctdcs_a.text(), "OFF");
    EXPECT_EQ(f.Combo_t_ctdcs_a.text(), "123.4");
}

TEST_F(EarlyTransfer, ToneBytesPastTheListReadAsOff) {
    fill(0x0E20, 0x0F5F, 0x00);
    // 0x0F38 is the transmit tone of B; both bytes lie past the tone list and read as OFF.
    rig.radio.memory[0x0F16] = 0xD5;  // DCS 213: no such entry
    rig.radio.memory[0x0F38] = 0xFE;
    auto& f = open();
    user.click(f.Command_read);
    runUntilIdle();
    EXPECT_EQ(f.Combo_r_ctdcs_a.text(), "OFF");
    EXPECT_EQ(f.Combo_t_ctdcs_b.text(), "OFF");
}

TEST_F(EarlyTransfer, TheCloseBoxAndCloseAreRefusedUntilTheTransferIsOver) {
    auto& f = open();
    rig.radio.addFault({FaultKind::DropAck, 5, 1});
    user.click(f.Command_write);
    rig.advanceMs(300);
    // The close box is refused while the write is busy.
    EXPECT_FALSE(user.closeBox(f));
    while (f.engine.busy()) rig.advanceMs(10);  // the fifth frame timed out: the retry pause
    ASSERT_TRUE(f.engine.underWay());
    user.click(f.Command_close);
    EXPECT_FALSE(user.closeBox(f));
    EXPECT_TRUE(f.isLoaded());
    // Three refusals: the close box while busy, the close button in the pause and the close box
    // again.
    EXPECT_EQ(boxTexts(), Texts(3, "正在进行读写操作,请勿关窗口 ！,"));
    runUntilIdle();
    // The retried write completed: VFO A's frequency is in the radio.
    EXPECT_EQ(memory(0x0F08, 8), (Bytes{4, 0, 0, 0, 2, 5, 0, 0}));
    // With the retry done the close box is accepted.
    EXPECT_TRUE(user.closeBox(f));
}

TEST_F(EarlyTransfer, UnloadingAtExitStopsTheTransfer) {
    auto& f = open();
    user.click(f.Command_read);
    rig.advanceMs(200);
    ASSERT_TRUE(f.engine.busy());
    // Unloading mid-read stops the engine and closes the port at once.
    f.unload();
    EXPECT_FALSE(f.engine.underWay());
    EXPECT_FALSE(f.MSC.portOpen());
    rig.advanceMs(10000);
    // No retry or new session follows in the next ten seconds.
    EXPECT_EQ(rig.radio.sessionCount(), 1);
}

}  // namespace
}  // namespace early_test
