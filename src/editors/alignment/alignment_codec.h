#pragma once
// The alignment table as the radio and the window see it: 16 rows (4 pages
// of 4 bands) of 16 one-byte values, one per frequency point; the points
// each band shows, the check of a typed value, the mapping of the read
// replies into rows and the frames of a write.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace editors::alignment {

inline constexpr int kPages = 4;
inline constexpr int kBands = 4;
// Points 0..14 have a box; column 15 is read, written and filed, never shown.
inline constexpr int kPointsShown = 15;
inline constexpr int kRows = 16;
inline constexpr int kColumns = 16;
// Radio memory: row r at kAlignmentArea + 16 r, page p at kAlignmentArea + 64 p.
inline constexpr std::uint16_t kAlignmentArea = 0x1F00;

using AlignmentRows = std::array<std::array<std::int16_t, kColumns>, kRows>;

inline constexpr int alignmentRow(int page, int band) { return 4 * page + band; }

// A band's fixed limits in MHz.
struct BandRange {
    int low;
    int high;
};
inline constexpr std::array<BandRange, kBands> kBandRanges{{{136, 174}, {350, 390}, {400, 470}, {480, 520}}};

// The frequency points one band shows.
struct BandPoints {
    int step;
    std::string frameCaption;                        // " 136 - 174 MHZ "
    std::array<std::string, kPointsShown> captions;  // "136MHZ" ...; empty after the last point
    // The point that shows the high limit; the points after it are unused.
    std::optional<int> lastPoint;
    bool unused(int point) const { return lastPoint && point > *lastPoint; }
};
BandPoints bandPoints(const BandRange& range);

// The check of a value box's text: blanks around it are allowed, anything
// else but the digits 0 to 9 is refused, and so is a number above 255. An
// empty text is the value 0.
struct EntryVerdict {
    bool accepted;
    std::int16_t value;  // the value to store when accepted
};
EntryVerdict checkEntry(std::string_view text);

// A read reply row: 5 header bytes, then the 64 data bytes.
using ReplyRow = std::array<std::uint8_t, 71>;
inline constexpr int kFirstReplyRow = 2;
inline constexpr int kReplyDataOffset = 5;

// The 16 rows the four replies (rows 2 to 5, in the order they arrived) carry.
AlignmentRows decodeReplies(std::span<const ReplyRow> replies);

// The rows of the table a completed read replaces: all 16, or the page's 4.
struct RowSpan {
    int first;
    int last;
};
RowSpan decodedRows(bool allPages, int page);

// One alignment block of a write: where it goes and the row it carries.
struct WriteStep {
    std::uint16_t address;
    int row;
};
// All 16 rows from 0x1F00, or the page's 4 rows from 0x1F00 + 64 page; the
// row of each block is its address's low byte / 16.
std::vector<WriteStep> writePlan(bool allPages, int page);

}  // namespace editors::alignment
