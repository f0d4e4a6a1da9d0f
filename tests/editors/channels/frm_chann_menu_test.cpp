// The channel editor opened from the main window's menu in a whole program.
#include <gtest/gtest.h>

#include "app/program_rig.h"
#include "editors/channels/frm_chann.h"

namespace {

using editors::channels::frm_chann;

// Adds no members of its own; it gives the program rig a name for these tests.
struct ChannMenu : apptest::ProgramRig {};

TEST(ChannMenu, TheChannelMenuOpensTheEditorSizedAndCentredInTheMainWindow) {
    ChannMenu rig;
    rig.program.start();
    auto& main = rig.main();
    rig.user.chooseMenu(main.chann_edit);
    auto* f = dynamic_cast<frm_chann*>(main.window(app::windows::frm_chann));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isLoaded());
    EXPECT_TRUE(f->visible());
    EXPECT_EQ(f->caption(), "信道参数编辑");
    // Width and height are the main window's divided by 1.12 and 1.2, then truncated: a main width
    // of 11200 gives 10000.
    EXPECT_EQ(f->width(), static_cast<int>(main.width() / 1.12));
    EXPECT_EQ(f->height(), static_cast<int>(main.height() / 1.2));
    // Centred across the main window's inner width.
    EXPECT_EQ(f->left(), (main.scaleWidth() - f->width()) / 2);
    // One header row sits above one row per channel, and row labels count from zero, so row 128
    // reads 127.
    EXPECT_EQ(f->MSF_Chann.rows(), rig.state().ChannelCount + 1);
    EXPECT_EQ(f->MSF_Chann.textMatrix(128, 0), "127");

    // Its Open button shows the shared channel-file dialog; Close closes both.
    rig.user.click(f->Command_open);
    EXPECT_TRUE(main.fileDialogs()[common::FileDialogKind::OpenChann].isLoaded());
    rig.user.click(f->Command_close);
    EXPECT_FALSE(f->isLoaded());
    EXPECT_FALSE(main.fileDialogs()[common::FileDialogKind::OpenChann].isLoaded());
}

TEST(ChannMenu, ReadsTheRadioFromAWholeProgram) {
    ChannMenu rig;
    rig.program.start();
    rig.radio.memory[0] = 0x00;
    // Read last to first, these four bytes give the digit pairs 14 55 25 00 that channel 1's
    // receive cell shows as 145.52500.
    rig.radio.memory[1] = 0x25;
    rig.radio.memory[2] = 0x55;
    rig.radio.memory[3] = 0x14;
    rig.user.chooseMenu(rig.main().chann_edit);
    auto* f = dynamic_cast<frm_chann*>(rig.main().window(app::windows::frm_chann));
    ASSERT_NE(f, nullptr);
    rig.user.click(f->Command_read);
    // Thirty seconds of virtual time is enough for the whole read.
    rig.scheduler.advanceMs(30000);
    ASSERT_FALSE(rig.boxes.boxes.empty());
    EXPECT_EQ(rig.boxes.boxes.back().text, "从对讲机中读取数据完毕 ！");
    EXPECT_EQ(f->MSF_Chann.textMatrix(1, 2), "145.52500");
    EXPECT_EQ(rig.panel(2), "与对讲机数据通讯正常");
}

}  // namespace
