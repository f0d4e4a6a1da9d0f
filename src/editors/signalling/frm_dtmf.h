#pragma once
// The DTMF editor: fifteen encode codes in a grid, the digit timings and
// group code, the radio's own ID and state switches, the six remote-control
// codes and the two control IDs with their rights; the transfer of the DTMF
// area and the signalling file.
//
// The window keeps its own write rows and reply rows: nothing another window
// encodes, clears or receives reaches its transfer, and its defaults and
// grid edits touch no other window's rows.
#include <array>
#include <deque>
#include <string>

#include "common/file_dialog.h"
#include "common/shared_state.h"
#include "editors/common/status_line_client.h"
#include "editors/common/transfer_form.h"
#include "editors/signalling/dtmf_codec.h"
#include "link/transfer_engine.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/services.h"
#include "platform/timer.h"

namespace editors::signalling {

class frm_dtmf : public StatusLineClient, public TransferForm {
public:
    frm_dtmf(platform::Services& services, common::SharedState& state, radiolink::LinkContext& link,
             common::FileDialogs& dialogs);

    // ---- Controls
    platform::Frame Frame_encode{*this, "Frame_encode"};
    platform::Grid MSF_Encode{Frame_encode, "MSF_Encode"};
    platform::TextBox Text_Encode{Frame_encode, "Text_Encode"};
    platform::Label Label_dtmf_ontime{Frame_encode, "Label_dtmf_ontime"};
    platform::ComboBox Combo_Enc_ys1{Frame_encode, "Combo_Enc_ys1"};
    platform::Label Label_dtmf_offtime{Frame_encode, "Label_dtmf_offtime"};
    platform::ComboBox Combo_Enc_ys2{Frame_encode, "Combo_Enc_ys2"};
    platform::Label Label_Group_code{Frame_encode, "Label_Group_code"};
    platform::ComboBox Combo_Enc_qh{Frame_encode, "Combo_Enc_qh"};
    platform::Frame Frame_ANI_Code{Frame_encode, "Frame_ANI_Code"};
    platform::TextBox Text_Ani{Frame_ANI_Code, "Text_Ani"};
    platform::CheckBox Check_Ptt_P{Frame_ANI_Code, "Check_Ptt_P"};
    platform::CheckBox Check_Ptt_S{Frame_ANI_Code, "Check_Ptt_S"};
    platform::Frame Frame_State{Frame_encode, "Frame_State"};
    platform::CheckBox Check_RX{Frame_State, "Check_RX"};
    platform::CheckBox Check_TX{Frame_State, "Check_TX"};

    platform::Frame Frame_Ctrl{*this, "Frame_Ctrl"};
    platform::CheckBox Check_Ctrl_En{Frame_Ctrl, "Check_Ctrl_En"};
    platform::Label Label_xcjtyyybkj_2{Frame_Ctrl, "Label_xcjtyyybkj_2"};
    platform::Label Label_xcjtyyybkj_1{Frame_Ctrl, "Label_xcjtyyybkj_1"};
    platform::Label Label_PID{Frame_Ctrl, "Label_PID"};
    platform::TextBox Text_MID{Frame_Ctrl, "Text_MID"};
    platform::Label Label_SID{Frame_Ctrl, "Label_SID"};
    platform::TextBox Text_SID{Frame_Ctrl, "Text_SID"};
    // Index i: 0 inspection, 1 monitor, 2 stun, 3 kill, 4 revive.
    std::deque<platform::CheckBox> Check_M;
    std::deque<platform::CheckBox> Check_S;

    platform::Frame Frame_Decode{*this, "Frame_Decode"};
    platform::Label Label_xc{Frame_Decode, "Label_xc"};
    platform::TextBox Text_XC{Frame_Decode, "Text_XC"};
    platform::Label Label_jt{Frame_Decode, "Label_jt"};
    platform::TextBox Text_JT{Frame_Decode, "Text_JT"};
    platform::Label Label_bj{Frame_Decode, "Label_bj"};
    platform::TextBox Text_BJ{Frame_Decode, "Text_BJ"};
    platform::Label Label_yy{Frame_Decode, "Label_yy"};
    platform::TextBox Text_YY{Frame_Decode, "Text_YY"};
    platform::Label Label_yb{Frame_Decode, "Label_yb"};
    platform::TextBox Text_YB{Frame_Decode, "Text_YB"};
    platform::Label Label_kj{Frame_Decode, "Label_kj"};
    platform::TextBox Text_KJ{Frame_Decode, "Text_KJ"};

    platform::ProgressBar ProgressBar1{*this, "ProgressBar1"};
    platform::Label Label_tr_count{*this, "Label_tr_count"};
    platform::CommandButton Command_read{*this, "Command_read"};
    platform::CommandButton Command_write{*this, "Command_write"};
    platform::CommandButton Command_def{*this, "Command_def"};
    platform::CommandButton Command_save{*this, "Command_save"};
    platform::CommandButton Command_open{*this, "Command_open"};
    platform::CommandButton Command_close{*this, "Command_close"};

    // ---- Handlers
    void Check_Ctrl_En_Click();
    void Combo_Enc_ys1_Change();
    void Combo_Enc_ys2_Change();
    // Click and GotFocus of both timing lists.
    void saveComboText(platform::ComboBox& combo);
    // Change and LostFocus of the nine code boxes (Text_Ani_Change, ...).
    void codeBoxChange(platform::TextBox& box);
    void codeBoxLostFocus(platform::TextBox& box);
    void MSF_Encode_Click();
    void MSF_Encode_LeaveCell();
    void Text_Encode_Change();
    void Text_Encode_LostFocus();
    void Command_read_Click();
    void Command_write_Click();
    void Command_open_Click();
    void Command_save_Click();
    void Command_def_Click();
    void Command_close_Click();
    void Timer4_Timer() override;

    // ---- Procedures
    void PlaceEncodeCellEditor();
    // "" when the code passes, "ERROR" (after its message) when it does not.
    std::string ValidateCode(const std::string& s);
    void LoadDefaults();
    void EncodeImage();
    void DecodeBlocks();
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName);

    // ---- What the window holds
    const radiolink::BlockRows& WriteImage() const { return writeImage_; }
    const radiolink::ReplyRows& RxBlockBuffer() const { return engine.replyRows(); }
    // The nine code boxes in the order the decoder fills them.
    std::array<platform::TextBox*, 9> codeBoxes();
    // What the window shows, as the codec reads it.
    DtmfValues values() const;

    // ---- TransferClient
    void readCompleted(radiolink::TransferEngine& engine) override;
    void writeCompleted(radiolink::TransferEngine& engine) override;

protected:
    platform::ProgressBar& transferBar() override { return ProgressBar1; }
    platform::Label& transferLabel() override { return Label_tr_count; }
    void Form_Load() override;
    void Form_Unload() override;
    void Form_QueryUnload(bool& cancel) override;
    void resetFormState() override;

private:
    struct Vars {
        std::string SavedComboText;
        bool restoringCombo = false;
        // The cell the in-cell editor was laid over.
        int editorRow = 0;
        int editorCol = 0;
    } v;

    void layOut();
    void applyTexts();
    void fillTimingList(platform::ComboBox& combo);
    void selectionOnlyChange(platform::ComboBox& combo);
    void tooLongMessage();
    // Hides and empties the in-cell editor: a refill must not be overwritten
    // by text typed before it.
    void discardEditor();
    // An editor still open over its cell commits by the cell's leave rules;
    // true when the command that asks may go on.
    bool commitOpenEditors();
    void showValues(const DtmfValues& values);
    void message(const std::string& zh, const std::string& en, const std::string& enTitle = "Operate Prompt");
    bool chinese() const { return state_.LanguageChinese; }

    common::SharedState& state_;
    common::FileDialogs& dialogs_;
    radiolink::BlockRows writeImage_{};
};

}  // namespace editors::signalling
