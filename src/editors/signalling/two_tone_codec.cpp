/*
 * Converts between the two-tone window's texts and the area's records, and back. EncodeImage turns
 * cell texts, list indexes and the decode tone table into an image. DecodeBlocks reads three pages
 * of reply rows back into texts and indexes. applyDefaults fills contents from the default tables
 * here. Tone words are stored low byte first. Blank pair, response and alert cells are stored as
 * 255.
 */
#include "editors/signalling/two_tone_codec.h"

#include <algorithm>

#include "platform/vb_text.h"

namespace editors::signalling {

namespace {

// Stored for a blank pair, response or alert cell, and shown back as blank.
constexpr std::uint8_t kEmpty = 255;
// Record numbers within the image: encode records from 0, timing bytes in 15, decoder records from
// 16, decode tone rows from 32, reset byte in 47.
constexpr int kTimingRecord = 15;
constexpr int kFirstDecodeRecord = 16;
constexpr int kFirstToneRecord = 32;
constexpr int kResetRecord = 47;

// The pages of the area and the reply row each starts at.
constexpr int kEncodePageRow = 2;
// A page spans 16 records, so rows 2, 6 and 10 bring in records 0–15, 16–31 and 32–47.
constexpr int kDecodePageRow = 6;
constexpr int kTonePageRow = 10;

// Low byte first: bytes 0xBD, 0x07 give 0x07BD, that is 1981.
std::uint16_t word(const std::uint8_t* bytes) { return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8); }

void putWord(std::uint8_t* bytes, long long v) {
    // The value is clamped before it is split, so -5 stores 0 and 70000 stores 0xFFFF.
    const auto w = static_cast<std::uint16_t>(std::clamp<long long>(v, 0, 0xFFFF));
    bytes[0] = static_cast<std::uint8_t>(w & 0xFF);
    bytes[1] = static_cast<std::uint8_t>(w >> 8);
}

// A tone cell's word: the whole part of its value + 0.5; an empty cell 0.
long long cellTone(const std::string& text) {
    if (platform::Trim(text).empty()) return 0;
    // For example, "1981.4" gives 1981 and "1981.5" gives 1982.
    return static_cast<long long>(platform::Int(platform::Val(text) + 0.5));
}

// An index outside a byte is clamped, so -1 stores 0.
std::uint8_t indexByte(int index) { return static_cast<std::uint8_t>(std::clamp(index, 0, 255)); }

// Each entry is a pair text, a response index and an alert text. kReverse lists the same four
// decoders from D-A back to A-B.
constexpr std::array<DecoderDefault, kDecoders> kForward{
    {{"A-B", 1, "1"}, {"B-C", 2, "2"}, {"C-D", 3, "3"}, {"D-A", 0, "4"}}};
constexpr std::array<DecoderDefault, kDecoders> kReverse{
    {{"D-A", 0, "4"}, {"C-D", 3, "3"}, {"B-C", 2, "2"}, {"A-B", 1, "1"}}};

}  // namespace

// Encode defaults are keyed by code number. Codes not listed keep their cells when applyDefaults
// runs.
const std::array<EncodeDefault, 8> kEncodeDefaults{{{1, "1981.0", "1124.0"},
                                                    {2, "1197.0", "1275.0"},
                                                    {3, "1358.0", "1446.0"},
                                                    {4, "1540.0", "1640.0"},
                                                    {12, "2200.0", "970.0"},
                                                    {13, "1060.0", "1160.0"},
                                                    {14, "1400.0", "1530.0"},
                                                    {15, "1670.0", "1830.0"}}};

// Decode defaults give the decoders and the four tones that StoreDecodeTones turns into words and
// period counts.
const std::array<DecodeDefault, 4> kDecodeDefaults{{
    {1, kForward, {"1981.0", "1124.0", "1197.0", "1275.0"}},
    {2, kForward, {"1358.0", "1446.0", "1540.0", "1640.0"}},
    {14, kForward, {"2200.0", "970.0", "1060.0", "1160.0"}},
    {15, kReverse, {"1400.0", "1530.0", "1670.0", "1830.0"}},
}};

// Column 0, or any negative column, is the code. After it the columns cycle Pair, Response, Alert.
// For example, column 4 gives (4-1)%3 = 0, a Pair, and column 6 gives an Alert.
DecodeColumn decodeColumnKind(int col) {
    if (col <= 0) return DecodeColumn::Code;
    switch ((col - 1) % 3) {
        case 0: return DecodeColumn::Pair;
        case 1: return DecodeColumn::Response;
        default: return DecodeColumn::Alert;
    }
}

std::uint8_t PairTextToCode(const std::string& text) {
    const std::string t = platform::Trim(text);
    const auto it = std::find(kPairTexts.begin(), kPairTexts.end(), t);
    // The stored code is the text's position in kPairTexts. Any other text, blank included, stores
    // 255.
    return it == kPairTexts.end() ? kEmpty : static_cast<std::uint8_t>(it - kPairTexts.begin());
}

// Codes beyond the list, 255 among them, show blank.
std::string PairCodeToText(std::uint8_t code) { return code < kPairTexts.size() ? kPairTexts[code] : std::string(); }

std::uint8_t ResponseTextToCode(const std::string& text) {
    const std::string t = platform::Trim(text);
    if (t.empty()) return kEmpty;
    // Only the leading digit counts, so either language gives the same code.
    return static_cast<std::uint8_t>(platform::Val(platform::Left(t, 1)));
}

std::string ResponseCodeToText(std::uint8_t code, const std::array<std::string, 4>& responseTexts) {
    if (code == kEmpty) return {};
    // A code beyond the response texts shows the first text, not blank.
    return responseTexts[code < responseTexts.size() ? code : 0];
}

std::uint8_t AlertTextToCode(const std::string& text) {
    const std::string t = platform::Trim(text);
    if (t.empty()) return kEmpty;
    // A value that toByte rejects stores 255.
    return platform::toByte(platform::Val(t)).value_or(kEmpty);
}

// Only 0 to 16 are shown. 255 and every other code show blank.
std::string AlertCodeToText(std::uint8_t code) { return code <= 16 ? std::to_string(code) : std::string(); }

std::string encodeToneText(std::uint16_t w) {
    // An encode tone outside the accepted range shows blank. decodeToneText blanks only a zero
    // word.
    if (w < kLowestTone || w > kHighestTone) return {};
    return std::to_string(w) + ".0";
}

std::string decodeToneText(std::uint16_t w) { return w == 0 ? std::string() : std::to_string(w) + ".0"; }

// A cell rounds half up and a box rounds half to even. For example, 1982.5 gives " 1983.0" in a
// cell but " 1982.0" in a box.
std::string committedCellText(double v) {
    return " " + platform::CStr(static_cast<long long>(platform::Int(v + 0.5))) + ".0";
}

std::string committedBoxText(double v) {
    return " " + platform::CStr(static_cast<long long>(platform::roundHalfEven(v))) + ".0";
}

bool toneInRange(double v) { return v >= kLowestTone && v <= kHighestTone; }

// Rounds 1000/f/unit half up. For example, f = 1981 and unit = 0.01 give 50.48 + 0.5, so 50. A
// zero or negative input returns 0 before any division.
int TonePeriodCount(double f, double unit) {
    if (f <= 0 || unit <= 0) return 0;
    return static_cast<int>(platform::Int(1000 / f / unit + 0.5));
}

// An index outside the codes leaves the table unchanged.
void StoreDecodeTones(DecodeToneTable& table, int index, const std::array<std::string, 4>& boxes, double unit) {
    if (index < 0 || index >= kTwoToneCodes) return;
    auto& row = table[static_cast<std::size_t>(index)];
    for (std::size_t k = 0; k < 4; ++k) {
        if (platform::Trim(boxes[k]).empty()) continue;
        const double f = platform::Val(boxes[k]);
        // A tone outside the accepted range (an erased word read back, say)
        // keeps its bytes: its period count would not fit the record.
        if (!toneInRange(f)) continue;
        // Box k's tone word goes to bytes 2k and 2k+1, and its period count to bytes 8+2k and
        // 9+2k.
        putWord(&row[2 * k], static_cast<long long>(platform::Int(f + 0.5)));
        putWord(&row[8 + 2 * k], TonePeriodCount(f, unit));
    }
}

std::array<std::string, 4> ShowDecodeTones(const DecodeToneTable& table, int index) {
    std::array<std::string, 4> out{};
    if (index < 0 || index >= kTwoToneCodes) return out;
    const auto& row = table[static_cast<std::size_t>(index)];
    for (std::size_t k = 0; k < 4; ++k) out[k] = decodeToneText(word(&row[2 * k]));
    return out;
}

TwoToneImage EncodeImage(const TwoToneContents& contents) {
    TwoToneImage image{};
    // An encode record holds its first tone at bytes 0–1 and its second at bytes 8–9. Its other
    // bytes stay 0.
    for (int c = 0; c < kTwoToneCodes; ++c) {
        auto& record = image[static_cast<std::size_t>(c)];
        const auto& cells = contents.encodeCells[static_cast<std::size_t>(c)];
        putWord(&record[0], cellTone(cells[0]));
        putWord(&record[8], cellTone(cells[1]));
    }
    // The three timing indexes go into bytes 0–2 of record 15.
    for (std::size_t i = 0; i < 3; ++i) image[kTimingRecord][i] = indexByte(contents.timingIndexes[i]);
    for (int c = 0; c < kTwoToneCodes; ++c) {
        auto& record = image[static_cast<std::size_t>(kFirstDecodeRecord + c)];
        const auto& cells = contents.decodeCells[static_cast<std::size_t>(c)];
        // Decoder g occupies bytes 3g to 3g+2 of its code's record: pair, response, alert.
        for (std::size_t g = 0; g < kDecoders; ++g) {
            record[3 * g] = PairTextToCode(cells[3 * g]);
            record[3 * g + 1] = ResponseTextToCode(cells[3 * g + 1]);
            record[3 * g + 2] = AlertTextToCode(cells[3 * g + 2]);
        }
    }
    // Tone rows are copied as held, so bytes that StoreDecodeTones skipped pass through unchanged.
    for (int c = 0; c < kTwoToneCodes; ++c)
        image[static_cast<std::size_t>(kFirstToneRecord + c)] = contents.tones[static_cast<std::size_t>(c)];
    // Only byte 0 of the reset record is set here.
    image[kResetRecord][0] = indexByte(contents.resetIndex);
    return image;
}

std::array<std::string, 2> encodeCellsOf(const TwoToneRecord& record) {
    return {encodeToneText(word(&record[0])), encodeToneText(word(&record[8]))};
}

TwoToneContents DecodeBlocks(const radiolink::ReplyRows& rows, const std::array<std::string, 4>& responseTexts) {
    TwoToneContents out;
    // One page buffer serves all three pages. Each copy overwrites all 16 lines.
    TonePage page{};
    CopyBlocksToPage(rows, kEncodePageRow, page);
    for (std::size_t c = 0; c < kTwoToneCodes; ++c) out.encodeCells[c] = encodeCellsOf(page[c]);
    // Indexes read back are capped at the list's last item, so an erased 255 selects the last
    // entry.
    for (std::size_t i = 0; i < 3; ++i) out.timingIndexes[i] = std::min<int>(page[15][i], kTimingItems - 1);

    CopyBlocksToPage(rows, kDecodePageRow, page);
    for (std::size_t c = 0; c < kTwoToneCodes; ++c) {
        auto& cells = out.decodeCells[c];
        for (std::size_t g = 0; g < kDecoders; ++g) {
            cells[3 * g] = PairCodeToText(page[c][3 * g]);
            cells[3 * g + 1] = ResponseCodeToText(page[c][3 * g + 1], responseTexts);
            cells[3 * g + 2] = AlertCodeToText(page[c][3 * g + 2]);
        }
    }

    CopyBlocksToPage(rows, kTonePageRow, page);
    out.tones = page;
    out.resetIndex = std::min<int>(out.tones[15][0], kResetItems - 1);
    return out;
}

void applyDefaults(TwoToneContents& contents, const std::array<std::string, 4>& responseTexts, double unit) {
    // Tones are cleared first, so codes without a default end with zero tone rows. The defaults'
    // tones are then stored with the given unit.
    contents.tones = {};
    contents.timingIndexes = kDefaultTimingIndexes;
    for (const auto& d : kEncodeDefaults)
        contents.encodeCells[static_cast<std::size_t>(d.code - 1)] = {d.first, d.second};
    for (const auto& d : kDecodeDefaults) {
        auto& cells = contents.decodeCells[static_cast<std::size_t>(d.code - 1)];
        for (std::size_t g = 0; g < kDecoders; ++g) {
            cells[3 * g] = d.decoders[g].pair;
            // The response text is looked up by index in the caller's texts, so it follows their
            // language.
            cells[3 * g + 1] = responseTexts[static_cast<std::size_t>(d.decoders[g].response)];
            cells[3 * g + 2] = d.decoders[g].alert;
        }
        StoreDecodeTones(contents.tones, d.code - 1, {d.tones[0], d.tones[1], d.tones[2], d.tones[3]}, unit);
    }
    contents.resetIndex = kDefaultResetIndex;
}

}  // namespace editors::signalling
