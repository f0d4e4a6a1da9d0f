/*
 * Table-driven checks of the FM codec that turns grid texts into radio bytes and back. A station
 * is a 16-byte record: eight frequency digits, then a name area where 0xFF marks unused bytes. The
 * station file adds one code per name character after that record. Four band-limit boxes pack into
 * twelve digits, three per box, and a reply address maps onto the stations it covers. Expected
 * bytes are written as plain int lists and compared through valuesOf and recordOf.
 */
#include "editors/fm/fm_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace editors::fm;

using Values = std::vector<int>;

// Widens each byte to int, so a failing comparison prints the record as numbers rather than as
// characters.
Values valuesOf(std::span<const std::uint8_t> bytes) { return Values(bytes.begin(), bytes.end()); }

// Copies the first r.size() values into a record. v.at throws if a case lists fewer values, so
// every case must spell out the whole record.
FmStationRecord recordOf(const Values& v) {
    FmStationRecord r{};
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = static_cast<std::uint8_t>(v.at(i));
    return r;
}

// ------------------------------------------------------------------ Cov_Freq

struct CovFreqCase {
    // Eight byte values in record order, hundreds of MHz first and the last digit in 10 Hz:
    // {1,0,5,9,2,3,4,5} is 105.92345.
    Values digits;
    std::string text;
};

// The digits are summed as whole 10 Hz steps before any text is made. {0,8,8,9,0,0,0,0} is
// 8,890,000 steps, which gives "88.90000". This is why 87.65 keeps its exact decimals.
TEST(FmCodec, CovFreqSumsTheDigitsInTenHertzStepsAndCompletesTheText) {
    const std::vector<CovFreqCase> cases{
        {{0, 8, 8, 9, 0, 0, 0, 0}, "88.90000"},
        {{1, 0, 0, 7, 0, 0, 0, 0}, "100.70000"},
        {{1, 0, 8, 0, 0, 0, 0, 0}, "108.00000"},
        {{0, 8, 7, 6, 5, 0, 0, 0}, "87.65000"},  // a double would show 87.6499999...
        {{0, 9, 9, 9, 0, 0, 0, 0}, "99.90000"},
        {{0, 8, 7, 5, 0, 0, 0, 0}, "87.50000"},
        {{1, 0, 5, 9, 2, 3, 4, 5}, "105.92345"},
        {{0, 9, 5, 1, 2, 3, 4, 5}, "95.12345"},
        {{0, 8, 8, 0, 0, 0, 0, 0}, "88.00000"},
        // Below 10 MHz (never an FM station) the text steps give what they give.
        {{0, 0, 8, 8, 0, 0, 0, 0}, "8.8.0000"},
        {{0, 12, 0, 0, 0, 0, 0, 0}, "120.00000"},  // a byte above 9 counts at face value
    };
    // Each digit is passed as a separate uint8_t argument, in record order.
    for (const auto& c : cases) {
        const auto& d = c.digits;
        EXPECT_EQ(Cov_Freq(static_cast<std::uint8_t>(d[0]), static_cast<std::uint8_t>(d[1]),
                           static_cast<std::uint8_t>(d[2]), static_cast<std::uint8_t>(d[3]),
                           static_cast<std::uint8_t>(d[4]), static_cast<std::uint8_t>(d[5]),
                           static_cast<std::uint8_t>(d[6]), static_cast<std::uint8_t>(d[7])),
                  c.text)
            << c.text;
    }
}

// ----------------------------------------------------------------- FormatMHz

TEST(FmCodec, FormatMHzRoundsToWholeMegahertzHalvesToEven) {
    // Halves round to even (136.5 gives 136, 137.5 gives 138). -0.3 gives "0.00000" with no sign.
    // Text that is not a number gives 0, blanks inside the number are dropped, and trailing
    // letters are ignored.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"88", "88.00000"},
        {"470.9", "471.00000"},
        {"", "0.00000"},
        {"136.5", "136.00000"},
        {"137.5", "138.00000"},
        {"136.4", "136.00000"},
        {"-1", "-1.00000"},
        {"-0.3", "0.00000"},
        {"088", "88.00000"},
        {"abc", "0.00000"},
        {" 1 36", "136.00000"},
        {"400MHz", "400.00000"},
        // A long number is written whole, not wrapped into a 16-bit value.
        {"12345678901234567890", "12345678901234567168.00000"},
        {"70000", "70000.00000"},
    };
    // The input text is streamed into the failure message so the failing row can be found.
    for (const auto& [text, expected] : cases) EXPECT_EQ(FormatMHz(text), expected) << text;
}

// ---------------------------------------------------------- station records

struct StationCase {
    // Frequency text as it would stand in the grid cell.
    std::string frequency;
    std::string name;
    // The 16 expected record bytes.
    Values record;
};

// The cases show where a name starts by its length. Six characters start at byte 8, five at byte
// 9, four or three at byte 10, and two or one at byte 11. A blank frequency writes no name at all.
TEST(FmCodec, StationsEncodeOneDigitPerByteAndPlaceTheNameByItsLength) {
    // Marks an unused byte in the expected records.
    constexpr int F = 0xFF;
    const std::vector<StationCase> cases{
        {"88.90000", "", {0, 8, 8, 9, 0, 0, 0, 0, F, F, F, F, F, F, F, F}},
        {"105.90000", "ABC123", {1, 0, 5, 9, 0, 0, 0, 0, 65, 66, 67, 49, 50, 51, F, F}},
        {"99.90000", "ABC12", {0, 9, 9, 9, 0, 0, 0, 0, F, 65, 66, 67, 49, 50, F, F}},
        {"99.95", "ABCD", {0, 9, 9, 9, 5, 0, 0, 0, F, F, 65, 66, 67, 68, F, F}},
        {"90.40000", "ABC", {0, 9, 0, 4, 0, 0, 0, 0, F, F, 65, 66, 67, F, F, F}},
        {"90.40000", "AB", {0, 9, 0, 4, 0, 0, 0, 0, F, F, F, 65, 66, F, F, F}},
        {"90.40000", "A", {0, 9, 0, 4, 0, 0, 0, 0, F, F, F, 65, F, F, F, F}},
        {"", "ABC", {0, 0, 0, 0, 0, 0, 0, 0, F, F, F, F, F, F, F, F}},
        {"  ", "", {0, 0, 0, 0, 0, 0, 0, 0, F, F, F, F, F, F, F, F}},
        // Non-digits and missing characters count as 0.
        {"105.9a", "", {1, 0, 5, 9, 0, 0, 0, 0, F, F, F, F, F, F, F, F}},
        {"96", "", {0, 9, 6, 0, 0, 0, 0, 0, F, F, F, F, F, F, F, F}},
        // Blanks around the texts do not count; a name keeps six characters.
        {" 100.7 ", " ABCDEFGH ", {1, 0, 0, 7, 0, 0, 0, 0, 65, 66, 67, 68, 69, 70, F, F}},
        // A character beyond ASCII has no byte: it is dropped.
        {"100.7", "A中B", {1, 0, 0, 7, 0, 0, 0, 0, F, F, F, 65, 66, F, F, F}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(valuesOf(encodeFmStation(c.frequency, c.name)), c.record) << c.frequency << " " << c.name;
}

// Round trip for each prefix of "ABC12?" from length 0 to 6. Whatever byte the encoder picks for a
// name, the decoder must find the whole name again.
TEST(FmCodec, EveryNameLengthComesBackFromTheRadio) {
    const std::string full = "ABC12?";
    for (std::size_t n = 0; n <= full.size(); ++n) {
        const std::string name = full.substr(0, n);
        const FmStationRecord r = encodeFmStation("96.90000", name);
        EXPECT_EQ(decodeFmStation(r), (FmStationTexts{"96.90000", name})) << n;
    }
}

// An all-0xFF record decodes to empty texts. So does a record whose digits are all zero, even when
// it carries name bytes.
TEST(FmCodec, RadioRecordsDecodeToGridTexts) {
    constexpr int F = 0xFF;
    struct Case {
        Values record;
        FmStationTexts texts;
    };
    // Name bytes are gathered in order wherever they stand, and bytes outside 33 to 127 are
    // skipped. In the fourth case, 32, 0x00 and 0x80 drop out and "ABC\x7F!" remains.
    const std::vector<Case> cases{
        {{0, 8, 7, 5, 0, 0, 0, 0, F, F, F, 0x46, 0x4D, F, F, F}, {"87.50000", "FM"}},
        {{F, F, F, F, F, F, F, F, F, F, F, F, F, F, F, F}, {}},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0x41, 0x42, F, F, F, F, F, F}, {}},
        // The name is every byte from 33 to 127, wherever it stands.
        {{1, 0, 0, 0, 0, 0, 0, 0, 0x41, 32, 0x42, 0x00, 0x80, 0x43, 127, 33}, {"100.00000", "ABC\x7F!"}},
        {{0, 9, 0, 4, 0, 0, 0, 0, F, F, 0x58, F, F, F, F, 0x59}, {"90.40000", "XY"}},
    };
    for (const auto& c : cases) EXPECT_EQ(decodeFmStation(recordOf(c.record)), c.texts);
}

// -------------------------------------------------------------- file lines

TEST(FmCodec, AStationFileLineCarriesTheRecordAndTheNameFileCodes) {
    // A file row is 22 bytes: the 16-byte record, one code per name character, then 255. The codes
    // give digits their own value and letters 10 upward, so A, B, C, 1, 2 become 10, 11, 12, 1, 2.
    const FmFileRow row = encodeFmFileRow("90.40000", "ABC12");
    EXPECT_EQ(valuesOf(row), (Values{0, 9, 0, 4, 0, 0, 0, 0, 255, 65, 66, 67, 49, 50, 255, 255, 10, 11, 12, 1, 2, 255}));
    EXPECT_EQ(decodeFmFileRow(row), (FmStationTexts{"90.40000", "ABC12"}));

    // The default line of the window's station 2.
    EXPECT_EQ(valuesOf(encodeFmFileRow("90.40000", "CCTV1")),
              (Values{0, 9, 0, 4, 0, 0, 0, 0, 255, 67, 67, 84, 86, 49, 255, 255, 12, 12, 29, 31, 1, 255}));

    // Characters outside 0-9, A-Z, "?" and "+" have no file code.
    EXPECT_EQ(decodeFmFileRow(encodeFmFileRow("100.10000", "A-B+?")), (FmStationTexts{"100.10000", "AB+?"}));
    // An empty station has no name in the file.
    const FmFileRow empty = encodeFmFileRow("", "ABC");
    // With no frequency, every byte after the eight zero digits is 255, so no name codes are
    // written.
    EXPECT_EQ(valuesOf(empty), (Values{0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                       255, 255, 255}));
    EXPECT_EQ(decodeFmFileRow(empty), FmStationTexts{});
    // A row of all 255 also decodes to an empty station.
    FmFileRow erased{};
    erased.fill(255);
    EXPECT_EQ(decodeFmFileRow(erased), FmStationTexts{});
}

// ------------------------------------------------------ typed frequencies

TEST(FmCodec, ATypedFrequencyIsStoredAsTheRadioWillHoldIt) {
    using E = FmFrequencyEntry;
    // The accepted range is 87.5 to 108 MHz inclusive. Outer blanks are trimmed, while an inner
    // blank, a sign, an exponent or a second dot is refused. "0000000100" is cut to nine
    // characters, "000000010", which is 10 MHz and so out of range.
    const std::vector<std::pair<std::string, FmFrequencyCommit>> cases{
        {"87.5", {E::Station, "87.50000"}},
        {"108", {E::Station, "108.00000"}},
        {"100", {E::Station, "100.00000"}},
        {"88", {E::Station, "88.00000"}},
        {"100.7", {E::Station, "100.70000"}},
        {"99.95", {E::Station, "99.95000"}},
        {"88.9", {E::Station, "88.90000"}},
        {" 96.9 ", {E::Station, "96.90000"}},
        {"0100", {E::Station, "100.00000"}},
        // Cut to nine characters and five decimals: what the radio gets.
        {"95.1234567", {E::Station, "95.12345"}},
        {"108.1", {E::OutOfRange, ""}},
        {"87.4", {E::OutOfRange, ""}},
        {"abc", {E::OutOfRange, ""}},
        {"1e2", {E::OutOfRange, ""}},
        {"100.0.5", {E::OutOfRange, ""}},
        {"+100", {E::OutOfRange, ""}},
        {"9 5.5", {E::OutOfRange, ""}},
        {"0000000100", {E::OutOfRange, ""}},  // nine characters of it are 10 MHz
        {"", {E::Empty, ""}},
        {"   ", {E::Empty, ""}},
    };
    // Entry and text are compared apart so a failure shows which one differs.
    for (const auto& [typed, expected] : cases) {
        const FmFrequencyCommit got = commitFmFrequency(typed);
        EXPECT_EQ(got.entry, expected.entry) << typed;
        EXPECT_EQ(got.text, expected.text) << typed;
    }
}

// Blanks are trimmed and non-ASCII characters are dropped before the six-character cut. Case is
// left as typed, and an inner blank stays.
TEST(FmCodec, StationNamesKeepSixAsciiCharacters) {
    EXPECT_EQ(fmStationName(" abcdefgh "), "abcdef");
    EXPECT_EQ(fmStationName("中文AB"), "AB");
    EXPECT_EQ(fmStationName("A B"), "A B");
    EXPECT_EQ(fmStationName(""), "");
}

// ----------------------------------------------------------- band limits

TEST(FmCodec, LimitBoxesEncodeAsThreeDigitsEach) {
    // The digits are prefilled with 7 so any group the encoder leaves alone stays visible.
    std::array<std::uint8_t, kLimitDigits> digits{};
    digits.fill(7);
    // Each box becomes hundreds, tens and units: "400" gives 4,0,0. An empty box gives 0,0,0.
    encodeBandLimits({"136.00000", "174.00000", "400", "470.00000"}, digits);
    EXPECT_EQ(valuesOf(digits), (Values{1, 3, 6, 1, 7, 4, 4, 0, 0, 4, 7, 0}));

    encodeBandLimits({"", "", "", ""}, digits);
    EXPECT_EQ(valuesOf(digits), Values(12, 0));

    // The boxes round as FormatMHz does: 136.4 gives 136, 137.5 gives 138, and "5" gives 0,0,5.
    encodeBandLimits({"136.4", "137.5", "88", "5"}, digits);
    EXPECT_EQ(valuesOf(digits), (Values{1, 3, 6, 1, 3, 8, 0, 8, 8, 0, 0, 5}));

    // No three-digit form: those three digits stay as they were.
    encodeBandLimits({"-1.00000", "1000", "1 36", "999.4"}, digits);
    // -1 and 1000 keep the 1,3,6 and 1,3,8 from before. " 1 36" reads as 136 and 999.4 rounds to
    // 999, so those two groups change.
    EXPECT_EQ(valuesOf(digits), (Values{1, 3, 6, 1, 3, 8, 1, 3, 6, 9, 9, 9}));

    // Only 0 to 999 after rounding has a form. 999.5 rounds to the even 1000, so it has none.
    EXPECT_EQ(boxLimit("-1.00000"), std::nullopt);
    EXPECT_EQ(boxLimit("999.5"), std::nullopt);
    EXPECT_EQ(boxLimit("0.00000"), 0);
    EXPECT_EQ(boxLimit("174.00000"), 174);
}

// Each group decodes to hundreds*100 + tens*10 + units with five decimals. 0,0,0 gives "0.00000",
// not an empty box.
TEST(FmCodec, TheLimitBlockFillsTheBoxesAndAnErasedGroupLeavesItsBoxEmpty) {
    const std::array<std::uint8_t, kLimitDigits> block{1, 3, 6, 1, 7, 4, 4, 0, 0, 4, 7, 0};
    EXPECT_EQ(decodeBandLimits(block),
              (std::array<std::string, 4>{"136.00000", "174.00000", "400.00000", "470.00000"}));
    const std::array<std::uint8_t, kLimitDigits> low{0, 8, 8, 1, 0, 8, 0, 0, 0, 9, 9, 9};
    EXPECT_EQ(decodeBandLimits(low), (std::array<std::string, 4>{"88.00000", "108.00000", "0.00000", "999.00000"}));
    std::array<std::uint8_t, kLimitDigits> erased{};
    erased.fill(0xFF);
    EXPECT_EQ(decodeBandLimits(erased), (std::array<std::string, 4>{"", "", "", ""}));
    // The second group holds a 10 and the fourth a 0xFF, so only those two boxes come back empty.
    const std::array<std::uint8_t, kLimitDigits> mixed{1, 3, 6, 1, 10, 4, 4, 0, 0, 0xFF, 7, 0};
    EXPECT_EQ(decodeBandLimits(mixed), (std::array<std::string, 4>{"136.00000", "", "400.00000", ""}));
}

// -------------------------------------------------------- reply placement

TEST(FmCodec, RepliesFillTheStationsOfTheirAddressOnly) {
    // The address is split into its high and low bytes for the call. placed lists (station, offset
    // in the reply data).
    struct Case {
        std::uint16_t address;
        bool last;
        std::vector<std::pair<int, std::size_t>> placed;
    };
    // Stations start at 0x3000, 16 bytes each, and the cases read as 64-byte replies: 0x3040 holds
    // stations 5 to 8. With last set, only the first station is placed. 0x30E0 stops at station
    // 16. 0x2FE0 skips 32 bytes below the area, so stations 1 and 2 land at offsets 32 and 48.
    const std::vector<Case> cases{
        {0x3000, false, {{1, 0}, {2, 16}, {3, 32}, {4, 48}}},
        {0x3040, false, {{5, 0}, {6, 16}, {7, 32}, {8, 48}}},
        {0x3080, false, {{9, 0}, {10, 16}, {11, 32}, {12, 48}}},
        {0x30C0, false, {{13, 0}, {14, 16}, {15, 32}, {16, 48}}},
        {0x30C0, true, {{13, 0}}},
        {0x3F80, true, {}},
        {0x3F80, false, {}},
        {0x30E0, false, {{15, 0}, {16, 16}}},
        // Below the area: no header row, nothing outside the grid.
        {0x2F00, false, {}},
        {0x2FE0, false, {{1, 32}, {2, 48}}},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<int, std::size_t>> got;
        for (const auto& p : fmReplyPlacements(static_cast<std::uint8_t>(c.address >> 8),
                                               static_cast<std::uint8_t>(c.address & 0xFF), c.last))
            got.push_back({p.station, p.dataOffset});
        // std::hex prints the failing address in hexadecimal.
        EXPECT_EQ(got, c.placed) << std::hex << c.address;
    }
}

}  // namespace
