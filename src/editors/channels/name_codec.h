#pragma once
// Channel names: the 16-byte name record of the radio's name area and the
// six per-position codes a channel file keeps.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace editors::channels {

using ChannelNameRecord = std::array<std::uint8_t, 16>;
using NameFileCodes = std::array<std::uint8_t, 6>;

inline constexpr std::size_t kNameLength = 6;
inline constexpr std::uint8_t kNoNameCharacter = 0xFF;

// Name text (trimmed) to file codes: "0"-"9" 0-9, "A"-"Z" 10-35, "?" 36,
// "+" 37; other characters and positions past the name stay 255. Characters
// keep their positions; only the first six count.
NameFileCodes nameToFileCodes(std::string_view name);

// File codes to name text; codes outside 0 to 37 add nothing.
std::string fileCodesToName(const NameFileCodes& codes);

// Name text (trimmed) to the radio's record: the ASCII code of "0"-"9" and
// "A"-"Z" at their positions, 0xFF for anything else and bytes 6 to 15.
ChannelNameRecord nameToRecord(std::string_view name);

// The first six bytes of a name record to the name text. A first byte of
// 0xFF is an empty name. 0-9 are digits, 17-37 "A"-"U", 48-250 the
// platform's character of that code (ASCII up to 127), 251 "+", 253 "-";
// the rest add nothing.
std::string nameRecordToText(std::span<const std::uint8_t, kNameLength> bytes);

}  // namespace editors::channels
