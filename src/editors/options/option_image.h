#pragma once
// The settings windows' rows: the copy of a read's replies into image rows,
// the .menu file (12 rows of 16 byte values) and the list guards. The image
// is a window's own 16 rows of 16 byte values.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "common/row_text_file.h"
#include "link/transfer_engine.h"

namespace editors::options {

using ImageRows = std::array<std::array<int, 16>, 16>;

// Image rows 0..3, 4..7, 8..11 and 12..15 from the data bytes (5..68) of
// reply rows 2, 3, 5 and 6; reply row 4 is never copied.
void copyReplyBlocks(const radiolink::ReplyRows& replies, ImageRows& image);

// Rows 0..10 as the frames of a write.
radiolink::BlockRows writeRowsOf(const ImageRows& image);

// The .menu file: rows 0..11 of the image, 16 values a line.
inline constexpr std::size_t kMenuFileRows = 12;
common::RowFileResult saveMenuFile(const std::string& fileName, const ImageRows& image);
// All 192 values, each 0..255, or the failure and nothing else; on success
// rows 0..11 of `image` take the file and rows 12..15 are left alone.
common::RowFileData loadMenuFile(const std::string& fileName, ImageRows& image);

// The plain list guard: a change that leaves no item selected selects the
// first item; nothing on an empty list (while it is refilled).
std::optional<int> guardedListIndex(int listIndex, int listCount);

// The tone-list guard on a change: only a change the user typed selects the
// first item when none is selected; every change clears the typed-key flag.
struct ToneGuard {
    std::optional<int> select;
    bool keyTypedAfter = false;
};
ToneGuard toneGuard(bool keyTyped, bool changeFromUser, int listIndex, int listCount);

}  // namespace editors::options
