// The DTMF editor against the simulated radio on the virtual clock: read,
// write, their progress and completion, a silent radio, and Close while a
// transfer is under way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "common/tables.h"
#include "editors/channels/frm_chann.h"
#include "frm_dtmf_fixture.h"
#include "support/channel_samples.h"
#include "support/sim_radio.h"

namespace dtmf_test {
namespace {

using support::FrameKind;
using Bytes = platform::Bytes;
using support::channel_samples::kRecord1;

// Records every change of the counter label and the progress bar while a transfer runs, and reads
// back what the simulated radio was sent and holds. Record r of the DTMF area sits at 0x0B00 + 16
// * r, so the 29 records run from 0x0B00 to 0x0CCF.
struct DtmfTransfer : DtmfFixture {
    // Each caption the counter label showed, in order, repeats included.
    Texts counter;
    // Progress values with consecutive repeats dropped, so a test can compare the whole sequence
    // of distinct steps.
    std::vector<int> progress;

    // Hooks the recorders onto the controls of the window that open() loads, so only changes made
    // after this call are captured.
    frm_dtmf& openRecording() {
        auto& f = open();
        f.Label_tr_count.onModelChanged = [this] { counter.push_back(w->Label_tr_count.caption()); };
        f.ProgressBar1.onModelChanged = [this] {
            // The bar can report a change without its value moving, so a value is stored only when
            // it differs from the last one kept.
            if (progress.empty() || progress.back() != w->ProgressBar1.value())
                progress.push_back(w->ProgressBar1.value());
        };
        return f;
    }
    // Addresses of the frames of one kind in the order the radio received them.
    std::vector<std::uint16_t> addresses(FrameKind kind) const {
        std::vector<std::uint16_t> out;
        for (const auto& f : rig.radio.framesOf(kind)) out.push_back(f.address);
        return out;
    }
    // Keeps captions that begin with the prefix and drops a caption equal to the one just kept, so
    // a label set twice in a row counts once.
    Texts countersStartingWith(const std::string& prefix) const {
        Texts out;
        for (const auto& t : counter)
            if (t.rfind(prefix, 0) == 0 && (out.empty() || out.back() != t)) out.push_back(t);
        return out;
    }
    // Writes each record's 16 bytes into the radio's memory at 0x0B00 + 16 * r before a read; each
    // value is narrowed to a byte.
    void putRecords(const std::vector<std::vector<int>>& records) {
        for (std::size_t r = 0; r < records.size(); ++r)
            for (std::size_t b = 0; b < 16; ++b)
                rig.radio.memory[0x0B00 + 16 * r + b] = static_cast<std::uint8_t>(records[r][b]);
    }
    // Reads count records back out of the radio from the same base, for comparison with
    // defaultRecords().
    std::vector<std::vector<int>> radioRecords(int count) const {
        std::vector<std::vector<int>> out;
        for (int r = 0; r < count; ++r)
            out.emplace_back(rig.radio.memory.begin() + 0x0B00 + 16 * r,
                             rig.radio.memory.begin() + 0x0B00 + 16 * r + 16);
        return out;
    }
};

// An area with a code in record 3, the control switch off, other rights and
// timings, and the group code "#".
std::vector<std::vector<int>> sampleRecords() {
    // Starts from the defaults and changes only the records the read test checks.
    auto r = defaultRecords();
    // Record 3 maps to grid row 4; its 255 entries are skipped, so that cell reads "13".
    r[3] = {1, 255, 3, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    r[24][15] = 3;
    r[25][15] = 0;
    // Bytes 0 to 2 come back as the MID text "999" and bytes 10 to 14 as the Ani text "12345".
    r[26] = {9, 9, 9, 255, 255, 255, 255, 255, 255, 255, 1, 2, 3, 4, 5, 1};
    // Byte 2 is 200, past the last index (195) of the first timing list, so the read must clamp
    // it.
    r[27] = {1, 16, 200, 0, 12, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    return r;
}

// Checks the seven read requests, where each reply lands, the progress steps and that the grid is
// already filled when the completion box shows.
TEST_F(DtmfTransfer, ReadsTheSevenBlocksAndShowsThemBeforeItsCompletionTexts) {
    putRecords(sampleRecords());
    auto& f = openRecording();
    std::string labelAtBox;
    std::string codeAtBox;
    // Runs while the completion box is open, capturing the label and grid row 4 at that moment.
    rig.boxes.whileOpen = [&](const platform::ShownBox&) {
        labelAtBox = f.Label_tr_count.caption();
        codeAtBox = f.MSF_Encode.textMatrix(4, 1);
    };
    user.click(f.Command_read);
    // Right after the click only the contact stage has begun.
    EXPECT_EQ(f.Label_tr_count.caption(), "正在与对讲机联络 ！");
    EXPECT_TRUE(f.ProgressBar1.visible());
    // Advances the clock in 100 ms steps until the engine is idle, then one more step.
    runUntilIdle();

    // Requests step by 0x40 from 0x0B00, so seven of them cover 0x0B00 to 0x0CBF, that is records
    // 0 to 27.
    EXPECT_EQ(addresses(FrameKind::ReadRequest),
              (std::vector<std::uint16_t>{0x0B00, 0x0B40, 0x0B80, 0x0BC0, 0x0C00, 0x0C40, 0x0C80}));
    EXPECT_EQ(rig.radio.framesOf(FrameKind::ReadRequest)[0].bytes, (Bytes{0x06, 0x53, 0x0B, 0x00, 0x40}));
    // The acknowledgement of a reply goes just before the next request.
    EXPECT_EQ(rig.radio.framesOf(FrameKind::ReadRequest)[6].bytes, (Bytes{0x06, 0x53, 0x0C, 0x80, 0x40}));
    for (int n = 0; n < 7; ++n) {
        // For n = 5 the row is 7 and bytes 2 and 3 hold 0x0C and 64, the address 0x0C40 of the
        // sixth request.
        EXPECT_EQ(f.RxBlockBuffer()[2 + n][2], 0x0B + n / 4) << n;  // each reply whole in its row
        EXPECT_EQ(f.RxBlockBuffer()[2 + n][3], 64 * (n % 4)) << n;
    }
    // Block n of 8 gives n * 100 / 8: 3 gives 37, 5 gives 62, 8 gives 100; the 0 is the bar's
    // value as the read starts.
    EXPECT_EQ(progress, (std::vector<int>{0, 37, 50, 62, 75, 87, 100}));
    Texts reading;
    // The counter names blocks 3 to 8, matching the six progress steps after 0.
    for (int n = 3; n <= 8; ++n) reading.push_back("正在读取 " + std::to_string(n) + " 数据块");
    EXPECT_EQ(countersStartingWith("正在读取"), reading);
    // Exactly one box is shown, and it is the read-complete text.
    EXPECT_EQ(boxTexts(), Texts{"从对讲机中读取数据完毕 ！"});
    // The label already shows the success text while the box is open, so the window is updated
    // before the box.
    EXPECT_EQ(labelAtBox, "信令参数读出正常 ！");
    // The grid was filled from the reply before the box appeared.
    EXPECT_EQ(codeAtBox, "13");
    EXPECT_EQ(rig.panels[2], "与对讲机数据通讯正常");
    EXPECT_FALSE(f.MSC.portOpen());

    EXPECT_EQ(f.Text_Ani.text(), "12345");
    EXPECT_EQ(f.Text_MID.text(), "999");
    EXPECT_EQ(f.Text_SID.text(), "");
    EXPECT_EQ(f.Check_RX.value(), 1);
    EXPECT_EQ(f.Check_TX.value(), 1);
    EXPECT_EQ(f.Check_Ptt_P.value(), 1);
    EXPECT_EQ(f.Check_Ptt_S.value(), 0);
    EXPECT_EQ(f.Check_M[0].value(), 1);
    EXPECT_EQ(f.Check_M[1].value(), 0);
    EXPECT_EQ(f.Check_S[4].value(), 1);
    // The read value 200 lands on the last item, index 195, which is "2000".
    EXPECT_EQ(f.Combo_Enc_ys1.text(), "2000");  // 200 lowered to the last item
    EXPECT_EQ(f.Combo_Enc_ys2.text(), "50");
    EXPECT_EQ(f.Combo_Enc_qh.text(), "#");
    // The switch read as off greys the ID and rights controls.
    EXPECT_FALSE(f.Text_MID.enabled());  // the switch is off in the radio
    EXPECT_FALSE(f.Check_S[0].enabled());
}

// Nothing is put into the radio's memory here, so every record reads as its blank state.
TEST_F(DtmfTransfer, AnErasedRadioReadsAsEmptyCodesAndTheLastTimingItem) {
    auto& f = open();
    user.click(f.Command_read);
    runUntilIdle();
    for (int r = 1; r <= 15; ++r) EXPECT_EQ(cell(r), "") << r;
    // Every code box is empty after reading the blank records.
    for (auto* box : f.codeBoxes()) EXPECT_EQ(box->text(), "") << box->name();
    // A blank timing byte selects the last item, index 195.
    EXPECT_EQ(f.Combo_Enc_ys1.listIndex(), 195);
    EXPECT_EQ(f.Combo_Enc_qh.text(), "");
    f.EncodeImage();
    // Encoding straight back writes index 195, not the byte that was read.
    EXPECT_EQ(f.WriteImage()[27][2], 195);
    // An empty group-code list encodes as 255.
    EXPECT_EQ(f.WriteImage()[27][4], 255);
    EXPECT_EQ(boxTexts(), Texts{"从对讲机中读取数据完毕 ！"});
}

// The English texts are checked as well, since the language is switched off before opening.
TEST_F(DtmfTransfer, WritesTwentyNineFramesAndFinishesAfterTheLastAcknowledgement) {
    rig.state.LanguageChinese = false;
    auto& f = openRecording();
    std::string labelAtBox;
    rig.boxes.whileOpen = [&](const platform::ShownBox&) { labelAtBox = f.Label_tr_count.caption(); };
    user.click(f.Command_write);
    EXPECT_EQ(f.Label_tr_count.caption(), "Connecting with transceiver. ");
    runUntilIdle();

    std::vector<std::uint16_t> expected;
    // Record c goes to 0x0B00 + 16 * c, 29 frames from 0x0B00 to 0x0CC0.
    for (int c = 0; c <= 28; ++c) expected.push_back(static_cast<std::uint16_t>(0x0B00 + 16 * c));
    EXPECT_EQ(addresses(FrameKind::Write), expected);
    const auto frames = rig.radio.framesOf(FrameKind::Write);
    // The last frame carries record 28 to 0x0CC0: five header bytes, the last being 0x10, the
    // 16-byte length, then sixteen 255s.
    EXPECT_EQ(frames.back().bytes, (Bytes{0x06, 0x58, 0x0C, 0xC0, 0x10, 255, 255, 255, 255, 255, 255,
                                          255,  255,  255,  255,  255,  255, 255, 255, 255, 255}));
    // A write right after opening puts the defaults into all 29 records.
    EXPECT_EQ(radioRecords(29), defaultRecords());

    std::vector<int> expectedProgress{0};
    // Step b of 28 gives b * 100 / 28 with integer division: 1 gives 3, 14 gives 50, 28 gives 100.
    for (int b = 1; b <= 28; ++b) expectedProgress.push_back(b * 100 / 28);
    EXPECT_EQ(progress, expectedProgress);
    Texts writing;
    // The counter names blocks 0 to 27, one per progress step, with two spaces on each side of the
    // number.
    for (int n = 0; n <= 27; ++n) writing.push_back("Writing  " + std::to_string(n) + "  Data Block");
    EXPECT_EQ(countersStartingWith("Writing"), writing);
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    EXPECT_EQ(rig.boxes.boxes[0].text, "Complete writing Signal parameters to the transceiver.");
    EXPECT_EQ(rig.boxes.boxes[0].title, "Operate Prompt");
    // While the box is open the label still names the last block; the completion caption follows
    // after the box.
    EXPECT_EQ(labelAtBox, "Writing  27  Data Block");
    EXPECT_EQ(f.Label_tr_count.caption(), "Complete writing Signal parameters ");
    EXPECT_EQ(f.ProgressBar1.value(), 100);
    EXPECT_FALSE(f.MSC.portOpen());
}

// The radio never answers, so the read runs out of attempts and reports only in status panel 2.
TEST_F(DtmfTransfer, ASilentRadioGetsFourAttemptsThenTheFaultInPanelTwoOnly) {
    rig.radio.switchedOff = true;
    auto& f = open();
    user.click(f.Command_read);
    // At 10899 ms the last attempt is still pending.
    rig.advanceMs(10899);
    EXPECT_NE(rig.panels[2], "联机故障 ！");
    EXPECT_TRUE(f.engine.underWay());
    // One millisecond later, at 10900 ms, the fault is reported and the engine stops.
    rig.advanceMs(1);
    EXPECT_EQ(rig.panels[2], "联机故障 ！");
    EXPECT_FALSE(f.engine.underWay());
    // Four opening frames, one per attempt.
    EXPECT_EQ(rig.radio.framesOf(FrameKind::Opening).size(), 4u);
    EXPECT_TRUE(boxTexts().empty());
    // No box is shown and the label keeps the contact text.
    EXPECT_EQ(f.Label_tr_count.caption(), "正在与对讲机联络 ！");
}

// Text typed into the in-cell editor and not yet committed by leaving the cell must still reach
// the radio.
TEST_F(DtmfTransfer, ACodeStillInTheGridEditorWhenWriteIsPressedIsWritten) {
    auto& f = open();
    // Row 2 holds record 1.
    typeIntoCell(2, "999");
    user.click(f.Command_write);
    runUntilIdle();
    EXPECT_EQ(cell(2), "999");
    auto expected = defaultRecords();
    // Record 1 gets the three digits and 255 in every other byte.
    expected[1] = {9, 9, 9, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    EXPECT_EQ(radioRecords(29), expected);
}

// The language flag is read when each text is shown, not when the window opens.
TEST_F(DtmfTransfer, TextsFollowALanguageSwitchMadeWhileTheWindowIsOpen) {
    auto& f = openRecording();
    // The flag changes after the window is loaded.
    rig.state.LanguageChinese = false;
    user.click(f.Command_read);
    runUntilIdle();
    // The caption was set at load time in Chinese and stays that way.
    EXPECT_EQ(f.caption(), "DTMF 编解码参数编辑");
    EXPECT_EQ(countersStartingWith("Reading").front(), "Reading 3 Data Block");
    EXPECT_EQ(f.Label_tr_count.caption(), "Read Signal parameters in gear. ");
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    EXPECT_EQ(rig.boxes.boxes[0].text, "Complete reading the data from transceiver.");
    EXPECT_EQ(rig.boxes.boxes[0].title, "Operate Prompt");
    EXPECT_EQ(rig.panels[2], "Connect well with radio.");
}

// With COM1 absent neither button starts a transfer.
TEST_F(DtmfTransfer, APortThatCannotOpenStartsNothingAndLeavesTheStatusLine) {
    // Port 1 is the COM1 the fixture's radio is on.
    rig.radio.setPortAbsent(1);
    auto& f = open();
    // Both buttons must behave the same; the name in the message identifies the failing one.
    for (platform::CommandButton* b : {&f.Command_read, &f.Command_write}) {
        rig.boxes.boxes.clear();
        user.click(*b);
        EXPECT_EQ(boxTexts(), Texts{"通讯端口打开错误，请正确设置通讯端口 ！"}) << b->name();
        EXPECT_TRUE(rig.state.PortOpenFailed);
        EXPECT_FALSE(f.engine.underWay());
        EXPECT_FALSE(f.ProgressBar1.visible());
        EXPECT_EQ(f.Label_tr_count.caption(), "");
    }
}

// A second Read during the retry pause must replace the pending retry, not run beside it.
TEST_F(DtmfTransfer, ReadInTheRetryPauseStartsAfreshInsteadOfThePendingRetry) {
    // The radio ignores the first opening, so the read goes into its retry pause.
    rig.radio.addFault({support::FaultKind::Silence, 1});
    auto& f = open();
    user.click(f.Command_read);
    rig.advanceMs(1300);
    // At 1300 ms the retry timer is running.
    ASSERT_TRUE(f.Timer3.enabled());
    user.click(f.Command_read);
    runUntilIdle();
    rig.advanceMs(5000);
    // One opening from the first attempt and one from the fresh start; the extra 5 s after idle
    // would show a late retry as a third.
    EXPECT_EQ(rig.radio.framesOf(FrameKind::Opening).size(), 2u);
    EXPECT_EQ(boxTexts(), Texts{"从对讲机中读取数据完毕 ！"});
}

// A retried write resends the rows as encoded at the click, not as edited afterwards.
TEST_F(DtmfTransfer, AWriteRetriedSendsTheRowsEncodedWhenWriteWasPressed) {
    // The third acknowledgement is dropped, forcing a second session.
    rig.radio.addFault({support::FaultKind::DropAck, 3});
    auto& f = open();
    user.click(f.Command_write);
    rig.advanceMs(200);
    // A grid edit meanwhile encodes the window again, but not into the transfer.
    typeIntoCell(2, "4444");
    user.clickCell(f.MSF_Encode, 3, 0);
    runUntilIdle();
    // The first session failed and the second completed.
    EXPECT_EQ(rig.radio.sessionCount(), 2);
    // The radio still holds the defaults, so the "4444" typed into row 2 during the write was not
    // sent.
    EXPECT_EQ(radioRecords(29), defaultRecords());
    EXPECT_EQ(boxTexts(), Texts{"向对讲机写入信令参数完毕 ！"});
}

// Every button that could disturb a transfer, and the close box, refuse with the same message
// while one runs, including during the retry pause.
TEST_F(DtmfTransfer, ButtonsCloseAndTheCloseBoxWaitWhileATransferIsUnderWay) {
    rig.radio.addFault({support::FaultKind::Silence, 1});
    auto& f = open();
    user.click(f.Command_read);
    const Texts busy{"正在与对讲机进行读写操作 ！"};
    // Read itself is left out here; its refusal is checked at the end.
    for (platform::CommandButton* b : {&f.Command_write, &f.Command_open, &f.Command_def, &f.Command_close}) {
        rig.boxes.boxes.clear();
        user.click(*b);
        EXPECT_EQ(boxTexts(), busy) << b->name();
    }
    rig.boxes.boxes.clear();
    // The close box is refused and shows the busy box too.
    EXPECT_FALSE(user.closeBox(f));
    EXPECT_EQ(boxTexts(), busy);
    // In the retry pause the busy flags are clear, but the window stays.
    rig.advanceMs(1300);
    // In the pause busy() is false but underWay() is still true, and underWay() is what the
    // refusals follow.
    ASSERT_FALSE(f.engine.busy());
    ASSERT_TRUE(f.engine.underWay());
    rig.boxes.boxes.clear();
    // Close and the close box each add one busy box, giving two.
    user.click(f.Command_close);
    EXPECT_FALSE(user.closeBox(f));
    // Two identical boxes, one per refused close.
    EXPECT_EQ(boxTexts(), (Texts{busy[0], busy[0]}));
    EXPECT_TRUE(f.isLoaded());
    rig.boxes.boxes.clear();
    runUntilIdle();
    EXPECT_EQ(boxTexts(), Texts{"从对讲机中读取数据完毕 ！"});
    rig.state.LanguageChinese = false;
    rig.boxes.boxes.clear();
    // The first Read starts a transfer; the second, made at once, is refused.
    user.click(f.Command_read);
    user.click(f.Command_read);
    // Only the refusal shows, in English, with a lower-case "prompt" in its title.
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    EXPECT_EQ(rig.boxes.boxes[0].text, "Read-write operating with transceiver .");
    EXPECT_EQ(rig.boxes.boxes[0].title, "Operate prompt");
}

// When idle, Close unloads the window and the open and save signal dialogs it opened.
TEST_F(DtmfTransfer, CloseWhenIdleClosesTheWindowAndItsSignalDialogs) {
    auto& f = open();
    user.click(f.Command_open);
    user.click(f.Command_save);
    EXPECT_TRUE(dialogs[common::FileDialogKind::OpenSig].isLoaded());
    EXPECT_TRUE(dialogs[common::FileDialogKind::SaveSig].isLoaded());
    user.click(f.Command_close);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_FALSE(dialogs[common::FileDialogKind::OpenSig].isLoaded());
    EXPECT_FALSE(dialogs[common::FileDialogKind::SaveSig].isLoaded());
}

// Unloading mid-write must close the port and cancel every timer, since no further frame may be
// sent.
TEST_F(DtmfTransfer, UnloadingDuringATransferStopsItAndClosesThePort) {
    auto& f = open();
    user.click(f.Command_write);
    // After 300 ms the write has opened the port.
    rig.advanceMs(300);
    ASSERT_TRUE(f.MSC.portOpen());
    // A direct unload, the same path the program's exit takes.
    f.unload();  // as the program's exit does
    EXPECT_FALSE(f.MSC.portOpen());
    EXPECT_FALSE(f.engine.underWay());
    const auto sent = rig.radio.received.size();
    rig.advanceMs(20000);
    EXPECT_EQ(rig.radio.received.size(), sent);
}

// Edits every kind of control, writes, then a new window reads them back and must show the same
// values.
TEST_F(DtmfTransfer, ARoundTripThroughTheRadioGivesTheSameWindow) {
    auto& f = open();
    // Row 7 holds record 6.
    typeIntoCell(7, "*#ABD");
    // Moving to row 8 commits row 7; the click on the number column then hides the editor.
    user.clickCell(f.MSF_Encode, 8, 1);
    user.clickCell(f.MSF_Encode, 8, 0);
    retype(f.Text_KJ, "0000");
    retype(f.Text_Ani, "C12");
    user.click(f.Check_RX);
    user.click(f.Check_Ptt_P);
    user.click(f.Check_S[3]);
    user.pick(f.Combo_Enc_ys2, 195);
    // Snapshot of every control's value, compared with the fresh window after the read.
    const auto edited = f.values();
    user.click(f.Command_write);
    runUntilIdle();
    auto expected = defaultRecords();
    // The code from row 7 encoded into record 6.
    expected[6] = {11, 12, 13, 14, 16, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    expected[24][15] = 1;
    expected[25][10] = 0;
    expected[25][11] = 0;
    expected[25][12] = 0;
    expected[25][13] = 0;
    expected[26][10] = 15;
    expected[26][11] = 1;
    expected[26][12] = 2;
    expected[26][15] = 3;
    expected[27][1] = 11;
    expected[27][3] = 195;
    EXPECT_EQ(radioRecords(29), expected);
    // 0x0CD0 is 0x0CC0 + 16, the first byte after record 28.
    EXPECT_EQ(rig.radio.memory[0x0CD0], 0xFF);  // nothing past the area

    // A second window on the same services, state and link, so nothing of the first window's
    // controls is carried over.
    frm_dtmf fresh(rig.services, rig.state, rig.link, dialogs);
    fresh.load();
    user.click(fresh.Command_read);
    for (long t = 0; t < 60000 && fresh.engine.underWay(); t += 100) rig.advanceMs(100);
    // Everything edited survives the write and the read.
    EXPECT_EQ(fresh.values(), edited);
}

// Another editor's transfer must not be disturbed by the DTMF window, even while it is busy.
TEST_F(DtmfTransfer, OpeningItsDefaultAndGridEditsLeaveAnotherWindowsTransferAlone) {
    // The channel editor reads, then writes, while the DTMF editor opens,
    // is reset and has its grid edited.
    common::BuildToneTables(rig.state);
    rig.state.ChannelCount = 128;
    // The channel editor's first record goes to the start of the radio's memory.
    std::copy(kRecord1.begin(), kRecord1.end(), rig.radio.memory.begin());
    editors::channels::frm_chann chann(rig.services, rig.state, rig.link, dialogs);
    chann.load();
    user.click(chann.Command_read);
    rig.advanceMs(400);
    // The channel read is mid-transfer when the DTMF window opens.
    ASSERT_TRUE(chann.engine.busy());
    auto& f = open();
    // Default and grid edits re-encode the DTMF window while the channel read runs.
    user.click(f.Command_def);
    typeIntoCell(2, "123");
    user.clickCell(f.MSF_Encode, 3, 1);
    // Waits on the channel engine, since the DTMF window has no transfer of its own.
    for (long t = 0; t < 60000 && chann.engine.underWay(); t += 100) rig.advanceMs(100);
    EXPECT_EQ(chann.MSF_Chann.textMatrix(1, 2), "145.52500");
    EXPECT_EQ(boxTexts(), Texts{"从对讲机中读取数据完毕 ！"});

    user.click(chann.Command_write);
    rig.advanceMs(400);
    typeIntoCell(4, "4567");
    user.clickCell(f.MSF_Encode, 5, 1);
    user.click(f.Command_def);
    for (long t = 0; t < 60000 && chann.engine.underWay(); t += 100) rig.advanceMs(100);
    // The channel write put its first record back unchanged.
    EXPECT_EQ(std::vector<std::uint8_t>(rig.radio.memory.begin(), rig.radio.memory.begin() + 16), kRecord1);
    // Every write frame stayed below the DTMF area at 0x0B00.
    for (const auto& frame : rig.radio.framesOf(FrameKind::Write))
        EXPECT_LT(frame.address, 0x0B00) << "a frame reached the DTMF area";
}

}  // namespace
}  // namespace dtmf_test
