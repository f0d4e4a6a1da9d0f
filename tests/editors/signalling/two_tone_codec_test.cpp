// The 2-tone codec alone: converters, tones, period counts, the decode tone
// table, the area's records, the defaults and the erased read.
#include "editors/signalling/two_tone_codec.h"

#include <gtest/gtest.h>

#include "common/tables.h"

namespace {

using namespace editors::signalling;

// Response list items in the order of their codes. ResponseCodeToText picks its text from
// whichever list it is given.
const std::array<std::string, 4> kZh{"0.无", "1.提醒", "2.回复", "3.提醒并回"};
const std::array<std::string, 4> kEn{"0.None", "1.Alert", "2.Transpond", "3.Alert+Transpond"};
// The unit passed to every call that works out tone period counts.
constexpr double kUnit = common::kTonePeriodUnit;

TEST(TwoToneConverters, TextToCode) {
    struct Case {
        std::string text;
        std::uint8_t pair, response, alert;
    };
    // Pair text must match exactly apart from surrounding spaces: " D-C " gives 11, but "a-b"
    // gives 255. Response takes the leading digit, so "16" gives 1 and "300" gives 3. Alert takes
    // the whole number only up to 16, so "300" gives 255. Blank text gives 255 for all three.
    const std::vector<Case> cases{
        {"", 255, 255, 255},   {"   ", 255, 255, 255}, {"A-B", 0, 0, 0},      {" D-C ", 11, 0, 0},
        {"a-b", 255, 0, 0},    {"B-A", 3, 0, 0},       {"2.回复", 255, 2, 2}, {"3.Alert+Transpond", 255, 3, 3},
        {"0.None", 255, 0, 0}, {"16", 255, 1, 16},     {"1", 255, 1, 1},      {"0", 255, 0, 0},
        {"300", 255, 3, 255},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PairTextToCode(c.text), c.pair) << c.text;
        EXPECT_EQ(ResponseTextToCode(c.text), c.response) << c.text;
        EXPECT_EQ(AlertTextToCode(c.text), c.alert) << c.text;
    }
}

TEST(TwoToneConverters, CodeToText) {
    struct Case {
        std::uint8_t code;
        std::string pair, responseZh, responseEn, alert;
    };
    // Pairs run A-B 0, A-D 2, B-A 3, C-B 7 up to D-C 11, so 12 and above show empty. Responses 4
    // to 254 show as list item 0, alerts above 16 show empty, and 255 empties every field.
    const std::vector<Case> cases{
        {0, "A-B", "0.无", "0.None", "0"},
        {2, "A-D", "2.回复", "2.Transpond", "2"},
        {3, "B-A", "3.提醒并回", "3.Alert+Transpond", "3"},
        {11, "D-C", "0.无", "0.None", "11"},
        {12, "", "0.无", "0.None", "12"},
        {7, "C-B", "0.无", "0.None", "7"},
        {16, "", "0.无", "0.None", "16"},
        {17, "", "0.无", "0.None", ""},
        {254, "", "0.无", "0.None", ""},
        {255, "", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PairCodeToText(c.code), c.pair) << int(c.code);
        EXPECT_EQ(ResponseCodeToText(c.code, kZh), c.responseZh) << int(c.code);
        EXPECT_EQ(ResponseCodeToText(c.code, kEn), c.responseEn) << int(c.code);
        EXPECT_EQ(AlertCodeToText(c.code), c.alert) << int(c.code);
    }
}

TEST(TwoToneTones, WordsShowAsCellsAndBoxes) {
    struct Case {
        std::uint16_t word;
        std::string cell, box;
    };
    // Grid cells show only 300 to 3000 Hz, while the boxes show any nonzero word, 65535 included.
    // A word of 0 is empty in both.
    for (const Case& c : std::vector<Case>{{0, "", ""},
                                           {35, "", "35.0"},
                                           {299, "", "299.0"},
                                           {300, "300.0", "300.0"},
                                           {1981, "1981.0", "1981.0"},
                                           {3000, "3000.0", "3000.0"},
                                           {3001, "", "3001.0"},
                                           {0xFFFF, "", "65535.0"}}) {
        EXPECT_EQ(encodeToneText(c.word), c.cell) << c.word;
        EXPECT_EQ(decodeToneText(c.word), c.box) << c.word;
    }
}

TEST(TwoToneTones, CommittedTextsRoundHalfUpInTheGridAndHalfEvenInTheBoxes) {
    // Cell text rounds half up (1000.5 becomes 1001), while box text rounds half to even (300.5
    // becomes 300, 301.5 becomes 302). Both add a leading space.
    EXPECT_EQ(committedCellText(1000.5), " 1001.0");
    EXPECT_EQ(committedCellText(1981.5), " 1982.0");
    EXPECT_EQ(committedCellText(1200), " 1200.0");
    EXPECT_EQ(committedBoxText(300.5), " 300.0");
    EXPECT_EQ(committedBoxText(301.5), " 302.0");
    EXPECT_EQ(committedBoxText(1200.4), " 1200.0");
    // The range check takes the value before rounding, so 299.6 and 3000.4 are out although they
    // would round into range.
    EXPECT_TRUE(toneInRange(300));
    EXPECT_TRUE(toneInRange(3000));
    EXPECT_FALSE(toneInRange(299.6));
    EXPECT_FALSE(toneInRange(3000.4));
}

TEST(TwoToneTones, PeriodCountsUseTheToneAsEntered) {
    struct Case {
        double f;
        int count;
    };
    // 300 Hz gives 7680 and 3000 Hz gives 768: ten times the tone gives a tenth of the count. The
    // same product gives 2304 for 1000 Hz.
    for (const Case& c : std::vector<Case>{{1000, 2304}, {300, 7680}, {3000, 768}, {1981, 1163}})
        EXPECT_EQ(TonePeriodCount(c.f, kUnit), c.count) << c.f;
    // Not made whole first: 1980.6 Hz has its own count.
    EXPECT_EQ(TonePeriodCount(1980.6, kUnit), 1163);
    // 300.4 Hz gives 7670 rather than 300 Hz's 7680, because the fraction of the tone is kept.
    EXPECT_EQ(TonePeriodCount(300.4, kUnit), 7670);
}

TEST(DecodeToneTable, StoreAndShowOneCodesTones) {
    DecodeToneTable table{};
    // Code 4's four boxes: the words 1981 and 1000 land in bytes 0-1 and 2-3 (189+7*256 and
    // 232+3*256). Bytes 8-9 and 10-11 take their period counts, 1163 (139+4*256) and 2304
    // (0+9*256). The empty box and "abc" give a zero word and a zero count.
    StoreDecodeTones(table, 4, {"1981.0", " 1000.0", "", "abc"}, kUnit);
    const std::array<std::uint8_t, 16> expected{189, 7, 232, 3, 0, 0, 0, 0, 139, 4, 0, 9, 0, 0, 0, 0};
    EXPECT_EQ(table[4], expected);
    EXPECT_EQ(ShowDecodeTones(table, 4), (std::array<std::string, 4>{"1981.0", "1000.0", "", ""}));
    // The other codes' entries stay all zero.
    for (int i : {0, 3, 5, 15}) EXPECT_EQ(table[i], (std::array<std::uint8_t, 16>{})) << i;
}

TEST(DecodeToneTable, EmptyAndOutOfRangeBoxesKeepTheirBytes) {
    // An erased word read back shows as 65535.0, one of 1..35 below 36 Hz:
    // storing either must not wrap a period count above 65535 into the record.
    DecodeToneTable table{};
    // At 20 Hz the count would be 15 times 300 Hz's 7680, which is 115200 and does not fit in the
    // two count bytes.
    table[0] = {0xFF, 0xFF, 20, 0, 0xE8, 0x03, 0x11, 0x22, 0xFF, 0xFF, 0x33, 0x44, 0x00, 0x09, 0x55, 0x66};
    const auto before = table[0];
    // An erased value, an out-of-range tone, an empty box and a blank box all leave the record as
    // it was, so slot 2's 1000 Hz and its count of 2304 survive an empty box.
    StoreDecodeTones(table, 0, {"65535.0", "20.0", "", "   "}, kUnit);
    EXPECT_EQ(table[0], before);
    // A valid 300 replaces only slot 1: word 44+1*256 at bytes 2-3 and count 7680 at bytes 10-11.
    StoreDecodeTones(table, 0, {"65535.0", "300", "", ""}, kUnit);
    EXPECT_EQ(table[0][2], 44);
    EXPECT_EQ(table[0][3], 1);
    EXPECT_EQ(table[0][10] | table[0][11] << 8, 7680);
    EXPECT_EQ(table[0][0], 0xFF);
}

// Lays out an image as the read replies carry it. Each row holds 64 data bytes from byte 5, which
// is four 16-byte records, so record r sits in row 2 + r/4.
radiolink::ReplyRows repliesOf(const TwoToneImage& image) {
    radiolink::ReplyRows rows{};
    for (int n = 0; n < 48 * 16; ++n) rows[2 + n / 64][5 + n % 64] = image[n / 16][n % 16];
    return rows;
}

TwoToneContents defaults() {
    TwoToneContents c;
    applyDefaults(c, kZh, kUnit);
    return c;
}

TEST(TwoToneArea, DefaultRecords) {
    // In the first records the first tone is at bytes 0-1 and the second at bytes 8-9, so record 0
    // holds 1981 and 1124 Hz.
    const TwoToneImage image = EncodeImage(defaults());
    EXPECT_EQ(image[0], (TwoToneRecord{189, 7, 0, 0, 0, 0, 0, 0, 100, 4, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(image[4], TwoToneRecord{});  // code 5: no default
    EXPECT_EQ(image[11][0] | image[11][1] << 8, 2200);
    EXPECT_EQ(image[11][8] | image[11][9] << 8, 970);
    // Record 15 holds the three timing indexes.
    EXPECT_EQ(image[15], (TwoToneRecord{60, 60, 30}));
    // Decode records hold four groups of pair, response and alert: A-B 1 1, B-C 2 2, C-D 3 3, D-A
    // 0 4. Record 30 holds the same groups in reverse order.
    EXPECT_EQ(image[16], (TwoToneRecord{0, 1, 1, 4, 2, 2, 8, 3, 3, 9, 0, 4, 0, 0, 0, 0}));
    EXPECT_EQ(image[17], image[16]);
    EXPECT_EQ(image[29], image[16]);
    EXPECT_EQ(image[30], (TwoToneRecord{9, 0, 4, 8, 3, 3, 4, 2, 2, 0, 1, 1, 0, 0, 0, 0}));
    // Decode codes without defaults encode empty cells as 255.
    EXPECT_EQ(image[18], (TwoToneRecord{255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 0}));
    EXPECT_EQ(image[31], TwoToneRecord{});
    // Record 32 is code 0's decode tone entry: the words 1981, 1124, 1197 and 1275, then their
    // counts 1163, 2050, 1925 and 1807.
    EXPECT_EQ(image[32], (TwoToneRecord{189, 7, 100, 4, 173, 4, 251, 4, 139, 4, 0x02, 0x08, 0x85, 0x07, 0x0F, 0x07}));
    EXPECT_EQ(image[33][0] | image[33][1] << 8, 1358);
    EXPECT_EQ(image[36], TwoToneRecord{});
    EXPECT_EQ(image[46][6] | image[46][7] << 8, 1830);
    // Record 47 holds the reset index.
    EXPECT_EQ(image[47], (TwoToneRecord{59}));
}

TEST(TwoToneArea, DefaultsKeepOtherCodesCellsButNoneOfTheirTones) {
    TwoToneContents c;
    c.encodeCells[4] = {"1500.0", "1600.0"};
    c.decodeCells[4][0] = "A-C";
    c.tones[4][0] = 0xDC;
    c.tones[4][1] = 0x05;
    // After the call, code 4's cells are unchanged, its tone entry is zeroed, and code 0's
    // response takes the English list item.
    applyDefaults(c, kEn, kUnit);
    EXPECT_EQ(c.encodeCells[4], (std::array<std::string, 2>{"1500.0", "1600.0"}));
    EXPECT_EQ(c.decodeCells[4][0], "A-C");
    EXPECT_EQ(c.tones[4], (std::array<std::uint8_t, 16>{}));
    EXPECT_EQ(c.decodeCells[0][1], "1.Alert");
}

TEST(TwoToneArea, EncodesCellsHalfUpAndRebuildsEveryRecord) {
    TwoToneContents c;
    // " 1981.5" rounds half up to 1982 (0xBE+7*256). An empty first cell with "300.0" second gives
    // 0 at bytes 0-1 and 44+1*256 at bytes 8-9.
    c.encodeCells[0] = {" 1981.5", ""};
    c.encodeCells[1] = {"", "300.0"};
    // These cells encode to pair 5, response 7 and alert 17. AlertCodeToText shows 17 as empty
    // once it is read back.
    c.decodeCells[0] = {"B-D", "7", "17"};
    // The timing and reset indexes go into records 15 and 47 as given, including 100 and 79.
    c.timingIndexes = {100, 0, 5};
    c.resetIndex = 79;
    const TwoToneImage image = EncodeImage(c);
    EXPECT_EQ(image[0], (TwoToneRecord{0xBE, 7}));
    EXPECT_EQ(image[1], (TwoToneRecord{0, 0, 0, 0, 0, 0, 0, 0, 44, 1}));
    EXPECT_EQ(image[15], (TwoToneRecord{100, 0, 5}));
    EXPECT_EQ(image[16][0], 5);
    EXPECT_EQ(image[16][1], 7);
    EXPECT_EQ(image[16][2], 17);
    EXPECT_EQ(image[47][0], 79);
}

TEST(TwoToneArea, ErasedReadShowsEmptyCellsLastListItemsAndErasedTones) {
    TwoToneImage erased;
    // Every byte 0xFF, as read back from erased memory.
    for (auto& r : erased) r.fill(0xFF);
    const TwoToneContents c = DecodeBlocks(repliesOf(erased), kZh);
    for (int k = 0; k < kTwoToneCodes; ++k) {
        EXPECT_EQ(c.encodeCells[k], (std::array<std::string, 2>{"", ""})) << k;
        for (const auto& cell : c.decodeCells[k]) EXPECT_EQ(cell, "") << k;
    }
    // Timing and reset bytes outside their lists select the last items, 100 and 79.
    EXPECT_EQ(c.timingIndexes, (std::array<int, 3>{100, 100, 100}));
    EXPECT_EQ(c.resetIndex, 79);
    EXPECT_EQ(ShowDecodeTones(c.tones, 0), (std::array<std::string, 4>{"65535.0", "65535.0", "65535.0", "65535.0"}));
}

TEST(TwoToneArea, OutOfCodingBytesReadSafelyAndEncodeAsThePartsSay) {
    TwoToneImage image{};
    // 299 is below the grid range and 3001 above it, so both cells read empty and the record
    // encodes back as all zero.
    image[0] = {0x2B, 0x01, 0, 0, 0, 0, 0, 0, 0xB9, 0x0B};  // 299 and 3001
    // 101 and 255 read as 100; 7 stays as it is.
    image[15] = {101, 255, 7};
    // Three groups: pair 12, response 7, alert 17; then A-B, response 4, alert 0; then pair 254,
    // response 255, alert 16.
    image[16] = {12, 7, 17, 0, 4, 0, 254, 255, 16};
    image[47] = {80};
    const TwoToneContents c = DecodeBlocks(repliesOf(image), kEn);
    EXPECT_EQ(c.encodeCells[0], (std::array<std::string, 2>{"", ""}));
    EXPECT_EQ(c.timingIndexes, (std::array<int, 3>{100, 100, 7}));
    EXPECT_EQ(c.decodeCells[0][0], "");
    EXPECT_EQ(c.decodeCells[0][1], "0.None");
    EXPECT_EQ(c.decodeCells[0][2], "");
    EXPECT_EQ(c.decodeCells[0][5], "0");
    EXPECT_EQ(c.decodeCells[0][6], "");
    EXPECT_EQ(c.decodeCells[0][7], "");
    EXPECT_EQ(c.decodeCells[0][8], "16");
    EXPECT_EQ(c.resetIndex, 79);
    const TwoToneImage back = EncodeImage(c);
    EXPECT_EQ(back[0], TwoToneRecord{});
    // Empty cells encode to 255 and list item 0 encodes to 0, so pairs 12 and 254 become 255 and
    // responses 7 and 4 become 0.
    EXPECT_EQ(back[16], (TwoToneRecord{255, 0, 255, 0, 0, 0, 255, 255, 16, 0, 0, 0}));
}

TEST(TwoToneArea, AValidAreaSurvivesDecodeAndEncode) {
    TwoToneImage image = EncodeImage(defaults());
    image[5] = {0x2C, 0x01, 0, 0, 0, 0, 0, 0, 0xB8, 0x0B};  // 300 and 3000
    // Every pair, response and alert here is within its coding, and the last group is all 255.
    image[20] = {1, 2, 3, 4, 0, 16, 11, 3, 1, 255, 255, 255};
    image[40] = {0xDC, 0x05, 0, 0, 0, 0, 0, 0, 0x34, 0x12};
    image[47] = {12};
    const TwoToneImage back = EncodeImage(DecodeBlocks(repliesOf(image), kZh));
    // Every byte within coding comes back unchanged, including the all-255 group and reset index
    // 12.
    EXPECT_EQ(back, image);
}

TEST(TwoToneArea, FileRowsBecomeEncodeCells) {
    // Bytes 2 to 7 are ignored. The 299 at bytes 8-9 is outside the grid range, so the second cell
    // is empty.
    TwoToneRecord record{0xBD, 0x07, 9, 9, 9, 9, 9, 9, 0x2B, 0x01};
    EXPECT_EQ(encodeCellsOf(record), (std::array<std::string, 2>{"1981.0", ""}));
}

}  // namespace
