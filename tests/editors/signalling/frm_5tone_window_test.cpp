// The 5-tone window as a user meets it: its load in both languages, the
// standards grid with its in-cell list, the encode and decode lists with
// their code checks and entry rules, and the option panel.
#include <gtest/gtest.h>

#include "app/mdi_main.h"
#include "frm_5tone_fixture.h"
#include "../../app/program_rig.h"

namespace fivetone_test {
namespace {

using Texts = std::vector<std::string>;

// Each pass builds its own rig, so the language chosen in the English pass never reaches the
// Chinese one. The Chinese pass makes no menu choice, so Chinese is what the program starts in.
// Sizes are truncated to int, e.g. a main window 13000 wide gives a window 10000 wide.
TEST(FiveToneOpening, OpensThroughItsHandlerSizedFromTheMainWindowInBothLanguages) {
    for (const bool chinese : {true, false}) {
        SCOPED_TRACE(chinese);
        apptest::ProgramRig rig;
        rig.program.start();
        if (!chinese) rig.user.chooseMenu(rig.main().Language_eng);
        // The window is opened through the main window's click handler, which is what sizes it
        // from the main window and centres it.
        rig.main().Sig_5tone_Click();
        // dynamic_cast gives null if the registered window is not a frm_5tone; the ASSERT ends the
        // pass before any dereference.
        auto* w = dynamic_cast<frm_5tone*>(rig.main().window(app::windows::frm_5tone));
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->visible());
        auto& m = rig.main();
        EXPECT_EQ(w->width(), static_cast<int>(m.width() / 1.3));
        EXPECT_EQ(w->height(), static_cast<int>(m.height() / 1.25));
        // Integer halving centres the window in the main window's scale area; an odd leftover of 1
        // goes to the right and bottom.
        EXPECT_EQ(w->left(), (m.scaleWidth() - w->width()) / 2);
        EXPECT_EQ(w->top(), (m.scaleHeight() - w->height()) / 2);
        EXPECT_EQ(w->TabStrip1.width(), static_cast<int>(w->scaleWidth() / 1.03));
        EXPECT_EQ(w->Frame_std.height(), 6100);
        EXPECT_EQ(w->Frame_std.top(), w->TabStrip1.clientTop() + 200);
        EXPECT_EQ(w->MSF_Chann.width(), static_cast<int>(w->Frame_std.width() / 1.8));
        EXPECT_EQ(w->MSF_Encode.width(), static_cast<int>(w->Frame_encode.width() / 1.6));
        EXPECT_EQ(w->MSF_Decode.height(), 4000);

        // Captions are compared exactly, so the trailing blank of the English caption must stay.
        EXPECT_EQ(w->caption(), chinese ? "5音信令编解码参数编辑" : "5 Tone Encode/Decode ");
        EXPECT_EQ(w->TabStrip1.tabs().count(), 3);
        // Tab items count from 1, so item 3 is the last of the three tabs, and selectedIndex 1 is
        // the standards tab.
        EXPECT_EQ(w->TabStrip1.tabs().item(3).caption, chinese ? "解码" : "Decode");
        EXPECT_EQ(w->TabStrip1.selectedIndex(), 1);
        EXPECT_TRUE(w->Frame_std.visible());
        EXPECT_FALSE(w->Frame_encode.visible());
        EXPECT_FALSE(w->Frame_Decode.visible());
        // At load the panel caption has blanks around it; captions set later by a decode click are
        // compared without the leading blank.
        EXPECT_EQ(w->Frame_Dec_xx.caption(),
                  chinese ? " 1 信息码各组编码成功解码后执行操作  " : "Execute after Code 1 Decode Succeeded   ");
        EXPECT_EQ(w->Command_write.caption(), chinese ? "写  入" : "Write");
        EXPECT_EQ(w->Label_enc_ys4.caption(), chinese ? "各组码第1个音的拓展时长（MS）" : "First Digit Extend Length (MS)");
        EXPECT_EQ(w->Label_Reset_time.caption(), chinese ? "复位时间（MS）" : "Reset Time(ms)");
        EXPECT_EQ(w->MSF_Chann.textMatrix(0, 2), chinese ? " 群 呼 码 " : " Group Tone");
        EXPECT_EQ(w->MSF_Decode.textMatrix(0, 3), chinese ? " 功    能 " : "          Function       ");
        EXPECT_EQ(w->MSF_Decode.textMatrix(1, 3), chinese ? "1.主叫" : "1.Primary Caller ID");
        // The six timing lists are compared as one vector, so a failure shows all of them at once.
        const Texts lists{w->Combo_Enc_ys1.text(), w->Combo_Enc_ys2.text(),      w->Combo_enc_ys3.text(),
                          w->Combo_Enc_ys4.text(), w->Combo_Dec_Res_Time.text(), w->Combo_Dec_Back_Time.text()};
        EXPECT_EQ(lists, (Texts{"400", "200", "200", "0", "6000", "1000"}));
        EXPECT_EQ(w->Combo_stxh.text(), "CCIR1");
        // The frequency labels show the selected standard's tones with one decimal; index 0 and
        // index 11 are the first and last label checked.
        EXPECT_EQ(w->Label_freq[0].caption(), "1981.0");
        EXPECT_EQ(w->Label_freq[11].caption(), "930.0");
        // At load the decode back option is hidden and its time list is disabled, whatever the
        // language.
        EXPECT_FALSE(w->Check_Dec_back.visible());
        EXPECT_FALSE(w->Combo_Dec_Back_Time.enabled());
        // Loading raises no message box in either language.
        EXPECT_TRUE(rig.boxes.boxes.empty());
    }
}

// FiveToneWindow adds nothing to the fixture; it only gives the window tests their own suite name.
struct FiveToneWindow : FiveToneFixture {};

TEST_F(FiveToneWindow, DefaultsFillTheGridsAndOptions) {
    auto& f = open();
    // Each standards row holds the name in column 0, a value from the 20 to 200 list in column 1,
    // and the group and repeat tones in columns 2 and 3.
    const Texts standard1{"CCIR1", "100", "A", "E"};
    const Texts standard11{"EIA", "30", "A", "E"};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(f.MSF_Chann.textMatrix(1, c), standard1[static_cast<std::size_t>(c)]);
        EXPECT_EQ(f.MSF_Chann.textMatrix(11, c), standard11[static_cast<std::size_t>(c)]);
    }
    // Encode row 15 is full at defaults while row 7 is empty, so both a filled entry and an empty
    // entry are checked.
    const Texts encode15{"15", "23456", "45678", "67890", "12345", "MODAT"};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(f.MSF_Encode.textMatrix(15, c), encode15[static_cast<std::size_t>(c)]);
    EXPECT_EQ(f.MSF_Encode.textMatrix(7, 1), "");
    // Decode columns run: number, standard, then codes and functions in turn, with a last code in
    // column 8.
    const Texts decode1{"1", "CCIR1", "12345", "1.主叫", "34567", "2.被叫", "56789", "0.通话", "01234"};
    for (int c = 0; c < 9; ++c) EXPECT_EQ(f.MSF_Decode.textMatrix(1, c), decode1[static_cast<std::size_t>(c)]);
    // The panel has 27 boxes; only the first two are set for entry 1.
    std::vector<int> entry1(27, 0);
    entry1[0] = entry1[1] = 1;  // frame 1: display and LED
    EXPECT_EQ(optionBoxes(), entry1);
    // Entry 15 carries option bytes of its own, while entry 6 has all six bytes at zero.
    EXPECT_EQ(f.DecodeOptionBytes()[14][0], 12);
    EXPECT_EQ(f.DecodeOptionBytes()[5], (editors::signalling::DecodeOptionRow{}));
}

TEST_F(FiveToneWindow, StandardsGridPicksTheStandardAndOffersItsLists) {
    auto& f = open();
    // A click in column 0 picks that row's standard for the frequency labels and opens no list.
    // Row 4 is ZVEI1, so the labels run from 2400.0 to 810.0.
    clickCell(f.MSF_Chann, 4, 0);
    EXPECT_EQ(f.Combo_stxh.text(), "ZVEI1");
    EXPECT_EQ(f.Label_freq[0].caption(), "2400.0");
    EXPECT_EQ(f.Label_freq[11].caption(), "810.0");
    EXPECT_FALSE(f.Combo_edit.visible());

    // A click in column 1 opens Combo_edit over the cell, holding the cell's text.
    clickCell(f.MSF_Chann, 1, 1);
    ASSERT_TRUE(f.Combo_edit.visible());
    EXPECT_EQ(f.Combo_edit.text(), "100");
    const Texts periods = items(f.Combo_edit);
    ASSERT_EQ(periods.size(), 19u);
    EXPECT_EQ(periods.front(), "20");
    EXPECT_EQ(periods.back(), "200");
    // The list only accepts picks, so typed keys leave its text as it was.
    user.type(f.Combo_edit, "9x");  // typing changes nothing
    EXPECT_EQ(f.Combo_edit.text(), "100");
    // The pick stays in the list: the grid cell takes it only when another cell is clicked.
    pickIn(f.MSF_Chann, f.Combo_edit, 1, 1, "50");
    EXPECT_EQ(f.MSF_Chann.textMatrix(1, 1), "100");  // not before the cell is left
    clickCell(f.MSF_Chann, 2, 2);
    EXPECT_EQ(f.MSF_Chann.textMatrix(1, 1), "50");
    // After the move to column 2 the same list is filled with the digit items instead of the
    // period values.
    EXPECT_EQ(items(f.Combo_edit), editors::signalling::fiveToneDigitItems());
    // The list is placed over the clicked cell, at the grid's position plus the cell's offset.
    EXPECT_EQ(f.Combo_edit.left(), f.MSF_Chann.left() + f.MSF_Chann.cellLeft());
    EXPECT_EQ(f.Combo_edit.top(), f.MSF_Chann.top() + f.MSF_Chann.cellTop());

    // The header row opens no list and changes no header.
    clickCell(f.MSF_Chann, 3, 3);
    // The press on the header goes through a user gesture, so the grid's own handlers run.
    user.gesture([&] { f.MSF_Chann.userPress(0, 2); });
    EXPECT_EQ(f.MSF_Chann.textMatrix(0, 2), " 群 呼 码 ");
    // Leaving the header writes nothing into it, and the list opened on row 3, column 3 commits
    // its unchanged "E".
    clickCell(f.MSF_Chann, 5, 0);
    EXPECT_EQ(f.MSF_Chann.textMatrix(0, 2), " 群 呼 码 ");
    EXPECT_EQ(f.MSF_Chann.textMatrix(3, 3), "E");
}

// A header click commits the open list into its own cell (row 2, column 1) and closes it. The grid
// selection still moves to the header cell.
TEST_F(FiveToneWindow, AClickOnTheStandardsHeaderCommitsTheOpenList) {
    auto& f = open();
    pickIn(f.MSF_Chann, f.Combo_edit, 2, 1, "150");
    clickCell(f.MSF_Chann, 0, 3);
    EXPECT_EQ(f.MSF_Chann.textMatrix(2, 1), "150");
    EXPECT_FALSE(f.Combo_edit.visible());
    EXPECT_EQ(f.MSF_Chann.row(), 0);
    EXPECT_EQ(f.MSF_Chann.col(), 3);
    EXPECT_EQ(f.MSF_Chann.textMatrix(0, 3), "重 复 码 ");
    // The standard shown stays the one last clicked.
    EXPECT_EQ(f.Combo_stxh.text(), "CCIR2");
    // A later leave from the header does not write the list text into the header.
    clickCell(f.MSF_Chann, 6, 0);
    EXPECT_EQ(f.MSF_Chann.textMatrix(0, 3), "重 复 码 ");
}

// Switching tabs hides the list with its tab without committing it. Coming back shows it again,
// and the next cell click commits the pick.
TEST_F(FiveToneWindow, TheStandardsListReappearsWithItsTabAndCommitsLater) {
    auto& f = open();
    pickIn(f.MSF_Chann, f.Combo_edit, 2, 1, "200");
    user.selectTab(f.TabStrip1, 2);
    EXPECT_FALSE(f.Combo_edit.shown());
    user.selectTab(f.TabStrip1, 1);
    EXPECT_TRUE(f.Combo_edit.shown());
    clickCell(f.MSF_Chann, 9, 0);
    EXPECT_EQ(f.MSF_Chann.textMatrix(2, 1), "200");
}

// A typed code, the cell text after a leave, the message texts, and whether the editor stays open
// with focus.
struct CodeCase {
    const char* typed;
    const char* cellAfter;  // the cell once another cell is clicked
    Texts messages;         // while typing and at the leave
    bool editorStays;
};

// Worked cases: "123" is refused with the length message, and the cell is empty while the editor
// keeps the text. "12G45" warns while it is typed but is still committed. "12345 " is committed
// but warns on length. An empty code commits quietly.
TEST_F(FiveToneWindow, EncodeCodesAreCheckedWhileTypingAndWhenLeft) {
    const CodeCase cases[] = {
        {"12345", "12345", {}, false},
        {"123", "", {"编码位数为 5 位 ！"}, true},
        {"12G45", "12G45", {"码组字符只能是 0 - 9 或 A - F  ！"}, false},
        {"12345 ", "12345 ", {"编码位数为 5 位 ！"}, false},
        {"", "", {}, false},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // Resetting the window and clearing the boxes gives each case a fresh window and its own
        // message list.
        w.reset();
        rig.boxes.boxes.clear();
        auto& f = open();
        // Tab 2 shows the encode grid.
        user.selectTab(f.TabStrip1, 2);
        typeCode(f.MSF_Encode, f.Text_Encode, 2, 1, c.typed);
        clickCell(f.MSF_Encode, 4, 0);
        EXPECT_EQ(boxTexts(), c.messages);
        EXPECT_EQ(f.MSF_Encode.textMatrix(2, 1), c.cellAfter);
        EXPECT_EQ(f.Text_Encode.visible(), c.editorStays);
        if (c.editorStays) {
            EXPECT_EQ(f.Text_Encode.text(), c.typed);
            EXPECT_TRUE(f.Text_Encode.hasFocus());
        }
    }
}

// Row 3 has no frame 1 code, so neither its code editor nor its standard list opens. Five blanks
// count as a code for opening an editor, but leaving the row then empties both the frame 1 and
// frame 4 cells.
TEST_F(FiveToneWindow, EncodeEntriesNeedTheirFirstFrameCode) {
    auto& f = open();
    user.selectTab(f.TabStrip1, 2);
    clickCell(f.MSF_Encode, 3, 2);
    EXPECT_FALSE(f.Text_Encode.visible());
    clickCell(f.MSF_Encode, 3, 5);
    EXPECT_FALSE(f.Combo_Encode.visible());
    // A frame 1 code of blanks opens the editors, and leaving empties the entry.
    f.MSF_Encode.setTextMatrix(6, 1, "     ");
    f.MSF_Encode.setTextMatrix(6, 4, "11111");
    clickCell(f.MSF_Encode, 6, 4);
    EXPECT_TRUE(f.Text_Encode.visible());
    clickCell(f.MSF_Encode, 7, 0);
    EXPECT_EQ(f.MSF_Encode.textMatrix(6, 1), "");
    EXPECT_EQ(f.MSF_Encode.textMatrix(6, 4), "");
    // The standard from its list.
    pickIn(f.MSF_Encode, f.Combo_Encode, 1, 5, "EURO");
    clickCell(f.MSF_Encode, 1, 1);
    EXPECT_EQ(f.MSF_Encode.textMatrix(1, 5), "EURO");
    // A double-click on the number cell empties the entry.
    clickCell(f.MSF_Encode, 2, 2);
    // A double-click on the number column empties columns 1 to 5 and keeps the entry number.
    user.doubleClickCell(f.MSF_Encode, 15, 0);
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(f.MSF_Encode.textMatrix(15, c), "") << c;
    EXPECT_EQ(f.MSF_Encode.textMatrix(15, 0), "15");
    // The top-left cell clears nothing.
    user.doubleClickCell(f.MSF_Encode, 0, 0);
    EXPECT_EQ(f.MSF_Encode.textMatrix(0, 1), "第 1 帧编码");
    EXPECT_EQ(f.MSF_Encode.textMatrix(1, 1), "12345");
}

// A code read into the editor is checked when the editor opens, so a blank inside it warns before
// anything is typed.
TEST_F(FiveToneWindow, ABlankReadIntoACodeWarnsWhenTheEditorOpens) {
    auto& f = open();
    user.selectTab(f.TabStrip1, 2);
    f.MSF_Encode.setTextMatrix(1, 2, "12 45");
    clickCell(f.MSF_Encode, 1, 2);
    EXPECT_EQ(boxTexts(), (Texts{"码组字符只能是 0 - 9 或 A - F  ！"}));
}

// Each keystroke is checked while a wrong character stays in the editor: "g" warns once, and "2"
// typed after it warns again. The messages use the language current when they are shown, so the
// length message comes in English after the switch.
TEST_F(FiveToneWindow, DecodeCodesWarnAtEachWrongCharacter) {
    auto& f = open();
    user.selectTab(f.TabStrip1, 3);
    clickCell(f.MSF_Decode, 1, 2);
    user.selectAll(f.Text_Decode);
    user.key(f.Text_Decode, platform::keys::Delete);
    user.type(f.Text_Decode, "1");
    EXPECT_TRUE(rig.boxes.boxes.empty());
    user.type(f.Text_Decode, "g");
    EXPECT_EQ(rig.boxes.boxes.size(), 1u);
    user.type(f.Text_Decode, "2");
    EXPECT_EQ(boxTexts(), (Texts(2, "码组字符只能是 0 - 9 或 A - F  ！")));
    setLanguage(false);
    user.type(f.Text_Decode, "345");
    EXPECT_EQ(rig.boxes.boxes.back().text, "Decode Digit is 5 Bits.");
    EXPECT_EQ(rig.boxes.boxes.back().title, "Operate Prompt\"");
}

// The function list is filled in the language current at the click: 9 items, Chinese first and
// then English. Cells filled earlier keep their Chinese text.
TEST_F(FiveToneWindow, DecodeFunctionsFollowTheLanguageAtTheClickAndNeedTheirCode) {
    auto& f = open();
    user.selectTab(f.TabStrip1, 3);
    clickCell(f.MSF_Decode, 1, 5);
    EXPECT_EQ(items(f.Combo_Decode).front(), "0.通话");
    EXPECT_EQ(items(f.Combo_Decode).size(), 9u);
    setLanguage(false);
    clickCell(f.MSF_Decode, 1, 7);
    EXPECT_EQ(items(f.Combo_Decode).front(), "0.Open Speak");
    user.pick(f.Combo_Decode, 3);
    clickCell(f.MSF_Decode, 1, 0);
    EXPECT_EQ(f.MSF_Decode.textMatrix(1, 7), "3.Monitor");
    EXPECT_EQ(f.MSF_Decode.textMatrix(1, 3), "1.主叫");  // filled cells keep their texts
    // A function beside an empty code is emptied when its cell is left.
    f.MSF_Decode.setTextMatrix(1, 4, "");
    // With the code in column 4 emptied, the function beside it in column 5 is emptied when its
    // cell is left. Other functions keep their text.
    clickCell(f.MSF_Decode, 1, 5);
    clickCell(f.MSF_Decode, 2, 0);
    EXPECT_EQ(f.MSF_Decode.textMatrix(1, 5), "");
    EXPECT_EQ(f.MSF_Decode.textMatrix(1, 3), "1.主叫");
}

// The selected entry index is zero-based, while the caption uses the row number: row 4 gives index
// 3 and caption "4 …". With no standard on row 4, no editor opens, yet the row is selected and its
// empty options load into the boxes.
TEST_F(FiveToneWindow, DecodeSelectionCaptionsThePanelAndShowsTheEntry) {
    auto& f = open();
    user.selectTab(f.TabStrip1, 3);
    clickCell(f.MSF_Decode, 4, 4);  // no standard: no editor, but selected
    EXPECT_FALSE(f.Text_Decode.visible());
    EXPECT_EQ(f.SelectedDecodeIndex(), 3);
    EXPECT_EQ(f.Frame_Dec_xx.caption(), "4 信息码各组编码成功解码后执行操作");
    EXPECT_EQ(optionBoxes(), std::vector<int>(27, 0));
    // A click on one box stores the state of all 27 boxes into the selected entry only. Entry 4
    // gets 4 in byte 3, and entry 1 keeps 3 in byte 0.
    user.click(f.Check_zh2[1]);  // one box stores all 27 into entry 4 only
    EXPECT_EQ(f.DecodeOptionBytes()[3], (editors::signalling::DecodeOptionRow{0, 0, 0, 4, 0, 0}));
    EXPECT_EQ(f.DecodeOptionBytes()[0], (editors::signalling::DecodeOptionRow{3, 0, 0, 0, 0, 0}));
    // The caption takes the language at the click: row 12 gives index 11 and an English caption.
    setLanguage(false);
    clickCell(f.MSF_Decode, 12, 0);
    EXPECT_EQ(f.Frame_Dec_xx.caption(), "Execute after Code 12 Decode Succeeded ");
    // Nothing of the encode list changes the decode selection.
    user.selectTab(f.TabStrip1, 2);
    clickCell(f.MSF_Encode, 7, 1);
    EXPECT_EQ(f.SelectedDecodeIndex(), 11);
    EXPECT_EQ(f.Frame_Dec_xx.caption(), "Execute after Code 12 Decode Succeeded ");
}

// A double-click on a number empties that entry's eight cells and its option row, selects it (row
// 15 gives index 14) and clears the boxes. Entry 1's options stay as they were.
TEST_F(FiveToneWindow, DecodeDoubleClickEmptiesTheEntryAndItsOptions) {
    auto& f = open();
    user.selectTab(f.TabStrip1, 3);
    user.doubleClickCell(f.MSF_Decode, 15, 0);
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(f.MSF_Decode.textMatrix(15, c), "") << c;
    EXPECT_EQ(f.DecodeOptionBytes()[14], (editors::signalling::DecodeOptionRow{}));
    EXPECT_EQ(f.DecodeOptionBytes()[0][0], 3);
    EXPECT_EQ(f.SelectedDecodeIndex(), 14);
    EXPECT_EQ(optionBoxes(), std::vector<int>(27, 0));
    // A double-click on the top-left cell leaves the headers and entry 1 unchanged.
    user.doubleClickCell(f.MSF_Decode, 0, 0);
    EXPECT_EQ(f.MSF_Decode.textMatrix(0, 1), "使用标准");
    EXPECT_EQ(f.MSF_Decode.textMatrix(1, 1), "CCIR1");
}

// A standard picked on an empty entry starts it, so the code editor opens in column 2 and both
// cells commit at the leave.
TEST_F(FiveToneWindow, AStandardPickedOnAnEmptyDecodeEntryStartsIt) {
    auto& f = open();
    user.selectTab(f.TabStrip1, 3);
    pickIn(f.MSF_Decode, f.Combo_Decode, 5, 1, "NATEL");
    typeCode(f.MSF_Decode, f.Text_Decode, 5, 2, "ABCDE");
    clickCell(f.MSF_Decode, 5, 0);
    EXPECT_EQ(f.MSF_Decode.textMatrix(5, 1), "NATEL");
    EXPECT_EQ(f.MSF_Decode.textMatrix(5, 2), "ABCDE");
}

// ---- Faults mended

TEST_F(FiveToneWindow, DefaultDiscardsOpenEditorsSoTheirTextCommitsNowhere) {
    // Command_def closes and empties the open editor and list, so the leaves that follow commit
    // nothing. Encode row 1 keeps its default "34567", and standards row 1 keeps "100" rather than
    // the picked "20".
    auto& f = open();
    user.selectTab(f.TabStrip1, 2);
    typeCode(f.MSF_Encode, f.Text_Encode, 1, 2, "99999");
    user.click(f.Command_def);
    EXPECT_FALSE(f.Text_Encode.visible());
    EXPECT_EQ(f.Text_Encode.text(), "");
    clickCell(f.MSF_Encode, 3, 0);
    EXPECT_EQ(f.MSF_Encode.textMatrix(1, 2), "34567");
    user.selectTab(f.TabStrip1, 1);
    pickIn(f.MSF_Chann, f.Combo_edit, 1, 1, "20");
    user.click(f.Command_def);
    EXPECT_FALSE(f.Combo_edit.visible());
    clickCell(f.MSF_Chann, 5, 0);
    EXPECT_EQ(f.MSF_Chann.textMatrix(1, 1), "100");
}

// The short code is refused and the grid selection moves to row 15 anyway, but the editor keeps
// focus. "45" makes the code "12345", which commits into row 1, column 2, while row 15 keeps
// "45678" and "67890".
TEST_F(FiveToneWindow, ACorrectedCodeGoesIntoItsOwnCellNotTheOneLeftNext) {
    auto& f = open();
    user.selectTab(f.TabStrip1, 2);
    typeCode(f.MSF_Encode, f.Text_Encode, 1, 2, "123");
    clickCell(f.MSF_Encode, 15, 2);  // refused: the grid moves all the same
    EXPECT_EQ(boxTexts(), (Texts{"编码位数为 5 位 ！"}));
    EXPECT_TRUE(f.Text_Encode.hasFocus());
    user.type(f.Text_Encode, "45");
    clickCell(f.MSF_Encode, 15, 3);
    EXPECT_EQ(f.MSF_Encode.textMatrix(1, 2), "12345");
    EXPECT_EQ(f.MSF_Encode.textMatrix(15, 2), "45678");
    EXPECT_EQ(f.MSF_Encode.textMatrix(15, 3), "67890");
}

// A short code hidden by a tab switch stays uncommitted. The next click shows the length message,
// brings the editor back with "12" at its old top, and leaves the cell at "56789".
TEST_F(FiveToneWindow, AWrongLengthHiddenByATabComesBackOverItsCell) {
    auto& f = open();
    user.selectTab(f.TabStrip1, 2);
    typeCode(f.MSF_Encode, f.Text_Encode, 1, 3, "12");
    const int top = f.Text_Encode.top();
    user.selectTab(f.TabStrip1, 1);
    user.selectTab(f.TabStrip1, 2);
    EXPECT_FALSE(f.Text_Encode.visible());
    clickCell(f.MSF_Encode, 4, 0);
    EXPECT_EQ(boxTexts(), (Texts{"编码位数为 5 位 ！"}));
    EXPECT_TRUE(f.Text_Encode.visible());
    EXPECT_TRUE(f.Text_Encode.hasFocus());
    EXPECT_EQ(f.Text_Encode.text(), "12");
    EXPECT_EQ(f.Text_Encode.top(), top);
    EXPECT_EQ(f.MSF_Encode.textMatrix(1, 3), "56789");
}

// The header click reaches row 0, column 4 through two moves, yet gives one message. "ABCDE"
// commits, while "ABC" is refused, the cell keeps "12345" and the editor stays open with focus.
TEST_F(FiveToneWindow, AClickOnTheDecodeHeaderLeavesTheCellBeingEdited) {
    const CodeCase cases[] = {
        {"ABCDE", "ABCDE", {}, false},
        {"ABC", "12345", {"解码位数为 5 位 ！"}, true},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.typed);
        w.reset();
        rig.boxes.boxes.clear();
        auto& f = open();
        user.selectTab(f.TabStrip1, 3);
        typeCode(f.MSF_Decode, f.Text_Decode, 1, 2, c.typed);
        clickCell(f.MSF_Decode, 0, 4);
        // One click, one message, though the header is reached by two moves.
        EXPECT_EQ(boxTexts(), c.messages);
        EXPECT_EQ(f.MSF_Decode.textMatrix(1, 2), c.cellAfter);
        EXPECT_EQ(f.Text_Decode.visible(), c.editorStays);
        EXPECT_EQ(f.MSF_Decode.row(), 0);
        EXPECT_EQ(f.MSF_Decode.col(), 4);
        EXPECT_EQ(f.MSF_Decode.textMatrix(0, 4), " 第2帧解码 ");
        // The header selects no entry.
        EXPECT_EQ(f.SelectedDecodeIndex(), 0);
        if (c.editorStays) {
            EXPECT_EQ(f.Text_Decode.text(), c.typed);
            EXPECT_TRUE(f.Text_Decode.hasFocus());
            // Corrected, the code goes into its own cell at the next leave.
            user.type(f.Text_Decode, "DE");
            clickCell(f.MSF_Decode, 3, 0);
            EXPECT_EQ(f.MSF_Decode.textMatrix(1, 2), "ABCDE");
            EXPECT_FALSE(f.Text_Decode.visible());
        }
    }
}

// As on the standards grid, a click on the decode header commits the open list into its own cell
// and closes it.
TEST_F(FiveToneWindow, AClickOnTheDecodeHeaderCommitsAnOpenList) {
    auto& f = open();
    user.selectTab(f.TabStrip1, 3);
    pickIn(f.MSF_Decode, f.Combo_Decode, 2, 1, "EEA");
    clickCell(f.MSF_Decode, 0, 1);
    EXPECT_EQ(f.MSF_Decode.textMatrix(2, 1), "EEA");
    EXPECT_FALSE(f.Combo_Decode.visible());
    EXPECT_EQ(f.MSF_Decode.textMatrix(0, 1), "使用标准");
}

// On the encode grid a header click keeps the selection on row 1, column 2 and leaves the editor
// open. The cell commits only at the click on row 3.
TEST_F(FiveToneWindow, AClickOnTheEncodeHeaderKeepsTheCellAndItsEditor) {
    auto& f = open();
    user.selectTab(f.TabStrip1, 2);
    typeCode(f.MSF_Encode, f.Text_Encode, 1, 2, "ABCDE");
    clickCell(f.MSF_Encode, 0, 4);
    EXPECT_EQ(f.MSF_Encode.row(), 1);
    EXPECT_EQ(f.MSF_Encode.col(), 2);
    EXPECT_TRUE(f.Text_Encode.visible());
    EXPECT_EQ(f.MSF_Encode.textMatrix(1, 2), "34567");
    clickCell(f.MSF_Encode, 3, 0);
    EXPECT_EQ(f.MSF_Encode.textMatrix(1, 2), "ABCDE");
}

// A tab switch away and back resets the selection to index 0, and the caption follows to entry 1.
// Check_Ts[2] then writes 8 into byte 4 of entry 1 and leaves entry 5 at zero. Command_def also
// resets the selection to entry 1.
TEST_F(FiveToneWindow, ThePanelCaptionNamesTheEntryItShows) {
    auto& f = open();
    user.selectTab(f.TabStrip1, 3);
    clickCell(f.MSF_Decode, 5, 0);
    EXPECT_EQ(f.Frame_Dec_xx.caption(), "5 信息码各组编码成功解码后执行操作");
    user.selectTab(f.TabStrip1, 2);
    user.selectTab(f.TabStrip1, 3);
    EXPECT_EQ(f.SelectedDecodeIndex(), 0);
    EXPECT_EQ(f.Frame_Dec_xx.caption(), "1 信息码各组编码成功解码后执行操作");
    user.click(f.Check_Ts[2]);
    EXPECT_EQ(f.DecodeOptionBytes()[0][4], 8);
    EXPECT_EQ(f.DecodeOptionBytes()[4], (editors::signalling::DecodeOptionRow{}));

    clickCell(f.MSF_Decode, 9, 0);
    user.click(f.Command_def);
    EXPECT_EQ(f.Frame_Dec_xx.caption(), "1 信息码各组编码成功解码后执行操作");
    EXPECT_EQ(f.SelectedDecodeIndex(), 0);
}

// Captions set at load keep that language after a later language switch.
TEST_F(FiveToneWindow, CaptionsKeepTheLanguageOfTheLoad) {
    auto& f = open();
    setLanguage(false);
    EXPECT_EQ(f.Command_read.caption(), "读 取");
    EXPECT_EQ(f.Frame_encode.caption(), "5 TONE 编码");
}

}  // namespace
}  // namespace fivetone_test
