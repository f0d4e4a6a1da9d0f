/*
 * Byte codings of the earlier window's fields, working on raw byte pointers and ToneChoice values.
 * They cover digit cells for passwords, limits, frequencies and offsets, a rounded count byte,
 * tone words and packed nibbles. Each function is pure and stands alone, reading texts with the
 * platform layer's Trim, Mid and Val.
 */
#include "editors/options_early/early_fields.h"

#include <algorithm>

#include "editors/options_early/early_lists.h"
#include "platform/vb_text.h"

namespace editors::options_early::fields {

namespace {

constexpr int kFirstDcsIndex = 51;
constexpr int kDcsIndexOffset = 50;
constexpr int kLastToneIndex = 260;

}  // namespace

std::uint8_t digitValue(std::string_view text, int pos) {
    // Mid counts from 1. Past the end it yields no character, which gives 0 just as a non-digit
    // does.
    const std::string c = platform::Mid(text, pos, 1);
    if (c.size() != 1 || c[0] < '0' || c[0] > '9') return 0;
    return static_cast<std::uint8_t>(c[0] - '0');
}

std::string byteText(int b) { return std::to_string(b); }

std::uint8_t listByte(int index) { return static_cast<std::uint8_t>(std::clamp(index, 0, 255)); }

// Nothing is clamped below: byte 7 with count 5 gives 4, and a count of 0 gives at most -1.
int listIndexOf(int byte, int count) { return std::min(byte, count - 1); }

std::array<std::uint8_t, 2> encodeLimit(std::string_view text) {
    const std::string t = platform::Trim(text);
    const double v = platform::Val(t);
    // Values 0 up to just under 1000 use their whole part: "174.5" gives 174, stored as 1 and 7 *
    // 16 + 4 = 116. Anything else falls back to the first three characters, so "1200" gives 1 and
    // 0x20.
    if (v >= 0 && v < 1000) {
        const int n = static_cast<int>(platform::Int(v));
        return {static_cast<std::uint8_t>(n / 100), static_cast<std::uint8_t>(n / 10 % 10 * 16 + n % 10)};
    }
    return {digitValue(t, 1), static_cast<std::uint8_t>(digitValue(t, 2) * 16 + digitValue(t, 3))};
}

std::string decodeLimit(std::uint8_t first, std::uint8_t second) {
    return byteText(first & 0x0F) + byteText(second / 16) + byteText(second % 16);
}

std::array<std::uint8_t, 6> encodePassword(std::string_view text) {
    const std::string t = platform::Trim(text);
    std::array<std::uint8_t, 6> out{};
    for (int i = 0; i < 6; ++i) out[static_cast<std::size_t>(i)] = digitValue(t, i + 1);
    return out;
}

std::string decodePassword(const std::uint8_t* bytes) {
    std::string out;
    for (int i = 0; i < 6; ++i) out += byteText(bytes[i]);
    return out;
}

std::uint8_t countByte(std::string_view text) {
    // Rounded half to even, then clamped: "2.5" gives 2, "300" gives 255 and "-4" gives 0.
    return static_cast<std::uint8_t>(std::clamp(platform::roundHalfEven(platform::Val(text)), 0.0, 255.0));
}

std::string padFrequency(std::string_view text) {
    const std::string t = platform::Trim(text);
    return platform::Len(t) == 8 ? "0" + t : t;
}

std::array<std::uint8_t, 8> encodeFrequency(std::string_view text) {
    // Position 4 is the dot and is skipped: "136.02500" gives 1,3,6,0,2,5,0,0. The text is not
    // trimmed here; padFrequency does that.
    constexpr std::array<int, 8> kPositions{1, 2, 3, 5, 6, 7, 8, 9};
    std::array<std::uint8_t, 8> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = digitValue(text, kPositions[i]);
    return out;
}

std::string decodeFrequency(const std::uint8_t* d) {
    std::string out;
    // A leading 0 cell is dropped, so 0,9,9,1,2,5,0,0 gives "99.12500". Cells of 10 or more are
    // left out.
    if (d[0] >= 1 && d[0] <= 9) out += byteText(d[0]);
    for (int i = 1; i <= 2; ++i)
        if (d[i] < 10) out += byteText(d[i]);
    out += ".";
    for (int i = 3; i <= 7; ++i)
        if (d[i] < 10) out += byteText(d[i]);
    return out;
}

std::array<std::uint8_t, 5> encodeOffset(std::string_view item) {
    const std::string t = platform::Trim(item);
    // Position 3 is the dot of "MM.kkk", so "01.050" gives 0,1,0,5,0.
    return {digitValue(t, 1), digitValue(t, 2), digitValue(t, 4), digitValue(t, 5), digitValue(t, 6)};
}

int decodeOffset(const std::uint8_t* bytes, int count) {
    std::string joined;
    for (int i = 0; i < 6; ++i) joined += byteText(bytes[i]);
    // The joined texts are read as kHz: 0,0,1,0,5,0 gives 1050 / 50 = 21.
    const double index = platform::Val(joined) / 50;
    if (index > count - 1) return count - 1;
    return static_cast<int>(platform::roundHalfEven(index));
}

std::array<std::uint8_t, 2> encodeTone(const ToneChoice& tone) {
    if (tone.index == 0) return {0, 0};
    if (tone.index >= kFirstDcsIndex) return {static_cast<std::uint8_t>(tone.index - kDcsIndexOffset), 0};
    const double v = platform::roundHalfEven(platform::Val(tone.text) * 10);
    // A word below 0x0100 has high byte 0 and would read back as DCS, and a 0xFF byte would read
    // back as OFF, so such words are stored as OFF. For example, "88.5" gives 885 = 0x0375, stored
    // as 0x75 and 0x03.
    if (v < 0x0100 || v > 0xFEFF) return {0, 0};
    const int word = static_cast<int>(v);
    if ((word & 0xFF) == 0xFF) return {0, 0};
    return {static_cast<std::uint8_t>(word % 256), static_cast<std::uint8_t>(word / 256)};
}

ToneChoice decodeTone(std::uint8_t low, std::uint8_t high) {
    if ((low == 0 && high == 0) || high == 255 || low == 255) return {0, {}};
    if (high == 0) {
        const int index = low + kDcsIndexOffset;
        // Low 1 gives DCS index 51. Low 211..254 goes past 260 and gives OFF.
        return {index <= kLastToneIndex ? index : 0, {}};
    }
    const int tenths = 256 * high + low;
    std::string text = platform::CStr(tenths / 10.0);
    // Whole tones get ".0" added: 670 gives "67.0", while 885 gives "88.5".
    if (tenths % 10 == 0) text += ".0";
    return {-1, text};
}

std::uint8_t nibblePair(int high, int low) {
    // Each index is clamped to 0..15, so (2, 1) gives 0x21.
    return static_cast<std::uint8_t>(std::clamp(high, 0, 15) * 16 + std::clamp(low, 0, 15));
}

std::uint8_t powerBandwidth(int txp, int wn) {
    return static_cast<std::uint8_t>((txp != 0 ? 0x80 : 0) + (wn != 0 ? 0x40 : 0));
}

}  // namespace editors::options_early::fields
