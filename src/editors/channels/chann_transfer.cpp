// The channel editor's transfer steps (each channel's record and name
// interleaved), the decoding of a read and the channel file.
#include <algorithm>

#include "common/row_text_file.h"
#include "editors/channels/frm_chann.h"

namespace editors::channels {

namespace {

// Added to a channel block's address to reach the name block at the same position, for both reads
// and writes.
constexpr std::uint16_t kNameArea = 0x1000;

}  // namespace

// ---- Codecs between grid rows and the write image

bool frm_chann::isChannelRow(int n) const { return n >= 1 && n <= kMaxChannels && n < MSF_Chann.rows(); }

void frm_chann::EncodeRow(int n) {
    if (isChannelRow(n)) encodeRow(n, rowTexts(n));
}

// The record goes to the front of the image row and the name codes after kRecordSize; an empty
// channel has no name codes, so the row keeps its old ones and the label is not changed.
void frm_chann::encodeRow(int n, const ChannelRowTexts& texts) {
    auto& image = WriteImage[static_cast<std::size_t>(n)];
    const EncodedChannelRow encoded = encodeChannelRow(texts, toneList());
    std::copy(encoded.record.begin(), encoded.record.end(), image.begin());
    if (!encoded.nameCodes) return;  // an empty channel keeps its name codes and the label
    std::copy(encoded.nameCodes->begin(), encoded.nameCodes->end(), image.begin() + kRecordSize);
    Label_chann.setCaption(recordLabelText(encoded.record));
}

void frm_chann::EncodeName(int n) {
    if (isChannelRow(n)) encodeName(n, cell(n, kColumnName));
}

// The name record is laid over the front of the same image row that holds the channel record, and
// those bytes are what the name frame sends.
void frm_chann::encodeName(int n, const std::string& name) {
    auto& image = WriteImage[static_cast<std::size_t>(n)];
    const ChannelNameRecord record = nameToRecord(name);
    std::copy(record.begin(), record.end(), image.begin());
    Label_chann.setCaption(recordLabelText(record));
}

// The row's texts are read first, so columns the renderer does not set keep their current text.
void frm_chann::RenderRow(int n) {
    if (!isChannelRow(n)) return;
    ChannelRecord record{};
    const auto& image = WriteImage[static_cast<std::size_t>(n)];
    std::copy(image.begin(), image.begin() + kRecordSize, record.begin());
    ChannelRowTexts texts = rowTexts(n);
    renderChannelRecord(record, texts, toneList());
    setRowTexts(n, texts);
}

// Like RenderRow, but also renders the name codes that follow the record in a file row.
void frm_chann::RenderFileRow(int n) {
    if (!isChannelRow(n)) return;
    ChannelRecord record{};
    NameFileCodes codes{};
    const auto& image = WriteImage[static_cast<std::size_t>(n)];
    std::copy(image.begin(), image.begin() + kRecordSize, record.begin());
    std::copy(image.begin() + kRecordSize, image.end(), codes.begin());
    ChannelRowTexts texts = rowTexts(n);
    renderChannelFileRow(record, codes, texts, toneList());
    setRowTexts(n, texts);
}

// Each reply carries kRecordsPerBlock records, and its own address fixes which channels they are,
// so channels past the count in the last block are skipped; every row is rendered only after all
// blocks are copied.
void frm_chann::DecodeBlocks() {
    const int count = v.transferCount;
    const auto& rows = engine.replyRows();
    for (int r = 1; r <= engine.LastReadBlock && r < static_cast<int>(rows.size()); ++r) {
        const auto& reply = rows[static_cast<std::size_t>(r)];
        // The channels come from the reply's own address.
        const int first = dataReplyFirstChannel(reply[kReplyAddressHigh], reply[kReplyAddressLow],
                                                state_.BaseAddrHi, state_.BaseAddrLo);
        for (int k = 0; k < kRecordsPerBlock; ++k) {
            const int channel = first + k;
            if (channel < 1 || channel > count) continue;
            const auto from = reply.begin() + static_cast<std::ptrdiff_t>(kReplyDataOffset + kRecordSize * k);
            std::copy(from, from + kRecordSize, WriteImage[static_cast<std::size_t>(channel)].begin());
        }
    }
    for (int n = 1; n <= count; ++n) RenderRow(n);
}

void frm_chann::DecodeNameBlocks() {
    const int count = v.transferCount;
    // Name replies start at index 2 because onReadReply stores a channel reply at BlockIndex and
    // then raises the index before the name reply is stored, so names sit at 2 to LastReadBlock +
    // 1.
    for (int r = 2; r <= engine.LastReadBlock + 1 && r < static_cast<int>(rxNameBuffer_.size()); ++r) {
        const auto& reply = rxNameBuffer_[static_cast<std::size_t>(r)];
        const auto first = nameReplyFirstChannel(reply[kReplyAddressHigh], reply[kReplyAddressLow]);
        if (!first) break;  // an address outside the name area ends the names
        for (int k = 0; k < kRecordsPerBlock; ++k) {
            const int channel = *first + k;
            if (channel < 1 || channel > count || channel >= MSF_Chann.rows()) continue;
            const auto offset = kReplyDataOffset + kRecordSize * static_cast<std::size_t>(k);
            const std::span<const std::uint8_t, kNameLength> bytes(reply.data() + offset, kNameLength);
            setCell(channel, kColumnName, nameRecordToText(bytes));
        }
    }
}

// ---- The transfer

void frm_chann::takePressedRows() {
    // A snapshot of the rows when Write is pressed; index 0 stays empty so the channel number is
    // the index.
    v.pressedRows.assign(static_cast<std::size_t>(v.transferCount) + 1, ChannelRowTexts{});
    for (int n = 1; n <= v.transferCount; ++n) v.pressedRows[static_cast<std::size_t>(n)] = rowTexts(n);
}

void frm_chann::encodePressedRow(int n) {
    if (isChannelRow(n) && n < static_cast<int>(v.pressedRows.size()))
        encodeRow(n, v.pressedRows[static_cast<std::size_t>(n)]);
}

void frm_chann::encodePressedName(int n) {
    if (isChannelRow(n) && n < static_cast<int>(v.pressedRows.size()))
        encodeName(n, v.pressedRows[static_cast<std::size_t>(n)][kColumnName]);
}

// Ten channels give (10 + 3) / 4 = 3 blocks, plus one, so 4.
int frm_chann::lastReadBlock(int) {
    // Four channels to a block, rounded up, and one block more.
    return (v.transferCount + 3) / 4 + 1;
}

// One step per channel; each step is a record frame followed by a name frame.
int frm_chann::lastWriteBlock(int) { return v.transferCount; }

// NamePhase is reset so the first reply or acknowledgement is taken as a channel block.
void frm_chann::onIdentAccepted(radiolink::TransferEngine& e) {
    if (e.WriteMode) {
        e.BlockIndex = 1;
        encodePressedRow(1);
        // The first frame always carries channel 1's whole record.
        e.prepareWriteFrame(e.writeAddress(0), WriteImage[1].data(), false);
        e.StartSending();
    } else {
        e.prepareReadRequest(e.readAddress(0), true);
        e.BlockIndex = 1;
        e.StartSending();
        e.MSC.setInBufferCount(0);
    }
    state_.NamePhase = false;
}

void frm_chann::onReadReply(radiolink::TransferEngine& e) {
    const bool nameBlock = state_.NamePhase;
    auto& rows = nameBlock ? rxNameBuffer_ : e.replyRows();
    if (e.BlockIndex >= 0 && e.BlockIndex < static_cast<int>(rows.size())) {
        auto& row = rows[static_cast<std::size_t>(e.BlockIndex)];
        // The row is zeroed first, so a short reply leaves no bytes from an earlier one.
        row.fill(0);
        std::copy(e.lastReply().begin(), e.lastReply().end(), row.begin());
    }
    if (!nameBlock) {
        // The name block at the same position follows each channel block.
        e.prepareReadRequest(static_cast<std::uint16_t>(kNameArea + e.readAddress(e.BlockIndex - 1)), false);
        ++e.BlockIndex;
        e.StartSending();
        state_.NamePhase = true;
    } else {
        state_.NamePhase = false;
        // Completion is checked only after a name reply: with LastReadBlock 4, block 4's name
        // reply arrives with BlockIndex 5 and ends the read.
        if (e.LastReadBlock < e.BlockIndex) {
            e.completeRead();
            return;
        }
        e.prepareReadRequest(e.readAddress(e.BlockIndex - 1), false);
        e.StartSending();
    }
    const std::string n = std::to_string(e.BlockIndex);
    // The total is LastReadBlock + 1, matching the highest index a reply is stored at.
    setProgress(radiolink::progressPercent(e.BlockIndex, e.LastReadBlock + 1));
    setCounterText(chinese() ? "正在读取 " + n + " 数据块" : "Reading " + n + " Data Block");
}

// Record and name frames alternate: for 3 channels the order is record 1, name 1, record 2, name
// 2, record 3, name 3, and the last name acknowledgement, with BlockIndex 4 past LastWriteBlock 3,
// completes the write.
void frm_chann::onWriteAck(radiolink::TransferEngine& e) {
    if (!state_.NamePhase) {
        // Channel n's record was acknowledged: its name follows.
        const int n = e.BlockIndex;
        encodePressedName(n);
        e.prepareWriteFrame(static_cast<std::uint16_t>(kNameArea + e.writeAddress(n - 1)),
                            WriteImage[static_cast<std::size_t>(n)].data(), true);
        e.StartSending();
        ++e.BlockIndex;
        state_.NamePhase = true;
        return;
    }
    state_.NamePhase = false;
    if (e.BlockIndex > e.LastWriteBlock) {
        e.completeWrite();
        return;
    }
    const int n = e.BlockIndex;
    // Counts the channels already finished, one less than the record about to go.
    const std::string done = std::to_string(n - 1);
    setProgress(radiolink::progressPercent(n, e.LastWriteBlock));
    setCounterText(chinese() ? "正在写入  " + done + "  信道" : "Writeing  " + done + "  Channel");
    // Each record is encoded just before its frame, from the row as it was
    // when Write was pressed.
    encodePressedRow(n);
    e.prepareWriteFrame(e.writeAddress(n - 1), WriteImage[static_cast<std::size_t>(n)].data(), true);
    e.StartSending();
}

void frm_chann::readCompleted(radiolink::TransferEngine&) {
    // An editor left open over a cell must not overwrite what was read.
    discardEditors();
    // Records are rendered first and names set after them, so the name column ends up holding the
    // text from the name area.
    DecodeBlocks();
    DecodeNameBlocks();
    message("从对讲机中读取数据完毕 ！", "Complete reading data from the transceiver.");
    Label_tr_count.setCaption(chinese() ? "信道数据读出正常 ！" : "Read Channel Data is Ok ！");
}

void frm_chann::writeCompleted(radiolink::TransferEngine& e) {
    showWriteDone(e, {"向对讲机写入数据完毕 ！", "Complete writing the data to transceiver.", "Operate prompt"},
                  {"信道数据写入完毕 ！", "Channel Data Writed ！"});
}

// ---- The channel file

void frm_chann::showFileFailure(common::RowFileFailure failure) {
    // failureMessage already picks the language, so the same text goes in both places.
    const std::string text = common::RowTextFile::failureMessage(failure, chinese());
    message(text, text);
}

void frm_chann::SaveToFile(const std::string& fileName) {
    // An open editor is committed first so its text is saved; if that fails nothing is saved.
    if (!commitOpenEditors()) return;
    Label_tr_count.setCaption(chinese() ? "正在保存信道参数。。。" : "Storing channel parameter parameter...");
    const int count = gridChannels();
    std::vector<std::vector<int>> rows;
    for (int n = 1; n <= count; ++n) {
        // Each row is encoded from the grid as it is now before it is copied.
        EncodeRow(n);
        const auto& image = WriteImage[static_cast<std::size_t>(n)];
        std::vector<int> row(image.begin(), image.end());
        // An empty channel has no name: whatever codes the row still holds
        // from an earlier name are not saved.
        if (image[0] == kEmptyByte) std::fill(row.begin() + kRecordSize, row.end(), 0xFF);
        rows.push_back(std::move(row));
    }
    const common::RowFileResult result = common::RowTextFile::saveCounted(fileName, count, rows);
    if (!result.ok()) {
        resetStatusLine();
        showFileFailure(result.failure);
        return;
    }
    Label_tr_count.setCaption(chinese() ? "保存信道参数正常 ！" : "Store channel parameter in gear.");
    message("信道参数保存完毕 ！", "Complete storing channel parameter.");
    resetStatusLine();
}

void frm_chann::LoadFromFile(const std::string& fileName) {
    // Everything is checked before anything changes: a count of 1 to 128
    // (more would carry the next write past the channel and name areas),
    // enough values, each a byte.
    const common::RowFileData data =
        common::RowTextFile::loadCounted(fileName, kImageColumns, {1, kMaxChannels}, common::RowTextFile::kByteValues);
    if (!data.ok()) {
        showFileFailure(data.failure);
        return;
    }
    // An open editor is dropped so its text cannot be committed over the loaded rows.
    discardEditors();
    // The file's count becomes the channel count before the rows are labelled and rendered.
    state_.ChannelCount = static_cast<std::int16_t>(data.count);
    for (int n = 1; n <= data.count; ++n) {
        const auto& values = data.rows[static_cast<std::size_t>(n - 1)];
        auto& image = WriteImage[static_cast<std::size_t>(n)];
        // loadCounted has already checked each value is a byte, so the cast keeps it unchanged.
        for (std::size_t k = 0; k < kImageColumns; ++k) image[k] = static_cast<std::uint8_t>(values[k]);
    }
    labelRows();
    for (int n = 1; n <= data.count; ++n) RenderFileRow(n);
    message("信道参数从文件调入成功 ！", "Succeed fold the channel parameter from file.");
    resetStatusLine();
}

}  // namespace editors::channels
