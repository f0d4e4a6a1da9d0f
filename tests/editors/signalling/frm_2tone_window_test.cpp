// The 2-tone window: opening, captions, tabs, the in-cell editors of both
// grids, the tone boxes and the selection-only lists.
#include <gtest/gtest.h>

#include "frm_2tone_fixture.h"

namespace two_tone_test {
namespace {

using TwoToneWindow = TwoToneFixture;

// The Chinese default decode row of codes 1, 2 and 14: four triples of pair, response and alert,
// one triple per decoder.
const Texts kForwardZh{"A-B", "1.提醒", "1", "B-C", "2.回复", "2", "C-D", "3.提醒并回", "3", "D-A", "0.无", "4"};

TEST_F(TwoToneWindow, OpensWithTheDefaultsOnTheEncodeTab) {
    auto& f = open();
    EXPECT_EQ(f.caption(), "2 TONE 编解码参数编辑");
    EXPECT_EQ(f.TabStrip1.tabs().count(), 2);
    // Tab indexes start at 1, and tab 1 is Encode.
    EXPECT_EQ(f.TabStrip1.selectedIndex(), 1);
    EXPECT_TRUE(f.Frame_encode.visible());
    EXPECT_FALSE(f.Frame_Decode.visible());
    EXPECT_FALSE(f.Text_Encode.visible());
    EXPECT_FALSE(f.Combo_Decode.visible());
    EXPECT_FALSE(f.ProgressBar1.visible());
    // Column 0 holds the code number from 1 to 15. Default tones show with one decimal and no
    // leading blank, while code 5 starts empty.
    EXPECT_EQ(enc(1, 0), "1");
    EXPECT_EQ(enc(15, 0), "15");
    EXPECT_EQ(enc(1, 1), "1981.0");
    EXPECT_EQ(enc(12, 2), "970.0");
    EXPECT_EQ(enc(5, 1), "");
    EXPECT_EQ(decRow(1), kForwardZh);
    EXPECT_EQ(decRow(2), kForwardZh);
    EXPECT_EQ(decRow(14), kForwardZh);
    // Code 15 holds the same triples in reverse order, and code 3 starts empty.
    EXPECT_EQ(decRow(15),
              (Texts{"D-A", "0.无", "4", "C-D", "3.提醒并回", "3", "B-C", "2.回复", "2", "A-B", "1.提醒", "1"}));
    EXPECT_EQ(decRow(3), Texts(12, ""));
    EXPECT_EQ(f.Combo_Enc_ys1.text(), "600");
    EXPECT_EQ(f.Combo_Enc_ys2.text(), "600");
    EXPECT_EQ(f.Combo_enc_ys3.text(), "300");
    // 101 items in steps of ten: item 100 is 1000, so the default 600 is item 60 and 300 is item
    // 30.
    EXPECT_EQ(f.Combo_Enc_ys1.listCount(), 101);
    EXPECT_EQ(f.Combo_Enc_ys1.list(100), "1000");
    EXPECT_EQ(f.Combo_Dec_Res_Time.text(), "6000");
    // 80 items. The default 6000 is item 59, as byte 0 of image row 47 shows.
    EXPECT_EQ(f.Combo_Dec_Res_Time.listCount(), 80);
    // The boxes show the four decode tones of code 1, which is selected at opening.
    EXPECT_EQ(boxesShown(), (Texts{"1981.0", "1124.0", "1197.0", "1275.0"}));
    // At opening the caption starts with a blank. After a later selection it has none.
    EXPECT_EQ(f.Frame_Dec_xx.caption(), " 1 解码信息两音频率");
    EXPECT_EQ(f.SelectedDecodeIndex(), 0);
}

TEST_F(TwoToneWindow, CaptionsInBothLanguages) {
    struct Case {
        // Each case fetches its control from the window just opened through a plain function
        // pointer, so one table serves both languages.
        platform::Control* (*control)(frm_2tone&);
        std::string zh, en;
    };
    // Labels, frames and buttons keep their captions in separate types. Any other control reaching
    // the last line would make the reference cast throw std::bad_cast.
    auto captionOf = [](platform::Control& c) -> std::string {
        if (auto* l = dynamic_cast<platform::Label*>(&c)) return l->caption();
        if (auto* fr = dynamic_cast<platform::Frame*>(&c)) return fr->caption();
        return dynamic_cast<platform::CommandButton&>(c).caption();
    };
    const std::vector<Case> cases{
        {[](frm_2tone& f) -> platform::Control* { return &f.Frame_encode; }, "2 TONE 编码", "2 TONE Encode"},
        {[](frm_2tone& f) -> platform::Control* { return &f.Label_1st; }, "发送第 1 个频率时间长度（MS）",
         "1st Tone Duration(MS)"},
        {[](frm_2tone& f) -> platform::Control* { return &f.Label_2nd; }, "发送第 2 个频率时间长度（MS）",
         "2nd Tone Duration(MS)"},
        {[](frm_2tone& f) -> platform::Control* { return &f.Label_gap; }, "前后两个频率的间隔时长 （MS）",
         "Gap of Tone (MS)"},
        {[](frm_2tone& f) -> platform::Control* { return &f.Frame_Decode; }, "2 TONE 解码", "2 TONE Decode"},
        {[](frm_2tone& f) -> platform::Control* { return &f.Label_A_tone; }, "A 音（HZ）", "A Tone( HZ )"},
        {[](frm_2tone& f) -> platform::Control* { return &f.Label_D_Tone; }, "D 音（HZ）", "D Tone( HZ )"},
        {[](frm_2tone& f) -> platform::Control* { return &f.Label_Reset; }, "复位时间（MS）", "Reset_Time (MS)"},
        {[](frm_2tone& f) -> platform::Control* { return &f.Command_read; }, "读 取", "Read"},
        {[](frm_2tone& f) -> platform::Control* { return &f.Command_write; }, "写  入", "Write"},
        {[](frm_2tone& f) -> platform::Control* { return &f.Command_def; }, "默 认", "Default"},
        {[](frm_2tone& f) -> platform::Control* { return &f.Command_save; }, "保  存", "Save"},
        {[](frm_2tone& f) -> platform::Control* { return &f.Command_open; }, "打  开", "Open"},
        {[](frm_2tone& f) -> platform::Control* { return &f.Command_close; }, "关  闭", "Close"},
    };
    for (bool zh : {true, false}) {
        // Each language gets its own TwoToneWorld, so the English run opens its own window instead
        // of reusing the fixture's.
        TwoToneWorld fx;
        if (!zh) fx.english();
        auto& f = fx.open();
        EXPECT_EQ(f.caption(), zh ? "2 TONE 编解码参数编辑" : "2 TONE");
        EXPECT_EQ(f.TabStrip1.tabs().item(1).caption, zh ? "编码" : "Encode");
        EXPECT_EQ(f.TabStrip1.tabs().item(2).caption, zh ? "解码" : "Decode");
        // The header spacing differs between the languages and is compared exactly.
        EXPECT_EQ(f.MSF_Encode.textMatrix(0, 1), zh ? " 第 1 个频率(HZ) " : " 1st Frequency(HZ)");
        const Texts decodeHeader =
            zh ? Texts{" 信息码", "解码1", "   响 应 方 式  ", "提示", "解码2", "   响 应 方 式  ", "提示",
                       "解码3", "   响 应 方 式  ", "提示", "解码4", "   响 应 方 式  ", "提示"}
               : Texts{" Code", "Dec_1", "    Response   ", "Alert", "Dec_2", "   Response   ", "Alert",
                       "Dec_3", "   Response   ", "Alert", "Dec_4", "   Response   ", "Alert"};
        Texts header;
        // Reads every header cell: the code column plus four decoders of three columns each, 13 in
        // all.
        for (int c = 0; c < f.MSF_Decode.cols(); ++c) header.push_back(f.MSF_Decode.textMatrix(0, c));
        EXPECT_EQ(header, decodeHeader);
        EXPECT_EQ(f.MSF_Decode.cols(), 13);
        for (const auto& c : cases) EXPECT_EQ(captionOf(*c.control(f)), zh ? c.zh : c.en);
        // The response text follows the language.
        EXPECT_EQ(fx.dec(1, 2), zh ? "1.提醒" : "1.Alert");
        EXPECT_EQ(f.Frame_Dec_xx.caption(), zh ? " 1 解码信息两音频率" : " 1 Decode 2 Tone Frequency");
    }
}

// ---- The encode grid

struct EntryCase {
    // Text typed into the editor over code 2's first tone.
    std::string typed;
    std::string cell;  // after leaving it; "=" keeps the old text
    // Whether leaving the cell shows the range message.
    bool message;
};

TEST_F(TwoToneWindow, EncodeEntriesCommitWhenTheCellIsLeft) {
    // 1000.5 becomes 1001.0, and letters after a number are dropped. 3000 and 300 are inside the
    // range. 3000.4 and 299.6 are refused without rounding first. Empty or blank entries keep the
    // old text and show no message.
    const std::vector<EntryCase> cases{
        {"1000.5", " 1001.0", false}, {"3000", " 3000.0", false},
        {"300", " 300.0", false},     {"1200abc", " 1200.0", false},
        {"3000.4", "=", true},        {"299.6", "=", true},
        {"abc", "=", true},           {"", "=", false},
        {"   ", "=", false},
    };
    auto& f = open();
    for (const auto& c : cases) {
        rig.boxes.boxes.clear();
        typeEncode(2, 1, c.typed);
        // Typing only fills the editor. The grid changes only when the cell is left.
        EXPECT_EQ(enc(2, 1), "1197.0") << c.typed << ": the cell keeps its text until it is left";
        // Clicking code 5's number cell leaves the edited cell.
        user.clickCell(f.MSF_Encode, 5, 0);
        EXPECT_EQ(enc(2, 1), c.cell == "=" ? "1197.0" : c.cell) << c.typed;
        EXPECT_EQ(boxTexts(), c.message ? Texts{"频率范围在 300.0 HZ - 3000.0 HZ 之间  ！"} : Texts{}) << c.typed;
        EXPECT_FALSE(f.Text_Encode.visible());
        // The editor is emptied as well as hidden.
        EXPECT_EQ(f.Text_Encode.text(), "");
        // Restores the default, so every case starts from 1197.0.
        f.MSF_Encode.setTextMatrix(2, 1, "1197.0");
    }
}

TEST_F(TwoToneWindow, EncodeEditorLiesOverItsCellWithTheCellsText) {
    auto& f = open();
    user.clickCell(f.MSF_Encode, 3, 2);
    ASSERT_TRUE(f.Text_Encode.visible());
    EXPECT_TRUE(f.Text_Encode.hasFocus());
    EXPECT_EQ(f.Text_Encode.text(), "1446.0");
    // The editor sits at the grid's origin plus the cell's offset and is as wide as the cell.
    EXPECT_EQ(f.Text_Encode.left(), f.MSF_Encode.left() + f.MSF_Encode.cellLeft());
    EXPECT_EQ(f.Text_Encode.top(), f.MSF_Encode.top() + f.MSF_Encode.cellTop());
    EXPECT_EQ(f.Text_Encode.width(), f.MSF_Encode.cellWidth());
    // A click on the number column opens no editor and hides the open one.
    user.clickCell(f.MSF_Encode, 3, 0);
    EXPECT_FALSE(f.Text_Encode.visible());
}

TEST_F(TwoToneWindow, EnglishRangeMessageHasItsOwnTitle) {
    english();
    auto& f = open();
    typeEncode(1, 1, "5");
    // A click on the same row's number cell is enough to leave the edited cell.
    user.clickCell(f.MSF_Encode, 1, 0);
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    EXPECT_EQ(rig.boxes.boxes[0].text, "Frequency range 300Hz to 3000Hz");
    EXPECT_EQ(rig.boxes.boxes[0].title, "Operate Prompt\"");
}

TEST_F(TwoToneWindow, DoubleClickOnACodeNumberClearsItsTwoTones) {
    auto& f = open();
    // A double click on column 0 of a data row empties both tones but keeps the number and the
    // other rows.
    user.doubleClickCell(f.MSF_Encode, 1, 0);
    EXPECT_EQ(enc(1, 1), "");
    EXPECT_EQ(enc(1, 2), "");
    EXPECT_EQ(enc(1, 0), "1");
    EXPECT_EQ(enc(2, 1), "1197.0");
    // The header corner clears nothing.
    user.doubleClickCell(f.MSF_Encode, 0, 0);
    EXPECT_EQ(f.MSF_Encode.textMatrix(0, 1), " 第 1 个频率(HZ) ");
    EXPECT_EQ(enc(2, 1), "1197.0");
}

TEST_F(TwoToneWindow, TabSwitchHidesTheEncodeEditorAndItsTextCommitsAtTheNextLeave) {
    auto& f = open();
    typeEncode(4, 1, "2500");
    // The tab switch hides the editor but keeps its typed text.
    user.selectTab(f.TabStrip1, 2);
    EXPECT_FALSE(f.Text_Encode.visible());
    EXPECT_TRUE(f.Frame_Decode.visible());
    EXPECT_FALSE(f.Frame_encode.visible());
    user.selectTab(f.TabStrip1, 1);
    // This click commits 2500 into code 4. Cell 6,2 stays empty while the editor opens over it.
    user.clickCell(f.MSF_Encode, 6, 2);
    EXPECT_EQ(enc(4, 1), " 2500.0");
    EXPECT_EQ(enc(6, 2), "");
}

// ---- The decode grid

TEST_F(TwoToneWindow, ClickingAFilledCellAndLeavingKeepsItsValue) {
    // Only an empty cell takes the column's preset.
    auto& f = open();
    user.selectTab(f.TabStrip1, 2);
    // The clicks go through columns 1-12 of code 15 in turn, each one leaving the previous cell.
    for (int c = 1; c <= 12; ++c) user.clickCell(f.MSF_Decode, 15, c);
    // The last click leaves column 12.
    user.clickCell(f.MSF_Decode, 15, 0);
    EXPECT_EQ(decRow(15),
              (Texts{"D-A", "0.无", "4", "C-D", "3.提醒并回", "3", "B-C", "2.回复", "2", "A-B", "1.提醒", "1"}));
    EXPECT_TRUE(rig.boxes.boxes.empty());
}

TEST_F(TwoToneWindow, EmptyCellsTakeThePresetAndResponsesAndAlertsNeedAPair) {
    auto& f = open();
    user.selectTab(f.TabStrip1, 2);
    user.clickCell(f.MSF_Decode, 3, 2);  // response without a pair
    // The list opens on the column's preset, here 2.回复.
    EXPECT_EQ(f.Combo_Decode.text(), "2.回复");
    user.clickCell(f.MSF_Decode, 3, 3);
    // A response left with no pair in column 1 is cleared.
    EXPECT_EQ(dec(3, 2), "");
    EXPECT_EQ(f.Combo_Decode.text(), "1");
    user.clickCell(f.MSF_Decode, 3, 1);
    // An alert with no pair is cleared as well.
    EXPECT_EQ(dec(3, 3), "");
    user.clickCell(f.MSF_Decode, 3, 2);
    // The empty column 1 took its preset A-B when left, so the response and alert that follow are
    // kept.
    EXPECT_EQ(dec(3, 1), "A-B");
    user.clickCell(f.MSF_Decode, 3, 3);
    EXPECT_EQ(dec(3, 2), "2.回复");
    user.clickCell(f.MSF_Decode, 3, 0);
    EXPECT_EQ(dec(3, 3), "1");
}

TEST_F(TwoToneWindow, APickedItemReachesItsCellWhenLeft) {
    auto& f = open();
    user.selectTab(f.TabStrip1, 2);
    // The list stays open over cell 1,4, so the cell still shows B-C until the next click.
    pickDecode(1, 4, "D-C");
    EXPECT_EQ(dec(1, 4), "B-C");
    pickDecode(1, 5, "3.提醒并回");
    // Opening cell 1,5 commits D-C into cell 1,4.
    EXPECT_EQ(dec(1, 4), "D-C");
    pickDecode(1, 6, "16");
    // Moving to row 2 commits the last pick.
    user.clickCell(f.MSF_Decode, 2, 0);
    EXPECT_EQ(decRow(1)[3], "D-C");
    EXPECT_EQ(decRow(1)[4], "3.提醒并回");
    EXPECT_EQ(decRow(1)[5], "16");
    // Code 1 is image row 16, and column c goes to byte c-1: D-C is stored as 11, the response by
    // its digit 3, and the alert as 16.
    EXPECT_EQ(f.EncodeImage()[16][3], 11);
    EXPECT_EQ(f.EncodeImage()[16][4], 3);
    EXPECT_EQ(f.EncodeImage()[16][5], 16);
}

TEST_F(TwoToneWindow, ATypedKeyInTheDecodeListIsUndone) {
    auto& f = open();
    user.selectTab(f.TabStrip1, 2);
    user.clickCell(f.MSF_Decode, 1, 1);
    // The typed key is undone, and the list keeps A-B.
    user.type(f.Combo_Decode, "X");
    EXPECT_EQ(f.Combo_Decode.text(), "A-B");
    user.clickCell(f.MSF_Decode, 1, 0);
    EXPECT_EQ(dec(1, 1), "A-B");
}

TEST_F(TwoToneWindow, AResponseOfTheOtherLanguageOpensOnItsDigitsItem) {
    auto& f = open();
    user.selectTab(f.TabStrip1, 2);
    // An English response is set directly in a Chinese window.
    f.MSF_Decode.setTextMatrix(1, 2, "3.Alert+Transpond");
    user.clickCell(f.MSF_Decode, 1, 2);
    // The list matches by the digit before the dot and opens on item 3 with its Chinese text.
    EXPECT_EQ(f.Combo_Decode.text(), "3.提醒并回");
    EXPECT_EQ(f.Combo_Decode.listIndex(), 3);
}

TEST_F(TwoToneWindow, ClickingARowSelectsItsCodeForTheToneBoxes) {
    auto& f = open();
    user.selectTab(f.TabStrip1, 2);
    user.clickCell(f.MSF_Decode, 15, 0);
    EXPECT_EQ(f.Frame_Dec_xx.caption(), "15 解码信息两音频率");
    EXPECT_EQ(boxesShown(), (Texts{"1400.0", "1530.0", "1670.0", "1830.0"}));
    // A tone typed and followed by a click on another row goes to the code
    // selected before the click.
    typeBox(f.Text_B, "2000");
    user.clickCell(f.MSF_Decode, 2, 0);
    // The tone goes to code 15, which is tone row 14, bytes 2-3.
    EXPECT_EQ(f.decodeToneTable()[14][2] | f.decodeToneTable()[14][3] << 8, 2000);
    // After the click the boxes show code 2's tones.
    EXPECT_EQ(boxesShown(), (Texts{"1358.0", "1446.0", "1540.0", "1640.0"}));
}

TEST_F(TwoToneWindow, TheDecodeTabNamesCodeOneWhenItSelectsCodeOne) {
    auto& f = open();
    user.selectTab(f.TabStrip1, 2);
    user.clickCell(f.MSF_Decode, 5, 0);
    EXPECT_EQ(f.Frame_Dec_xx.caption(), "5 解码信息两音频率");
    user.selectTab(f.TabStrip1, 1);
    // Coming back to the decode tab reselects code 1 and resets the caption and the boxes.
    user.selectTab(f.TabStrip1, 2);
    EXPECT_EQ(f.SelectedDecodeIndex(), 0);
    EXPECT_EQ(f.Frame_Dec_xx.caption(), "1 解码信息两音频率");
    EXPECT_EQ(boxesShown(), (Texts{"1981.0", "1124.0", "1197.0", "1275.0"}));
}

TEST_F(TwoToneWindow, DoubleClickOnADecodeCodeClearsItsCellsAndTones) {
    auto& f = open();
    user.selectTab(f.TabStrip1, 2);
    // Clears the 12 cells and the 16 tone bytes of code 2 and selects code 2, so its boxes show
    // empty.
    user.doubleClickCell(f.MSF_Decode, 2, 0);
    EXPECT_EQ(decRow(2), Texts(12, ""));
    EXPECT_EQ(f.decodeToneTable()[1], (std::array<std::uint8_t, 16>{}));
    EXPECT_EQ(boxesShown(), Texts(4, ""));
    EXPECT_EQ(f.Frame_Dec_xx.caption(), "2 解码信息两音频率");
    EXPECT_EQ(decRow(1), kForwardZh);
    // A double click on the header row does nothing.
    user.doubleClickCell(f.MSF_Decode, 0, 0);
    EXPECT_EQ(f.MSF_Decode.textMatrix(0, 1), "解码1");
}

// ---- Tone boxes

TEST_F(TwoToneWindow, ToneBoxesRoundHalfEvenAndStoreIntoTheSelectedCode) {
    auto& f = open();
    user.selectTab(f.TabStrip1, 2);
    // 300.5 rounds half to even, giving 300.
    typeBox(f.Text_A, "300.5");
    user.focus(f.Text_C);
    EXPECT_EQ(f.Text_A.text(), " 300.0");
    EXPECT_EQ(f.decodeToneTable()[0][0] | f.decodeToneTable()[0][1] << 8, 300);
    // Storing A also writes its pair at bytes 8-9, which is 7680 for 300.
    EXPECT_EQ(f.decodeToneTable()[0][8] | f.decodeToneTable()[0][9] << 8, 7680);
    typeBox(f.Text_C, "301.5");
    user.focus(f.Text_D);
    // 301.5 rounds to 302, its even neighbour.
    EXPECT_EQ(f.Text_C.text(), " 302.0");
    EXPECT_TRUE(rig.boxes.boxes.empty());
}

TEST_F(TwoToneWindow, AToneOutOfRangeIsRefusedAndTheBoxEmptiedKeepsTheTone) {
    auto& f = open();
    user.selectTab(f.TabStrip1, 2);
    // 3001 is outside the range.
    typeBox(f.Text_B, "3001");
    user.focus(f.Text_A);
    EXPECT_EQ(boxTexts(), Texts{"频率范围在 300.0 HZ - 3000.0 HZ 之间  ！"});
    // The refused box is emptied and keeps the focus.
    EXPECT_EQ(f.Text_B.text(), "");
    EXPECT_TRUE(f.Text_B.hasFocus());
    // An empty box keeps the code's tone: it shows again next time.
    EXPECT_EQ(f.decodeToneTable()[0][2] | f.decodeToneTable()[0][3] << 8, 1124);
    // Reselecting code 1 refills the boxes from the stored tones.
    user.clickCell(f.MSF_Decode, 1, 0);
    EXPECT_EQ(f.Text_B.text(), "1124.0");
}

// ---- Selection-only lists

TEST_F(TwoToneWindow, TypingIntoATimingListIsUndoneAndTheWrittenIndexStays) {
    auto& f = open();
    for (platform::ComboBox* c : {&f.Combo_Enc_ys1, &f.Combo_enc_ys3}) {
        const int before = c->listIndex();
        const std::string text = c->text();
        user.focus(*c);
        // The key is undone: both the text and the index stay as they were.
        user.type(*c, "7");
        EXPECT_EQ(c->text(), text);
        EXPECT_EQ(c->listIndex(), before);
    }
    // Picked item 25 shows 250, in steps of ten.
    user.pick(f.Combo_Enc_ys2, 25);
    user.type(f.Combo_Enc_ys2, "9");
    EXPECT_EQ(f.Combo_Enc_ys2.text(), "250");
    // Record 15 holds ys1's default 60, the picked 25 and ys3's default 30. The typed 9 changed
    // nothing.
    EXPECT_EQ(f.EncodeImage()[15], (editors::signalling::TwoToneRecord{60, 25, 30}));
    user.selectTab(f.TabStrip1, 2);
    user.focus(f.Combo_Dec_Res_Time);
    user.type(f.Combo_Dec_Res_Time, "1");
    EXPECT_EQ(f.Combo_Dec_Res_Time.text(), "6000");
    // The reset time stays at item 59.
    EXPECT_EQ(f.EncodeImage()[47][0], 59);
}

// ---- Default

TEST_F(TwoToneWindow, DefaultKeepsOtherCodesCellsButZeroesTheirTones) {
    auto& f = open();
    typeEncode(5, 1, "1500");
    user.clickCell(f.MSF_Encode, 5, 0);
    user.selectTab(f.TabStrip1, 2);
    // Puts B-D into column 1 of code 5.
    pickDecode(5, 1, "B-D");
    user.clickCell(f.MSF_Decode, 5, 0);
    typeBox(f.Text_A, "1500");
    user.focus(f.Text_B);
    // Confirms the tone is stored before Default is pressed.
    ASSERT_EQ(f.decodeToneTable()[4][0] | f.decodeToneTable()[4][1] << 8, 1500);
    user.pick(f.Combo_Dec_Res_Time, 3);
    user.click(f.Command_def);
    // Default keeps code 5's encode tone and decode cell.
    EXPECT_EQ(enc(5, 1), " 1500.0");
    EXPECT_EQ(dec(5, 1), "B-D");
    // The tone row is zeroed instead.
    EXPECT_EQ(f.decodeToneTable()[4], (std::array<std::uint8_t, 16>{}));
    // The reset time returns to 6000.
    EXPECT_EQ(f.Combo_Dec_Res_Time.text(), "6000");
    EXPECT_EQ(f.Frame_Dec_xx.caption(), "1 解码信息两音频率");
    user.clickCell(f.MSF_Decode, 5, 0);
    // Zeroed tones show as empty boxes.
    EXPECT_EQ(boxesShown(), Texts(4, ""));
}

TEST_F(TwoToneWindow, DefaultDiscardsOpenEditorsSoNothingStaleIsCommitted) {
    auto& f = open();
    // The editor is left open over code 1 with 2222 in it.
    typeEncode(1, 1, "2222");
    user.click(f.Command_def);
    EXPECT_FALSE(f.Text_Encode.visible());
    // If the editor had survived Default, this click would commit 2222.
    user.clickCell(f.MSF_Encode, 2, 1);
    EXPECT_EQ(enc(1, 1), "1981.0");

    user.selectTab(f.TabStrip1, 2);
    // The cell is emptied so the list opens on its preset.
    f.MSF_Decode.setTextMatrix(1, 1, "");
    user.clickCell(f.MSF_Decode, 1, 1);  // the preset A-B stands open over an emptied cell
    user.click(f.Command_def);
    EXPECT_FALSE(f.Combo_Decode.visible());
    // Set directly while the list is hidden. Committing the stale list would overwrite it with
    // A-B.
    f.MSF_Decode.setTextMatrix(1, 1, "C-A");
    user.clickCell(f.MSF_Decode, 2, 0);
    EXPECT_EQ(dec(1, 1), "C-A");
}

}  // namespace
}  // namespace two_tone_test
