// The DTMF area's codec alone: the digit code, code fields, the clock filler,
// the records a window's values make and the values a read area gives.
#include "editors/signalling/dtmf_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace editors::signalling;
using Field = std::vector<int>;

Field fieldOf(const DtmfCodeField& f) { return Field(f.begin(), f.end()); }
Field bytes(const DtmfRecord& r, int from, int count) { return Field(r.begin() + from, r.begin() + from + count); }

struct CharCase {
    const char* text;
    int digit;
};

// Digits 0 to 9 map to themselves and *, #, A to D map to 11 to 16, so no character gives 10.
// Lower case, other letters, a blank, an empty string and + all give 255, the no-digit value.
TEST(DtmfDigitCode, CharToDigitKnowsOnlyTheSixteenDtmfCharacters) {
    const std::vector<CharCase> cases{{"0", 0},   {"1", 1},   {"9", 9},   {"*", 11}, {"#", 12},
                                      {"A", 13},  {"B", 14},  {"C", 15},  {"D", 16}, {"a", 255},
                                      {"d", 255}, {"E", 255}, {" ", 255}, {"", 255}, {"+", 255}};
    for (const auto& c : cases) EXPECT_EQ(CharToDigit(c.text), c.digit) << "\"" << c.text << "\"";
}

// DigitToChar is the reverse of CharToDigit: 10, every value above 16 and the no-digit value 255
// all give an empty string, not a blank.
TEST(DtmfDigitCode, DigitToCharHasNoCharacterForTenOrAboveSixteen) {
    const std::vector<std::pair<int, std::string>> cases{{0, "0"},  {9, "9"},  {10, ""}, {11, "*"}, {12, "#"},
                                                         {13, "A"}, {16, "D"}, {17, ""}, {254, ""}, {255, ""}};
    for (const auto& [value, text] : cases) EXPECT_EQ(DigitToChar(value), text) << value;
}

TEST(DtmfDigitCode, ACodeShowsEmptyOnlyWhenItsFirstByteIsNone) {
    struct Case {
        DtmfCodeField field;
        const char* shown;
    };
    // A leading 255 blanks the whole code even when later bytes hold digits. Otherwise any byte
    // with no character (10, 17, 200, 255) is skipped, so {10, 1, 17, 2, 200} shows "12".
    const std::vector<Case> cases{
        {{1, 255, 3, 255, 255}, "13"},  // bytes without a character drop out
        {{255, 1, 2, 3, 4}, ""},         {{255, 255, 255, 255, 255}, ""}, {{10, 1, 17, 2, 200}, "12"},
        {{11, 12, 13, 14, 16}, "*#ABD"}, {{0, 0, 0, 0, 0}, "00000"},
    };
    for (const auto& c : cases) EXPECT_EQ(codeFieldText(c.field), c.shown) << c.shown;
}

TEST(DtmfDigitCode, ACodeTextIsTrimmedPaddedAndConvertedLeftAligned) {
    // codeField trims outer blanks and then converts each of up to five characters in its own
    // position, padding with 255. An inner blank keeps its slot as 255, so "1 2" becomes {1, 255,
    // 2, 255, 255}. Lower case gives 255 throughout.
    const std::vector<std::pair<std::string, Field>> cases{
        {"12", {1, 2, 255, 255, 255}},      {"", {255, 255, 255, 255, 255}}, {"    ", {255, 255, 255, 255, 255}},
        {"  *#A ", {11, 12, 13, 255, 255}}, {"46153", {4, 6, 1, 5, 3}},      {"1 2", {1, 255, 2, 255, 255}},
        {"ab", {255, 255, 255, 255, 255}},
    };
    for (const auto& [text, field] : cases) EXPECT_EQ(fieldOf(codeField(text)), field) << "\"" << text << "\"";
}

TEST(DtmfClockFiller, IsTheSecondsShareRoundedHalfToEven) {
    Field record16;
    // At second 8, the sixteen fillers of record 16 climb from 0 at the first byte to 8 at the
    // last.
    for (int j = 0; j < 16; ++j) record16.push_back(clockFiller(j, 16, 8));
    EXPECT_EQ(record16, (Field{0, 0, 1, 2, 2, 2, 3, 4, 4, 4, 5, 6, 6, 6, 7, 8}));
    // A zero second gives 0 at every position of records 16 to 23. LaysOutEveryRecordOfTheArea
    // depends on this when it expects that block to be all zero.
    for (int r = 16; r <= 23; ++r)
        for (int j = 0; j < 16; ++j) EXPECT_EQ(clockFiller(j, r, 0), 0);
    EXPECT_EQ(clockFiller(15, 16, 59), 55);  // the largest value
    EXPECT_EQ(clockFiller(15, 23, 59), 38);  // 38.48
    EXPECT_EQ(clockFiller(9, 18, 59), 30);   // 29.5 goes to the even 30
    EXPECT_EQ(clockFiller(2, 20, 59), 6);    // 5.9
    EXPECT_EQ(clockFiller(0, 23, 59), 0);
}

// Only codes 0, 1 and 14 are set. The others keep their defaults, which must survive encode and
// decode unchanged for GivesBackWhatWasEncoded to compare equal.
DtmfValues sample() {
    DtmfValues v;
    v.encodeCodes[0] = "20202";
    v.encodeCodes[1] = "12";
    v.encodeCodes[14] = "*#ABC";
    v.inspection = "059";
    v.monitor = "086";
    v.alarm = "041";
    v.stun = "068";
    v.kill = "092";
    v.revive = "035";
    v.masterId = "46153";
    v.viceId = "71824";
    v.ani = "808";
    v.rxDisabled = true;
    v.txDisabled = false;
    v.controlOnly = true;
    v.pttPress = false;
    v.pttRelease = true;
    // Master rights become 31 in record 27 byte 0. Vice rights set only bits 0 and 1, giving 3 in
    // byte 1.
    v.masterRights = {true, true, true, true, true};
    v.viceRights = {true, true, false, false, false};
    // onTime and offTime go to record 27 bytes 2 and 3 as they are. The group code "#" becomes
    // digit 12 in byte 4.
    v.onTime = 3;
    v.offTime = 195;
    v.groupCode = "#";
    return v;
}

// Records 0 to 15 are the sixteen encode codes, padded with 255. Records 16 to 23 are clock
// filler. Records 24 and 25 hold three codes each in five-byte slots, with a flag byte at 15.
// Record 26 holds the master ID, the vice ID and the ANI, plus the PTT flag byte. Record 27 holds
// rights, times and the group code. Record 28 stays 255.
TEST(DtmfEncode, LaysOutEveryRecordOfTheArea) {
    const DtmfRecords r = encodeDtmf(sample(), [] { return 0; });
    EXPECT_EQ(bytes(r[0], 0, 16), (Field{2, 0, 2, 0, 2, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255}));
    EXPECT_EQ(bytes(r[1], 0, 5), (Field{1, 2, 255, 255, 255}));
    EXPECT_EQ(bytes(r[2], 0, 16), Field(16, 255));
    EXPECT_EQ(bytes(r[14], 0, 5), (Field{11, 12, 13, 14, 15}));
    EXPECT_EQ(bytes(r[15], 0, 16), Field(16, 255));
    for (int k = 16; k <= 23; ++k) EXPECT_EQ(bytes(r[static_cast<std::size_t>(k)], 0, 16), Field(16, 0)) << k;
    EXPECT_EQ(bytes(r[24], 0, 16), (Field{0, 5, 9, 255, 255, 0, 8, 6, 255, 255, 0, 4, 1, 255, 255, 1}));
    EXPECT_EQ(bytes(r[25], 0, 16), (Field{0, 6, 8, 255, 255, 0, 9, 2, 255, 255, 0, 3, 5, 255, 255, 1}));
    EXPECT_EQ(bytes(r[26], 0, 16), (Field{4, 6, 1, 5, 3, 7, 1, 8, 2, 4, 8, 0, 8, 255, 255, 2}));
    EXPECT_EQ(bytes(r[27], 0, 16), (Field{31, 3, 3, 195, 12, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255}));
    EXPECT_EQ(bytes(r[28], 0, 16), Field(16, 255));
}

TEST(DtmfEncode, AsksTheClockAnewForEveryFillerByte) {
    int calls = 0;
    // The counter is both the clock value and the call count. The expected second below assumes
    // the clock is called in record order and then byte order, 8 records by 16 bytes giving 128
    // calls.
    const DtmfRecords r = encodeDtmf(sample(), [&] { return calls++ % 60; });
    EXPECT_EQ(calls, 128);
    for (int rec = 16; rec <= 23; ++rec)
        for (int j = 0; j < 16; ++j) {
            const int second = ((rec - 16) * 16 + j) % 60;
            EXPECT_EQ(r[static_cast<std::size_t>(rec)][static_cast<std::size_t>(j)], clockFiller(j, rec, second));
        }
}

// Record 24 byte 15 holds rx in bit 0 and tx in bit 1. Record 25 byte 15 is the control flag.
// Record 26 byte 15 holds press in bit 0 and release in bit 1. Rights element i sets bit i, so
// {false, true, false, true, false} gives 10.
TEST(DtmfEncode, FlagBytesHoldOnlyTheirOwnBits) {
    struct Case {
        bool rx, tx, ctrl, press, release;
        std::array<bool, 5> master, vice;
        Field flags;  // record 24, 25, 26 byte 15; record 27 bytes 0 and 1
    };
    const std::vector<Case> cases{
        {false, false, false, false, false, {}, {}, {0, 0, 0, 0, 0}},
        {true,
         false,
         true,
         true,
         false,
         {true, false, false, false, false},
         {false, false, false, false, true},
         {1, 1, 1, 1, 16}},
        {false,
         true,
         false,
         false,
         true,
         {false, true, false, true, false},
         {true, true, true, true, true},
         {2, 0, 2, 10, 31}},
        {true, true, true, true, true, {true, true, true, true, true}, {}, {3, 1, 3, 31, 0}},
    };
    for (const auto& c : cases) {
        DtmfValues v = sample();
        v.rxDisabled = c.rx;
        v.txDisabled = c.tx;
        v.controlOnly = c.ctrl;
        v.pttPress = c.press;
        v.pttRelease = c.release;
        v.masterRights = c.master;
        v.viceRights = c.vice;
        const DtmfRecords r = encodeDtmf(v, [] { return 0; });
        EXPECT_EQ((Field{r[24][15], r[25][15], r[26][15], r[27][0], r[27][1]}), c.flags);
    }
}

// An empty group code has no digit. A time below 0 or above 255 cannot fit a byte. All three bytes
// are written as 255.
TEST(DtmfEncode, AGroupCodeWithoutCharacterAndAnIndexOutsideAByteStore255) {
    DtmfValues v = sample();
    v.groupCode = "";
    v.onTime = -1;
    v.offTime = 300;
    const DtmfRecords r = encodeDtmf(v, [] { return 0; });
    EXPECT_EQ(bytes(r[27], 2, 3), (Field{255, 255, 255}));
}

// areaOf flattens the records the way decodeDtmf expects: area byte k comes from record k / 16 at
// position k % 16.
DtmfArea areaOf(const DtmfRecords& r) {
    DtmfArea area{};
    for (int k = 0; k < kDtmfAreaBytes; ++k)
        area[static_cast<std::size_t>(k)] = r[static_cast<std::size_t>(k / 16)][static_cast<std::size_t>(k % 16)];
    return area;
}

TEST(DtmfDecode, GivesBackWhatWasEncoded) {
    // The clock value 37 reaches only the filler bytes, which the decoder never reads, so the
    // decoded values equal the sample exactly.
    EXPECT_EQ(decodeDtmf(areaOf(encodeDtmf(sample(), [] { return 37; }))), sample());
}

// Every code starts with 255 and so reads empty. Every flag and rights byte has all bits set, so
// each switch and right is on. The two time bytes come back as 255.
TEST(DtmfDecode, AnErasedAreaShowsNoCodesAndEverySwitchSet) {
    DtmfArea area;
    area.fill(0xFF);
    const DtmfValues v = decodeDtmf(area);
    for (const auto& code : v.encodeCodes) EXPECT_EQ(code, "");
    for (const std::string* code :
         {&v.inspection, &v.monitor, &v.alarm, &v.stun, &v.kill, &v.revive, &v.masterId, &v.viceId, &v.ani})
        EXPECT_EQ(*code, "");
    EXPECT_TRUE(v.rxDisabled && v.txDisabled && v.controlOnly && v.pttPress && v.pttRelease);
    EXPECT_EQ(v.masterRights, (std::array<bool, 5>{true, true, true, true, true}));
    EXPECT_EQ(v.viceRights, (std::array<bool, 5>{true, true, true, true, true}));
    EXPECT_EQ(v.onTime, 255);  // the window lowers it to its last item
    EXPECT_EQ(v.offTime, 255);
    EXPECT_EQ(v.groupCode, "");
}

TEST(DtmfDecode, ReadsOddBytesAsTheRadioMeansThem) {
    DtmfValues base = sample();
    DtmfArea area = areaOf(encodeDtmf(base, [] { return 0; }));
    // at gives a writable reference to a byte of record `record`, at position b within it.
    auto at = [&](int record, int b) -> std::uint8_t& { return area[static_cast<std::size_t>(record * 16 + b)]; };
    at(3, 0) = 1;  // code 4: 1, 255, 3, 255, 255
    at(3, 1) = 255;
    at(3, 2) = 3;
    at(25, 15) = 2;     // any non-zero control byte
    at(24, 15) = 0xFC;  // bits 2-7 of the state byte mean nothing
    at(26, 15) = 0xFD;
    at(27, 0) = 0xE0;  // bits 5-7 of the rights mean nothing
    // 10 is a digit with no DTMF character, so the group code reads empty.
    at(27, 4) = 10;
    at(15, 0) = 1;  // record 15 and the filler are not read
    at(20, 3) = 9;
    const DtmfValues v = decodeDtmf(area);
    EXPECT_EQ(v.encodeCodes[3], "13");
    EXPECT_TRUE(v.controlOnly);
    EXPECT_FALSE(v.rxDisabled);
    EXPECT_FALSE(v.txDisabled);
    EXPECT_TRUE(v.pttPress);
    EXPECT_FALSE(v.pttRelease);
    EXPECT_EQ(v.masterRights, (std::array<bool, 5>{}));
    EXPECT_EQ(v.groupCode, "");
    // Record 14 was left as encoded. This shows that the edits to other records did not spill into
    // it.
    EXPECT_EQ(v.encodeCodes[14], "*#ABC");
}

// putAreaInReplyRows puts area byte k at row 2 + k / 64, column 5 + k % 64. For example, k = 447
// gives row 8, column 68. Row 1, row 9 and column 4 stay zero. areaFromReplyRows reverses the
// mapping exactly.
TEST(DtmfReplyRows, AreaByteKSitsInRowTwoPlusKDiv64AfterTheHeader) {
    DtmfArea area;
    for (int k = 0; k < kDtmfAreaBytes; ++k) area[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(k * 7);
    radiolink::ReplyRows rows{};
    putAreaInReplyRows(area, rows);
    EXPECT_EQ(rows[2][5], area[0]);
    EXPECT_EQ(rows[2][68], area[63]);
    EXPECT_EQ(rows[3][5], area[64]);
    EXPECT_EQ(rows[8][68], area[447]);
    EXPECT_EQ(rows[1][5], 0);
    EXPECT_EQ(rows[9][5], 0);
    EXPECT_EQ(rows[2][4], 0);
    EXPECT_EQ(areaFromReplyRows(rows), area);
}

}  // namespace
