// The 5-tone window's buttons, its transfers and its file requests.
#include "common/file_request.h"
#include "common/row_text_file.h"
#include "editors/signalling/frm_5tone.h"

namespace editors::signalling {

void frm_5tone::Command_read_Click() {
    if (engine.refuseIfBusy()) return;
    engine.beginRead();
}

void frm_5tone::Command_write_Click() {
    // A refused Write leaves open editors as they are. Otherwise the values
    // they show are the ones to write, as if the user had clicked another
    // cell first; a code of the wrong length stops the write.
    if (engine.refuseIfBusy()) return;
    if (!commitOpenEditors()) return;
    EncodeImage();
    radiolink::BlockRows rows{};
    std::copy(writeImage_.begin(), writeImage_.end(), rows.begin());
    engine.beginWrite(rows);
}

void frm_5tone::Command_def_Click() {
    if (engine.refuseIfBusy()) return;
    resetStatusLine();
    LoadDefaults();
}

// The window shows no file dialog: Open and Save only tell of a transfer.
void frm_5tone::Command_open_Click() { engine.refuseIfBusy(); }

void frm_5tone::Command_save_Click() { engine.refuseIfBusy(); }

void frm_5tone::Command_close_Click() { closeUnlessUnderWay(kTransferBusy); }

void frm_5tone::Form_QueryUnload(bool& cancel) { refuseClose(cancel, kTransferBusy); }

void frm_5tone::Form_Unload() { endTransferForExit(nullptr); }

void frm_5tone::decodeReadReplies(radiolink::TransferEngine&) {
    // An editor left open over a cell must not commit its old text over
    // what was read.
    discardEditors();
    DecodeBlocks();
}

void frm_5tone::Timer4_Timer() {
    common::FileRequest::poll(
        state_, common::RequestPair::Settings, common::FileOwner::FiveTone, engine.underWay(),
        [this](const std::string& name) { LoadFromFile(name); }, [this](const std::string& name) { SaveToFile(name); });
}

void frm_5tone::LoadFromFile(const std::string& fileName) {
    // The whole file is checked before anything changes.
    const common::RowFileData data = common::RowTextFile::load(fileName, 9, 16, common::RowTextFile::kByteValues);
    if (!data.ok()) {
        const std::string text = common::RowTextFile::failureMessage(data.failure, chinese());
        message(text, text, "Operate Prompt");
        return;
    }
    // The file's rows are the first lines of the tone tables: the next write
    // or save encodes the window afresh, so no control changes.
    for (std::size_t r = 0; r < data.rows.size(); ++r)
        for (std::size_t c = 0; c < 16; ++c) writeImage_[r][c] = static_cast<std::uint8_t>(data.rows[r][c]);
    message("信令参数从文件调入成功 ！", "Succeed fold the Signal parameters from file.", "Operate Prompt");
    resetStatusLine();
}

void frm_5tone::SaveToFile(const std::string& fileName) {
    if (!commitOpenEditors()) return;
    EncodeImage();
    const common::RowFileResult result =
        common::RowTextFile::save(fileName, common::RowTextFile::rowsOf(writeImage_, 0, 8, 16));
    if (!result.ok()) {
        const std::string text = common::RowTextFile::failureMessage(result.failure, chinese());
        message(text, text, "Operate Prompt");
        return;
    }
    message("信令参数保存完毕 ！", "Complete storing Signal parameters.", "Operate Prompt");
}

}  // namespace editors::signalling
