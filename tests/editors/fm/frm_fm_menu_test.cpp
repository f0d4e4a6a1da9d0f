// The FM editor in a whole program, opened through its menu entry's handler
// (the entry itself stays hidden).
#include <gtest/gtest.h>

#include "app/program_rig.h"
#include "editors/channels/frm_chann.h"
#include "editors/fm/frm_fm.h"

namespace {

using editors::channels::frm_chann;
using editors::fm::frm_FM;

struct FmMenu : apptest::ProgramRig {
    // Looks the window up by its id in the main window; the cast gives null when no window of that
    // type is there, which each test checks with ASSERT_NE before going on.
    frm_FM* fm() { return dynamic_cast<frm_FM*>(main().window(app::windows::frm_FM)); }
    frm_chann* chann() { return dynamic_cast<frm_chann*>(main().window(app::windows::frm_chann)); }
};

TEST(FmMenu, TheEntrysHandlerOpensTheEditorSizedAndCentredInTheMainWindow) {
    FmMenu rig;
    rig.program.start();
    auto& main = rig.main();
    EXPECT_FALSE(main.fm_chann_edit.visible());
    // The menu entry is hidden, so its click handler is called directly inside a gesture rather
    // than through chooseMenu.
    rig.user.gesture([&] { main.fm_chann_edit_Click(); });
    frm_FM* f = rig.fm();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isLoaded());
    EXPECT_TRUE(f->visible());
    EXPECT_EQ(f->caption(), "FM 收音机频道编辑");
    // The size is a truncated division of the main window's outer size: a main width of 1700 gives
    // 1000.
    EXPECT_EQ(f->width(), static_cast<int>(main.width() / 1.7));
    EXPECT_EQ(f->height(), static_cast<int>(main.height() / 1.8));
    // Centring uses the main window's inner scale size, not its outer size.
    EXPECT_EQ(f->left(), (main.scaleWidth() - f->width()) / 2);
    EXPECT_EQ(f->top(), (main.scaleHeight() - f->height()) / 2);
    // The grid's width follows the editor's inner width, but its height follows the editor's outer
    // height.
    EXPECT_EQ(f->MSF_Chann.width(), static_cast<int>(f->scaleWidth() / 1.95));
    EXPECT_EQ(f->MSF_Chann.height(), static_cast<int>(f->height() / 1.47));
    EXPECT_FALSE(main.fm_chann_edit.visible());

    // Its Open button shows the channel-file dialog; Close closes both.
    rig.user.click(f->Command_open);
    // Open goes through the main window's own file dialogs, and Close unloads that dialog together
    // with the editor.
    EXPECT_TRUE(main.fileDialogs()[common::FileDialogKind::OpenChann].isLoaded());
    rig.user.click(f->Command_close);
    EXPECT_FALSE(f->isLoaded());
    EXPECT_FALSE(main.fileDialogs()[common::FileDialogKind::OpenChann].isLoaded());
}

TEST(FmMenu, OpensInEnglishAfterTheSwitchAndReadsIntoTheStatusBar) {
    FmMenu rig;
    rig.program.start();
    // Sets the band the simulated radio reports; panels 8 and 10 show it after the read.
    rig.radio.bandLow = 136;
    rig.radio.bandHigh = 174;
    rig.user.chooseMenu(rig.main().Language_eng);
    rig.user.gesture([&] { rig.main().fm_chann_edit_Click(); });
    frm_FM* f = rig.fm();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->caption(), "FM Radio Information");
    rig.user.click(f->Command_read);
    // Five virtual seconds are enough for the whole read to finish.
    rig.scheduler.advanceMs(5000);
    EXPECT_EQ(rig.boxes.boxes.back().text, "Complete reading the data from transceiver.");
    // The completion box follows the English switch, while panel 4 keeps its Chinese text.
    EXPECT_EQ(rig.panel(4), "与对讲机数据通讯正常");
    EXPECT_EQ(rig.panel(8), " 136-- 174 MHZ");
    EXPECT_EQ(rig.panel(10), " 136-- 174 MHZ");
}

TEST(FmMenu, TheChannelEditorClosesFirstUnlessItTransfers) {
    FmMenu rig;
    rig.program.start();
    rig.user.chooseMenu(rig.main().chann_edit);
    ASSERT_NE(rig.chann(), nullptr);
    rig.user.click(rig.chann()->Command_read);
    rig.scheduler.advanceMs(50);
    // Fifty milliseconds in, the channel read is still busy, and the FM handler has to refuse
    // while it is.
    ASSERT_TRUE(rig.chann()->engine.busy());
    rig.user.gesture([&] { rig.main().fm_chann_edit_Click(); });
    // The channel read goes on; the FM editor does not open.
    EXPECT_EQ(rig.boxes.boxes.back().text, "正在进行读写操作,请勿关窗口 ！,");
    EXPECT_TRUE(rig.chann()->isLoaded());
    EXPECT_FALSE(rig.main().isOpen(app::windows::frm_FM));
    // Thirty seconds let the channel read finish; once it is idle, the handler closes the channel
    // editor and opens the FM editor in its place.
    rig.scheduler.advanceMs(30000);
    EXPECT_EQ(rig.boxes.boxes.back().text, "从对讲机中读取数据完毕 ！");

    rig.user.gesture([&] { rig.main().fm_chann_edit_Click(); });
    EXPECT_FALSE(rig.chann()->isLoaded());
    EXPECT_TRUE(rig.main().isOpen(app::windows::frm_FM));
}

TEST(FmMenu, ExitDuringATransferWarnsAndStopsIt) {
    FmMenu rig;
    rig.program.start();
    rig.user.gesture([&] { rig.main().fm_chann_edit_Click(); });
    frm_FM* f = rig.fm();
    ASSERT_NE(f, nullptr);
    rig.user.click(f->Command_read);
    rig.scheduler.advanceMs(50);
    // The read must still be busy when Exit is chosen for the warning path to be taken.
    ASSERT_TRUE(f->engine.busy());
    rig.user.chooseMenu(rig.main().Menu_Exit);
    EXPECT_EQ(rig.boxes.boxes.back().text, "正在进行读写操作,请勿关窗口 ！,");
    EXPECT_FALSE(f->isLoaded());
    // After warning, Exit ends the transfer and releases COM1 instead of leaving the engine
    // running for an unloaded window.
    EXPECT_FALSE(f->engine.underWay());
    EXPECT_FALSE(rig.radio.portInUse(1));
}

}  // namespace
