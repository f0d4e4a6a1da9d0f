/*
 * Drives the model dialog through a started program rig, opening it by name through the main
 * window, then picking list entries, typing, clicking its buttons and reading the shared state.
 * Loading selects the state's current entry and writes that entry's band limits into the state.
 * Picking an entry only redraws the band label. Only the confirm button makes a new entry current,
 * while cancel or an empty selection leave the state as the load set it. Captions follow the
 * language chosen before opening, and the dialog's size and place come from the main window's
 * scale.
 */
#include "app/form_type.h"

#include <gtest/gtest.h>

#include <string>

#include "app/mdi_main.h"
#include "program_rig.h"

namespace {

struct TypeRig : apptest::ProgramRig {
    // The program is started in the constructor, so every test has a running main window before it
    // touches the state or opens the dialog.
    TypeRig() { program.start(); }
    // No menu opens the dialog: the main window's own opening does.
    app::Form_type& open() {
        // A later open loads the same object again, so a reference kept from an earlier open still
        // names the dialog after it was unloaded and reopened.
        main().openWindow(app::windows::Form_type);
        auto* f = dynamic_cast<app::Form_type*>(main().window(app::windows::Form_type));
        EXPECT_NE(f, nullptr);
        EXPECT_TRUE(f->isLoaded());
        return *f;
    }
    common::SharedState& s() { return state(); }
};

TEST(ModelDialog, BandTextPutsEachNumberAfterItsSignPosition) {
    // Each number follows one position kept for its sign, which is a space when the number is not
    // negative: 400 and 471 give a space, a sign space, 400, then " --", a space, a sign space and
    // 471. For -5 the minus takes that position instead.
    EXPECT_EQ(app::bandText(400, 471), "  400 --  471");
    EXPECT_EQ(app::bandText(66, 89), "  66 --  89");
    EXPECT_EQ(app::bandText(-5, 0), " -5 --  0");
}

TEST(ModelDialog, LoadChoosesTheCurrentEntryAndPutsItsLimitsInForce) {
    TypeRig rig;
    // Zeroing the limits first proves that the load itself writes 400 and 471 from entry 3, rather
    // than finding them already there.
    rig.s().BandLowMHz = 0;
    rig.s().BandHighMHz = 0;
    app::Form_type& f = rig.open();

    ASSERT_EQ(f.Combo_type.listCount(), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(f.Combo_type.list(i), rig.s().ModelNames[static_cast<std::size_t>(i)]);
    // Entry 3 is the state's current index at start, and the load selects it.
    EXPECT_EQ(f.Combo_type.listIndex(), 3);
    EXPECT_EQ(f.Combo_type.text(), "RT05-UHF3");
    EXPECT_EQ(f.Label_band.caption(), "  400 --  471");
    EXPECT_EQ(rig.s().BandLowMHz, 400.0);
    EXPECT_EQ(rig.s().BandHighMHz, 471.0);
    EXPECT_EQ(rig.s().BandIndex, 3);
}

TEST(ModelDialog, PickingAModelShowsItsBandButChangesNothingYet) {
    const char* expected[] = {"  136 --  175", "  244 --  247", "  350 --  391", "  400 --  471",
                              "  450 --  521", "  100 --  701", "  66 --  89"};
    TypeRig rig;
    app::Form_type& f = rig.open();
    for (int i = 0; i < 7; ++i) {
        rig.user.pick(f.Combo_type, i);
        EXPECT_EQ(f.Label_band.caption(), expected[i]) << i;
        // For every pick the index and the limits stay at the loaded entry 3; only the label
        // follows the list.
        EXPECT_EQ(rig.s().BandIndex, 3) << i;
        EXPECT_EQ(rig.s().BandLowMHz, 400.0) << i;
    }
}

struct CaptionCase {
    bool chinese;
    const char* window;
    const char* ok;
    const char* cancel;
    const char* model;
    const char* band;
};

class ModelDialogCaptions : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(ModelDialogCaptions, FollowTheLanguageAndTheMainWindowsSize) {
    const CaptionCase c = GetParam();
    TypeRig rig;
    if (!c.chinese) rig.user.chooseMenu(rig.main().Language_eng);
    app::Form_type& f = rig.open();
    EXPECT_EQ(f.caption(), c.window);
    EXPECT_EQ(f.Command_enter.caption(), c.ok);
    EXPECT_EQ(f.Command_cancel.caption(), c.cancel);
    EXPECT_EQ(f.Label1.caption(), c.model);
    EXPECT_EQ(f.Label2.caption(), c.band);
    EXPECT_EQ(f.Frame1.caption(), "");

    const int w = rig.main().scaleWidth();
    const int h = rig.main().scaleHeight();
    EXPECT_EQ(f.kind(), platform::FormKind::TopLevel);
    // Worked example: a main window scaled 9000 by 6000 gives a 3000 by 2000 dialog at left (9000
    // - 3000) / 2 = 3000 and top (6000 - 2000) / 2 - 500 = 1500, so it is centred across and
    // raised 500 units.
    EXPECT_EQ(f.width(), w / 3);
    EXPECT_EQ(f.height(), h / 3);
    EXPECT_EQ(f.left(), (w - w / 3) / 2);
    EXPECT_EQ(f.top(), (h - h / 3) / 2 - 500);
    EXPECT_TRUE(f.visible());
}

INSTANTIATE_TEST_SUITE_P(ModelDialog, ModelDialogCaptions,
                         ::testing::Values(CaptionCase{true, "机型选择", "确 定", "取 消", "机  型", "频  段"},
                                           CaptionCase{false, "Model Select", "Confirm", "Cancel", "Model", "Band"}),
                         [](const auto& info) { return std::string(info.param.chinese ? "Chinese" : "English"); });

TEST(ModelDialog, OkMakesTheChosenEntryCurrent) {
    TypeRig rig;
    app::Form_type& f = rig.open();
    rig.user.pick(f.Combo_type, 5);
    EXPECT_EQ(f.Combo_type.text(), "RT05-FULL");
    rig.user.click(f.Command_enter);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(rig.s().BandIndex, 5);
    EXPECT_EQ(rig.s().BandLowMHz, 100.0);
    EXPECT_EQ(rig.s().BandHighMHz, 701.0);

    // The next opening starts on that entry.
    rig.open();
    EXPECT_EQ(f.Combo_type.text(), "RT05-FULL");
    EXPECT_EQ(f.Label_band.caption(), "  100 --  701");
}

TEST(ModelDialog, CancelKeepsTheEntryAndTheLimitsTheLoadSet) {
    TypeRig rig;
    // The load overwrites these values, so the checks after cancel see 400 and 471, not 1 and 2.
    rig.s().BandLowMHz = 1;
    rig.s().BandHighMHz = 2;
    app::Form_type& f = rig.open();
    rig.user.pick(f.Combo_type, 0);
    EXPECT_EQ(f.Label_band.caption(), "  136 --  175");
    rig.user.click(f.Command_cancel);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(rig.s().BandIndex, 3);
    EXPECT_EQ(rig.s().BandLowMHz, 400.0);
    EXPECT_EQ(rig.s().BandHighMHz, 471.0);
}

TEST(ModelDialog, TypingIsUndoneAtOnceAndOkStillTakesTheShownModel) {
    TypeRig rig;
    app::Form_type& f = rig.open();
    rig.user.pick(f.Combo_type, 5);

    int changes = 0;
    auto handler = f.Combo_type.onChange;
    // The original handler is wrapped, not replaced, so the dialog's own undo still runs while
    // each change is counted.
    f.Combo_type.onChange = [&] {
        ++changes;
        handler();
    };
    rig.user.type(f.Combo_type, "x");
    EXPECT_EQ(f.Combo_type.text(), "RT05-FULL");
    // The user's change and the one putting the text back: no more.
    EXPECT_EQ(changes, 2);
    // After the text is put back, the focus stays on the list.
    EXPECT_TRUE(f.Combo_type.hasFocus());
    EXPECT_EQ(f.Label_band.caption(), "  100 --  701");

    rig.user.key(f.Combo_type, platform::keys::Back);
    rig.user.type(f.Combo_type, "abc");
    EXPECT_EQ(f.Combo_type.text(), "RT05-FULL");
    EXPECT_EQ(f.Combo_type.listIndex(), 5);

    rig.user.click(f.Command_enter);
    EXPECT_EQ(rig.s().BandIndex, 5);
    EXPECT_EQ(rig.s().BandHighMHz, 701.0);
}

TEST(ModelDialog, OkWithNoEntryChosenKeepsTheCurrentEntry) {
    TypeRig rig;
    app::Form_type& f = rig.open();
    rig.user.pick(f.Combo_type, 5);
    // The selection is cleared directly, not through the user, which shows that OK reads the
    // list's index when clicked rather than the last pick: index -1 keeps entry 3 and its limits.
    f.Combo_type.setListIndex(-1);
    rig.user.click(f.Command_enter);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(rig.s().BandIndex, 3);
    EXPECT_EQ(rig.s().BandLowMHz, 400.0);
    EXPECT_EQ(rig.s().BandHighMHz, 471.0);
}

TEST(ModelDialog, ExitUnloadsTheDialog) {
    TypeRig rig;
    app::Form_type& f = rig.open();
    // Exit from the main menu must unload this top-level dialog as well as stop the program.
    rig.user.chooseMenu(rig.main().Menu_Exit);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_FALSE(rig.program.running());
}

}  // namespace
