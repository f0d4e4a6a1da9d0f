/*
 * Converts between the 5-tone window's settings and the nine-page area image. encodeFiveToneArea
 * starts from a copy of a base image and first overwrites pages 0 to 3 with the computed tone
 * tables. It then loads each settings page from that copy, writes the window's cells into fixed
 * byte positions and stores the page back, so untouched bytes keep the base's values.
 * decodeFiveToneArea reads the same positions of pages 4 to 8 back into texts, list indexes and
 * flags. Code cells pass through the five_tone digit coding, which differs from the DTMF one.
 */
#include "editors/signalling/five_tone_codec.h"

#include <algorithm>
#include <cmath>

#include "editors/signalling/five_tone_tables.h"
#include "platform/vb_text.h"

namespace editors::signalling {

namespace {

using platform::Mid;
using platform::Trim;

constexpr int kStandardsPage = 4;
constexpr int kEncodePage = 5;
constexpr int kAckPage = 6;
constexpr int kDecodePage = 7;
constexpr int kActionPage = 8;
// Byte 15 of an encode or decode line holds the standard code; the three five-byte frames sit at
// bytes 0, 5 and 10.
constexpr int kStandardByte = 15;
constexpr int kLastLine = 15;

// Clamps before the cast so out-of-range values saturate instead of wrapping, and fractions are
// dropped: 300 gives 255, -4 gives 0 and 7.9 gives 7.
std::uint8_t asByte(double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0)); }

std::uint8_t& at(FiveTonePage& page, int line, int b) {
    return page[static_cast<std::size_t>(line)][static_cast<std::size_t>(b)];
}
std::uint8_t at(const FiveTonePage& page, int line, int b) {
    return page[static_cast<std::size_t>(line)][static_cast<std::size_t>(b)];
}

// A name that is not found yields kNoStandard cast to a byte.
std::uint8_t standardByte(std::string_view name) { return static_cast<std::uint8_t>(FiveToneStandardIndex(name)); }

}  // namespace

namespace five_tone {

// Only upper-case A to F are accepted; "a" and " 3" both give kBlankDigit.
std::uint8_t CharToDigit(std::string_view ch) {
    if (ch.size() != 1) return kBlankDigit;
    const char c = ch[0];
    if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
    return kBlankDigit;
}

// kBlankDigit (255) maps to one blank, so a blank digit keeps its place in the text, and the trim
// in codeCellToPage removes it again.
std::string DigitToChar(int digit) {
    if (digit < 0) return "";
    if (digit > 15) return " ";
    return fiveToneDigitItems()[static_cast<std::size_t>(digit)];
}

// Each of bytes first to first + 4 yields one character, so the text is always five long: {1, 2,
// 255, 255, 255} gives "12   ".
std::string DigitsToText(const FiveTonePage& page, int line, int first) {
    std::string out;
    for (int k = 0; k < 5; ++k) out += DigitToChar(at(page, line, first + k));
    return out;
}

}  // namespace five_tone

using five_tone::CharToDigit;
using five_tone::DigitToChar;
using five_tone::DigitsToText;

// Characters beyond the trimmed code give an empty Mid and so kBlankDigit: " 12 " writes 1, 2,
// 255, 255, 255.
void codeCellToPage(std::string_view cell, FiveTonePage& page, int line, int first) {
    const std::string code = Trim(cell);
    for (int k = 0; k < 5; ++k) at(page, line, first + k) = CharToDigit(Mid(code, k + 1, 1));
}

// Only the first character counts, so "3 Alert" stores 3; the rounding and asByte keep the value
// within a byte.
std::uint8_t functionCellByte(std::string_view cell) {
    const std::string first = Mid(Trim(cell), 1, 1);
    if (first.empty()) return kNoFunction;
    return asByte(platform::roundHalfEven(platform::Val(first)));
}

// Frame i's action checks go to byte 2i and its group checks to byte 2i + 1, with check b as bit
// b. For example, display plus alert tone makes 9.
DecodeOptionRow optionBytes(const std::array<FrameOptions, 3>& frames) {
    DecodeOptionRow bytes{};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        int action = 0;
        for (std::size_t b = 0; b < frames[i].action.size(); ++b) action |= frames[i].action[b] ? 1 << b : 0;
        int group = 0;
        for (std::size_t b = 0; b < frames[i].group.size(); ++b) group |= frames[i].group[b] ? 1 << b : 0;
        bytes[2 * i] = static_cast<std::uint8_t>(action);
        bytes[2 * i + 1] = static_cast<std::uint8_t>(group);
    }
    return bytes;
}

// Bits beyond the four action checks and five group checks are dropped.
std::array<FrameOptions, 3> optionChecks(const DecodeOptionRow& bytes) {
    std::array<FrameOptions, 3> frames{};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        for (std::size_t b = 0; b < frames[i].action.size(); ++b) frames[i].action[b] = (bytes[2 * i] >> b) & 1;
        for (std::size_t b = 0; b < frames[i].group.size(); ++b) frames[i].group[b] = (bytes[2 * i + 1] >> b) & 1;
    }
    return frames;
}

// Line s is standard s and byte d is digit d. Table 0 to 3 selects whole-hertz low, whole-hertz
// high, divider low or divider high, so table must lie in 0..3. Lines from kFiveToneStandards on
// stay zero.
FiveTonePage toneTablePage(int table) {
    FiveTonePage page{};
    for (int s = 0; s < kFiveToneStandards; ++s) {
        for (int d = 0; d < kFiveToneDigits; ++d) {
            const FiveToneToneBytes b = fiveToneToneBytes(s, d);
            const std::array<std::uint8_t, 4> bytes{b.freqLo, b.freqHi, b.divLo, b.divHi};
            at(page, s, d) = bytes[static_cast<std::size_t>(table)];
        }
    }
    return page;
}

// Page p covers rows 16p to 16p + 15, so p must be 0 to 8 for the 144-row image.
FiveTonePage areaPage(const FiveToneAreaImage& area, int page) {
    FiveTonePage out{};
    for (int n = 0; n < 16; ++n) out[static_cast<std::size_t>(n)] = area[static_cast<std::size_t>(16 * page + n)];
    return out;
}

void putAreaPage(FiveToneAreaImage& area, int page, const FiveTonePage& lines) {
    for (int n = 0; n < 16; ++n) area[static_cast<std::size_t>(16 * page + n)] = lines[static_cast<std::size_t>(n)];
}

// The tone pages are written first. Pages 4 to 8 are each loaded from the copy before being
// edited, which keeps base's bytes wherever the settings write nothing.
FiveToneAreaImage encodeFiveToneArea(const FiveToneSettings& s, const FiveToneAreaImage& base) {
    FiveToneAreaImage area = base;
    for (int t = 0; t < 4; ++t) putAreaPage(area, t, toneTablePage(t));

    FiveTonePage page = areaPage(area, kStandardsPage);
    for (int i = 0; i < kFiveToneEntries; ++i) {
        const auto& row = s.standards[static_cast<std::size_t>(i)];
        // The period text in ms is stored in tens, truncated: "75" stores 7. Bytes 3 to 15 of the
        // line keep base's values.
        at(page, i, 0) = asByte(platform::Int(platform::Val(Trim(row.period)) / 10));
        at(page, i, 1) = CharToDigit(Trim(row.groupTone));
        at(page, i, 2) = CharToDigit(Trim(row.repeatTone));
    }
    putAreaPage(area, kStandardsPage, page);

    page = areaPage(area, kEncodePage);
    FiveTonePage ack = areaPage(area, kAckPage);
    for (int i = 0; i < kFiveToneEntries; ++i) {
        const auto& e = s.encode[static_cast<std::size_t>(i)];
        for (int f = 0; f < 3; ++f) codeCellToPage(e.frames[static_cast<std::size_t>(f)], page, i, 5 * f);
        at(page, i, kStandardByte) = standardByte(e.standard);
        codeCellToPage(e.ack, ack, i, 0);
    }
    for (int k = 0; k < 4; ++k) at(ack, kLastLine, k) = asByte(s.encodeDelays[static_cast<std::size_t>(k)]);
    putAreaPage(area, kEncodePage, page);
    putAreaPage(area, kAckPage, ack);

    page = areaPage(area, kDecodePage);
    FiveTonePage action = areaPage(area, kActionPage);
    for (int i = 0; i < kFiveToneEntries; ++i) {
        const auto& d = s.decode[static_cast<std::size_t>(i)];
        // The action page's line i takes the reply in bytes 0 to 4, the three function bytes in 5
        // to 7 and the six option bytes in 8 to 13.
        for (int f = 0; f < 3; ++f) {
            codeCellToPage(d.frames[static_cast<std::size_t>(f)], page, i, 5 * f);
            at(action, i, 5 + f) = functionCellByte(d.functions[static_cast<std::size_t>(f)]);
        }
        at(page, i, kStandardByte) = standardByte(d.standard);
        codeCellToPage(d.reply, action, i, 0);
        for (int b = 0; b < 6; ++b)
            at(action, i, 8 + b) = s.options[static_cast<std::size_t>(i)][static_cast<std::size_t>(b)];
    }
    at(action, kLastLine, 0) = asByte(s.resetTime);
    at(action, kLastLine, 1) = s.replyAfterAll ? 1 : 0;
    at(action, kLastLine, 2) = s.replyWhenFree ? 2 : 0;
    at(action, kLastLine, 3) = asByte(s.replyDelay);
    putAreaPage(area, kDecodePage, page);
    putAreaPage(area, kActionPage, action);
    return area;
}

// Reads only pages 4 to 8. Codes come back untrimmed, five characters long, with blanks for 255.
FiveToneSettings decodeFiveToneArea(const FiveToneAreaImage& area, const std::array<std::string, 9>& functionTexts) {
    FiveToneSettings s;
    const FiveTonePage standards = areaPage(area, kStandardsPage);
    const FiveTonePage encode = areaPage(area, kEncodePage);
    const FiveTonePage ack = areaPage(area, kAckPage);
    const FiveTonePage decode = areaPage(area, kDecodePage);
    const FiveTonePage action = areaPage(area, kActionPage);
    for (int i = 0; i < kFiveToneEntries; ++i) {
        const auto ii = static_cast<std::size_t>(i);
        // The period byte times ten gives the ms text, so a period of "75", stored as 7, comes
        // back as "70".
        s.standards[ii] = {std::to_string(at(standards, i, 0) * 10), DigitToChar(at(standards, i, 1)),
                           DigitToChar(at(standards, i, 2))};
        auto& e = s.encode[ii];
        for (int f = 0; f < 3; ++f) e.frames[static_cast<std::size_t>(f)] = DigitsToText(encode, i, 5 * f);
        e.standard = FiveToneStandardName(at(encode, i, kStandardByte));
        e.ack = DigitsToText(ack, i, 0);
        auto& d = s.decode[ii];
        for (int f = 0; f < 3; ++f) {
            d.frames[static_cast<std::size_t>(f)] = DigitsToText(decode, i, 5 * f);
            // A function byte of kNoFunction, or any code past the nine texts, decodes to the
            // empty text.
            d.functions[static_cast<std::size_t>(f)] = FiveToneFunctionName(functionTexts, at(action, i, 5 + f));
        }
        d.standard = FiveToneStandardName(at(decode, i, kStandardByte));
        d.reply = DigitsToText(action, i, 0);
        for (int b = 0; b < 6; ++b) s.options[ii][static_cast<std::size_t>(b)] = at(action, i, 8 + b);
    }
    // Unlike the DTMF list bytes, these pass through each list's clampIndex before reaching the
    // window.
    for (int k = 0; k < 4; ++k)
        s.encodeDelays[static_cast<std::size_t>(k)] = kEncodeDelayList.clampIndex(at(ack, kLastLine, k));
    s.resetTime = kResetTimeList.clampIndex(at(action, kLastLine, 0));
    s.replyAfterAll = at(action, kLastLine, 1) != 0;
    s.replyWhenFree = at(action, kLastLine, 2) != 0;
    s.replyDelay = kReplyDelayList.clampIndex(at(action, kLastLine, 3));
    return s;
}

}  // namespace editors::signalling
