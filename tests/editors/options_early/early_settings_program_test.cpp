// Both earlier settings forms in the whole program: registered, opened by
// name only (no menu entry leads to them), each its own window with its own
// port, sized from the main window.
#include <gtest/gtest.h>

#include "../../app/program_rig.h"
#include "app/mdi_main.h"
#include "editors/options_early/early_settings_window.h"

namespace {

using editors::options_early::EarlySettingsWindow;

TEST(EarlySettingsProgram, BothFormsOpenByNameAsWindowsOfTheirOwn) {
    apptest::ProgramRig rig;
    rig.program.start();
    app::MDImain& m = rig.main();
    auto* mod = dynamic_cast<EarlySettingsWindow*>(m.openWindow(app::windows::frm_Adj_Mod));
    auto* tune = dynamic_cast<EarlySettingsWindow*>(m.openWindow(app::windows::frm_Adj_Tune));
    ASSERT_NE(mod, nullptr);
    ASSERT_NE(tune, nullptr);
    EXPECT_NE(mod, tune);
    EXPECT_EQ(mod->name(), "frm_Adj_Mod");
    EXPECT_EQ(tune->name(), "frm_Adj_Tune");
    EXPECT_EQ(mod->owner(), common::FileOwner::AdjMod);
    EXPECT_EQ(tune->owner(), common::FileOwner::AdjTune);
    EXPECT_TRUE(m.isOpen(app::windows::frm_Adj_Mod));
    EXPECT_TRUE(m.isOpen(app::windows::frm_Adj_Tune));
    EXPECT_EQ(mod->width(), static_cast<int>(m.width() / 1.48));
    EXPECT_EQ(mod->height(), static_cast<int>(m.height() / 1.15));
    EXPECT_EQ(mod->left(), (m.scaleWidth() - mod->width()) / 2);
    EXPECT_EQ(mod->top(), (m.scaleHeight() - mod->height()) / 2);
    EXPECT_NE(&mod->MSC, &tune->MSC);
    // The start-up band gives the defaults.
    EXPECT_EQ(tune->Text_Freq_a.text(), "400.02500");
    EXPECT_EQ(tune->Text_pvfo_d1.text(), "470");
    EXPECT_TRUE(rig.boxes.boxes.empty());

    // Exit closes them with the main window.
    rig.user.chooseMenu(m.Menu_Exit);
    EXPECT_FALSE(mod->isLoaded());
    EXPECT_FALSE(tune->isLoaded());
}

}  // namespace
