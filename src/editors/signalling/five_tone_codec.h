#pragma once
// The radio's 5-tone area, 0x2000 to 0x28FF, and the 5-tone window's values.
//
// Nine pages of 16 lines of 16 bytes; line n of page p is area row 16p + n.
// Pages 0 to 3 (rows 0 to 63) are the tone tables, written and never read
// back. Pages 4 to 8 (rows 64 to 143) hold the standards grid, the encode
// list with its acknowledge codes and delays, and the decode list with its
// call functions, option bytes, reset time and reply settings.
//
// Some bytes of pages 4 to 8 carry nothing of the window's: the encoder
// takes them from a base image (the window gives the bytes of its last read),
// so a round trip changes only what was edited.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace editors::signalling {

inline constexpr int kFiveToneEntries = 15;
inline constexpr int kFiveToneAreaRows = 144;
inline constexpr int kFiveToneToneTableRows = 64;  // rows 0..63, the tone tables
inline constexpr std::uint16_t kFiveToneAreaStart = 0x2000;
inline constexpr std::uint16_t kFiveToneReadStart = 0x2400;
inline constexpr std::uint8_t kBlankDigit = 255;
inline constexpr std::uint8_t kNoFunction = 255;

using FiveTonePage = std::array<std::array<std::uint8_t, 16>, 16>;
using FiveToneAreaImage = std::array<std::array<std::uint8_t, 16>, kFiveToneAreaRows>;

// The 5-tone window's own digit procedures; the DTMF codec has its own of
// the same names, with another coding.
namespace five_tone {
// A code character: "0" to "9" are 0 to 9, exactly "A" to "F" are 10 to 15,
// anything else (blank, empty, lower case, longer texts) is 255.
std::uint8_t CharToDigit(std::string_view ch);
// 0 to 9 and 10 to 15 as "0" to "9" and "A" to "F"; above 15 one blank;
// a negative value the empty text.
std::string DigitToChar(int digit);
// Five digits of a page line from byte `first` as text, untrimmed.
std::string DigitsToText(const FiveTonePage& page, int line, int first);
}  // namespace five_tone

// A code cell into five digit bytes of a page line: trimmed, padded with
// blanks to five characters, characters after the fifth dropped.
void codeCellToPage(std::string_view cell, FiveTonePage& page, int line, int first);
// A call-function cell's byte: 255 when empty, else the value of its first
// character as a number (a non-digit counts 0).
std::uint8_t functionCellByte(std::string_view cell);

// The option check boxes of one frame of a decode entry and its two bytes.
struct FrameOptions {
    std::array<bool, 4> action{};  // display, LED, control output, alert tone: bits 0 to 3
    std::array<bool, 5> group{};   // group-call positions 1 to 5: bits 0 to 4
};
using DecodeOptionRow = std::array<std::uint8_t, 6>;  // action and group byte of frames 1 to 3
DecodeOptionRow optionBytes(const std::array<FrameOptions, 3>& frames);
std::array<FrameOptions, 3> optionChecks(const DecodeOptionRow& bytes);

// The window's values as its cells, list indexes and check boxes hold them.
struct FiveToneStandardRow {
    std::string period;  // ms
    std::string groupTone;
    std::string repeatTone;
};
struct FiveToneEncodeEntry {
    std::array<std::string, 3> frames;  // MSF_Encode columns 1 to 3
    std::string ack;                    // column 4
    std::string standard;               // column 5
};
struct FiveToneDecodeEntry {
    std::string standard;                  // MSF_Decode column 1
    std::array<std::string, 3> frames;     // columns 2, 4, 6
    std::array<std::string, 3> functions;  // columns 3, 5, 7
    std::string reply;                     // column 8
};
struct FiveToneSettings {
    std::array<FiveToneStandardRow, kFiveToneEntries> standards;
    std::array<FiveToneEncodeEntry, kFiveToneEntries> encode;
    std::array<int, 4> encodeDelays{};  // list indexes: ms / 10
    std::array<FiveToneDecodeEntry, kFiveToneEntries> decode;
    std::array<DecodeOptionRow, kFiveToneEntries> options{};
    int resetTime = 0;  // list index: ms / 100 - 1
    bool replyAfterAll = false;
    bool replyWhenFree = false;
    int replyDelay = 0;  // list index: (ms - 500) / 100
};

// The tone tables as area rows 0 to 63: low and high byte of the whole
// hertz, low and high byte of the divider, each a page of 16 standards by
// 16 digits (line 15 all 0).
FiveTonePage toneTablePage(int table);

// The whole area: rows 0 to 63 the tone tables, rows 64 to 143 the settings
// over `base` (whose bytes stay where the settings put nothing).
FiveToneAreaImage encodeFiveToneArea(const FiveToneSettings& settings, const FiveToneAreaImage& base);

// Rows 64 to 143 of an area image back into the window's values; function
// codes become texts of `functionTexts`; list bytes beyond a list select
// its last item.
FiveToneSettings decodeFiveToneArea(const FiveToneAreaImage& area, const std::array<std::string, 9>& functionTexts);

// Page p (0 to 8) of an area image, and back.
FiveTonePage areaPage(const FiveToneAreaImage& area, int page);
void putAreaPage(FiveToneAreaImage& area, int page, const FiveTonePage& lines);

}  // namespace editors::signalling
