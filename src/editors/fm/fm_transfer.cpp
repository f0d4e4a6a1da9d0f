// The FM editor's transfer texts, the decoding of a read and the station file.
#include <algorithm>

#include "editors/fm/frm_fm.h"

namespace editors::fm {

// ---- The transfer

void frm_FM::DecodeBlocks() {
    const auto& rows = engine.replyRows();
    const int last = std::min(engine.LastReadBlock + 1, static_cast<int>(rows.size()) - 1);
    for (int i = 2; i <= last; ++i) {
        const auto& reply = rows[static_cast<std::size_t>(i)];
        for (const FmPlacement& p : fmReplyPlacements(reply[2], reply[3], i == last)) {
            const std::span<const std::uint8_t, kFmRecordSize> record(reply.data() + 5 + p.dataOffset, kFmRecordSize);
            setStation(p.station, decodeFmStation(record));
        }
    }
    // The band-limit block is the read's last reply; the boxes are filled once.
    const auto& block = rows[static_cast<std::size_t>(last)];
    std::copy(block.begin() + 5, block.begin() + 5 + kFmRecordSize, WriteImage[kLimitRow].begin());
    setLimitTexts(decodeBandLimits(std::span<const std::uint8_t, kLimitDigits>(block.data() + 5, kLimitDigits)));
    v.limitBlockRead = true;
}

void frm_FM::readCompleted(radiolink::TransferEngine& e) {
    // An editor left open over a cell must not overwrite what was read.
    discardEditor();
    DecodeBlocks();
    showReadDone(e, {" FM 收音机参数读出正常 ！", "Read FM Radio parameters in gear. "}, kReadDoneBox);
}

void frm_FM::writeCompleted(radiolink::TransferEngine& e) {
    showWriteDone(e, kSignalWriteDoneBox, kSignalWriteDoneLabel);
}

// ---- The station file

void frm_FM::showFileFailure(common::RowFileFailure failure) {
    const std::string text = common::RowTextFile::failureMessage(failure, chinese());
    message(text, text);
}

void frm_FM::SaveToFile(const std::string& fileName) {
    if (!commitOpenEditors()) return;
    Label_tr_count.setCaption(chinese() ? "正在保存信道参数。。。" : "Storing channel parameter parameter...");
    encodeStations();
    const auto rows = common::RowTextFile::rowsOf(WriteImage, 0, kFmStations - 1, kFmFileValues);
    const common::RowFileResult result = common::RowTextFile::saveCounted(fileName, kFmStations, rows);
    if (!result.ok()) {
        resetStatusLine();
        showFileFailure(result.failure);
        return;
    }
    Label_tr_count.setCaption(chinese() ? "保存信道参数正常 ！" : "Store channel parameter in gear.");
    message("信道参数保存完毕 ！", "Complete storing channel parameter.");
    resetStatusLine();
}

void frm_FM::LoadFromFile(const std::string& fileName) {
    // Everything is checked before anything changes: a count of 16, enough
    // values, each a byte, and the frequency of every station in digits
    // (a channel file of 16 channels is no station file).
    const common::RowFileData data = common::RowTextFile::loadCounted(
        fileName, kFmFileValues, {kFmStations, kFmStations}, common::RowTextFile::kByteValues);
    if (!data.ok()) {
        showFileFailure(data.failure);
        return;
    }
    std::array<FmFileRow, kFmStations> stations{};
    for (std::size_t n = 0; n < stations.size(); ++n) {
        const auto& values = data.rows[n];
        for (std::size_t k = 0; k < kFmFileValues; ++k) stations[n][k] = static_cast<std::uint8_t>(values[k]);
        const std::span<const std::uint8_t, 8> digits(stations[n].data(), 8);
        if (!isEmptyFmFrequency(digits) && std::any_of(digits.begin(), digits.end(), [](auto d) { return d > 9; })) {
            showFileFailure(common::RowFileFailure::OutOfRange);
            return;
        }
    }
    discardEditor();
    std::copy(stations.begin(), stations.end(), WriteImage.begin());
    for (int i = 1; i <= kFmStations; ++i) RenderFileRow(i);
    message("信道参数从文件调入成功 ！", "Succeed fold the channel parameter from file.");
    resetStatusLine();
}

}  // namespace editors::fm
