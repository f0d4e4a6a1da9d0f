// The earlier settings record and VFO records alone: the write layout, the
// read layout and the field codings, without a window.
#include "editors/options_early/early_codec.h"

#include <gtest/gtest.h>

#include <functional>

#include "editors/options/option_image.h"
#include "editors/options_early/early_lists.h"

namespace {

using namespace editors::options_early;
using Bytes = std::vector<int>;

// Copies one image row into a vector so it compares with Bytes literals.
Bytes row(const EarlyImage& image, int r) { return Bytes(image[r].begin(), image[r].end()); }

// What a read brings back of a written image: the VFO rows four rows on.
EarlyImage asRead(const EarlyImage& written) {
    // The settings record rows 0–3 keep their place. The four VFO rows move from kWriteVfoRow to
    // kReadVfoRow, and all other rows read 0.
    EarlyImage read{};
    for (int r = 0; r < 4; ++r) read[r] = written[r];
    for (int r = 0; r < 4; ++r) read[kReadVfoRow + r] = written[kWriteVfoRow + r];
    return read;
}

// record is rows 0–3 as 64 bytes, zero except the listed pairs. Byte 46 holds the channel total
// 128. Bytes 53–60 hold four limit pairs: 0x04, 0x00 is 400 and 0x04, 0x70 is 470.
TEST(EarlyCodec, DefaultsAtTheStartUpBandEncodeByteForByte) {
    const EarlyImage image = encodeEarlyImage(earlyDefaults(400, 471, 128));
    std::array<int, 64> record{};
    const std::vector<std::pair<int, int>> set{
        {0, 5},   {3, 1},   {5, 3},   {7, 3},   {14, 3},  {15, 1},  {16, 1},  {20, 5},  {21, 1},
        {25, 10}, {26, 2},  {27, 1},  {34, 3},  {35, 1},  {36, 2},  {39, 1},  {40, 2},  {41, 1},
        {42, 0x1B}, {46, 128}, {47, 5}, {48, 8}, {49, 3}, {50, 1}, {51, 6}, {52, 0},
        {53, 4},  {54, 0x00}, {55, 4}, {56, 0x70}, {57, 4}, {58, 0x00}, {59, 4}, {60, 0x70}};
    for (const auto& [k, v] : set) record[k] = v;
    for (int k = 0; k < 64; ++k) EXPECT_EQ(image[k / 16][k % 16], record[k]) << "record byte " << k;
    // Columns 8–15 of rows 6 and 8 hold the frequency digits of VFO A (400.02500) and VFO B
    // (470.62500).
    EXPECT_EQ(row(image, 6), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 2, 5, 0, 0}));
    EXPECT_EQ(row(image, 8), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 4, 7, 0, 6, 2, 5, 0, 0}));
    // Both VFO parameter rows start with the offset digits of item 12 (00.600).
    const Bytes parameters{0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0x30, 0x00};
    EXPECT_EQ(row(image, 7), parameters);
    EXPECT_EQ(row(image, 9), parameters);
    // No other row gets any byte.
    for (int r : {4, 5, 10, 11, 12, 13, 14, 15}) EXPECT_EQ(row(image, r), Bytes(16, 0)) << r;
}

// VFO A starts at the low edge + 0.025 MHz and VFO B at the high edge - 1 + 0.625. The four limits
// are low, high - 1, low, high - 1. The third argument becomes channTotal.
TEST(EarlyCodec, DefaultsFollowTheBand) {
    const EarlySettings vhf = earlyDefaults(136, 175, 128);
    EXPECT_EQ(vhf.vfoA.frequency, "136.02500");
    EXPECT_EQ(vhf.vfoB.frequency, "174.62500");
    EXPECT_EQ((std::vector<std::string>{vhf.pvfoD0, vhf.pvfoD1, vhf.pvfoT0, vhf.pvfoT1}),
              (std::vector<std::string>{"136", "174", "136", "174"}));
    EXPECT_EQ(earlyDefaults(66, 89, 16).vfoA.frequency, "66.02500");
    EXPECT_EQ(earlyDefaults(66, 89, 16).channTotal, "16");
}

// VFO A's parameter row in the write layout, and what a read of it gives.
struct VfoRows {
    // VFO A's parameter row as written (image row 7).
    Bytes parameters;
    // VFO A as decoded after the move to the read layout.
    VfoValues back;
};

// Applies the edit to VFO A of the 400–471 defaults, encodes, then decodes the read layout.
VfoRows throughVfoA(const std::function<void(VfoValues&)>& edit) {
    EarlySettings s = earlyDefaults(400, 471, 128);
    edit(s.vfoA);
    const EarlyImage image = encodeEarlyImage(s);
    return {row(image, 7), decodeEarlyImage(asRead(image), kReadVfoRow).vfoA};
}

struct ToneCase {
    ToneChoice tone;
    int low;
    int high;
};

// Bytes 6–7 of the parameter row hold the RX tone word and bytes 8–9 the TX tone word, low byte
// first. For example, 100.0 is 1000 = 0x03E8.
TEST(EarlyCodec, ToneWordsBothWays) {
    const std::vector<ToneCase> cases{
        {{0, ""}, 0x00, 0x00},       {{-1, "67.0"}, 0x9E, 0x02}, {{-1, "88.5"}, 0x75, 0x03},
        {{-1, "254.1"}, 0xED, 0x09}, {{51, ""}, 0x01, 0x00},     {{260, ""}, 0xD2, 0x00},
        {{-1, "100.0"}, 0xE8, 0x03},
    };
    for (const auto& c : cases) {
        const VfoRows r = throughVfoA([&](VfoValues& v) { v.rxTone = c.tone; v.txTone = c.tone; });
        EXPECT_EQ((Bytes{r.parameters[6], r.parameters[7], r.parameters[8], r.parameters[9]}),
                  (Bytes{c.low, c.high, c.low, c.high}))
            << c.tone.text << " " << c.tone.index;
        EXPECT_EQ(r.back.rxTone, c.tone);
        EXPECT_EQ(r.back.txTone, c.tone);
    }
    // A CTCSS entry is written through its text, and comes back as that text.
    const VfoRows entry = throughVfoA([](VfoValues& v) { v.rxTone = {1, "67.0"}; });
    EXPECT_EQ((Bytes{entry.parameters[6], entry.parameters[7]}), (Bytes{0x9E, 0x02}));
    // A CTCSS word decodes to text, so item 1 comes back as index -1 with "67.0".
    EXPECT_EQ(entry.back.rxTone, (ToneChoice{-1, "67.0"}));
}

// The read layout's row kReadVfoRow + 1 is VFO A's parameter row, and columns 6–7 are its RX tone.
TEST(EarlyCodec, ToneBytesThatNameNoToneReadAsOff) {
    for (const auto& [low, high] :
         std::vector<std::pair<int, int>>{{0x00, 0xFF}, {0xFF, 0x00}, {0xFF, 0x12}, {211, 0}, {254, 0}}) {
        EarlyImage rows{};
        rows[kReadVfoRow + 1][6] = low;
        rows[kReadVfoRow + 1][7] = high;
        EXPECT_EQ(decodeEarlyImage(rows, kReadVfoRow).vfoA.rxTone, (ToneChoice{0, ""})) << low << "," << high;
    }
}

TEST(EarlyCodec, ToneTextsThatWouldNotReadBackAsThemselvesAreStoredAsOff) {
    // Below 25.6 Hz the high byte is 0 (a DCS code), above 6527.9 Hz it is
    // 0xFF, and a low byte 0xFF reads as OFF: none of them is written.
    for (const char* text : {"25.5", "0", "-67.0", "6528.0", "6553.5", "xyz", "51.1"}) {
        const VfoRows r = throughVfoA([&](VfoValues& v) { v.txTone = {-1, text}; });
        EXPECT_EQ((Bytes{r.parameters[8], r.parameters[9]}), (Bytes{0, 0})) << text;
    }
    // The edge texts 25.6 (0x0100) and 6527.8 (0xFEFE) are still written and read back.
    for (const char* text : {"25.6", "3200.5", "6527.8"}) {
        const VfoRows r = throughVfoA([&](VfoValues& v) { v.txTone = {-1, text}; });
        EXPECT_EQ(r.back.txTone, (ToneChoice{-1, text})) << text;
    }
}

// In VFO A's row 7, byte 12 holds shift in the high nibble and signal code in the low nibble (1, 8
// give 0x18). Byte 14 holds step over scrambler (3, 0 give 0x30). Byte 15 holds power in bit 7 and
// bandwidth in bit 6. VFO B's byte 13 holds speak mute over optional signal (2, 1 give 0x21).
TEST(EarlyCodec, PackedBytes) {
    EarlySettings s = earlyDefaults(400, 471, 128);
    s.vfoA.sftD = 1;
    s.vfoA.sInfo = 8;
    s.vfoA.step = 3;
    s.vfoA.scr = 0;
    s.vfoA.txp = 1;
    s.vfoA.wn = 1;
    s.vfoB.spmute = 2;
    s.vfoB.optsig = 1;
    const EarlyImage image = encodeEarlyImage(s);
    EXPECT_EQ(image[7][12], 0x18);
    EXPECT_EQ(image[7][14], 0x30);
    EXPECT_EQ(image[7][15], 0xC0);
    EXPECT_EQ(image[9][13], 0x21);
    const EarlySettings back = decodeEarlyImage(asRead(image), kReadVfoRow);
    EXPECT_EQ(back.vfoA, s.vfoA);
    EXPECT_EQ(back.vfoB, s.vfoB);
}

// An eight-character frequency gets a leading zero on writing, and decoding leaves out that first
// zero.
TEST(EarlyCodec, AnEightCharacterFrequencyGainsALeadingZeroAndComesBackWithout) {
    EarlySettings s = earlyDefaults(66, 89, 128);
    s.vfoA.frequency = "99.12500";
    s.vfoB.frequency = "136.02500";
    const EarlyImage image = encodeEarlyImage(s);
    EXPECT_EQ(row(image, 6), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 9, 1, 2, 5, 0, 0}));
    EXPECT_EQ(row(image, 8), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 1, 3, 6, 0, 2, 5, 0, 0}));
    const EarlySettings back = decodeEarlyImage(asRead(image), kReadVfoRow);
    EXPECT_EQ(back.vfoA.frequency, "99.12500");
    EXPECT_EQ(back.vfoB.frequency, "136.02500");
    // A shorter text leaves the missing digits 0.
    s.vfoA.frequency = "400.1";
    // "400.1" fills only four digits, so the rest stay 0.
    EXPECT_EQ(row(encodeEarlyImage(s), 6), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 1, 0, 0, 0, 0}));
}

// The six password digits are record bytes 47–52: row 2 column 15, then row 3 columns 0–4.
TEST(EarlyCodec, PasswordDigitsShortAndNonDigitCharactersStoreZero) {
    EarlySettings s = earlyDefaults(400, 471, 128);
    for (const auto& [text, digits] : std::vector<std::pair<std::string, Bytes>>{
             {"123", {1, 2, 3, 0, 0, 0}}, {" 1a3456 ", {1, 0, 3, 4, 5, 6}}, {"", {0, 0, 0, 0, 0, 0}}}) {
        s.password = text;
        const EarlyImage image = encodeEarlyImage(s);
        EXPECT_EQ(Bytes(image[2].begin() + 15, image[2].end()), Bytes{digits[0]}) << text;
        EXPECT_EQ(Bytes(image[3].begin(), image[3].begin() + 5), Bytes(digits.begin() + 1, digits.end())) << text;
    }
}

struct LimitCase {
    const char* text;
    int first;
    int second;
};

// pvfoT1 is row 3 columns 11–12 and is encoded by whole MHz. "1000" keeps its leading three
// digits, "136.9" stores 136, and an empty text or a word stores 0.
TEST(EarlyCodec, LimitsAreStoredFromTheirWholeNumberOfMHz) {
    const std::vector<LimitCase> cases{
        {"136", 0x01, 0x36}, {"470", 0x04, 0x70}, {"66", 0x00, 0x66},  {"0400", 0x04, 0x00}, {" 174 ", 0x01, 0x74},
        {"5", 0x00, 0x05},   {"", 0x00, 0x00},    {"abc", 0x00, 0x00}, {"1000", 0x01, 0x00}, {"136.9", 0x01, 0x36},
    };
    EarlySettings s = earlyDefaults(400, 471, 128);
    for (const auto& c : cases) {
        s.pvfoT1 = c.text;
        const EarlyImage image = encodeEarlyImage(s);
        EXPECT_EQ((Bytes{image[3][11], image[3][12]}), (Bytes{c.first, c.second})) << c.text;
    }
    EarlyImage rows{};
    rows[3][5] = 0x21;  // the first byte's high nibble is not read
    rows[3][6] = 0x74;
    // pvfoD0 is read from row 3 columns 5–6.
    EXPECT_EQ(decodeEarlyImage(rows, kReadVfoRow).pvfoD0, "174");
}

struct OffsetCase {
    std::vector<int> bytes;
    int index;
};

// VFO B's offset digits sit at columns 0–5 of the read layout's row kReadVfoRow + 3. They are
// joined to kHz, divided by 50, rounded half to even and clamped to 1999.
TEST(EarlyCodec, OffsetDigitsSelectTheItemOfTheirKilohertz) {
    const std::vector<OffsetCase> cases{
        {{0, 0, 0, 6, 0, 0}, 12},   {{0, 0, 0, 0, 0, 0}, 0},   {{0, 9, 9, 9, 5, 0}, 1999},
        {{1, 0, 0, 0, 0, 0}, 1999}, {{0, 0, 0, 0, 2, 5}, 0},   {{0, 0, 0, 0, 7, 5}, 2},
        {{255, 255, 255, 255, 255, 255}, 1999},
        {{0, 0, 0, 0, 10, 0}, 2},  // the joined texts "0000100" are 100 kHz
    };
    for (const auto& c : cases) {
        EarlyImage rows{};
        std::copy(c.bytes.begin(), c.bytes.end(), rows[kReadVfoRow + 3].begin());
        EXPECT_EQ(decodeEarlyImage(rows, kReadVfoRow).vfoB.offset, c.index);
    }
    // Encoding index 1999 writes the digits of 99.950 MHz with a leading zero.
    const VfoRows r = throughVfoA([](VfoValues& v) { v.offset = 1999; });
    EXPECT_EQ(Bytes(r.parameters.begin(), r.parameters.begin() + 6), (Bytes{0, 9, 9, 9, 5, 0}));
    EXPECT_EQ(offsetItem(1), "00.050");
    EXPECT_EQ(offsetItem(1999), "99.950");
}

// Each nibble past its list clamps to the last index. For example, step 4 of 5 stays 4, while
// scrambler 9 of 9 items becomes 8.
TEST(EarlyCodec, NibblesBeyondTheirListTakeTheLastItem) {
    EarlyImage rows{};
    rows[kReadVfoRow + 1][12] = 0x4F;  // shift 4 of 3 items, signal code 15 of 15
    rows[kReadVfoRow + 1][13] = 0x39;
    rows[kReadVfoRow + 1][14] = 0x49;
    const VfoValues v = decodeEarlyImage(rows, kReadVfoRow).vfoA;
    EXPECT_EQ(v.sftD, 2);
    EXPECT_EQ(v.sInfo, 14);
    EXPECT_EQ(v.spmute, 2);
    EXPECT_EQ(v.optsig, 1);
    EXPECT_EQ(v.step, 4);
    EXPECT_EQ(v.scr, 8);
}

// With every byte 0xFF, list fields clamp to their last items, checks read set, and the channel
// count caps at "200". Each frequency cell adds nothing, leaving ".", and the joined offset lies
// past the list. 0xFF tone bytes read as OFF.
TEST(EarlyCodec, AnErasedRecordDecodesToTheLastItemsAndLongTexts) {
    EarlyImage rows{};
    for (auto& r : rows) r.fill(0xFF);
    const EarlySettings s = decodeEarlyImage(rows, kReadVfoRow);
    EXPECT_EQ(s.tot, 39);
    EXPECT_EQ(s.sql, 9);
    EXPECT_EQ(s.tdrAb, 1);
    EXPECT_EQ(s.pttLt, 30);
    EXPECT_EQ(s.channTotal, "200");
    EXPECT_EQ(s.password, "255255255255255255");
    EXPECT_EQ(s.pvfoD0, "151515");
    EXPECT_TRUE(s.optionChann);
    EXPECT_TRUE(s.bandB);
    EXPECT_EQ(s.comp, 1);
    EXPECT_EQ(s.vfoA.frequency, ".");
    EXPECT_EQ(s.vfoA.offset, 1999);
    EXPECT_EQ(s.vfoA.rxTone, (ToneChoice{0, ""}));
    EXPECT_EQ(s.vfoB.txp, 1);
    EXPECT_EQ(s.vfoB.wn, 1);
}

// All-zero bytes decode to the first items. The first frequency zero is left out, giving
// "00.00000". A sum of 0 means each of those five fields is 0.
TEST(EarlyCodec, AnAllZeroRecordDecodesToFirstItems) {
    const EarlySettings s = decodeEarlyImage(EarlyImage{}, kReadVfoRow);
    EXPECT_EQ(s.channTotal, "0");
    EXPECT_EQ(s.pvfoT1, "000");
    EXPECT_EQ(s.password, "000000");
    EXPECT_FALSE(s.optionChann);
    EXPECT_EQ(s.vfoA.frequency, "00.00000");
    EXPECT_EQ(s.tot + s.sql + s.tdr + s.comp + s.channMenu, 0);
}

// Every int field and check is set to 1 so no field round-trips only by chance from a default 0.
TEST(EarlyCodec, ARoundTripRestoresEveryField) {
    EarlySettings s;
    for (int EarlySettings::*f : {&EarlySettings::sql, &EarlySettings::tdrAb, &EarlySettings::tot, &EarlySettings::save,
                                  &EarlySettings::vox, &EarlySettings::abr, &EarlySettings::ring,
                                  &EarlySettings::dtmfst, &EarlySettings::scRev, &EarlySettings::pttId,
                                  &EarlySettings::pttLt, &EarlySettings::mdfA, &EarlySettings::mdfB,
                                  &EarlySettings::wtLed, &EarlySettings::rxLed, &EarlySettings::txLed,
                                  &EarlySettings::voice, &EarlySettings::pf1, &EarlySettings::pf2})
        s.*f = 1;  // every list has at least two items
    for (int EarlySettings::*f :
         {&EarlySettings::tdr, &EarlySettings::beep, &EarlySettings::bcl, &EarlySettings::comp,
          &EarlySettings::channInit, &EarlySettings::radio, &EarlySettings::alarm09old})
        s.*f = 1;
    s.optionChann = true;
    s.bandB = true;
    s.channTotal = "77";
    s.password = "012345";
    s.pvfoD0 = "136";
    s.pvfoD1 = "174";
    s.pvfoT0 = "066";
    s.pvfoT1 = "099";
    // The DCS tone {156, ""} round-trips as an index. CTCSS tones are given as text, as a CTCSS
    // index would come back as text.
    s.vfoA = {"99.12500", 1999, {-1, "67.0"}, {156, ""}, 2, 14, 1, 1, 4, 8, 1, 0};
    s.vfoB = {"470.98750", 0, {0, ""}, {-1, "254.1"}, 1, 0, 2, 0, 0, 0, 0, 1};
    const EarlySettings back = decodeEarlyImage(asRead(encodeEarlyImage(s)), kReadVfoRow);
    EXPECT_EQ(back.vfoA, s.vfoA);
    EXPECT_EQ(back.vfoB, s.vfoB);
    EXPECT_EQ((std::vector<std::string>{back.channTotal, back.password, back.pvfoD0, back.pvfoD1, back.pvfoT0,
                                        back.pvfoT1}),
              (std::vector<std::string>{s.channTotal, s.password, s.pvfoD0, s.pvfoD1, s.pvfoT0, s.pvfoT1}));
    // Comparing the whole struct also covers fields not listed above.
    EXPECT_EQ(back, s);
    // A file keeps the write layout.
    EXPECT_EQ(decodeEarlyImage(encodeEarlyImage(s), kWriteVfoRow), s);
}

// Reply r's 16-byte block b (from column 5) holds r * 10 + b, so an image cell shows both its
// reply and block. Reply 4 is skipped, so for example image row 6 comes from reply 3's block 2,
// which is 32.
TEST(EarlyCodec, TheReadLayoutTakesFourOfTheFiveBlocks) {
    radiolink::ReplyRows replies{};
    for (int r = 2; r <= 6; ++r)
        for (int c = 5; c < 69; ++c) replies[r][c] = static_cast<std::uint8_t>(r * 10 + (c - 5) / 16);
    EarlyImage rows{};
    editors::options::copyReplyBlocks(replies, rows);
    const std::array<int, 4> fromReply{2, 3, 5, 6};
    for (int q = 0; q < 4; ++q)
        for (int r = 0; r < 4; ++r) EXPECT_EQ(rows[4 * q + r][0], fromReply[q] * 10 + r) << q << " " << r;
    // The VFO rows of the read layout are those the decoder reads.
    rows[kReadVfoRow][8] = 1;
    rows[kReadVfoRow][9] = 3;
    rows[kReadVfoRow][10] = 6;
    // Cells 1, 3, 6 at columns 8–10 of kReadVfoRow are VFO A's first three frequency digits.
    EXPECT_EQ(decodeEarlyImage(rows, kReadVfoRow).vfoA.frequency.substr(0, 4), "136.");
}

}  // namespace
