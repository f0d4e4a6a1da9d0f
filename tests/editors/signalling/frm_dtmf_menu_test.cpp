// The DTMF editor opened from the main window's signal menu in a whole
// program: its size and place, a read, its .sig dialogs and the exit.
#include <gtest/gtest.h>

#include "app/program_rig.h"
#include "editors/signalling/frm_dtmf.h"

namespace {

using editors::signalling::frm_dtmf;

frm_dtmf* openFromMenu(apptest::ProgramRig& rig) {
    rig.user.chooseMenu(rig.main().Sig_dtmf);
    return dynamic_cast<frm_dtmf*>(rig.main().window(app::windows::frm_dtmf));
}

TEST(DtmfMenu, TheSignalMenuOpensTheEditorSizedAndCentredOnce) {
    apptest::ProgramRig rig;
    rig.program.start();
    auto& main = rig.main();
    EXPECT_TRUE(main.Sig_dtmf.offered());
    frm_dtmf* f = openFromMenu(rig);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isLoaded());
    EXPECT_TRUE(f->visible());
    EXPECT_EQ(f->width(), static_cast<int>(main.width() / 1.3));
    EXPECT_EQ(f->height(), static_cast<int>(main.height() / 1.25));
    EXPECT_EQ(f->top(), (main.scaleHeight() - f->height()) / 2);
    EXPECT_EQ(f->left(), (main.scaleWidth() - f->width()) / 2);

    // Choosing it again leaves the open window as it is.
    rig.user.click(f->Check_TX);
    EXPECT_EQ(openFromMenu(rig), f);
    EXPECT_EQ(f->Check_TX.value(), 1);

    rig.user.click(f->Command_save);
    EXPECT_TRUE(main.fileDialogs()[common::FileDialogKind::SaveSig].isLoaded());
    EXPECT_EQ(main.fileDialogs()[common::FileDialogKind::SaveSig].owner(), common::FileOwner::Dtmf);
}

TEST(DtmfMenu, ReadsTheRadioAndTheExitDuringAWriteStopsIt) {
    apptest::ProgramRig rig;
    rig.program.start();
    rig.radio.memory[0x0CA0 + 10] = 5;  // the own ID "5"
    frm_dtmf* f = openFromMenu(rig);
    ASSERT_NE(f, nullptr);
    rig.user.click(f->Command_read);
    rig.scheduler.advanceMs(30000);
    ASSERT_FALSE(rig.boxes.boxes.empty());
    EXPECT_EQ(rig.boxes.boxes.back().text, "从对讲机中读取数据完毕 ！");
    EXPECT_EQ(f->Text_Ani.text(), "5");

    rig.user.click(f->Command_write);
    rig.scheduler.advanceMs(500);
    ASSERT_TRUE(f->engine.busy());
    rig.user.chooseMenu(rig.main().Menu_Exit);
    EXPECT_FALSE(f->isLoaded());
    EXPECT_FALSE(f->MSC.portOpen());
    const auto sent = rig.radio.received.size();
    rig.scheduler.advanceMs(20000);
    EXPECT_EQ(rig.radio.received.size(), sent);
}

}  // namespace
