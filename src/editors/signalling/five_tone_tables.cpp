/*
 * Holds the 5-tone frequency table and derives from it the tone and divider bytes, display texts,
 * standard names and function names. Lookups are bounds-checked, so an out-of-range standard or
 * digit gives zero bytes or empty text. BuildFiveToneTables copies these per-standard, per-digit
 * values into the shared state's arrays. The name and digit lists are function-local statics built
 * on first use, so the references returned to callers stay valid.
 */
#include "editors/signalling/five_tone_tables.h"

#include "platform/vb_text.h"

namespace editors::signalling {

namespace {

// Tenths of a hertz by standard (row, in code order) and digit "0" to "F".
constexpr std::array<std::array<int, kFiveToneDigits>, kFiveToneStandards> kFrequencyTenths{{
    {19810, 11240, 11970, 12750, 13580, 14460, 15400, 16400, 17470, 18600, 24000, 9300, 22470, 9910, 21100, 10550},
    {19810, 11240, 11970, 12750, 13580, 14460, 15400, 16400, 17470, 18600, 24000, 9300, 22470, 9910, 21100, 10550},
    {19810, 11240, 11970, 12750, 13580, 14460, 15400, 16400, 17470, 18600, 10500, 9300, 24000, 9910, 21100, 0},
    {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 22000, 28000, 8100, 9700, 8850, 26000, 6800},
    {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 22000, 8850, 8100, 7400, 6800, 9700, 26000},
    {22000, 9700, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 8850, 0, 0, 0, 24000, 0},
    {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 22000, 9700, 8100, 28000, 8850, 26000, 6800},
    {22000, 9700, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 8250, 7400, 26000, 8850, 24000, 6800},
    {22000, 9700, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 8250, 8860, 26000, 8560, 24000, 0},
    {19810, 11240, 11970, 12750, 13580, 14460, 15400, 16400, 17470, 18600, 10550, 9300, 24000, 9910, 21100, 22470},
    {6000, 7410, 8820, 10230, 11640, 13050, 14460, 15870, 17280, 18690, 21510, 24330, 20100, 22920, 4590, 10910},
    {9798, 9031, 8325, 7674, 7074, 6520, 6010, 5540, 5107, 4708, 0, 0, 0, 0, 10629, 0},
    {4000, 6970, 7700, 8520, 9410, 12090, 13350, 14770, 16330, 18000, 19000, 20000, 21000, 22000, 23000, 0},
    {16330, 6310, 6970, 7700, 8520, 9410, 10400, 12090, 13360, 14770, 19950, 5710, 22050, 24370, 18050, 26940},
    {6575, 7875, 9375, 10875, 12375, 13875, 15375, 16875, 18375, 19875, 0, 0, 0, 0, 4875, 0},
}};

// 2304000 / f with f in tenths: 23040000 / tenths.
constexpr int kDividerTenths = 23040000;

// Bounds check shared by the frequency lookup and the text builder; both indexes count from 0.
bool inTable(int standard, int digit) {
    return standard >= 0 && standard < kFiveToneStandards && digit >= 0 && digit < kFiveToneDigits;
}

}  // namespace

const std::array<std::string, kFiveToneStandards>& fiveToneStandardNames() {
    static const std::array<std::string, kFiveToneStandards> names{
        "CCIR1", "CCIR2", "PCCIR", "ZVEI1", "ZVEI2", "ZVEI3", "PZVEI", "DZVEI",
        "PDZVEI", "EEA", "EIA", "EURO", "CCITT", "NATEL", "MODAT"};
    return names;
}

// Returns 0 both outside the table and for table entries stored as 0.
int fiveToneFrequencyTenths(int standard, int digit) {
    if (!inTable(standard, digit)) return 0;
    return kFrequencyTenths[static_cast<std::size_t>(standard)][static_cast<std::size_t>(digit)];
}

// A zero frequency gives all four bytes zero rather than dividing by zero. Example: 19810 tenths
// gives whole = 1981, bytes 189 and 7; divider = 23039999 / 19810 = 1163, bytes 139 and 4.
FiveToneToneBytes fiveToneToneBytes(int standard, int digit) {
    const int tenths = fiveToneFrequencyTenths(standard, digit);
    if (tenths <= 0) return {};
    const int whole = tenths / 10;
    // The largest whole number strictly below 2304000 / f.
    const int divider = (kDividerTenths - 1) / tenths;
    return {static_cast<std::uint8_t>(whole % 256), static_cast<std::uint8_t>(whole / 256),
            static_cast<std::uint8_t>(divider % 256), static_cast<std::uint8_t>(divider / 256)};
}

// Builds three blanks, the whole hertz, a dot and the tenth, then pads with blanks to 11
// characters: 9300 gives "   930.0" plus three blanks, and an entry of 0 gives "   0.0".
std::string fiveToneFrequencyText(int standard, int digit) {
    if (!inTable(standard, digit)) return "";
    const int tenths = fiveToneFrequencyTenths(standard, digit);
    std::string text = "   " + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    if (text.size() < 11) text.append(11 - text.size(), ' ');
    return text;
}

// Fills each cell of the shared arrays using the same calls the codec uses; cells whose standard
// lies outside the table get zero bytes and an empty text.
void BuildFiveToneTables(common::SharedState& state) {
    for (int s = 0; s < kFiveToneDigits; ++s) {
        for (int d = 0; d < kFiveToneDigits; ++d) {
            const auto si = static_cast<std::size_t>(s);
            const auto di = static_cast<std::size_t>(d);
            const FiveToneToneBytes bytes = fiveToneToneBytes(s, d);
            state.FiveToneFreqText[si][di] = fiveToneFrequencyText(s, d);
            state.FiveToneFreqLo[si][di] = bytes.freqLo;
            state.FiveToneFreqHi[si][di] = bytes.freqHi;
            state.FiveToneDivLo[si][di] = bytes.divLo;
            state.FiveToneDivHi[si][di] = bytes.divHi;
        }
    }
}

// Trims the name and then compares exactly, so case matters: "ccir1" gives kNoStandard.
int FiveToneStandardIndex(std::string_view name) {
    const std::string trimmed = platform::Trim(name);
    const auto& names = fiveToneStandardNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == trimmed) return static_cast<int>(i);
    return kNoStandard;
}

// kNoStandard, or any other code outside the names, gives the empty text.
std::string FiveToneStandardName(int code) {
    if (code < 0 || code >= kFiveToneStandards) return "";
    return fiveToneStandardNames()[static_cast<std::size_t>(code)];
}

// kNoFunction (255) lies outside the nine texts, so an unset function shows as empty.
std::string FiveToneFunctionName(const std::array<std::string, 9>& functionTexts, int code) {
    if (code < 0 || code >= static_cast<int>(functionTexts.size())) return "";
    return functionTexts[static_cast<std::size_t>(code)];
}

// Item i is first + step * i, for count items: first 10, step 10, count 3 gives "10", "20", "30".
std::vector<std::string> ValueList::items() const {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) out.push_back(std::to_string(first + step * i));
    return out;
}

// Item d is the display text of digit d, the same coding five_tone::CharToDigit reads back.
const std::vector<std::string>& fiveToneDigitItems() {
    static const std::vector<std::string> items{"0", "1", "2", "3", "4", "5", "6", "7",
                                                "8", "9", "A", "B", "C", "D", "E", "F"};
    return items;
}

}  // namespace editors::signalling
