// The DTMF editor's buttons, its transfer texts and the signalling file.
#include <algorithm>

#include "common/file_request.h"
#include "common/row_text_file.h"
#include "editors/signalling/frm_dtmf.h"

namespace editors::signalling {

// ---- Buttons

void frm_dtmf::Command_read_Click() {
    if (engine.refuseIfBusy()) return;
    engine.beginRead();
}

void frm_dtmf::Command_write_Click() {
    // A refused Write leaves an open editor as it is. Otherwise the code it
    // shows is the one to write, as if the user had clicked another cell first.
    if (engine.refuseIfBusy()) return;
    if (!commitOpenEditors()) return;
    EncodeImage();
    engine.beginWrite(writeImage_);
}

void frm_dtmf::Command_open_Click() {
    if (engine.refuseIfBusy()) return;
    dialogs_[common::FileDialogKind::OpenSig].showFor(common::FileOwner::Dtmf);
}

void frm_dtmf::Command_save_Click() {
    if (engine.refuseIfBusy()) return;
    dialogs_[common::FileDialogKind::SaveSig].showFor(common::FileOwner::Dtmf);
}

void frm_dtmf::Command_def_Click() {
    if (engine.refuseIfBusy()) return;
    LoadDefaults();
}

void frm_dtmf::Command_close_Click() {
    closeUnlessUnderWay(kTransferBusy, {&dialogs_[common::FileDialogKind::OpenSig],
                                        &dialogs_[common::FileDialogKind::SaveSig]});
}

void frm_dtmf::Form_QueryUnload(bool& cancel) { refuseClose(cancel, kTransferBusy); }

// Only the program's exit gets here during a transfer: the transfer ends
// with the window.
void frm_dtmf::Form_Unload() { endTransferForExit(nullptr); }

// ---- The transfer's texts

void frm_dtmf::readCompleted(radiolink::TransferEngine& e) {
    DecodeBlocks();
    showReadDone(e, kSignalReadDoneLabel, kReadDoneBox);
}

void frm_dtmf::writeCompleted(radiolink::TransferEngine& e) {
    showWriteDone(e, kSignalWriteDoneBox, kSignalWriteDoneLabel);
}

// ---- The signalling file

void frm_dtmf::Timer4_Timer() {
    common::FileRequest::poll(
        state_, common::RequestPair::Settings, common::FileOwner::Dtmf, engine.underWay(),
        [this](const std::string& name) { LoadFromFile(name); }, [this](const std::string& name) { SaveToFile(name); });
}

void frm_dtmf::SaveToFile(const std::string& fileName) {
    if (!commitOpenEditors()) return;
    EncodeImage();
    const common::RowFileResult result =
        common::RowTextFile::save(fileName, common::RowTextFile::rowsOf(writeImage_, 0, kDtmfFileRecords - 1, 16));
    if (!result.ok()) {
        const std::string text = common::RowTextFile::failureMessage(result.failure, chinese());
        message(text, text);
        return;
    }
    message("信令参数保存完毕 ！", "Complete storing Signal parameters.");
}

void frm_dtmf::LoadFromFile(const std::string& fileName) {
    // The whole file is checked before anything changes.
    const common::RowFileData data =
        common::RowTextFile::load(fileName, kDtmfFileRecords, 16, common::RowTextFile::kByteValues);
    if (!data.ok()) {
        const std::string text = common::RowTextFile::failureMessage(data.failure, chinese());
        message(text, text);
        return;
    }
    DtmfArea area{};
    for (int r = 0; r < kDtmfFileRecords; ++r) {
        for (int b = 0; b < 16; ++b) {
            const auto value =
                static_cast<std::uint8_t>(data.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(b)]);
            writeImage_[static_cast<std::size_t>(r)][static_cast<std::size_t>(b)] = value;
            area[static_cast<std::size_t>(16 * r + b)] = value;
        }
    }
    putAreaInReplyRows(area, engine.replyRows());
    DecodeBlocks();
    message("信令参数从文件调入成功 ！", "Succeed fold the Signal parameters from file.");
    resetStatusLine();
}

}  // namespace editors::signalling
