// Editing the channel grid as a person does: the editors laid over the
// clicked cell, the rules that commit them, the band limits.
#include <gtest/gtest.h>

#include "frm_chann_fixture.h"
#include "platform/controls.h"

namespace chann_test {
namespace {

using ChannGrid = ChannFixture;
using Row = std::vector<std::string>;

// With the band picked, a first receive frequency fills every setting with its default, copies the
// receive frequency into the transmit cell and shows no message.
TEST_F(ChannGrid, AFirstReceiveFrequencyFillsTheDefaultsAndTheTransmitFrequency) {
    open();
    pickIn(1, 1, "VHF");
    typeInto(1, 2, "145");
    leaveTo(1);
    EXPECT_EQ(row(1), (Row{"VHF", "145.00000", "145.00000", "OFF", "OFF", "HIGH", "W", "OFF", "OFF", "QT", "OFF",
                           "ON", "1", ""}));
    EXPECT_TRUE(rig.boxes.boxes.empty());
}

struct RxCase {
    const char* name;
    const char* band;
    const char* typed;
    // message says whether the receive out-of-range box is expected, with its title and
    // exclamation icon.
    const char* cell;  // what the receive cell shows afterwards
    bool message;
};

class ReceiveFrequency : public ChannFixture, public ::testing::WithParamInterface<RxCase> {};

TEST_P(ReceiveFrequency, IsCheckedAgainstTheBandAndShownAsStored) {
    const RxCase c = GetParam();
    open();
    pickIn(2, 1, c.band);
    typeInto(2, 2, c.typed);
    leaveTo(2);
    EXPECT_EQ(cell(2, 2), c.cell);
    EXPECT_EQ(boxTexts(), c.message ? Row{"接收频率超出范围 ！"} : Row{});
    if (c.message) {
        EXPECT_EQ(rig.boxes.boxes[0].title, "操作提示");
        EXPECT_EQ(rig.boxes.boxes[0].icon, platform::MsgIcon::Exclamation);
    }
    // The cell reads back as the record the radio gets.
    w->EncodeRow(2);
    w->RenderRow(2);
    EXPECT_EQ(cell(2, 2), c.cell);
}

// VHF accepts 136 to 175 inclusive, and a refused value shows that band's bottom, 136.00000.
// Refusals include letters, two points, a sign and values with more decimal places than fit.
// Blanks and a leading zero are accepted. UHF2 refuses 470 and shows 480.00000 while accepting
// 521.
INSTANTIATE_TEST_SUITE_P(
    Chann, ReceiveFrequency,
    ::testing::Values(RxCase{"VhfTopIncluded", "VHF", "175", "175.00000", false},
                      RxCase{"VhfAboveTop", "VHF", "175.1", "136.00000", true},
                      RxCase{"VhfBottom", "VHF", "136", "136.00000", false},
                      RxCase{"VhfBelowBottom", "VHF", "135.99999", "136.00000", true},
                      RxCase{"FiveDecimals", "VHF", "146.01875", "146.01875", false},
                      RxCase{"HalfMHz", "UHF1", "470.5", "470.50000", false},
                      RxCase{"Uhf0", "UHF0", "390.9875", "390.98750", false},
                      RxCase{"Uhf2Top", "UHF2", "521", "521.00000", false},
                      RxCase{"LeadingZeroIsTheSameNumber", "VHF", "0145", "145.00000", false},
                      RxCase{"LetterInside", "VHF", "14a5", "136.00000", true},
                      RxCase{"TwoPoints", "VHF", "145.5.5", "136.00000", true},
                      RxCase{"Sign", "VHF", "-145", "136.00000", true},
                      RxCase{"BlanksAround", "VHF", " 145 ", "145.00000", false},
                      RxCase{"OtherBandsLowerLimit", "UHF2", "470", "480.00000", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A frequency inside the band keeps every setting. An out-of-range one resets the receive cell to
// the band bottom (400.00000 for UHF1), resets the settings and clears the name, but the transmit
// frequency and the transmit tone in column 5 stay.
TEST_F(ChannGrid, AnInRangeFrequencyKeepsTheSettingsAndARangeErrorResetsThem) {
    open();
    setRow(4, {"UHF1", "440.00000", "445.00000", "67.0", "D023N", "LOW", "N", "BOT", "DTMF", "AND", "ON", "OFF", "7",
               "ABC"});
    typeInto(4, 2, "470.5");
    leaveTo(4);
    EXPECT_EQ(row(4), (Row{"UHF1", "470.50000", "445.00000", "67.0", "D023N", "LOW", "N", "BOT", "DTMF", "AND", "ON",
                           "OFF", "7", "ABC"}));
    typeInto(4, 2, "520");
    leaveTo(4);
    EXPECT_EQ(row(4), (Row{"UHF1", "400.00000", "445.00000", "OFF", "D023N", "HIGH", "W", "OFF", "OFF", "QT", "OFF",
                           "ON", "1", ""}));
    EXPECT_EQ(boxTexts(), Row{"接收频率超出范围 ！"});
}

// Without a band, committing a receive frequency blanks the whole row, including the transmit
// frequency and name, and shows no message.
TEST_F(ChannGrid, AReceiveFrequencyTypedBeforeAnyBandBlanksTheRowWithoutAMessage) {
    open();
    setRow(6, {"", "", "150.00000", "", "", "", "", "", "", "", "", "", "", "X"});
    typeInto(6, 2, "145");
    leaveTo(6);
    EXPECT_EQ(row(6), Row(14, ""));
    EXPECT_TRUE(rig.boxes.boxes.empty());
}

// Picking the same band changes nothing. Another band blanks the row at once, before any leave,
// and sets the shared band limits to 350–391.
TEST_F(ChannGrid, ABandPickBlanksTheRowAtOnceUnlessTheBandIsTheSame) {
    open();
    setRow(7, vhfChannel());
    pickIn(7, 1, "VHF");
    EXPECT_EQ(row(7), vhfChannel());
    pickIn(7, 1, "UHF0");
    EXPECT_EQ(row(7), (Row{"UHF0", "", "", "", "", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(rig.state.BandLowMHz, 350);
    EXPECT_EQ(rig.state.BandHighMHz, 391);
    leaveTo(7);
    EXPECT_EQ(cell(7, 1), "UHF0");
}

// Unlike a receive frequency typed before any band is set, emptying the receive cell keeps the
// transmit frequency.
TEST_F(ChannGrid, EmptyingTheReceiveFrequencyEmptiesTheChannelButTheTransmitFrequency) {
    open();
    setRow(8, vhfChannel("145.00000", "150.00000"));
    clickCell(8, 2);
    user.selectAll(w->Text_Edit);
    user.key(w->Text_Edit, platform::keys::Delete);
    leaveTo(8);
    EXPECT_EQ(row(8), (Row{"", "", "150.00000", "", "", "", "", "", "", "", "", "", "", ""}));
}

struct TxCase {
    const char* name;
    const char* band;
    const char* typed;
    const char* txCell;
    const char* txTone;
    const char* message;
};

class TransmitFrequency : public ChannFixture, public ::testing::WithParamInterface<TxCase> {};

// channel[4] is column 5, the transmit tone, set to D023N, so each case can show whether the tone
// survives the commit.
TEST_P(TransmitFrequency, FollowsItsOwnRules) {
    const TxCase c = GetParam();
    open();
    Row channel = vhfChannel("145.00000", "146.00000");
    channel[0] = c.band;
    channel[4] = "D023N";
    setRow(9, channel);
    typeInto(9, 3, c.typed);
    leaveTo(9);
    EXPECT_EQ(cell(9, 3), c.txCell);
    EXPECT_EQ(cell(9, 5), c.txTone);
    EXPECT_EQ(boxTexts(), *c.message ? Row{c.message} : Row{});
}

// A refused transmit value resets to the band bottom and turns the tone off. With no band, the
// commit shows its own message and leaves both the frequency and the tone as they were.
INSTANTIATE_TEST_SUITE_P(
    Chann, TransmitFrequency,
    ::testing::Values(TxCase{"InRangeKeepsTheTone", "VHF", "150", "150.00000", "D023N", ""},
                      TxCase{"OutOfRangeResetsWithToneOff", "VHF", "180", "136.00000", "OFF", "发射频率超出范围 ！"},
                      TxCase{"NotANumber", "VHF", "1x0", "136.00000", "OFF", "发射频率超出范围 ！"},
                      TxCase{"WithoutBand", "", "150", "146.00000", "D023N", "请先输入接收频率 ！"}),
    [](const auto& info) { return std::string(info.param.name); });

// Deleting with Back empties the transmit frequency, and the transmit tone goes with it.
TEST_F(ChannGrid, AnEmptyTransmitEditorEmptiesTheTransmitFrequencyAndTone) {
    open();
    setRow(9, vhfChannel("145.00000", "146.00000"));
    clickCell(9, 3);
    user.selectAll(w->Text_Edit);
    user.key(w->Text_Edit, platform::keys::Back);
    leaveTo(9);
    EXPECT_EQ(cell(9, 3), "");
    EXPECT_EQ(cell(9, 5), "");
}

// The name is upper-cased and cut to six characters, with a message. Row 11 has no frequency, so a
// name typed there is not kept.
TEST_F(ChannGrid, NamesAreCutToSixCharactersInUpperCaseAndNeedAFrequency) {
    rig.state.LanguageChinese = false;
    open();
    setRow(10, vhfChannel());
    typeInto(10, 14, "abcdefgh");
    leaveTo(10);
    EXPECT_EQ(cell(10, 14), "ABCDEF");
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    EXPECT_EQ(rig.boxes.boxes[0].text, "The letter of channel name max 6 bit . ");
    EXPECT_EQ(rig.boxes.boxes[0].title, "Operate Prompt");
    typeInto(11, 14, "ab1");
    leaveTo(11);
    EXPECT_EQ(cell(11, 14), "");
}

// A channel without a receive frequency opens no editor in the settings columns. Without a
// transmit frequency, column 5 stays closed while column 4 opens a 261-item list that shows the
// cell's current value.
TEST_F(ChannGrid, SettingColumnsOpenTheirListsOnlyWhenTheChannelHasAFrequency) {
    auto& f = open();
    setRow(12, {"VHF", "", "", "OFF", "", "", "", "", "", "", "", "", "", ""});
    clickCell(12, 4);
    EXPECT_FALSE(f.Combo_edit.visible());
    EXPECT_FALSE(f.Text_Edit.visible());
    setRow(13, vhfChannel("145.00000", ""));
    clickCell(13, 5);
    EXPECT_FALSE(f.Combo_edit.visible());
    EXPECT_FALSE(f.Text_Edit.visible());
    clickCell(13, 4);
    ASSERT_TRUE(f.Combo_edit.visible());
    EXPECT_EQ(f.Combo_edit.listCount(), 261);
    EXPECT_EQ(f.Combo_edit.list(0), "OFF");
    EXPECT_EQ(f.Combo_edit.list(260), "D754I");
    EXPECT_EQ(f.Combo_edit.text(), "OFF");
}

struct ListCase {
    int col;
    std::vector<std::string> items;
};

class SettingLists : public ChannFixture, public ::testing::WithParamInterface<ListCase> {};

TEST_P(SettingLists, OfferTheColumnsItemsAndCommitThePickOnLeaving) {
    const ListCase c = GetParam();
    auto& f = open();
    setRow(14, vhfChannel());
    clickCell(14, c.col);
    ASSERT_TRUE(f.Combo_edit.visible());
    std::vector<std::string> items;
    for (int i = 0; i < f.Combo_edit.listCount(); ++i) items.push_back(f.Combo_edit.list(i));
    EXPECT_EQ(items, c.items);
    const std::string before = cell(14, c.col);
    // The last item is picked; the grid keeps the old text until the cell is left.
    user.pick(f.Combo_edit, static_cast<int>(c.items.size()) - 1);
    EXPECT_EQ(cell(14, c.col), before);  // not in the grid until the cell is left
    leaveTo(14);
    EXPECT_EQ(cell(14, c.col), c.items.back());
}

INSTANTIATE_TEST_SUITE_P(Chann, SettingLists,
                         ::testing::Values(ListCase{6, {"HIGH", "LOW"}}, ListCase{7, {"W", "N"}},
                                           ListCase{8, {"OFF", "BOT", "EOT", "BOTH"}}, ListCase{9, {"OFF", "DTMF"}},
                                           ListCase{10, {"QT", "AND", "OR"}}, ListCase{11, {"OFF", "ON"}},
                                           ListCase{12, {"OFF", "ON"}},
                                           ListCase{13, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12",
                                                         "13", "14", "15"}}));

// Typed text in the list editor reverts to the current item, so only picks reach the cell.
TEST_F(ChannGrid, TypingIntoTheListEditorIsUndone) {
    auto& f = open();
    setRow(15, vhfChannel());
    clickCell(15, 6);
    user.type(f.Combo_edit, "LOWER");
    EXPECT_EQ(f.Combo_edit.text(), "HIGH");
    leaveTo(15);
    EXPECT_EQ(cell(15, 6), "HIGH");
}

// The tenth typed character is dropped while Back still works. With nine characters selected,
// typing over them is refused, so the text stays at nine.
TEST_F(ChannGrid, TheTextEditorTakesNineCharactersAndStillBackspace) {
    auto& f = open();
    setRow(16, vhfChannel());
    typeInto(16, 2, "146.018755");
    EXPECT_EQ(f.Text_Edit.text(), "146.01875");
    user.key(f.Text_Edit, platform::keys::Back);
    EXPECT_EQ(f.Text_Edit.text(), "146.0187");
    // Nine characters selected: typing over them is refused too.
    user.type(f.Text_Edit, "0");
    user.selectAll(f.Text_Edit);
    user.type(f.Text_Edit, "1");
    EXPECT_EQ(f.Text_Edit.text(), "146.01870");
}

// A pasted value is not cut to nine characters as typing would cut it. It reaches the commit whole
// and is refused.
TEST_F(ChannGrid, APastedFrequencyWithSixDecimalsIsRefusedNotCut) {
    auto& f = open();
    setRow(16, vhfChannel());
    clickCell(16, 2);
    user.selectAll(f.Text_Edit);
    user.paste(f.Text_Edit, "145.123456", false);
    leaveTo(16);
    EXPECT_EQ(cell(16, 2), "136.00000");
    EXPECT_EQ(boxTexts(), Row{"接收频率超出范围 ！"});
}

// The editor's rectangle is the cell's rectangle offset by the grid's position. The click also
// sets the shared band limits from the row's band.
TEST_F(ChannGrid, TheEditorLiesOverTheClickedCellAndAClickSetsTheRowsBandLimits) {
    auto& f = open();
    setRow(2, {"UHF0", "", "", "", "", "", "", "", "", "", "", "", "", ""});
    clickCell(2, 2);
    ASSERT_TRUE(f.Text_Edit.visible());
    EXPECT_EQ(f.Text_Edit.left(), f.MSF_Chann.left() + f.MSF_Chann.cellLeft());
    EXPECT_EQ(f.Text_Edit.top(), f.MSF_Chann.top() + f.MSF_Chann.cellTop());
    EXPECT_EQ(f.Text_Edit.width(), f.MSF_Chann.cellWidth());
    EXPECT_EQ(f.Text_Edit.height(), f.MSF_Chann.cellHeight());
    EXPECT_EQ(rig.state.BandLowMHz, 350);
    EXPECT_EQ(rig.state.BandHighMHz, 391);
    // Column 1 opens the list editor and hides the text editor.
    clickCell(3, 1);  // a row without band counts as VHF
    EXPECT_EQ(rig.state.BandLowMHz, 136);
    EXPECT_EQ(rig.state.BandHighMHz, 175);
    EXPECT_TRUE(f.Combo_edit.visible());
    EXPECT_FALSE(f.Text_Edit.visible());
}

// With no editor open, moving through every cell of the row commits nothing and shows no message.
TEST_F(ChannGrid, ArrowKeysThroughCellsWithoutAnEditorChangeNothing) {
    auto& f = open();
    setRow(20, vhfChannel("145.00000", "150.00000"));
    clickCell(20, 0);
    for (int i = 0; i < 14; ++i) user.key(f.MSF_Chann, platform::keys::Right);
    user.key(f.MSF_Chann, platform::keys::Down);
    for (int i = 0; i < 14; ++i) user.key(f.MSF_Chann, platform::keys::Left);
    EXPECT_EQ(row(20), vhfChannel("145.00000", "150.00000"));
    EXPECT_TRUE(rig.boxes.boxes.empty());
}

// The hidden editor's text goes to row 21 at the Down leave. The following Left in row 22 finds no
// editor and leaves that row unchanged.
TEST_F(ChannGrid, AnOpenEditorCommitsOnlyToItsOwnCell) {
    auto& f = open();
    setRow(21, vhfChannel());
    setRow(22, vhfChannel("150.00000", "150.00000"));
    typeInto(21, 2, "160");
    // Scrolled away, the editor is hidden; its text is committed at the
    // next leave, to its own cell.
    user.gesture([&] { f.MSF_Chann.userScroll(10); });
    EXPECT_FALSE(f.Text_Edit.visible());
    user.key(f.MSF_Chann, platform::keys::Down);
    EXPECT_EQ(cell(21, 2), "160.00000");
    user.key(f.MSF_Chann, platform::keys::Left);
    EXPECT_EQ(row(22), vhfChannel("150.00000", "150.00000"));
}

// The list editor taking the focus makes the grid encode row 1 into Label_chann as space-separated
// values.
TEST_F(ChannGrid, LeavingTheGridEncodesTheRowIntoTheRecordLabel) {
    auto& f = open();
    setRow(1, {"VHF", "145.52500", "", "OFF", "", "HIGH", "N", "OFF", "OFF", "QT", "OFF", "OFF", "1", ""});
    clickCell(1, 1);  // the list editor takes the focus from the grid
    EXPECT_EQ(f.Label_chann.caption(), " 0 37 85 20 255 255 255 255 0 0 0 0 0 0 0 0");
}

}  // namespace
}  // namespace chann_test
