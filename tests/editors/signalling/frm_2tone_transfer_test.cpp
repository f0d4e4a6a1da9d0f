// The 2-tone window's buttons and transfers against the simulated radio on
// the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "frm_2tone_fixture.h"
#include "platform/vb_text.h"

namespace two_tone_test {
namespace {

using editors::signalling::TwoToneImage;
using support::FrameKind;

// Gives direct access to the radio's 2-tone area: 48 rows of 16 bytes from 0x2D00 in the simulated
// memory, laid out row by row as TwoToneImage is.
struct TwoToneTransfer : TwoToneFixture {
    TwoToneImage radioArea() const {
        TwoToneImage out{};
        // Index n walks the area one byte at a time. For n = 35 that is row 2, column 3, read from
        // address 0x2D23.
        for (int n = 0; n < 48 * 16; ++n) out[n / 16][n % 16] = rig.radio.memory[0x2D00 + n];
        return out;
    }
    void putArea(const TwoToneImage& image) {
        // Mirror of radioArea, used to seed the radio before a read so the window reads a known
        // area.
        for (int n = 0; n < 48 * 16; ++n) rig.radio.memory[0x2D00 + n] = image[n / 16][n % 16];
    }
    // Touches every part of the image: code 5's encode tones, the three encode timings, code 3's
    // decode cells and tone boxes, and the reset time.
    void edit() {
        auto& f = *w;
        // The typed 1500 ends up in image row 4, bytes 0-1, as 0xDC 0x05, which is 1500
        // little-endian.
        typeEncode(5, 1, "1500");
        typeEncode(5, 2, "2999.5");
        user.clickCell(f.MSF_Encode, 9, 2);  // an empty editor over code 9 commits nothing
        // Index 12 is stored as is in byte 0 of record 15. Combo_Enc_ys2 keeps its default item
        // 60.
        user.pick(f.Combo_Enc_ys1, 12);
        user.pick(f.Combo_enc_ys3, 100);
        user.selectTab(f.TabStrip1, 2);
        pickDecode(3, 1, "C-B");
        pickDecode(3, 2, "0.无");
        pickDecode(3, 3, "16");
        pickDecode(3, 10, "D-C");
        // Selecting code 3 by its number cell makes the tone boxes below store into code 3's tone
        // row, which is image row 34.
        user.clickCell(f.MSF_Decode, 3, 0);
        typeBox(f.Text_A, "700");
        typeBox(f.Text_D, "2999.5");
        user.focus(f.Text_A);
        // Moving the focus leaves Text_D, so D is stored before the reset time is picked.
        user.pick(f.Combo_Dec_Res_Time, 79);
    }
};

TEST_F(TwoToneTransfer, WriteThenReadIntoAFreshWindowGivesTheSameWindow) {
    auto& f = open();
    edit();
    const TwoToneImage expected = f.EncodeImage();
    // Code 5 is image row 4. The grid stores 2999.5 as 3000, which is 0x0BB8.
    EXPECT_EQ(expected[4], (editors::signalling::TwoToneRecord{0xDC, 0x05, 0, 0, 0, 0, 0, 0, 0xB8, 0x0B}));
    EXPECT_EQ(expected[15], (editors::signalling::TwoToneRecord{12, 60, 100}));
    // Code 3's decode cells land in row 18: C-B as 7, 0.无 as 0, 16 as 16, D-C as 11, and each
    // empty cell as 255.
    EXPECT_EQ(expected[18], (editors::signalling::TwoToneRecord{7, 0, 16, 255, 255, 255, 255, 255, 255, 11, 255, 255}));
    EXPECT_EQ(expected[34][0] | expected[34][1] << 8, 700);
    EXPECT_EQ(expected[34][6] | expected[34][7] << 8, 3000);  // 2999.5 rounds to even in the box
    // Byte 0 of row 47 holds the reset-time list index, 79 here.
    EXPECT_EQ(expected[47][0], 79);
    user.click(f.Command_write);
    runUntilIdle();
    EXPECT_EQ(boxTexts(), Texts{"向对讲机写入信令参数完毕 ！"});
    EXPECT_EQ(f.Label_tr_count.caption(), "信令参数写入完毕 ！");
    EXPECT_EQ(f.ProgressBar1.value(), 97);
    // One write frame goes out for each 16-byte row of the area.
    EXPECT_EQ(rig.radio.framesOf(FrameKind::Write).size(), 48u);
    EXPECT_EQ(radioArea(), expected);

    // Leaving the decode tab and coming back reselects code 1, so the snapshot and the tone table
    // match what a fresh read shows.
    user.selectTab(f.TabStrip1, 1);
    user.selectTab(f.TabStrip1, 2);
    const Texts shown = snapshot();
    const auto tones = f.decodeToneTable();
    // Unloading and dropping the window means the read below fills a window with no trace of the
    // edit.
    w->unload();
    w.reset();
    auto& g = open();
    user.click(g.Command_read);
    // The caption changes as soon as Read is pressed, before any clock time passes.
    EXPECT_EQ(g.Label_tr_count.caption(), "正在与对讲机联络 ！");
    runUntilIdle();
    EXPECT_EQ(boxTexts(), (Texts{"向对讲机写入信令参数完毕 ！", "从对讲机中读取数据完毕 ！"}));
    EXPECT_EQ(g.Label_tr_count.caption(), "信令参数读出正常 ！");
    EXPECT_EQ(g.ProgressBar1.value(), 100);
    // Decoded texts carry no leading blank; everything else comes back.
    Texts expectedShown = shown;
    for (auto& t : expectedShown) t = platform::Trim(t);
    EXPECT_EQ(snapshot(), expectedShown);
    // Only the first 15 tone rows are compared, one for each decode code.
    for (int i = 0; i < 15; ++i) EXPECT_EQ(g.decodeToneTable()[i], tones[i]) << i;
    EXPECT_EQ(g.Frame_Dec_xx.caption(), "1 解码信息两音频率");
}

TEST_F(TwoToneTransfer, ReadOfAnErasedArea) {
    auto& f = open();
    user.click(f.Command_read);
    runUntilIdle();
    // An erased area reads back as empty encode and decode cells for all 15 codes.
    for (int r = 1; r <= 15; ++r) {
        EXPECT_EQ(enc(r, 1), "") << r;
        EXPECT_EQ(enc(r, 2), "") << r;
        EXPECT_EQ(decRow(r), Texts(12, "")) << r;
    }
    // All three timing lists show 1000 and the reset time shows 8000 for the erased bytes.
    for (auto* c : {&f.Combo_Enc_ys1, &f.Combo_Enc_ys2, &f.Combo_enc_ys3}) EXPECT_EQ(c->text(), "1000");
    EXPECT_EQ(f.Combo_Dec_Res_Time.text(), "8000");
    // Tone values outside 300-3000 that come from the radio are still shown in the boxes.
    EXPECT_EQ(boxesShown(), Texts(4, "65535.0"));
    EXPECT_EQ(f.Frame_Dec_xx.caption(), "1 解码信息两音频率");
}

TEST_F(TwoToneTransfer, ALowToneReadBackKeepsItsBytesWhenAnotherBoxIsStored) {
    TwoToneImage area{};
    // Code 1's tone row: A is 20, below the range; B is 1000 (0x03E8); C and D are zero and show
    // empty. Bytes 8-11 hold the pairs that follow the tones.
    area[32] = {20, 0, 0xE8, 0x03, 0, 0, 0, 0, 0x00, 0xC2, 0x00, 0x09};
    putArea(area);
    auto& f = open();
    user.click(f.Command_read);
    runUntilIdle();
    user.selectTab(f.TabStrip1, 2);
    // This is an ASSERT because the typing below relies on code 1 being shown as it was read.
    ASSERT_EQ(boxesShown(), (Texts{"20.0", "1000.0", "", ""}));
    typeBox(f.Text_B, "1200");
    // Leaving Text_B stores its tone into code 1.
    user.focus(f.Text_C);
    const auto& row = f.decodeToneTable()[0];
    EXPECT_EQ(row[0], 20);
    EXPECT_EQ(row[1], 0);
    // A's value 20 and its pair at bytes 8-9 stay as read, even though 20 would be refused if it
    // were typed.
    EXPECT_EQ(row[8], 0x00);
    EXPECT_EQ(row[9], 0xC2);
    EXPECT_EQ(row[2] | row[3] << 8, 1200);
    // B's pair at bytes 10-11 is recomputed from 1200, giving 1920.
    EXPECT_EQ(row[10] | row[11] << 8, 1920);
}

TEST_F(TwoToneTransfer, ReadCompletionDiscardsAnOpenEditor) {
    auto& f = open();
    typeEncode(1, 1, "2222");
    user.selectTab(f.TabStrip1, 2);
    user.clickCell(f.MSF_Decode, 2, 1);  // the list stands open over a filled cell
    // Item 5 is picked but not committed, because the cell is never left.
    user.pick(f.Combo_Decode, 5);
    user.click(f.Command_read);
    runUntilIdle();
    // The read refills the grids and hides the list, so the picked item never reaches row 2.
    EXPECT_FALSE(f.Combo_Decode.visible());
    user.clickCell(f.MSF_Decode, 4, 0);
    // The cell shows what the erased area read back, not the item picked before the read.
    EXPECT_EQ(dec(2, 1), "");
    user.selectTab(f.TabStrip1, 1);
    EXPECT_FALSE(f.Text_Encode.visible());
    user.clickCell(f.MSF_Encode, 3, 0);
    EXPECT_EQ(enc(1, 1), "");
}

TEST_F(TwoToneTransfer, EveryButtonDuringATransferGivesTheBusyMessageAndChangesNothing) {
    auto& f = open();
    user.click(f.Command_read);
    rig.advanceMs(100);
    // 100 ms in, the read is still running.
    ASSERT_TRUE(f.engine.busy());
    for (platform::CommandButton* b :
         {&f.Command_read, &f.Command_write, &f.Command_def, &f.Command_open, &f.Command_save, &f.Command_close}) {
        // The boxes are cleared each round, so every button is checked for exactly one message.
        rig.boxes.boxes.clear();
        user.click(*b);
        EXPECT_EQ(boxTexts(), Texts{"正在与对讲机进行读写操作 ！"}) << b->name();
    }
    EXPECT_TRUE(f.isLoaded());
    // The close box is refused too, and the window stays loaded.
    EXPECT_FALSE(user.closeBox(f));
    runUntilIdle();
    // The read still runs to its end: 12 read requests for the 48 rows.
    EXPECT_EQ(rig.radio.framesOf(FrameKind::ReadRequest).size(), 12u);
    EXPECT_EQ(rig.boxes.boxes.back().text, "从对讲机中读取数据完毕 ！");
}

TEST_F(TwoToneTransfer, CloseAndTheCloseBoxAreRefusedInTheRetryPause) {
    // The radio stays silent once, so the first write attempt fails and the window waits in the
    // retry pause.
    rig.radio.addFault({support::FaultKind::Silence, 1});
    auto& f = open();
    user.click(f.Command_write);
    rig.advanceMs(2000);
    // The engine is not busy but Timer3 is running: this is the pause between attempts, and the
    // transfer is not over.
    ASSERT_FALSE(f.engine.busy());
    ASSERT_TRUE(f.Timer3.enabled());
    user.click(f.Command_close);
    EXPECT_TRUE(f.isLoaded());
    EXPECT_FALSE(user.closeBox(f));
    // One busy message comes from Close and one from the close box.
    EXPECT_EQ(boxTexts(), Texts(2, "正在与对讲机进行读写操作 ！"));
    runUntilIdle();
    // The retried write sends all 48 frames.
    EXPECT_EQ(rig.radio.framesOf(FrameKind::Write).size(), 48u);
    user.click(f.Command_close);
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(TwoToneTransfer, ClosingWithTheProgramStopsTheTransferAndClosesThePort) {
    auto& f = open();
    user.click(f.Command_write);
    rig.advanceMs(300);
    ASSERT_TRUE(f.engine.busy());
    // Unloading mid-transfer closes the port. The 20 s of clock that follow send no more frames.
    f.unload();
    EXPECT_FALSE(f.MSC.portOpen());
    const auto frames = rig.radio.frames.size();
    rig.advanceMs(20000);
    EXPECT_EQ(rig.radio.frames.size(), frames);
    EXPECT_FALSE(f.engine.underWay());
}

TEST_F(TwoToneTransfer, APortThatCannotOpenGivesOnlyItsMessage) {
    rig.radio.setPortAbsent(1);
    auto& f = open();
    user.click(f.Command_read);
    EXPECT_EQ(boxTexts(), Texts{"通讯端口打开错误，请正确设置通讯端口 ！"});
    // The open fails before the progress bar or the caption is touched, so neither shows.
    EXPECT_FALSE(f.ProgressBar1.visible());
    EXPECT_EQ(f.Label_tr_count.caption(), "");
    EXPECT_FALSE(f.engine.underWay());
}

TEST_F(TwoToneTransfer, DefaultAfterAFailureHidesTheBar) {
    rig.radio.switchedOff = true;
    auto& f = open();
    user.click(f.Command_read);
    runUntilIdle();
    EXPECT_EQ(boxTexts(), Texts{"与对讲机联络失败 ！"});
    // After a failed read the bar stays visible at 0 with the fault caption, until Default hides
    // it.
    EXPECT_TRUE(f.ProgressBar1.visible());
    EXPECT_EQ(f.ProgressBar1.value(), 0);
    EXPECT_EQ(f.Label_tr_count.caption(), "与对讲机通讯故障 ！");
    user.click(f.Command_def);
    EXPECT_FALSE(f.ProgressBar1.visible());
    EXPECT_EQ(f.Label_tr_count.caption(), "");
}

TEST_F(TwoToneTransfer, WhatOtherWindowsDoToTheSharedAreasNeverReachThisWindowsTransfer) {
    TwoToneImage area{};
    for (int r = 0; r < 48; ++r) area[r].fill(0);
    area[0] = {0xD0, 0x07};  // 2000 Hz
    putArea(area);
    auto& f = open();
    // Fills the shared buffers used by other windows with junk, between clock steps of the
    // transfer.
    const auto scribble = [this] {
        for (auto& row : rig.state.RxBlockBuffer) row.fill(0x77);
        for (auto& row : rig.state.WriteImage) row.fill(0x55);
        for (auto& row : rig.state.PageBuffer) row.fill(0x33);
    };
    user.click(f.Command_read);
    for (int i = 0; i < 30; ++i) {
        rig.advanceMs(50);
        scribble();
    }
    runUntilIdle();
    // The read result comes from the radio despite the junk. Code 2 is all zero and shows empty.
    EXPECT_EQ(enc(1, 1), "2000.0");
    EXPECT_EQ(enc(2, 1), "");

    // Default replaces the read values, so the write sends a known image.
    user.click(f.Command_def);
    const TwoToneImage expected = f.EncodeImage();
    user.click(f.Command_write);
    for (int i = 0; i < 60; ++i) {
        rig.advanceMs(50);
        scribble();
    }
    runUntilIdle();
    EXPECT_EQ(radioArea(), expected);
}

TEST_F(TwoToneTransfer, AWriteRetrySendsAllFramesAgainWithTheRowsOfThePress) {
    // The 20th write frame gets no acknowledgement.
    rig.radio.addFault({support::FaultKind::DropAck, 20});
    auto& f = open();
    // This is the image at the moment Write is pressed. The retry must resend it even after the
    // grid changes.
    const TwoToneImage pressed = f.EncodeImage();
    user.click(f.Command_write);
    rig.advanceMs(3000);  // the 20th frame went unanswered: in the pause
    ASSERT_FALSE(f.engine.busy());
    ASSERT_TRUE(f.Timer3.enabled());
    // The edit made during the pause is committed to the grid, shown with a leading blank, but the
    // retry still sends the image from the press.
    typeEncode(1, 1, "2500");
    user.clickCell(f.MSF_Encode, 2, 0);
    ASSERT_EQ(enc(1, 1), " 2500.0");
    runUntilIdle();
    // Two opening frames, one per attempt. The writes are the 20 sent before the fault plus all 48
    // sent again.
    EXPECT_EQ(rig.radio.framesOf(FrameKind::Opening).size(), 2u);
    EXPECT_EQ(rig.radio.framesOf(FrameKind::Write).size(), 20u + 48u);
    EXPECT_EQ(radioArea(), pressed);
    EXPECT_EQ(boxTexts(), Texts{"向对讲机写入信令参数完毕 ！"});
}

TEST_F(TwoToneTransfer, EnglishCompletionTexts) {
    english();
    auto& f = open();
    user.click(f.Command_read);
    // The English captions end in a space.
    EXPECT_EQ(f.Label_tr_count.caption(), "Connecting with transceiver. ");
    runUntilIdle();
    EXPECT_EQ(f.Label_tr_count.caption(), "Read Signal parameters in gear. ");
    // Exactly one message box appears.
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    EXPECT_EQ(rig.boxes.boxes[0].text, "Complete reading the data from transceiver.");
    EXPECT_EQ(rig.boxes.boxes[0].title, "Operate Prompt");
}

}  // namespace
}  // namespace two_tone_test
