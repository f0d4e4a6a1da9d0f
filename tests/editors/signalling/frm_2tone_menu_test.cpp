// The 2-tone editor in a whole program: its entry stays hidden, its handler
// opens it, and it reads the radio and fills the status panels.
#include <gtest/gtest.h>

#include "app/program_rig.h"
#include "editors/signalling/frm_2tone.h"
#include "link/access_values.h"

namespace {

using editors::signalling::frm_2tone;

// The 2-tone entry is hidden, yet calling its click handler opens the window sized from the main
// window and centred in its scaled area; the entry ends both hidden and disabled.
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
    // The tab strip, frames and grids are laid out from the window's scaled size, with a fixed
    // decode frame and grid height.
    EXPECT_EQ(f->TabStrip1.width(), static_cast<int>(f->scaleWidth() / 1.02));
    EXPECT_EQ(f->Frame_encode.top(), f->TabStrip1.clientTop() + 200);
    EXPECT_EQ(f->Frame_Decode.height(), 6100);
    EXPECT_EQ(f->MSF_Encode.width(), static_cast<int>(f->Frame_encode.width() / 2.6));
    EXPECT_EQ(f->MSF_Decode.height(), 4000);
    // Row 1, column 2 of the decode grid shows the default Chinese text.
    EXPECT_EQ(f->MSF_Decode.textMatrix(1, 2), "1.提醒");
    EXPECT_FALSE(main.Sig_2tone.visible());
    EXPECT_FALSE(main.Sig_2tone.enabled());
}

TEST(TwoToneMenu, ReadsTheRadioAndShowsItsTextsInTheStatusPanels) {
    apptest::ProgramRig rig;
    rig.program.start();
    rig.radio.setReplyForm(radiolink::kBandHandshakeBytes, support::ReplyForm::LongIdent);
    rig.radio.longBands = {136, 174, 400, 470};
    // Bytes 0xBD and 0x07 at the start of the area are the low-byte-first tone 7 * 256 + 189 =
    // 1981, which the read shows as 1981.0.
    rig.radio.memory[0x2D00] = 0xBD;
    rig.radio.memory[0x2D01] = 0x07;
    rig.main().Sig_2tone_Click();
    auto* f = dynamic_cast<frm_2tone*>(rig.main().window(app::windows::frm_2tone));
    ASSERT_NE(f, nullptr);
    rig.user.click(f->Command_read);
    rig.scheduler.advanceMs(30000);
    ASSERT_FALSE(rig.boxes.boxes.empty());
    EXPECT_EQ(rig.boxes.boxes.back().text, "从对讲机中读取数据完毕 ！");
    EXPECT_EQ(f->MSF_Encode.textMatrix(1, 1), "1981.0");
    // The band replies fill status panels 8 and 10, and the read also sets the shared BandHighMHz,
    // here to 175.
    EXPECT_EQ(rig.panel(8), " 136-- 174 MHZ");
    EXPECT_EQ(rig.panel(10), " 400-- 470 MHZ");
    EXPECT_EQ(rig.state().BandHighMHz, 175);
}

TEST(TwoToneMenu, ExitDuringAWriteStopsTheTransferAndClosesThePort) {
    apptest::ProgramRig rig;
    rig.program.start();
    rig.radio.setReplyForm(radiolink::kBandHandshakeBytes, support::ReplyForm::LongIdent);
    rig.main().Sig_2tone_Click();
    auto* f = dynamic_cast<frm_2tone*>(rig.main().window(app::windows::frm_2tone));
    ASSERT_NE(f, nullptr);
    rig.user.click(f->Command_write);
    // After 300 ms the write is still running, so Exit has to stop it mid-transfer: the window
    // unloads, the port closes and the engine stops.
    rig.scheduler.advanceMs(300);
    ASSERT_TRUE(f->engine.busy());
    rig.user.chooseMenu(rig.main().Menu_Exit);
    EXPECT_FALSE(f->isLoaded());
    EXPECT_FALSE(f->MSC.portOpen());
    EXPECT_FALSE(f->engine.underWay());
}

}  // namespace
