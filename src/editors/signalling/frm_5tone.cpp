/*
 * Edits the 5-tone settings, which are spread over a standards tab, an encode tab and a decode
 * tab. The constructor builds the control arrays, hides and locks the editors that are not used,
 * binds the handlers and sets a design layout. Form_Load then sizes the frames and grids to the
 * tab strip, applies the language texts and loads the defaults. settings() gathers the grids,
 * lists and per-entry option bytes into a FiveToneSettings. EncodeImage turns that into
 * writeImage_, on top of readImage_. DecodeBlocks goes the other way: it copies the engine's reply
 * rows into readImage_ page by page and hands the decoded result to applySettings. The struct v
 * holds what the handlers share: the saved combo text, the selected decode entry, the
 * optionsUpdating guard, the option bytes and the cell of each open editor.
 */
#include "editors/signalling/frm_5tone.h"

#include <algorithm>
#include <utility>

#include "common/prompt_box.h"
#include "editors/signalling/five_tone_tables.h"
#include "editors/signalling/tone_pages.h"
#include "platform/vb_text.h"

namespace editors::signalling {

namespace {

// The constructor's layOut and Form_Load both use this height, so the three stacked frames stay
// equal in both layout passes.
constexpr int kFrameHeight = 6100;

// Four columns: column 0 holds the standard names and columns 1 to 3 the period, the group tone
// and the repeat tone, as LoadStandardDefaults and settings() address them.
const char* const kStandardsHeaderZh = "^ 5 TONE 标准|^发送时长(ms)|^ 群 呼 码 |^重 复 码 ";
const char* const kStandardsHeaderEn = "^Standard|^Period(ms)|^ Group Tone|^ Repeat Tone ";
// Six columns: the code number, then frames 1 to 3 in columns 1 to 3. settings() reads column 4 as
// the acknowledge code and column 5 as the standard.
const char* const kEncodeHeaderZh = "^ 信息码 |^第 1 帧编码|^第 2 帧编码|^第 3 帧编码|^ 确 认 码 |^使用标准";
const char* const kEncodeHeaderEn = "^ Code |^ Frame 1 |^ Frame 2 |^ Frame 3 |^ Transpond |^ Standard ";
// Nine columns: the standard is in column 1, the frame codes in columns 2, 4 and 6, each frame's
// function just after it (3, 5, 7), and the reply code in column 8.
const char* const kDecodeHeaderZh =
    "^信息码|^使用标准|^ 第1帧解码 |^ 功    能 |^ 第2帧解码 |^ 功    能 |^ 第3帧解码 |^ 功    能 |^ 回复码 ";
const char* const kDecodeHeaderEn =
    "^Code|^Standard|^Frame1|^          Function       |^Frame2|^     Function    |^Frame3|^    Function   "
    "|^Transpond";

// A text of the load in both languages.
struct Caption {
    // applyTexts picks this member or en by chinese() each time it runs.
    const char* zh;
    const char* en;
};

}  // namespace

frm_5tone::frm_5tone(platform::Services& services, common::SharedState& state, radiolink::LinkContext& link)
    : TransferForm(services, "frm_5tone", link, radiolink::TransferWindow::FiveTone, *this),
      state_(state) {
    // Each digit gets one code label and one frequency label. A deque keeps the earlier controls
    // at their addresses while more are added, which a vector would not.
    for (int i = 0; i < kFiveToneDigits; ++i) {
        Label_code.emplace_back(Frame_std, "Label_code", i);
        Label_freq.emplace_back(Frame_std, "Label_freq", i);
        Label_code.back().setCaption(fiveToneDigitItems()[static_cast<std::size_t>(i)]);
    }
    // Nine option arrays of three boxes each, all in Frame_Dec_xx. Box i of an array stands for
    // frame i + 1, and i is also the control-array index passed to it.
    const std::array<std::pair<std::deque<platform::CheckBox>*, const char*>, 9> optionArrays{{
        {&Check_Disp, "Check_Disp"}, {&Check_Led, "Check_Led"}, {&Check_Kz, "Check_Kz"},
        {&Check_Ts, "Check_Ts"},     {&Check_zh0, "Check_zh0"}, {&Check_zh1, "Check_zh1"},
        {&Check_zh2, "Check_zh2"},   {&Check_zh3, "Check_zh3"}, {&Check_zh4, "Check_zh4"},
    }};
    for (const auto& [boxes, name] : optionArrays)
        for (int i = 0; i < 3; ++i) boxes->emplace_back(Frame_Dec_xx, name, i);
    // Captions no load changes.
    const std::array<platform::Label*, 5> groupLabels{&Label16, &Label17, &Label18, &Label19, &Label20};
    // Label16 to Label20 read "1" to "5", heading the group columns Check_zh0 to Check_zh4.
    for (std::size_t k = 0; k < groupLabels.size(); ++k) groupLabels[k]->setCaption(std::to_string(k + 1));
    Label9.setCaption("组呼位");
    Check_Dec_back.setCaption("所有帧成功解码后回复");
    Check_Dec_Bcl.setCaption("信道空闲时回复");
    Label8.setCaption("回复延迟时间（MS）");
    // Hidden (and some disabled) by design; nothing shows them.
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &Frame_encode, &Frame_Decode, &Combo_edit, &Text_Encode, &Combo_Encode, &Text_Decode, &Combo_Decode,
             &Label9, &Check_Dec_back, &Check_Dec_Bcl, &Label8, &Combo_Dec_Back_Time, &ProgressBar1})
        c->setVisible(false);
    // These stay disabled until Check_Dec_back is ticked; Check_Dec_back_Click enables them when
    // its value is nonzero.
    for (platform::Control* c : std::initializer_list<platform::Control*>{&Check_Dec_Bcl, &Label8, &Combo_Dec_Back_Time})
        c->setEnabled(false);
    // Selection-only lists: keystrokes change nothing, picks and code stand.
    for (platform::ComboBox* c : {&Combo_edit, &Combo_stxh, &Combo_Enc_ys1, &Combo_Enc_ys2, &Combo_enc_ys3,
                                  &Combo_Enc_ys4, &Combo_Encode, &Combo_Decode, &Combo_Dec_Res_Time,
                                  &Combo_Dec_Back_Time})
        c->setTypingAllowed(false);
    // Row 0 is the header. Every loop over the entries writes data row r = i + 1, which starts at
    // 1.
    MSF_Chann.setRows(16);
    MSF_Encode.setRows(16);
    MSF_Decode.setRows(16);
    bindHandlers();
    // This first layout uses design sizes. Form_Load later refits the frames, and the grids after
    // them, once the tab strip has its real width.
    layOut();
}

void frm_5tone::bindHandlers() {
    TabStrip1.onClick = [this] { TabStrip1_Click(); };
    MSF_Chann.onClick = [this] { MSF_Chann_Click(); };
    MSF_Chann.onLeaveCell = [this] { MSF_Chann_LeaveCell(); };
    MSF_Encode.onClick = [this] { MSF_Encode_Click(); };
    MSF_Encode.onLeaveCell = [this] { MSF_Encode_LeaveCell(); };
    MSF_Encode.onDblClick = [this] { MSF_Encode_DblClick(); };
    Text_Encode.onChange = [this] { Text_Encode_Change(); };
    MSF_Decode.onClick = [this] { MSF_Decode_Click(); };
    MSF_Decode.onLeaveCell = [this] { MSF_Decode_LeaveCell(); };
    MSF_Decode.onDblClick = [this] { MSF_Decode_DblClick(); };
    Text_Decode.onChange = [this] { Text_Decode_Change(); };
    Combo_stxh.onClick = [this] { Combo_stxh_Click(); };
    Check_Dec_back.onClick = [this] { Check_Dec_back_Click(); };
    // The selection-only family: focus and picks keep the text in the one
    // saved field of the window.
    for (platform::ComboBox* c : {&Combo_stxh, &Combo_Enc_ys1, &Combo_Enc_ys2, &Combo_enc_ys3, &Combo_Enc_ys4,
                                  &Combo_Encode, &Combo_Decode, &Combo_Dec_Res_Time, &Combo_Dec_Back_Time}) {
        // Focusing any selection-only list saves its current text in the single field
        // v.savedComboText.
        c->onGotFocus = [this, c] { v.savedComboText = c->text(); };
        // Combo_stxh is skipped here because its onClick was bound above to Combo_stxh_Click. That
        // handler saves the text itself and also refreshes the frequency labels, which this
        // binding would replace.
        if (c != &Combo_stxh) c->onClick = [this, c] { v.savedComboText = c->text(); };
    }
    for (auto* boxes : {&Check_Disp, &Check_Led, &Check_Kz, &Check_Ts, &Check_zh0, &Check_zh1, &Check_zh2,
                        &Check_zh3, &Check_zh4})
        for (auto& box : *boxes) box.onClick = [this] { StoreDecodeOptions(v.selectedDecodeIndex); };
    Command_read.onClick = [this] { Command_read_Click(); };
    Command_write.onClick = [this] { Command_write_Click(); };
    Command_def.onClick = [this] { Command_def_Click(); };
    Command_open.onClick = [this] { Command_open_Click(); };
    Command_save.onClick = [this] { Command_save_Click(); };
    Command_close.onClick = [this] { Command_close_Click(); };
}

// ---- Layout: the window, tab strip, frames and grids follow the load;
// the rest are design positions in twips.

void frm_5tone::layOut() {
    // Design size of the window in twips.
    setWidth(14800);
    setHeight(9000);
    TabStrip1.setGeometry(120, 120, 14400, 6820);
    for (platform::Frame* f : {&Frame_std, &Frame_encode, &Frame_Decode})
        f->setGeometry(TabStrip1.clientLeft(), TabStrip1.clientTop() + 200, TabStrip1.clientWidth(), kFrameHeight);
    ProgressBar1.setGeometry(240, 7080, 8400, 300);
    Label_tr_count.setGeometry(8880, 7110, 5400, 255);
    const std::array<platform::CommandButton*, 6> buttons{&Command_read, &Command_def,  &Command_write,
                                                          &Command_save, &Command_open, &Command_close};
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setGeometry(840 + 2280 * static_cast<int>(i), 7560, 1200, 420);
    setFooter({&ProgressBar1, &Label_tr_count, &Command_read, &Command_def, &Command_write, &Command_save,
               &Command_open, &Command_close});
    layOutStandards();
    layOutEncode();
    layOutDecode();
}

void frm_5tone::layOutStandards() {
    // The grid takes the frame width divided by 1.8; a frame 14000 wide gives a grid 7777 wide.
    // The name and frequency controls start 360 twips to its right.
    const int gridWidth = static_cast<int>(Frame_std.width() / 1.8);
    MSF_Chann.setGeometry(120, 360, gridWidth, 4380);
    Combo_edit.setGeometry(120, 360, 975, 300);
    const int x = 120 + gridWidth + 360;
    Label_std_name.setGeometry(x, 420, 1800, 255);
    Combo_stxh.setGeometry(x + 1920, 360, 1500, 300);
    for (int i = 0; i < kFiveToneDigits; ++i) {
        // Digits fill columns of eight. i / 8 picks a column 2400 twips wide and i % 8 a row 420
        // twips high, so digit 9 sits at x + 2400, top 1380.
        const int left = x + (i / 8) * 2400;
        const int top = 960 + (i % 8) * 420;
        Label_code[static_cast<std::size_t>(i)].setGeometry(left, top, 360, 255);
        Label_freq[static_cast<std::size_t>(i)].setGeometry(left + 480, top, 1500, 255);
    }
}

void frm_5tone::layOutEncode() {
    // The encode grid takes width / 1.6, leaving the right side for the four delay pairs.
    const int gridWidth = static_cast<int>(Frame_encode.width() / 1.6);
    MSF_Encode.setGeometry(120, 360, gridWidth, 4380);
    Text_Encode.setGeometry(120, 360, 975, 255);
    Combo_Encode.setGeometry(120, 360, 975, 300);
    const int x = 120 + gridWidth + 360;
    const std::array<std::pair<platform::Label*, platform::ComboBox*>, 4> delays{
        {{&Label_enc_ys1, &Combo_Enc_ys1}, {&Label_enc_ys2, &Combo_Enc_ys2}, {&Label_enc_ys3, &Combo_enc_ys3},
         {&Label_enc_ys4, &Combo_Enc_ys4}}};
    // The label width is capped at 4600 and shrinks to what is left of the frame after a 120-twip
    // margin.
    const int labelWidth = std::min(4600, Frame_encode.width() - x - 120);
    for (std::size_t k = 0; k < delays.size(); ++k) {
        // The pairs are 1080 twips apart, with each list 330 twips below its label.
        const int top = 420 + static_cast<int>(k) * 1080;
        delays[k].first->setGeometry(x, top, labelWidth, 255);
        delays[k].second->setGeometry(x, top + 330, 1200, 300);
    }
}

void frm_5tone::layOutDecode() {
    // Nearly the full frame width, and only 4000 high, so that Frame_Dec_xx fits below it at 4440.
    MSF_Decode.setGeometry(120, 360, static_cast<int>(Frame_Decode.width() / 1.02), 4000);
    Text_Decode.setGeometry(120, 360, 975, 255);
    Combo_Decode.setGeometry(120, 360, 975, 300);
    Frame_Dec_xx.setGeometry(120, 4440, 7740, 1560);
    const std::array<platform::Label*, 3> frameLabels{&Label_F1, &Label_F2, &Label_F3};
    for (std::size_t i = 0; i < frameLabels.size(); ++i)
        frameLabels[i]->setGeometry(120, 600 + 300 * static_cast<int>(i), 960, 255);
    const std::array<platform::Label*, 4> actionLabels{&Label_Disp, &Label_led, &Label_ctrl, &Label_Tishi};
    const std::array<std::deque<platform::CheckBox>*, 4> actionBoxes{&Check_Disp, &Check_Led, &Check_Kz, &Check_Ts};
    for (std::size_t k = 0; k < actionLabels.size(); ++k) {
        // Action columns are 1000 twips apart from 1140, and each box is 360 twips right of its
        // heading.
        const int left = 1140 + 1000 * static_cast<int>(k);
        actionLabels[k]->setGeometry(left, 300, 960, 255);
        for (int i = 0; i < 3; ++i)
            (*actionBoxes[k])[static_cast<std::size_t>(i)].setGeometry(left + 360, 600 + 300 * i, 255, 255);
    }
    const std::array<platform::Label*, 5> groupLabels{&Label16, &Label17, &Label18, &Label19, &Label20};
    const std::array<std::deque<platform::CheckBox>*, 5> groupBoxes{&Check_zh0, &Check_zh1, &Check_zh2, &Check_zh3,
                                                                    &Check_zh4};
    for (std::size_t k = 0; k < groupLabels.size(); ++k) {
        // Group columns are 480 twips apart from 5220; box and label share the left edge.
        const int left = 5220 + 480 * static_cast<int>(k);
        groupLabels[k]->setGeometry(left, 300, 300, 255);
        for (int i = 0; i < 3; ++i)
            (*groupBoxes[k])[static_cast<std::size_t>(i)].setGeometry(left, 600 + 300 * i, 255, 255);
    }
    // Label9 lies over the group headings, but it is hidden.
    Label9.setGeometry(5220, 300, 2400, 255);
    // The reset time beside the panel; the hidden reply settings below it.
    const int x = std::max(8040, Frame_Decode.width() - 2640);
    Label_Reset_time.setGeometry(x, 4560, 2400, 255);
    Combo_Dec_Res_Time.setGeometry(x, 4860, 1200, 300);
    Check_Dec_back.setGeometry(x, 5280, 2400, 255);
    // This takes the same position as Check_Dec_back; both are hidden.
    Check_Dec_Bcl.setGeometry(x, 5280, 2400, 255);
    Label8.setGeometry(x, 5640, 1200, 255);
    Combo_Dec_Back_Time.setGeometry(x + 1200, 5580, 1200, 300);
}

// ---- Load

void frm_5tone::applyTexts() {
    // Texts are chosen once per call, so a change of language shows on the next Form_Load.
    // Form_Load's call also gives Frame_Dec_xx the entry-1 caption, because LoadDefaults
    // re-captions only when captionEntry is not 1.
    const bool zh = chinese();
    const std::array<std::pair<platform::Label*, Caption>, 13> labels{{
        {&Label_std_name, {"标准名称", "Standard Name"}},
        {&Label_enc_ys1, {"发送第1组码前的延迟时间（MS）", "Delay 1 (MS) "}},
        {&Label_enc_ys2, {"发送第2组码前的延迟时间（MS）", "Delay 2 (MS) "}},
        {&Label_enc_ys3, {"发送第3组码前的延迟时间（MS）", "Delay 3 (MS) "}},
        {&Label_enc_ys4, {"各组码第1个音的拓展时长（MS）", "First Digit Extend Length (MS)"}},
        {&Label_F1, {"帧 1", "Frame 1"}},
        {&Label_F2, {"帧 2", "Frame 2"}},
        {&Label_F3, {"帧 3", "Frame 3"}},
        {&Label_Disp, {"屏幕显示", "DISP"}},
        {&Label_led, {"指示灯", "LED"}},
        {&Label_ctrl, {"控制输出", "CTRL"}},
        {&Label_Tishi, {"提示音", "ALERT"}},
        {&Label_Reset_time, {"复位时间（MS）", "Reset Time(ms)"}},
    }};
    for (const auto& [label, text] : labels) label->setCaption(zh ? text.zh : text.en);
    const std::array<std::pair<platform::Frame*, Caption>, 4> frames{{
        {&Frame_std, {"5 TONE 标准频率", "5 TONE Standard Frequency"}},
        {&Frame_encode, {"5 TONE 编码", "5 Tone Encode"}},
        {&Frame_Decode, {"5 TONE 解码", "5 Tone Decode"}},
        {&Frame_Dec_xx, {" 1 信息码各组编码成功解码后执行操作  ", "Execute after Code 1 Decode Succeeded   "}},
    }};
    for (const auto& [frame, text] : frames) frame->setCaption(zh ? text.zh : text.en);
    const std::array<std::pair<platform::CommandButton*, Caption>, 6> buttons{{
        {&Command_read, {"读 取", "Read"}},
        {&Command_write, {"写  入", "Write"}},
        {&Command_def, {"默 认", "Default"}},
        {&Command_save, {"保  存", "Save"}},
        {&Command_open, {"打  开", "Open"}},
        {&Command_close, {"关  闭", "Close"}},
    }};
    for (const auto& [button, text] : buttons) button->setCaption(zh ? text.zh : text.en);
    setCaption(zh ? "5音信令编解码参数编辑" : "5 Tone Encode/Decode ");
    // The tabs are cleared first, so a reopened window does not append a second set of three.
    TabStrip1.tabs().clear();
    const std::array<Caption, 3> tabs{{{"标准", "Standard"}, {"编码", "Encode"}, {"解码", "Decode"}}};
    for (const Caption& tab : tabs) TabStrip1.tabs().add(zh ? tab.zh : tab.en);
    // Each grid gets the header of the current language.
    MSF_Chann.setFormatString(zh ? kStandardsHeaderZh : kStandardsHeaderEn);
    MSF_Encode.setFormatString(zh ? kEncodeHeaderZh : kEncodeHeaderEn);
    MSF_Decode.setFormatString(zh ? kDecodeHeaderZh : kDecodeHeaderEn);
}

void frm_5tone::resetFormState() {
    // Clears the editor cells, option bytes and guards, and sets captionEntry back to 1.
    v = {};
    // A reopened window writes what a fresh one writes: nothing read from a
    // radio before Close (perhaps another radio) reaches the next write.
    readImage_ = {};
    writeImage_ = {};
    resetTransfer();
}

void frm_5tone::Form_Load() {
    centreInMain(1.3, 1.25);
    show();
    // The frames are refitted before the layOut* calls because those calls read the frame widths.
    TabStrip1.setWidth(static_cast<int>(scaleWidth() / 1.03));
    for (platform::Frame* f : {&Frame_std, &Frame_encode, &Frame_Decode})
        f->setGeometry(TabStrip1.clientLeft(), TabStrip1.clientTop() + 200, TabStrip1.clientWidth(), kFrameHeight);
    // The grids follow their frames, and the controls beside them the grids.
    layOutStandards();
    layOutEncode();
    layOutDecode();
    applyTexts();
    resetTransfer();
    // Defaults come last, after the texts, since the decode lists are filled and the caption
    // checked there.
    LoadDefaults();
}

void frm_5tone::message(const std::string& zh, const std::string& en, const std::string& enTitle) {
    common::showPrompt(services().messageBoxes, chinese(), zh, en, enTitle);
}

// ---- Tabs, the standards grid and the option boxes

void frm_5tone::TabStrip1_Click() {
    // Tab indexes 1 to 3 select the standards, encode and decode frames. Any other index hides all
    // three.
    const int tab = TabStrip1.selectedIndex();
    Frame_std.setVisible(tab == 1);
    Frame_encode.setVisible(tab == 2);
    Frame_Decode.setVisible(tab == 3);
    // Opening the decode tab selects entry 1 (index 0) and shows its boxes.
    if (tab == 3) {
        v.selectedDecodeIndex = 0;
        ShowDecodeOptions(0);
        // The caption names the entry the boxes show.
        if (v.captionEntry != 1) captionDecodeEntry(1);
    }
    // The encode editors are hidden here without committing their text.
    Combo_Encode.setVisible(false);
    Text_Encode.setVisible(false);
}

void frm_5tone::MSF_Chann_Click() {
    // A click on data row r selects standard r - 1 in Combo_stxh, so the frequency labels can
    // follow that row. A header click leaves the selection as it is.
    if (MSF_Chann.mouseRow() > 0) Combo_stxh.setListIndex(MSF_Chann.row() - 1);
    // Column 0 holds the names and gets no editor.
    if (MSF_Chann.mouseCol() != 0)
        PlaceCellEditor();
    else
        Combo_edit.setVisible(false);
}

void frm_5tone::PlaceCellEditor() {
    const int r = MSF_Chann.mouseRow();
    const int c = MSF_Chann.mouseCol();
    // The header row too becomes current, so the cell left commits its list;
    // but the header has no list of its own.
    MSF_Chann.setRow(r);
    MSF_Chann.setCol(c);
    // The header row and column 0 return here, after the move, with no list opened.
    if (r < 1 || c < 1) return;
    v.savedComboText = MSF_Chann.text();
    // Column 1 edits the period; columns 2 and 3 pick a digit.
    openList(MSF_Chann, Combo_edit, c == 1 ? kPeriodList.items() : fiveToneDigitItems());
    // Records the cell, so MSF_Chann_LeaveCell commits only there.
    v.standardsEditor = {EditorKind::List, r, c};
}

void frm_5tone::MSF_Chann_LeaveCell() {
    const CellEditor e = v.standardsEditor;
    // Only a list editor that is still visible commits. A discarded (hidden) one writes nothing,
    // and the recorded cell is cleared either way.
    if (e.kind == EditorKind::List && Combo_edit.visible()) MSF_Chann.setTextMatrix(e.row, e.col, Combo_edit.text());
    Combo_edit.setVisible(false);
    v.standardsEditor = {};
}

void frm_5tone::Combo_stxh_Click() {
    v.savedComboText = Combo_stxh.text();
    ShowToneFreqs();
}

void frm_5tone::ShowToneFreqs() {
    const int s = Combo_stxh.listIndex();
    for (int d = 0; d < kFiveToneDigits; ++d) {
        // An index outside 0 to 15, such as -1 with nothing selected, shows blank frequencies.
        const std::string text =
            s >= 0 && s < 16 ? state_.FiveToneFreqText[static_cast<std::size_t>(s)][static_cast<std::size_t>(d)] : "";
        Label_freq[static_cast<std::size_t>(d)].setCaption(platform::Trim(text));
    }
}

void frm_5tone::Check_Dec_back_Click() {
    const bool on = Check_Dec_back.value() != 0;
    Check_Dec_Bcl.setEnabled(on);
    Combo_Dec_Back_Time.setEnabled(on);
    Label8.setEnabled(on);
}

std::array<FrameOptions, 3> frm_5tone::optionBoxes() const {
    std::array<FrameOptions, 3> frames{};
    const std::array<const std::deque<platform::CheckBox>*, 4> action{&Check_Disp, &Check_Led, &Check_Kz, &Check_Ts};
    const std::array<const std::deque<platform::CheckBox>*, 5> group{&Check_zh0, &Check_zh1, &Check_zh2, &Check_zh3,
                                                                     &Check_zh4};
    for (std::size_t i = 0; i < 3; ++i) {
        // frames[i] takes box i of each array, so FrameOptions i describes frame i + 1.
        for (std::size_t b = 0; b < action.size(); ++b) frames[i].action[b] = (*action[b])[i].value() != 0;
        for (std::size_t b = 0; b < group.size(); ++b) frames[i].group[b] = (*group[b])[i].value() != 0;
    }
    return frames;
}

void frm_5tone::ShowDecodeOptions(int entry) {
    if (entry < 0 || entry >= kFiveToneEntries) return;
    // While this is set, StoreDecodeOptions ignores box clicks, so boxes that are only half
    // updated are never stored back over the bytes being shown.
    v.optionsUpdating = true;
    const auto frames = optionChecks(v.decodeOptionBytes[static_cast<std::size_t>(entry)]);
    const std::array<std::deque<platform::CheckBox>*, 4> action{&Check_Disp, &Check_Led, &Check_Kz, &Check_Ts};
    const std::array<std::deque<platform::CheckBox>*, 5> group{&Check_zh0, &Check_zh1, &Check_zh2, &Check_zh3,
                                                               &Check_zh4};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t b = 0; b < action.size(); ++b) (*action[b])[i].setValue(frames[i].action[b] ? 1 : 0);
        for (std::size_t b = 0; b < group.size(); ++b) (*group[b])[i].setValue(frames[i].group[b] ? 1 : 0);
    }
    v.optionsUpdating = false;
}

void frm_5tone::StoreDecodeOptions(int entry) {
    // Out-of-range entries are ignored, as are clicks during ShowDecodeOptions.
    if (v.optionsUpdating || entry < 0 || entry >= kFiveToneEntries) return;
    v.decodeOptionBytes[static_cast<std::size_t>(entry)] = optionBytes(optionBoxes());
}

void frm_5tone::captionDecodeEntry(int r) {
    // For example, r = 3 gives "Execute after Code 3 Decode Succeeded ". captionEntry lets callers
    // skip a rewrite that is not needed.
    const std::string n = std::to_string(r);
    Frame_Dec_xx.setCaption(chinese() ? n + " 信息码各组编码成功解码后执行操作"
                                      : "Execute after Code " + n + " Decode Succeeded ");
    v.captionEntry = r;
}

// ---- Defaults

void frm_5tone::fillList(platform::ComboBox& combo, const std::vector<std::string>& items, int index) {
    // The list is cleared first, so repeated defaults do not duplicate items.
    combo.clear();
    for (const std::string& item : items) combo.addItem(item);
    combo.setListIndex(index);
}

void frm_5tone::LoadStandardDefaults() {
    const auto& names = fiveToneStandardNames();
    for (int r = 1; r <= kFiveToneEntries; ++r) MSF_Chann.setTextMatrix(r, 0, names[static_cast<std::size_t>(r - 1)]);
    for (int r = 1; r <= kFiveToneEntries; ++r)
        MSF_Chann.setTextMatrix(r, 1, std::to_string(kDefaultPeriodsMs[static_cast<std::size_t>(r - 1)]));
    for (int r = 1; r <= kFiveToneEntries; ++r) MSF_Chann.setTextMatrix(r, 2, kDefaultGroupTone);
    for (int r = 1; r <= kFiveToneEntries; ++r) MSF_Chann.setTextMatrix(r, 3, kDefaultRepeatTone);
}

void frm_5tone::FillDecodeTimeLists() {
    fillList(Combo_Dec_Res_Time, kResetTimeList.items(), kResetTimeList.defaultIndex);
    fillList(Combo_Dec_Back_Time, kReplyDelayList.items(), kReplyDelayList.defaultIndex);
}

void frm_5tone::LoadDefaults() {
    // An editor left open over a cell would commit its old text over the defaults.
    discardEditors();
    // Zeroes the engine's reply rows 0 to 65, so no bytes from an earlier read remain in them.
    for (int r = 0; r <= 65; ++r) engine.replyRows()[static_cast<std::size_t>(r)].fill(0);
    fillList(Combo_stxh, {fiveToneStandardNames().begin(), fiveToneStandardNames().end()}, 0);
    // The tone tables in state_ must be built before ShowToneFreqs reads state_.FiveToneFreqText.
    BuildFiveToneTables(state_);
    ShowToneFreqs();
    LoadStandardDefaults();
    const std::array<platform::ComboBox*, 4> delays{&Combo_Enc_ys1, &Combo_Enc_ys2, &Combo_enc_ys3, &Combo_Enc_ys4};
    for (std::size_t k = 0; k < delays.size(); ++k)
        fillList(*delays[k], kEncodeDelayList.items(), kEncodeDelayDefaults[k]);
    for (int r = 1; r <= kFiveToneEntries; ++r) MSF_Encode.setTextMatrix(r, 0, std::to_string(r));
    const std::array<const char*, 5> encode1{"12345", "34567", "56789", "01234", "CCIR1"};
    const std::array<const char*, 5> encode15{"23456", "45678", "67890", "12345", "MODAT"};
    // Only entries 1 and 15 get default codes: frames 1 to 3 in columns 1 to 3, the acknowledge
    // code in column 4 and the standard in column 5.
    for (int c = 1; c <= 5; ++c) {
        MSF_Encode.setTextMatrix(1, c, encode1[static_cast<std::size_t>(c - 1)]);
        MSF_Encode.setTextMatrix(15, c, encode15[static_cast<std::size_t>(c - 1)]);
    }
    for (int r = 1; r <= kFiveToneEntries; ++r) MSF_Decode.setTextMatrix(r, 0, std::to_string(r));
    FillDecodeTimeLists();
    const auto& f = state_.FunctionTexts;
    // Decode order: the standard, then each frame's code followed by its function text (f[1],
    // f[2], f[0]), then the reply code in column 8.
    const std::array<std::string, 8> decode1{"CCIR1", "12345", f[1], "34567", f[2], "56789", f[0], "01234"};
    const std::array<std::string, 8> decode15{"MODAT", "23456", f[1], "45678", f[2], "67890", f[0], "12345"};
    for (int c = 1; c <= 8; ++c) {
        MSF_Decode.setTextMatrix(1, c, decode1[static_cast<std::size_t>(c - 1)]);
        MSF_Decode.setTextMatrix(15, c, decode15[static_cast<std::size_t>(c - 1)]);
    }
    // Only entries 1 and 15 (indexes 0 and 14) get a first option byte set here.
    v.decodeOptionBytes[0][0] = 3;
    v.decodeOptionBytes[14][0] = 12;
    v.selectedDecodeIndex = 0;
    // Shows entry 1's boxes, with selectedDecodeIndex matching.
    ShowDecodeOptions(0);
    if (v.captionEntry != 1) captionDecodeEntry(1);
    ProgressBar1.setVisible(false);
}

// ---- Between the controls and the codec

FiveToneSettings frm_5tone::settings() const {
    FiveToneSettings s;
    for (int i = 0; i < kFiveToneEntries; ++i) {
        const int r = i + 1;
        const auto ii = static_cast<std::size_t>(i);
        s.standards[ii] = {MSF_Chann.textMatrix(r, 1), MSF_Chann.textMatrix(r, 2), MSF_Chann.textMatrix(r, 3)};
        // Frames come from columns 1 to 3, the acknowledge code from column 4 and the standard
        // from column 5.
        s.encode[ii] = {{MSF_Encode.textMatrix(r, 1), MSF_Encode.textMatrix(r, 2), MSF_Encode.textMatrix(r, 3)},
                        MSF_Encode.textMatrix(r, 4),
                        MSF_Encode.textMatrix(r, 5)};
        // The frame codes come from columns 2, 4 and 6 and their functions from 3, 5 and 7.
        s.decode[ii] = {MSF_Decode.textMatrix(r, 1),
                        {MSF_Decode.textMatrix(r, 2), MSF_Decode.textMatrix(r, 4), MSF_Decode.textMatrix(r, 6)},
                        {MSF_Decode.textMatrix(r, 3), MSF_Decode.textMatrix(r, 5), MSF_Decode.textMatrix(r, 7)},
                        MSF_Decode.textMatrix(r, 8)};
    }
    const std::array<const platform::ComboBox*, 4> delays{&Combo_Enc_ys1, &Combo_Enc_ys2, &Combo_enc_ys3,
                                                          &Combo_Enc_ys4};
    // A list with nothing picked (index -1) is stored as index 0, as are the reset time and the
    // reply delay below.
    for (std::size_t k = 0; k < delays.size(); ++k) s.encodeDelays[k] = std::max(delays[k]->listIndex(), 0);
    s.options = v.decodeOptionBytes;
    s.resetTime = std::max(Combo_Dec_Res_Time.listIndex(), 0);
    s.replyAfterAll = Check_Dec_back.value() != 0;
    s.replyWhenFree = Check_Dec_Bcl.value() != 0;
    s.replyDelay = std::max(Combo_Dec_Back_Time.listIndex(), 0);
    return s;
}

// The inverse of settings(): the same columns, filled from a decoded FiveToneSettings.
void frm_5tone::applySettings(const FiveToneSettings& s) {
    for (int i = 0; i < kFiveToneEntries; ++i) {
        const int r = i + 1;
        const auto ii = static_cast<std::size_t>(i);
        MSF_Chann.setTextMatrix(r, 1, s.standards[ii].period);
        MSF_Chann.setTextMatrix(r, 2, s.standards[ii].groupTone);
        MSF_Chann.setTextMatrix(r, 3, s.standards[ii].repeatTone);
    }
    for (int i = 0; i < kFiveToneEntries; ++i) {
        const int r = i + 1;
        const auto& e = s.encode[static_cast<std::size_t>(i)];
        for (int f = 0; f < 3; ++f) MSF_Encode.setTextMatrix(r, f + 1, e.frames[static_cast<std::size_t>(f)]);
        MSF_Encode.setTextMatrix(r, 5, e.standard);
    }
    for (int i = 0; i < kFiveToneEntries; ++i)
        MSF_Encode.setTextMatrix(i + 1, 4, s.encode[static_cast<std::size_t>(i)].ack);
    const std::array<platform::ComboBox*, 4> delays{&Combo_Enc_ys1, &Combo_Enc_ys2, &Combo_enc_ys3, &Combo_Enc_ys4};
    for (std::size_t k = 0; k < delays.size(); ++k) delays[k]->setListIndex(s.encodeDelays[k]);
    for (int i = 0; i < kFiveToneEntries; ++i) {
        const int r = i + 1;
        const auto& d = s.decode[static_cast<std::size_t>(i)];
        for (int f = 0; f < 3; ++f) MSF_Decode.setTextMatrix(r, 2 * f + 2, d.frames[static_cast<std::size_t>(f)]);
        MSF_Decode.setTextMatrix(r, 1, d.standard);
    }
    for (int i = 0; i < kFiveToneEntries; ++i) {
        const int r = i + 1;
        const auto& d = s.decode[static_cast<std::size_t>(i)];
        MSF_Decode.setTextMatrix(r, 8, d.reply);
        for (int f = 0; f < 3; ++f) MSF_Decode.setTextMatrix(r, 2 * f + 3, d.functions[static_cast<std::size_t>(f)]);
    }
    // The option bytes are replaced first, so ShowDecodeOptions shows entry 1's decoded boxes. The
    // caption is then set without checking captionEntry.
    v.decodeOptionBytes = s.options;
    v.selectedDecodeIndex = 0;
    ShowDecodeOptions(0);
    captionDecodeEntry(1);
    Combo_Dec_Res_Time.setListIndex(s.resetTime);
    Check_Dec_back.setValue(s.replyAfterAll ? 1 : 0);
    Check_Dec_Bcl.setValue(s.replyWhenFree ? 1 : 0);
    Combo_Dec_Back_Time.setListIndex(s.replyDelay);
}

// Encodes on top of readImage_, so area bytes that no control holds are written back as last read,
// or as 0 before any read.
void frm_5tone::EncodeImage() { writeImage_ = encodeFiveToneArea(settings(), readImage_); }

void frm_5tone::DecodeBlocks() {
    // Reply rows 2 to 21 hold 0x2400 to 0x28FF, four to a page.
    for (int page = 4; page <= 8; ++page) {
        FiveTonePage lines{};
        // Page p starts at reply row 2 + 4 * (p - 4): page 4 takes rows 2 to 5 and page 8 takes
        // rows 18 to 21.
        CopyBlocksToPage(engine.replyRows(), 2 + 4 * (page - 4), lines);
        putAreaPage(readImage_, page, lines);
    }
    // The area is decoded once, after all five pages are in place.
    applySettings(decodeFiveToneArea(readImage_, state_.FunctionTexts));
}

}  // namespace editors::signalling
