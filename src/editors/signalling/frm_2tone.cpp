/*
 * Builds and runs the 2-tone editor window. The constructor sizes the grids, hides the in-cell
 * editors and binds the handlers; Form_Load then lays out the tab pages and ends by loading the
 * defaults. contents() reads the grids, lists and tone table into a TwoToneContents, and
 * showContents writes one back; EncodeImage and DecodeBlocks go through this pair to turn contents
 * into bytes and bytes into contents. The four tone boxes edit the entry in v.tones for the
 * selected decode code. The selection-only lists share v.savedComboText and the v.restoringCombo
 * flag to undo any typing.
 */
#include "editors/signalling/frm_2tone.h"

#include <algorithm>

#include "common/prompt_box.h"
#include "platform/vb_text.h"

namespace editors::signalling {

namespace {

// A text in both window languages; text() returns the Chinese one when the window is in Chinese
// and the English one otherwise.
struct Texts {
    const char* zh;
    const char* en;
};

const Texts kCaption{"2 TONE 编解码参数编辑", "2 TONE"};
const Texts kTabEncode{"编码", "Encode"};
const Texts kTabDecode{"解码", "Decode"};
const Texts kDecodeFrameSuffix{" 解码信息两音频率", " Decode 2 Tone Frequency"};
// Three header columns, to match setCols(3) in the constructor: the code, then the first and
// second tone of its pair.
const Texts kEncodeHeader{"^ 信息码 |^ 第 1 个频率(HZ) |^ 第 2 个频率(HZ) ",
                          "^ Code|^ 1st Frequency(HZ)|^ 2nd Frequency(HZ)"};
// One code column, then pair, response and alert of each of the four decoders.
const Texts kDecodeHeader{"^ 信息码"
                          "|^解码1|^   响 应 方 式  |^提示"
                          "|^解码2|^   响 应 方 式  |^提示"
                          "|^解码3|^   响 应 方 式  |^提示"
                          "|^解码4|^   响 应 方 式  |^提示",
                          "^ Code"
                          "|^Dec_1|^    Response   |^Alert"
                          "|^Dec_2|^   Response   |^Alert"
                          "|^Dec_3|^   Response   |^Alert"
                          "|^Dec_4|^   Response   |^Alert"};

std::string text(bool zh, const Texts& t) { return zh ? t.zh : t.en; }

// Both tab frames get this height, kFrameGap below the strip's client top.
constexpr int kFrameHeight = 6100;
constexpr int kFrameGap = 200;
// Also used to place the controls under the decode grid, which sits at top 300: the tone frame at
// 300 + 4000 + 160 = 4460.
constexpr int kDecodeGridHeight = 4000;

}  // namespace

// Row 0 and column 0 of each grid are headers, so a grid needs one more row than kTwoToneCodes and
// the decode grid one more column than kDecodeColumns. The two in-cell editors and the progress
// bar start hidden until a click or a transfer shows them.
frm_2tone::frm_2tone(platform::Services& services, common::SharedState& state, radiolink::LinkContext& link)
    : TransferForm(services, "frm_2tone", link, radiolink::TransferWindow::TwoTone, *this),
      state_(state) {
    bindHandlers();
    MSF_Encode.setRows(kTwoToneCodes + 1);
    MSF_Encode.setCols(3);
    MSF_Decode.setRows(kTwoToneCodes + 1);
    MSF_Decode.setCols(kDecodeColumns + 1);
    Text_Encode.setVisible(false);
    Combo_Decode.setVisible(false);
    ProgressBar1.setVisible(false);
    layOut();
}

// Routes each control event to its handler. The three timing lists move focus back to themselves
// when they undo typing, and the reset list and the decode editor do not.
void frm_2tone::bindHandlers() {
    TabStrip1.onClick = [this] { TabStrip1_Click(); };
    MSF_Encode.onClick = [this] { MSF_Encode_Click(); };
    MSF_Encode.onDblClick = [this] { MSF_Encode_DblClick(); };
    MSF_Encode.onLeaveCell = [this] { MSF_Encode_LeaveCell(); };
    MSF_Decode.onClick = [this] { MSF_Decode_Click(); };
    MSF_Decode.onDblClick = [this] { MSF_Decode_DblClick(); };
    MSF_Decode.onLeaveCell = [this] { MSF_Decode_LeaveCell(); };
    Text_A.onLostFocus = [this] { Text_A_LostFocus(); };
    Text_B.onLostFocus = [this] { Text_B_LostFocus(); };
    Text_C.onLostFocus = [this] { Text_C_LostFocus(); };
    Text_D.onLostFocus = [this] { Text_D_LostFocus(); };
    for (platform::ComboBox* c : timingLists()) bindSelectionOnly(*c, true);
    bindSelectionOnly(Combo_Dec_Res_Time, false);
    bindSelectionOnly(Combo_Decode, false);
    Command_read.onClick = [this] { Command_read_Click(); };
    Command_write.onClick = [this] { Command_write_Click(); };
    Command_def.onClick = [this] { Command_def_Click(); };
    Command_open.onClick = [this] { Command_open_Click(); };
    Command_save.onClick = [this] { Command_save_Click(); };
    Command_close.onClick = [this] { Command_close_Click(); };
}

void frm_2tone::layOut() {
    // A design size for a window opened without the main window; Form_Load
    // sizes it from the main window and places the tab pages.
    setWidth(12800);
    setHeight(9200);
    TabStrip1.setGeometry(120, 120, 12400, 6900);
    // The top of the footer row is 120 + 6900 = 7020, so the progress bar is at 7170 and the
    // buttons are at 7660.
    const int belowTabs = 120 + 6900;
    ProgressBar1.setGeometry(120, belowTabs + 150, 7200, 300);
    Label_tr_count.setGeometry(7560, belowTabs + 180, 4800, 255);
    const std::array<platform::CommandButton*, 6> buttons{&Command_read, &Command_save, &Command_write,
                                                          &Command_open, &Command_def,  &Command_close};
    // The buttons are spaced 2000 apart: button 0 at 600, button 2 (Write) at 4600, and button 5
    // (Close) at 10600.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setGeometry(600 + 2000 * static_cast<int>(i), belowTabs + 640, 1200, 420);
    setFooter({&ProgressBar1, &Label_tr_count, &Command_read, &Command_save, &Command_write, &Command_open,
               &Command_def, &Command_close});
    Frame_Dec_xx.setGeometry(120, 300 + kDecodeGridHeight + 160, 8000, 1240);
    const std::array<platform::Label*, 4> labels{&Label_A_tone, &Label_B_Tone, &Label_C_Tone, &Label_D_Tone};
    const auto boxes = toneBoxes();
    // The four label and box pairs are 1960 apart, so A starts at 240 and D at 240 + 3 × 1960 =
    // 6120, inside the 8000-wide tone frame.
    for (std::size_t k = 0; k < 4; ++k) {
        const int left = 240 + 1960 * static_cast<int>(k);
        labels[k]->setGeometry(left, 360, 1700, 255);
        boxes[k]->setGeometry(left, 720, 1500, 300);
    }
    // The reset controls stand at left 8500, to the right of the tone frame, which ends at 120 +
    // 8000 = 8120.
    Label_Reset.setGeometry(8500, 300 + kDecodeGridHeight + 400, 2400, 255);
    Combo_Dec_Res_Time.setGeometry(8500, 300 + kDecodeGridHeight + 760, 1500, 300);
    Combo_Decode.setGeometry(120, 300, 975, 300);
    Text_Encode.setGeometry(120, 300, 975, 255);
}

// Sets every caption and header in the current language. The tabs are cleared before they are
// added, so calling this again does not double them.
void frm_2tone::applyTexts() {
    const bool zh = chinese();
    setCaption(text(zh, kCaption));
    TabStrip1.tabs().clear();
    TabStrip1.tabs().add(text(zh, kTabEncode));
    TabStrip1.tabs().add(text(zh, kTabDecode));
    Frame_encode.setCaption(zh ? "2 TONE 编码" : "2 TONE Encode");
    MSF_Encode.setFormatString(text(zh, kEncodeHeader));
    MSF_Decode.setFormatString(text(zh, kDecodeHeader));
    Label_1st.setCaption(zh ? "发送第 1 个频率时间长度（MS）" : "1st Tone Duration(MS)");
    Label_2nd.setCaption(zh ? "发送第 2 个频率时间长度（MS）" : "2nd Tone Duration(MS)");
    Label_gap.setCaption(zh ? "前后两个频率的间隔时长 （MS）" : "Gap of Tone (MS)");
    Frame_Decode.setCaption(zh ? "2 TONE 解码" : "2 TONE Decode");
    Label_A_tone.setCaption(zh ? "A 音（HZ）" : "A Tone( HZ )");
    Label_B_Tone.setCaption(zh ? "B 音（HZ）" : "B Tone( HZ )");
    Label_C_Tone.setCaption(zh ? "C 音（HZ）" : "C Tone( HZ )");
    Label_D_Tone.setCaption(zh ? "D 音（HZ）" : "D Tone( HZ )");
    Label_Reset.setCaption(zh ? "复位时间（MS）" : "Reset_Time (MS)");
    // The caption starts at code 1. selectDecodeCode rewrites it whenever another code is chosen.
    Frame_Dec_xx.setCaption(" 1" + text(zh, kDecodeFrameSuffix));
    Command_read.setCaption(zh ? "读 取" : "Read");
    Command_write.setCaption(zh ? "写  入" : "Write");
    Command_def.setCaption(zh ? "默 认" : "Default");
    Command_save.setCaption(zh ? "保  存" : "Save");
    Command_open.setCaption(zh ? "打  开" : "Open");
    Command_close.setCaption(zh ? "关  闭" : "Close");
}

// Returns v to its initial values: no saved list text, code index 0, all tones zero, no editor
// cells and restoringCombo off. After that the transfer state is reset.
void frm_2tone::resetFormState() {
    v = {};
    resetTransfer();
}

// The order matters. The window is centred and shown first, so scaleWidth and the frame widths
// hold real sizes. The frames are sized from the tab strip, the grids from the frames, and the
// timing lists from the encode grid. LoadDefaults comes last, because it needs the lists and grids
// already sized.
void frm_2tone::Form_Load() {
    centreInMain(1.2, 1.25);
    show();
    Frame_encode.setVisible(true);
    Frame_Decode.setVisible(false);
    TabStrip1.setWidth(static_cast<int>(scaleWidth() / 1.02));
    for (platform::Frame* f : {&Frame_encode, &Frame_Decode})
        f->setGeometry(TabStrip1.clientLeft(), TabStrip1.clientTop() + kFrameGap, TabStrip1.clientWidth(),
                       kFrameHeight);
    // The height fits every row, the header included, plus 150 of margin.
    MSF_Encode.setGeometry(120, 300, static_cast<int>(Frame_encode.width() / 2.6),
                           MSF_Encode.rows() * platform::Grid::kDefaultRowHeight + 150);
    MSF_Decode.setGeometry(120, 300, static_cast<int>(Frame_Decode.width() / 1.02), kDecodeGridHeight);
    // The timing lists stand to the right of the encode grid.
    const int listsLeft = MSF_Encode.left() + MSF_Encode.width() + 600;
    const std::array<platform::Label*, 3> timingLabels{&Label_1st, &Label_2nd, &Label_gap};
    const auto lists = timingLists();
    // The labels are at tops 600, 1800 and 3000, and each list sits 360 below its label.
    for (std::size_t i = 0; i < 3; ++i) {
        const int top = 600 + 1200 * static_cast<int>(i);
        timingLabels[i]->setGeometry(listsLeft, top, 4200, 255);
        lists[i]->setGeometry(listsLeft, top + 360, 1500, 300);
    }
    applyTexts();
    resetTransfer();
    LoadDefaults();
}

std::array<platform::TextBox*, 4> frm_2tone::toneBoxes() { return {&Text_A, &Text_B, &Text_C, &Text_D}; }

std::array<platform::ComboBox*, 3> frm_2tone::timingLists() { return {&Combo_Enc_ys1, &Combo_Enc_ys2, &Combo_enc_ys3}; }

void frm_2tone::message(const std::string& zh, const std::string& en, const std::string& enTitle) {
    common::showPrompt(services().messageBoxes, chinese(), zh, en, enTitle);
}

// ---- Lists, defaults and contents

void frm_2tone::fillLists() {
    // Emptying a list changes its text: that is no typing to undo.
    v.restoringCombo = true;
    // Item i reads 10 × i, so index 4 is "40". The list index is what contents() stores.
    for (platform::ComboBox* c : timingLists()) {
        c->clear();
        for (int i = 0; i < kTimingItems; ++i) c->addItem(std::to_string(10 * i));
    }
    Combo_Dec_Res_Time.clear();
    // Item i reads 100 × (i + 1), so index 0 is "100".
    for (int i = 1; i <= kResetItems; ++i) Combo_Dec_Res_Time.addItem(std::to_string(100 * i));
    v.restoringCombo = false;
}

// Discards any open editor, zeroes reply rows 0 to 65 and refills the lists, so that indexes set
// later are valid. It then writes the code numbers into column 0 of both grids. Finally it passes
// the current contents through applyDefaults, shows the result and puts code 1's tones into the
// boxes.
void frm_2tone::LoadDefaults() {
    // Nothing typed into an editor may land on the defaults.
    discardEditors();
    for (int r = 0; r <= 65; ++r) engine.replyRows()[static_cast<std::size_t>(r)].fill(0);
    fillLists();
    for (int r = 1; r <= kTwoToneCodes; ++r) {
        MSF_Encode.setTextMatrix(r, 0, std::to_string(r));
        MSF_Decode.setTextMatrix(r, 0, std::to_string(r));
    }
    // The contents are read first, so applyDefaults gets a complete TwoToneContents to work on.
    TwoToneContents c = contents();
    applyDefaults(c, state_.ResponseTexts, state_.TonePeriodUnit);
    showContents(c);
    ProgressBar1.setVisible(false);
    v.selectedDecodeIndex = 0;
    ShowDecodeTones(0);
}

// Grid row r goes to array index r − 1. A list with no choice gives a negative index, which
// showContents later clamps to item 0. The tones are copied from v, not from the boxes, so a box
// not yet left is not included.
TwoToneContents frm_2tone::contents() const {
    TwoToneContents c;
    for (int r = 1; r <= kTwoToneCodes; ++r) {
        auto& enc = c.encodeCells[static_cast<std::size_t>(r - 1)];
        enc = {MSF_Encode.textMatrix(r, 1), MSF_Encode.textMatrix(r, 2)};
        auto& dec = c.decodeCells[static_cast<std::size_t>(r - 1)];
        for (int col = 1; col <= kDecodeColumns; ++col)
            dec[static_cast<std::size_t>(col - 1)] = MSF_Decode.textMatrix(r, col);
    }
    c.timingIndexes = {Combo_Enc_ys1.listIndex(), Combo_Enc_ys2.listIndex(), Combo_enc_ys3.listIndex()};
    c.tones = v.tones;
    c.resetIndex = Combo_Dec_Res_Time.listIndex();
    return c;
}

// This is the reverse of contents(). List indexes are clamped into each list, so −1 shows item 0
// and any index past the end shows the last item.
void frm_2tone::showContents(const TwoToneContents& c) {
    for (int r = 1; r <= kTwoToneCodes; ++r) {
        const auto& enc = c.encodeCells[static_cast<std::size_t>(r - 1)];
        MSF_Encode.setTextMatrix(r, 1, enc[0]);
        MSF_Encode.setTextMatrix(r, 2, enc[1]);
        const auto& dec = c.decodeCells[static_cast<std::size_t>(r - 1)];
        for (int col = 1; col <= kDecodeColumns; ++col)
            MSF_Decode.setTextMatrix(r, col, dec[static_cast<std::size_t>(col - 1)]);
    }
    const auto lists = timingLists();
    for (std::size_t i = 0; i < 3; ++i) lists[i]->setListIndex(std::clamp(c.timingIndexes[i], 0, kTimingItems - 1));
    v.tones = c.tones;
    Combo_Dec_Res_Time.setListIndex(std::clamp(c.resetIndex, 0, kResetItems - 1));
}

// The result is kept in writeImage_, so the reference stays valid after the call. Each call
// overwrites the previous image.
const TwoToneImage& frm_2tone::EncodeImage() {
    writeImage_ = signalling::EncodeImage(contents());
    return writeImage_;
}

// Turns the window's reply rows into contents and shows them. It then selects code 1, so the boxes
// and the frame caption match the new table.
void frm_2tone::DecodeBlocks() {
    showContents(signalling::DecodeBlocks(engine.replyRows(), state_.ResponseTexts));
    selectDecodeCode(0);
}

// Writes the four box texts into the tones of code `index` (zero-based), using the shared tone
// period unit.
void frm_2tone::StoreDecodeTones(int index) {
    signalling::StoreDecodeTones(v.tones, index, {Text_A.text(), Text_B.text(), Text_C.text(), Text_D.text()},
                                 state_.TonePeriodUnit);
}

void frm_2tone::ShowDecodeTones(int index) {
    const auto texts = signalling::ShowDecodeTones(v.tones, index);
    const auto boxes = toneBoxes();
    for (std::size_t k = 0; k < 4; ++k) boxes[k]->setText(texts[k]);
}

// The index is zero-based and the caption is one-based: index 4 shows "5" followed by the decode
// frame suffix.
void frm_2tone::selectDecodeCode(int index) {
    v.selectedDecodeIndex = index;
    ShowDecodeTones(index);
    Frame_Dec_xx.setCaption(std::to_string(index + 1) + text(chinese(), kDecodeFrameSuffix));
}

// ---- Tabs, lists and tone boxes

void frm_2tone::TabStrip1_Click() {
    if (TabStrip1.selectedIndex() == 1) {
        Frame_Decode.setVisible(false);
        Frame_encode.setVisible(true);
    } else {
        Frame_encode.setVisible(false);
        Frame_Decode.setVisible(true);
        // The boxes edit code 1 again, and the caption says so.
        selectDecodeCode(0);
    }
    // The encode editor is hidden whichever page ends up shown.
    Text_Encode.setVisible(false);
}

// The text is saved on focus and on click, before any key can change it. Every Change event then
// puts that saved text back.
void frm_2tone::bindSelectionOnly(platform::ComboBox& combo, bool focusFirst) {
    combo.onGotFocus = [this, &combo] { v.savedComboText = combo.text(); };
    combo.onClick = [this, &combo] { v.savedComboText = combo.text(); };
    combo.onChange = [this, &combo, focusFirst] { restoreComboText(combo, focusFirst); };
}

void frm_2tone::restoreComboText(platform::ComboBox& combo, bool focusFirst) {
    // Putting the text back raises Change once more: that one is ours.
    if (v.restoringCombo) return;
    v.restoringCombo = true;
    // The timing lists take focus back before their text is restored.
    if (focusFirst) combo.setFocus();
    const std::string saved = v.savedComboText;
    combo.setText(saved);
    // The list forgets its choice when its text changes: choose the saved
    // item again, so the next encoding stores an index, not nothing.
    if (combo.listIndex() < 0) {
        // The saved text is matched exactly against each item. If no item matches, the list stays
        // without a choice.
        for (int i = 0; i < combo.listCount(); ++i) {
            if (combo.list(i) == saved) {
                combo.setListIndex(i);
                break;
            }
        }
    }
    v.restoringCombo = false;
}

// A value in range is rewritten in its committed form. A non-blank value out of range raises the
// message, empties the box and keeps focus there. A blank box is left blank. In every case all
// four boxes are then stored for the selected code, so an emptied box is stored as well.
void frm_2tone::toneBoxLostFocus(platform::TextBox& box) {
    const double value = platform::Val(box.text());
    if (toneInRange(value)) {
        box.setText(committedBoxText(value));
    } else if (!platform::Trim(box.text()).empty()) {
        message("频率范围在 300.0 HZ - 3000.0 HZ 之间  ！", "Frequency range 300Hz to 3000Hz", "Operate Prompt\"");
        box.setText("");
        box.setFocus();
    }
    StoreDecodeTones(v.selectedDecodeIndex);
}

// The four boxes share one rule through toneBoxLostFocus.
void frm_2tone::Text_A_LostFocus() { toneBoxLostFocus(Text_A); }
void frm_2tone::Text_B_LostFocus() { toneBoxLostFocus(Text_B); }
void frm_2tone::Text_C_LostFocus() { toneBoxLostFocus(Text_C); }
void frm_2tone::Text_D_LostFocus() { toneBoxLostFocus(Text_D); }

}  // namespace editors::signalling
