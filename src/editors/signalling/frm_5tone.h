#pragma once
// The 5-tone selective-calling editor: the standards with their tone
// periods and tone tables, the encode list with its delays, the decode list
// with its call functions and option boxes; the area is read from 0x2400
// and written, tone tables included, from 0x2000.
//
// The window encodes into its own rows and reads into its engine's rows, so
// nothing another window encodes or receives reaches its transfer. Bytes of
// the area that no control holds go back to the radio as the window's last
// read brought them (0 before any read since the window opened).
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "editors/common/transfer_form.h"
#include "editors/signalling/five_tone_codec.h"
#include "editors/signalling/tone_transfer_client.h"
#include "link/transfer_engine.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/services.h"
#include "platform/timer.h"

namespace editors::signalling {

class frm_5tone : public ToneTransferClient, public TransferForm {
public:
    frm_5tone(platform::Services& services, common::SharedState& state, radiolink::LinkContext& link);

    // ---- Controls
    platform::TabStrip TabStrip1{*this, "TabStrip1"};

    platform::Frame Frame_std{*this, "Frame_std"};
    platform::Grid MSF_Chann{Frame_std, "MSF_Chann"};
    platform::ComboBox Combo_edit{Frame_std, "Combo_edit"};
    platform::Label Label_std_name{Frame_std, "Label_std_name"};
    platform::ComboBox Combo_stxh{Frame_std, "Combo_stxh"};
    std::deque<platform::Label> Label_code;
    std::deque<platform::Label> Label_freq;

    platform::Frame Frame_encode{*this, "Frame_encode"};
    platform::Grid MSF_Encode{Frame_encode, "MSF_Encode"};
    platform::TextBox Text_Encode{Frame_encode, "Text_Encode"};
    platform::ComboBox Combo_Encode{Frame_encode, "Combo_Encode"};
    platform::Label Label_enc_ys1{Frame_encode, "Label_enc_ys1"};
    platform::ComboBox Combo_Enc_ys1{Frame_encode, "Combo_Enc_ys1"};
    platform::Label Label_enc_ys2{Frame_encode, "Label_enc_ys2"};
    platform::ComboBox Combo_Enc_ys2{Frame_encode, "Combo_Enc_ys2"};
    platform::Label Label_enc_ys3{Frame_encode, "Label_enc_ys3"};
    platform::ComboBox Combo_enc_ys3{Frame_encode, "Combo_enc_ys3"};
    platform::Label Label_enc_ys4{Frame_encode, "Label_enc_ys4"};
    platform::ComboBox Combo_Enc_ys4{Frame_encode, "Combo_Enc_ys4"};

    platform::Frame Frame_Decode{*this, "Frame_Decode"};
    platform::Grid MSF_Decode{Frame_Decode, "MSF_Decode"};
    platform::TextBox Text_Decode{Frame_Decode, "Text_Decode"};
    platform::ComboBox Combo_Decode{Frame_Decode, "Combo_Decode"};
    platform::Frame Frame_Dec_xx{Frame_Decode, "Frame_Dec_xx"};
    platform::Label Label_F1{Frame_Dec_xx, "Label_F1"};
    platform::Label Label_F2{Frame_Dec_xx, "Label_F2"};
    platform::Label Label_F3{Frame_Dec_xx, "Label_F3"};
    platform::Label Label_Disp{Frame_Dec_xx, "Label_Disp"};
    platform::Label Label_led{Frame_Dec_xx, "Label_led"};
    platform::Label Label_ctrl{Frame_Dec_xx, "Label_ctrl"};
    platform::Label Label_Tishi{Frame_Dec_xx, "Label_Tishi"};
    platform::Label Label16{Frame_Dec_xx, "Label16"};
    platform::Label Label17{Frame_Dec_xx, "Label17"};
    platform::Label Label18{Frame_Dec_xx, "Label18"};
    platform::Label Label19{Frame_Dec_xx, "Label19"};
    platform::Label Label20{Frame_Dec_xx, "Label20"};
    platform::Label Label9{Frame_Dec_xx, "Label9"};
    // Element i of each array is frame i + 1.
    std::deque<platform::CheckBox> Check_Disp, Check_Led, Check_Kz, Check_Ts;
    std::deque<platform::CheckBox> Check_zh0, Check_zh1, Check_zh2, Check_zh3, Check_zh4;
    platform::Label Label_Reset_time{Frame_Decode, "Label_Reset_time"};
    platform::ComboBox Combo_Dec_Res_Time{Frame_Decode, "Combo_Dec_Res_Time"};
    platform::CheckBox Check_Dec_back{Frame_Decode, "Check_Dec_back"};
    platform::CheckBox Check_Dec_Bcl{Frame_Decode, "Check_Dec_Bcl"};
    platform::Label Label8{Frame_Decode, "Label8"};
    platform::ComboBox Combo_Dec_Back_Time{Frame_Decode, "Combo_Dec_Back_Time"};

    platform::ProgressBar ProgressBar1{*this, "ProgressBar1"};
    platform::Label Label_tr_count{*this, "Label_tr_count"};
    platform::CommandButton Command_read{*this, "Command_read"};
    platform::CommandButton Command_write{*this, "Command_write"};
    platform::CommandButton Command_def{*this, "Command_def"};
    platform::CommandButton Command_save{*this, "Command_save"};
    platform::CommandButton Command_open{*this, "Command_open"};
    platform::CommandButton Command_close{*this, "Command_close"};

    // ---- Handlers (window and standards tab)
    void TabStrip1_Click();
    void MSF_Chann_Click();
    void MSF_Chann_LeaveCell();
    void Combo_stxh_Click();
    void Check_Dec_back_Click();
    void Timer4_Timer() override;
    // ---- Handlers of the encode and decode lists
    void MSF_Encode_Click();
    void MSF_Encode_LeaveCell();
    void MSF_Encode_DblClick();
    void Text_Encode_Change();
    void MSF_Decode_Click();
    void MSF_Decode_LeaveCell();
    void MSF_Decode_DblClick();
    void Text_Decode_Change();
    // ---- Buttons
    void Command_read_Click();
    void Command_write_Click();
    void Command_def_Click();
    void Command_open_Click();
    void Command_save_Click();
    void Command_close_Click();

    // ---- Procedures
    void LoadDefaults();
    void LoadStandardDefaults();
    void FillDecodeTimeLists();
    void ShowToneFreqs();
    void ShowDecodeOptions(int entry);
    void StoreDecodeOptions(int entry);
    void PlaceCellEditor();
    void PlaceEncodeCellEditor();
    void PlaceDecodeCellEditor();
    void ClearEncodeRow(int row);
    void ClearDecodeRow(int row);
    // The window and the tone tables into the window's area rows.
    void EncodeImage();
    // Reply rows 2 to 21 (0x2400 to 0x28FF) into the controls.
    void DecodeBlocks();
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName);

    // ---- What the window holds
    int SelectedDecodeIndex() const { return v.selectedDecodeIndex; }
    const std::array<DecodeOptionRow, kFiveToneEntries>& DecodeOptionBytes() const { return v.decodeOptionBytes; }
    const FiveToneAreaImage& writeImage() const { return writeImage_; }
    const radiolink::ReplyRows& RxBlockBuffer() const { return engine.replyRows(); }

protected:
    void Form_Load() override;
    void Form_Unload() override;
    void Form_QueryUnload(bool& cancel) override;
    void resetFormState() override;

    // ToneTransferClient
    platform::ProgressBar& transferBar() override { return ProgressBar1; }
    platform::Label& transferLabel() override { return Label_tr_count; }
    void decodeReadReplies(radiolink::TransferEngine& engine) override;

private:
    enum class EditorKind { None, Text, List };
    // An in-cell editor and the cell it was laid over: it commits there only.
    struct CellEditor {
        EditorKind kind = EditorKind::None;
        int row = 0;
        int col = 0;
    };

    struct Vars {
        std::string savedComboText;
        int selectedDecodeIndex = 0;
        bool optionsUpdating = false;
        std::array<DecodeOptionRow, kFiveToneEntries> decodeOptionBytes{};
        // The entry Frame_Dec_xx names.
        int captionEntry = 1;
        CellEditor standardsEditor;
        CellEditor encodeEditor;
        CellEditor decodeEditor;
        // While a click moves the decode grid's current cell by code (the
        // header row takes two moves), a code refused at one move is told
        // once.
        bool movingDecodeCell = false;
        bool decodeCodeRefused = false;
    } v;

    void layOut();
    void layOutStandards();
    void layOutEncode();
    void layOutDecode();
    void applyTexts();
    void bindHandlers();
    // Hides and empties every in-cell editor, forgetting their cells.
    void discardEditors();
    // Editors still open over their cells commit by the cells' leave rules;
    // true when the command that asks may go on.
    bool commitOpenEditors();
    // Frame_Dec_xx names entry r in the form a selection writes.
    void captionDecodeEntry(int r);
    void placeOver(platform::Grid& grid, platform::Control& editor, bool withHeight);
    void openList(platform::Grid& grid, platform::ComboBox& combo, const std::vector<std::string>& items);
    void openText(platform::Grid& grid, platform::TextBox& box);
    void fillList(platform::ComboBox& combo, const std::vector<std::string>& items, int index);
    // The length rule of a code editor left with its text; false when the
    // leave is refused (the message shown, the editor back with the focus).
    bool commitCode(platform::Grid& grid, platform::TextBox& box, const CellEditor& editor, const char* zh,
                    const char* en);
    void checkCodeCharacters(const std::string& text, int count);
    void emptyBlankEncodeEntry(int row);
    void emptyBlankDecodeEntry(int row);
    std::array<FrameOptions, 3> optionBoxes() const;
    FiveToneSettings settings() const;
    void applySettings(const FiveToneSettings& s);
    std::vector<std::string> functionItems() const;
    void message(const std::string& zh, const std::string& en, const std::string& enTitle);
    bool chinese() const { return state_.LanguageChinese; }

    common::SharedState& state_;
    FiveToneAreaImage writeImage_{};
    // The area as the last completed read brought it: the base of the bytes
    // no control holds.
    FiveToneAreaImage readImage_{};
};

}  // namespace editors::signalling
