// The settings editor opened from the main window's menu in a whole program.
#include <gtest/gtest.h>

#include "app/program_rig.h"
#include "editors/options/frm_option.h"

namespace {

using editors::options::frm_option;

// Opens the editor from the main menu of a started program. Its size follows the main window's
// (width / 1.48, height / 1.15), and it is centred across the main window's scale width. Switching
// language while the editor is open leaves its caption and texts as they were; only closing and
// reopening shows the English ones.
TEST(OptionMenu, TheSettingsMenuOpensTheEditorSizedAndCentredAndALanguageSwitchLeavesIt) {
    apptest::ProgramRig rig;
    rig.program.start();
    auto& main = rig.main();
    rig.user.chooseMenu(main.sys_edit);
    auto* f = dynamic_cast<frm_option*>(main.window(app::windows::frm_option));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->visible());
    EXPECT_EQ(f->caption(), "可选参数编辑");
    EXPECT_EQ(f->width(), static_cast<int>(main.width() / 1.48));
    EXPECT_EQ(f->height(), static_cast<int>(main.height() / 1.15));
    EXPECT_EQ(f->left(), (main.scaleWidth() - f->width()) / 2);
    EXPECT_EQ(f->Text_pvfo_d1.text(), "470");
    rig.user.chooseMenu(main.Language_eng);
    EXPECT_EQ(f->caption(), "可选参数编辑");
    EXPECT_EQ(f->Combo_txp_a.text(), "高功率");
    rig.user.click(f->Command_close);
    rig.user.chooseMenu(main.sys_edit);
    EXPECT_EQ(f->caption(), "Optional Features");
    EXPECT_EQ(f->Combo_txp_a.text(), "HIGH");
}

TEST(OptionMenu, ExitDuringAWriteWarnsAndStopsTheTransfer) {
    apptest::ProgramRig rig;
    rig.program.start();
    rig.user.chooseMenu(rig.main().sys_edit);
    auto* f = dynamic_cast<frm_option*>(rig.main().window(app::windows::frm_option));
    ASSERT_NE(f, nullptr);
    // The write must be under way before Exit, so Exit meets a busy transfer.
    rig.user.click(f->Command_write);
    rig.scheduler.advanceMs(100);
    ASSERT_TRUE(f->engine.busy());
    rig.user.chooseMenu(rig.main().Menu_Exit);
    // The program stops and shows the busy warning as its last box. No further bytes reach the
    // radio over the next ten seconds.
    EXPECT_FALSE(rig.program.running());
    ASSERT_FALSE(rig.boxes.boxes.empty());
    EXPECT_EQ(rig.boxes.boxes.back().text, "正在进行读写操作,请勿关窗口 ！,");
    const auto sent = rig.radio.received.size();
    rig.scheduler.advanceMs(10000);
    EXPECT_EQ(rig.radio.received.size(), sent);
}

}  // namespace
