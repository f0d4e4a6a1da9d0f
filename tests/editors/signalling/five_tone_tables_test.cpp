// The 5-tone standards, their tone tables and look-ups.
#include <gtest/gtest.h>

#include "common/tables.h"
#include "editors/signalling/five_tone_tables.h"

namespace {

using namespace editors::signalling;

// One expected result of fiveToneToneBytes: the standard and digit looked up, the whole-hertz
// bytes lo and hi, and the divider, which the test splits into its two bytes.
struct Worked {
    int standard, digit;
    int lo, hi, divider;
};

// In each case lo and hi hold the whole hertz, so 1981 Hz is 7 * 256 + 189. The divider is the
// largest whole number strictly below 2304000 divided by the frequency, which is why 2400 Hz gives
// 959 and not the exact quotient 960.
TEST(FiveToneTables, WorkedFrequenciesGiveTheirBytes) {
    const Worked cases[] = {
        {0, 0, 189, 7, 1163},    // 1981.0
        {0, 10, 96, 9, 959},     // 2400.0: not 960
        {3, 8, 208, 7, 1151},    // 2000.0: not 1152
        {11, 0, 211, 3, 2351},   // 979.8: whole hertz 979, divider from 979.8
        {14, 0, 145, 2, 3504},   // 657.5
        {10, 14, 203, 1, 5019},  // 459.0
        {12, 0, 144, 1, 5759},   // 400.0
        {5, 11, 0, 0, 0},        // 0.0
        {15, 0, 0, 0, 0},        // the unused standard 15
    };
    for (const Worked& c : cases) {
        SCOPED_TRACE(testing::Message() << c.standard << "/" << c.digit);
        const FiveToneToneBytes b = fiveToneToneBytes(c.standard, c.digit);
        EXPECT_EQ(b.freqLo, c.lo);
        EXPECT_EQ(b.freqHi, c.hi);
        // The divider comes back low byte first: 1163 splits into 1163 % 256 = 139 and 1163 / 256
        // = 4.
        EXPECT_EQ(b.divLo, c.divider % 256);
        EXPECT_EQ(b.divHi, c.divider / 256);
    }
}

// For every standard and digit, divider < quotient <= divider + 1, so an exact quotient such as
// 1152 for 2000 Hz still yields 1151.
TEST(FiveToneTables, DividerIsTheLargestWholeNumberBelowTheQuotientEverywhere) {
    for (int s = 0; s < kFiveToneStandards; ++s) {
        for (int d = 0; d < kFiveToneDigits; ++d) {
            const int tenths = fiveToneFrequencyTenths(s, d);
            // Zero-frequency entries are skipped, because their quotient would divide by zero; the
            // worked cases show that their bytes are all zero.
            if (tenths == 0) continue;
            const FiveToneToneBytes b = fiveToneToneBytes(s, d);
            const double quotient = 2304000.0 / (tenths / 10.0);
            const int divider = b.divLo + 256 * b.divHi;
            EXPECT_LT(divider, quotient) << s << "/" << d;
            EXPECT_GE(divider + 1, quotient) << s << "/" << d;
            // Integer division truncates the tenths, so 979.8 Hz (9798 tenths) stores 979, while
            // its divider still comes from 979.8.
            EXPECT_EQ(b.freqLo + 256 * b.freqHi, tenths / 10) << s << "/" << d;
        }
    }
}

TEST(FiveToneTables, BuildFillsTheSharedTablesWithCcir1AndLeavesStandard15Empty) {
    common::SharedState state;
    // The build must clear this stray value in standard 15, and the second call shows that
    // rebuilding an already filled state changes nothing.
    state.FiveToneFreqLo[15][3] = 7;
    BuildFiveToneTables(state);
    BuildFiveToneTables(state);  // idempotent
    const std::array<int, 16> lo{189, 100, 173, 251, 78, 166, 4, 104, 211, 68, 96, 162, 199, 223, 62, 31};
    const std::array<int, 16> hi{7, 4, 4, 4, 5, 5, 6, 6, 6, 7, 9, 3, 8, 3, 8, 4};
    const std::array<int, 16> div{1163, 2049, 1924, 1807, 1696, 1593, 1496, 1404, 1318, 1238, 959, 2477, 1025, 2324,
                                  1091, 2183};
    for (std::size_t d = 0; d < 16; ++d) {
        EXPECT_EQ(state.FiveToneFreqLo[0][d], lo[d]) << d;
        EXPECT_EQ(state.FiveToneFreqHi[0][d], hi[d]) << d;
        EXPECT_EQ(state.FiveToneDivLo[0][d], div[d] % 256) << d;
        EXPECT_EQ(state.FiveToneDivHi[0][d], div[d] / 256) << d;
        EXPECT_EQ(state.FiveToneFreqText[15][d], "");
        EXPECT_EQ(state.FiveToneFreqLo[15][d] + state.FiveToneFreqHi[15][d] + state.FiveToneDivLo[15][d] +
                      state.FiveToneDivHi[15][d],
                  0);
    }
    // Frequency texts are padded to eleven characters with three leading spaces, whatever the
    // number of digits.
    EXPECT_EQ(state.FiveToneFreqText[0][0], "   1981.0  ");
    EXPECT_EQ(state.FiveToneFreqText[0][11], "   930.0   ");
    EXPECT_EQ(state.FiveToneFreqText[5][11], "   0.0     ");
    EXPECT_EQ(state.FiveToneFreqText[11][0], "   979.8   ");
    EXPECT_EQ(state.FiveToneFreqText[14][0], "   657.5   ");
}

TEST(FiveToneTables, NamesAndCodesBothWays) {
    // Look-up by name ignores surrounding spaces but is case-sensitive, and it returns 255 for an
    // unknown or empty name.
    EXPECT_EQ(FiveToneStandardIndex("CCIR1"), 0);
    EXPECT_EQ(FiveToneStandardIndex(" CCIR1 "), 0);
    EXPECT_EQ(FiveToneStandardIndex("ccir1"), 255);
    EXPECT_EQ(FiveToneStandardIndex(""), 255);
    EXPECT_EQ(FiveToneStandardIndex("MODAT"), 14);
    EXPECT_EQ(FiveToneStandardIndex("PDZVEI"), 8);
    for (int code = 0; code < kFiveToneStandards; ++code)
        EXPECT_EQ(FiveToneStandardIndex(FiveToneStandardName(code)), code);
    // Code 15 has no name, and neither do 255 or -1.
    EXPECT_EQ(FiveToneStandardName(15), "");
    EXPECT_EQ(FiveToneStandardName(255), "");
    EXPECT_EQ(FiveToneStandardName(-1), "");

    common::SharedState state;
    // English texts are loaded so that FunctionTexts holds the names checked below; indexes 9 and
    // 255 fall past them and give an empty name.
    state.LanguageChinese = false;
    common::LoadLanguageTexts(state);
    EXPECT_EQ(FiveToneFunctionName(state.FunctionTexts, 0), "0.Open Speak");
    EXPECT_EQ(FiveToneFunctionName(state.FunctionTexts, 8), "8.Revive");
    EXPECT_EQ(FiveToneFunctionName(state.FunctionTexts, 9), "");
    EXPECT_EQ(FiveToneFunctionName(state.FunctionTexts, 255), "");
}

TEST(FiveToneTables, ValueListsAndTheirClamps) {
    const auto periods = kPeriodList.items();
    // The counts and end values pin each list: 19 periods from 20 to 200, and 101 encode delays
    // whose index 40 is 400, which fits steps of ten from 0.
    ASSERT_EQ(periods.size(), 19u);
    EXPECT_EQ(periods.front(), "20");
    EXPECT_EQ(periods.back(), "200");
    const auto delays = kEncodeDelayList.items();
    ASSERT_EQ(delays.size(), 101u);
    EXPECT_EQ(delays[40], "400");
    EXPECT_EQ(delays.back(), "1000");
    EXPECT_EQ(kResetTimeList.items()[59], "6000");
    EXPECT_EQ(kResetTimeList.items().back(), "8000");
    EXPECT_EQ(kReplyDelayList.items()[5], "1000");
    EXPECT_EQ(kReplyDelayList.items().back(), "2500");
    // clampIndex brings an index past the end back to the last item: 150 becomes 100, 200 becomes
    // 79 and 30 becomes 20.
    EXPECT_EQ(kEncodeDelayList.clampIndex(150), 100);
    EXPECT_EQ(kResetTimeList.clampIndex(200), 79);
    EXPECT_EQ(kReplyDelayList.clampIndex(30), 20);
    EXPECT_EQ(fiveToneDigitItems().size(), 16u);
}

}  // namespace
