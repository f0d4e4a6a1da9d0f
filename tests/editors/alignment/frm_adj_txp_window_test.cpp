// The alignment editor window: its pages and points, the check of every
// value put into a box, Default, the refusals during a transfer, and the
// hidden menu entry that opens it.
#include <gtest/gtest.h>

#include "app/program_rig.h"
#include "editors/channels/frm_chann.h"
#include "frm_adj_txp_fixture.h"
#include "platform/user_input.h"

namespace adj_test {
namespace {

using platform::BackColor;
using Texts = std::vector<std::string>;

using AdjWindow = AdjFixture;

// Compared byte for byte with the message box text, its leading space included.
const char* const kEntryMessage = " 输入数字范围为 0 - 255 ！";

TEST_F(AdjWindow, OpensOnPageZeroWithChineseCaptionsAndTheBandsPoints) {
    rig.state.LanguageChinese = false;  // the captions stay Chinese
    auto& f = open();
    EXPECT_EQ(f.caption(), "发射功率调整（高功率）");
    EXPECT_EQ(f.Frame_Frame.caption(), "发射功率调整（高功率）");
    // Tabs count from 1, so item 4 is the last of the four, and selectedIndex 1 is the first tab,
    // which AlignmentPage reports as page 0.
    ASSERT_EQ(f.TabStrip1.tabs().count(), 4);
    EXPECT_EQ(f.TabStrip1.tabs().item(4).caption, "接收调谐");
    EXPECT_EQ(f.TabStrip1.tabs().item(4).key, "Adj_Rece_Tune");
    EXPECT_EQ(f.TabStrip1.selectedIndex(), 1);
    EXPECT_EQ(f.Check_WR_addr.caption(), "读写所有参数");
    EXPECT_EQ(f.Check_WR_addr.value(), platform::CheckBox::Unchecked);
    EXPECT_EQ(f.Command_read.caption(), "读  取");
    EXPECT_EQ(f.Command_def.caption(), "默认值");
    EXPECT_FALSE(f.ProgressBar1.visible());
    EXPECT_EQ(f.Frame_B0[0].caption(), " 136 - 174 MHZ ");
    EXPECT_EQ(f.Frame_B0[3].caption(), " 480 - 520 MHZ ");
    EXPECT_EQ(f.Label1[0].caption(), "136MHZ");
    EXPECT_EQ(f.Label1[13].caption(), "174MHZ");
    EXPECT_EQ(f.Label2[14].caption(), "390MHZ");
    EXPECT_EQ(f.Label3[1].caption(), "405MHZ");
    EXPECT_EQ(f.Label4[14].caption(), "520MHZ");
    // box(b, i) shows cell (4 × page + b, i), so on page 0 band 0 point 0 is cell (0, 0), which
    // holds 201 here.
    EXPECT_EQ(box(0, 0), "201");
    EXPECT_EQ(box(3, 14), "215");
    // Opening raises no message box.
    EXPECT_TRUE(rig.boxes.boxes.empty());
    // Without a main window to size itself from it keeps its design size.
    EXPECT_EQ(f.width(), 13000);
}

TEST_F(AdjWindow, EachTabShowsItsPageAndTitle) {
    auto& f = open();
    const Texts titles{"发射功率调整（高功率）", "发射功率调整（低功率）", "话音调制度参数编辑", "接收调谐参数编辑"};
    // Counting down from tab 4 makes every selection a change of tab, the last one back to tab 1
    // included, since the window opens on tab 1.
    for (int p = 3; p >= 0; --p) {
        user.selectTab(f.TabStrip1, p + 1);
        EXPECT_EQ(f.AlignmentPage(), p);
        EXPECT_EQ(f.caption(), titles[p]);
        EXPECT_EQ(f.Frame_Frame.caption(), titles[p]);
        for (int b = 0; b < 4; ++b)
            for (int i = 0; i < 15; ++i) {
                // Band 0 point 14 is left out: its box stays empty, as the test of that point
                // below shows.
                if (b == 0 && i == 14) continue;
                // Page p holds rows 4p to 4p + 3, one per band; page 2, band 1, point 6, for
                // example, shows cell (9, 6).
                ASSERT_EQ(box(b, i), std::to_string(cell(4 * p + b, i))) << p << " " << b << " " << i;
            }
    }
    EXPECT_EQ(box(3, 0), "201");
    // Tab 4 is page 3, so band 0 point 0 now shows cell (12, 0) and band 3 point 14 shows cell
    // (15, 14).
    user.selectTab(f.TabStrip1, 4);
    EXPECT_EQ(box(0, 0), "5");
    EXPECT_EQ(box(3, 14), "225");
}

TEST_F(AdjWindow, TypedDigitsAreStoredAtOnceAndAValuePastAByteGoesBackToItsDefault) {
    auto& f = open();
    user.selectTab(f.TabStrip1, 2);
    // Tab 2 is page 1, so band 1 point 3 is cell (4 × 1 + 1, 3) = (5, 3).
    retype(1, 3, "2");
    EXPECT_EQ(cell(5, 3), 2);
    // Typing appends to the text, making 25, and the cell takes the new value with the keystroke.
    user.type(f.valueBox(1, 3), "5");
    EXPECT_EQ(cell(5, 3), 25);
    EXPECT_TRUE(rig.boxes.boxes.empty());
    rig.state.LanguageChinese = false;  // the message is Chinese all the same
    // Appending 6 makes 256, one past a byte, which raises one message and puts the default 104
    // back in both the box and the cell.
    user.type(f.valueBox(1, 3), "6");
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    EXPECT_EQ(rig.boxes.boxes[0].text, kEntryMessage);
    EXPECT_EQ(rig.boxes.boxes[0].title, "操作提示");
    EXPECT_EQ(rig.boxes.boxes[0].icon, platform::MsgIcon::Information);
    EXPECT_EQ(box(1, 3), "104");
    EXPECT_EQ(cell(5, 3), 104);
    // Focus stays in the refused box so the value can be typed again there.
    EXPECT_TRUE(f.valueBox(1, 3).hasFocus());
}

TEST_F(AdjWindow, BlanksAroundDigitsPassLeadingZerosStayShownAndAnythingElseResets) {
    struct Case {
        const char* typed;
        const char* shown;
        int stored;
        bool message;
    };
    auto& f = open();
    // Only plain ASCII digits, with or without spaces around them, pass: the box keeps the text as
    // typed and the cell takes its number. A decimal point, a sign, an inner space, a letter or
    // full-width digits each put back the default 203 and raise one message.
    for (const Case c : {Case{"  12  ", "  12  ", 12, false}, Case{"007", "007", 7, false},
                         Case{"255", "255", 255, false}, Case{"1.5", "203", 203, true}, Case{"-1", "203", 203, true},
                         Case{"1 2", "203", 203, true}, Case{"a", "203", 203, true}, Case{"１２", "203", 203, true}}) {
        rig.boxes.boxes.clear();
        // Pasted whole: typed, a refused first character would reset the box
        // before the next one comes.
        user.selectAll(f.valueBox(2, 2));
        user.paste(f.valueBox(2, 2), c.typed);
        EXPECT_EQ(box(2, 2), c.shown) << c.typed;
        EXPECT_EQ(cell(2, 2), c.stored) << c.typed;
        EXPECT_EQ(rig.boxes.boxes.size(), c.message ? 1u : 0u) << c.typed;
    }
    // An emptied box stores 0 without a word and stays empty.
    rig.boxes.boxes.clear();
    retype(2, 2, "");
    EXPECT_EQ(box(2, 2), "");
    EXPECT_EQ(cell(2, 2), 0);
    EXPECT_TRUE(rig.boxes.boxes.empty());
}

TEST_F(AdjWindow, BandZerosPointWithoutFrequencyIsEmptyDisabledAndKeepsItsCell) {
    // A distinct value in point 14 of the band 0 row of each page (rows 0, 4, 8, 12) shows whether
    // any page writes to it.
    cell(0, 14) = 77;
    cell(4, 14) = 78;
    cell(8, 14) = 79;
    cell(12, 14) = 80;
    auto& f = open();
    for (int p = 0; p < 4; ++p) {
        user.selectTab(f.TabStrip1, p + 1);
        EXPECT_EQ(box(0, 14), "") << p;
        EXPECT_FALSE(f.valueBox(0, 14).enabled()) << p;
        // The disabled box takes the button face colour instead of the window colour.
        EXPECT_EQ(f.valueBox(0, 14).backColor(), BackColor::ButtonFace) << p;
        EXPECT_EQ(f.Label1[14].caption(), "") << p;
        // Each band's last point is marked; the others keep the window colour.
        EXPECT_EQ(f.valueBox(0, 13).backColor(), BackColor::HighlightText);
        EXPECT_EQ(f.valueBox(1, 14).backColor(), BackColor::HighlightText);
        EXPECT_EQ(f.valueBox(1, 13).backColor(), BackColor::Window);
        EXPECT_TRUE(f.valueBox(1, 14).enabled());
    }
    EXPECT_EQ(cell(0, 14), 77);
    EXPECT_EQ(cell(4, 14), 78);
    EXPECT_EQ(cell(8, 14), 79);
    EXPECT_EQ(cell(12, 14), 80);
    EXPECT_TRUE(rig.boxes.boxes.empty());
}

TEST_F(AdjWindow, DefaultRestoresEveryPageAndColumnFifteenAndLeavesTheChannelCount) {
    editors::channels::frm_chann chann(rig.services, rig.state, rig.link, dialogs);
    common::BuildToneTables(rig.state);
    chann.load();
    auto& f = open();
    // Every cell is set to 9, column 15 too though no box shows it, so any cell Default missed
    // would stand out.
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) cell(r, c) = 9;
    // Tab 3 is page 2, whose band 0 point 0 box shows cell (8, 0).
    user.selectTab(f.TabStrip1, 3);
    // Progress bar and counter label are set by hand to show that Default clears them as well.
    f.ProgressBar1.setVisible(true);
    f.Label_tr_count.setCaption("x");
    user.click(f.Command_def);
    // The count the channel editor loaded is still 128 after Default.
    EXPECT_EQ(rig.state.ChannelCount, 128);
    EXPECT_TRUE(table() == rig.state.AlignmentDefaults);
    EXPECT_EQ(cell(15, 15), 230);
    EXPECT_EQ(box(0, 0), "51");
    EXPECT_EQ(box(0, 14), "");
    EXPECT_FALSE(f.ProgressBar1.visible());
    EXPECT_EQ(f.Label_tr_count.caption(), "");
    // The channel editor keeps its 128 rows when it comes back to the front.
    user.activate(chann);
    EXPECT_EQ(chann.MSF_Chann.rows(), 129);
    EXPECT_TRUE(rig.boxes.boxes.empty());
}

TEST_F(AdjWindow, AReopenedWindowShowsPageZeroUntickedWithTheTableAsLeft) {
    auto& f = open();
    user.selectTab(f.TabStrip1, 4);
    user.click(f.Check_WR_addr);
    retype(3, 5, "99");
    user.click(f.Command_close);
    EXPECT_FALSE(f.isLoaded());
    open();
    EXPECT_EQ(f.AlignmentPage(), 0);
    EXPECT_EQ(f.TabStrip1.selectedIndex(), 1);
    EXPECT_EQ(f.caption(), "发射功率调整（高功率）");
    EXPECT_EQ(f.Frame_Frame.caption(), "发射功率调整（高功率）");
    EXPECT_EQ(f.Check_WR_addr.value(), platform::CheckBox::Unchecked);
    EXPECT_EQ(cell(15, 5), 99);
    user.selectTab(f.TabStrip1, 4);
    EXPECT_EQ(box(3, 5), "99");
}

TEST_F(AdjWindow, DefaultOpenSaveAndCloseAreRefusedDuringATransferCloseAlsoInTheRetryPause) {
    rig.state.LanguageChinese = false;
    auto& f = open();
    // With the radio switched off the write gets no answer, so the engine stays busy until its
    // time-out.
    rig.radio.switchedOff = true;
    user.click(f.Command_write);
    rig.advanceMs(50);
    ASSERT_TRUE(f.engine.busy());
    // A refused Default would put 201 back here; the 1 shows it did not.
    cell(0, 0) = 1;
    for (platform::CommandButton* b : {&f.Command_def, &f.Command_open, &f.Command_save, &f.Command_close})
        user.click(*b);
    EXPECT_FALSE(user.closeBox(f));
    // Five messages in click order: Default, Open and Save get the first text, the Close button
    // and the close box the second.
    EXPECT_EQ(boxTexts(),
              (Texts{"Read-write operating with transceiver .", "Read-write operating with transceiver .",
                     "Read-write operating with transceiver .", "Read-write operating，don't close the window.,",
                     "Read-write operating，don't close the window.,"}));
    for (const auto& b : rig.boxes.boxes) EXPECT_EQ(b.title, "Operate prompt");
    EXPECT_EQ(cell(0, 0), 1);
    EXPECT_FALSE(dialogs[common::FileDialogKind::OpenAdj].isLoaded());

    // The time-out: in the pause Close and the close box still refuse.
    while (f.engine.busy()) rig.advanceMs(100);
    ASSERT_TRUE(f.Timer3.enabled());
    rig.boxes.boxes.clear();
    user.click(f.Command_close);
    EXPECT_FALSE(user.closeBox(f));
    // One refusal for the Close button and one for the close box; the window stays loaded.
    EXPECT_EQ(rig.boxes.boxes.size(), 2u);
    EXPECT_TRUE(f.isLoaded());
    // Default is the user's to choose then: the retry sends the rows of the press.
    user.click(f.Command_def);
    // Default takes effect now: cell (0, 0) goes from 1 back to 201.
    EXPECT_EQ(cell(0, 0), 201);

    // Once the retry and all after it have run, the close box closes the window with no message.
    runUntilIdle();
    rig.boxes.boxes.clear();
    EXPECT_TRUE(user.closeBox(f));
    EXPECT_TRUE(rig.boxes.boxes.empty());
}

TEST_F(AdjWindow, CloseTakesTheFileDialogsWithIt) {
    auto& f = open();
    // Open and Save each load their file dialog, so both are open when Close is clicked.
    user.click(f.Command_open);
    user.click(f.Command_save);
    ASSERT_TRUE(dialogs[common::FileDialogKind::OpenAdj].isLoaded());
    ASSERT_TRUE(dialogs[common::FileDialogKind::SaveAdj].isLoaded());
    user.click(f.Command_close);
    EXPECT_FALSE(dialogs[common::FileDialogKind::OpenAdj].isLoaded());
    EXPECT_FALSE(dialogs[common::FileDialogKind::SaveAdj].isLoaded());
}

TEST(AdjMenu, TheHiddenEntryOpensTheEditorSizedFromTheMainWindowAndNoMenuOffersIt) {
    apptest::ProgramRig rig;
    rig.program.start();
    auto& main = rig.main();
    // Neither the menu nor its entry is offered, so the test calls the click handler directly.
    EXPECT_FALSE(main.Adj.offered());
    EXPECT_FALSE(main.Adj_Edit.offered());
    main.Adj_Edit_Click();
    auto* f = dynamic_cast<frm_Adj_Txp*>(main.window(app::windows::frm_Adj_Txp));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isLoaded());
    EXPECT_TRUE(f->visible());
    // Width and height are the main window's divided by 1.48 and by 1.2, truncated to whole units.
    EXPECT_EQ(f->width(), static_cast<int>(main.width() / 1.48));
    EXPECT_EQ(f->height(), static_cast<int>(main.height() / 1.2));
    // The editor is centred in the main window's inner area: a scale width of 12000 and an editor
    // 8000 wide give left 2000.
    EXPECT_EQ(f->left(), (main.scaleWidth() - f->width()) / 2);
    EXPECT_EQ(f->top(), (main.scaleHeight() - f->height()) / 2);
    EXPECT_EQ(f->valueBox(0, 0).text(), "201");
    // Choosing it again does nothing; the menus still offer nothing.
    main.Adj_Edit_Click();
    EXPECT_TRUE(rig.boxes.boxes.empty());
    EXPECT_FALSE(main.Adj.visible());
    EXPECT_FALSE(main.Adj_Edit.offered());
}

}  // namespace
}  // namespace adj_test
