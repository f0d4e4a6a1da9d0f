#pragma once
// The channel editor: the grid of the radio's channels with its in-cell
// editors, the transfer of the channel and name areas (record and name of
// each channel interleaved) and the channel file.
//
// The window keeps its own write image and receive rows, so nothing another
// window encodes or receives reaches its transfer, and the number of
// channels is fixed for a transfer when it starts.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/file_dialog.h"
#include "common/row_text_file.h"
#include "common/shared_state.h"
#include "editors/channels/channel_codec.h"
#include "editors/common/status_line_client.h"
#include "editors/common/transfer_form.h"
#include "link/transfer_engine.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/services.h"
#include "platform/timer.h"

namespace editors::channels {

inline constexpr int kMaxChannels = 128;
// A channel's row of the write image: the 16-byte record (or, just before
// its name frame, the name record) and the six name file codes.
inline constexpr std::size_t kImageColumns = 22;
using ChannelImageRow = std::array<std::uint8_t, kImageColumns>;

class frm_chann : public StatusLineClient, public TransferForm {
public:
    frm_chann(platform::Services& services, common::SharedState& state, radiolink::LinkContext& link,
              common::FileDialogs& dialogs);

    // ---- Controls
    platform::Frame Frame1{*this, "Frame1"};
    platform::Label Label_Range{Frame1, "Label_Range"};
    platform::Label Label1{Frame1, "Label1"};
    platform::TextBox Text1{Frame1, "Text1"};
    platform::Label Label2{Frame1, "Label2"};
    platform::TextBox Text2{Frame1, "Text2"};
    platform::Label Label3{Frame1, "Label3"};
    platform::TextBox Text3{Frame1, "Text3"};
    platform::Label Label4{Frame1, "Label4"};
    platform::TextBox Text4{Frame1, "Text4"};
    platform::Label Label_chann{*this, "Label_chann"};
    platform::Grid MSF_Chann{*this, "MSF_Chann"};
    platform::ComboBox Combo_edit{*this, "Combo_edit"};
    platform::TextBox Text_Edit{*this, "Text_Edit"};
    platform::ProgressBar ProgressBar1{*this, "ProgressBar1"};
    platform::Label Label_tr_count{*this, "Label_tr_count"};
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
    void Combo_edit_GotFocus();
    void Combo_edit_Change();
    void Combo_edit_Click();
    void Text_Edit_KeyPress(int& keyAscii);
    void Timer4_Timer() override;

    // ---- Procedures
    void FillRowDefaults();
    void ClearRowSettings(int row);
    void ClearRowData(int row);
    void PlaceCellEditor();
    void EncodeRow(int n);
    void EncodeName(int n);
    void RenderRow(int n);
    void RenderFileRow(int n);
    void DecodeBlocks();
    void DecodeNameBlocks();
    void SaveToFile(const std::string& fileName);
    void LoadFromFile(const std::string& fileName);

    // ---- What the window holds
    const ChannelImageRow& writeImageRow(int n) const { return WriteImage[static_cast<std::size_t>(n)]; }
    const radiolink::ReplyRows& RxBlockBuffer() const { return engine.replyRows(); }
    const radiolink::ReplyRows& RxNameBuffer() const { return rxNameBuffer_; }

    // ---- TransferClient: the interleaved record and name steps
    int lastReadBlock(int standard) override;
    int lastWriteBlock(int standard) override;
    void onIdentAccepted(radiolink::TransferEngine& engine) override;
    void onReadReply(radiolink::TransferEngine& engine) override;
    void onWriteAck(radiolink::TransferEngine& engine) override;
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
    enum class CellEditor { None, List, Text };

    struct Vars {
        // The cell last clicked and the list editor's saved text.
        int editRow = 1;
        int editCol = 1;
        std::string savedComboText;
        // The editor placed by the last click and the cell it belongs to.
        CellEditor editor = CellEditor::None;
        int editorRow = 0;
        int editorCol = 0;
        int transferCount = 0;
        // The grid rows as they were when Write was pressed: the write and
        // its retries send these, whatever the grid shows meanwhile.
        std::vector<ChannelRowTexts> pressedRows;
    } v;

    void encodeRow(int n, const ChannelRowTexts& texts);
    void encodeName(int n, const std::string& name);
    void takePressedRows();
    void encodePressedRow(int n);
    void encodePressedName(int n);
    // Grid rows and labels from ChannelCount (the activation's work).
    void labelRows();
    // Channels the grid holds now: ChannelCount within 1 to 128 and the grid.
    int gridChannels() const;
    // Row n of the grid is a channel with a row of the write image.
    bool isChannelRow(int n) const;
    std::string cell(int row, int col) const;
    void setCell(int row, int col, const std::string& text);
    bool filled(int row, int col) const;
    ChannelRowTexts rowTexts(int row) const;
    void setRowTexts(int row, const ChannelRowTexts& texts);
    void setBandLimits(const std::string& bandText);
    void placeOver(platform::Control& editor, bool withHeight);
    void openListEditor(const std::string& cellText, std::span<const std::string> items);
    void openTextEditor(const std::string& cellText);
    // Hides both editors, empties their texts and forgets the cell they served.
    void discardEditors();
    // An editor still open over its cell commits by the cell's leave rules;
    // true when the command that asks may go on.
    bool commitOpenEditors();
    // The band cell takes the picked band, and the frequency limits follow it.
    void commitBand(int row, std::string band);
    void commitReceiveFrequency(int row);
    void commitTransmitFrequency(int row);
    // The cell gets BandLowMHz as a frequency text; true when the limit was
    // a two- or three-digit number of MHz.
    bool resetToLowerLimit(int row, int col);
    void fillReceiveBuffers();
    void emptyChannelCells();
    void applyTexts();
    void layOut();
    void message(const std::string& zh, const std::string& en, const std::string& enTitle = "Operate prompt");
    // Why the channel file could not be saved or opened.
    void showFileFailure(common::RowFileFailure failure);
    bool chinese() const { return state_.LanguageChinese; }
    std::span<const std::string> toneList() const;

    common::SharedState& state_;
    common::FileDialogs& dialogs_;
    std::array<ChannelImageRow, kMaxChannels + 1> WriteImage{};
    radiolink::ReplyRows rxNameBuffer_{};
};

}  // namespace editors::channels
