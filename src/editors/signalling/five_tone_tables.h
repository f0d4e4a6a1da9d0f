#pragma once
// The fifteen 5-tone selective-calling standards: their names and codes, the
// tone frequency of each digit, the byte tables the radio gets, the default
// standards grid and the value lists of the 5-tone window.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/shared_state.h"

namespace editors::signalling {

inline constexpr int kFiveToneStandards = 15;
inline constexpr int kFiveToneDigits = 16;
// The code of "no standard".
inline constexpr std::uint8_t kNoStandard = 255;

// The names in code order, "CCIR1" (code 0) to "MODAT" (code 14).
const std::array<std::string, kFiveToneStandards>& fiveToneStandardNames();

// The tone of a digit in tenths of a hertz; 0 where the standard has none,
// and for any standard or digit outside the table (standard 15 included).
int fiveToneFrequencyTenths(int standard, int digit);

// The four bytes the radio keeps per standard and digit.
struct FiveToneToneBytes {
    std::uint8_t freqLo = 0;  // whole hertz, fraction dropped
    std::uint8_t freqHi = 0;
    std::uint8_t divLo = 0;  // the largest whole number below 2304000 / f
    std::uint8_t divHi = 0;
};
FiveToneToneBytes fiveToneToneBytes(int standard, int digit);

// The frequency as the window shows it, 11 characters: three blanks, the
// value with one decimal, blanks to the end ("   1981.0  "). Empty for a
// standard outside the table.
std::string fiveToneFrequencyText(int standard, int digit);

// Fills FiveToneFreqText, FiveToneFreqLo, FiveToneFreqHi, FiveToneDivLo and
// FiveToneDivHi; standard 15 gets empty texts and zero bytes.
void BuildFiveToneTables(common::SharedState& state);

// The code of a name (blanks around it dropped, case counts); 255 for none.
int FiveToneStandardIndex(std::string_view name);
// The name of a code 0 to 14; empty for any other value.
std::string FiveToneStandardName(int code);
// The call-function text of a code 0 to 8 from the texts of the current
// language; empty for any other value.
std::string FiveToneFunctionName(const std::array<std::string, 9>& functionTexts, int code);

// The default standards grid: the tone period in ms per standard; the group
// tone and the repeat tone are "A" and "E" throughout.
inline constexpr std::array<int, kFiveToneStandards> kDefaultPeriodsMs{100, 70, 70, 70, 70, 70, 70, 70,
                                                                       70,  40, 30, 100, 70, 70, 40};
inline constexpr const char* kDefaultGroupTone = "A";
inline constexpr const char* kDefaultRepeatTone = "E";

// Value lists of the window, each a run of decimal texts.
struct ValueList {
    int first;
    int step;
    int count;
    int defaultIndex;
    // The item an index selects, a byte beyond the list giving the last.
    int clampIndex(int index) const { return index < 0 ? 0 : (index >= count ? count - 1 : index); }
    std::vector<std::string> items() const;
};
inline constexpr ValueList kPeriodList{20, 10, 19, 0};          // in-cell list of the period column
inline constexpr ValueList kEncodeDelayList{0, 10, 101, 0};     // the four encode delays
inline constexpr std::array<int, 4> kEncodeDelayDefaults{40, 20, 20, 0};
inline constexpr ValueList kResetTimeList{100, 100, 80, 59};    // decoder reset time
inline constexpr ValueList kReplyDelayList{500, 100, 21, 5};    // reply delay
// The 16 digits "0" to "9", "A" to "F": the group and repeat tone lists.
const std::vector<std::string>& fiveToneDigitItems();

}  // namespace editors::signalling
