/*
 * Moves a settings window's image rows between the rows a read brings back, the frames of a write
 * and the .menu text file, and decides what a list guard selects after a change. Each function
 * works only on what the caller passes in and keeps no state of its own.
 */
#include "editors/options/option_image.h"

namespace editors::options {

void copyReplyBlocks(const radiolink::ReplyRows& replies, ImageRows& image) {
    constexpr std::array<int, 4> kReplyRows{2, 3, 5, 6};
    // Each reply row's 64 data bytes begin at byte 5 and fill four image rows, 16 bytes each:
    // reply row 5 is block 2, so its k = 2 slice (bytes 37..52) becomes image row 10.
    for (std::size_t block = 0; block < kReplyRows.size(); ++block)
        for (std::size_t k = 0; k < 4; ++k)
            for (std::size_t j = 0; j < 16; ++j)
                image[4 * block + k][j] = replies[kReplyRows[block]][5 + 16 * k + j];
}

radiolink::BlockRows writeRowsOf(const ImageRows& image) {
    radiolink::BlockRows rows{};
    for (std::size_t r = 0; r <= 10; ++r)
        for (std::size_t c = 0; c < 16; ++c) rows[r][c] = static_cast<std::uint8_t>(image[r][c]);
    return rows;
}

common::RowFileResult saveMenuFile(const std::string& fileName, const ImageRows& image) {
    return common::RowTextFile::save(fileName, common::RowTextFile::rowsOf(image, 0, kMenuFileRows - 1, 16));
}

common::RowFileData loadMenuFile(const std::string& fileName, ImageRows& image) {
    common::RowFileData data =
        common::RowTextFile::load(fileName, kMenuFileRows, 16, common::RowTextFile::kByteValues);
    if (!data.ok()) return data;
    for (std::size_t r = 0; r < kMenuFileRows; ++r)
        for (std::size_t c = 0; c < 16; ++c) image[r][c] = data.rows[r][c];
    return data;
}

std::optional<int> guardedListIndex(int listIndex, int listCount) {
    // A selection is forced only when none is left on a list that has items: (-1, 5) gives 0,
    // while (-1, 0) and (3, 5) give no selection.
    if (listIndex >= 0 || listCount <= 0) return std::nullopt;
    return 0;
}

ToneGuard toneGuard(bool keyTyped, bool changeFromUser, int listIndex, int listCount) {
    if (!keyTyped || !changeFromUser) return {};
    return {guardedListIndex(listIndex, listCount), false};
}

}  // namespace editors::options
