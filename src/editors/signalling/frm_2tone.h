#pragma once
// The 2-tone editor: encode codes (tone pairs and their timings) on one tab,
// decode codes (decoders, the selected code's four tones, the reset time)
// on the other, the transfer of the 2-tone area and the signalling file.
//
// The window keeps its own write rows, reply rows and pages, so nothing
// another window encodes, clears or receives reaches its transfer.
#include <array>
#include <string>

#include "common/shared_state.h"
#include "editors/common/transfer_form.h"
#include "editors/signalling/tone_transfer_client.h"
#include "editors/signalling/two_tone_codec.h"
#include "link/transfer_engine.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/services.h"
#include "platform/timer.h"

namespace editors::signalling {

class frm_2tone : public ToneTransferClient, public TransferForm {
public:
    frm_2tone(platform::Services& services, common::SharedState& state, radiolink::LinkContext& link);

    // ---- Controls
    platform::TabStrip TabStrip1{*this, "TabStrip1"};
    platform::Frame Frame_encode{*this, "Frame_encode"};
    platform::Grid MSF_Encode{Frame_encode, "MSF_Encode"};
    platform::TextBox Text_Encode{Frame_encode, "Text_Encode"};
    platform::Label Label_1st{Frame_encode, "Label_1st"};
    platform::ComboBox Combo_Enc_ys1{Frame_encode, "Combo_Enc_ys1"};
    platform::Label Label_2nd{Frame_encode, "Label_2nd"};
    platform::ComboBox Combo_Enc_ys2{Frame_encode, "Combo_Enc_ys2"};
    platform::Label Label_gap{Frame_encode, "Label_gap"};
    platform::ComboBox Combo_enc_ys3{Frame_encode, "Combo_enc_ys3"};
    platform::Frame Frame_Decode{*this, "Frame_Decode"};
    platform::Grid MSF_Decode{Frame_Decode, "MSF_Decode"};
    platform::ComboBox Combo_Decode{Frame_Decode, "Combo_Decode"};
    platform::Frame Frame_Dec_xx{Frame_Decode, "Frame_Dec_xx"};
    platform::Label Label_A_tone{Frame_Dec_xx, "Label_A_tone"};
    platform::TextBox Text_A{Frame_Dec_xx, "Text_A"};
    platform::Label Label_B_Tone{Frame_Dec_xx, "Label_B_Tone"};
    platform::TextBox Text_B{Frame_Dec_xx, "Text_B"};
    platform::Label Label_C_Tone{Frame_Dec_xx, "Label_C_Tone"};
    platform::TextBox Text_C{Frame_Dec_xx, "Text_C"};
    platform::Label Label_D_Tone{Frame_Dec_xx, "Label_D_Tone"};
    platform::TextBox Text_D{Frame_Dec_xx, "Text_D"};
    platform::Label Label_Reset{Frame_Decode, "Label_Reset"};
    platform::ComboBox Combo_Dec_Res_Time{Frame_Decode, "Combo_Dec_Res_Time"};
    platform::ProgressBar ProgressBar1{*this, "ProgressBar1"};
    platform::Label Label_tr_count{*this, "Label_tr_count"};
    platform::CommandButton Command_read{*this, "Command_read"};
    platform::CommandButton Command_write{*this, "Command_write"};
    platform::CommandButton Command_def{*this, "Command_def"};
    platform::CommandButton Command_save{*this, "Command_save"};
    platform::CommandButton Command_open{*this, "Command_open"};
    platform::CommandButton Command_close{*this, "Command_close"};

    // ---- Handlers
    void TabStrip1_Click();
    void MSF_Encode_Click();
    void MSF_Encode_DblClick();
    void MSF_Encode_LeaveCell();
    void MSF_Decode_Click();
    void MSF_Decode_DblClick();
    void MSF_Decode_LeaveCell();
    void Text_A_LostFocus();
    void Text_B_LostFocus();
    void Text_C_LostFocus();
    void Text_D_LostFocus();
    void Command_read_Click();
    void Command_write_Click();
    void Command_def_Click();
    void Command_open_Click();
    void Command_save_Click();
    void Command_close_Click();
    void Timer4_Timer() override;

    // ---- Procedures
    void LoadDefaults();
    // The window into its write rows 0 to 47.
    const TwoToneImage& EncodeImage();
    // The window's reply rows 2 to 13 into the window.
    void DecodeBlocks();
    void StoreDecodeTones(int index);
    void ShowDecodeTones(int index);
    void SaveToFile(const std::string& fileName);
    void LoadFromFile(const std::string& fileName);

    // ---- What the window holds
    int SelectedDecodeIndex() const { return v.selectedDecodeIndex; }
    const DecodeToneTable& decodeToneTable() const { return v.tones; }
    const radiolink::ReplyRows& RxBlockBuffer() const { return engine.replyRows(); }
    const TwoToneImage& writeImage() const { return writeImage_; }

protected:
    void Form_Load() override;
    void Form_Unload() override;
    void Form_QueryUnload(bool& cancel) override;
    void resetFormState() override;

    // ---- ToneTransferClient
    platform::ProgressBar& transferBar() override { return ProgressBar1; }
    platform::Label& transferLabel() override { return Label_tr_count; }
    void decodeReadReplies(radiolink::TransferEngine& engine) override;

private:
    struct Cell {
        int row = 0;
        int col = 0;
        bool operator==(const Cell&) const = default;
    };

    struct Vars {
        std::string savedComboText;
        int selectedDecodeIndex = 0;
        DecodeToneTable tones{};
        // The cells the in-cell editors were opened for (row 0: none).
        Cell encodeEditorCell;
        Cell decodeEditorCell;
        bool restoringCombo = false;
    } v;

    void bindHandlers();
    void layOut();
    void applyTexts();
    // Selection-only lists: typing is undone and the saved item chosen again.
    void bindSelectionOnly(platform::ComboBox& combo, bool focusFirst);
    void restoreComboText(platform::ComboBox& combo, bool focusFirst);
    void toneBoxLostFocus(platform::TextBox& box);
    // Hides and empties both in-cell editors and forgets their cells.
    void discardEditors();
    // Editors still open over their cells commit by the cells' leave rules;
    // true when the command that asks may go on.
    bool commitOpenEditors();
    void PlaceEncodeCellEditor();
    void PlaceDecodeCellEditor();
    void openDecodeEditor(int row, int col);
    // Decode code `index` + 1 selected: its tones in the boxes and its number
    // in the frame's caption.
    void selectDecodeCode(int index);
    std::array<platform::TextBox*, 4> toneBoxes();
    std::array<platform::ComboBox*, 3> timingLists();
    TwoToneContents contents() const;
    void showContents(const TwoToneContents& c);
    void fillLists();
    void message(const std::string& zh, const std::string& en, const std::string& enTitle);
    bool chinese() const { return state_.LanguageChinese; }

    common::SharedState& state_;
    TwoToneImage writeImage_{};
};

}  // namespace editors::signalling
