// The alignment editor's transfer (a write sends the preamble block, then
// the rows of its plan), the decoding of a read and the alignment file.
#include <algorithm>

#include "common/row_text_file.h"
#include "editors/alignment/frm_adj_txp.h"
#include "link/access_values.h"

namespace editors::alignment {

namespace {

// Only the Checked state counts as ticked; any other state of the box counts as unticked.
bool ticked(const platform::CheckBox& box) { return box.value() == platform::CheckBox::Checked; }

}  // namespace

// ---- Between the table and the rows

void frm_Adj_Txp::EncodeImage() {
    // The write callback reads WriteImage, not the table, so this copy must come before
    // beginWrite. Only rows and columns 0..15 change.
    for (std::size_t r = 0; r < kRows; ++r)
        for (std::size_t c = 0; c < kColumns; ++c) WriteImage[r][c] = state_.AlignmentTable[r][c];
}

void frm_Adj_Txp::DecodeBlocks() {
    // The decode always yields all 16 rows; rows whose reply never arrived come back as zeros.
    WriteImage = decodeReplies(engine.replyRows());
    // Only the span reaches the table: with the box unticked on page 2, only rows 8..11 change and
    // the other decoded rows are dropped.
    const RowSpan span = decodedRows(ticked(Check_WR_addr), v.AlignmentPage);
    for (int r = span.first; r <= span.last; ++r)
        for (std::size_t c = 0; c < kColumns; ++c)
            state_.AlignmentTable[static_cast<std::size_t>(r)][c] = WriteImage[static_cast<std::size_t>(r)][c];
    ShowPage();
}

// ---- The transfer

void frm_Adj_Txp::Command_read_Click() {
    // A true answer ends the click before any transfer begins.
    if (engine.refuseIfBusy()) return;
    engine.beginRead();
}

void frm_Adj_Txp::Command_write_Click() {
    if (engine.refuseIfBusy()) return;
    EncodeImage();
    // The plan is fixed at click time; later changes of page or tick do not affect this write.
    // lastWriteBlock and writeStart read this plan.
    v.writePlan = writePlan(ticked(Check_WR_addr), v.AlignmentPage);
    engine.beginWrite(
        kRows, [this](int r, int c) { return WriteImage[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; });
}

// The block count comes from the plan (16 for all pages, 4 for one page), whatever argument the
// engine passes.
int frm_Adj_Txp::lastWriteBlock(int) { return static_cast<int>(v.writePlan.size()); }

std::uint16_t frm_Adj_Txp::writeStart(std::uint16_t standard) {
    // For example, page 1 alone starts at 0x1F40; the engine's standard address is used only when
    // the plan is empty.
    return v.writePlan.empty() ? standard : v.writePlan.front().address;
}

void frm_Adj_Txp::onIdentAccepted(radiolink::TransferEngine& e) {
    // Reads take the generic path; only a write sends the preamble before any alignment block.
    if (!e.WriteMode) {
        e.genericIdentAccepted();
        return;
    }
    // The preamble block: its last four data bytes are what the frame
    // buffer still holds from the last alignment block sent.
    e.BlockIndex = 0;
    e.TxFrame[0] = radiolink::kAckByte;
    e.TxFrame[1] = radiolink::kWriteCommand;
    e.TxFrame[2] = static_cast<std::uint8_t>(radiolink::kPreambleAddress >> 8);
    e.TxFrame[3] = static_cast<std::uint8_t>(radiolink::kPreambleAddress & 0xFF);
    e.TxFrame[4] = 0x10;
    std::copy(radiolink::kPreambleBytes.begin(), radiolink::kPreambleBytes.end(), e.TxFrame.begin() + 5);
    e.TxLength = 21;
    e.StartSending();
}

void frm_Adj_Txp::onWriteAck(radiolink::TransferEngine& e) {
    const int k = e.BlockIndex;
    // Each acknowledgement sends one step. On a one-page write, acks 1..4 send steps 0..3 and the
    // fifth completes the write.
    if (k >= e.LastWriteBlock || k >= static_cast<int>(v.writePlan.size())) {
        e.completeWrite();
        return;
    }
    const std::string n = std::to_string(k + 1);
    setProgress(radiolink::progressPercent(k + 1, e.LastWriteBlock));
    setCounterText(chinese() ? "正在写入  " + n + "  数据块" : "Writing  " + n + "  Data Block");
    const WriteStep& step = v.writePlan[static_cast<std::size_t>(k)];
    // The data sent is the row the step names, not row k; on a page-1 write, step 0 carries row 4.
    e.prepareWriteFrame(step.address, e.writeRows()[static_cast<std::size_t>(step.row)].data());
    e.BlockIndex = k + 1;
    e.StartSending();
}

void frm_Adj_Txp::readCompleted(radiolink::TransferEngine& e) {
    // The table and boxes are updated before the completion messages appear.
    DecodeBlocks();
    showReadDone(e, {"调整参数读出正常 ！", "Read optional parameters in gear. "},
                 {"从对讲机中读取调整数据完毕 ！", "Complete reading the data from transceiver."});
}

void frm_Adj_Txp::writeCompleted(radiolink::TransferEngine& e) {
    showWriteDone(e, {"调整参数写入完毕 ！", "Complete writing optional parameters to the transceiver."},
                  {"调整参数写入完毕 ！", "Complete writing optional parameters "});
}

// ---- The alignment file

void frm_Adj_Txp::showFileFailure(common::RowFileFailure failure) {
    // failureMessage has already chosen the language, so one text fills both slots.
    const std::string text = common::RowTextFile::failureMessage(failure, chinese());
    message(text, text, "Operate Prompt");
}

void frm_Adj_Txp::LoadFromFile(const std::string& fileName) {
    // The whole file is checked first: 256 whole numbers, each a byte; a
    // value past that would reach the radio wrapped into another byte.
    const common::RowFileData data =
        common::RowTextFile::load(fileName, kRows, kColumns, common::RowTextFile::kByteValues);
    // On failure the table is left exactly as it was, because the loader returns no rows.
    if (!data.ok()) {
        showFileFailure(data.failure);
        return;
    }
    // A successful load holds all 16 full rows, so indexing needs no check.
    for (std::size_t r = 0; r < kRows; ++r)
        for (std::size_t c = 0; c < kColumns; ++c) state_.AlignmentTable[r][c] = data.rows[r][c];
    ShowPage();
    message("调整参数从文件调入成功 ！", "Succeed fold the optional parameters from file.", "Operate Prompt");
    resetStatusLine();
}

void frm_Adj_Txp::SaveToFile(const std::string& fileName) {
    EncodeImage();
    // Rows 0..15 and columns 0..15 are written; row 16 and column 16 of the table are not saved.
    const common::RowFileResult result =
        common::RowTextFile::save(fileName, common::RowTextFile::rowsOf(state_.AlignmentTable, 0, kRows - 1, kColumns));
    if (!result.ok()) {
        showFileFailure(result.failure);
        return;
    }
    message("调整参数保存完毕 ！", "Complete storing optional parameters.", "Operate Prompt");
}

}  // namespace editors::alignment
