/*
 * Declares the options editor window, which derives from StatusLineClient and TransferForm and
 * owns every control as a member built against its parent frame or the window itself. The two VFOs
 * are reached through vfo_, an array of reference bundles, so per-VFO procedures such as bandRule,
 * frequencyCheck and decodeVfo take one Vfo instead of naming the A or B controls. The transfer
 * base class reaches this window's progress bar and count label through the transferBar and
 * transferLabel overrides, and the engine is handed back through readCompleted and writeCompleted.
 * Shared settings come in through state_ and file choice through dialogs_, both held by reference.
 */
#pragma once
// The optional-settings editor: the radio's settings record and its two
// VFOs, their value lists, interlocks and entry checks, the transfer of the
// settings area and the .menu file.
//
// The window keeps its own image rows (the write layout after EncodeImage,
// the read layout after a read) and its engine's reply rows, so nothing
// another window encodes or receives reaches its transfer.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "common/file_dialog.h"
#include "common/row_text_file.h"
#include "common/shared_state.h"
#include "editors/common/status_line_client.h"
#include "editors/common/transfer_form.h"
#include "editors/options/option_checks.h"
#include "editors/options/option_codec.h"
#include "editors/options/option_image.h"
#include "editors/options/option_lists.h"
#include "link/transfer_engine.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/services.h"
#include "platform/timer.h"

namespace editors::options {

class frm_option : public StatusLineClient, public TransferForm {
public:
    // SharedState and FileDialogs are kept as references in state_ and dialogs_, so both must
    // outlive the window.
    frm_option(platform::Services& services, common::SharedState& state, radiolink::LinkContext& link,
               common::FileDialogs& dialogs);

    // ---- Controls, frame by frame
    platform::Frame Frame1{*this, "Frame1"};
    // Each control is built from its parent and a name. C++ constructs members in declaration
    // order, so each frame must stay declared above the controls that take it as parent; moving a
    // frame below its children would hand them an unconstructed parent.
    platform::Label Label_Tot{Frame1, "Label_Tot"};
    platform::ComboBox Combo_tot{Frame1, "Combo_tot"};
    platform::Label Label_Sql{Frame1, "Label_Sql"};
    platform::ComboBox Combo_sql_le{Frame1, "Combo_sql_le"};
    platform::Label Label_Vox{Frame1, "Label_Vox"};
    platform::ComboBox Combo_vox{Frame1, "Combo_vox"};

    platform::Frame Frame_Mode{*this, "Frame_Mode"};
    platform::OptionButton Option_freq{Frame_Mode, "Option_freq"};
    platform::OptionButton Option_chann{Frame_Mode, "Option_chann"};
    platform::Label Label_Cht{Frame_Mode, "Label_Cht"};
    platform::TextBox Text_chann_total{Frame_Mode, "Text_chann_total"};

    platform::Frame Frame_band{*this, "Frame_band"};
    platform::OptionButton Option_band_a{Frame_band, "Option_band_a"};
    platform::OptionButton Option_band_b{Frame_band, "Option_band_b"};
    platform::CheckBox Check_tdr{Frame_band, "Check_tdr"};

    platform::Frame Frame_Chann{*this, "Frame_Chann"};
    platform::CheckBox Check_chann_menu{Frame_Chann, "Check_chann_menu"};
    platform::CheckBox Check_chann_init{Frame_Chann, "Check_chann_init"};
    platform::CheckBox Check_chann_syn{Frame_Chann, "Check_chann_syn"};
    platform::Label Label_Mdf_a{Frame_Chann, "Label_Mdf_a"};
    platform::ComboBox Combo_mdf_a{Frame_Chann, "Combo_mdf_a"};
    platform::Label Label_Mdf_b{Frame_Chann, "Label_Mdf_b"};
    platform::ComboBox Combo_mdf_b{Frame_Chann, "Combo_mdf_b"};

    platform::Frame Frame5{*this, "Frame5"};
    platform::Label Label_Stdtmf{Frame5, "Label_Stdtmf"};
    platform::ComboBox Combo_dtmfst{Frame5, "Combo_dtmfst"};
    platform::Label Label_save{Frame5, "Label_save"};
    platform::ComboBox Combo_save{Frame5, "Combo_save"};
    platform::CheckBox Check_Lock{Frame5, "Check_Lock"};
    platform::Label Label_Ring{Frame5, "Label_Ring"};
    platform::ComboBox Combo_ring{Frame5, "Combo_ring"};
    platform::CheckBox Check_Autolk{Frame5, "Check_Autolk"};
    platform::Label Label_Scan_rev{Frame5, "Label_Scan_rev"};
    platform::ComboBox Combo_sc_rev{Frame5, "Combo_sc_rev"};
    platform::CheckBox Check_bcl{Frame5, "Check_bcl"};
    platform::Label Label_ptt_id{Frame5, "Label_ptt_id"};
    platform::ComboBox Combo_ptt_id{Frame5, "Combo_ptt_id"};
    platform::CheckBox Check_Beep{Frame5, "Check_Beep"};
    platform::Label Label_Ptt_Lt{Frame5, "Label_Ptt_Lt"};
    platform::ComboBox Combo_ptt_lt{Frame5, "Combo_ptt_lt"};

    platform::Frame Frame_A{*this, "Frame_A"};
    platform::Label Label_Freq_a{Frame_A, "Label_Freq_a"};
    platform::TextBox Text_Freq_a{Frame_A, "Text_Freq_a"};
    platform::Label Label28{Frame_A, "Label28"};
    platform::Label Label_Band_A{Frame_A, "Label_Band_A"};
    platform::ComboBox Combo_Band_A{Frame_A, "Combo_Band_A"};
    platform::Label Label_Range_A{Frame_A, "Label_Range_A"};
    platform::TextBox Text_Range_A{Frame_A, "Text_Range_A"};
    platform::Label Label_Txp_a{Frame_A, "Label_Txp_a"};
    platform::ComboBox Combo_txp_a{Frame_A, "Combo_txp_a"};
    platform::Label Label_r_ctdcs_a{Frame_A, "Label_r_ctdcs_a"};
    platform::ComboBox Combo_r_ctdcs_a{Frame_A, "Combo_r_ctdcs_a"};
    platform::Label Label_t_ctdcs_a{Frame_A, "Label_t_ctdcs_a"};
    platform::ComboBox Combo_t_ctdcs_a{Frame_A, "Combo_t_ctdcs_a"};
    platform::Label Label_wn_a{Frame_A, "Label_wn_a"};
    platform::ComboBox Combo_wn_a{Frame_A, "Combo_wn_a"};
    platform::Label Label_step_a{Frame_A, "Label_step_a"};
    platform::ComboBox Combo_step_a{Frame_A, "Combo_step_a"};
    platform::Label Label_sft_d_a{Frame_A, "Label_sft_d_a"};
    platform::ComboBox Combo_sft_d_a{Frame_A, "Combo_sft_d_a"};
    platform::Label Label_Offset_A{Frame_A, "Label_Offset_A"};
    platform::ComboBox Combo_Offset_A{Frame_A, "Combo_Offset_A"};
    platform::Label Label1{Frame_A, "Label1"};
    platform::Label Label_Optsig_a{Frame_A, "Label_Optsig_a"};
    platform::ComboBox Combo_Optsig_a{Frame_A, "Combo_Optsig_a"};
    platform::Label Label_S_info_a{Frame_A, "Label_S_info_a"};
    platform::ComboBox Combo_S_info_a{Frame_A, "Combo_S_info_a"};
    platform::Label Label_Spmute_a{Frame_A, "Label_Spmute_a"};
    platform::ComboBox Combo_Spmute_a{Frame_A, "Combo_Spmute_a"};

    platform::Frame Frame_B{*this, "Frame_B"};
    platform::Label Label_Freq_b{Frame_B, "Label_Freq_b"};
    platform::TextBox Text_Freq_b{Frame_B, "Text_Freq_b"};
    platform::Label Label33{Frame_B, "Label33"};
    platform::Label Label_Band_B{Frame_B, "Label_Band_B"};
    platform::ComboBox Combo_Band_B{Frame_B, "Combo_Band_B"};
    platform::Label Label_Range_B{Frame_B, "Label_Range_B"};
    platform::TextBox Text_Range_B{Frame_B, "Text_Range_B"};
    platform::Label Label_txp_b{Frame_B, "Label_txp_b"};
    platform::ComboBox Combo_txp_b{Frame_B, "Combo_txp_b"};
    platform::Label Label_r_ctdcs_b{Frame_B, "Label_r_ctdcs_b"};
    platform::ComboBox Combo_r_ctdcs_b{Frame_B, "Combo_r_ctdcs_b"};
    platform::Label Label_t_ctdcs_b{Frame_B, "Label_t_ctdcs_b"};
    platform::ComboBox Combo_t_ctdcs_b{Frame_B, "Combo_t_ctdcs_b"};
    platform::Label Label_wn_b{Frame_B, "Label_wn_b"};
    platform::ComboBox Combo_wn_b{Frame_B, "Combo_wn_b"};
    platform::Label Label_step_b{Frame_B, "Label_step_b"};
    platform::ComboBox Combo_step_b{Frame_B, "Combo_step_b"};
    platform::Label Label_sft_d_b{Frame_B, "Label_sft_d_b"};
    platform::ComboBox Combo_sft_d_b{Frame_B, "Combo_sft_d_b"};
    platform::Label Label_Offset_B{Frame_B, "Label_Offset_B"};
    platform::ComboBox Combo_offset_b{Frame_B, "Combo_offset_b"};
    platform::Label Label2{Frame_B, "Label2"};
    platform::Label Label_OptSig_b{Frame_B, "Label_OptSig_b"};
    platform::ComboBox Combo_OptSig_b{Frame_B, "Combo_OptSig_b"};
    platform::Label Label_S_info_b{Frame_B, "Label_S_info_b"};
    platform::ComboBox Combo_S_info_b{Frame_B, "Combo_S_info_b"};
    platform::Label Label_Spmute_b{Frame_B, "Label_Spmute_b"};
    platform::ComboBox Combo_Spmute_b{Frame_B, "Combo_Spmute_b"};

    platform::Frame Frame4{*this, "Frame4"};
    platform::Label Label_WT_LED{Frame4, "Label_WT_LED"};
    platform::ComboBox Combo_wt_led{Frame4, "Combo_wt_led"};
    platform::Label Label_RX_LED{Frame4, "Label_RX_LED"};
    platform::ComboBox Combo_rx_led{Frame4, "Combo_rx_led"};
    platform::Label Label_TX_LED{Frame4, "Label_TX_LED"};
    platform::ComboBox Combo_tx_led{Frame4, "Combo_tx_led"};
    platform::Label Label_Abr{Frame4, "Label_Abr"};
    platform::ComboBox Combo_abr{Frame4, "Combo_abr"};
    platform::Label Label_MODE_PASS{Frame4, "Label_MODE_PASS"};
    platform::TextBox Text_menu_pwd{Frame4, "Text_menu_pwd"};

    platform::Frame Frame6{*this, "Frame6"};
    platform::CheckBox Check_ANI{Frame6, "Check_ANI"};
    platform::CheckBox Check_Alarm_Sound{Frame6, "Check_Alarm_Sound"};
    platform::CheckBox Check_radio{Frame6, "Check_radio"};
    platform::Label Label_TX_Band{Frame6, "Label_TX_Band"};
    platform::ComboBox Combo_Tdr_ab{Frame6, "Combo_Tdr_ab"};

    // Hidden: the radio's frequency limits.
    platform::Frame Frame2{*this, "Frame2"};
    platform::Label Label_rf{Frame2, "Label_rf"};
    platform::TextBox Text_pvfo_d0{Frame2, "Text_pvfo_d0"};
    platform::Label Label_rt{Frame2, "Label_rt"};
    platform::TextBox Text_pvfo_d1{Frame2, "Text_pvfo_d1"};
    platform::Label Label4{Frame2, "Label4"};
    platform::Label Label_tf{Frame2, "Label_tf"};
    platform::TextBox Text_pvfo_t0{Frame2, "Text_pvfo_t0"};
    platform::Label Label_tt{Frame2, "Label_tt"};
    platform::TextBox Text_pvfo_t1{Frame2, "Text_pvfo_t1"};
    platform::Label Label8{Frame2, "Label8"};

    // Hidden: voice, keys and scramblers.
    platform::Frame Frame3{*this, "Frame3"};
    platform::Label Label_Voice{Frame3, "Label_Voice"};
    platform::ComboBox Combo_voice{Frame3, "Combo_voice"};
    platform::Label Label_PF1{Frame3, "Label_PF1"};
    platform::ComboBox Combo_pf1{Frame3, "Combo_pf1"};
    platform::Label Label_PF2{Frame3, "Label_PF2"};
    platform::ComboBox Combo_pf2{Frame3, "Combo_pf2"};
    platform::Label Label_scr_a{Frame3, "Label_scr_a"};
    platform::ComboBox Combo_scr_a{Frame3, "Combo_scr_a"};
    platform::Label Label_scr_b{Frame3, "Label_scr_b"};
    platform::ComboBox Combo_scr_b{Frame3, "Combo_scr_b"};

    // These controls take the window itself as parent, not a frame, so they sit outside every
    // frame above.
    platform::CheckBox Check_alarm_09old{*this, "Check_alarm_09old"};
    platform::ProgressBar ProgressBar1{*this, "ProgressBar1"};
    platform::Label Label_tr_count{*this, "Label_tr_count"};
    platform::CommandButton Command_read{*this, "Command_read"};
    platform::CommandButton Command_write{*this, "Command_write"};
    platform::CommandButton Command_def{*this, "Command_def"};
    platform::CommandButton Command_save{*this, "Command_save"};
    platform::CommandButton Command_open{*this, "Command_open"};
    platform::CommandButton Command_close{*this, "Command_close"};

    // ---- Handlers
    void Command_read_Click();
    void Command_write_Click();
    void Command_def_Click();
    void Command_save_Click();
    void Command_open_Click();
    void Command_close_Click();
    void Check_chann_syn_Click();
    void Check_tdr_Click();
    void Combo_Band_A_Click();
    void Combo_Band_B_Click();
    void Text_chann_total_Change();
    void Text_chann_total_LostFocus();
    void Text_Freq_a_LostFocus();
    void Text_Freq_b_LostFocus();
    void Text_menu_pwd_LostFocus();
    void Text_pvfo_d0_LostFocus();
    void Text_pvfo_d1_LostFocus();
    void Text_pvfo_t0_LostFocus();
    void Text_pvfo_t1_LostFocus();
    // Unlike the other handlers, this one overrides a base-class virtual, so it can be reached
    // through the base as well as through whatever binds it.
    void Timer4_Timer() override;

    // ---- Procedures
    void LoadDefaults();
    void EncodeImage();
    void DecodeImage();
    void DecodeBlocks();
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName);

    // ---- What the window holds
    const ImageRows& image() const { return WriteImage; }
    // The non-const overload lets a caller change the rows in place, and they are the same rows
    // this window's own transfer uses, in whichever layout they last took.
    ImageRows& image() { return WriteImage; }
    // These four limits start at 0. Vfo::low and Vfo::high are references, so a Vfo bound to these
    // fields sees and makes every change to them.
    int VfoALow = 0;
    int VfoAHigh = 0;
    int VfoBLow = 0;
    int VfoBHigh = 0;
    // Public flag that a caller may read or set between tone-list events.
    bool ToneKeyTyped = false;

    // ---- TransferClient
    void readCompleted(radiolink::TransferEngine& engine) override;
    void writeCompleted(radiolink::TransferEngine& engine) override;

protected:
    // Hands the TransferForm base this window's ProgressBar1 and Label_tr_count by reference, so
    // the base works on these controls and no copies.
    platform::ProgressBar& transferBar() override { return ProgressBar1; }
    platform::Label& transferLabel() override { return Label_tr_count; }
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    // The handler answers through cancel, a reference, so it can stop the unload by setting it.
    void Form_QueryUnload(bool& cancel) override;
    void resetFormState() override;

private:
    // One VFO's controls and band limits.
    struct Vfo {
        // Every member is a reference, so a Vfo must be fully bound when it is built, cannot be
        // reassigned afterwards, and owns nothing; it must not outlive the controls and ints it
        // refers to.
        platform::TextBox& freq;
        platform::ComboBox& band;
        platform::TextBox& range;
        platform::ComboBox& txp;
        platform::ComboBox& rxTone;
        platform::ComboBox& txTone;
        platform::ComboBox& wn;
        platform::ComboBox& step;
        platform::ComboBox& shift;
        platform::ComboBox& offset;
        platform::ComboBox& optSig;
        platform::ComboBox& signalCode;
        platform::ComboBox& speakMute;
        platform::ComboBox& scrambler;
        // These refer to ints kept outside the struct, so a procedure that changes a VFO's limits
        // through them changes those ints directly.
        int& low;
        int& high;
    };
    // An std::array of reference-holding structs needs every element built in the constructor's
    // initializer list. vfo_ is declared after all controls and the four limit ints, so everything
    // it binds to is already constructed by then.
    std::array<Vfo, 2> vfo_;

    // Connects control events to the handler members declared above.
    void bindHandlers();
    void layOut();
    void applyCaptions();
    // Taking a Vfo lets one body serve both VFOs. The reference is non-const, so these procedures
    // may change the bound controls and the limit ints.
    void bandRule(Vfo& v);
    void frequencyCheck(Vfo& v);
    void limitCheck(LimitBox left);
    // Both guards take a single list by reference, so each can be applied to any ComboBox
    // regardless of which frame or VFO it belongs to.
    void plainGuard(platform::ComboBox& list);
    void toneGuard(platform::ComboBox& list);
    void fillVfoLists(Vfo& v);
    // Const, so reading one VFO's controls into a VfoValues leaves the window unchanged.
    VfoValues vfoValues(const Vfo& v) const;
    // Takes the Vfo to fill and an int row index, so the same decoding serves either VFO given its
    // own row.
    void decodeVfo(Vfo& v, int frequencyRow);
    // The record's lists and check boxes with their values.
    std::vector<std::pair<int OptionValues::*, const platform::ComboBox*>> listControls() const;
    // Like listControls, each pair ties a field of OptionValues, reached through a member pointer,
    // to the control that shows it, so a caller can walk the pairs instead of naming each field.
    // The control pointers are const, so the pairs alone cannot change a control.
    std::vector<std::pair<bool OptionValues::*, const platform::CheckBox*>> checkControls() const;
    void showChannelCount();
    // These take a check result, a file failure or prompt text, which keeps the choice of message
    // in one place per kind of outcome.
    void showCheck(CheckMessage m);
    void showFileFailure(common::RowFileFailure failure);
    void message(const PromptText& text);
    // Reads the language choice from the shared state on every call, so this window follows a
    // change made elsewhere without keeping its own copy.
    bool chinese() const { return state_.LanguageChinese; }

    // Declared after every control and vfo_, so it is initialized last; no member initializer
    // above may use it.
    common::SharedState& state_;
    common::FileDialogs& dialogs_;
    // The braces value-initialize the rows before EncodeImage or a read fills them.
    ImageRows WriteImage{};
    // The ChannelCount the box last received from it.
    int shownChannelCount_ = -1;
};

}  // namespace editors::options
