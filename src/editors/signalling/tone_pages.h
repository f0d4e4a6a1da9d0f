#pragma once
// The 2-tone and 5-tone areas are decoded one 256-byte memory page at a
// time: four 64-byte read replies make one page of 16 lines of 16 bytes.
#include <array>
#include <cstdint>

#include "link/transfer_engine.h"

namespace editors::signalling {

// One memory page as 16 lines of 16 bytes: line L is the record at page + 16·L.
using TonePage = std::array<std::array<std::uint8_t, 16>, 16>;

// Fills `page` from the reply rows firstRow to firstRow + 3: line 4k + m,
// byte b takes row firstRow + k, reply byte 5 + 16m + b (its data bytes).
// The page belongs to the caller, so two windows decoding never share it.
// Rows beyond the reply rows give zero lines.
void CopyBlocksToPage(const radiolink::ReplyRows& rows, int firstRow, TonePage& page);

}  // namespace editors::signalling
