// The 5-tone area codec: digits and codes, the settings pages, the bytes it
// leaves to its base, and the clamps of the list bytes.
#include <gtest/gtest.h>

#include <random>

#include "editors/signalling/five_tone_codec.h"
#include "editors/signalling/five_tone_tables.h"

namespace {

using namespace editors::signalling;
using namespace editors::signalling::five_tone;
using Line = std::array<std::uint8_t, 16>;

// This is the function list decodeFiveToneArea uses to turn a function byte back into text. Byte n
// reads back as entry n, so byte 1 shows "1.Primary Caller ID".
const std::array<std::string, 9> kEnglishFunctions{
    "0.Open Speak", "1.Primary Caller ID", "2.Secondary Caller ID", "3.Monitor", "4.Inspection ",
    "5.Emergency",  "6.Stun",              "7.Kill",                "8.Revive"};

TEST(FiveToneCodec, CharactersAndDigits) {
    // Only a single character 0 to 9 or A to F is a digit, 0 to 15. "10" is two characters, so it
    // gives 255 like lower case, a blank or an empty string.
    const std::pair<const char*, int> chars[] = {{"0", 0}, {"9", 9}, {"A", 10}, {"F", 15}, {"G", 255},
                                                 {"a", 255}, {" ", 255}, {"", 255}, {"10", 255}};
    for (const auto& [text, digit] : chars) EXPECT_EQ(CharToDigit(text), digit) << text;
    // For DigitToChar, 16 and above show as a blank, so codes keep their width, while a negative
    // digit gives an empty string.
    const std::pair<int, const char*> digits[] = {{0, "0"}, {9, "9"}, {10, "A"}, {15, "F"},
                                                  {16, " "}, {255, " "}, {-1, ""}};
    for (const auto& [digit, text] : digits) EXPECT_EQ(DigitToChar(digit), text) << digit;
}

TEST(FiveToneCodec, CodeCellsAndBack) {
    struct Case {
        const char* cell;
        std::array<int, 5> bytes;
        const char* readBack;
    };
    const Case cases[] = {
        {"12", {1, 2, 255, 255, 255}, "12   "},
        {"12345", {1, 2, 3, 4, 5}, "12345"},
        {"1234567", {1, 2, 3, 4, 5}, "12345"},      // only five characters count
        {"ab", {255, 255, 255, 255, 255}, "     "},  // lower case is no digit
        {"", {255, 255, 255, 255, 255}, "     "},
        {" 12 45 ", {1, 2, 255, 4, 5}, "12 45"},    // trimmed, inner blanks stay blank
        {"12G45", {1, 2, 255, 4, 5}, "12 45"},
        {"ABCDE", {10, 11, 12, 13, 14}, "ABCDE"},
    };
    // codeCellToPage writes five bytes into row 3 from column 5. DigitsToText reads them back with
    // a blank for each 255, so the read-back is always five characters wide.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        FiveTonePage page{};
        codeCellToPage(c.cell, page, 3, 5);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(page[3][static_cast<std::size_t>(5 + k)], c.bytes[static_cast<std::size_t>(k)]);
        EXPECT_EQ(DigitsToText(page, 3, 5), c.readBack);
    }
}

TEST(FiveToneCodec, FunctionCells) {
    // Only the number before the dot counts, so text in any language works. An empty or all-blank
    // cell gives 255. Text with no number, like "x", gives 0.
    EXPECT_EQ(functionCellByte("3.监听"), 3);
    EXPECT_EQ(functionCellByte("1.Primary Caller ID"), 1);
    EXPECT_EQ(functionCellByte(""), 255);
    EXPECT_EQ(functionCellByte("   "), 255);
    EXPECT_EQ(functionCellByte("x"), 0);
}

TEST(FiveToneCodec, OptionBoxesAndBytesBothWays) {
    std::array<FrameOptions, 3> frames{};
    frames[0].action = {true, true, false, false};
    frames[1].group = {true, false, false, false, true};
    frames[2].action = {false, false, true, true};
    frames[2].group = {false, true, true, true, false};
    // Frame i writes its four action boxes to byte 2i and its five group boxes to byte 2i + 1, box
    // j in bit j. For example, frame 1's group {true, false, false, false, true} gives 17 in byte
    // 3.
    const DecodeOptionRow bytes = optionBytes(frames);
    EXPECT_EQ(bytes, (DecodeOptionRow{3, 0, 0, 17, 12, 14}));
    const auto back = optionChecks(bytes);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back[i].action, frames[i].action);
        EXPECT_EQ(back[i].group, frames[i].group);
    }
    // Bits beyond the boxes are not shown and not kept.
    EXPECT_EQ(optionBytes(optionChecks(DecodeOptionRow{0xFF, 0xFF, 0, 0, 0, 0})), (DecodeOptionRow{15, 31, 0, 0, 0, 0}));
}

// Each standard takes its default period as text, group tone A and repeat tone E. Encode and
// decode entries 0 and 14 are filled and the rest stay empty.
FiveToneSettings sampleSettings() {
    FiveToneSettings s;
    for (int i = 0; i < kFiveToneEntries; ++i)
        s.standards[static_cast<std::size_t>(i)] = {std::to_string(kDefaultPeriodsMs[static_cast<std::size_t>(i)]),
                                                    "A", "E"};
    s.encode[0] = {{"12345", "34567", "56789"}, "01234", "CCIR1"};
    s.encode[14] = {{"23456", "45678", "67890"}, "12345", "MODAT"};
    s.encodeDelays = {40, 20, 20, 0};
    s.decode[0] = {"CCIR1", {"12345", "34567", "56789"}, {"1.主叫", "2.被叫", "0.通话"}, "01234"};
    s.decode[14] = {"MODAT", {"23456", "45678", "67890"}, {"1.主叫", "2.被叫", "0.通话"}, "12345"};
    s.options[0][0] = 3;
    s.options[14][0] = 12;
    s.resetTime = 59;
    s.replyDelay = 5;
    return s;
}

TEST(FiveToneCodec, DefaultSettingsGiveTheirPagesByteForByte) {
    const FiveToneAreaImage area = encodeFiveToneArea(sampleSettings(), FiveToneAreaImage{});
    // Tone tables: CCIR1's first bytes, standard 15 and line 15 of each page zero.
    EXPECT_EQ(area[0][0], 189);
    EXPECT_EQ(area[16][0], 7);
    EXPECT_EQ(area[32][10], 191);
    EXPECT_EQ(area[48][10], 3);
    for (int t = 0; t < 4; ++t) EXPECT_EQ(area[static_cast<std::size_t>(16 * t + 15)], Line{});
    // 0x2400: period / 10, group A, repeat E.
    EXPECT_EQ(area[64], (Line{10, 10, 14}));
    EXPECT_EQ(area[73], (Line{4, 10, 14}));
    EXPECT_EQ(area[74], (Line{3, 10, 14}));
    EXPECT_EQ(area[79], Line{});
    // 0x2500: three codes and the standard in byte 15; empty entries blank.
    EXPECT_EQ(area[80], (Line{1, 2, 3, 4, 5, 3, 4, 5, 6, 7, 5, 6, 7, 8, 9, 0}));
    EXPECT_EQ(area[94], (Line{2, 3, 4, 5, 6, 4, 5, 6, 7, 8, 6, 7, 8, 9, 0, 14}));
    Line blank;
    blank.fill(255);
    EXPECT_EQ(area[81], blank);
    // 0x2600: acknowledge codes, delays in line 15.
    EXPECT_EQ(area[96], (Line{0, 1, 2, 3, 4}));
    EXPECT_EQ(area[110], (Line{1, 2, 3, 4, 5}));
    EXPECT_EQ(area[97], (Line{255, 255, 255, 255, 255}));
    EXPECT_EQ(area[111], (Line{40, 20, 20, 0}));
    // 0x2700: codes, standard in byte 15.
    EXPECT_EQ(area[112], (Line{1, 2, 3, 4, 5, 3, 4, 5, 6, 7, 5, 6, 7, 8, 9, 0}));
    EXPECT_EQ(area[126], (Line{2, 3, 4, 5, 6, 4, 5, 6, 7, 8, 6, 7, 8, 9, 0, 14}));
    // 0x2800: reply code, functions, then action and group bytes per frame.
    EXPECT_EQ(area[128], (Line{0, 1, 2, 3, 4, 1, 2, 0, 3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(area[142], (Line{1, 2, 3, 4, 5, 1, 2, 0, 12, 0, 0, 0, 0, 0}));
    EXPECT_EQ(area[129], (Line{255, 255, 255, 255, 255, 255, 255, 255}));
    EXPECT_EQ(area[143], (Line{59, 0, 0, 5}));
}

TEST(FiveToneCodec, FlagsAndInterleavedOptionBytes) {
    FiveToneSettings s = sampleSettings();
    s.replyAfterAll = true;
    s.replyWhenFree = true;
    s.options[4] = {1, 2, 4, 8, 16, 31};
    const FiveToneAreaImage area = encodeFiveToneArea(s, FiveToneAreaImage{});
    EXPECT_EQ(area[143][1], 1);
    EXPECT_EQ(area[143][2], 2);  // the second flag is stored as 2
    EXPECT_EQ((Line{area[132][8], area[132][9], area[132][10], area[132][11], area[132][12], area[132][13]}),
              (Line{1, 2, 4, 8, 16, 31}));
}

TEST(FiveToneCodec, BytesTheSettingsDoNotSetKeepTheBase) {
    // The fixed seed makes the random base repeatable. Each checked range below must come through
    // from the base unchanged, because the settings never write those bytes.
    std::mt19937 random(7);
    FiveToneAreaImage base;
    for (auto& row : base)
        for (auto& b : row) b = static_cast<std::uint8_t>(random());
    const FiveToneAreaImage area = encodeFiveToneArea(sampleSettings(), base);
    auto same = [&](int row, int first, int last) {
        for (int b = first; b <= last; ++b)
            EXPECT_EQ(area[static_cast<std::size_t>(row)][static_cast<std::size_t>(b)],
                      base[static_cast<std::size_t>(row)][static_cast<std::size_t>(b)])
                << row << "/" << b;
    };
    for (int i = 0; i < 15; ++i) {
        same(64 + i, 3, 15);
        same(96 + i, 5, 15);
        same(128 + i, 14, 15);
    }
    same(79, 0, 15);
    same(95, 0, 15);
    same(111, 4, 15);
    same(127, 0, 15);
    same(143, 4, 15);
    // The tone tables never come from the base.
    EXPECT_EQ(area[0][0], 189);
    EXPECT_EQ(area[15], Line{});
}

TEST(FiveToneCodec, DecodeReadsBackWhatWasEncoded) {
    FiveToneSettings s = sampleSettings();
    // Function bytes decode through kEnglishFunctions. The test therefore uses English names so
    // the function lists can compare equal after the round trip.
    s.decode[0].functions = {"1.Primary Caller ID", "2.Secondary Caller ID", "0.Open Speak"};
    s.decode[14].functions = s.decode[0].functions;
    s.replyAfterAll = true;
    const FiveToneSettings back = decodeFiveToneArea(encodeFiveToneArea(s, FiveToneAreaImage{}), kEnglishFunctions);
    // A period stored as 10 decodes as 10 × 10 = 100 ms, shown as text.
    EXPECT_EQ(back.standards[0].period, "100");
    EXPECT_EQ(back.standards[10].period, "30");
    EXPECT_EQ(back.standards[3].groupTone, "A");
    EXPECT_EQ(back.standards[3].repeatTone, "E");
    EXPECT_EQ(back.encode[0].frames, s.encode[0].frames);
    EXPECT_EQ(back.encode[14].standard, "MODAT");
    EXPECT_EQ(back.encode[1].frames[0], "     ");
    EXPECT_EQ(back.encode[1].standard, "");
    EXPECT_EQ(back.encode[0].ack, "01234");
    EXPECT_EQ(back.decode[0].standard, "CCIR1");
    EXPECT_EQ(back.decode[0].functions, s.decode[0].functions);
    EXPECT_EQ(back.decode[0].reply, "01234");
    EXPECT_EQ(back.decode[1].functions[0], "");
    EXPECT_EQ(back.options, s.options);
    EXPECT_EQ(back.encodeDelays, s.encodeDelays);
    EXPECT_EQ(back.resetTime, 59);
    EXPECT_TRUE(back.replyAfterAll);
    EXPECT_FALSE(back.replyWhenFree);
    EXPECT_EQ(back.replyDelay, 5);
}

TEST(FiveToneCodec, OutOfRangeListBytesSelectTheLastItem) {
    FiveToneAreaImage area{};
    // These bytes fall outside each list. The decoder clamps them: a delay above 100 becomes 100,
    // a reset time of 200 becomes 79 and a reply delay of 30 becomes 20.
    area[111] = Line{150, 101, 100, 255};
    area[143] = Line{200, 5, 0, 30};
    area[64] = Line{0, 255, 16};
    const FiveToneSettings s = decodeFiveToneArea(area, kEnglishFunctions);
    EXPECT_EQ(s.encodeDelays, (std::array<int, 4>{100, 100, 100, 100}));
    EXPECT_EQ(s.resetTime, 79);
    EXPECT_TRUE(s.replyAfterAll);  // any byte but 0
    EXPECT_EQ(s.replyDelay, 20);
    // A period byte of 0 simply reads "0". Group byte 255 and repeat byte 16 have no digit, so
    // each shows a blank.
    EXPECT_EQ(s.standards[0].period, "0");
    EXPECT_EQ(s.standards[0].groupTone, " ");
    EXPECT_EQ(s.standards[0].repeatTone, " ");
}

TEST(FiveToneCodec, AnErasedAreaDecodesToBlanksAndLastItems) {
    FiveToneAreaImage area;
    for (auto& row : area) row.fill(0xFF);
    const FiveToneSettings s = decodeFiveToneArea(area, kEnglishFunctions);
    // The period is not clamped: 255 × 10 reads "2550". The option bytes also come back raw as
    // 255, while the delay, reset and reply lists take their last items.
    EXPECT_EQ(s.standards[0].period, "2550");
    EXPECT_EQ(s.standards[14].groupTone, " ");
    EXPECT_EQ(s.encode[0].frames[0], "     ");
    EXPECT_EQ(s.encode[0].standard, "");
    EXPECT_EQ(s.decode[14].standard, "");
    EXPECT_EQ(s.decode[14].functions[2], "");
    EXPECT_EQ(s.options[0], (DecodeOptionRow{255, 255, 255, 255, 255, 255}));
    EXPECT_EQ(s.encodeDelays[3], 100);
    EXPECT_EQ(s.resetTime, 79);
    EXPECT_EQ(s.replyDelay, 20);
    // The reply flag counts as set for any non-zero byte, 255 included.
    EXPECT_TRUE(s.replyWhenFree);
}

}  // namespace
