#pragma once
// The FM editor: the radio's 16 broadcast stations in a grid with an
// in-cell text editor, the two bands' frequency limits in four boxes, their
// transfer (stations from 0x3000, the band-limit block at 0x3F80) and the
// station file.
//
// The window keeps its own write image and receive rows, so nothing another
// window encodes, loads or receives reaches its transfer. The limit block
// goes back to the radio only as this window read it, edited in its boxes.
#include <array>
#include <cstdint>
#include <string>

#include "common/file_dialog.h"
#include "common/row_text_file.h"
#include "common/shared_state.h"
#include "editors/fm/fm_codec.h"
#include "editors/common/status_line_client.h"
#include "editors/common/transfer_form.h"
#include "link/transfer_engine.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/services.h"
#include "platform/timer.h"

namespace editors::fm {

// Rows 0 to 15: station n in row n - 1 (record and name file codes); row 16:
// the band-limit block (12 digits, then the four bytes read with them).
inline constexpr std::size_t kFmImageRows = kFmStations + 1;
inline constexpr std::size_t kLimitRow = kFmStations;
using FmImage = std::array<FmFileRow, kFmImageRows>;

class frm_FM : public StatusLineClient, public TransferForm {
public:
    frm_FM(platform::Services& services, common::SharedState& state, radiolink::LinkContext& link,
           common::FileDialogs& dialogs);

    // ---- Controls
    platform::Grid MSF_Chann{*this, "MSF_Chann"};
    platform::TextBox Text_Edit{*this, "Text_Edit"};
    platform::Label Lb_range{*this, "Lb_range"};
    platform::TextBox Text_pvfo1_FM{*this, "Text_pvfo1_FM"};
    platform::Label Lb_TO_FM{*this, "Lb_TO_FM"};
    platform::TextBox Text_pvfo2_FM{*this, "Text_pvfo2_FM"};
    platform::Label Label1{*this, "Label1"};
    platform::Label Label_A{*this, "Label_A"};
    platform::TextBox Text_pvfo1_A{*this, "Text_pvfo1_A"};
    platform::Label LB_TO_A{*this, "LB_TO_A"};
    platform::TextBox Text_pvfo2_A{*this, "Text_pvfo2_A"};
    platform::Label Label2{*this, "Label2"};
    platform::Label Label_B{*this, "Label_B"};
    platform::TextBox Text_pvfo1_B{*this, "Text_pvfo1_B"};
    platform::Label LB_TO_B{*this, "LB_TO_B"};
    platform::TextBox Text_pvfo2_B{*this, "Text_pvfo2_B"};
    platform::Label Label3{*this, "Label3"};
    platform::Label Label_chann{*this, "Label_chann"};
    platform::Label Label_tr_count{*this, "Label_tr_count"};
    platform::ProgressBar ProgressBar1{*this, "ProgressBar1"};
    platform::CommandButton Command_read{*this, "Command_read"};
    platform::CommandButton Command_write{*this, "Command_write"};
    platform::CommandButton Command_Clear{*this, "Command_Clear"};
    platform::CommandButton Command_save{*this, "Command_save"};
    platform::CommandButton Command_open{*this, "Command_open"};
    platform::CommandButton Command_close{*this, "Command_close"};

    // ---- Handlers
    void Command_read_Click();
    void Command_write_Click();
    void Command_Clear_Click();
    void Command_save_Click();
    void Command_open_Click();
    void Command_close_Click();
    void MSF_Chann_Click();
    void MSF_Chann_LeaveCell();
    void MSF_Chann_LostFocus();
    void MSF_Chann_Scroll();
    void Text_Edit_KeyPress(int& keyAscii);
    void Text_pvfo1_A_Change();
    void Text_pvfo2_A_Change();
    void Text_pvfo1_B_Change();
    void Text_pvfo2_B_Change();
    void Text_pvfo1_A_LostFocus();
    void Text_pvfo2_A_LostFocus();
    void Text_pvfo1_B_LostFocus();
    void Text_pvfo2_B_LostFocus();
    void Timer4_Timer() override;

    // ---- Procedures
    void PlaceCellEditor();
    void EncodeRow(int r);
    void DecodeBlocks();
    void RenderFileRow(int i);
    void SaveToFile(const std::string& fileName);
    void LoadFromFile(const std::string& fileName);

    // ---- What the window holds
    const FmImage& writeImage() const { return WriteImage; }
    const radiolink::ReplyRows& RxBlockBuffer() const { return engine.replyRows(); }

    // ---- TransferClient: the generic steps, with this window's texts
    void readCompleted(radiolink::TransferEngine& engine) override;
    void writeCompleted(radiolink::TransferEngine& engine) override;

protected:
    platform::ProgressBar& transferBar() override { return ProgressBar1; }
    platform::Label& transferLabel() override { return Label_tr_count; }
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    void Form_QueryUnload(bool& cancel) override;
    void resetFormState() override;

private:
    // One limit box and the texts of its checks.
    struct LimitBox {
        platform::TextBox* box;
        platform::TextBox* partner;  // the other box of the same band
        bool bandA;
        bool lower;
        const char* rangeZh;
        const char* rangeEn;
    };

    struct Vars {
        // The cell the in-cell editor was opened for; row 0 when none.
        int editorRow = 0;
        int editorCol = 0;
        // The band-limit block was read since the load: row 16 of the image
        // then holds the bytes the radio gave with it.
        bool limitBlockRead = false;
    } v;

    std::array<LimitBox, kLimitBoxes> limitBoxes();
    std::array<std::string, kLimitBoxes> limitTexts() const;
    void setLimitTexts(const std::array<std::string, kLimitBoxes>& texts);
    // Lo and Hi of a band from the shared limits.
    double bandLow(bool bandA) const;
    double bandHigh(bool bandA) const;
    void lengthCheck(platform::TextBox& box, bool bandA);
    void rangeCheck(const LimitBox& b);
    // Whether the limits may go to the radio; shows why not.
    bool limitsWritable();
    void labelRows();
    void setDefaultStations();
    void emptyStations();
    void setStation(int r, const FmStationTexts& texts);
    // EncodeRow for every station row.
    void encodeStations();
    // Hides the in-cell editor, empties it and forgets the cell it served.
    void discardEditor();
    // An editor still open over its cell commits by the cell's leave rules;
    // true when the command that asks may go on.
    bool commitOpenEditors();
    void commitFrequency(int r);
    void commitName(int r);
    void applyTexts();
    void layOut();
    void message(const std::string& zh, const std::string& en, const std::string& enTitle = "Operate prompt");
    void showFileFailure(common::RowFileFailure failure);
    bool chinese() const { return state_.LanguageChinese; }
    std::string cell(int r, int c) const { return MSF_Chann.textMatrix(r, c); }

    common::SharedState& state_;
    common::FileDialogs& dialogs_;
    FmImage WriteImage{};
};

}  // namespace editors::fm
