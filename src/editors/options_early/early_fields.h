#pragma once
// The field codings of the settings records: how one control's value
// becomes record bytes and back. Digit values: "0" to "9" give 0 to 9; any
// other character, and a position past the end, give 0.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "editors/options_early/early_codec.h"

namespace editors::options_early::fields {

// The digit value of character `pos` (counted from 1).
std::uint8_t digitValue(std::string_view text, int pos);
// The decimal text of a byte, without blanks ("7", "255").
std::string byteText(int b);

// A list index as its byte; a byte back as an index within `count` items.
std::uint8_t listByte(int index);
int listIndexOf(int byte, int count);

// A whole number of MHz as the limit pair: hundreds digit, then tens and
// units as two nibbles. A text whose value is 0 to 999 is stored from that
// value's whole part ("66" is 066, "0400" is 400); any other text from its
// first three characters.
std::array<std::uint8_t, 2> encodeLimit(std::string_view text);
std::string decodeLimit(std::uint8_t first, std::uint8_t second);

// Six characters, one digit value a byte; back as the bytes' texts joined.
std::array<std::uint8_t, 6> encodePassword(std::string_view text);
std::string decodePassword(const std::uint8_t* bytes);

// A number box's value as one byte (halves to even), held within 0 to 255.
std::uint8_t countByte(std::string_view text);

// The eight digits of a nine-character frequency text "MMM.kkkhh" (the
// caller pads an eight-character text); back as a text without a leading 0.
std::array<std::uint8_t, 8> encodeFrequency(std::string_view text);
std::string decodeFrequency(const std::uint8_t* digits);
// The record's frequency text: an eight-character text gains a leading "0".
std::string padFrequency(std::string_view text);

// The offset item "MM.kkk" as the five digits 10 MHz to 1 kHz; six digit
// bytes (100 MHz first) back as an item index within `count` items.
std::array<std::uint8_t, 5> encodeOffset(std::string_view item);
int decodeOffset(const std::uint8_t* bytes, int count);

// The tone word, low byte first. A text that would not read back as itself
// (a word below 0x0100 reads as DCS, a high or low byte 0xFF as OFF) is OFF.
std::array<std::uint8_t, 2> encodeTone(const ToneChoice& tone);
// Both bytes 0, or either 0xFF: OFF. A zero high byte: the DCS entry, or OFF
// when past the list. Otherwise the tone's text with one decimal at least.
ToneChoice decodeTone(std::uint8_t low, std::uint8_t high);

// Two list indexes in one byte, high nibble first.
std::uint8_t nibblePair(int high, int low);
// Power (0x80 when not the first item) and bandwidth (0x40).
std::uint8_t powerBandwidth(int txp, int wn);

}  // namespace editors::options_early::fields
