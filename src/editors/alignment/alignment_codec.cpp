/*
 * Pure helpers behind the alignment window: they work out each band's point captions, check a
 * typed value, unpack read replies into rows and give the address and row of every write block.
 * None of them touches shared state; the window and its transfer code apply the results.
 */
#include "editors/alignment/alignment_codec.h"

#include "platform/vb_text.h"

namespace editors::alignment {

BandPoints bandPoints(const BandRange& range) {
    BandPoints out;
    // For 136..174: 38 / 15 + 0.9 = 3.43, giving a step of 3. Points 0..12 show 136..172, point 13
    // shows 174 and point 14 is unused.
    out.step = static_cast<int>(platform::Int((range.high - range.low) / 15.0 + 0.9));
    // With a step of 0, every point would show the low limit and lastPoint would never be set.
    if (out.step == 0) out.step = 1;
    out.frameCaption = " " + std::to_string(range.low) + " - " + std::to_string(range.high) + " MHZ ";
    int k = 0;
    for (int i = 0; i < kPointsShown; ++i) {
        // The last point shows the high limit, even where the step would pass it.
        if (range.low + k >= range.high) {
            out.captions[static_cast<std::size_t>(i)] = std::to_string(range.high) + "MHZ";
            out.lastPoint = i;
            break;
        }
        out.captions[static_cast<std::size_t>(i)] = std::to_string(range.low + k) + "MHZ";
        k += out.step;
    }
    return out;
}

EntryVerdict checkEntry(std::string_view text) {
    const std::string s = platform::Trim(text);
    // A plain character test: signs, points, inner blanks and full-width
    // digits are refused at their first byte.
    for (const char ch : s)
        if (ch < '0' || ch > '9') return {false, 0};
    // Only digits reach this line, so Val reads the whole text; a long text such as 0000300 gives
    // 300 and is refused.
    const double v = platform::Val(s);
    if (v < 0 || v > 255) return {false, 0};
    return {true, static_cast<std::int16_t>(v)};
}

AlignmentRows decodeReplies(std::span<const ReplyRow> replies) {
    AlignmentRows rows{};
    for (int k = 0; k < kRows * kColumns; ++k) {
        // Each reply carries 64 values, which is four rows. For k = 70: reply 3, byte 11, row 4,
        // column 6.
        const auto reply = static_cast<std::size_t>(kFirstReplyRow + k / 64);
        // Missing replies end the loop and leave the later rows at zero.
        if (reply >= replies.size()) break;
        rows[static_cast<std::size_t>(k / 16)][static_cast<std::size_t>(k % 16)] =
            replies[reply][static_cast<std::size_t>(kReplyDataOffset + k % 64)];
    }
    return rows;
}

RowSpan decodedRows(bool allPages, int page) {
    if (allPages) return {0, kRows - 1};
    return {alignmentRow(page, 0), alignmentRow(page, kBands - 1)};
}

std::vector<WriteStep> writePlan(bool allPages, int page) {
    const int blocks = allPages ? kRows : kBands;
    const int start = kAlignmentArea + (allPages ? 0 : 64 * page);
    const int hiBase = start >> 8;
    const int loBase = start & 0xFF;
    std::vector<WriteStep> plan;
    for (int k = 0; k < blocks; ++k) {
        const int hi = k / 16 + hiBase;
        // This equals 16 * (k % 16). For page 1: base 0x1F40, so steps 0..3 go to 0x1F40..0x1F70
        // and carry rows 4..7.
        const int lo = 16 * k - 256 * (k / 16) + loBase;
        plan.push_back({static_cast<std::uint16_t>((hi & 0xFF) << 8 | (lo & 0xFF)), (lo & 0xFF) / 16});
    }
    return plan;
}

}  // namespace editors::alignment
