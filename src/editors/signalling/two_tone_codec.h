#pragma once
// The radio's 2-tone area (0x2D00-0x2FFF, 48 records of 16 bytes) and the
// 2-tone window's contents: the cell converters, the tone words and period
// counts, the table of decode tones, the records and the defaults. Pure:
// no window, no shared state.
//
// Records 0-14: encode codes 1-15 (first tone at bytes 0-1, second at 8-9,
// whole hertz, little-endian); 15: the three timing list indexes; 16-30:
// decode codes 1-15 (four decoders of pair, response, alert; 255 empty);
// 31: zero; 32-46: the decode tones A-D and their period counts; 47: the
// reset list index.
#include <array>
#include <cstdint>
#include <string>

#include "editors/signalling/tone_pages.h"
#include "link/transfer_engine.h"

namespace editors::signalling {

inline constexpr int kTwoToneCodes = 15;
inline constexpr int kTwoToneRecords = 48;
inline constexpr int kDecoders = 4;
// Grid columns of decoder g (0-3): pair 3g + 1, response 3g + 2, alert 3g + 3.
inline constexpr int kDecodeColumns = 3 * kDecoders;
inline constexpr int kLowestTone = 300;
inline constexpr int kHighestTone = 3000;
// The timing lists: "0" to "1000" in tens; the reset list "100" to "8000" in hundreds.
inline constexpr int kTimingItems = 101;
inline constexpr int kResetItems = 80;
// Records of the encode codes a signalling file holds (codes 1 to 9).
inline constexpr int kTwoToneFileRows = 9;

using TwoToneRecord = std::array<std::uint8_t, 16>;
using TwoToneImage = std::array<TwoToneRecord, kTwoToneRecords>;
// Row i (0-14): the tone record of decode code i + 1; row 15: the reset
// record as last read.
using DecodeToneTable = std::array<std::array<std::uint8_t, 16>, 16>;

inline const std::array<std::string, 12> kPairTexts{"A-B", "A-C", "A-D", "B-A", "B-C", "B-D",
                                                    "C-A", "C-B", "C-D", "D-A", "D-B", "D-C"};

// The column kinds of the decode grid.
enum class DecodeColumn { Code, Pair, Response, Alert };
DecodeColumn decodeColumnKind(int col);

// ---- The six converters (a cell text is trimmed before it is examined)
std::uint8_t PairTextToCode(const std::string& text);
std::string PairCodeToText(std::uint8_t code);
std::uint8_t ResponseTextToCode(const std::string& text);
std::string ResponseCodeToText(std::uint8_t code, const std::array<std::string, 4>& responseTexts);
std::uint8_t AlertTextToCode(const std::string& text);
std::string AlertCodeToText(std::uint8_t code);

// ---- Tones
// An encode cell: a word of 300 to 3000 as "1981.0", anything else empty.
std::string encodeToneText(std::uint16_t word);
// A tone box: 0 empty, any other word as its number and ".0".
std::string decodeToneText(std::uint16_t word);
// A committed encode cell: one blank, the whole part of v + 0.5, ".0".
std::string committedCellText(double v);
// A checked tone box: one blank, v rounded half to even, ".0".
std::string committedBoxText(double v);
// Within the accepted 300 to 3000 Hz, tested before rounding.
bool toneInRange(double v);
// The period in units of `unit` ms: Int(1000 / f / unit + 0.5), f as entered.
int TonePeriodCount(double f, double unit);

// Tone boxes A-D into row `index` of the table: a box holding 300 to 3000
// stores its tone and period count; any other box keeps that tone's bytes.
void StoreDecodeTones(DecodeToneTable& table, int index, const std::array<std::string, 4>& boxes, double unit);
// Row `index` of the table as the four box texts.
std::array<std::string, 4> ShowDecodeTones(const DecodeToneTable& table, int index);

// ---- The window's contents and the area
struct TwoToneContents {
    // Encode grid rows 1-15, columns 1 and 2.
    std::array<std::array<std::string, 2>, kTwoToneCodes> encodeCells{};
    // Combo_Enc_ys1, Combo_Enc_ys2, Combo_enc_ys3.
    std::array<int, 3> timingIndexes{};
    // Decode grid rows 1-15, columns 1-12.
    std::array<std::array<std::string, kDecodeColumns>, kTwoToneCodes> decodeCells{};
    DecodeToneTable tones{};
    int resetIndex = 0;
};

// The whole area from the contents; every byte not named stays 0.
TwoToneImage EncodeImage(const TwoToneContents& contents);
// The area from the read replies in rows 2 to 13, each page through a page
// of its own; list indexes beyond a list are lowered to its last item.
TwoToneContents DecodeBlocks(const radiolink::ReplyRows& rows, const std::array<std::string, 4>& responseTexts);
// Encode grid cells from encode records (a signalling file's rows).
std::array<std::string, 2> encodeCellsOf(const TwoToneRecord& record);

// ---- Defaults
struct DecoderDefault {
    const char* pair;
    int response;  // entry of ResponseTexts
    const char* alert;
};
struct EncodeDefault {
    int code;
    const char* first;
    const char* second;
};
struct DecodeDefault {
    int code;
    std::array<DecoderDefault, kDecoders> decoders;
    std::array<const char*, 4> tones;
};
extern const std::array<EncodeDefault, 8> kEncodeDefaults;
extern const std::array<DecodeDefault, 4> kDecodeDefaults;
inline constexpr std::array<int, 3> kDefaultTimingIndexes{60, 60, 30};
inline constexpr int kDefaultResetIndex = 59;

// Default: the named codes' cells and tones, the list indexes; every decode
// tone of the other codes is gone, their grid cells stay as they were.
void applyDefaults(TwoToneContents& contents, const std::array<std::string, 4>& responseTexts, double unit);

}  // namespace editors::signalling
