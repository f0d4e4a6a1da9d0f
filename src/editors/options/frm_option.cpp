/*
 * The optional-features editor for the radio's settings block. The constructor groups each VFO's
 * controls into vfo_, ties events to handlers and lays the frames out. Form_Load clears the
 * window's own image and reply rows and shows the defaults. When a box is left, its text goes to a
 * check function (count, frequency, password, limits), and the window applies the verdict and
 * shows its message. Write and Save gather every control into OptionValues and encode it into
 * WriteImage. A read or file load fills WriteImage and decodes it back into the controls. The
 * shared state supplies the channel count, the band limits, the tone list and the record offsets.
 */
#include "editors/options/frm_option.h"

#include <algorithm>
#include <functional>

#include "common/file_request.h"
#include "common/prompt_box.h"
#include "editors/options/option_codec.h"
#include "editors/options/option_fields.h"
#include "platform/vb_text.h"

namespace editors::options {

namespace {

using platform::CStr;

// The password range text is kept here because showCheck handles PwdRange itself instead of asking
// checkText for it.
constexpr PromptText kPasswordRange{"效验码为 000000 - 999999 之间的 6 位数字 ！",
                                    "Password is 6 digits from 000000 to 999999."};

// A byte maps to a list position through listIndexOfByte. A negative result leaves the list's
// current selection as it was.
void select(platform::ComboBox& list, int byte) {
    const int i = listIndexOfByte(byte, list.listCount());
    if (i >= 0) list.setListIndex(i);
}

// Cleared first, then checked: the box's rule sees both changes.
void setCheck(platform::CheckBox& box, bool on) {
    box.setValue(platform::CheckBox::Unchecked);
    if (on) box.setValue(platform::CheckBox::Checked);
}

// `first` selected and `second` not when `on`, the reverse otherwise.
void selectOne(platform::OptionButton& first, platform::OptionButton& second, bool on) {
    // The chosen button is set before the other is cleared.
    platform::OptionButton& chosen = on ? first : second;
    platform::OptionButton& other = on ? second : first;
    chosen.setValue(true);
    other.setValue(false);
}

// The list is emptied first, so refilling it on a second LoadDefaults does not duplicate items.
void fill(platform::ComboBox& list, const Items& items, int defaultIndex) {
    list.clear();
    for (const auto& item : items) list.addItem(item);
    list.setListIndex(defaultIndex);
}

}  // namespace

// The controls in each vfo_ entry follow the member order of Vfo. VFO A is index 0 and VFO B is
// index 1 everywhere below.
frm_option::frm_option(platform::Services& services, common::SharedState& state, radiolink::LinkContext& link,
                       common::FileDialogs& dialogs)
    : TransferForm(services, "frm_option", link, radiolink::TransferWindow::Option, *this),
      vfo_{{{Text_Freq_a, Combo_Band_A, Text_Range_A, Combo_txp_a, Combo_r_ctdcs_a, Combo_t_ctdcs_a, Combo_wn_a,
             Combo_step_a, Combo_sft_d_a, Combo_Offset_A, Combo_Optsig_a, Combo_S_info_a, Combo_Spmute_a, Combo_scr_a,
             VfoALow, VfoAHigh},
            {Text_Freq_b, Combo_Band_B, Text_Range_B, Combo_txp_b, Combo_r_ctdcs_b, Combo_t_ctdcs_b, Combo_wn_b,
             Combo_step_b, Combo_sft_d_b, Combo_offset_b, Combo_OptSig_b, Combo_S_info_b, Combo_Spmute_b, Combo_scr_b,
             VfoBLow, VfoBHigh}}},
      state_(state),
      dialogs_(dialogs) {
    bindHandlers();

    // Captions no handler sets, the same in both languages.
    for (platform::Label* unit : {&Label28, &Label33, &Label1, &Label2, &Label4, &Label8}) unit->setCaption("MHZ");
    // The two scrambler labels get the same caption in both languages, and applyCaptions does not
    // change them.
    Label_scr_a.setCaption("保密通话");
    Label_scr_b.setCaption("保密通话");
    // These controls are hidden but still laid out. Check_alarm_09old is still encoded and decoded
    // through checkControls and DecodeImage.
    Frame2.setVisible(false);
    Frame3.setVisible(false);
    Check_alarm_09old.setVisible(false);
    // The range boxes only show bandRangeText, which LoadDefaults and bandRule write.
    Text_Range_A.setEnabled(false);
    Text_Range_B.setEnabled(false);
    ProgressBar1.setVisible(false);
    layOut();
}

void frm_option::bindHandlers() {
    Command_read.onClick = [this] { Command_read_Click(); };
    Command_write.onClick = [this] { Command_write_Click(); };
    Command_def.onClick = [this] { Command_def_Click(); };
    Command_save.onClick = [this] { Command_save_Click(); };
    Command_open.onClick = [this] { Command_open_Click(); };
    Command_close.onClick = [this] { Command_close_Click(); };
    Check_chann_syn.onClick = [this] { Check_chann_syn_Click(); };
    Check_tdr.onClick = [this] { Check_tdr_Click(); };
    Combo_Band_A.onClick = [this] { Combo_Band_A_Click(); };
    Combo_Band_B.onClick = [this] { Combo_Band_B_Click(); };
    Text_chann_total.onChange = [this] { Text_chann_total_Change(); };
    Text_chann_total.onLostFocus = [this] { Text_chann_total_LostFocus(); };
    Text_Freq_a.onLostFocus = [this] { Text_Freq_a_LostFocus(); };
    Text_Freq_b.onLostFocus = [this] { Text_Freq_b_LostFocus(); };
    Text_menu_pwd.onLostFocus = [this] { Text_menu_pwd_LostFocus(); };
    Text_pvfo_d0.onLostFocus = [this] { Text_pvfo_d0_LostFocus(); };
    Text_pvfo_d1.onLostFocus = [this] { Text_pvfo_d1_LostFocus(); };
    Text_pvfo_t0.onLostFocus = [this] { Text_pvfo_t0_LostFocus(); };
    Text_pvfo_t1.onLostFocus = [this] { Text_pvfo_t1_LostFocus(); };

    for (platform::ComboBox* tone : {&Combo_r_ctdcs_a, &Combo_t_ctdcs_a, &Combo_r_ctdcs_b, &Combo_t_ctdcs_b}) {
        // A key typed in a tone list sets the flag that toneGuard reads on that list's next
        // change.
        tone->onKeyPress = [this](int&) { ToneKeyTyped = true; };
        // Each lambda captures its own list, so one binding loop serves all four tone lists.
        tone->onChange = [this, tone] { toneGuard(*tone); };
    }
    for (platform::ComboBox* list :
         {&Combo_abr,      &Combo_Band_A,   &Combo_Band_B,   &Combo_dtmfst,   &Combo_mdf_a,    &Combo_mdf_b,
          &Combo_Offset_A, &Combo_offset_b, &Combo_Optsig_a, &Combo_OptSig_b, &Combo_pf1,      &Combo_pf2,
          &Combo_ptt_id,   &Combo_ptt_lt,   &Combo_ring,     &Combo_rx_led,   &Combo_S_info_a, &Combo_S_info_b,
          &Combo_save,     &Combo_sc_rev,   &Combo_scr_a,    &Combo_scr_b,    &Combo_sft_d_a,  &Combo_sft_d_b,
          &Combo_Spmute_a, &Combo_Spmute_b, &Combo_sql_le,   &Combo_step_a,   &Combo_step_b,   &Combo_Tdr_ab,
          &Combo_tot,      &Combo_tx_led,   &Combo_txp_a,    &Combo_txp_b,    &Combo_voice,    &Combo_vox,
          &Combo_wn_a,     &Combo_wn_b,     &Combo_wt_led}) {
        // Every other list gets plainGuard instead. The four tone lists are missing from this set,
        // so each list has exactly one guard.
        list->onChange = [this, list] { plainGuard(*list); };
    }
}

// Slots read as {row, column, row span, column span}. Frame_A and Frame_B span rows 0 to 3, next
// to the five single-row frames in column 0.
void frm_option::layOut() {
    // Frames in three columns of two grid columns each; the bar, its label
    // and the six buttons below them.
    Frame1.setLayoutSlot({0, 0, 1, 2});
    Frame_Mode.setLayoutSlot({1, 0, 1, 2});
    Frame_band.setLayoutSlot({2, 0, 1, 2});
    Frame_Chann.setLayoutSlot({3, 0, 1, 2});
    Frame5.setLayoutSlot({4, 0, 1, 2});
    Frame_A.setLayoutSlot({0, 2, 4, 2});
    Frame4.setLayoutSlot({4, 2, 1, 2});
    Frame_B.setLayoutSlot({0, 4, 4, 2});
    Frame6.setLayoutSlot({4, 4, 1, 2});
    ProgressBar1.setLayoutSlot({5, 0, 1, 4});
    Label_tr_count.setLayoutSlot({5, 4, 1, 2});
    const std::array<platform::CommandButton*, 6> buttons{&Command_read, &Command_write, &Command_def,
                                                          &Command_save, &Command_open,  &Command_close};
    // The six buttons take row 6, one column each, from 0 to 5.
    for (int i = 0; i < 6; ++i) buttons[static_cast<std::size_t>(i)]->setLayoutSlot({6, i, 1, 1});
    setFooter({&ProgressBar1, &Label_tr_count, &Command_read, &Command_write, &Command_def, &Command_save,
               &Command_open, &Command_close});
    Frame2.setLayoutSlot({7, 0, 1, 3});
    Frame3.setLayoutSlot({7, 3, 1, 3});
    Check_alarm_09old.setLayoutSlot({8, 0, 1, 6});

    // Inside a frame: one row per line, a label left of its control.
    using Row = std::vector<platform::Control*>;
    // Each call starts again at row 0 because the slots are inside one frame. In the first call,
    // Label_Tot lands at (0, 0), Combo_tot at (0, 1) and Label_Sql at (1, 0).
    auto rows = [](std::initializer_list<Row> lines) {
        int r = 0;
        for (const Row& line : lines) {
            int c = 0;
            for (platform::Control* control : line) control->setLayoutSlot({r, c++, 1, 1});
            ++r;
        }
    };
    rows({{&Label_Tot, &Combo_tot}, {&Label_Sql, &Combo_sql_le}, {&Label_Vox, &Combo_vox}});
    rows({{&Option_freq, &Option_chann, &Label_Cht, &Text_chann_total}});
    rows({{&Option_band_a, &Option_band_b, &Check_tdr}});
    rows({{&Check_chann_menu, &Check_chann_init, &Check_chann_syn}});
    // These two rows are placed by hand because each list spans two columns, which rows() cannot
    // give.
    Label_Mdf_a.setLayoutSlot({1, 0, 1, 1});
    Combo_mdf_a.setLayoutSlot({1, 1, 1, 2});
    Label_Mdf_b.setLayoutSlot({2, 0, 1, 1});
    Combo_mdf_b.setLayoutSlot({2, 1, 1, 2});
    rows({{&Label_Stdtmf, &Combo_dtmfst},
          {&Label_save, &Combo_save, &Check_Lock},
          {&Label_Ring, &Combo_ring, &Check_Autolk},
          {&Label_Scan_rev, &Combo_sc_rev, &Check_bcl},
          {&Label_ptt_id, &Combo_ptt_id, &Check_Beep},
          {&Label_Ptt_Lt, &Combo_ptt_lt}});
    rows({{&Label_Freq_a, &Text_Freq_a, &Label28},
          {&Label_Band_A, &Combo_Band_A},
          {&Label_Range_A, &Text_Range_A},
          {&Label_Txp_a, &Combo_txp_a},
          {&Label_r_ctdcs_a, &Combo_r_ctdcs_a},
          {&Label_t_ctdcs_a, &Combo_t_ctdcs_a},
          {&Label_wn_a, &Combo_wn_a},
          {&Label_step_a, &Combo_step_a},
          {&Label_sft_d_a, &Combo_sft_d_a},
          {&Label_Offset_A, &Combo_Offset_A, &Label1},
          {&Label_Optsig_a, &Combo_Optsig_a},
          {&Label_S_info_a, &Combo_S_info_a},
          {&Label_Spmute_a, &Combo_Spmute_a}});
    rows({{&Label_Freq_b, &Text_Freq_b, &Label33},
          {&Label_Band_B, &Combo_Band_B},
          {&Label_Range_B, &Text_Range_B},
          {&Label_txp_b, &Combo_txp_b},
          {&Label_r_ctdcs_b, &Combo_r_ctdcs_b},
          {&Label_t_ctdcs_b, &Combo_t_ctdcs_b},
          {&Label_wn_b, &Combo_wn_b},
          {&Label_step_b, &Combo_step_b},
          {&Label_sft_d_b, &Combo_sft_d_b},
          {&Label_Offset_B, &Combo_offset_b, &Label2},
          {&Label_OptSig_b, &Combo_OptSig_b},
          {&Label_S_info_b, &Combo_S_info_b},
          {&Label_Spmute_b, &Combo_Spmute_b}});
    rows({{&Label_WT_LED, &Combo_wt_led},
          {&Label_RX_LED, &Combo_rx_led},
          {&Label_TX_LED, &Combo_tx_led},
          {&Label_Abr, &Combo_abr},
          {&Label_MODE_PASS, &Text_menu_pwd}});
    rows({{&Check_ANI}, {&Check_Alarm_Sound}, {&Check_radio}, {&Label_TX_Band}, {&Combo_Tdr_ab}});
    rows({{&Label_rf, &Text_pvfo_d0, &Label_rt, &Text_pvfo_d1, &Label4},
          {&Label_tf, &Text_pvfo_t0, &Label_tt, &Text_pvfo_t1, &Label8}});
    rows({{&Label_Voice, &Combo_voice},
          {&Label_PF1, &Combo_pf1},
          {&Label_PF2, &Combo_pf2},
          {&Label_scr_a, &Combo_scr_a},
          {&Label_scr_b, &Combo_scr_b}});
}

void frm_option::applyCaptions() {
    const bool zh = chinese();
    setCaption(zh ? "可选参数编辑" : "Optional Features");
    struct Caption {
        std::function<void(const std::string&)> set;
        const char* zh;
        const char* en;
    };
    // of() captures the control by reference, so one table can hold buttons, labels, frames,
    // option buttons and check boxes alike. The controls are members and outlive the table.
    auto of = [](auto& control) { return [&control](const std::string& t) { control.setCaption(t); }; };
    const Caption captions[] = {
        {of(Command_read), "读 取", "Read"},
        {of(Command_write), "写  入", "Write"},
        {of(Command_def), "默 认", "Default"},
        {of(Command_save), "保  存", "Save"},
        {of(Command_open), "打  开", "Open"},
        {of(Command_close), "关  闭", "Close"},
        {of(Label_Tot), "发射超时定时器（秒）", "Time Out Timer(TOT)[S]"},
        {of(Label_Sql), "静噪电平", "Squelch Level"},
        {of(Label_Vox), "声控发射", "VOX"},
        {of(Frame_Mode), "当前工作模式", "Work Mode"},
        {of(Option_freq), "频率", "Frequency "},
        {of(Option_chann), "信道", "Channel"},
        {of(Label_Cht), "信道数", "CHT"},
        {of(Frame_band), "当前工作频段", "Work Band"},
        {of(Option_band_a), "A 频段", "A Band"},
        {of(Option_band_b), "B 频段", "B Bans"},
        {of(Check_tdr), "启动双守", "BDR"},
        {of(Frame_Chann), "信道模式下", "Channel Mode"},
        {of(Check_chann_menu), "菜单设置", "Menu"},
        {of(Check_chann_init), "复位操作", "Reset"},
        {of(Check_chann_syn), "同步显示", "Synchr"},
        {of(Label_Mdf_a), "A 段信道显示方式", "A Channel Disp Way"},
        {of(Label_Mdf_b), "B 段信道显示方式", "B Channel Disp Way"},
        {of(Label_Stdtmf), "DTMF侧音", "DTMF-ST"},
        {of(Label_save), "省电模式", "Save"},
        {of(Label_Ring), "振铃时间", "Ring_Time"},
        {of(Label_Scan_rev), "扫描方式", "Scan_Rev"},
        {of(Label_ptt_id), "PTT_ID", "PTT_ID"},
        {of(Label_Ptt_Lt), "发ID延迟", "PTT_Delay"},
        {of(Check_Lock), "键盘锁", "K_Lock"},
        {of(Check_Autolk), "自动锁", "Auto Lock"},
        {of(Check_bcl), "遇忙禁发", "BCL"},
        {of(Check_Beep), "哔声", "Beep"},
        {of(Label_WT_LED), "守侯背光", "Wait Back Light"},
        {of(Label_RX_LED), "接收背光", "RX Back Light"},
        {of(Label_TX_LED), "发射背光", "TX Back Light"},
        {of(Label_Abr), "自动背光", "ABR"},
        {of(Label_MODE_PASS), "模式切换密码", "Mode Change Password"},
        {of(Check_ANI), "身份码开关", "ANI"},
        {of(Check_Alarm_Sound), "报警时本机是否发出报警声", "Alarm Sound"},
        {of(Check_radio), "FM 调频收音机允许使用", "FM Radio Enabled"},
        {of(Label_TX_Band), "双守启动后发射选择", "TX Band Under BDR Star"},
        {of(Frame_A), "Ａ段频率模式", "A Band Frequency Mode"},
        {of(Frame_B), "Ｂ段频率模式", "B Band Frequency Mode"},
        {of(Label_rf), "接收从", "RX From"},
        {of(Label_rt), "到", "to"},
        {of(Label_tf), "发射从", "TX From"},
        {of(Label_tt), "到", "to"},
        {of(Label_Voice), "操作提示语音", "Voice Annunciation"},
        {of(Label_PF1), "侧键自定义", "PF1"},
        {of(Label_PF2), "顶键自定义", "PF2"},
        {of(Check_alarm_09old), "报警时是否兼容09系列旧版", "Alarm Compatible With RT9XX"},
    };
    // Every caption in the table is set from the current language flag, so a language change needs
    // only another call.
    for (const Caption& c : captions) c.set(zh ? c.zh : c.en);
    // Both VFO frames carry the same labels.
    struct VfoCaption {
        platform::Label& a;
        platform::Label& b;
        const char* zh;
        const char* en;
    };
    const VfoCaption vfoCaptions[] = {
        {Label_Freq_a, Label_Freq_b, "当前频率", "Frequency"},
        {Label_Band_A, Label_Band_B, "频段", "Band"},
        {Label_Range_A, Label_Range_B, "频率范围", "Freq Range"},
        {Label_Txp_a, Label_txp_b, "发射功率", "TX Power"},
        {Label_r_ctdcs_a, Label_r_ctdcs_b, "接收哑音", "RX QT/DQT"},
        {Label_t_ctdcs_a, Label_t_ctdcs_b, "发射哑音", "TX QT/DQT"},
        {Label_wn_a, Label_wn_b, "信道带宽", "W/N"},
        {Label_sft_d_a, Label_sft_d_b, "频差方向", "SFT_D"},
        {Label_step_a, Label_step_b, "步进频率", "Step Frequency"},
        {Label_Offset_A, Label_Offset_B, "频差频率", "Offset"},
        {Label_Optsig_a, Label_OptSig_b, "可选信令", "Optional Signal"},
        {Label_S_info_a, Label_S_info_b, "信令编码", "Signal Code"},
        {Label_Spmute_a, Label_Spmute_b, "信令关系", "Speak Mute"},
    };
    // The A and B labels in each pair always get the same caption.
    for (const VfoCaption& c : vfoCaptions) {
        c.a.setCaption(zh ? c.zh : c.en);
        c.b.setCaption(zh ? c.zh : c.en);
    }
}

void frm_option::message(const PromptText& text) {
    common::showPrompt(services().messageBoxes, chinese(), text.zh, text.en, text.enTitle);
}

// Setting shownChannelCount_ to -1 means no count is shown, so the next Form_Activate rewrites the
// box for any non-negative count.
void frm_option::resetFormState() {
    VfoALow = VfoAHigh = VfoBLow = VfoBHigh = 0;
    ToneKeyTyped = false;
    shownChannelCount_ = -1;
    resetTransfer();
}

// LoadDefaults runs only after the image and reply rows are cleared and the transfer is reset, so
// the window opens on defaults with no earlier data.
void frm_option::Form_Load() {
    applyCaptions();
    centreInMain(1.48, 1.15);
    show();
    resetTransfer();
    // The window's own image and reply rows; the shared buffer belongs to
    // other windows.
    WriteImage = {};
    for (auto& row : engine.replyRows()) row.fill(0);
    LoadDefaults();
    ProgressBar1.setVisible(false);
}

void frm_option::Form_Activate() {
    // A count read or loaded into the box stays until ChannelCount itself
    // changes elsewhere (a channel file, the other editor's box).
    if (state_.ChannelCount != shownChannelCount_) showChannelCount();
}

// The count shown is recorded, so Form_Activate rewrites the box only when ChannelCount moves.
void frm_option::showChannelCount() {
    shownChannelCount_ = state_.ChannelCount;
    Text_chann_total.setText(CStr(static_cast<int>(state_.ChannelCount)));
}

// ---------------------------------------------------------------- defaults

void frm_option::fillVfoLists(Vfo& v) {
    // The tone lists are built from the shared ToneCodeList with the language's off text. Offset
    // starts at index 12, step at index 3, and the rest at index 0.
    const bool zh = chinese();
    const Items tones = toneItems(state_.ToneCodeList, zh ? "关" : "OFF");
    fill(v.txp, listItems(ListKind::TxPower, zh), 0);
    fill(v.rxTone, tones, 0);
    fill(v.txTone, tones, 0);
    fill(v.wn, listItems(ListKind::Bandwidth, zh), 0);
    fill(v.shift, listItems(ListKind::ShiftDirection, zh), 0);
    fill(v.offset, offsetItems(), 12);
    fill(v.scrambler, listItems(ListKind::Scrambler, zh), 0);
    fill(v.step, listItems(ListKind::Step, zh), 3);
    fill(v.optSig, listItems(ListKind::OptionalSignal, zh), 0);
    fill(v.speakMute, listItems(ListKind::SpeakMute, zh), 0);
    fill(v.signalCode, listItems(ListKind::SignalCode, zh), 0);
}

// Defaults for VFO A are 136 to 175 with text "136.02500", and for VFO B 400 to 471 with band list
// index 2. The four limit boxes take the shared band, with the upper value lowered by one: a
// BandHighMHz of 521 shows 520.
void frm_option::LoadDefaults() {
    const bool zh = chinese();
    Items bands;
    for (const VfoBand& b : kVfoBands) bands.push_back(b.name);

    VfoALow = 136;
    VfoAHigh = 175;
    VfoBLow = 400;
    VfoBHigh = 471;
    Text_Freq_a.setText(CStr(VfoALow) + ".02500");
    fill(Combo_Band_A, bands, 0);
    Text_Range_A.setText(bandRangeText(VfoALow, VfoAHigh));
    fillVfoLists(vfo_[0]);
    Text_Freq_b.setText(CStr(VfoBLow) + ".62500");
    fill(Combo_Band_B, bands, 2);
    Text_Range_B.setText(bandRangeText(VfoBLow, VfoBHigh));
    fillVfoLists(vfo_[1]);

    fill(Combo_tot, timeoutItems(), 3);
    fill(Combo_sql_le, listItems(ListKind::Squelch, zh), 5);
    fill(Combo_voice, listItems(ListKind::Voice, zh), 1);
    Check_radio.setValue(1);
    Check_ANI.setValue(1);
    Check_Alarm_Sound.setValue(1);
    Check_alarm_09old.setValue(0);
    Option_freq.setValue(true);
    Option_chann.setValue(false);
    // The box shows state_.ChannelCount as it is. Command_def sets that count to 128 before
    // calling this.
    showChannelCount();
    Option_band_a.setValue(true);
    Option_band_b.setValue(false);
    Check_tdr.setValue(1);
    Check_chann_menu.setValue(1);
    Check_chann_init.setValue(1);
    Check_chann_syn.setValue(0);
    fill(Combo_mdf_a, listItems(ListKind::DisplayMode, zh), 2);
    fill(Combo_mdf_b, listItems(ListKind::DisplayMode, zh), 1);
    fill(Combo_dtmfst, listItems(ListKind::DtmfSideTone, zh), 1);
    fill(Combo_vox, listItems(ListKind::Vox, zh), 0);
    fill(Combo_abr, listItems(ListKind::Backlight, zh), 3);
    fill(Combo_ring, listItems(ListKind::RingTime, zh), 5);
    fill(Combo_sc_rev, listItems(ListKind::ScanResume, zh), 0);
    fill(Combo_ptt_id, listItems(ListKind::PttId, zh), 0);
    fill(Combo_ptt_lt, listItems(ListKind::PttDelay, zh), 10);
    Check_Lock.setValue(0);
    Check_Autolk.setValue(0);
    Check_bcl.setValue(0);
    Check_Beep.setValue(1);
    fill(Combo_save, listItems(ListKind::PowerSave, zh), 3);
    // These three items are the same in both languages.
    fill(Combo_Tdr_ab, {"OFF", "A Band", "B Band"}, 0);
    fill(Combo_pf1, listItems(ListKind::SideKey, zh), 2);
    fill(Combo_pf2, listItems(ListKind::TopKey, zh), 1);
    fill(Combo_wt_led, listItems(ListKind::LedColour, zh), 3);
    fill(Combo_rx_led, listItems(ListKind::LedColour, zh), 1);
    fill(Combo_tx_led, listItems(ListKind::LedColour, zh), 2);
    Text_menu_pwd.setText("583160");
    const std::string low = CStr(state_.BandLowMHz);
    const std::string high = CStr(state_.BandHighMHz - 1);
    Text_pvfo_d0.setText(low);
    Text_pvfo_d1.setText(high);
    Text_pvfo_t0.setText(low);
    Text_pvfo_t1.setText(high);
}

// ---------------------------------------------------------------- interlocks

void frm_option::Check_chann_syn_Click() {
    // Checking the synchronous display clears dual watch. Checking dual watch does not clear the
    // synchronous display here.
    if (Check_chann_syn.value() == platform::CheckBox::Checked) Check_tdr.setValue(platform::CheckBox::Unchecked);
}

// The transmit band under dual watch can be chosen only while dual watch is checked.
void frm_option::Check_tdr_Click() { Combo_Tdr_ab.setEnabled(Check_tdr.value() == platform::CheckBox::Checked); }

void frm_option::Combo_Band_A_Click() { bandRule(vfo_[0]); }

void frm_option::Combo_Band_B_Click() { bandRule(vfo_[1]); }

// A band index outside kVfoBands, such as -1 when nothing is selected, keeps the old limits, but
// the range text is still rewritten. The frequency keeps its text when its whole MHz lies in [low,
// high). With low 400 and high 471, "470.5" stays and "471.0" becomes "400.02500".
void frm_option::bandRule(Vfo& v) {
    const int index = v.band.listIndex();
    if (index >= 0 && index < static_cast<int>(kVfoBands.size())) {
        const VfoBand& band = kVfoBands[static_cast<std::size_t>(index)];
        v.low = band.low;
        v.high = band.high;
        const double mhz = platform::Int(platform::Val(v.freq.text()));
        if (mhz < v.low || mhz >= v.high) v.freq.setText(CStr(v.low) + ".02500");
    }
    v.range.setText(bandRangeText(v.low, v.high));
}

// guardedListIndex gives an index only when the selection must change, and only then is the list
// reselected.
void frm_option::plainGuard(platform::ComboBox& list) {
    if (const auto i = guardedListIndex(list.listIndex(), list.listCount())) list.setListIndex(*i);
}

// The typed-key flag and whether the user made the change decide the result. The guard returns the
// flag's next value and, when needed, an index to select.
void frm_option::toneGuard(platform::ComboBox& list) {
    const ToneGuard g =
        editors::options::toneGuard(ToneKeyTyped, list.changeFromUser(), list.listIndex(), list.listCount());
    ToneKeyTyped = g.keyTypedAfter;
    if (g.select) list.setListIndex(*g.select);
}

// ---------------------------------------------------------------- entry checks

void frm_option::showCheck(CheckMessage m) {
    if (m == CheckMessage::PwdRange) {
        message(kPasswordRange);
    } else if (const PromptText* text = checkText(m)) {
        message(*text);
    }
}

// This runs on each edit. An out-of-range text brings the message, then focus, then the reset
// text, so the box never keeps a count outside the range.
void frm_option::Text_chann_total_Change() {
    if (countInRange(Text_chann_total.text())) return;
    showCheck(CheckMessage::Count);
    Text_chann_total.setFocus();
    Text_chann_total.setText(kCountResetText);
}

// Only here does a valid count reach shared state. The box's value is recorded as shown, so
// Form_Activate does not rewrite what the user typed.
void frm_option::Text_chann_total_LostFocus() {
    if (const auto count = channelCountOf(Text_chann_total.text())) {
        state_.ChannelCount = static_cast<std::int16_t>(*count);
        shownChannelCount_ = *count;
        return;
    }
    showCheck(CheckMessage::Count);
    Text_chann_total.setFocus();
    Text_chann_total.setText(kCountResetText);
}

// The verdict's text is written back even when the check passes. Focus returns to the box only on
// failure.
void frm_option::frequencyCheck(Vfo& v) {
    const FrequencyVerdict verdict = checkFrequency(v.freq.text(), {double(v.low), double(v.high), false});
    if (verdict.kind != FrequencyVerdict::Ok) {
        showCheck(CheckMessage::Freq);
        v.freq.setFocus();
    }
    v.freq.setText(verdict.text);
}

void frm_option::Text_Freq_a_LostFocus() { frequencyCheck(vfo_[0]); }

void frm_option::Text_Freq_b_LostFocus() { frequencyCheck(vfo_[1]); }

// A password that is not Ok shows the length or the range message and refocuses the box, and its
// text is left unchanged.
void frm_option::Text_menu_pwd_LostFocus() {
    const PasswordVerdict verdict = checkPassword(Text_menu_pwd.text());
    if (verdict == PasswordVerdict::Ok) return;
    showCheck(verdict == PasswordVerdict::Length ? CheckMessage::PwdLen : CheckMessage::PwdRange);
    Text_menu_pwd.setFocus();
}

// checkLimits sees which box was left, all four texts and the shared band. Its verdict rewrites
// all four boxes. The focus index follows the order rx low, rx high, tx low, tx high, which is the
// order of the boxes array below.
void frm_option::limitCheck(LimitBox left) {
    const LimitVerdict verdict =
        checkLimits(left, {Text_pvfo_d0.text(), Text_pvfo_d1.text(), Text_pvfo_t0.text(), Text_pvfo_t1.text()},
                    state_.BandLowMHz, state_.BandHighMHz);
    showCheck(verdict.message);
    Text_pvfo_d0.setText(verdict.texts.rxLow);
    Text_pvfo_d1.setText(verdict.texts.rxHigh);
    Text_pvfo_t0.setText(verdict.texts.txLow);
    Text_pvfo_t1.setText(verdict.texts.txHigh);
    if (!verdict.focus) return;
    const std::array<platform::TextBox*, 4> boxes{&Text_pvfo_d0, &Text_pvfo_d1, &Text_pvfo_t0, &Text_pvfo_t1};
    boxes[static_cast<std::size_t>(*verdict.focus)]->setFocus();
}

void frm_option::Text_pvfo_d0_LostFocus() { limitCheck(LimitBox::RxLow); }
void frm_option::Text_pvfo_d1_LostFocus() { limitCheck(LimitBox::RxHigh); }
void frm_option::Text_pvfo_t0_LostFocus() { limitCheck(LimitBox::TxLow); }
void frm_option::Text_pvfo_t1_LostFocus() { limitCheck(LimitBox::TxHigh); }

// ---------------------------------------------------------------- codec

VfoValues frm_option::vfoValues(const Vfo& v) const {
    VfoValues out;
    out.frequency = v.freq.text();
    out.offsetText = v.offset.text();
    out.rxTone = {v.rxTone.listIndex(), v.rxTone.text()};
    out.txTone = {v.txTone.listIndex(), v.txTone.text()};
    out.band = v.band.listIndex();
    out.shift = v.shift.listIndex();
    out.signalCode = v.signalCode.listIndex();
    out.speakMute = v.speakMute.listIndex();
    out.optionalSignal = v.optSig.listIndex();
    out.step = v.step.listIndex();
    out.scrambler = v.scrambler.listIndex();
    out.power = v.txp.listIndex();
    out.bandwidth = v.wn.listIndex();
    return out;
}

// The list and check fields come from the member-pointer tables, and the rest are set by hand.
// WriteImage is replaced as a whole using the shared record offsets.
void frm_option::EncodeImage() {
    OptionValues values;
    for (const auto& [member, list] : listControls()) values.*member = list->listIndex();
    for (const auto& [member, box] : checkControls()) values.*member = box->value() != 0;
    values.bandB = Option_band_b.value();
    values.channelMode = Option_chann.value();
    values.count = Text_chann_total.text();
    values.password = Text_menu_pwd.text();
    values.limits = {Text_pvfo_d0.text(), Text_pvfo_d1.text(), Text_pvfo_t0.text(), Text_pvfo_t1.text()};
    values.vfo = {vfoValues(vfo_[0]), vfoValues(vfo_[1])};
    WriteImage = encodeOptionImage(values, state_.OptionOffsets);
}

// Decoding reads only WriteImage. Callers fill it first, from the reply rows or from a file.
void frm_option::DecodeImage() {
    const OptionValues values = decodeOptionRecord(WriteImage, state_.OptionOffsets);
    // A key typed earlier must not turn a decoded tone into OFF.
    ToneKeyTyped = false;
    // The order decides what the interlocks leave: dual watch before the
    // synchronous display, each VFO's frequency before its band.
    select(Combo_tot, values.timeout);
    select(Combo_sql_le, values.squelch);
    selectOne(Option_chann, Option_freq, values.channelMode);
    Text_chann_total.setText(values.count);
    selectOne(Option_band_b, Option_band_a, values.bandB);
    setCheck(Check_tdr, values.tdr);
    // The three channel-mode checks are all cleared before the set ones are checked.
    Check_chann_menu.setValue(0);
    Check_chann_init.setValue(0);
    Check_chann_syn.setValue(0);
    if (values.channMenu) Check_chann_menu.setValue(1);
    if (values.channInit) Check_chann_init.setValue(1);
    if (values.channSyn) Check_chann_syn.setValue(1);
    Check_alarm_09old.setValue(values.alarm09Old ? 1 : 0);
    select(Combo_mdf_a, values.displayA);
    select(Combo_mdf_b, values.displayB);
    select(Combo_dtmfst, values.dtmfSideTone);
    select(Combo_vox, values.vox);
    select(Combo_abr, values.backlight);
    select(Combo_ring, values.ring);
    select(Combo_sc_rev, values.scanResume);
    select(Combo_ptt_id, values.pttId);
    select(Combo_ptt_lt, values.pttDelay);
    setCheck(Check_Lock, values.lock);
    setCheck(Check_Autolk, values.autoLock);
    setCheck(Check_bcl, values.bcl);
    setCheck(Check_Beep, values.beep);
    select(Combo_save, values.save);
    setCheck(Check_Alarm_Sound, values.alarmSound);
    setCheck(Check_radio, values.radio);
    setCheck(Check_ANI, values.ani);
    select(Combo_Tdr_ab, values.tdrBand);
    select(Combo_wt_led, values.waitLed);
    select(Combo_rx_led, values.rxLed);
    select(Combo_tx_led, values.txLed);
    Text_menu_pwd.setText(values.password);
    Text_pvfo_d0.setText(values.limits[0]);
    Text_pvfo_d1.setText(values.limits[1]);
    Text_pvfo_t0.setText(values.limits[2]);
    Text_pvfo_t1.setText(values.limits[3]);
    // After a read, the VFOs are taken from rows 10 and 12 of the image.
    decodeVfo(vfo_[0], 10);
    decodeVfo(vfo_[1], 12);
}

void frm_option::decodeVfo(Vfo& v, int frequencyRow) {
    const VfoValues values = decodeVfoRows(WriteImage, frequencyRow);
    v.freq.setText(values.frequency);
    select(v.offset, values.offsetIndex);
    // A tone with no matching item is shown as text with the list index set to -1.
    auto tone = [](platform::ComboBox& list, const ToneShown& shown) {
        if (shown.isText()) {
            list.setText(shown.text);
            list.setListIndex(-1);
        } else {
            select(list, shown.index);
        }
    };
    tone(v.rxTone, values.rxTone);
    tone(v.txTone, values.txTone);
    // Selecting the band runs its rule on the frequency just set, also when
    // the index is the one already shown.
    select(v.band, values.band);
    select(v.shift, values.shift);
    select(v.signalCode, values.signalCode);
    select(v.speakMute, values.speakMute);
    select(v.optSig, values.optionalSignal);
    select(v.step, values.step);
    select(v.scrambler, values.scrambler);
    select(v.txp, values.power);
    select(v.wn, values.bandwidth);
}

// EncodeImage reads these pairs, but DecodeImage sets the same lists one by one. A list added here
// also needs its select call there.
std::vector<std::pair<int OptionValues::*, const platform::ComboBox*>> frm_option::listControls() const {
    return {{&OptionValues::squelch, &Combo_sql_le},     {&OptionValues::tdrBand, &Combo_Tdr_ab},
            {&OptionValues::timeout, &Combo_tot},        {&OptionValues::save, &Combo_save},
            {&OptionValues::vox, &Combo_vox},            {&OptionValues::backlight, &Combo_abr},
            {&OptionValues::ring, &Combo_ring},          {&OptionValues::dtmfSideTone, &Combo_dtmfst},
            {&OptionValues::scanResume, &Combo_sc_rev},  {&OptionValues::pttId, &Combo_ptt_id},
            {&OptionValues::pttDelay, &Combo_ptt_lt},    {&OptionValues::displayA, &Combo_mdf_a},
            {&OptionValues::displayB, &Combo_mdf_b},     {&OptionValues::waitLed, &Combo_wt_led},
            {&OptionValues::rxLed, &Combo_rx_led},       {&OptionValues::txLed, &Combo_tx_led}};
}

// As with the lists, these pairs feed only EncodeImage, and DecodeImage sets each box by name.
std::vector<std::pair<bool OptionValues::*, const platform::CheckBox*>> frm_option::checkControls() const {
    return {{&OptionValues::tdr, &Check_tdr},
            {&OptionValues::beep, &Check_Beep},
            {&OptionValues::ani, &Check_ANI},
            {&OptionValues::bcl, &Check_bcl},
            {&OptionValues::autoLock, &Check_Autolk},
            {&OptionValues::lock, &Check_Lock},
            {&OptionValues::channMenu, &Check_chann_menu},
            {&OptionValues::channInit, &Check_chann_init},
            {&OptionValues::alarmSound, &Check_Alarm_Sound},
            {&OptionValues::radio, &Check_radio},
            {&OptionValues::channSyn, &Check_chann_syn},
            {&OptionValues::alarm09Old, &Check_alarm_09old}};
}

// The reply blocks are copied into WriteImage and then decoded, so a later Write or Save starts
// from what was read.
void frm_option::DecodeBlocks() {
    copyReplyBlocks(engine.replyRows(), WriteImage);
    DecodeImage();
}

// ---------------------------------------------------------------- commands

void frm_option::Command_read_Click() {
    if (engine.refuseIfBusy()) return;
    engine.beginRead();
}

void frm_option::Command_write_Click() {
    if (engine.refuseIfBusy()) return;
    // Encoding happens only once the engine has agreed, so a refused Write leaves WriteImage as it
    // was.
    EncodeImage();
    engine.beginWrite(writeRowsOf(WriteImage));
}

void frm_option::Command_open_Click() {
    if (engine.refuseIfBusy()) return;
    dialogs_[common::FileDialogKind::OpenMenu].showFor(common::FileOwner::Option);
}

void frm_option::Command_save_Click() {
    if (engine.refuseIfBusy()) return;
    dialogs_[common::FileDialogKind::SaveMenu].showFor(common::FileOwner::Option);
}

void frm_option::Command_def_Click() {
    if (engine.refuseIfBusy()) return;
    resetStatusLine();
    // The count is reset in shared state, so the other windows see 128 as well. LoadDefaults then
    // shows it in the box.
    state_.ChannelCount = 128;
    LoadDefaults();
}

void frm_option::Command_close_Click() {
    // Also refused in the retry pause: an abandoned write leaves VFO A's
    // frequency zeroed by the frames that precede it.
    closeUnlessUnderWay(kCloseRefused, {&dialogs_[common::FileDialogKind::OpenMenu],
                                        &dialogs_[common::FileDialogKind::SaveMenu]});
}

void frm_option::Form_QueryUnload(bool& cancel) { refuseClose(cancel, kCloseRefused); }

void frm_option::Form_Unload() { endTransferForExit(&kCloseRefused); }

// ---------------------------------------------------------------- transfer

void frm_option::readCompleted(radiolink::TransferEngine& e) {
    // The controls are filled before the done message appears.
    DecodeBlocks();
    showReadDone(e, kReadDoneLabel, kReadDoneBox);
}

void frm_option::writeCompleted(radiolink::TransferEngine& e) { showWriteDone(e, kWriteDoneBox, kWriteDoneLabel); }

// ---------------------------------------------------------------- files

void frm_option::Timer4_Timer() {
    common::FileRequest::poll(
        state_, common::RequestPair::Settings, common::FileOwner::Option, engine.underWay(),
        [this](const std::string& name) { LoadFromFile(name); }, [this](const std::string& name) { SaveToFile(name); });
}

void frm_option::showFileFailure(common::RowFileFailure failure) {
    const std::string text = common::RowTextFile::failureMessage(failure, chinese());
    common::showPrompt(services().messageBoxes, chinese(), text, text, "Operate Prompt");
}

void frm_option::SaveToFile(const std::string& fileName) {
    // The file gets what the controls show now, not the last image that was read.
    EncodeImage();
    const common::RowFileResult result = saveMenuFile(fileName, WriteImage);
    if (!result.ok()) {
        showFileFailure(result.failure);
        return;
    }
    message(kFileSavedBox);
}

void frm_option::LoadFromFile(const std::string& fileName) {
    // The whole file is checked first: nothing changes unless all 192
    // values are there and each is a byte.
    const common::RowFileData data = loadMenuFile(fileName, WriteImage);
    if (!data.ok()) {
        showFileFailure(data.failure);
        return;
    }
    // DecodeImage sets the VFOs from rows 10 and 12, and then rows 6 and 8 are decoded over them.
    // After a file load, those rows are what remains shown.
    DecodeImage();
    decodeVfo(vfo_[0], 6);
    decodeVfo(vfo_[1], 8);
    message(kFileLoadedBox);
    resetStatusLine();
}

}  // namespace editors::options
