/*
 * Tests the pure byte codings behind the option fields: list and check bytes, six password digits,
 * limit pairs, the count byte, offset digits, tone words, nibble packing, the power and bandwidth
 * byte, and eight frequency digits. Each test feeds tabled texts or indexes to an encode function
 * and raw bytes to its decode partner. The cases pin down clamping, padding, rounding, and what
 * bytes that name nothing read back as. The functions share no state, so the tests run in any
 * order.
 */
#include "editors/options/option_fields.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using namespace editors::options;

// listIndexOfByte clamps a byte past the last item to count - 1, so {10, 10} gives 9 and {255, 40}
// gives 39. An empty list gives -1. listByte stores no selection (-1) as 0. checkByte stores only
// 0 or 1, while any non-zero byte reads as checked.
TEST(OptionFieldsTest, ListBytesClampToTheLastItemAndChecksTakeAnyNonZeroByte) {
    struct Case {
        int byte, count, index;
    } cases[] = {{0, 10, 0}, {9, 10, 9}, {10, 10, 9}, {255, 40, 39}, {3, 1, 0}, {5, 0, -1}};
    // Streaming byte/count names the failing case.
    for (const auto& c : cases) EXPECT_EQ(listIndexOfByte(c.byte, c.count), c.index) << c.byte << "/" << c.count;
    EXPECT_EQ(listByte(-1), 0);
    EXPECT_EQ(listByte(39), 39);
    EXPECT_EQ(checkByte(0), 0);
    EXPECT_EQ(checkByte(1), 1);
    EXPECT_EQ(checkByte(2), 1);
    EXPECT_FALSE(checkedOfByte(0));
    EXPECT_TRUE(checkedOfByte(2));
    EXPECT_TRUE(checkedOfByte(255));
}

// encodePassword trims surrounding spaces and stores one digit per character. Missing positions,
// and non-digit characters such as the "a" of "1abcde", store 0.
TEST(OptionFieldsTest, PasswordDigitsTakeOneDigitPerByteAndDecodeAsJoinedTexts) {
    struct Case {
        const char* text;
        std::array<Byte, 6> bytes;
    } cases[] = {{"583160", {5, 8, 3, 1, 6, 0}},
                 {" 123456 ", {1, 2, 3, 4, 5, 6}},
                 {"", {0, 0, 0, 0, 0, 0}},
                 {"12", {1, 2, 0, 0, 0, 0}},
                 {"1abcde", {1, 0, 0, 0, 0, 0}}};
    for (const auto& c : cases) EXPECT_EQ(encodePassword(c.text), c.bytes) << c.text;
    // decodePassword joins the decimal text of each cell, so six 255 cells give an 18-character
    // text rather than six digits.
    EXPECT_EQ(decodePassword(std::array<int, 6>{5, 8, 3, 1, 6, 0}), "583160");
    EXPECT_EQ(decodePassword(std::array<int, 6>{0, 0, 0, 0, 0, 0}), "000000");
    EXPECT_EQ(decodePassword(std::array<int, 6>{255, 255, 255, 255, 255, 255}), "255255255255255255");
}

// The first byte holds the hundreds digit, and the second holds tens in the high nibble and units
// in the low nibble, so "174" gives 0x01, 0x74. FirstThreeCharacters drops spaces (" 4 00" reads
// as "400") and right-pads short texts ("66" reads as "660"). WholeValue takes whole MHz
// left-padded to three digits ("66" gives 0x00, 0x66). A longer value keeps its leading three
// digits ("1515" gives 0x01, 0x51).
TEST(OptionFieldsTest, LimitPairsHoldHundredsThenTensAndUnitsNibbles) {
    struct Case {
        const char* text;
        LimitRule rule;
        std::array<Byte, 2> bytes;
    } cases[] = {{"174", LimitRule::FirstThreeCharacters, {0x01, 0x74}},
                 {"470", LimitRule::FirstThreeCharacters, {0x04, 0x70}},
                 {" 4 00", LimitRule::FirstThreeCharacters, {0x04, 0x00}},
                 {"66", LimitRule::FirstThreeCharacters, {0x06, 0x60}},
                 {"0400", LimitRule::FirstThreeCharacters, {0x00, 0x40}},
                 {"66", LimitRule::WholeValue, {0x00, 0x66}},
                 {"0400", LimitRule::WholeValue, {0x04, 0x00}},
                 {"136.7", LimitRule::WholeValue, {0x01, 0x36}},
                 {"1515", LimitRule::WholeValue, {0x01, 0x51}}};
    for (const auto& c : cases) EXPECT_EQ(encodeLimitPair(c.text, c.rule), c.bytes) << c.text;
    // Decoding joins the decimal texts of three nibbles, so 0xFF, 0xFF gives "15" three times,
    // "151515".
    EXPECT_EQ(decodeLimitPair(0x01, 0x74), "174");
    EXPECT_EQ(decodeLimitPair(0x21, 0x36), "136");  // only the low nibble of the first byte
    EXPECT_EQ(decodeLimitPair(0, 0), "000");
    EXPECT_EQ(decodeLimitPair(0xFF, 0xFF), "151515");
}

// "2.5" goes to 2, not 3, because half rounds to even. A text that is not a number stores 0, and
// decoding caps the shown count at 200.
TEST(OptionFieldsTest, CountByteRoundsHalfToEvenAndDecodesAtMost200) {
    EXPECT_EQ(encodeCountByte("128"), 128);
    EXPECT_EQ(encodeCountByte("12.7"), 13);
    EXPECT_EQ(encodeCountByte("2.5"), 2);
    EXPECT_EQ(encodeCountByte("abc"), 0);
    EXPECT_EQ(decodeCountText(0), "0");
    EXPECT_EQ(decodeCountText(128), "128");
    EXPECT_EQ(decodeCountText(255), "200");
}

// Offset items are 50 kHz steps, so item 12 is 0.6 MHz. Encoding drops the point and prefixes a
// zero: "00.600" becomes 0, 0, 0, 6, 0, 0.
TEST(OptionFieldsTest, OffsetItemsGoToDigitsAndDigitsBackToTheNearestItem) {
    EXPECT_EQ(encodeOffsetDigits("00.600"), (std::array<Byte, 6>{0, 0, 0, 6, 0, 0}));
    EXPECT_EQ(encodeOffsetDigits("99.950"), (std::array<Byte, 6>{0, 9, 9, 9, 5, 0}));
    struct Case {
        std::array<int, 6> cells;
        int index;
    } cases[] = {{{0, 0, 0, 6, 0, 0}, 12},
                 {{0, 9, 9, 9, 5, 0}, 1999},
                 {{1, 0, 0, 0, 0, 0}, 1999},             // 100 MHz is past the list
                 {{255, 255, 255, 255, 255, 255}, 1999},  // joined texts, read as one number
                 {{0, 0, 0, 0, 2, 5}, 0},                 // 25 kHz: half an item, to the even index
                 {{0, 0, 0, 0, 7, 5}, 2},                 // 1.5 items: to 2
                 {{0, 0, 0, 0, 6, 0}, 1}};
    // Decoding joins the cells into kHz, divides by 50, rounds half to even and clamps to count -
    // 1. For example, 600 kHz gives 12 and 75 kHz gives 1.5, so 2. A count of 0 gives -1.
    for (const auto& c : cases) EXPECT_EQ(offsetIndexOfDigits(c.cells, 2000), c.index);
    EXPECT_EQ(offsetIndexOfDigits(std::array<int, 6>{0, 0, 0, 6, 0, 0}, 0), -1);
}

// List index 0 is OFF. CTCSS items are written from their text as tenths of Hz, low byte first:
// 67.0 is 670 = 0x029E. DCS items from 51 store index - 50 in the low byte with high 0, so 260
// stores 0xD2. Index -1 encodes the typed text. Negative values and values past 6553.5 Hz ("9999"
// is 99990) store 0, 0.
TEST(OptionFieldsTest, ToneWordsEncodeFromTheListAndDecodeToAnItemOrAText) {
    struct Enc {
        int index;
        const char* text;
        std::pair<Byte, Byte> word;
    } enc[] = {{0, "OFF", {0, 0}},          {1, "67.0", {0x9E, 0x02}},   {9, "88.5", {0x75, 0x03}},
               {50, "254.1", {0xED, 0x09}}, {51, "D023N", {0x01, 0}},    {260, "D754I", {0xD2, 0}},
               {-1, "88.5", {0x75, 0x03}},  {-1, "3276.8", {0x00, 0x80}}, {-1, "-5", {0, 0}},
               {-1, "9999", {0, 0}}};
    for (const auto& c : enc) EXPECT_EQ(encodeTone(c.index, c.text, ToneTextRule::KeepWord), c.word) << c.text;
    // The stricter rule stores only words that read back as the text.
    EXPECT_EQ(encodeTone(-1, "5.0", ToneTextRule::KeepWord), (std::pair<Byte, Byte>{50, 0}));
    // The word 50 with high byte 0 would decode as a DCS index, so the stricter rule stores OFF.
    EXPECT_EQ(encodeTone(-1, "5.0", ToneTextRule::ReadsBackAsItself), (std::pair<Byte, Byte>{0, 0}));
    const std::pair<Byte, Byte> off{0, 0};
    EXPECT_EQ(encodeTone(-1, "25.5", ToneTextRule::ReadsBackAsItself), off);    // 0x00FF
    EXPECT_EQ(encodeTone(-1, "102.3", ToneTextRule::ReadsBackAsItself), off);   // 0x03FF
    EXPECT_EQ(encodeTone(-1, "6528.0", ToneTextRule::ReadsBackAsItself), off);  // 0xFF00
    EXPECT_EQ(encodeTone(-1, "88.5", ToneTextRule::ReadsBackAsItself), (std::pair<Byte, Byte>{0x75, 0x03}));

    struct Dec {
        int low, high;
        ToneShown shown;
    } dec[] = {{0, 0, {0, ""}},        {0xFF, 0x12, {0, ""}},     {0x12, 0xFF, {0, ""}},
               {0x25, 0, {87, ""}},     {1, 0, {51, ""}},          {210, 0, {260, ""}},
               {211, 0, {0, ""}},       {254, 0, {0, ""}},         {0x9E, 0x02, {-1, "67.0"}},
               {0x75, 0x03, {-1, "88.5"}}, {0x00, 0x80, {-1, "3276.8"}}, {0x00, 0xFE, {-1, "6502.4"}}};
    // Decoding gives OFF for 0, 0, for either byte 0xFF, and for high 0 with low 211 or more. High
    // 0 with low 1–210 selects item low + 50, so 0x25 selects 87. Any other word is shown as
    // tenths of Hz: 0xFE00 = 65024 gives "6502.4".
    for (const auto& c : dec) EXPECT_EQ(decodeTone(c.low, c.high), c.shown) << c.low << "," << c.high;
}

// nibblePair puts its first value in the high nibble. powerBandwidthByte sets bit 7 for power and
// bit 6 for bandwidth. powerBandwidthIndexes reads only those two bits, so 0x3F gives 0, 0.
TEST(OptionFieldsTest, NibblePairsAndThePowerBandwidthByte) {
    EXPECT_EQ(nibblePair(1, 14), 0x1E);
    EXPECT_EQ(nibblePair(3, 0), 0x30);
    EXPECT_EQ(splitNibbles(0x1E), (std::pair<int, int>{1, 14}));
    EXPECT_EQ(splitNibbles(0x8A), (std::pair<int, int>{8, 10}));
    EXPECT_EQ(splitNibbles(0x49), (std::pair<int, int>{4, 9}));
    EXPECT_EQ(powerBandwidthByte(0, 0), 0x00);
    EXPECT_EQ(powerBandwidthByte(1, 1), 0xC0);
    EXPECT_EQ(powerBandwidthByte(0, 1), 0x40);
    EXPECT_EQ(powerBandwidthIndexes(0xC0), (std::pair<int, int>{1, 1}));
    EXPECT_EQ(powerBandwidthIndexes(0x80), (std::pair<int, int>{1, 0}));
    EXPECT_EQ(powerBandwidthIndexes(0x3F), (std::pair<int, int>{0, 0}));
}

// Eight-character texts are padded to nine by the chosen rule. Other lengths are used as they
// stand, with missing digits left 0. The fourth character, the point, is skipped, and any
// non-digit reads 0.
TEST(OptionFieldsTest, FrequencyDigitsPadAnEightCharacterTextAsTheCallerAsks) {
    using D = std::array<Byte, 8>;
    EXPECT_EQ(encodeFrequencyDigits("136.02500", FrequencyPadding::AppendZero), (D{1, 3, 6, 0, 2, 5, 0, 0}));
    EXPECT_EQ(encodeFrequencyDigits(" 350.12500 ", FrequencyPadding::PrependZero), (D{3, 5, 0, 1, 2, 5, 0, 0}));
    // "99.12500" + "0": the point falls on position 3 and reads 0.
    EXPECT_EQ(encodeFrequencyDigits("99.12500", FrequencyPadding::AppendZero), (D{9, 9, 0, 2, 5, 0, 0, 0}));
    EXPECT_EQ(encodeFrequencyDigits("99.12500", FrequencyPadding::PrependZero), (D{0, 9, 9, 1, 2, 5, 0, 0}));
    EXPECT_EQ(encodeFrequencyDigits("136", FrequencyPadding::AppendZero), (D{1, 3, 6, 0, 0, 0, 0, 0}));

    using C = std::array<int, 8>;
    // Decoding puts a point after the third cell, leaves out a first cell of 0, and adds no
    // character for a cell above 9. So 10 in the third cell gives "13.02500", and eight 255s leave
    // only the point.
    EXPECT_EQ(decodeFrequencyText(C{1, 3, 6, 0, 2, 5, 0, 0}), "136.02500");
    EXPECT_EQ(decodeFrequencyText(C{0, 9, 9, 1, 2, 5, 0, 0}), "99.12500");
    EXPECT_EQ(decodeFrequencyText(C{1, 3, 10, 0, 2, 5, 0, 0}), "13.02500");
    EXPECT_EQ(decodeFrequencyText(C{255, 255, 255, 255, 255, 255, 255, 255}), ".");
}

}  // namespace
