#pragma once
// The two-byte tone field of channel and VFO records, low byte first:
// OFF is two zero bytes, a CTCSS tone its frequency in tenths of a hertz,
// a DCS code its position in the tone list minus 50 with a zero high byte.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace editors::channels {

struct ToneWord {
    std::uint8_t low = 0;
    std::uint8_t high = 0;
    bool operator==(const ToneWord&) const = default;
};

inline constexpr std::size_t kFirstDcsPosition = 51;   // "D023N"
inline constexpr std::size_t kLastTonePosition = 260;  // "D754I"
inline constexpr std::size_t kDcsPositionOffset = 50;
inline constexpr unsigned kMaxCtcssTenths = 0x7FFF;

// The cell text of a tone word. Both bytes 0 or either byte 0xFF: "OFF";
// a zero high byte: the list's DCS entry, or an empty text past the list;
// otherwise the CTCSS tone with one decimal ("67.0", "100.0"). Words above
// 0x7FFF hold no tone and read as "OFF".
std::string renderToneWord(ToneWord word, std::span<const std::string> toneCodeList);

// The tone word of a cell text. A DCS entry of the list (positions 51 to
// 260, first match) gives its code; "OFF" or an empty text gives OFF; any
// other text is a CTCSS tone from the number it begins with, in tenths of a
// hertz rounded with halves to even. nullopt when that number cannot be
// stored as a tone the radio reads back: negative, 0.1 to 25.5 Hz (a zero
// high byte reads as DCS), above 3276.7 Hz, or with a low byte of 0xFF
// (which reads as OFF).
std::optional<ToneWord> encodeToneText(std::string_view text,
                                       std::span<const std::string> toneCodeList);

}  // namespace editors::channels
