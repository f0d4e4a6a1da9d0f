// The DTMF editor's window driven as a person does: its opening, the code
// boxes and their check, the timing lists, the encode grid's in-cell
// editor, the control-ID switch and Default.
#include <gtest/gtest.h>

#include "frm_dtmf_fixture.h"

namespace dtmf_test {
namespace {

using DtmfWindow = DtmfFixture;

// A fresh window shows its Chinese captions, hides its transient controls and holds the defaults,
// which encode to defaultRecords().
TEST_F(DtmfWindow, OpensWithItsCaptionsAndTheDefaultsInEveryControl) {
    auto& f = open();
    EXPECT_EQ(f.caption(), "DTMF 编解码参数编辑");
    EXPECT_TRUE(f.Frame_encode.visible());
    EXPECT_EQ(f.Label_xcjtyyybkj_1.caption(), " 巡查      监听     遥晕     遥毙      开机 ");
    EXPECT_EQ(f.Command_write.caption(), "写  入");
    EXPECT_EQ(f.MSF_Encode.textMatrix(0, 1), " 发送编码码组  ");
    EXPECT_EQ(f.Label_PID.alignment(), platform::Alignment::Center);
    EXPECT_FALSE(f.Text_Encode.visible());
    EXPECT_FALSE(f.Check_Ctrl_En.visible());
    EXPECT_FALSE(f.Combo_Enc_qh.enabled());
    EXPECT_FALSE(f.ProgressBar1.visible());
    // Only Timer4 runs at open; the other three belong to transfers.
    EXPECT_TRUE(f.Timer4.enabled());
    EXPECT_FALSE(f.Timer1.enabled() || f.Timer2.enabled() || f.Timer3.enabled());

    // 196 items, indexes 0 to 195, with "2000" last.
    EXPECT_EQ(f.Combo_Enc_ys1.listCount(), 196);
    EXPECT_EQ(f.Combo_Enc_ys1.list(195), "2000");
    EXPECT_EQ(f.Combo_Enc_ys2.text(), "80");
    EXPECT_EQ(f.Combo_Enc_qh.text(), "*");
    for (int r = 1; r <= 15; ++r) EXPECT_EQ(f.MSF_Encode.textMatrix(r, 0), std::to_string(r));
    EXPECT_EQ(cell(1), "20202");
    EXPECT_EQ(cell(15), "30303");
    EXPECT_EQ(cell(2), "");
    EXPECT_TRUE(f.Text_MID.enabled());
    EXPECT_TRUE(boxTexts().empty());

    // The defaults in the controls encode to the same records a write sends.
    f.EncodeImage();
    EXPECT_EQ(imageRecords(f), defaultRecords());
}

// With the flag off before open, the captions, grid headers and a label's alignment follow
// English.
TEST_F(DtmfWindow, OpensInEnglishWithTheEnglishTexts) {
    rig.state.LanguageChinese = false;
    auto& f = open();
    EXPECT_EQ(f.caption(), "DTMF Encode/Decode ");
    EXPECT_EQ(f.Label_xcjtyyybkj_2.caption(), "Inspection             Stun                 Revive ");
    EXPECT_EQ(f.Check_Ctrl_En.caption(), "Only control by master and vice ID code");
    EXPECT_EQ(f.MSF_Encode.textMatrix(0, 0), " Number ");
    EXPECT_EQ(f.Label_SID.alignment(), platform::Alignment::Right);
}

// One gesture on the Text_XC code box and what must follow from it.
struct CodeBoxCase {
    const char* what;
    const char* start;   // the box's text before the gesture
    const char* typed;   // typed at the end of the text
    const char* pasted;  // or pasted over the whole text
    // The click is what triggers the leave check.
    bool leave;          // then a click on Check_RX
    Texts boxes;
    const char* text;  // the box's text afterwards
    // True when a leave is refused or the box keeps focus for another reason.
    bool keepsFocus;
};
// Lets gtest print the case's description instead of its raw bytes.
void PrintTo(const CodeBoxCase& c, std::ostream* os) { *os << c.what; }

// Runs the CodeBoxCase table on a fresh window each.
class CodeBox : public DtmfFixture, public ::testing::WithParamInterface<CodeBoxCase> {};

TEST_P(CodeBox, FollowsTheCodeRules) {
    const CodeBoxCase& c = GetParam();
    // Sets the starting text as a person would, then clears the boxes so only the gesture's
    // messages count.
    auto& f = open();
    retype(f.Text_XC, c.start);
    rig.boxes.boxes.clear();
    // Typing is skipped for an empty string.
    if (*c.typed) user.type(f.Text_XC, c.typed);
    // A paste replaces the whole text, the way leading or inner blanks reach the box.
    if (*c.pasted) {
        user.selectAll(f.Text_XC);
        user.paste(f.Text_XC, c.pasted);
    }
    // The check is only clicked when the case leaves the box.
    if (c.leave) user.click(f.Check_RX);
    EXPECT_EQ(boxTexts(), c.boxes);
    EXPECT_EQ(f.Text_XC.text(), c.text);
    EXPECT_EQ(f.Text_XC.hasFocus(), c.keepsFocus);
    // A refused leave does not reach the clicked box.
    EXPECT_EQ(f.Check_RX.value(), c.leave && !c.keepsFocus ? 1 : 0);
}

// The message texts shared with the grid editor test.
const char* const kTooLong = "码组位数最大为 5 位 ！";
const char* const kBadChar = "码组字符只能是 0 - 9 或 * # A B C D  ！";
const char* const kTooShort = "该码组位数的有效范围为 3 - 5 位 ！";

// Cases: an extra character, a bad character or bad paste empties the box and keeps focus; leaving
// with two characters refuses and keeps them; an empty box shows nothing but keeps focus; three or
// five characters leave freely.
INSTANTIATE_TEST_SUITE_P(
    Rules, CodeBox,
    ::testing::Values(CodeBoxCase{"a sixth character", "12345", "6", "", false, {kTooLong}, "", true},
                      CodeBoxCase{"a lower-case letter", "", "a", "", false, {kBadChar}, "", true},
                      CodeBoxCase{"a letter past D", "12", "E", "", false, {kBadChar}, "", true},
                      CodeBoxCase{"a leading blank", "", "", " 12", false, {kBadChar}, "", true},
                      CodeBoxCase{"a blank inside", "", "", "1 2", false, {kBadChar}, "", true},
                      CodeBoxCase{"leaving two characters", "12", "", "", true, {kTooShort}, "12", true},
                      CodeBoxCase{"leaving an empty box", "", "", "", true, {}, "", true},
                      CodeBoxCase{"leaving three", "*#A", "", "", true, {}, "*#A", false},
                      CodeBoxCase{"leaving five", "0123D", "", "", true, {}, "0123D", false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The language is switched after load, and both rule messages still come out in English, with
// their exact titles and icon.
TEST_F(DtmfWindow, TheRuleMessagesAreInTheLanguageOfTheMomentWithTheirTitles) {
    auto& f = open();
    // Switched after the window is open.
    rig.state.LanguageChinese = false;
    retype(f.Text_Ani, "12");
    user.type(f.Text_Ani, "x");
    retype(f.Text_Ani, "12");
    user.click(f.Check_RX);
    ASSERT_EQ(rig.boxes.boxes.size(), 2u);
    EXPECT_EQ(rig.boxes.boxes[0].text, "Groupdigits only by 0 to 9 and* # A B C D.");
    // The bad-character title ends with a double quote; the test pins the exact text.
    EXPECT_EQ(rig.boxes.boxes[0].title, "Operate Prompt\"");
    EXPECT_EQ(rig.boxes.boxes[1].text, " The Group Digits range is 3 - 5 Bits.");
    EXPECT_EQ(rig.boxes.boxes[1].title, "Operate Prompt");
    // The too-short message carries the exclamation icon.
    EXPECT_EQ(rig.boxes.boxes[1].icon, platform::MsgIcon::Exclamation);
}

// Keys typed into a timing list are undone, so the list keeps its index and that index is what
// gets encoded.
TEST_F(DtmfWindow, TypingIntoATimingListIsUndoneAndTheWrittenIndexStays) {
    auto& f = open();
    user.focus(f.Combo_Enc_ys1);
    // Index 10 shows "150".
    user.pick(f.Combo_Enc_ys1, 10);  // "150"
    // The typed digit is undone and the text goes back to the picked item.
    user.type(f.Combo_Enc_ys1, "9");
    EXPECT_EQ(f.Combo_Enc_ys1.text(), "150");
    EXPECT_EQ(f.Combo_Enc_ys1.listIndex(), 10);
    user.focus(f.Combo_Enc_ys2);
    // Backspace in the second list is undone the same way.
    user.key(f.Combo_Enc_ys2, platform::keys::Back);
    EXPECT_EQ(f.Combo_Enc_ys2.text(), "80");
    EXPECT_EQ(f.Combo_Enc_ys2.listIndex(), 3);
    f.EncodeImage();
    // Byte 2 of record 27 holds the first list's index and byte 3 the second's.
    EXPECT_EQ(f.WriteImage()[27][2], 10);
    EXPECT_EQ(f.WriteImage()[27][3], 3);
    EXPECT_TRUE(boxTexts().empty());
}

// The in-cell editor commits only when the current cell changes, then takes over the new cell.
TEST_F(DtmfWindow, AGridEditReachesItsCellWhenTheCurrentCellChanges) {
    auto& f = open();
    user.clickCell(f.MSF_Encode, 3, 1);
    ASSERT_TRUE(f.Text_Encode.visible());
    EXPECT_TRUE(f.Text_Encode.hasFocus());
    // The editor is laid exactly over the current cell.
    EXPECT_EQ(f.Text_Encode.top(), f.MSF_Encode.top() + f.MSF_Encode.cellTop());
    EXPECT_EQ(f.Text_Encode.width(), f.MSF_Encode.cellWidth());
    user.type(f.Text_Encode, "12");
    // Nothing reaches the grid while the editor is still on row 3.
    EXPECT_EQ(cell(3), "");  // not before the cell is left
    user.clickCell(f.MSF_Encode, 1, 1);
    // Moving to row 1 writes "12" into row 3.
    EXPECT_EQ(cell(3), "12");
    EXPECT_EQ(f.Text_Encode.text(), "20202");  // the editor now serves row 1
    // Emptying it and leaving by the number column removes the code.
    user.selectAll(f.Text_Encode);
    user.key(f.Text_Encode, platform::keys::Delete);
    user.clickCell(f.MSF_Encode, 4, 0);
    EXPECT_EQ(cell(1), "");
    EXPECT_FALSE(f.Text_Encode.visible());
    // Each leave encodes the window into its own rows.
    EXPECT_EQ(f.WriteImage()[2][0], 1);
    // Row 3 is record 2: digits 1 and 2, then 255.
    EXPECT_EQ(f.WriteImage()[2][1], 2);
    EXPECT_EQ(f.WriteImage()[2][2], 255);
    // Record 0 now starts with 255, so the emptied row 1 was encoded as no code.
    EXPECT_EQ(f.WriteImage()[0][0], 255);
    EXPECT_TRUE(boxTexts().empty());
}

// The in-cell editor rejects a sixth character or a bad letter with the same messages as the
// boxes, but accepts a short code.
TEST_F(DtmfWindow, TheGridEditorRefusesWhatNoCodeHolds) {
    auto& f = open();
    typeIntoCell(5, "12345");
    // A sixth character empties the editor.
    user.type(f.Text_Encode, "6");
    // The editor is empty after the refusal.
    EXPECT_EQ(f.Text_Encode.text(), "");
    user.type(f.Text_Encode, "b");
    EXPECT_EQ(f.Text_Encode.text(), "");
    user.type(f.Text_Encode, "7");
    user.clickCell(f.MSF_Encode, 6, 1);
    // The grid holds "7" although the code boxes need at least three characters.
    EXPECT_EQ(cell(5), "7");  // one or two characters are a code in the grid
    EXPECT_EQ(boxTexts(), (Texts{kTooLong, kBadChar}));
}

// A click on the header row opens the editor over the current cell instead of the header.
TEST_F(DtmfWindow, AHeaderClickOpensTheEditorOverTheCurrentCell) {
    auto& f = open();
    // Row 15 becomes the current cell first.
    user.clickCell(f.MSF_Encode, 15, 1);
    user.clickCell(f.MSF_Encode, 0, 1);
    EXPECT_TRUE(f.Text_Encode.visible());
    EXPECT_EQ(f.Text_Encode.text(), "30303");
    // Clicking column 0 hides the editor.
    user.clickCell(f.MSF_Encode, 0, 0);  // a click on the number column hides it
    EXPECT_FALSE(f.Text_Encode.visible());
}

// Default must drop the open edit; otherwise the next cell change would commit "777" over the
// defaults.
TEST_F(DtmfWindow, DefaultDropsAnOpenGridEditSoItCannotOverwriteTheDefaults) {
    auto& f = open();
    typeIntoCell(3, "777");
    // Default hides the editor while "777" is still in it.
    user.click(f.Command_def);
    EXPECT_FALSE(f.Text_Encode.visible());
    // Moving from row 8 to row 9 must not put "777" into row 3 or row 8.
    user.clickCell(f.MSF_Encode, 8, 1);
    user.clickCell(f.MSF_Encode, 9, 0);
    EXPECT_EQ(cell(3), "");
    EXPECT_EQ(cell(8), "");
}

// Default brings the snapshot of every control back after changes of each kind.
TEST_F(DtmfWindow, DefaultPutsEveryControlBack) {
    auto& f = open();
    // Snapshot of the values at load.
    const auto defaults = f.values();
    typeIntoCell(2, "99");
    user.clickCell(f.MSF_Encode, 2, 0);
    retype(f.Text_Ani, "1234");
    user.click(f.Check_TX);
    user.click(f.Check_M[2]);
    user.pick(f.Combo_Enc_ys1, 0);
    // Ensures the edits really changed something before Default.
    ASSERT_NE(f.values(), defaults);
    user.click(f.Command_def);
    EXPECT_EQ(f.values(), defaults);
}

// Turning the control-only switch off greys the IDs and rights but not Ani, and Default turns them
// back on.
TEST_F(DtmfWindow, TheControlOnlySwitchGreysTheIdsAndRightsAndDefaultEnablesThem) {
    auto& f = open();
    // Set directly instead of clicked, since the switch is hidden at open.
    f.Check_Ctrl_En.setValue(0);
    std::vector<platform::Control*> group{&f.Text_MID, &f.Text_SID};
    for (auto& c : f.Check_M) group.push_back(&c);
    for (auto& c : f.Check_S) group.push_back(&c);
    // The control's name in the message identifies a failure.
    for (auto* c : group) EXPECT_FALSE(c->enabled()) << c->name();
    EXPECT_TRUE(f.Text_Ani.enabled());
    EXPECT_TRUE(f.Label_PID.enabled());
    f.EncodeImage();
    // Bytes 0 of records 26 and 27 keep their defaults, 4 and 31.
    EXPECT_EQ(f.WriteImage()[26][0], 4);  // greyed values are still written
    EXPECT_EQ(f.WriteImage()[27][0], 31);
    user.click(f.Command_def);
    for (auto* c : group) EXPECT_TRUE(c->enabled()) << c->name();
}

// The window works on its own copies, so neither shared state buffer changes from opening, grid
// edits or Default.
TEST_F(DtmfWindow, NothingOfTheWindowTouchesTheSharedBuffers) {
    // Distinctive fills, 7 and 9, show any write by the window.
    for (auto& row : rig.state.WriteImage) row.fill(7);
    for (auto& row : rig.state.RxBlockBuffer) row.fill(9);
    const auto image = rig.state.WriteImage;
    const auto replies = rig.state.RxBlockBuffer;
    auto& f = open();
    typeIntoCell(4, "1234");
    user.clickCell(f.MSF_Encode, 5, 1);
    user.click(f.Command_def);
    // Both shared buffers are untouched.
    EXPECT_EQ(rig.state.WriteImage, image);
    EXPECT_EQ(rig.state.RxBlockBuffer, replies);
    // Its own reply rows are what Default clears.
    for (int r = 0; r <= 65; ++r)
        for (int c = 0; c <= 70; ++c) ASSERT_EQ(f.RxBlockBuffer()[r][c], 0);
}

}  // namespace
}  // namespace dtmf_test
