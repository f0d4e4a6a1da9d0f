#pragma once
// The field codings of the settings record and the VFO records, shared by
// both settings windows. Pure: texts and list indexes in, byte values out,
// and back. Texts are read with the lenient number parse (platform::Val);
// where the two windows differ the difference is a parameter.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace editors::options {

using Byte = std::uint8_t;

// ---------------------------------------------------------------- lists, checks
// A stored list byte as a list index: lowered to the last item; -1 for an
// empty list (nothing to select).
int listIndexOfByte(int byte, int itemCount);
// A list index as its byte (no selection stores 0).
Byte listByte(int listIndex);
// A check box value as its byte: 1 when not clear.
Byte checkByte(int value);
inline bool checkedOfByte(int byte) { return byte != 0; }

// Byte 42 of the settings record, bit by bit.
namespace flag {
inline constexpr Byte kChannMenu = 0x01;
inline constexpr Byte kChannInit = 0x02;
inline constexpr Byte kAlarmSound = 0x08;
inline constexpr Byte kRadio = 0x10;
inline constexpr Byte kChannSyn = 0x20;
inline constexpr Byte kAlarm09Old = 0x40;
inline constexpr Byte kBandB = 0x80;
}  // namespace flag

// ---------------------------------------------------------------- digits
// The value of the character at `position` (from 1): 0..9 for a digit,
// 0 for anything else and past the end.
Byte digitValue(std::string_view text, int position);
// The decimal texts of the bytes joined without blanks ("2", "55" -> "255").
std::string joinedByteTexts(std::span<const int> bytes);

// The password box: its text without surrounding blanks, one digit value per
// byte, missing or non-digit characters giving 0.
std::array<Byte, 6> encodePassword(std::string_view text);
// The six bytes as the box shows them: each byte's decimal text, joined.
std::string decodePassword(std::span<const int, 6> bytes);

// A limit box as two bytes: the hundreds digit, then tens * 16 + units.
enum class LimitRule {
    // The first three characters of the text without blanks.
    FirstThreeCharacters,
    // The whole part of the text's value when it lies in 0..999, as three
    // digits ("66" -> 066); other texts by the first-three-characters rule.
    WholeValue,
};
std::array<Byte, 2> encodeLimitPair(std::string_view text, LimitRule rule = LimitRule::FirstThreeCharacters);
// first & 0x0F, second \ 16, second mod 16, each as decimal text, joined.
std::string decodeLimitPair(int first, int second);

// The channel-count box as one byte: its value rounded half to even,
// kept within 0..255.
Byte encodeCountByte(std::string_view text);
// The count byte as the box receives it: lowered to 200, as decimal text.
std::string decodeCountText(int byte);

// ---------------------------------------------------------------- VFO fields
// An offset item "MM.kkk" as the six offset cells: 0, then the characters at
// positions 1, 2, 4, 5 and 6.
std::array<Byte, 6> encodeOffsetDigits(std::string_view itemText);
// The six offset cells joined as decimal texts, read as kHz, divided by 50:
// the last item when beyond the list, else rounded half to even. -1 for an
// empty list.
int offsetIndexOfDigits(std::span<const int, 6> cells, int itemCount);

// How a tone list's value is stored when it shows a text with no item
// selected (a decoded CTCSS tone).
enum class ToneTextRule {
    // Any word 0..0xFFFF as the text's tenths give it; other values as OFF.
    KeepWord,
    // Only a word that reads back as this text: 0x0100..0xFEFF without a
    // low byte 0xFF; other values as OFF.
    ReadsBackAsItself,
};
// The tone word (low, high) of a tone list: index 0 OFF, index 51 up the DCS
// code index - 50, otherwise the text's value in tenths of a hertz.
std::pair<Byte, Byte> encodeTone(int listIndex, std::string_view text, ToneTextRule rule);

// What a tone list shows for a stored word: an item, or a text with no item.
struct ToneShown {
    int index = 0;     // the item to select, when text is empty
    std::string text;  // a CTCSS tone no item carries: set as the list's text
    bool isText() const { return !text.empty(); }
    bool operator==(const ToneShown&) const = default;
};
// Both bytes 0, or either 0xFF: OFF (index 0). A zero high byte: the DCS
// item low + 50, OFF when that lies past the list (low 211..254). Otherwise
// the tone (high * 256 + low) / 10 as text, ".0" added when whole.
ToneShown decodeTone(int low, int high);

// Two list indexes in one byte, high * 16 + low (each 0..15).
Byte nibblePair(int high, int low);
// (byte \ 16, byte & 0x0F).
std::pair<int, int> splitNibbles(int byte);

// Byte 15 of a parameter row: 0x80 for a power index not 0 (low power),
// 0x40 for a bandwidth index not 0 (narrow).
Byte powerBandwidthByte(int powerIndex, int bandwidthIndex);
// (power index, bandwidth index).
std::pair<int, int> powerBandwidthIndexes(int byte);

// ---------------------------------------------------------------- frequency
// Where an 8-character frequency text (below 100 MHz) gets the "0" that
// makes it nine characters.
enum class FrequencyPadding { AppendZero, PrependZero };
// The frequency box's text without blanks (padded when it has exactly 8
// characters): the values of characters 1, 2, 3, 5, 6, 7, 8 and 9.
std::array<Byte, 8> encodeFrequencyDigits(std::string_view text, FrequencyPadding padding);
// The eight digit cells as text: the first only when 1..9, the next two when
// 0..9, ".", then the last five each when 0..9 (1,3,6,0,2,5,0,0 ->
// "136.02500"; a leading 0 gives "99.12500").
std::string decodeFrequencyText(std::span<const int, 8> cells);

}  // namespace editors::options
