// The FM editor as a user meets it: its texts, defaults, grid editing,
// limit boxes and the refusals while it transfers.
#include <gtest/gtest.h>

#include "frm_fm_fixture.h"

namespace fm_test {
namespace {

using platform::MsgIcon;

struct FmWindow : FmFixture {};

TEST_F(FmWindow, OpensInChineseWithTheDefaultStationsAndTheSharedLimits) {
    auto& f = open();
    EXPECT_EQ(f.caption(), "FM 收音机频道编辑");
    EXPECT_EQ(f.MSF_Chann.formatString(), "^FM 频 道 号|^  接  收  频  率 (MHZ)  |^     电    台    名    称    ");
    // One header row and 16 station rows.
    EXPECT_EQ(f.MSF_Chann.rows(), 17);
    EXPECT_EQ(f.MSF_Chann.cols(), 3);
    // Column 0 holds the station numbers, 1 to 16.
    for (int r = 1; r <= 16; ++r) EXPECT_EQ(cell(r, 0), std::to_string(r));
    EXPECT_EQ(stations(), defaultStations());
    EXPECT_EQ(f.Lb_range.caption(), " FM 收音频率范围");
    EXPECT_EQ(f.Label_A.caption(), " A 段频率范围 ");
    EXPECT_EQ(f.Label_B.caption(), " B 段频率范围 ");
    EXPECT_EQ(f.Lb_TO_FM.caption(), "到");
    EXPECT_EQ(f.LB_TO_B.caption(), "到");
    EXPECT_EQ(f.Label3.caption(), "MHZ");
    EXPECT_EQ(f.Command_read.caption(), "读 取");
    EXPECT_EQ(f.Command_write.caption(), "写  入");
    EXPECT_EQ(f.Command_Clear.caption(), "清  除");
    EXPECT_EQ(f.Command_close.caption(), "关  闭");
    EXPECT_EQ(f.Text_pvfo1_FM.text(), "87.50000");
    EXPECT_EQ(f.Text_pvfo2_FM.text(), "108.00000");
    // The lower FM box cannot be edited.
    EXPECT_FALSE(f.Text_pvfo1_FM.enabled());
    // Before any band-carrying reply the shared limits are 0.
    EXPECT_EQ(limits(), (std::vector<std::string>{"0.00000", "-1.00000", "0.00000", "-1.00000"}));
    EXPECT_FALSE(f.Text_Edit.visible());
    EXPECT_FALSE(f.ProgressBar1.visible());
    EXPECT_TRUE(rig.boxes.boxes.empty());
}

TEST_F(FmWindow, OpensInEnglishWithTheLimitsOfTheLastReply) {
    rig.state.LanguageChinese = false;
    reportBand();
    auto& f = open();
    EXPECT_EQ(f.caption(), "FM Radio Information");
    EXPECT_EQ(f.MSF_Chann.formatString(), "^FM  Channel|^ Receive Frequency (MHZ)|^ FM Station Name  ");
    EXPECT_EQ(f.Lb_range.caption(), "the range of FM Frequency");
    EXPECT_EQ(f.Label_A.caption(), "the range of A band Frequency ");
    EXPECT_EQ(f.Label_B.caption(), "the range of B band Frequency ");
    EXPECT_EQ(f.LB_TO_A.caption(), "TO");
    EXPECT_EQ(f.Command_read.caption(), "Read");
    EXPECT_EQ(f.Command_write.caption(), "Write");
    EXPECT_EQ(f.Command_open.caption(), "Open");
    // reportBand stores 136 and 175, which show as 136.00000 and 174.00000.
    EXPECT_EQ(limits(), (std::vector<std::string>{"136.00000", "174.00000", "136.00000", "174.00000"}));
    EXPECT_EQ(stations(), defaultStations());
}

TEST_F(FmWindow, AReopenedWindowStartsAfreshWithTheDefaults) {
    open();
    // The typed 99.5 is stored with five decimals.
    enter(3, 1, "99.5");
    EXPECT_EQ(cell(3, 1), "99.50000");
    user.click(w->Command_close);
    EXPECT_FALSE(w->isLoaded());
    open();
    // Closing unloads the window, and the next load starts again from the default stations.
    EXPECT_EQ(stations(), defaultStations());
}

// A typed frequency, the cell text expected after leaving the cell, and whether the range box
// shows.
struct TypedFrequency {
    std::string typed;
    std::string stored;
    bool rangeMessage;
};

TEST_F(FmWindow, ATypedFrequencyIsCheckedWhenItsCellIsLeft) {
    // Frequencies from 87.5 to 108 inclusive are kept with five decimals; a leading zero is
    // dropped and extra decimals are cut rather than rounded, so 95.1234567 gives 95.12345.
    // Anything out of range or not a plain decimal, including an exponent, a second point or a
    // sign, becomes 87.50000 and shows a box.
    const std::vector<TypedFrequency> cases{
        {"87.5", "87.50000", false},
        {"108", "108.00000", false},
        {"100", "100.00000", false},
        {"88", "88.00000", false},
        {"100.7", "100.70000", false},
        {"99.95", "99.95000", false},
        {"88.9", "88.90000", false},
        {"0100", "100.00000", false},
        {"95.1234567", "95.12345", false},
        {"108.1", "87.50000", true},
        {"87.4", "87.50000", true},
        {"abc", "87.50000", true},
        {"1e2", "87.50000", true},
        {"100.0.5", "87.50000", true},
        {"+100", "87.50000", true},
    };
    auto& f = open();
    for (const auto& c : cases) {
        rig.boxes.boxes.clear();
        // Each case goes into row 3, which starts empty, and leaves the cell through the row
        // number.
        enter(3, 1, c.typed);
        EXPECT_EQ(cell(3, 1), c.stored) << c.typed;
        if (c.rangeMessage) {
            ASSERT_EQ(rig.boxes.boxes.size(), 1u) << c.typed;
            EXPECT_EQ(rig.boxes.boxes[0].text, "接收频率超出范围 ！");
            EXPECT_EQ(rig.boxes.boxes[0].title, "操作提示");
            EXPECT_EQ(rig.boxes.boxes[0].icon, MsgIcon::Exclamation);
        } else {
            EXPECT_TRUE(rig.boxes.boxes.empty()) << c.typed;
        }
    }
    // The last case ended its edit too, so no editor stays open.
    EXPECT_FALSE(f.Text_Edit.visible());
    // The label shows the station just encoded.
    EXPECT_EQ(f.Label_chann.caption(), " 0 8 7 5 0 0 0 0 255 255 255 255 255 255 255 255");

    rig.state.LanguageChinese = false;
    rig.boxes.boxes.clear();
    // 120 is out of range, and the box is in English at once, without reopening the window.
    enter(3, 1, "120");
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    EXPECT_EQ(rig.boxes.boxes[0].text, "Over the range of receive frequency .");
    // This box's title has a lower-case p, unlike the title of the name-length box.
    EXPECT_EQ(rig.boxes.boxes[0].title, "Operate prompt");
}

TEST_F(FmWindow, DeletingAFrequencyDeletesTheStationAndItsName) {
    open();
    // An emptied frequency empties the name too, without a box, and the label then shows eight 0
    // digits and eight 255 bytes.
    enter(2, 1, "");
    EXPECT_EQ(cell(2, 1), "");
    EXPECT_EQ(cell(2, 2), "");
    EXPECT_TRUE(rig.boxes.boxes.empty());
    EXPECT_EQ(w->Label_chann.caption(), " 0 0 0 0 0 0 0 0 255 255 255 255 255 255 255 255");
}

TEST_F(FmWindow, NamesAreCutToSixUpperCaseAsciiCharacters) {
    rig.state.LanguageChinese = false;
    open();
    // Eight letters are cut to the first six and upper-cased, with one box.
    enter(1, 2, "abcdefgh");
    EXPECT_EQ(cell(1, 2), "ABCDEF");
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    EXPECT_EQ(rig.boxes.boxes[0].text, "The letter of channel name max 6 bit . ");
    EXPECT_EQ(rig.boxes.boxes[0].title, "Operate Prompt");

    rig.boxes.boxes.clear();
    // Spaces around the name are trimmed, and no box is shown.
    enter(2, 2, " ab1 ");
    EXPECT_EQ(cell(2, 2), "AB1");
    // A character the radio cannot hold is dropped, and does not count.
    enter(4, 2, "中文abcdef");
    EXPECT_EQ(cell(4, 2), "ABCDEF");
    EXPECT_TRUE(rig.boxes.boxes.empty());
    // Row 4 holds 92.3 as 0 9 2 3 0 0 0 0, followed by the six letters as codes 65 to 70 and two
    // 255 fillers.
    EXPECT_EQ(w->Label_chann.caption(), " 0 9 2 3 0 0 0 0 65 66 67 68 69 70 255 255");

    // A station without a frequency has no name.
    enter(3, 2, "abc");
    // Row 3 has no frequency in the defaults, so the typed name is dropped.
    EXPECT_EQ(cell(3, 2), "");
}

TEST_F(FmWindow, TheEditorCommitsOnlyToTheCellItWasOpenedFor) {
    open();
    // Arrow keys move the current cell without an editor of its own: nothing changes.
    clickCell(2, 1);
    user.focus(w->MSF_Chann);
    user.gridKey(w->MSF_Chann, platform::keys::Down);
    user.gridKey(w->MSF_Chann, platform::keys::Right);
    user.gridKey(w->MSF_Chann, platform::keys::Up);
    // The keys moved the current cell but edited none of the cells they passed.
    EXPECT_EQ(stations(), defaultStations());
    EXPECT_TRUE(rig.boxes.boxes.empty());

    // A leave by the keyboard from the edited cell commits to that cell only.
    typeInto(6, 1, "101.1");
    user.focus(w->MSF_Chann);
    user.gridKey(w->MSF_Chann, platform::keys::Down);
    // Down from row 6 commits 101.1 to row 6, and row 7 stays empty.
    EXPECT_EQ(cell(6, 1), "101.10000");
    EXPECT_EQ(cell(7, 1), "");

    // Clicks on the number column open no editor.
    clickCell(5, 0);
    EXPECT_FALSE(w->Text_Edit.visible());
}

TEST_F(FmWindow, AScrollHidesTheEditorAndLeavingTheGridEncodesItsRow) {
    auto& f = open();
    typeInto(3, 1, "97.1");
    // Scrolled sideways, the editor is hidden; its text goes to its cell at the next leave.
    user.scroll(f.MSF_Chann, 1, 2);
    EXPECT_FALSE(f.Text_Edit.visible());
    leaveTo(3);
    EXPECT_EQ(cell(3, 1), "97.10000");

    // The grid losing the focus encodes its current row into the record label.
    clickCell(16, 0);
    user.focus(f.Text_pvfo1_A);
    // Row 16 holds the default 105.9 station, so its frequency digits lead the label.
    EXPECT_EQ(f.Label_chann.caption(), " 1 0 5 9 0 0 0 0 255 67 67 84 86 57 255 255");
    EXPECT_TRUE(rig.boxes.boxes.empty());
}

TEST_F(FmWindow, TheEditorLiesOverItsCell) {
    auto& f = open();
    clickCell(4, 2);
    EXPECT_TRUE(f.Text_Edit.visible());
    EXPECT_EQ(f.Text_Edit.text(), "JTZS2");
    // Making the cell current lets cellLeft and cellTop report that cell's offsets inside the
    // grid.
    f.MSF_Chann.setRow(4);
    f.MSF_Chann.setCol(2);
    // The editor sits at the grid's origin plus the cell's offset and is exactly as wide as the
    // cell.
    EXPECT_EQ(f.Text_Edit.left(), f.MSF_Chann.left() + f.MSF_Chann.cellLeft());
    EXPECT_EQ(f.Text_Edit.top(), f.MSF_Chann.top() + f.MSF_Chann.cellTop());
    EXPECT_EQ(f.Text_Edit.width(), f.MSF_Chann.cellWidth());
}

// ---------------------------------------------------------------- limit boxes

TEST_F(FmWindow, LimitBoxesKeepToTheirBandAndOrder) {
    // The band is 400 to 470, with the high value stored one above.
    rig.state.BandALow = rig.state.BandBLow = 400;
    rig.state.BandAHigh = rig.state.BandBHigh = 471;
    auto& f = open();
    ASSERT_EQ(limits(), (std::vector<std::string>{"400.00000", "470.00000", "400.00000", "470.00000"}));

    // 350 is below the band, so the box falls back to the band's low end.
    typeLimit(f.Text_pvfo1_A, "350");
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{" A 段下限频率超出范围 ！"}));
    EXPECT_EQ(f.Text_pvfo1_A.text(), "400.00000");

    rig.boxes.boxes.clear();
    typeLimit(f.Text_pvfo2_A, "420");
    typeLimit(f.Text_pvfo1_A, "430");
    // A lower 430 above the upper 420 is refused, and the lower box keeps 400.
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"下限频率不可大于上限频率！"}));
    EXPECT_EQ(f.Text_pvfo1_A.text(), "400.00000");

    rig.boxes.boxes.clear();
    typeLimit(f.Text_pvfo2_A, "470");
    typeLimit(f.Text_pvfo1_A, "440");
    typeLimit(f.Text_pvfo2_A, "430");
    // With A set to 440 to 470, an upper 430 is refused and the upper box shows 470.00000 again.
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"上限频率不可小于下限频率！"}));
    EXPECT_EQ(f.Text_pvfo2_A.text(), "470.00000");

    // Both ends are allowed, and a lower limit equal to the upper one.
    rig.boxes.boxes.clear();
    typeLimit(f.Text_pvfo1_A, "470");
    typeLimit(f.Text_pvfo2_A, "470");
    EXPECT_TRUE(rig.boxes.boxes.empty());
    EXPECT_EQ(f.Text_pvfo1_A.text(), "470.00000");
    // The typed decimals are compared, then rounded away.
    typeLimit(f.Text_pvfo1_B, "400.5");
    // 400.5 passes the check, and the box then shows it with its decimals dropped.
    EXPECT_EQ(f.Text_pvfo1_B.text(), "400.00000");

    // Band B's boxes have their own messages; the bands are not compared.
    rig.state.LanguageChinese = false;
    // Only band B changes, to 136 to 174, stored as 175.
    rig.state.BandBLow = 136;
    rig.state.BandBHigh = 175;
    typeLimit(f.Text_pvfo2_B, "180");
    EXPECT_EQ(rig.boxes.boxes.back().text, "Over the range of B band upper limit frequency .");
    EXPECT_EQ(rig.boxes.boxes.back().title, "Operate prompt");
    // Out of range, the upper box goes to B's new top end, 174, not back to the 470 it showed
    // before.
    EXPECT_EQ(f.Text_pvfo2_B.text(), "174.00000");
    rig.boxes.boxes.clear();
    typeLimit(f.Text_pvfo1_B, "150");
    // 150 lies inside the new B band and below B's upper 174.
    EXPECT_TRUE(rig.boxes.boxes.empty());
    typeLimit(f.Text_pvfo1_B, "160");
    typeLimit(f.Text_pvfo2_B, "150");
    // B's upper 150 below its lower 160 is refused.
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"The upper limit frequency can not small than the upper limit ."}));
    typeLimit(f.Text_pvfo1_A, "400");
    rig.boxes.boxes.clear();
    typeLimit(f.Text_pvfo2_A, "450");
    typeLimit(f.Text_pvfo1_A, "460");
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"The lower limit frequency can not bigger than the upper limit ."}));
    typeLimit(f.Text_pvfo1_A, "300");
    EXPECT_EQ(rig.boxes.boxes.back().text, "Over the range of A band lower limit frequency .");
    typeLimit(f.Text_pvfo2_A, "");
    // An emptied upper box counts as out of range and returns to the band's top end, 470.
    EXPECT_EQ(rig.boxes.boxes.back().text, "Over the range of A band upper limit frequency .");
    EXPECT_EQ(f.Text_pvfo2_A.text(), "470.00000");
}

TEST_F(FmWindow, BeforeAnyReplyEveryLimitIsOutOfRange) {
    auto& f = open();
    typeLimit(f.Text_pvfo1_A, "136");
    // Before any reply the band is 0 to -1, so every typed limit is refused: the lower box shows
    // the low end 0 and the upper box the top end -1.
    EXPECT_EQ(f.Text_pvfo1_A.text(), "0.00000");
    typeLimit(f.Text_pvfo2_B, "174");
    EXPECT_EQ(f.Text_pvfo2_B.text(), "-1.00000");
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{" A 段下限频率超出范围 ！", " B 段上限频率超出范围 ！"}));
    rig.boxes.boxes.clear();
    user.type(f.Text_pvfo2_A, "12");
    // Nothing is selected, so 12 is appended to -1.00000; the tenth character brings the range
    // message, quoting 0 and -1.
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"A 段频率的有效范围从 0.00000MHZ 到 -1.00000MHZ   "}));
}

TEST_F(FmWindow, ATenthCharacterInALimitBoxShowsTheLengthMessageEachTime) {
    rig.state.LanguageChinese = false;
    reportBand(400, 470);
    auto& f = open();
    user.selectAll(f.Text_pvfo1_B);
    user.type(f.Text_pvfo1_B, "1234567890");
    const std::string text =
        "The availability range of  B band frequency is from  400.00000MHZ to 470.00000MHZ   ";
    // The tenth character brings the range message once.
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{text}));
    user.type(f.Text_pvfo1_B, "12");
    // The eleventh and twelfth characters bring it again each time; the text keeps all twelve
    // characters and the focus stays in the box.
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{text, text, text}));
    EXPECT_EQ(f.Text_pvfo1_B.text(), "123456789012");
    EXPECT_EQ(f.focusedControl(), &f.Text_pvfo1_B);
}

// ------------------------------------------------------------------ refusals

TEST_F(FmWindow, ClearEmptiesStationsAndLimitsButKeepsTheNumbers) {
    reportBand();
    auto& f = open();
    typeInto(2, 1, "101");
    // Clear drops the open editor and its typed 101 without committing them.
    user.click(f.Command_Clear);
    for (int r = 1; r <= 16; ++r) {
        EXPECT_EQ(cell(r, 0), std::to_string(r));
        EXPECT_EQ(cell(r, 1), "");
        EXPECT_EQ(cell(r, 2), "");
    }
    // All four limits are emptied too, even though the band is known.
    EXPECT_EQ(limits(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_FALSE(f.Text_Edit.visible());
    EXPECT_EQ(f.Text_Edit.text(), "");
    // The discarded editor commits nothing at the next leave.
    leaveTo(2);
    EXPECT_EQ(cell(2, 1), "");
    EXPECT_TRUE(rig.boxes.boxes.empty());
}

TEST_F(FmWindow, ButtonsAreRefusedWhileAReadRuns) {
    auto& f = open();
    // Three seconds of latency keep the read busy while every button is pressed.
    rig.radio.latency = 3'000'000;  // the radio is slow to answer
    user.click(f.Command_read);
    ASSERT_TRUE(f.engine.busy());
    user.click(f.Command_Clear);
    user.click(f.Command_close);
    user.click(f.Command_read);
    user.click(f.Command_save);
    user.click(f.Command_write);
    user.click(f.Command_open);
    // Clear and Close each have their own message, while Read, Save, Write and Open share one.
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"正在进行读写操作,请勿进行清除操作 ！,", "正在进行读写操作,请勿关窗口 ！,",
                                                    "正在与对讲机进行读写操作 ！", "正在与对讲机进行读写操作 ！",
                                                    "正在与对讲机进行读写操作 ！", "正在与对讲机进行读写操作 ！"}));
    EXPECT_EQ(stations(), defaultStations());
    EXPECT_TRUE(f.isLoaded());
    EXPECT_FALSE(dialogs[common::FileDialogKind::OpenChann].isLoaded());
    EXPECT_FALSE(dialogs[common::FileDialogKind::SaveChann].isLoaded());
    // Write encodes before it asks: the label shows the last row it encoded.
    EXPECT_EQ(f.Label_chann.caption(), " 1 0 5 9 0 0 0 0 255 67 67 84 86 57 255 255");
    // The refused Write sent no frame.
    EXPECT_EQ(rig.radio.framesOf(support::FrameKind::Write).size(), 0u);
    rig.state.LanguageChinese = false;
    rig.boxes.boxes.clear();
    user.click(f.Command_Clear);
    user.click(f.Command_close);
    // The two messages switch to English as soon as the language flag changes.
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Read-write operating，don't clear operate .,",
                                                    "Read-write operating，don't close the window. ,"}));
}

TEST_F(FmWindow, TheCloseBoxIsRefusedDuringAWriteAndItsRetryPause) {
    // The shared band, the radio's band and the limit block all agree at 136 to 174, so Write
    // passes its checks.
    reportBand();
    rig.radio.bandLow = 136;
    rig.radio.bandHigh = 174;
    putLimitBlock({1, 3, 6, 1, 7, 4, 1, 3, 6, 1, 7, 4});
    auto& f = open();
    user.click(f.Command_read);
    rig.advanceMs(5000);
    ASSERT_FALSE(f.engine.underWay());
    rig.boxes.boxes.clear();

    // Drops the acknowledgement of the third write frame from now, so this write times out and
    // then waits to retry.
    rig.radio.addFault({support::FaultKind::DropAck, rig.radio.writeFrameCount() + 3});
    user.click(f.Command_write);
    rig.advanceMs(300);
    ASSERT_TRUE(f.engine.busy());
    // The close box is refused while the write is busy, and the close warning is shown.
    EXPECT_FALSE(user.closeBox(f));
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"正在进行读写操作,请勿关窗口 ！,"}));
    // The time-out clears the busy flags; the retry is still to come.
    for (int t = 0; t < 5000 && f.engine.busy(); t += 10) rig.advanceMs(10);
    ASSERT_TRUE(f.Timer3.enabled());
    // Even with busy cleared, the pending retry keeps the close box refused.
    EXPECT_FALSE(user.closeBox(f));
    user.click(f.Command_close);
    EXPECT_TRUE(f.isLoaded());
    // Three warnings: the two refused close boxes and the Close button, which leaves the window
    // loaded.
    EXPECT_EQ(rig.boxes.boxes.size(), 3u);
    rig.advanceMs(10000);
    EXPECT_FALSE(f.engine.underWay());
    EXPECT_EQ(rig.boxes.boxes.back().text, "向对讲机写入信令参数完毕 ！");
    // Once the retry has finished, the close box is accepted.
    EXPECT_TRUE(user.closeBox(f));
}

}  // namespace
}  // namespace fm_test
