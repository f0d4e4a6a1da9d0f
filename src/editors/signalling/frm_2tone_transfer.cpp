// The 2-tone window's buttons, its transfer and its signalling file.
#include <algorithm>

#include "common/file_request.h"
#include "common/row_text_file.h"
#include "editors/signalling/frm_2tone.h"

namespace editors::signalling {

// ---- Buttons

void frm_2tone::Command_read_Click() {
    if (engine.refuseIfBusy()) return;
    engine.beginRead();
}

void frm_2tone::Command_write_Click() {
    // A refused Write leaves open editors as they are. Otherwise the values
    // they show are the ones to write, as if the user had clicked another
    // cell first.
    if (engine.refuseIfBusy()) return;
    if (!commitOpenEditors()) return;
    EncodeImage();
    radiolink::BlockRows rows{};
    for (std::size_t r = 0; r < writeImage_.size(); ++r)
        std::copy(writeImage_[r].begin(), writeImage_[r].end(), rows[r].begin());
    engine.beginWrite(rows);
}

void frm_2tone::Command_def_Click() {
    if (engine.refuseIfBusy()) return;
    resetStatusLine();
    LoadDefaults();
    // The boxes edit code 1 again, and the caption says so.
    selectDecodeCode(0);
}

// The window shows no file dialog of its own.
void frm_2tone::Command_open_Click() { engine.refuseIfBusy(); }

void frm_2tone::Command_save_Click() { engine.refuseIfBusy(); }

void frm_2tone::Command_close_Click() { closeUnlessUnderWay(kTransferBusy); }

void frm_2tone::Form_QueryUnload(bool& cancel) { refuseClose(cancel, kTransferBusy); }

void frm_2tone::Form_Unload() { endTransferForExit(nullptr); }

void frm_2tone::decodeReadReplies(radiolink::TransferEngine&) {
    // An editor left open over a cell must not write over what was read.
    discardEditors();
    DecodeBlocks();
}

// ---- The signalling file

void frm_2tone::Timer4_Timer() {
    common::FileRequest::poll(
        state_, common::RequestPair::Settings, common::FileOwner::TwoTone, engine.underWay(),
        [this](const std::string& name) { LoadFromFile(name); }, [this](const std::string& name) { SaveToFile(name); });
}

void frm_2tone::SaveToFile(const std::string& fileName) {
    if (!commitOpenEditors()) return;
    EncodeImage();
    const common::RowFileResult result =
        common::RowTextFile::save(fileName, common::RowTextFile::rowsOf(writeImage_, 0, kTwoToneFileRows - 1, 16));
    if (!result.ok()) {
        const std::string text = common::RowTextFile::failureMessage(result.failure, chinese());
        message(text, text, "Operate Prompt");
        return;
    }
    message("信令参数保存完毕 ！", "Complete storing Signal parameters.", "Operate Prompt");
}

void frm_2tone::LoadFromFile(const std::string& fileName) {
    // The whole file is checked before anything changes.
    const common::RowFileData data =
        common::RowTextFile::load(fileName, kTwoToneFileRows, 16, common::RowTextFile::kByteValues);
    if (!data.ok()) {
        const std::string text = common::RowTextFile::failureMessage(data.failure, chinese());
        message(text, text, "Operate Prompt");
        return;
    }
    discardEditors();
    // The file holds encode codes 1 to 9: they come into the encode grid.
    for (int r = 0; r < kTwoToneFileRows; ++r) {
        TwoToneRecord record{};
        const auto& values = data.rows[static_cast<std::size_t>(r)];
        for (std::size_t k = 0; k < record.size(); ++k) record[k] = static_cast<std::uint8_t>(values[k]);
        const auto cells = encodeCellsOf(record);
        MSF_Encode.setTextMatrix(r + 1, 1, cells[0]);
        MSF_Encode.setTextMatrix(r + 1, 2, cells[1]);
    }
    message("信令参数从文件调入成功 ！", "Succeed fold the Signal parameters from file.", "Operate Prompt");
    resetStatusLine();
}

}  // namespace editors::signalling
