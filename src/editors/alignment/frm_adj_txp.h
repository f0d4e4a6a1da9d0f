#pragma once
// The alignment editor: one page of the shared AlignmentTable at a time
// (four bands of up to 15 points), every value checked as it is typed or
// shown, the rule-made defaults, the transfer of the radio's alignment area
// (a write sends the preamble block first) and the .adj file.
//
// The window keeps its own write rows and its engine's reply rows; a write
// and its retries send the rows, the page and the all-pages choice taken
// when Write was pressed.
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "common/file_dialog.h"
#include "common/row_text_file.h"
#include "common/shared_state.h"
#include "editors/alignment/alignment_codec.h"
#include "editors/common/status_line_client.h"
#include "editors/common/transfer_form.h"
#include "link/transfer_engine.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/services.h"
#include "platform/timer.h"

namespace editors::alignment {

namespace detail {
// A control array of `count` members indexed from 0, made in place.
template <class C>
std::deque<C> controlArray(platform::Container& parent, const char* name, int count) {
    std::deque<C> members;
    for (int i = 0; i < count; ++i) members.emplace_back(parent, name, i);
    return members;
}
}  // namespace detail

class frm_Adj_Txp : public StatusLineClient, public TransferForm {
public:
    frm_Adj_Txp(platform::Services& services, common::SharedState& state, radiolink::LinkContext& link,
                common::FileDialogs& dialogs);

    // ---- Controls
    platform::TabStrip TabStrip1{*this, "TabStrip1"};
    platform::Frame Frame_Frame{*this, "Frame_Frame"};
    // One frame per band, band 0 at the left; in each, point i's caption
    // label and value box, point 0 at the top.
    std::deque<platform::Frame> Frame_B0{detail::controlArray<platform::Frame>(Frame_Frame, "Frame_B0", kBands)};
    std::deque<platform::Label> Label1{detail::controlArray<platform::Label>(Frame_B0[0], "Label1", kPointsShown)};
    std::deque<platform::TextBox> Text1{detail::controlArray<platform::TextBox>(Frame_B0[0], "Text1", kPointsShown)};
    std::deque<platform::Label> Label2{detail::controlArray<platform::Label>(Frame_B0[1], "Label2", kPointsShown)};
    std::deque<platform::TextBox> Text2{detail::controlArray<platform::TextBox>(Frame_B0[1], "Text2", kPointsShown)};
    std::deque<platform::Label> Label3{detail::controlArray<platform::Label>(Frame_B0[2], "Label3", kPointsShown)};
    std::deque<platform::TextBox> Text3{detail::controlArray<platform::TextBox>(Frame_B0[2], "Text3", kPointsShown)};
    std::deque<platform::Label> Label4{detail::controlArray<platform::Label>(Frame_B0[3], "Label4", kPointsShown)};
    std::deque<platform::TextBox> Text4{detail::controlArray<platform::TextBox>(Frame_B0[3], "Text4", kPointsShown)};
    platform::ProgressBar ProgressBar1{*this, "ProgressBar1"};
    platform::Label Label_tr_count{*this, "Label_tr_count"};
    platform::CommandButton Command_read{*this, "Command_read"};
    platform::CommandButton Command_write{*this, "Command_write"};
    platform::CommandButton Command_def{*this, "Command_def"};
    platform::CommandButton Command_save{*this, "Command_save"};
    platform::CommandButton Command_open{*this, "Command_open"};
    platform::CommandButton Command_close{*this, "Command_close"};
    platform::CheckBox Check_WR_addr{*this, "Check_WR_addr"};

    // ---- Handlers
    void TabStrip1_Click();
    void Text1_Change(int Index);
    void Text2_Change(int Index);
    void Text3_Change(int Index);
    void Text4_Change(int Index);
    void Command_read_Click();
    void Command_write_Click();
    void Command_def_Click();
    void Command_save_Click();
    void Command_open_Click();
    void Command_close_Click();
    void Timer4_Timer() override;

    // ---- Procedures
    void ShowPage();
    void ShowFreqPoints();
    void DecodeBlocks();
    void EncodeImage();
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName);

    // ---- What the window holds
    int AlignmentPage() const { return v.AlignmentPage; }
    platform::TextBox& valueBox(int band, int point);
    platform::Label& pointLabel(int band, int point);
    const AlignmentRows& writeImage() const { return WriteImage; }
    const radiolink::ReplyRows& RxBlockBuffer() const { return engine.replyRows(); }

    // ---- TransferClient: the preamble block, then the rows of the plan
    int lastWriteBlock(int standard) override;
    std::uint16_t writeStart(std::uint16_t standard) override;
    void onIdentAccepted(radiolink::TransferEngine& engine) override;
    void onWriteAck(radiolink::TransferEngine& engine) override;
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
        int AlignmentPage = 0;
        // The blocks of the write pressed last: its retries send the same.
        std::vector<WriteStep> writePlan;
    } v;

    void entryCheck(int band, int point);
    void layOut();
    void message(const std::string& zh, const std::string& en, const std::string& enTitle = "Operate prompt");
    // Why the alignment file could not be saved or opened.
    void showFileFailure(common::RowFileFailure failure);
    // Refuses Close or the close box while a transfer is under way.
    bool chinese() const { return state_.LanguageChinese; }

    common::SharedState& state_;
    common::FileDialogs& dialogs_;
    std::array<BandPoints, kBands> points_;
    AlignmentRows WriteImage{};
};

}  // namespace editors::alignment
