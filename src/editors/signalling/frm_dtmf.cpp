/*
 * Edits the DTMF settings: codes in an encode grid with an in-cell text box, two timing lists, a
 * group code, the ANI and state and PTT boxes, six decode code boxes, and two control IDs each
 * with a row of rights boxes. The constructor wires every control's events and lays the window
 * out. Form_Load shows the encode frame, sets captions for the language, clears the engine's
 * transfer flags and loads defaults. values() reads the controls into a DtmfValues that
 * EncodeImage turns into writeImage_ records, and DecodeBlocks goes the other way, from the
 * engine's reply rows through showValues. Editor and combo state lives in v, which resetFormState
 * resets.
 */
#include "editors/signalling/frm_dtmf.h"

#include <algorithm>

#include "common/prompt_box.h"
#include "editors/common/cell_editor_commit.h"
#include "platform/vb_text.h"

namespace editors::signalling {

namespace {

using platform::LayoutSlot;
using platform::Trim;

// Item i reads 50 + 10 * i. The list index, not the text, is what values() passes on as a timing.
constexpr int kTimingItems = 196;       // 50 to 2000 ms in steps of 10
constexpr int kDefaultTimingIndex = 3;  // "80"
// A code shorter than this after trimming raises the range message when its box loses focus;
// kDtmfCodeLength bounds it above.
constexpr int kMinCodeLength = 3;
// Items of Combo_Enc_qh, which is disabled: it only shows a value, and values() reads its text.
const std::array<const char*, 6> kGroupCodeItems{"*", "#", "A", "B", "C", "D"};

// Captions set at load, by control name.
struct CaptionText {
    const char* control;
    const char* chinese;
    const char* english;
};

// applyTexts matches each entry to the first control of that name; an entry whose name matches no
// control is skipped.
const std::array<CaptionText, 29> kCaptions{{
    {"Frame_encode", "DTMF 编码", "DTMF Encode"},
    {"Label_dtmf_ontime", "发送DTMF码时码持续时间（MS）", "DTMF Speed (On Time)"},
    {"Label_dtmf_offtime", "发送DTMF码时码间断时间（MS）", "DTMF Speed (Off Time)"},
    {"Label_Group_code", "群呼码", "Group Code"},
    {"Command_read", "读 取", "Read"},
    {"Command_write", "写  入", "Write"},
    {"Command_def", "默 认", "Default"},
    {"Command_save", "保  存", "Save"},
    {"Command_open", "打  开", "Open"},
    {"Command_close", "关  闭", "Close"},
    {"Frame_ANI_Code", "本机 ID 码", "ANI Code"},
    {"Check_Ptt_P", "PTT按下发送", "Press PTT to Send"},
    {"Check_Ptt_S", "PTT松开发送", "Release PTT to Send"},
    {"Frame_State", "本机状态", "State"},
    {"Check_RX", "接收禁止", "RX Disable"},
    {"Check_TX", "发射禁止", "TX Disable"},
    {"Frame_Decode", "DTMF 解码", "DTMF Decode"},
    {"Label_xc", "巡 查 码", "Inspection"},
    {"Label_jt", "监 听 码", "Monitor"},
    {"Label_bj", "报 警 码", "Alarm"},
    {"Label_yy", "遥 晕 码", "Stun"},
    {"Label_yb", "遥 毙 码", "Kill"},
    {"Label_kj", "开 机 码", "Revive"},
    {"Frame_Ctrl", "控制ID码及控制权限", "Control ID code and control right"},
    {"Label_xcjtyyybkj_2", "", "Inspection             Stun                 Revive "},
    {"Label_xcjtyyybkj_1", " 巡查      监听     遥晕     遥毙      开机 ",
     "            Monitor                  Kill      "},
    {"Check_Ctrl_En", "仅受主副ID控制", "Only control by master and vice ID code"},
    {"Label_PID", "主控ID码", "Master Control ID"},
    {"Label_SID", "副控ID码", "Vice Control ID"},
}};

const char* const kHeaderChinese = "^ 编码序号 |^ 发送编码码组  ";
const char* const kHeaderEnglish = "^ Number |^ Code ";

// Only labels, frames, check boxes and command buttons take a caption; any other control is left
// unchanged.
void setCaptionOf(platform::Control& c, const std::string& text) {
    if (auto* label = dynamic_cast<platform::Label*>(&c))
        label->setCaption(text);
    else if (auto* frame = dynamic_cast<platform::Frame*>(&c))
        frame->setCaption(text);
    else if (auto* check = dynamic_cast<platform::CheckBox*>(&c))
        check->setCaption(text);
    else if (auto* button = dynamic_cast<platform::CommandButton*>(&c))
        button->setCaption(text);
}

}  // namespace

frm_dtmf::frm_dtmf(platform::Services& services, common::SharedState& state, radiolink::LinkContext& link,
                   common::FileDialogs& dialogs)
    : TransferForm(services, "frm_dtmf", link, radiolink::TransferWindow::Dtmf, *this),
      state_(state),
      dialogs_(dialogs) {
    // One master and one vice box per right, indexed 0 to kDtmfRights - 1, all inside Frame_Ctrl.
    for (int i = 0; i < kDtmfRights; ++i) {
        Check_M.emplace_back(Frame_Ctrl, "Check_M", i);
        Check_S.emplace_back(Frame_Ctrl, "Check_S", i);
    }

    Check_Ctrl_En.onClick = [this] { Check_Ctrl_En_Click(); };
    for (platform::ComboBox* combo : {&Combo_Enc_ys1, &Combo_Enc_ys2}) {
        // A click or a gain of focus saves the current text, which selectionOnlyChange later puts
        // back.
        combo->onClick = [this, combo] { saveComboText(*combo); };
        combo->onGotFocus = [this, combo] { saveComboText(*combo); };
    }
    Combo_Enc_ys1.onChange = [this] { Combo_Enc_ys1_Change(); };
    Combo_Enc_ys2.onChange = [this] { Combo_Enc_ys2_Change(); };
    // All nine code boxes share one check on change and one on losing focus.
    for (platform::TextBox* box : codeBoxes()) {
        box->onChange = [this, box] { codeBoxChange(*box); };
        box->onLostFocus = [this, box] { codeBoxLostFocus(*box); };
    }
    MSF_Encode.onClick = [this] { MSF_Encode_Click(); };
    MSF_Encode.onLeaveCell = [this] { MSF_Encode_LeaveCell(); };
    Text_Encode.onChange = [this] { Text_Encode_Change(); };
    Text_Encode.onLostFocus = [this] { Text_Encode_LostFocus(); };
    Command_read.onClick = [this] { Command_read_Click(); };
    Command_write.onClick = [this] { Command_write_Click(); };
    Command_def.onClick = [this] { Command_def_Click(); };
    Command_save.onClick = [this] { Command_save_Click(); };
    Command_open.onClick = [this] { Command_open_Click(); };
    Command_close.onClick = [this] { Command_close_Click(); };

    // The design: the encode frame is shown by the load, the in-cell editor
    // by a click, the control-only switch never; the group code is shown
    // but never edited.
    Frame_encode.setVisible(false);
    Text_Encode.setVisible(false);
    Check_Ctrl_En.setVisible(false);
    Combo_Enc_qh.setEnabled(false);
    ProgressBar1.setVisible(false);
    // Row 0 is the header; column 0 holds the code number and column 1 the code.
    MSF_Encode.setRows(16);
    MSF_Encode.setCols(2);
    layOut();
}

// The six decode codes, then the master and vice IDs, then the ANI.
std::array<platform::TextBox*, 9> frm_dtmf::codeBoxes() {
    return {&Text_XC, &Text_JT, &Text_BJ, &Text_YY, &Text_YB, &Text_KJ, &Text_MID, &Text_SID, &Text_Ani};
}

void frm_dtmf::layOut() {
    setWidth(11000);
    setHeight(8000);
    Frame_encode.setLayoutSlot({0, 0, 1, 6});
    Frame_Ctrl.setLayoutSlot({1, 0, 1, 3});
    Frame_Decode.setLayoutSlot({1, 3, 1, 3});
    ProgressBar1.setLayoutSlot({2, 0, 1, 4});
    Label_tr_count.setLayoutSlot({2, 4, 1, 2});
    const std::array<platform::CommandButton*, 6> buttons{&Command_read, &Command_write, &Command_def,
                                                          &Command_save, &Command_open,  &Command_close};
    for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->setLayoutSlot({3, static_cast<int>(i), 1, 1});
    setFooter({&ProgressBar1, &Label_tr_count, &Command_read, &Command_write, &Command_def, &Command_save,
               &Command_open, &Command_close});

    // The grid on the left; the lists and the two small frames right of it.
    // The grid's own geometry gives the in-cell editor its place.
    MSF_Encode.setLayoutSlot({0, 0, 5, 1});
    MSF_Encode.setGeometry(120, 240, 3600, 4335);
    Text_Encode.setGeometry(120, 240, 975, 255);
    Label_dtmf_ontime.setLayoutSlot({0, 1});
    Combo_Enc_ys1.setLayoutSlot({0, 2});
    Label_dtmf_offtime.setLayoutSlot({1, 1});
    Combo_Enc_ys2.setLayoutSlot({1, 2});
    Label_Group_code.setLayoutSlot({2, 1});
    Combo_Enc_qh.setLayoutSlot({2, 2});
    Frame_ANI_Code.setLayoutSlot({3, 1});
    Frame_State.setLayoutSlot({3, 2});
    Text_Ani.setLayoutSlot({0, 0});
    Check_Ptt_P.setLayoutSlot({1, 0});
    Check_Ptt_S.setLayoutSlot({2, 0});
    Check_RX.setLayoutSlot({0, 0});
    Check_TX.setLayoutSlot({1, 0});

    // Two header lines over the rights columns, then one row per ID.
    Check_Ctrl_En.setLayoutSlot({0, 0});
    Label_xcjtyyybkj_2.setLayoutSlot({0, 2, 1, kDtmfRights});
    Label_xcjtyyybkj_1.setLayoutSlot({1, 2, 1, kDtmfRights});
    Label_PID.setLayoutSlot({2, 0});
    Text_MID.setLayoutSlot({2, 1});
    Label_SID.setLayoutSlot({3, 0});
    Text_SID.setLayoutSlot({3, 1});
    for (int i = 0; i < kDtmfRights; ++i) {
        Check_M[static_cast<std::size_t>(i)].setLayoutSlot({2, 2 + i});
        Check_S[static_cast<std::size_t>(i)].setLayoutSlot({3, 2 + i});
    }

    // Three code boxes with their labels in each of two rows.
    const std::array<std::pair<platform::Label*, platform::TextBox*>, 6> codes{{{&Label_xc, &Text_XC},
                                                                                {&Label_jt, &Text_JT},
                                                                                {&Label_bj, &Text_BJ},
                                                                                {&Label_yy, &Text_YY},
                                                                                {&Label_yb, &Text_YB},
                                                                                {&Label_kj, &Text_KJ}}};
    // Two rows of three pairs. For example, k = 4 gives row 1, with its label in column 2 and its
    // box in column 3.
    for (int k = 0; k < 6; ++k) {
        const int row = k / 3;
        const int col = 2 * (k % 3);
        codes[static_cast<std::size_t>(k)].first->setLayoutSlot({row, col});
        codes[static_cast<std::size_t>(k)].second->setLayoutSlot({row, col + 1});
    }
}

void frm_dtmf::applyTexts() {
    const bool zh = chinese();
    setCaption(zh ? "DTMF 编解码参数编辑" : "DTMF Encode/Decode ");
    for (const CaptionText& t : kCaptions) {
        // A linear search over all controls for each caption entry, stopping at the first match.
        for (platform::Control* c : controls()) {
            if (c->name() == t.control) {
                setCaptionOf(*c, zh ? t.chinese : t.english);
                break;
            }
        }
    }
    // The two ID labels are centred in Chinese and right-aligned in English.
    const platform::Alignment idAlignment = zh ? platform::Alignment::Center : platform::Alignment::Right;
    Label_PID.setAlignment(idAlignment);
    Label_SID.setAlignment(idAlignment);
    // The grid's header line follows the language too.
    MSF_Encode.setFormatString(zh ? kHeaderChinese : kHeaderEnglish);
}

void frm_dtmf::message(const std::string& zh, const std::string& en, const std::string& enTitle) {
    common::showPrompt(services().messageBoxes, chinese(), zh, en, enTitle);
}

void frm_dtmf::resetFormState() {
    // Clears all editor state, including the saved combo text and the restore guard, before the
    // transfer is reset.
    v = {};
    resetTransfer();
}

// The window is shown before the encode frame and captions are set. The engine's flags are all
// cleared before the defaults load.
void frm_dtmf::Form_Load() {
    centreInMain(1.3, 1.25);
    show();
    Frame_encode.setVisible(true);
    applyTexts();
    engine.stopTimers();
    engine.WriteMode = false;
    engine.IdentOk = false;
    engine.FrameSent = false;
    engine.WriteBusy = false;
    engine.ReadBusy = false;
    LoadDefaults();
}

// ---- The control IDs

void frm_dtmf::Check_Ctrl_En_Click() {
    // Checked enables both ID boxes and every rights box; unchecked disables them all.
    const bool on = Check_Ctrl_En.value() == platform::CheckBox::Checked;
    Text_MID.setEnabled(on);
    Text_SID.setEnabled(on);
    for (int i = 0; i < kDtmfRights; ++i) {
        Check_M[static_cast<std::size_t>(i)].setEnabled(on);
        Check_S[static_cast<std::size_t>(i)].setEnabled(on);
    }
}

// ---- The timing lists: only a list item stays

void frm_dtmf::saveComboText(platform::ComboBox& combo) { v.SavedComboText = combo.text(); }

void frm_dtmf::Combo_Enc_ys1_Change() { selectionOnlyChange(Combo_Enc_ys1); }

void frm_dtmf::Combo_Enc_ys2_Change() { selectionOnlyChange(Combo_Enc_ys2); }

// Any change not made here puts back the text saved on click or focus, so only a list choice
// stays. For example, with "80" shown, typing "8" restores "80" and, if the index was lost,
// selects item 3 again. The guard stops the Change that setText raises from restoring a second
// time.
void frm_dtmf::selectionOnlyChange(platform::ComboBox& combo) {
    // Putting the text back raises Change once more: that one is ours.
    if (v.restoringCombo) return;
    v.restoringCombo = true;
    combo.setFocus();
    const std::string saved = v.SavedComboText;
    combo.setText(saved);
    // The list forgets its choice when the text changes: choose the item the
    // text names again, so the next write stores that item's index.
    if (combo.listIndex() < 0) {
        for (int i = 0; i < combo.listCount(); ++i) {
            if (combo.list(i) == saved) {
                combo.setListIndex(i);
                break;
            }
        }
    }
    v.restoringCombo = false;
}

// ---- The code check and the nine code boxes

void frm_dtmf::tooLongMessage() {
    message("码组位数最大为 5 位 ！", "Group Digits Max 5 Bits.", "Operate Prompt\"");
}

// Returns "ERROR" after showing a message, or "" when the code passes. An empty string passes,
// since the loop below does not run.
std::string frm_dtmf::ValidateCode(const std::string& s) {
    // The length limit is checked on the text as typed, spaces included.
    if (platform::Len(s) > kDtmfCodeLength) {
        tooLongMessage();
        return "ERROR";
    }
    // Every position of the text as typed must hold a code character of the
    // trimmed text: a blank anywhere fails.
    const std::string trimmed = Trim(s);
    // The loop runs over the untyped-trimmed length but reads the trimmed text, so an inner blank
    // fails: "12 3" fails at position 3.
    for (long long i = 1; i <= platform::Len(s); ++i) {
        if (CharToDigit(platform::Mid(trimmed, i, 1)) == kNoDigit) {
            message("码组字符只能是 0 - 9 或 * # A B C D  ！", "Groupdigits only by 0 to 9 and* # A B C D.",
                    "Operate Prompt\"");
            return "ERROR";
        }
    }
    return "";
}

void frm_dtmf::codeBoxChange(platform::TextBox& box) {
    // A failing code is emptied at once and the box keeps the focus.
    if (ValidateCode(box.text()) == "ERROR") {
        box.setText("");
        box.setFocus();
    }
}

void frm_dtmf::codeBoxLostFocus(platform::TextBox& box) {
    const bool failed = ValidateCode(box.text()) == "ERROR";
    // A failing or empty box is emptied and given the focus back.
    if (failed || box.text().empty()) {
        box.setText("");
        box.setFocus();
        return;
    }
    // A code of 1 or 2 characters keeps its text; only the range message is shown and the focus
    // held.
    if (platform::Len(Trim(box.text())) < kMinCodeLength) {
        message("该码组位数的有效范围为 3 - 5 位 ！", " The Group Digits range is 3 - 5 Bits.");
        box.setFocus();
    }
}

// ---- The encode grid's in-cell editor

void frm_dtmf::MSF_Encode_Click() {
    PlaceEncodeCellEditor();
    if (MSF_Encode.mouseCol() == 0) Text_Encode.setVisible(false);
}

void frm_dtmf::PlaceEncodeCellEditor() {
    // The number column opens nothing. Unlike the 5-tone grids, the editor goes over the current
    // cell, not the mouse cell.
    if (MSF_Encode.mouseCol() == 0) return;
    Text_Encode.setVisible(true);
    Text_Encode.setFocus();
    Text_Encode.setTop(MSF_Encode.top() + MSF_Encode.cellTop());
    Text_Encode.setLeft(MSF_Encode.left() + MSF_Encode.cellLeft());
    Text_Encode.setWidth(MSF_Encode.cellWidth());
    Text_Encode.setHeight(MSF_Encode.cellHeight());
    // The editor's cell is remembered so that the leave commits only there.
    v.editorRow = MSF_Encode.row();
    v.editorCol = MSF_Encode.col();
    Text_Encode.setText(MSF_Encode.text());
}

void frm_dtmf::Text_Encode_Change() {
    if (ValidateCode(Text_Encode.text()) == "ERROR") {
        Text_Encode.setText("");
        Text_Encode.setFocus();
    }
}

void frm_dtmf::Text_Encode_LostFocus() { Text_Encode_Change(); }

void frm_dtmf::MSF_Encode_LeaveCell() {
    // The editor commits only to the code cell it was laid over.
    const bool own = MSF_Encode.row() == v.editorRow && MSF_Encode.col() == v.editorCol;
    // v.editorRow is 0 once the editor has been discarded, so no editor means nothing to commit.
    if (MSF_Encode.col() > 0 && Text_Encode.visible() && own && v.editorRow >= 1) {
        // A trimmed length within kDtmfCodeLength commits the untrimmed text; a longer one shows
        // the message and leaves the cell unchanged.
        if (platform::Len(Trim(Text_Encode.text())) <= kDtmfCodeLength)
            MSF_Encode.setTextMatrix(v.editorRow, v.editorCol, Text_Encode.text());
        else
            tooLongMessage();
    }
    // The editor is always discarded, and the write image re-encoded after every leave, committed
    // or not.
    discardEditor();
    EncodeImage();
}

bool frm_dtmf::commitOpenEditors() {
    // The encode editor counts as open while it records a row of 1 or more.
    return commitOpenCellEditors({{MSF_Encode, [this] { return v.editorRow >= 1; }}});
}

void frm_dtmf::discardEditor() {
    Text_Encode.setVisible(false);
    Text_Encode.setText("");
    v.editorRow = 0;
    v.editorCol = 0;
}

// ---- Defaults

void frm_dtmf::fillTimingList(platform::ComboBox& combo) {
    combo.clear();
    for (int i = 0; i < kTimingItems; ++i) combo.addItem(std::to_string(50 + 10 * i));
    combo.setListIndex(kDefaultTimingIndex);
}

void frm_dtmf::LoadDefaults() {
    discardEditor();
    // All 66 reply rows, 0 to 65, are zeroed.
    for (int r = 0; r <= 65; ++r) engine.replyRows()[static_cast<std::size_t>(r)].fill(0);
    fillTimingList(Combo_Enc_ys1);
    fillTimingList(Combo_Enc_ys2);
    for (int r = 1; r <= kDtmfEncodeCodes; ++r) MSF_Encode.setTextMatrix(r, 0, std::to_string(r));
    Check_RX.setValue(0);
    Check_TX.setValue(0);
    Text_Ani.setText("808");
    Check_Ptt_P.setValue(0);
    Check_Ptt_S.setValue(1);
    Combo_Enc_qh.clear();
    for (const char* item : kGroupCodeItems) Combo_Enc_qh.addItem(item);
    Combo_Enc_qh.setListIndex(0);
    // Every code cell is emptied, then rows 1 and 15 get the default codes.
    for (int r = 1; r <= kDtmfEncodeCodes; ++r) MSF_Encode.setTextMatrix(r, 1, "");
    MSF_Encode.setTextMatrix(1, 1, "20202");
    MSF_Encode.setTextMatrix(15, 1, "30303");
    resetStatusLine();
    Text_MID.setText("46153");
    for (auto& c : Check_M) c.setValue(1);
    Text_SID.setText("71824");
    // Of the vice rights, the first two are set and the others cleared.
    const std::array<int, kDtmfRights> viceRights{1, 1, 0, 0, 0};
    for (int i = 0; i < kDtmfRights; ++i)
        Check_S[static_cast<std::size_t>(i)].setValue(viceRights[static_cast<std::size_t>(i)]);
    Text_XC.setText("059");
    Text_JT.setText("086");
    Text_BJ.setText("041");
    Text_YY.setText("068");
    Text_YB.setText("092");
    Text_KJ.setText("035");
    Check_Ctrl_En.setValue(1);
    ProgressBar1.setVisible(false);
}

// ---- The codec's view of the controls

DtmfValues frm_dtmf::values() const {
    auto checked = [](const platform::CheckBox& c) { return c.value() == platform::CheckBox::Checked; };
    DtmfValues out;
    for (int i = 0; i < kDtmfEncodeCodes; ++i)
        out.encodeCodes[static_cast<std::size_t>(i)] = MSF_Encode.textMatrix(i + 1, 1);
    out.inspection = Text_XC.text();
    out.monitor = Text_JT.text();
    out.alarm = Text_BJ.text();
    out.stun = Text_YY.text();
    out.kill = Text_YB.text();
    out.revive = Text_KJ.text();
    out.masterId = Text_MID.text();
    out.viceId = Text_SID.text();
    out.ani = Text_Ani.text();
    out.rxDisabled = checked(Check_RX);
    out.txDisabled = checked(Check_TX);
    out.controlOnly = checked(Check_Ctrl_En);
    out.pttPress = checked(Check_Ptt_P);
    out.pttRelease = checked(Check_Ptt_S);
    for (int i = 0; i < kDtmfRights; ++i) {
        out.masterRights[static_cast<std::size_t>(i)] = checked(Check_M[static_cast<std::size_t>(i)]);
        out.viceRights[static_cast<std::size_t>(i)] = checked(Check_S[static_cast<std::size_t>(i)]);
    }
    // The timings are passed on as list indexes into the 50 to 2000 ms items.
    out.onTime = Combo_Enc_ys1.listIndex();
    out.offTime = Combo_Enc_ys2.listIndex();
    out.groupCode = Combo_Enc_qh.text();
    return out;
}

void frm_dtmf::showValues(const DtmfValues& d) {
    for (int i = 0; i < kDtmfEncodeCodes; ++i)
        MSF_Encode.setTextMatrix(i + 1, 1, d.encodeCodes[static_cast<std::size_t>(i)]);
    // All boxes of a byte are cleared first, then its set bits checked.
    auto setFlags = [](std::initializer_list<std::pair<platform::CheckBox*, bool>> boxes) {
        for (const auto& entry : boxes) entry.first->setValue(0);
        for (const auto& [box, on] : boxes)
            if (on) box->setValue(1);
    };
    auto setRights = [](std::deque<platform::CheckBox>& boxes, const std::array<bool, kDtmfRights>& on) {
        for (auto& b : boxes) b.setValue(0);
        for (int i = 0; i < kDtmfRights; ++i)
            if (on[static_cast<std::size_t>(i)]) boxes[static_cast<std::size_t>(i)].setValue(1);
    };
    // Keeps a decoded index inside the list: with 196 items, 250 becomes 195, which is 2000 ms.
    // The listCount guards below stop an empty list from giving an upper bound of -1.
    auto lowered = [](const platform::ComboBox& combo, int index) {
        return std::clamp(index, 0, combo.listCount() - 1);
    };

    Text_XC.setText(d.inspection);
    Text_JT.setText(d.monitor);
    Text_BJ.setText(d.alarm);
    setFlags({{&Check_RX, d.rxDisabled}, {&Check_TX, d.txDisabled}});
    Text_YY.setText(d.stun);
    Text_YB.setText(d.kill);
    Text_KJ.setText(d.revive);
    Check_Ctrl_En.setValue(d.controlOnly ? 1 : 0);
    Text_MID.setText(d.masterId);
    Text_SID.setText(d.viceId);
    Text_Ani.setText(d.ani);
    setFlags({{&Check_Ptt_P, d.pttPress}, {&Check_Ptt_S, d.pttRelease}});
    setRights(Check_M, d.masterRights);
    setRights(Check_S, d.viceRights);
    if (Combo_Enc_ys1.listCount() > 0) Combo_Enc_ys1.setListIndex(lowered(Combo_Enc_ys1, d.onTime));
    if (Combo_Enc_ys2.listCount() > 0) Combo_Enc_ys2.setListIndex(lowered(Combo_Enc_ys2, d.offTime));
    // The group code is set as text and not looked up among the list items.
    Combo_Enc_qh.setText(d.groupCode);
}

void frm_dtmf::EncodeImage() {
    // Every byte starts as kNoDigit, so rows past the encoded records keep that fill.
    for (auto& row : writeImage_) row.fill(kNoDigit);
    const DtmfRecords records = encodeDtmf(values(), services().clockSeconds);
    std::copy(records.begin(), records.end(), writeImage_.begin());
}

void frm_dtmf::DecodeBlocks() {
    // An open editor is dropped first so that it cannot later commit its old text over the decoded
    // values.
    discardEditor();
    showValues(decodeDtmf(areaFromReplyRows(engine.replyRows())));
}

}  // namespace editors::signalling
