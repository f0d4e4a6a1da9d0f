/*
 * Table tests for the checks the option window relies on: channel-count parsing, password
 * verdicts, rewriting a typed frequency onto a quarter-kilohertz grid, the in-band verdict with
 * its reset texts, the cascade among the four receive and transmit limits, and the texts and
 * titles of the messages. Each test runs its rows through one function and compares the results,
 * so a new case is one more row, and the row's input is streamed on failure to name it.
 */
#include "editors/options/option_checks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using namespace editors::options;

// The range is judged on the parsed value before rounding: 128.4 fails though it would round to
// 128, 127.5 passes and rounds to 128. Leading spaces are skipped and trailing junk is ignored
// ("12ab" gives 12); rounding is half to even, so "1.5" and "2.5" both give 2.
TEST(OptionChecksTest, ChannelCountIsOneTo128AndRoundsHalfToEven) {
    struct Case {
        const char* text;
        bool good;
        int count;
    } cases[] = {{"128", true, 128}, {"1", true, 1},     {"1.5", true, 2},    {"2.5", true, 2},
                 {"12.7", true, 13}, {" 64", true, 64},  {"12ab", true, 12},  {"127.5", true, 128},
                 {"0.5", false, 0},  {"128.4", false, 0}, {"129", false, 0},  {"", false, 0},
                 {"abc", false, 0},  {"-3", false, 0}};
    for (const auto& c : cases) {
        // countInRange and channelCountOf must agree: a count exists exactly for the texts judged
        // good.
        EXPECT_EQ(countInRange(c.text), c.good) << c.text;
        if (c.good) {
            EXPECT_EQ(channelCountOf(c.text), c.count) << c.text;
        } else {
            EXPECT_FALSE(channelCountOf(c.text).has_value()) << c.text;
        }
    }
}

// Surrounding spaces are trimmed, so blank text counts as empty and passes. A space inside or a
// minus sign gives Range, as do the six Chinese numerals, which do not get Length.
TEST(OptionChecksTest, PasswordIsEmptyOrSixDecimalDigits) {
    struct Case {
        const char* text;
        PasswordVerdict verdict;
    } cases[] = {{"", PasswordVerdict::Ok},          {"   ", PasswordVerdict::Ok},
                 {"583160", PasswordVerdict::Ok},    {" 000000 ", PasswordVerdict::Ok},
                 {"999999", PasswordVerdict::Ok},    {"12345", PasswordVerdict::Length},
                 {"1234567", PasswordVerdict::Length}, {"1abcde", PasswordVerdict::Range},
                 {"5abcde", PasswordVerdict::Range}, {"abcdef", PasswordVerdict::Range},
                 {"-12345", PasswordVerdict::Range}, {"12 456", PasswordVerdict::Range},
                 {"一二三四五六", PasswordVerdict::Range}};
    for (const auto& c : cases) EXPECT_EQ(checkPassword(c.text), c.verdict) << c.text;
}

// The text is rounded half up to 10 Hz and the last two 10 Hz digits are floored to 00, 25, 50 or
// 75, then written with five decimals. Example: 136.0199 is 13601990 units of 10 Hz, whose last
// two digits 90 fall to 75, giving 136.01975. Spaces anywhere, a plus sign, leading zeros and
// trailing junk are tolerated.
TEST(OptionChecksTest, FrequencyRewriteFollowsTheQuarterKilohertzGrid) {
    struct Case {
        const char* typed;
        const char* text;
    } cases[] = {{"145.5", "145.50000"},      {"136", "136.00000"},        {"136.005", "136.00500"},
                 {"136.0125", "136.01250"},   {"136.00625", "136.00625"},  {"136.0199", "136.01975"},
                 {"400", "400.00000"},        {"400.1", "400.10000"},      {"400.01875", "400.01875"},
                 {"400.0124", "400.01225"},   {"400.000249", "400.00025"}, {"400.9999", "400.99975"},
                 {"400.999996", "401.00000"}, {"66.5", "66.50000"},        {"99.999995", "100.00000"},
                 // A half rounds up, also where the binary value lies just below it.
                 {"136.000995", "136.00100"}, {"136.002245", "136.00225"}, {"145.000995", "145.00100"},
                 {"136.0009949", "136.00075"}, {" 1 36.00 0995x", "136.00100"}, {"+136.5", "136.50000"},
                 {"0136.1", "136.10000"},     {".5", "0.50000"}};
    for (const auto& c : cases) EXPECT_EQ(rewriteFrequency(c.typed), c.text) << c.typed;
}

TEST(OptionChecksTest, EverySixDecimalTextRoundsItsHalfUp) {
    // Whole hertz from 136 to 471 MHz in steps that cross every kHz digit
    // and every half: the rewrite agrees with integer arithmetic.
    for (long long hz = 136'000'000; hz <= 471'000'000; hz += 99'991) {
        for (int d = 0; d < 100; ++d) {
            const long long v = hz + d;
            char typed[32];
            std::snprintf(typed, sizeof typed, "%lld.%06lld", v / 1'000'000, v % 1'000'000);
            const long long n = (v + 5) / 10;  // 10 Hz units, a half up
            const long long r = n % 100;
            char expected[32];
            std::snprintf(expected, sizeof expected, "%lld.%03lld%s", n / 100'000, n / 100 % 1000,
                          r < 25 ? "00" : r < 50 ? "25" : r < 75 ? "50" : "75");
            ASSERT_EQ(rewriteFrequency(typed), expected) << typed;
        }
    }
}

// FrequencyBounds holds the low end, the top and whether the top itself is allowed. Below gives
// the low end plus 0.025 MHz, Above gives the top less 0.375 MHz; empty and non-numeric texts
// count as Below. The check runs on the rewritten text, so 174.999996 rounds to 175.00000 and
// fails at the excluded top, while 470.999996 becomes 471.00000 and passes where the top is
// included.
TEST(OptionChecksTest, FrequencyBoundsWithTheTopExcludedOrIncluded) {
    const FrequencyBounds vhf{136, 175, false};
    const FrequencyBounds band{400, 471, true};
    struct Case {
        const char* text;
        FrequencyBounds bounds;
        FrequencyVerdict::Kind kind;
        const char* result;
    } cases[] = {
        {"135.9", vhf, FrequencyVerdict::Below, "136.02500"},
        {"175", vhf, FrequencyVerdict::Above, "174.62500"},
        {"174.99", vhf, FrequencyVerdict::Ok, "174.99000"},
        // Inside the range but rounding up onto the excluded top.
        {"174.999996", vhf, FrequencyVerdict::Above, "174.62500"},
        {"", vhf, FrequencyVerdict::Below, "136.02500"},
        {"abc", vhf, FrequencyVerdict::Below, "136.02500"},
        {"470.5", {400, 471, false}, FrequencyVerdict::Ok, "470.50000"},
        {"471", {400, 471, false}, FrequencyVerdict::Above, "470.62500"},
        {"471", band, FrequencyVerdict::Ok, "471.00000"},
        {"470.999996", band, FrequencyVerdict::Ok, "471.00000"},
        {"471.001", band, FrequencyVerdict::Above, "470.62500"},
        {"399.999", band, FrequencyVerdict::Below, "400.02500"},
    };
    for (const auto& c : cases) {
        const FrequencyVerdict v = checkFrequency(c.text, c.bounds);
        EXPECT_EQ(v.kind, c.kind) << c.text;
        EXPECT_EQ(v.text, c.result) << c.text;
    }
}

// checkLimits takes the box just left, the four texts and the band's low and top. A band failure
// or crossed receive limits reset all four boxes to the low end and the top less one (400 and 470;
// 136 and 174 below); a top of 471 with the band top 471 fails, so receive high must stay below
// it. A valid receive limit pulls the transmit limits into step without a message. Transmit boxes
// are corrected toward each other when crossed, but a transmit low under receive low keeps its
// text. Focus goes back to the box left whenever a message is given.
TEST(OptionChecksTest, LimitCascadeAgainstTheBandAndEachOther) {
    using B = LimitBox;
    using M = CheckMessage;
    const LimitTexts start{"400", "470", "400", "470"};
    struct Case {
        B left;
        LimitTexts before;
        M message;
        LimitTexts after;
        bool focusBack;
    } cases[] = {
        {B::RxLow, {"390", "470", "400", "470"}, M::RxLowBand, start, true},
        {B::RxLow, {"460", "450", "400", "470"}, M::RxLowRxHigh, start, true},
        {B::RxLow, {"420", "470", "410", "415"}, M::None, {"420", "470", "420", "420"}, false},
        {B::RxLow, {"420", "470", "400", "470"}, M::None, {"420", "470", "420", "470"}, false},
        {B::RxHigh, {"400", "480", "400", "470"}, M::RxHighBand, start, true},
        {B::RxHigh, {"400", "471", "400", "470"}, M::RxHighBand, start, true},
        {B::RxHigh, {"400", "470", "400", "470"}, M::None, start, false},
        {B::RxHigh, {"460", "450", "400", "470"}, M::RxHighRxLow, start, true},
        {B::RxHigh, {"400", "450", "460", "470"}, M::None, {"400", "450", "460", "460"}, false},
        {B::TxLow, {"400", "470", "450", "440"}, M::TxLowTxHigh, {"400", "470", "440", "440"}, true},
        {B::TxLow, {"420", "470", "405", "470"}, M::TxLowRxLow, {"420", "470", "405", "470"}, true},
        {B::TxLow, {"400", "470", "405", "470"}, M::None, {"400", "470", "405", "470"}, false},
        {B::TxHigh, {"400", "470", "400", "480"}, M::TxHighRxHigh, start, true},
        {B::TxHigh, {"400", "470", "450", "440"}, M::TxHighTxLow, {"400", "470", "450", "450"}, true},
        {B::TxHigh, {"400", "470", "400", "460.5"}, M::None, {"400", "470", "400", "460.5"}, false},
    };
    for (const auto& c : cases) {
        const LimitVerdict v = checkLimits(c.left, c.before, 400, 471);
        EXPECT_EQ(v.message, c.message) << static_cast<int>(c.left) << " " << c.before.rxLow;
        EXPECT_EQ(v.texts, c.after) << static_cast<int>(c.left) << " " << c.before.rxLow;
        // A focus value exists exactly when a message was given, and it always names the box that
        // was left.
        EXPECT_EQ(v.focus.has_value(), c.focusBack);
        if (v.focus) {
            EXPECT_EQ(*v.focus, c.left);
        }
    }
    // The reset follows the band in force.
    EXPECT_EQ(checkLimits(B::RxLow, {"100", "174", "136", "174"}, 136, 175).texts,
              (LimitTexts{"136", "174", "136", "174"}));
}

TEST(OptionChecksTest, EveryMessageHasItsTextsAndTitles) {
    // None and PwdRange have no entry here, so checkText gives null for both.
    EXPECT_EQ(checkText(CheckMessage::None), nullptr);
    EXPECT_EQ(checkText(CheckMessage::PwdRange), nullptr);
    const PromptText* freq = checkText(CheckMessage::Freq);
    ASSERT_NE(freq, nullptr);
    EXPECT_EQ(freq->text(true), "当前工作频率超出范围 ！");
    // The titles differ in one capital letter between messages and are pinned exactly as stored.
    EXPECT_EQ(freq->title(false), "Operate prompt");
    EXPECT_EQ(freq->title(true), "操作提示");
    const PromptText* count = checkText(CheckMessage::Count);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(false), "Channel select from 1 to 128 .");
    EXPECT_EQ(count->title(false), "Operate Prompt");
    for (auto m : {CheckMessage::PwdLen, CheckMessage::RxLowBand, CheckMessage::RxLowRxHigh, CheckMessage::RxHighBand,
                   CheckMessage::RxHighRxLow, CheckMessage::TxLowTxHigh, CheckMessage::TxLowRxLow,
                   CheckMessage::TxHighRxHigh, CheckMessage::TxHighTxLow}) {
        ASSERT_NE(checkText(m), nullptr);
        EXPECT_EQ(checkText(m)->title(false), "Operate Prompt");
    }
}

}  // namespace
