/*
 * Tables pin down the text and number helpers. Val reads a leading number, Int floors,
 * roundHalfEven breaks ties to even, and StrNum and CStr format numbers. The string functions
 * count UTF-8 characters, not bytes. toInt16 and toByte round, then check the range.
 */
#include "platform/vb_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace platform;

namespace {

struct ValCase {
    const char* text;
    double value;
};

// Val skips blanks and tabs even inside the number ("1 28" is 128) and allows one sign and one
// point. It stops at LF, a comma, an exponent letter, a second point or a full-width blank; no
// digits gives 0.
TEST(VbTextVal, ReadsTheLeadingNumber) {
    const std::vector<ValCase> cases{
        {"", 0},          {"abc", 0},        {"12", 12},       {"  12", 12},       {"1 28", 128},
        {"1\t2 8", 128},  {"-5", -5},        {"+5", 5},        {"- 5", -5},        {"12abc", 12},
        {"12.5", 12.5},   {".5", 0.5},       {"-.5", -0.5},    {"5.", 5},          {"1.2.3", 1.2},
        {"1,5", 1},       {"1E3", 1},        {"1D3", 1},       {"&H10", 0},        {"--5", 0},
        {"+", 0},         {"-", 0},          {".", 0},         {"146.01875", 146.01875},
        {"0012", 12},     {"1 2.5 0", 12.5}, {"7\n8", 7},      {"\xE3\x80\x80" "5", 0},  // full-width blank stops
        {"438.000", 438}, {"12 ab 3", 12},
    };
    for (const auto& c : cases) EXPECT_EQ(Val(c.text), c.value) << '"' << c.text << '"';
}

TEST(VbTextVal, NoNegativeZero) {
    EXPECT_FALSE(std::signbit(Val("-")));
    EXPECT_FALSE(std::signbit(Val("-0")));
}

// Rounds toward minus infinity, so -0.1 gives -1.
TEST(VbTextNumbers, IntIsTheFloor) {
    const std::vector<std::pair<double, double>> cases{
        {2.5, 2}, {2.999, 2}, {-2.5, -3}, {-2.0, -2}, {0.0, 0}, {-0.1, -1}, {146.99, 146}};
    for (const auto& [x, want] : cases) EXPECT_EQ(Int(x), want) << x;
}

TEST(VbTextNumbers, RoundsHalvesToEven) {
    const std::vector<std::pair<double, double>> cases{
        {12.5, 12}, {13.5, 14}, {0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {-3.5, -4}, {12.51, 13}, {12.49, 12}};
    for (const auto& [x, want] : cases) EXPECT_EQ(roundHalfEven(x), want) << x;
}

// Non-negative numbers get a leading blank where the minus would go; CStr has none.
TEST(VbTextNumbers, StrHasASignPosition) {
    const std::vector<std::pair<long long, std::string>> cases{
        {0, " 0"}, {5, " 5"}, {400, " 400"}, {-5, "-5"}, {-32768, "-32768"}, {471, " 471"}};
    for (const auto& [n, want] : cases) EXPECT_EQ(StrNum(n), want);
}

TEST(VbTextNumbers, CStrOfWholeNumbers) {
    const std::vector<std::pair<long long, std::string>> cases{{0, "0"}, {1, "1"}, {-7, "-7"}, {128, "128"}};
    for (const auto& [n, want] : cases) EXPECT_EQ(CStr(n), want);
}

// At most 15 significant digits are shown, which hides binary error such as 0.1 + 0.2 and gives
// 1/3 as fifteen 3s. 1e15 and 1.5e-5 switch to E notation with a sign and two exponent digits, but
// 0.0001 does not.
TEST(VbTextNumbers, CStrOfDoubles) {
    // Frequencies are assembled digit by digit from BCD; the sum carries a
    // binary error that must not show.
    const double fromBcd = 1 * 100 + 4 * 10 + 6 + 0.1 * 0 + 0.01 * 1 + 0.001 * 8 + 0.0001 * 7 + 0.00001 * 5;
    EXPECT_EQ(CStr(fromBcd), "146.01875");
    const std::vector<std::pair<double, std::string>> cases{
        {88.5, "88.5"},
        {67.0, "67"},
        {0.5, "0.5"},
        {-0.5, "-0.5"},
        {0.0, "0"},
        {-0.0, "0"},
        {100.0, "100"},
        {0.1 + 0.2, "0.3"},
        {438.0125, "438.0125"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {123456789012345.0, "123456789012345"},
        {0.0001, "0.0001"},
        {-12.25, "-12.25"},
        {1e15, "1E+15"},
        {1.5e-5, "1.5E-05"},
    };
    for (const auto& [x, want] : cases) EXPECT_EQ(CStr(x), want) << x;
}

struct TrimCase {
    const char* in;
    const char* trim;
    const char* ltrim;
    const char* rtrim;
};

TEST(VbTextStrings, TrimRemovesOnlyTheSpaceCharacter) {
    const std::vector<TrimCase> cases{
        {"", "", "", ""},
        {"   ", "", "", ""},
        {" a b ", "a b", "a b ", " a b"},
        {"\tx\t", "\tx\t", "\tx\t", "\tx\t"},
        {"\xE3\x80\x80x ", "\xE3\x80\x80x", "\xE3\x80\x80x ", "\xE3\x80\x80x"},  // full-width blank stays
        {"  4.巡查 ", "4.巡查", "4.巡查 ", "  4.巡查"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Trim(c.in), c.trim) << '"' << c.in << '"';
        EXPECT_EQ(LTrim(c.in), c.ltrim) << '"' << c.in << '"';
        EXPECT_EQ(RTrim(c.in), c.rtrim) << '"' << c.in << '"';
    }
}

struct MidCase {
    const char* s;
    long long start;
    long long length;
    const char* want;
};

// Characters count from 1. A start of 0 acts as 1, a start past the end gives empty, and a
// negative length takes the rest.
TEST(VbTextStrings, MidCountsCharactersFromOne) {
    const std::vector<MidCase> cases{
        {"abcdef", 1, 3, "abc"},   {"abcdef", 4, 10, "def"},   {"abcdef", 7, 1, ""},     {"abcdef", 3, 0, ""},
        {"abcdef", 2, -1, "bcdef"}, {"abcdef", 0, 2, "ab"},    {"", 1, 1, ""},           {"信道名称", 2, 2, "道名"},
        {"信道名称", 4, 5, "称"},   {"a信b", 2, 1, "信"},       {"a信b", 3, 1, "b"},      {"x.menu", 2, 5, ".menu"},
    };
    for (const auto& c : cases) EXPECT_EQ(Mid(c.s, c.start, c.length), c.want) << c.s << ' ' << c.start << ' ' << c.length;
}

TEST(VbTextStrings, LeftRightAndLenInCharacters) {
    EXPECT_EQ(Left("信道abc", 2), "信道");
    EXPECT_EQ(Left("ab", 5), "ab");
    EXPECT_EQ(Left("ab", 0), "");
    EXPECT_EQ(Right("abc信道", 3), "c信道");
    EXPECT_EQ(Right("ab", 5), "ab");
    EXPECT_EQ(Right("ab", 0), "");
    const std::vector<std::pair<std::string, long long>> lengths{
        {"", 0}, {"abc", 3}, {"信道", 2}, {"4.巡查 ", 5}, {"\xE3\x80\x80", 1}, {"操作提示", 4}, {"é", 1}};
    for (const auto& [s, n] : lengths) EXPECT_EQ(Len(s), n) << s;
}

TEST(VbTextStrings, UCaseMapsAsciiLettersOnly) {
    EXPECT_EQ(UCase("abc xyz"), "ABC XYZ");
    EXPECT_EQ(UCase("Ab1-?z"), "AB1-?Z");
    EXPECT_EQ(UCase("é信a"), "é信A");
}

// Asc decodes the whole first character, not its first byte. Chr maps codes outside 0..127,
// negatives included, to one fixed three-byte sequence. The loop checks that Asc undoes Chr over
// 0..127.
TEST(VbTextStrings, AscAndChr) {
    const std::vector<std::pair<std::string, int>> asc{{"A", 65}, {"ABC", 65}, {"0", 48}, {" ", 32}, {"", 0}, {"信", 0x4FE1}};
    for (const auto& [s, code] : asc) EXPECT_EQ(Asc(s), code) << s;
    EXPECT_EQ(Chr(65), "A");
    EXPECT_EQ(Chr(0), std::string(1, '\0'));
    EXPECT_EQ(Chr(127), "\x7F");
    for (const int code : {0x80, 0xA0, 0xFF, 300, -1}) EXPECT_EQ(Chr(code), "\xEF\xBF\xBD") << code;
    for (int code = 0; code < 0x80; ++code) EXPECT_EQ(Asc(Chr(code)), code);
}

// Rounding comes before the range check: 32767.5 rounds to 32768 and fails, while -32768.5 rounds
// to -32768 and passes.
TEST(VbTextNarrowing, ToInt16IsChecked) {
    EXPECT_EQ(toInt16(32767LL), std::optional<std::int16_t>(32767));
    EXPECT_EQ(toInt16(-32768LL), std::optional<std::int16_t>(-32768));
    EXPECT_EQ(toInt16(32768LL), std::nullopt);
    EXPECT_EQ(toInt16(-32769LL), std::nullopt);
    EXPECT_EQ(toInt16(12.5), std::optional<std::int16_t>(12));
    EXPECT_EQ(toInt16(13.5), std::optional<std::int16_t>(14));
    EXPECT_EQ(toInt16(-2.5), std::optional<std::int16_t>(-2));
    EXPECT_EQ(toInt16(32767.4), std::optional<std::int16_t>(32767));
    EXPECT_EQ(toInt16(32767.5), std::nullopt);  // rounds to 32768
    EXPECT_EQ(toInt16(-32768.5), std::optional<std::int16_t>(-32768));
    EXPECT_EQ(toInt16(1e10), std::nullopt);
    EXPECT_EQ(toInt16(std::nan("")), std::nullopt);
}

// -0.4 rounds to 0 and passes; -0.6 rounds to -1 and fails.
TEST(VbTextNarrowing, ToByteIsChecked) {
    EXPECT_EQ(toByte(0LL), std::optional<std::uint8_t>(0));
    EXPECT_EQ(toByte(255LL), std::optional<std::uint8_t>(255));
    EXPECT_EQ(toByte(256LL), std::nullopt);
    EXPECT_EQ(toByte(-1LL), std::nullopt);
    EXPECT_EQ(toByte(255.4), std::optional<std::uint8_t>(255));
    EXPECT_EQ(toByte(255.5), std::nullopt);
    EXPECT_EQ(toByte(-0.4), std::optional<std::uint8_t>(0));
    EXPECT_EQ(toByte(-0.6), std::nullopt);
    EXPECT_EQ(toByte(std::nan("")), std::nullopt);
}

}  // namespace
