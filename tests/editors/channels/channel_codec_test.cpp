/*
 * Tests the channel codec, which turns a grid row of texts into a 16-byte radio record and back.
 * Frequency text becomes a value in units of 0.00001 and then four BCD bytes, least significant
 * first; tone texts map through the tone list to a two-byte word; names become six file codes or
 * six radio bytes. encodeChannelRow returns the record and optional name codes,
 * renderChannelRecord fills every column but the name, and renderChannelFileRow fills the name
 * from the codes too. The last tests map reply addresses to the first channel they carry.
 */
#include "editors/channels/channel_codec.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "common/tables.h"
#include "editors/channels/frequency_text.h"
#include "editors/channels/name_codec.h"
#include "editors/channels/tone_word.h"

namespace {

using namespace editors::channels;

// The tone list as start-up builds it.
std::span<const std::string> tones() {
    // Built on the first call and kept for the whole run, because the returned span points into
    // this state's ToneCodeList.
    static const auto state = [] {
        auto s = std::make_unique<common::SharedState>();
        common::BuildToneTables(*s);
        return s;
    }();
    return state->ToneCodeList;
}

using Bytes = std::vector<int>;

ChannelRecord record(const Bytes& bytes) {
    ChannelRecord r;
    // Bytes start as 0xFF, so unlisted bytes read as unused and record({}) is a fully empty
    // channel.
    r.fill(0xFF);
    for (std::size_t i = 0; i < bytes.size(); ++i) r[i] = static_cast<std::uint8_t>(bytes[i]);
    return r;
}

// ---------------------------------------------------------------- frequencies

struct BcdText {
    Bytes bcd;  // byte 0 first
    const char* text;
};

TEST(FrequencyText, RecordBytesShowTheirDecimalDigits) {
    // Byte 0 holds the two lowest digits: {0x75, 0x18, 0x60, 0x14} read from byte 3 down is 14 60
    // 18 75, which is 146.01875 with five decimals.
    const BcdText cases[] = {
        {{0x75, 0x18, 0x60, 0x14}, "146.01875"},
        {{0x25, 0x06, 0x30, 0x43}, "433.00625"},
        {{0x50, 0x87, 0x09, 0x47}, "470.98750"},
        {{0x00, 0x00, 0x85, 0x08}, "88.50000"},
        {{0x00, 0x25, 0x55, 0x14}, "145.52500"},
        {{0x00, 0x00, 0x00, 0x14}, "140.00000"},
        {{0x00, 0x00, 0x00, 0x08}, "80.00000"},
        {{0x99, 0x99, 0x99, 0x99}, "999.99999"},
        {{0x00, 0x00, 0x50, 0x00}, "5.00000"},
        {{0x00, 0x00, 0x00, 0x00}, "0.00000"},
        // Nibbles above 9 are no frequency: an empty cell.
        {{0x0A, 0x00, 0x00, 0x14}, ""},
        {{0x00, 0xA0, 0x00, 0x14}, ""},
        {{0x00, 0x00, 0x00, 0xF4}, ""},
        {{0xFE, 0xFF, 0xFF, 0xFF}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Cov_Freq(static_cast<std::uint8_t>(c.bcd[0]), static_cast<std::uint8_t>(c.bcd[1]),
                           static_cast<std::uint8_t>(c.bcd[2]), static_cast<std::uint8_t>(c.bcd[3])),
                  c.text);
    }
}

TEST(FrequencyText, ParsesDigitsWithAtMostOneDecimalPointAndFiveDecimals) {
    // Values are in units of 0.00001: 145 gives 145 × 100000 = 14500000. Leading zeros do not
    // shift digits, and spaces may surround the text but a tab may not. More than five decimals,
    // or more than eight digits in all, are refused.
    const std::pair<const char*, std::optional<std::uint32_t>> cases[] = {
        {"145", 14500000},
        {"0145", 14500000},  // not 14 MHz
        {"145.525", 14552500},
        {"145.52500", 14552500},
        {"146.01875", 14601875},
        {"  88.5 ", 8850000},
        {"088.50000", 8850000},
        {"145.", 14500000},
        {".5", 50000},
        {"999.99999", 99999999},
        {"0", 0},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {".", std::nullopt},
        {"145.525001", std::nullopt},  // six decimals
        {"1.2.3", std::nullopt},
        {"14a", std::nullopt},
        {"145 .5", std::nullopt},
        {"-145", std::nullopt},
        {"+145", std::nullopt},
        {"145,5", std::nullopt},
        {"1e2", std::nullopt},
        {"1000", std::nullopt},  // beyond the eight digits of a record
        {"\t145", std::nullopt},
    };
    for (const auto& [text, units] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parseFrequencyText(text), units);
    }
}

TEST(FrequencyText, FormatsFiveDecimalsFromTheValue) {
    const std::pair<std::uint32_t, const char*> cases[] = {
        {14601875, "146.01875"}, {43300625, "433.00625"}, {47098750, "470.98750"},
        {8850000, "88.50000"},   {14500000, "145.00000"}, {17500000, "175.00000"},
        {500000, "5.00000"},     {1, "0.00001"},
    };
    for (const auto& [units, text] : cases) EXPECT_EQ(formatFrequency(units), text);
}

TEST(FrequencyText, BcdIsBuiltFromTheValueLeastSignificantByteFirst) {
    // 14552500 split into digit pairs from the right is 00 25 55 14, and those pairs are the bytes
    // in order.
    EXPECT_EQ(frequencyToBcd(14552500), (FrequencyBcd{0x00, 0x25, 0x55, 0x14}));
    EXPECT_EQ(frequencyToBcd(8850000), (FrequencyBcd{0x00, 0x00, 0x85, 0x08}));
    EXPECT_EQ(frequencyToBcd(14601875), (FrequencyBcd{0x75, 0x18, 0x60, 0x14}));
    EXPECT_EQ(frequencyToBcd(kMaxFrequencyUnits), (FrequencyBcd{0x99, 0x99, 0x99, 0x99}));
    // kMaxFrequencyUnits fills all eight BCD digits with 9, so one more gives no BCD.
    EXPECT_EQ(frequencyToBcd(kMaxFrequencyUnits + 1), std::nullopt);
}

TEST(FrequencyText, TextValueAndBcdRoundTripAcrossTheRange) {
    // Steps of 9973 sample the range with varied digits in every position. Each sample must go
    // from text to value, from value to BCD and back, and from BCD to the same text.
    for (std::uint32_t units = 0; units <= kMaxFrequencyUnits; units += 9'973) {
        const auto text = formatFrequency(units);
        ASSERT_EQ(parseFrequencyText(text), units) << text;
        const auto bcd = frequencyToBcd(units);
        ASSERT_TRUE(bcd);
        ASSERT_EQ(bcdToFrequency(*bcd), units) << text;
        ASSERT_EQ(Cov_Freq((*bcd)[0], (*bcd)[1], (*bcd)[2], (*bcd)[3]), text);
    }
}

// ---------------------------------------------------------------- tone words

TEST(ToneWord, RendersEveryCoding) {
    // Cases are low byte, high byte, text. A nonzero high byte gives tenths: 0x029E is 670, shown
    // 67.0, and 0x0100 is 256, shown 25.6. A zero high byte picks a DCS entry, 0x01 to 0x69 normal
    // and 0x6A to 0xD2 inverted. A low byte 0xFF, a high byte 0xFF or 0x80 and up, or two zero
    // bytes read as OFF.
    const std::tuple<int, int, const char*> cases[] = {
        {0x00, 0x00, "OFF"},
        {0xFF, 0x00, "OFF"},
        {0xFF, 0x02, "OFF"},
        {0x9E, 0xFF, "OFF"},
        {0xFF, 0xFF, "OFF"},
        {0x9E, 0x02, "67.0"},
        {0x75, 0x03, "88.5"},
        {0xE8, 0x03, "100.0"},
        {0xED, 0x09, "254.1"},
        {0x00, 0x01, "25.6"},
        {0xFE, 0x7F, "3276.6"},
        {0x01, 0x00, "D023N"},
        {0x69, 0x00, "D754N"},
        {0x6A, 0x00, "D023I"},
        {0xD2, 0x00, "D754I"},
        // Outside the coding: DCS past the list, words above 0x7FFF.
        {0xD3, 0x00, ""},
        {0xFE, 0x00, ""},
        {0x00, 0x80, "OFF"},
        {0x34, 0xFE, "OFF"},
    };
    for (const auto& [low, high, text] : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << low << " " << high);
        EXPECT_EQ(renderToneWord({static_cast<std::uint8_t>(low), static_cast<std::uint8_t>(high)},
                                 tones()),
                  text);
    }
}

TEST(ToneWord, EncodesListTextsAndLeadingNumbers) {
    // List entries match exactly after trimming. Any other text takes its leading number in
    // tenths, rounded half to even: 88.55 gives 885.5, rounded to 886 = 0x0376. No number, 0 or
    // OFF give the all-zero word. A word is refused where it would not read back as the same text:
    // negative, a low byte 0xFF, a nonzero value with a zero high byte, or above 0x7FFF.
    const std::pair<const char*, std::optional<ToneWord>> cases[] = {
        {"D023I", ToneWord{0x6A, 0x00}},
        {"D023N", ToneWord{0x01, 0x00}},
        {"D754N", ToneWord{0x69, 0x00}},
        {"D754I", ToneWord{0xD2, 0x00}},
        {" D155N ", ToneWord{0x1C, 0x00}},
        {"254.1", ToneWord{0xED, 0x09}},
        {"67.0", ToneWord{0x9E, 0x02}},
        {"88.5", ToneWord{0x75, 0x03}},
        {"100.0", ToneWord{0xE8, 0x03}},
        {"OFF", ToneWord{}},
        {"", ToneWord{}},
        {"   ", ToneWord{}},
        {"0", ToneWord{}},
        {"abc", ToneWord{}},    // no leading number: 0
        {"d023n", ToneWord{}},  // not a list entry, no number
        {"88.55", ToneWord{0x76, 0x03}},  // 885.5 to the even 886
        {"88.45", ToneWord{0x74, 0x03}},  // 884.5 to the even 884
        {"3276.6", ToneWord{0xFE, 0x7F}},
        // Not storable as a tone that reads back as itself.
        {"3276.7", std::nullopt},  // low byte 0xFF reads as OFF
        {"102.3", std::nullopt},   // likewise
        {"3276.8", std::nullopt},  // beyond 0x7FFF
        {"99999", std::nullopt},   // would need a third byte
        {"100000000000000000000000000", std::nullopt},
        {"-67.0", std::nullopt},
        {"10.0", std::nullopt},  // a zero high byte reads as DCS
        {"25.5", std::nullopt},
    };
    for (const auto& [text, word] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(encodeToneText(text, tones()), word);
    }
}

TEST(ToneWord, EveryListEntryRoundTrips) {
    // From position 1 to kLastTonePosition each entry must encode and render back to its own text.
    for (std::size_t position = 1; position <= kLastTonePosition; ++position) {
        const std::string text = tones()[position];
        const auto word = encodeToneText(text, tones());
        ASSERT_TRUE(word) << text;
        EXPECT_EQ(renderToneWord(*word, tones()), text);
    }
}

// ---------------------------------------------------------------- names

TEST(NameCodec, FileCodesKeepPositions) {
    // Digits take codes 0 to 9, capitals 10 to 35, ? 36 and + 37. Any other character gives 255
    // but keeps its position, so A-B puts B at position 2. Spaces around the name are trimmed, a
    // multi-byte character or a stray byte takes one position, and only six positions are kept.
    const std::pair<const char*, NameFileCodes> cases[] = {
        {"AB?1", {10, 11, 36, 1, 255, 255}},
        {"A-B", {10, 255, 11, 255, 255, 255}},
        {"Z9+", {35, 9, 37, 255, 255, 255}},
        {"  AB  ", {10, 11, 255, 255, 255, 255}},
        {"abc", {255, 255, 255, 255, 255, 255}},
        {"", {255, 255, 255, 255, 255, 255}},
        {"ABCDEFGH", {10, 11, 12, 13, 14, 15}},
        {"\xe4\xb8\xad" "A", {255, 10, 255, 255, 255, 255}},  // one character, one position
        {"\xff" "A", {255, 10, 255, 255, 255, 255}},
    };
    for (const auto& [name, codes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(nameToFileCodes(name), codes);
    }
}

TEST(NameCodec, FileCodesRenderBack) {
    // Rendering drops 255 and every other code outside 0 to 37 with no gap: {38, 0, 200, 35, 255,
    // 37} gives 0Z+.
    const std::pair<NameFileCodes, const char*> cases[] = {
        {{10, 11, 36, 1, 255, 255}, "AB?1"},
        {{0, 9, 35, 37, 36, 10}, "09Z+?A"},
        {{38, 0, 200, 35, 255, 37}, "0Z+"},
        {{255, 255, 255, 255, 255, 255}, ""},
    };
    for (const auto& [codes, name] : cases) EXPECT_EQ(fileCodesToName(codes), name);
}

TEST(NameCodec, RadioRecordHoldsDigitsAndCapitalsOnly) {
    // The radio form keeps the ASCII byte for digits and capitals and 0xFF for anything else,
    // position by position, in six bytes; the rest of the record stays 0xFF.
    const std::pair<const char*, Bytes> cases[] = {
        {"AB?1", {0x41, 0x42, 0xFF, 0x31}},
        {"A-B", {0x41, 0xFF, 0x42}},
        {"-AB", {0xFF, 0x41, 0x42}},
        {"", {}},
        {"ab", {}},
        {"Z0123456", {0x5A, 0x30, 0x31, 0x32, 0x33, 0x34}},
        {"\xe4\xb8\xad" "A", {0xFF, 0x41}},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(nameToRecord(name), record(bytes));
    }
}

TEST(NameCodec, RadioBytesRenderAsTheReaderAcceptsThem) {
    // Only the first byte is set. The cases sit on range edges (0x09 and 0x0A, 0x25 and 0x26, 0xFB
    // to 0xFE), so a range one too wide or too narrow fails.
    const std::pair<int, const char*> cases[] = {
        {0x11, "A"}, {0x25, "U"}, {0x26, ""}, {0x20, "P"}, {0x30, "0"}, {0x05, "5"},
        {0x00, "0"}, {0x09, "9"}, {0x0A, ""}, {0x10, ""},  {0x2F, ""},  {0x41, "A"},
        {0x5A, "Z"}, {0x7A, "z"}, {0xFB, "+"}, {0xFD, "-"}, {0xFC, ""},  {0xFE, ""},
    };
    for (const auto& [byte, text] : cases) {
        SCOPED_TRACE(byte);
        const std::array<std::uint8_t, 6> bytes{static_cast<std::uint8_t>(byte), 0xFF, 0xFF,
                                                0xFF, 0xFF, 0xFF};
        EXPECT_EQ(nameRecordToText(bytes), text);
    }
}

TEST(NameCodec, FirstByteFFIsEmptyAndTheRadioDropsTheQuestionMark) {
    // A first byte 0xFF hides the name even though the bytes after it are capitals.
    const std::array<std::uint8_t, 6> hidden{0xFF, 0x41, 0x42, 0x43, 0x44, 0x45};
    EXPECT_EQ(nameRecordToText(hidden), "");
    // The radio record stores ? as 0xFF, so it reads back as AB1; the file codes keep it as 36.
    const auto rec = nameToRecord("AB?1");
    EXPECT_EQ(nameRecordToText(std::span<const std::uint8_t, 6>(rec.data(), 6)), "AB1");
    EXPECT_EQ(fileCodesToName(nameToFileCodes("AB?1")), "AB?1");
}

TEST(NameCodec, HighBytesNeverBreakTheText) {
    // A high byte sits between A and B. Since file codes keep positions, B lands at position 2 and
    // gives 11 only if the high byte rendered as exactly one character.
    for (int b = 0x80; b <= 0xFA; ++b) {
        const std::array<std::uint8_t, 6> bytes{0x41, static_cast<std::uint8_t>(b), 0x42,
                                                0xFF, 0xFF, 0xFF};
        const auto text = nameRecordToText(bytes);
        EXPECT_EQ(text.substr(0, 1), "A");
        EXPECT_EQ(text.substr(text.size() - 1), "B");
        // The cell must hold valid UTF-8.
        EXPECT_EQ(nameToFileCodes(text)[2], 11) << b;
    }
}

// ---------------------------------------------------------------- records

ChannelRowTexts row(std::initializer_list<std::pair<std::size_t, const char*>> cells) {
    ChannelRowTexts r;
    for (const auto& [column, text] : cells) r[column] = text;
    return r;
}

// Receive frequency only: no transmit frequency, transmit tone or name.
ChannelRowTexts workedRow() {
    return row({{kColumnBand, "VHF"},
                {kColumnRxFreq, "145.52500"},
                {kColumnRxTone, "OFF"},
                {kColumnPower, "HIGH"},
                {kColumnBandwidth, "N"},
                {kColumnPttId, "OFF"},
                {kColumnOptSignal, "OFF"},
                {kColumnUnmute, "QT"},
                {kColumnBusyLock, "OFF"},
                {kColumnScanAdd, "OFF"},
                {kColumnSignalCode, "1"}});
}

TEST(ChannelCodec, WorkedRecordAndItsLabel) {
    const auto encoded = encodeChannelRow(workedRow(), tones());
    // Bytes 0 to 3 are 145.52500 in BCD, 4 to 7 stay 0xFF for no transmit frequency, the OFF tones
    // are zero words, and VHF, code 1, HIGH, N and OFF leave bytes 12 to 15 at 0.
    EXPECT_EQ(encoded.record,
              record({0x00, 0x25, 0x55, 0x14, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Each byte in decimal after a space: 0x25 is 37, 0x55 is 85, 0x14 is 20.
    EXPECT_EQ(recordLabelText(encoded.record), " 0 37 85 20 255 255 255 255 0 0 0 0 0 0 0 0");
    EXPECT_EQ(encoded.nameCodes, (NameFileCodes{255, 255, 255, 255, 255, 255}));

    ChannelRowTexts back;
    renderChannelRecord(encoded.record, back, tones());
    auto expected = workedRow();
    EXPECT_EQ(back, expected);
}

ChannelRowTexts fullRow() {
    return row({{kColumnBand, "UHF1"},
                {kColumnRxFreq, "433.00625"},
                {kColumnTxFreq, "438.00625"},
                {kColumnRxTone, "88.5"},
                {kColumnTxTone, "D023I"},
                {kColumnPower, "LOW"},
                {kColumnBandwidth, "W"},
                {kColumnPttId, "BOTH"},
                {kColumnOptSignal, "DTMF"},
                {kColumnUnmute, "OR"},
                {kColumnBusyLock, "ON"},
                {kColumnScanAdd, "ON"},
                {kColumnSignalCode, "15"},
                {kColumnName, "AB?1"}});
}

TEST(ChannelCodec, EveryFieldEncodesAndRendersBack) {
    const auto encoded = encodeChannelRow(fullRow(), tones());
    // Byte 12 is 0x20 for UHF1 plus 15 − 1 = 14 for the code; byte 13 is 0x20 for OR plus 1 for
    // DTMF; byte 14 is 1 for LOW; byte 15 is 0x40 for W, 0x08 busy lock, 0x04 scan add and 3 for
    // BOTH, 0x4F in all.
    EXPECT_EQ(encoded.record, record({0x25, 0x06, 0x30, 0x43, 0x25, 0x06, 0x80, 0x43, 0x75, 0x03,
                                      0x6A, 0x00, 0x2E, 0x21, 0x01, 0x4F}));
    EXPECT_EQ(encoded.nameCodes, (NameFileCodes{10, 11, 36, 1, 255, 255}));

    ChannelRowTexts back;
    // renderChannelRecord leaves the name column as it finds it; renderChannelFileRow also fills
    // it from the codes.
    back[kColumnName] = "KEEP";
    renderChannelRecord(encoded.record, back, tones());
    auto expected = fullRow();
    expected[kColumnName] = "KEEP";  // names come from the name area
    EXPECT_EQ(back, expected);

    renderChannelFileRow(encoded.record, *encoded.nameCodes, back, tones());
    EXPECT_EQ(back, fullRow());
}

TEST(ChannelCodec, FrequencyIsStoredFromItsValueWhateverItsForm) {
    // The BCD comes from the parsed value, so 0145 and 145 give the same bytes; each text fills
    // both frequency columns.
    const std::pair<const char*, Bytes> cases[] = {
        {"0145", {0x00, 0x00, 0x50, 0x14}},
        {"145", {0x00, 0x00, 0x50, 0x14}},
        {"88.50000", {0x00, 0x00, 0x85, 0x08}},
        {" 146.01875 ", {0x75, 0x18, 0x60, 0x14}},
    };
    for (const auto& [text, bcd] : cases) {
        SCOPED_TRACE(text);
        auto r = workedRow();
        r[kColumnRxFreq] = text;
        r[kColumnTxFreq] = text;
        const auto encoded = encodeChannelRow(r, tones());
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(encoded.record[k], bcd[k]);
            EXPECT_EQ(encoded.record[4 + k], bcd[k]);
        }
    }
    // 88.50000 read from the radio and written back unedited stays itself.
    ChannelRowTexts shown;
    renderChannelRecord(record({0x00, 0x00, 0x85, 0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0,
                                0, 0, 0}),
                        shown, tones());
    EXPECT_EQ(shown[kColumnRxFreq], "88.50000");
    // Byte 3 holds the leading 08 of the value 08850000.
    EXPECT_EQ(encodeChannelRow(shown, tones()).record[3], 0x08);
}

TEST(ChannelCodec, EmptyChannels) {
    // No receive frequency, or none that can be stored: 16 bytes 0xFF, and
    // the name codes are left to the caller.
    for (const char* rx : {"", "   ", "abc", "14.5.1", "1000"}) {
        SCOPED_TRACE(rx);
        auto r = fullRow();
        r[kColumnRxFreq] = rx;
        const auto encoded = encodeChannelRow(r, tones());
        EXPECT_EQ(encoded.record, record({}));
        EXPECT_FALSE(encoded.nameCodes);
    }

    auto r = fullRow();
    // An empty record blanks every column from RxFreq to Name but leaves Band as it was.
    renderChannelRecord(record({}), r, tones());
    EXPECT_EQ(r[kColumnBand], "UHF1");
    for (std::size_t c = kColumnRxFreq; c <= kColumnName; ++c) EXPECT_EQ(r[c], "") << c;

    // From a file, an empty channel shows no name whatever its codes hold.
    r = fullRow();
    renderChannelFileRow(record({}), NameFileCodes{10, 11, 12, 255, 255, 255}, r, tones());
    EXPECT_EQ(r[kColumnName], "");
}

TEST(ChannelCodec, NoTransmitFrequency) {
    auto r = fullRow();
    r[kColumnTxFreq] = "";
    const auto encoded = encodeChannelRow(r, tones());
    for (std::size_t k = 4; k < 8; ++k) EXPECT_EQ(encoded.record[k], 0xFF);
    EXPECT_EQ(encoded.record[10], 0x6A);  // the tone cell is still coded

    ChannelRowTexts back = fullRow();
    // A missing transmit frequency also blanks the transmit tone when rendering, though its word
    // is coded.
    renderChannelRecord(encoded.record, back, tones());
    EXPECT_EQ(back[kColumnTxFreq], "");
    EXPECT_EQ(back[kColumnTxTone], "");
    EXPECT_EQ(back[kColumnRxFreq], "433.00625");

    // Decoding tests byte 4 only.
    auto rec = encodeChannelRow(fullRow(), tones()).record;
    rec[4] = 0xFF;
    renderChannelRecord(rec, back, tones());
    EXPECT_EQ(back[kColumnTxFreq], "");
    EXPECT_EQ(back[kColumnTxTone], "");
}

// Text for one column, and the value that record byte must show under the mask.
struct FieldCase {
    std::size_t column;
    const char* text;
    std::size_t byte;
    int mask;
    int value;
};

TEST(ChannelCodec, FieldTextsOutsideTheListsTakeTheFallback) {
    // Texts match only exactly, in capitals; anything else takes a fallback: LOW for power, 0x00
    // (the VHF value) for band, and 0 for every other field.
    const FieldCase cases[] = {
        {kColumnPower, "HIGH", 14, 0xFF, 0},
        {kColumnPower, "LOW", 14, 0xFF, 1},
        {kColumnPower, "", 14, 0xFF, 1},
        {kColumnPower, "high", 14, 0xFF, 1},
        {kColumnBand, "UHF0", 12, 0xF0, 0x10},
        {kColumnBand, "UHF2", 12, 0xF0, 0x30},
        {kColumnBand, "uhf1", 12, 0xF0, 0x00},
        {kColumnBand, "UHF3", 12, 0xF0, 0x00},
        {kColumnBand, "", 12, 0xF0, 0x00},
        {kColumnBandwidth, "W", 15, 0x40, 0x40},
        {kColumnBandwidth, "w", 15, 0x40, 0},
        {kColumnPttId, "BOT", 15, 0x03, 1},
        {kColumnPttId, "EOT", 15, 0x03, 2},
        {kColumnPttId, "both", 15, 0x03, 0},
        {kColumnOptSignal, "dtmf", 13, 0x07, 0},
        {kColumnUnmute, "AND", 13, 0x30, 0x10},
        {kColumnUnmute, "and", 13, 0x30, 0},
        {kColumnBusyLock, "ON", 15, 0x08, 0x08},
        {kColumnBusyLock, "on", 15, 0x08, 0},
        {kColumnScanAdd, "ON", 15, 0x04, 0x04},
        {kColumnScanAdd, "", 15, 0x04, 0},
        {kColumnRxTone, "D023N", 8, 0xFF, 0x01},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.column << " '" << c.text << "'");
        auto r = workedRow();
        r[c.column] = c.text;
        const auto encoded = encodeChannelRow(r, tones());
        EXPECT_EQ(encoded.record[c.byte] & c.mask, c.value);
    }
}

TEST(ChannelCodec, SignalCodeNeverReachesTheBandNibble) {
    // The code goes into byte 12's low nibble as code − 1, only for 1 to 15 after trimming, else
    // 0. UHF2's 0x30 survives each case: 17 would carry into the band nibble, and 16 is refused
    // too.
    const std::pair<const char*, int> cases[] = {
        {"1", 0x30}, {"2", 0x31}, {"15", 0x3E}, {"", 0x30},  {"0", 0x30},
        {"16", 0x30}, {"17", 0x30}, {"-3", 0x30}, {"abc", 0x30}, {" 7 ", 0x36},
    };
    for (const auto& [text, byte12] : cases) {
        SCOPED_TRACE(text);
        auto r = workedRow();
        r[kColumnBand] = "UHF2";
        r[kColumnSignalCode] = text;
        EXPECT_EQ(encodeChannelRow(r, tones()).record[12], byte12);
    }
}

// Tone texts that encodeToneText refuses are stored as zero words in bytes 8 to 11.
TEST(ChannelCodec, UncodableToneTextIsStoredAsOff) {
    auto r = workedRow();
    r[kColumnRxTone] = "5000.0";
    r[kColumnTxTone] = "-1";
    const auto encoded = encodeChannelRow(r, tones());
    for (std::size_t k = 8; k < 12; ++k) EXPECT_EQ(encoded.record[k], 0);
}

TEST(ChannelCodec, ValuesWithoutTextLeaveTheirCells) {
    const auto base = encodeChannelRow(fullRow(), tones()).record;
    struct Case {
        std::size_t byte;
        int value;
        std::size_t column;
        const char* shown;
    };
    // Band nibbles 4 and 15, option signal 2 and 7 and unmute 0x30 have no text and leave their
    // cells; code nibble 0 shows 1, while code nibble 15, a tone past the list and a non-BCD
    // frequency byte blank theirs.
    const Case cases[] = {
        {12, 0x4E, kColumnBand, "KEEP"},        // band 4
        {12, 0xF0, kColumnBand, "KEEP"},        // band 15
        {12, 0xF0, kColumnSignalCode, "1"},     // code nibble 0
        {12, 0x2F, kColumnSignalCode, ""},      // code nibble 15
        {12, 0x2F, kColumnBand, "UHF1"},
        {13, 0x02, kColumnOptSignal, "KEEP"},
        {13, 0x07, kColumnOptSignal, "KEEP"},
        {13, 0x30, kColumnUnmute, "KEEP"},
        {13, 0x30, kColumnOptSignal, "OFF"},
        {13, 0x01, kColumnUnmute, "QT"},
        {14, 0xFE, kColumnPower, "HIGH"},
        {15, 0xB0, kColumnPttId, "OFF"},
        {15, 0xB0, kColumnBandwidth, "N"},
        {15, 0x40, kColumnBandwidth, "W"},
        {9, 0x80, kColumnRxTone, "OFF"},        // beyond 0x7FFF
        {10, 0xD3, kColumnTxTone, ""},          // DCS past the list
        {1, 0xAB, kColumnRxFreq, ""},           // not BCD
        {5, 0x0F, kColumnTxFreq, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "byte " << c.byte << " = " << c.value);
        auto rec = base;
        rec[c.byte] = static_cast<std::uint8_t>(c.value);
        ChannelRowTexts texts;
        // Every column starts as KEEP, so a column the renderer skips keeps that text.
        texts.fill("KEEP");
        renderChannelRecord(rec, texts, tones());
        EXPECT_EQ(texts[c.column], c.shown);
    }
}

// ---------------------------------------------------------------- replies

TEST(ReplyAddress, DataRepliesGiveTheirFirstChannel) {
    // The first channel is the 16-bit address divided by 16, plus 1, rounded half to even: 0x0040
    // is 64, 64 / 16 + 1 = 5, and 0x0008 gives 0.5 + 1 = 1.5, rounded to 2.
    const std::tuple<int, int, int> cases[] = {
        {0x00, 0x00, 1},   {0x00, 0x40, 5},   {0x00, 0xC0, 13}, {0x01, 0x00, 17},
        {0x07, 0xC0, 125}, {0x08, 0x00, 129},
        {0x00, 0x08, 2},  // 1.5 to the even 2
        {0x00, 0x18, 2},  // 2.5 to the even 2
        {0x00, 0x19, 3},
    };
    for (const auto& [high, low, channel] : cases) {
        EXPECT_EQ(dataReplyFirstChannel(static_cast<std::uint8_t>(high),
                                        static_cast<std::uint8_t>(low)),
                  channel)
            << high << " " << low;
    }
    // The result equals the two-byte form for 0x0E60 − 0x0E20 = 0x0040.
    EXPECT_EQ(dataReplyFirstChannel(0x0E, 0x60, 0x0E, 0x20), 5);
}

TEST(ReplyAddress, NameRepliesOutsideTheNameAreaEndTheDecoding) {
    // Name replies count from 0x1000: 0x2FC0 − 0x1000 = 8128, and 8128 / 16 + 1 = 509. Addresses
    // below 0x1000 or from 0x3000 up give no channel.
    const std::tuple<int, int, std::optional<int>> cases[] = {
        {0x10, 0x00, 1},   {0x10, 0x40, 5},   {0x11, 0x00, 17},
        {0x17, 0xC0, 125}, {0x18, 0x00, 129}, {0x2F, 0xC0, 509},
        {0x30, 0x00, std::nullopt}, {0x0F, 0xC0, std::nullopt}, {0x00, 0x00, std::nullopt},
        {0xFF, 0xFF, std::nullopt},
    };
    for (const auto& [high, low, channel] : cases) {
        EXPECT_EQ(nameReplyFirstChannel(static_cast<std::uint8_t>(high),
                                        static_cast<std::uint8_t>(low)),
                  channel)
            << high << " " << low;
    }
}

}  // namespace
