// The earlier settings window: controls, captions, defaults, interlocks,
// entry checks and the buttons that do not transfer.
#include "editors/options_early/early_settings_window.h"

#include "common/prompt_box.h"
#include "editors/options/option_checks.h"
#include "editors/options/option_image.h"
#include "editors/options/option_lists.h"
#include "platform/vb_text.h"

namespace editors::options_early {

namespace {

const char* const kFreqMessageZh = "当前工作频率超出范围 ！";
const char* const kPwdRangeZh = " 效验码的有效数字为 000000 - 999999 ";
const char* const kPwdRangeEn = "  Available Password from 000000 to 999999 ";

// Only these five control kinds take a caption. The casts are tried in order, the first match gets
// the text, and any other control is passed over without effect.
void setControlCaption(platform::Control& c, const std::string& text) {
    if (auto* l = dynamic_cast<platform::Label*>(&c)) l->setCaption(text);
    else if (auto* b = dynamic_cast<platform::CheckBox*>(&c)) b->setCaption(text);
    else if (auto* o = dynamic_cast<platform::OptionButton*>(&c)) o->setCaption(text);
    else if (auto* f = dynamic_cast<platform::Frame*>(&c)) f->setCaption(text);
    else if (auto* k = dynamic_cast<platform::CommandButton*>(&c)) k->setCaption(text);
}

// One line of a frame: each control in the next column.
void slotRow(int row, std::initializer_list<platform::Control*> controls) {
    int col = 0;
    for (platform::Control* c : controls) c->setLayoutSlot({row, col++});
}

}  // namespace

// vfo_ holds VFO A's controls and then VFO B's, in the same member order, so index 0 is A and
// index 1 is B in every loop over it.
EarlySettingsWindow::EarlySettingsWindow(platform::Services& services, common::SharedState& state,
                                         radiolink::LinkContext& link, common::FileDialogs& dialogs,
                                         const std::string& formName, common::FileOwner owner)
    : TransferForm(services, formName, link, radiolink::TransferWindow::AdjModTune, *this),
      state_(state),
      dialogs_(dialogs),
      owner_(owner),
      vfo_{{{Text_Freq_a, Combo_txp_a, Combo_r_ctdcs_a, Combo_t_ctdcs_a, Combo_wn_a, Combo_sft_d_a, Combo_Offset_A,
              Combo_scr_a, Combo_step_a, Combo_Optsig_a, Combo_Spmute_a, Combo_S_info_a},
             {Text_Freq_b, Combo_txp_b, Combo_r_ctdcs_b, Combo_t_ctdcs_b, Combo_wn_b, Combo_sft_d_b, Combo_offset_b,
              Combo_scr_b, Combo_step_b, Combo_OptSig_b, Combo_Spmute_b, Combo_S_info_b}}} {
    // Each entry pairs a control with its Chinese and English caption; the null entry stands for
    // the window's own title. applyCaptions walks this list, so a control missing from it keeps
    // its design caption.
    captions_ = {
        {nullptr, "可选参数编辑", "Optional Features"},
        {&Command_read, "读 取", "Read"},
        {&Command_write, "写  入", "Write"},
        {&Command_def, "默 认", "Default"},
        {&Command_save, "保  存", "Save"},
        {&Command_open, "打  开", "Open"},
        {&Command_close, "关  闭", "Close"},
        {&Label_Tot, "发射超时定时器（秒）", "Time Out Timer(TOT)[S]"},
        {&Label_Sql, "静噪电平", "Squelch Level"},
        {&Label_Voice, "操作提示语音", "Voice Annunciation"},
        {&Frame_Mode, "当前工作模式", "Work Mode"},
        {&Option_freq, "频率", "Frequency "},
        {&Option_chann, "信道", "Channel"},
        {&Label_Cht, "信道数", "CHT"},
        {&Frame_band, "当前工作频段", "Work Band"},
        {&Option_band_a, "A 频段", "A Band"},
        {&Option_band_b, "B 频段", "B Bans"},
        {&Check_tdr, "启动双守", "TDR"},
        {&Frame_Chann, "信道模式下", "Channel Mode"},
        {&Check_chann_menu, "菜单设置", "Menu"},
        {&Check_chann_init, "复位操作", "Reset"},
        {&Check_chann_syn, "同步显示", "Synchr"},
        {&Label_Mdf_a, "A 段信道显示方式", "A Channel Disp Way"},
        {&Label_Mdf_b, "B 段信道显示方式", "B Channel Disp Way"},
        {&Label_Stdtmf, "DTMF侧音", "DTMF-ST"},
        {&Label_Vox, "声控发射", "VOX"},
        {&Label_Abr, "自动背光", "ABR"},
        {&Label_Ring, "振铃时间", "Ring_Time"},
        {&Label_Scan_rev, "扫描方式", "Scan_Rev"},
        {&Label_ptt_id, "PTT_ID", "PTT_ID"},
        {&Label_Ptt_Lt, "发ID延迟", "PTT_Delay"},
        {&Check_Lock, "键盘锁", "K_Lock"},
        {&Check_Autolk, "自动锁", "Auto Lock"},
        {&Check_bcl, "遇忙禁发", "BCL"},
        {&Check_Beep, "哔声", "Beep"},
        {&Label_save, "省电模式", "Save"},
        {&Check_comp, "压扩", "Comp"},
        {&Check_radio, "FM 调频收音机允许使用", "FM Radio Enabled"},
        {&Check_ANI, "身份码开关", "ANI"},
        {&Check_Alarm_Sound, "报警时本机是否发出报警声", "Alarm Sound"},
        {&Check_alarm_09old, "报警时是否兼容09系列旧版", "Alarm Compatible With RT9XX"},
        {&Label_TX_Band, "双守启动后发射选择", "TX Band Under TDR Star"},
        {&Label_PF1, "侧键自定义", "PF1"},
        {&Label_PF2, "顶键自定义", "PF2"},
        {&Label_WT_LED, "守侯背光", "Wait Back Light"},
        {&Label_RX_LED, "接收背光", "RX Back Light"},
        {&Label_TX_LED, "发射背光", "TX Back Light"},
        {&Label_MODE_PASS, "模式切换密码", "Mode Change Password"},
        {&Label_rf, "接收从", "RX From"},
        {&Label_rt, "到", "to"},
        {&Label_tf, "发射从", "TX From"},
        {&Label_tt, "到", "to"},
        {&Frame_A, "Ａ段频率模式", "A Band Frequency Mode"},
        {&Label_Freq_a, "当前频率", "Frequency"},
        {&Label_Txp_a, "发射功率", "TX Power"},
        {&Label_r_ctdcs_a, "接收哑音", "RX QT/DQT"},
        {&Label_t_ctdcs_a, "发射哑音", "TX QT/DQT"},
        {&Label_wn_a, "信道带宽", "W/N"},
        {&Label_sft_d_a, "频差方向", "SFT_D"},
        {&Label_step_a, "步进频率", "Step Frequency"},
        {&Label_scr_a, "保密通话", "Scrambler"},
        {&Label_Optsig_a, "可选信令", "Optional Signal"},
        {&Label_S_info_a, "信令编码", "Signal Code"},
        {&Label_Spmute_a, "信令关系", "Speak Mute"},
        {&Frame_B, "Ｂ段频率模式", "B Band Frequency Mode"},
        {&Label_Freq_b, "当前频率", "Frequency"},
        {&Label_txp_b, "发射功率", "TX Power"},
        {&Label_r_ctdcs_b, "接收哑音", "RX QT/DQT"},
        {&Label_t_ctdcs_b, "发射哑音", "TX QT/DQT"},
        {&Label_wn_b, "信道带宽", "W/N"},
        {&Label_sft_d_b, "频差方向", "SFT_D"},
        {&Label_step_b, "步进频率", "Step Frequency"},
        {&Label_scr_b, "保密通话", "Scrambler"},
        {&Label_OptSig_b, "可选信令", "Optional Signal"},
        {&Label_S_info_b, "信令编码", "Signal Code"},
        {&Label_Spmute_b, "信令关系", "Speak Mute"},
    };
    // The four unit labels read the same in both languages, so they are set here once rather than
    // through captions_.
    for (platform::Label* mhz : {&Label28, &Label33, &Label4, &Label8}) mhz->setCaption("MHZ");
    // Form_Load later calls LoadDefaults, which sets these texts again from earlyDefaults.
    Text_Freq_a.setText("136.02500");
    Text_Freq_b.setText("174.90000");
    Text_chann_total.setText("128");
    Text_pvfo_d0.setText("136");
    Text_pvfo_t0.setText("136");
    Text_pvfo_d1.setText("174");
    Text_pvfo_t1.setText("174");
    Text_menu_pwd.setText(kDefaultPassword);
    // Handlers are bound only after the texts above are set, so setting them cannot reach the
    // change handlers.
    bindHandlers();
    layOut();
}

// Connects each control event to its method. The four tone lists share one key flag and one change
// method; every other list goes through guard.
void EarlySettingsWindow::bindHandlers() {
    Command_read.onClick = [this] { Command_read_Click(); };
    Command_write.onClick = [this] { Command_write_Click(); };
    Command_def.onClick = [this] { Command_def_Click(); };
    Command_save.onClick = [this] { Command_save_Click(); };
    Command_open.onClick = [this] { Command_open_Click(); };
    Command_close.onClick = [this] { Command_close_Click(); };
    Check_chann_syn.onClick = [this] { Check_chann_syn_Click(); };
    Check_tdr.onClick = [this] { Check_tdr_Click(); };
    Check_comp.onClick = [this] { Check_comp_Click(); };
    Combo_scr_a.onClick = [this] { Combo_scr_a_Click(); };
    Combo_scr_b.onClick = [this] { Combo_scr_b_Click(); };
    Text_chann_total.onChange = [this] { Text_chann_total_Change(); };
    Text_chann_total.onLostFocus = [this] { Text_chann_total_LostFocus(); };
    Text_Freq_a.onLostFocus = [this] { Text_Freq_a_LostFocus(); };
    Text_Freq_b.onLostFocus = [this] { Text_Freq_b_LostFocus(); };
    Text_menu_pwd.onLostFocus = [this] { Text_menu_pwd_LostFocus(); };
    Text_pvfo_d0.onLostFocus = [this] { Text_pvfo_d0_LostFocus(); };
    Text_pvfo_d1.onLostFocus = [this] { Text_pvfo_d1_LostFocus(); };
    Text_pvfo_t0.onLostFocus = [this] { Text_pvfo_t0_LostFocus(); };
    Text_pvfo_t1.onLostFocus = [this] { Text_pvfo_t1_LostFocus(); };
    for (const VfoControls& c : vfo_) {
        for (platform::ComboBox* tone : {&c.rxTone, &c.txTone}) {
            // A key in any tone list of either VFO sets the window-wide flag that toneChange
            // reads.
            tone->onKeyPress = [this](int&) { v.ToneKeyPressed = true; };
            // The lambda captures a pointer to the window's own member control, so it stays valid
            // for the window's lifetime.
            tone->onChange = [this, tone] { toneChange(*tone); };
        }
        for (platform::ComboBox* combo : {&c.txp, &c.wn, &c.sftD, &c.offset, &c.scr, &c.step, &c.optsig, &c.spmute,
                                          &c.sInfo})
            combo->onChange = [this, combo] { guard(*combo); };
    }
    for (platform::ComboBox* combo :
         {&Combo_sql_le, &Combo_tot, &Combo_voice, &Combo_Tdr_ab, &Combo_save, &Combo_vox, &Combo_abr, &Combo_ring,
          &Combo_dtmfst, &Combo_sc_rev, &Combo_ptt_id, &Combo_ptt_lt, &Combo_mdf_a, &Combo_mdf_b, &Combo_pf1,
          &Combo_pf2, &Combo_wt_led, &Combo_rx_led, &Combo_tx_led})
        combo->onChange = [this, combo] { guard(*combo); };
}

void EarlySettingsWindow::layOut() {
    // The design's three columns of frames over the bar and the row of
    // buttons, as slots of six columns: at the design's twips the captions
    // of either language do not fit beside their lists. Inside a frame each
    // label stands left of its control; the option buttons and check boxes
    // share lines, so the window fits a 768-pixel screen.
    setWidth(12270 + chromeWidth());
    setHeight(9240 + chromeHeight());
    const auto place = [](platform::Control& c, int row, int col, int rowSpan, int colSpan) {
        c.setLayoutSlot({row, col, rowSpan, colSpan});
    };
    place(Frame1, 0, 0, 1, 2);
    place(Frame_Mode, 1, 0, 1, 2);
    place(Frame_band, 2, 0, 1, 2);
    place(Frame_Chann, 3, 0, 1, 2);
    // Frame5 spans two rows in the left column, beside Frame4 below VFO A.
    place(Frame5, 4, 0, 2, 2);
    place(Frame_A, 0, 2, 4, 2);
    place(Frame4, 4, 2, 2, 2);
    place(Frame_B, 0, 4, 4, 2);
    place(Frame6, 4, 4, 1, 2);
    place(Frame2, 5, 4, 1, 2);
    place(ProgressBar1, 6, 0, 1, 4);
    place(Label_tr_count, 6, 4, 1, 2);
    // The six buttons take one column each on row 7, filling all six slot columns.
    int col = 0;
    for (platform::CommandButton* button :
         {&Command_read, &Command_write, &Command_def, &Command_save, &Command_open, &Command_close})
        place(*button, 7, col++, 1, 1);
    setFooter({&ProgressBar1, &Label_tr_count, &Command_read, &Command_write, &Command_def, &Command_save,
               &Command_open, &Command_close});

    // From here on, rows and columns count inside each control's own frame, so several sequences
    // restart at 0.
    slotRow(0, {&Label_Tot, &Combo_tot});
    slotRow(1, {&Label_Sql, &Combo_sql_le});
    slotRow(2, {&Label_Voice, &Combo_voice});
    slotRow(0, {&Option_freq, &Option_chann, &Label_Cht, &Text_chann_total});
    slotRow(0, {&Option_band_a, &Option_band_b, &Check_tdr});
    slotRow(0, {&Check_chann_menu, &Check_chann_init, &Check_chann_syn});
    // Each display-mode list spans the two columns right of its label.
    place(Label_Mdf_a, 1, 0, 1, 1);
    place(Combo_mdf_a, 1, 1, 1, 2);
    place(Label_Mdf_b, 2, 0, 1, 1);
    place(Combo_mdf_b, 2, 1, 1, 2);
    // The lists one a line, the check boxes beside the first five.
    const std::array<std::pair<platform::Control*, platform::Control*>, 8> frame5Lists{
        {{&Label_Stdtmf, &Combo_dtmfst}, {&Label_Vox, &Combo_vox}, {&Label_Abr, &Combo_abr},
         {&Label_Ring, &Combo_ring}, {&Label_Scan_rev, &Combo_sc_rev}, {&Label_ptt_id, &Combo_ptt_id},
         {&Label_Ptt_Lt, &Combo_ptt_lt}, {&Label_save, &Combo_save}}};
    const std::array<platform::Control*, 5> frame5Checks{&Check_Lock, &Check_Autolk, &Check_bcl, &Check_Beep,
                                                         &Check_comp};
    // Rows 0 to 4 also carry a check box in column 2; rows 5 to 7 hold only a label and its list.
    for (std::size_t row = 0; row < frame5Lists.size(); ++row) {
        slotRow(static_cast<int>(row), {frame5Lists[row].first, frame5Lists[row].second});
        if (row < frame5Checks.size()) place(*frame5Checks[row], static_cast<int>(row), 2, 1, 1);
    }
    const std::array<std::array<platform::Label*, 10>, 2> vfoLabels{
        {{&Label_Freq_a, &Label_Txp_a, &Label_r_ctdcs_a, &Label_t_ctdcs_a, &Label_wn_a, &Label_step_a, &Label_scr_a,
          &Label_sft_d_a, &Label_Optsig_a, &Label_S_info_a},
         {&Label_Freq_b, &Label_txp_b, &Label_r_ctdcs_b, &Label_t_ctdcs_b, &Label_wn_b, &Label_step_b, &Label_scr_b,
          &Label_sft_d_b, &Label_OptSig_b, &Label_S_info_b}}};
    const std::array<platform::Label*, 2> spmuteLabels{&Label_Spmute_a, &Label_Spmute_b};
    const std::array<platform::Label*, 2> mhzLabels{&Label28, &Label33};
    // Pass k=0 lays out VFO A with Label28, and pass k=1 lays out VFO B with Label33.
    for (std::size_t k = 0; k < 2; ++k) {
        const VfoControls& c = vfo_[k];
        const auto& l = vfoLabels[k];
        slotRow(0, {l[0], &c.freq, mhzLabels[k]});
        slotRow(1, {l[1], &c.txp});
        slotRow(2, {l[2], &c.rxTone});
        slotRow(3, {l[3], &c.txTone});
        slotRow(4, {l[4], &c.wn});
        slotRow(5, {l[5], &c.step});
        slotRow(6, {l[6], &c.scr});
        slotRow(7, {l[7], &c.sftD, &c.offset});
        slotRow(8, {l[8], &c.optsig});
        slotRow(9, {l[9], &c.sInfo});
        slotRow(10, {spmuteLabels[k], &c.spmute});
    }
    slotRow(0, {&Label_TX_Band, &Combo_Tdr_ab});
    slotRow(1, {&Label_PF1, &Combo_pf1});
    slotRow(2, {&Label_PF2, &Combo_pf2});
    slotRow(3, {&Label_WT_LED, &Combo_wt_led});
    slotRow(4, {&Label_RX_LED, &Combo_rx_led});
    slotRow(5, {&Label_TX_LED, &Combo_tx_led});
    slotRow(6, {&Label_MODE_PASS, &Text_menu_pwd});
    slotRow(0, {&Check_ANI});
    slotRow(1, {&Check_Alarm_Sound});
    slotRow(2, {&Check_radio});
    slotRow(3, {&Check_alarm_09old});
    slotRow(0, {&Label_rf, &Text_pvfo_d0, &Label_rt, &Text_pvfo_d1, &Label4});
    slotRow(1, {&Label_tf, &Text_pvfo_t0, &Label_tt, &Text_pvfo_t1, &Label8});
}

// Reads the language once. Entries with a control go through setControlCaption, and the null entry
// sets the window title.
void EarlySettingsWindow::applyCaptions() {
    const bool zh = chinese();
    for (const Caption& c : captions_) {
        const std::string text = zh ? c.zh : c.en;
        if (c.control)
            setControlCaption(*c.control, text);
        else
            setCaption(text);
    }
}

// Every prompt picks its text by the window's current language.
void EarlySettingsWindow::message(const std::string& zh, const std::string& en, const std::string& enTitle) {
    common::showPrompt(services().messageBoxes, chinese(), zh, en, enTitle);
}

void EarlySettingsWindow::message(const options::PromptText& text) { message(text.zh, text.en, text.enTitle); }

// ---- Loading, activation, closing

void EarlySettingsWindow::resetFormState() {
    // Clears the window's flags, the tone key flag included, and then the transfer state.
    v = {};
    resetTransfer();
}

// Captions are applied before LoadDefaults, and the lists are filled in the chosen language
// through chinese().
void EarlySettingsWindow::Form_Load() {
    applyCaptions();
    centreInMain(1.48, 1.15);
    show();
    resetTransfer();
    // Zeroes reply rows 0 to 65, so no bytes from an earlier transfer remain for a later decode.
    for (int r = 0; r <= 65; ++r) engine.replyRows()[static_cast<std::size_t>(r)].fill(0);
    LoadDefaults();
    // The bar stays hidden until a transfer shows it.
    ProgressBar1.setVisible(false);
}

// Each activation shows the shared channel count, which Text_chann_total_LostFocus and
// Command_def_Click write.
void EarlySettingsWindow::Form_Activate() { Text_chann_total.setText(std::to_string(state_.ChannelCount)); }

void EarlySettingsWindow::Command_close_Click() {
    // Also refused in the retry pause: a write cut short leaves VFO A's
    // frequency zeroed in the radio.
    closeUnlessUnderWay(kCloseRefused, {&dialogs_[common::FileDialogKind::OpenMenu],
                                        &dialogs_[common::FileDialogKind::SaveMenu]});
}

void EarlySettingsWindow::Form_QueryUnload(bool& cancel) { refuseClose(cancel, kCloseRefused); }

void EarlySettingsWindow::Form_Unload() { endTransferForExit(&kCloseRefused); }

// Sets the shared count to 128 before LoadDefaults, which passes it to earlyDefaults.
void EarlySettingsWindow::Command_def_Click() {
    if (engine.refuseIfBusy()) return;
    resetStatusLine();
    state_.ChannelCount = 128;
    LoadDefaults();
}

// Refused during a transfer. The chosen name comes back through the poll in Timer4_Timer.
void EarlySettingsWindow::Command_open_Click() {
    if (engine.refuseIfBusy()) return;
    dialogs_[common::FileDialogKind::OpenMenu].showFor(owner_);
}

// Refused during a transfer, like Open. The name returns through the same poll to SaveToFile.
void EarlySettingsWindow::Command_save_Click() {
    if (engine.refuseIfBusy()) return;
    dialogs_[common::FileDialogKind::SaveMenu].showFor(owner_);
}

// ---- Lists and defaults

void EarlySettingsWindow::fillList(platform::ComboBox& combo, const std::vector<std::string>& items, int index) {
    // Clearing first means a refill replaces the items instead of adding to them.
    combo.clear();
    for (const auto& item : items) combo.addItem(item);
    combo.setListIndex(index);
}

void EarlySettingsWindow::fillList(platform::ComboBox& combo, EarlyList list, int index) {
    // Items are taken in the window's current language.
    fillList(combo, earlyItems(list, chinese()), index);
}

// Any nonzero value checks the box; zero clears it.
void EarlySettingsWindow::setBox(platform::CheckBox& box, int value) { box.setValue(value != 0 ? 1 : 0); }

void EarlySettingsWindow::fillVfoDefaults(const VfoControls& c, const VfoValues& d) {
    c.freq.setText(d.frequency);
    fillList(c.txp, EarlyList::Txp, d.txp);
    // The tone lists use toneItems_, which LoadDefaults rebuilds before calling this.
    fillList(c.rxTone, toneItems_, d.rxTone.index);
    fillList(c.txTone, toneItems_, d.txTone.index);
    fillList(c.wn, EarlyList::Wn, d.wn);
    fillList(c.sftD, EarlyList::SftD, d.sftD);
    fillList(c.offset, EarlyList::Offset, d.offset);
    fillList(c.scr, EarlyList::Scr, d.scr);
    fillList(c.step, EarlyList::Step, d.step);
    fillList(c.optsig, EarlyList::Optsig, d.optsig);
    fillList(c.spmute, EarlyList::Spmute, d.spmute);
    fillList(c.sInfo, EarlyList::SInfo, d.sInfo);
}

// Builds toneItems_ from the shared tone code list before the VFO lists are filled, since
// fillVfoDefaults reads it.
void EarlySettingsWindow::LoadDefaults() {
    const EarlySettings d = earlyDefaults(state_.BandLowMHz, state_.BandHighMHz, state_.ChannelCount);
    toneItems_ = options::toneItems(state_.ToneCodeList, "OFF");
    fillVfoDefaults(vfo_[0], d.vfoA);
    fillVfoDefaults(vfo_[1], d.vfoB);
    fillList(Combo_tot, EarlyList::Tot, d.tot);
    fillList(Combo_sql_le, EarlyList::Sql, d.sql);
    fillList(Combo_voice, EarlyList::Voice, d.voice);
    setBox(Check_radio, d.radio);
    setBox(Check_ANI, d.ani);
    setBox(Check_Alarm_Sound, d.alarmSound);
    setBox(Check_alarm_09old, d.alarm09old);
    // Defaults always start in frequency mode on band A, whatever earlyDefaults holds for these.
    Option_freq.setValue(true);
    Option_chann.setValue(false);
    Text_chann_total.setText(d.channTotal);
    Option_band_a.setValue(true);
    Option_band_b.setValue(false);
    setBox(Check_tdr, d.tdr);
    setBox(Check_chann_menu, d.channMenu);
    setBox(Check_chann_init, d.channInit);
    setBox(Check_chann_syn, d.channSyn);
    fillList(Combo_mdf_a, EarlyList::Mdf, d.mdfA);
    fillList(Combo_mdf_b, EarlyList::Mdf, d.mdfB);
    fillList(Combo_dtmfst, EarlyList::Dtmfst, d.dtmfst);
    fillList(Combo_vox, EarlyList::Vox, d.vox);
    fillList(Combo_abr, EarlyList::Abr, d.abr);
    fillList(Combo_ring, EarlyList::Ring, d.ring);
    fillList(Combo_sc_rev, EarlyList::ScRev, d.scRev);
    fillList(Combo_ptt_id, EarlyList::PttId, d.pttId);
    fillList(Combo_ptt_lt, EarlyList::PttLt, d.pttLt);
    setBox(Check_Lock, d.lock);
    setBox(Check_Autolk, d.autolk);
    setBox(Check_bcl, d.bcl);
    setBox(Check_Beep, d.beep);
    fillList(Combo_save, EarlyList::Save, d.save);
    setBox(Check_comp, d.comp);
    fillList(Combo_Tdr_ab, EarlyList::TdrAb, d.tdrAb);
    fillList(Combo_pf1, EarlyList::Pf1, d.pf1);
    fillList(Combo_pf2, EarlyList::Pf2, d.pf2);
    fillList(Combo_wt_led, EarlyList::Led, d.wtLed);
    fillList(Combo_rx_led, EarlyList::Led, d.rxLed);
    fillList(Combo_tx_led, EarlyList::Led, d.txLed);
    Text_menu_pwd.setText(d.password);
    Text_pvfo_d0.setText(d.pvfoD0);
    Text_pvfo_d1.setText(d.pvfoD1);
    Text_pvfo_t0.setText(d.pvfoT0);
    Text_pvfo_t1.setText(d.pvfoT1);
}

// ---- Interlocks and list guards

void EarlySettingsWindow::Check_chann_syn_Click() {
    // Synchronous display and dual watch are exclusive. Checking sync clears dual watch;
    // unchecking it changes nothing.
    if (Check_chann_syn.value() == 1) Check_tdr.setValue(0);
}

// The dual-watch transmit band list is enabled only while dual watch is checked.
void EarlySettingsWindow::Check_tdr_Click() { Combo_Tdr_ab.setEnabled(Check_tdr.value() == 1); }

void EarlySettingsWindow::Check_comp_Click() {
    // Checking the compander moves each scrambler with items to its first item; an empty list is
    // left alone.
    if (Check_comp.value() != 1) return;
    for (platform::ComboBox* scr : {&Combo_scr_a, &Combo_scr_b})
        if (scr->listCount() > 0) scr->setListIndex(0);
}

void EarlySettingsWindow::Combo_scr_a_Click() {
    // Any scrambler beyond the first item clears the compander, the other half of the interlock.
    if (Combo_scr_a.listIndex() > 0) Check_comp.setValue(0);
}

void EarlySettingsWindow::Combo_scr_b_Click() {
    if (Combo_scr_b.listIndex() > 0) Check_comp.setValue(0);
}

void EarlySettingsWindow::guard(platform::ComboBox& combo) {
    // The list is moved only when the helper returns an index; otherwise the current pick stands.
    if (const auto index = options::guardedListIndex(combo.listIndex(), combo.listCount())) combo.setListIndex(*index);
}

void EarlySettingsWindow::toneChange(platform::ComboBox& combo) {
    // A key typed in any tone list arms the guard for the next change of
    // any of them, whoever makes it; a text the window writes otherwise stays.
    const options::ToneGuard g = options::toneGuard(v.ToneKeyPressed, true, combo.listIndex(), combo.listCount());
    // The helper decides whether the flag stays armed after this change.
    v.ToneKeyPressed = g.keyTypedAfter;
    if (g.select) combo.setListIndex(*g.select);
}

// ---- Entry checks

void EarlySettingsWindow::Text_chann_total_Change() {
    // Checked on every change. An out-of-range count shows the count message, keeps focus and
    // resets the text to kCountResetText.
    if (options::countInRange(Text_chann_total.text())) return;
    message(*options::checkText(options::CheckMessage::Count));
    Text_chann_total.setFocus();
    Text_chann_total.setText(options::kCountResetText);
}

void EarlySettingsWindow::Text_chann_total_LostFocus() {
    // Only a text that channelCountOf accepts reaches the shared count, stored as a 16-bit value.
    if (const auto count = options::channelCountOf(Text_chann_total.text())) {
        state_.ChannelCount = static_cast<std::int16_t>(*count);
        return;
    }
    message(*options::checkText(options::CheckMessage::Count));
    Text_chann_total.setFocus();
    Text_chann_total.setText(options::kCountResetText);
}

// Checks the text against the shared band limits. The box gets the verdict's text back even on
// success, so a valid entry is rewritten in the verdict's form.
void EarlySettingsWindow::checkFrequency(platform::TextBox& box, bool vfoA) {
    const options::FrequencyVerdict verdict =
        options::checkFrequency(box.text(), {state_.BandLowMHz, state_.BandHighMHz, true});
    if (verdict.kind != options::FrequencyVerdict::Ok) {
        // VFO A's message has no English text.
        if (vfoA)
            common::showPrompt(services().messageBoxes, true, kFreqMessageZh, kFreqMessageZh);
        else
            message(*options::checkText(options::CheckMessage::Freq));
        box.setFocus();
    }
    box.setText(verdict.text);
}

void EarlySettingsWindow::Text_Freq_a_LostFocus() { checkFrequency(Text_Freq_a, true); }

void EarlySettingsWindow::Text_Freq_b_LostFocus() { checkFrequency(Text_Freq_b, false); }

void EarlySettingsWindow::Text_menu_pwd_LostFocus() {
    // A wrong length or range keeps focus in the box; Ok returns before setFocus.
    switch (options::checkPassword(Text_menu_pwd.text())) {
        case options::PasswordVerdict::Ok: return;
        case options::PasswordVerdict::Length: message(*options::checkText(options::CheckMessage::PwdLen)); break;
        case options::PasswordVerdict::Range: message(kPwdRangeZh, kPwdRangeEn, "Operate Prompt"); break;
    }
    Text_menu_pwd.setFocus();
}

void EarlySettingsWindow::checkLimit(int box) {
    // The boxes are in the same order as the texts passed in and written back, and verdict.focus
    // indexes this array.
    const std::array<platform::TextBox*, 4> boxes{&Text_pvfo_d0, &Text_pvfo_d1, &Text_pvfo_t0, &Text_pvfo_t1};
    const options::LimitVerdict verdict = options::checkLimits(
        static_cast<options::LimitBox>(box),
        {Text_pvfo_d0.text(), Text_pvfo_d1.text(), Text_pvfo_t0.text(), Text_pvfo_t1.text()}, state_.BandLowMHz,
        state_.BandHighMHz);
    if (verdict.message != options::CheckMessage::None) message(*options::checkText(verdict.message));
    const std::array<const std::string*, 4> texts{&verdict.texts.rxLow, &verdict.texts.rxHigh, &verdict.texts.txLow,
                                                  &verdict.texts.txHigh};
    // All four boxes are rewritten from the verdict, so leaving one limit box can change the
    // others too.
    for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i]->setText(*texts[i]);
    if (verdict.focus) boxes[static_cast<std::size_t>(*verdict.focus)]->setFocus();
}

// Each limit box passes its own LimitBox value, so checkLimits knows which entry was just left.
void EarlySettingsWindow::Text_pvfo_d0_LostFocus() { checkLimit(static_cast<int>(options::LimitBox::RxLow)); }
void EarlySettingsWindow::Text_pvfo_d1_LostFocus() { checkLimit(static_cast<int>(options::LimitBox::RxHigh)); }
void EarlySettingsWindow::Text_pvfo_t0_LostFocus() { checkLimit(static_cast<int>(options::LimitBox::TxLow)); }
void EarlySettingsWindow::Text_pvfo_t1_LostFocus() { checkLimit(static_cast<int>(options::LimitBox::TxHigh)); }

}  // namespace editors::options_early
