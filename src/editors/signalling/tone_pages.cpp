/*
 * Copies four 64-byte reply rows into one caller-owned 256-byte page that the two-tone and
 * five-tone decoders read.
 */
#include "editors/signalling/tone_pages.h"

namespace editors::signalling {

namespace {

// Each reply row's data bytes start at offset 5, after its header bytes.
constexpr std::size_t kReplyDataOffset = 5;

}  // namespace

void CopyBlocksToPage(const radiolink::ReplyRows& rows, int firstRow, TonePage& page) {
    for (std::size_t k = 0; k < 4; ++k) {
        const int r = firstRow + static_cast<int>(k);
        // A negative or missing row gives its four lines as zeros.
        const bool present = r >= 0 && r < static_cast<int>(rows.size());
        for (std::size_t m = 0; m < 4; ++m) {
            auto& line = page[4 * k + m];
            for (std::size_t b = 0; b < 16; ++b)
                line[b] = present ? rows[static_cast<std::size_t>(r)][kReplyDataOffset + 16 * m + b] : 0;
        }
    }
}

}  // namespace editors::signalling
