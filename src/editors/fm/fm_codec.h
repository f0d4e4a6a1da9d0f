#pragma once
// The FM editor's coding: the 16-byte station record of the radio's FM area
// (0x3000, one per station), the 22-value line of the station file, the
// band-limit block at 0x3F80 and the texts the window shows for them.
//
// Frequencies are one decimal digit per byte, most significant first
// (hundreds of MHz down to tens of Hz), never packed BCD.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace editors::fm {

inline constexpr int kFmStations = 16;
inline constexpr std::uint16_t kFmArea = 0x3000;
inline constexpr std::uint16_t kBandLimitAddress = 0x3F80;
inline constexpr std::size_t kFmRecordSize = 16;
inline constexpr std::size_t kFmFileValues = 22;  // the record and six name file codes
inline constexpr std::size_t kLimitDigits = 12;   // four limits of three digits
inline constexpr int kLimitBoxes = 4;             // A lower, A upper, B lower, B upper

using FmStationRecord = std::array<std::uint8_t, kFmRecordSize>;
using FmFileRow = std::array<std::uint8_t, kFmFileValues>;

// The accepted station range, both ends included, in 10 Hz steps.
inline constexpr std::uint32_t kFmLowUnits = 8'750'000;
inline constexpr std::uint32_t kFmHighUnits = 10'800'000;
inline constexpr const char* kFmLowText = "87.50000";
inline constexpr const char* kFmHighText = "108.00000";

// The two texts of a station's grid row; both empty for an empty station.
struct FmStationTexts {
    std::string frequency;
    std::string name;
    bool operator==(const FmStationTexts&) const = default;
};

// Eight frequency digits to the grid text: the digits (each at face value)
// summed in 10 Hz steps, written shortest, then completed: "." after a text
// of 2 or 3 characters, "0" up to 9 characters from 100 MHz, 8 below; a text
// of 9 or more characters as it is. 0,8,8,9,0,0,0,0 gives "88.90000".
std::string Cov_Freq(std::uint8_t m_freq0, std::uint8_t m_freq1, std::uint8_t m_freq2, std::uint8_t m_freq3,
                     std::uint8_t m_freq4, std::uint8_t m_freq5, std::uint8_t m_freq6, std::uint8_t m_freq7);

// The leading number of a text rounded to whole MHz (halves to even) and
// followed by ".00000": "136.00000", "-1.00000", "0.00000" for no number.
std::string FormatMHz(std::string_view text);

// A typed name without the characters outside ASCII (the radio holds one
// byte per character) and without blanks at either end.
std::string fmNameCharacters(std::string_view name);
// The name a station keeps: the first six of those characters.
std::string fmStationName(std::string_view name);

// Grid texts to the station record: the frequency's characters at positions
// 1-3 and 5-9 (a "0" put in front below 100 MHz) as digits, a non-digit or
// missing one as 0; the name's ASCII codes placed by its length (6: bytes 8
// to 13, 5: 9 to 13, 4 and 3: from 10, 2 and 1: from 11), 0xFF elsewhere.
// An empty frequency is the empty station: 8 bytes 0, 8 bytes 0xFF.
FmStationRecord encodeFmStation(std::string_view frequency, std::string_view name);
// The same with the name's file codes in values 16 to 21 (255 where none).
FmFileRow encodeFmFileRow(std::string_view frequency, std::string_view name);

// Whether eight frequency values make an empty station: their sum is 0, or
// the first is 0xFF.
bool isEmptyFmFrequency(std::span<const std::uint8_t, 8> digits);
// A record to grid texts: the name is every byte of 8 to 15 between 33 and
// 127, in order, wherever it stands.
FmStationTexts decodeFmStation(std::span<const std::uint8_t, kFmRecordSize> record);
// A station-file line to grid texts: the name from its file codes.
FmStationTexts decodeFmFileRow(const FmFileRow& row);

// What a typed frequency leaves in its cell.
enum class FmFrequencyEntry { Station, OutOfRange, Empty };
struct FmFrequencyCommit {
    FmFrequencyEntry entry;
    std::string text;  // the frequency text of a station, else empty
};
// A leading number within 87.5 to 108 MHz whose text, cut to 9 characters
// and five decimals, is a plain frequency there: that frequency with five
// decimals. A text with no characters but blanks: Empty. Anything else:
// OutOfRange.
FmFrequencyCommit commitFmFrequency(std::string_view typed);

// The band-limit boxes to the 12 digits of the block, whole MHz as three
// digits each ("136", "088"; an empty box is 000). A box with no three-digit
// form (below 0 or above 999 once rounded) leaves its three digits as they
// are in `digits`.
void encodeBandLimits(const std::array<std::string, kLimitBoxes>& boxes, std::span<std::uint8_t, kLimitDigits> digits);
// The whole MHz a box holds when it has a three-digit form, else nullopt.
std::optional<int> boxLimit(std::string_view box);
// The block's 12 digits to the box texts; a group holding anything but
// digits 0 to 9 (an erased block holds 0xFF) gives an empty box.
std::array<std::string, kLimitBoxes> decodeBandLimits(std::span<const std::uint8_t, kLimitDigits> digits);

// Where the records of a read reply go: its first record to the station of
// the reply's address ((address - 0x3000) / 16 + 1), the next three to the
// stations after it, except in the read's last reply (the band-limit block).
// Only stations 1 to 16 are filled: the block at 0x3F80 fills none.
struct FmPlacement {
    int station;
    std::size_t dataOffset;  // of the record within the reply's 64 data bytes
};
std::vector<FmPlacement> fmReplyPlacements(std::uint8_t addressHigh, std::uint8_t addressLow, bool lastReply);

}  // namespace editors::fm
