// The 2-tone editor in a whole program: its entry stays hidden, its handler
// opens it, and it reads the radio and fills the status panels.
#include <gtest/gtest.h>

#include "app/program_rig.h"
#include "editors/signalling/frm_2tone.h"
#include "editors/signalling/frm_dtmf.h"
#include "link/access_values.h"

namespace {

using editors::signalling::frm_2tone;

// The program started, its radio answering the band opening sequence with
// the long reply, and the 2-tone editor opened through its entry's handler.
frm_2tone* openTwoTone(apptest::ProgramRig& rig) {
    rig.program.start();
    rig.radio.setReplyForm(radiolink::kBandHandshakeBytes, support::ReplyForm::LongIdent);
    rig.main().Sig_2tone_Click();
    return dynamic_cast<frm_2tone*>(rig.main().window(app::windows::frm_2tone));
}

TEST(TwoToneMenu, TheHiddenEntrysHandlerOpensTheEditorSizedAndCentred) {
    apptest::ProgramRig rig;
    rig.program.start();
    auto& main = rig.main();
    EXPECT_FALSE(main.Sig_2tone.visible());
    main.Sig_2tone_Click();
    auto* f = dynamic_cast<frm_2tone*>(main.window(app::windows::frm_2tone));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isLoaded());
    EXPECT_TRUE(f->visible());
    EXPECT_EQ(f->width(), static_cast<int>(main.width() / 1.2));
    EXPECT_EQ(f->height(), static_cast<int>(main.height() / 1.25));
    EXPECT_EQ(f->top(), (main.scaleHeight() - f->height()) / 2);
    EXPECT_EQ(f->left(), (main.scaleWidth() - f->width()) / 2);
    EXPECT_EQ(f->TabStrip1.width(), static_cast<int>(f->scaleWidth() / 1.02));
    EXPECT_EQ(f->Frame_encode.top(), f->TabStrip1.clientTop() + 200);
    EXPECT_EQ(f->Frame_Decode.height(), 6100);
    EXPECT_EQ(f->MSF_Encode.width(), static_cast<int>(f->Frame_encode.width() / 2.6));
    EXPECT_EQ(f->MSF_Decode.height(), 4000);
    EXPECT_EQ(f->MSF_Decode.textMatrix(1, 2), "1.提醒");
    EXPECT_FALSE(main.Sig_2tone.visible());
    EXPECT_FALSE(main.Sig_2tone.enabled());
}

TEST(TwoToneMenu, OpenAndSaveOutsideATransferShowNothing) {
    apptest::ProgramRig rig;
    auto* f = openTwoTone(rig);
    ASSERT_NE(f, nullptr);
    rig.user.click(f->Command_open);
    rig.user.click(f->Command_save);
    rig.scheduler.advanceMs(1000);
    EXPECT_TRUE(rig.boxes.boxes.empty());
    for (int k = 0; k <= static_cast<int>(common::FileDialogKind::SaveAdj); ++k)
        EXPECT_FALSE(rig.main().fileDialogs()[static_cast<common::FileDialogKind>(k)].isLoaded()) << k;
    EXPECT_TRUE(f->isLoaded());
}

TEST(TwoToneMenu, ReadsTheRadioAndShowsItsTextsInTheStatusPanels) {
    apptest::ProgramRig rig;
    auto* f = openTwoTone(rig);
    ASSERT_NE(f, nullptr);
    rig.radio.longBands = {136, 174, 400, 470};
    rig.radio.memory[0x2D00] = 0xBD;
    rig.radio.memory[0x2D01] = 0x07;
    rig.user.click(f->Command_read);
    rig.scheduler.advanceMs(30000);
    ASSERT_FALSE(rig.boxes.boxes.empty());
    EXPECT_EQ(rig.boxes.boxes.back().text, "从对讲机中读取数据完毕 ！");
    EXPECT_EQ(f->MSF_Encode.textMatrix(1, 1), "1981.0");
    EXPECT_EQ(rig.panel(8), " 136-- 174 MHZ");
    EXPECT_EQ(rig.panel(10), " 400-- 470 MHZ");
    EXPECT_EQ(rig.state().BandHighMHz, 175);
}

TEST(TwoToneMenu, ExitDuringAWriteStopsTheTransferAndClosesThePort) {
    apptest::ProgramRig rig;
    auto* f = openTwoTone(rig);
    ASSERT_NE(f, nullptr);
    rig.user.click(f->Command_write);
    rig.scheduler.advanceMs(300);
    ASSERT_TRUE(f->engine.busy());
    rig.user.chooseMenu(rig.main().Menu_Exit);
    EXPECT_FALSE(f->isLoaded());
    EXPECT_FALSE(f->MSC.portOpen());
    EXPECT_FALSE(f->engine.underWay());
}

// The DTMF editor opened, reset and edited while the 2-tone editor reads and
// writes: what the 2-tone editor reads is the radio's, and what it writes
// is its own window as it stood at the press.
TEST(TwoToneMenu, TheDtmfEditorAtWorkNeverReachesATwoToneTransfer) {
    apptest::ProgramRig rig;
    auto* f = openTwoTone(rig);
    ASSERT_NE(f, nullptr);
    // The radio holds a valid area unlike the defaults: encode code 5 and
    // decode code 3 filled, code 1's first tone changed.
    editors::signalling::TwoToneImage area = f->EncodeImage();
    area[0][0] = 0xD0;  // 2000 Hz
    area[0][1] = 0x07;
    area[4] = {0xDC, 0x05, 0, 0, 0, 0, 0, 0, 0x08, 0x07};
    area[18] = {3, 2, 7, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    area[34] = {0xDC, 0x05, 0, 0, 0, 0, 0, 0, 0x80, 0x07};
    for (int n = 0; n < 48 * 16; ++n) rig.radio.memory[0x2D00 + n] = area[n / 16][n % 16];
    const auto radioArea = [&rig] {
        editors::signalling::TwoToneImage out{};
        for (int n = 0; n < 48 * 16; ++n) out[n / 16][n % 16] = rig.radio.memory[0x2D00 + n];
        return out;
    };
    const auto runUntilIdle = [&] {
        for (int t = 0; t < 600 && f->engine.underWay(); ++t) rig.scheduler.advanceMs(100);
    };

    rig.user.click(f->Command_read);
    rig.scheduler.advanceMs(400);  // a few blocks in
    ASSERT_TRUE(f->engine.busy());
    rig.user.chooseMenu(rig.main().Sig_dtmf);
    auto* d = dynamic_cast<editors::signalling::frm_dtmf*>(rig.main().window(app::windows::frm_dtmf));
    ASSERT_NE(d, nullptr);
    rig.user.click(d->Command_def);
    runUntilIdle();
    ASSERT_EQ(rig.boxes.boxes.back().text, "从对讲机中读取数据完毕 ！");
    EXPECT_EQ(f->MSF_Encode.textMatrix(1, 1), "2000.0");
    EXPECT_EQ(f->EncodeImage(), area);

    rig.user.click(f->Command_def);
    const editors::signalling::TwoToneImage pressed = f->EncodeImage();
    rig.user.click(f->Command_write);
    rig.scheduler.advanceMs(400);
    ASSERT_TRUE(f->engine.busy());
    rig.user.clickCell(d->MSF_Encode, 2, 1);
    rig.user.selectAll(d->Text_Encode);
    rig.user.key(d->Text_Encode, platform::keys::Delete);
    rig.user.type(d->Text_Encode, "9");
    rig.user.clickCell(d->MSF_Encode, 3, 1);  // the DTMF editor encodes its rows here
    EXPECT_EQ(d->MSF_Encode.textMatrix(2, 1), "9");
    rig.user.click(d->Command_def);
    runUntilIdle();
    ASSERT_EQ(rig.boxes.boxes.back().text, "向对讲机写入信令参数完毕 ！");
    EXPECT_EQ(radioArea(), pressed);
}

}  // namespace
