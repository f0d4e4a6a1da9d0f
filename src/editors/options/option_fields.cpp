/*
 * Converts single settings fields between the texts and list indexes the controls hold and the
 * bytes of the image. Text encoders first strip blanks or trim, then pick characters by 1-based
 * position through digitValue. Anything that is not a digit yields 0, so malformed text becomes
 * zero digits rather than an error. Decoders rebuild texts by concatenating CStr of the byte
 * values, and numeric inputs are clamped into a byte or a list range.
 */
#include "editors/options/option_fields.h"

#include <algorithm>

#include "platform/vb_text.h"

namespace editors::options {

namespace {

// Clamps before the cast, so -3 gives 0, 300 gives 255 and 3.7 truncates to 3.
Byte clampByte(double v) { return static_cast<Byte>(std::clamp(v, 0.0, 255.0)); }

// The text without any U+0020, as the encoders take the boxes.
std::string withoutBlanks(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

}  // namespace

// -1 means a list with no items. Otherwise an out-of-range byte lands on the nearest end: byte 9
// with 5 items gives 4.
int listIndexOfByte(int byte, int itemCount) {
    if (itemCount <= 0) return -1;
    return std::clamp(byte, 0, itemCount - 1);
}

Byte listByte(int listIndex) { return listIndex < 0 ? 0 : clampByte(listIndex); }

Byte checkByte(int value) { return value != 0 ? 1 : 0; }

Byte digitValue(std::string_view text, int position) {
    // Position is 1-based, as in Mid. A position past the end or a non-digit gives 0.
    const std::string c = platform::Mid(text, position, 1);
    if (c.size() != 1 || c[0] < '0' || c[0] > '9') return 0;
    return static_cast<Byte>(c[0] - '0');
}

std::string joinedByteTexts(std::span<const int> bytes) {
    std::string out;
    // There is no separator: bytes {1, 12} join as "112", so values above 9 lengthen the text.
    for (int b : bytes) out += platform::CStr(b);
    return out;
}

std::array<Byte, 6> encodePassword(std::string_view text) {
    const std::string t = platform::Trim(text);
    std::array<Byte, 6> out{};
    // Uses positions 1..6 of the trimmed text, storing each non-digit or missing character as 0.
    for (int i = 0; i < 6; ++i) out[i] = digitValue(t, i + 1);
    return out;
}

std::string decodePassword(std::span<const int, 6> bytes) { return joinedByteTexts(bytes); }

std::array<Byte, 2> encodeLimitPair(std::string_view text, LimitRule rule) {
    std::string t = withoutBlanks(text);
    if (rule == LimitRule::WholeValue) {
        // WholeValue drops the fraction and zero-pads to three digits, so "45.7" becomes "045".
        // Values outside 0..999 fall back to the blank-stripped text.
        const double whole = platform::Int(platform::Val(t));
        if (whole >= 0 && whole <= 999) {
            const int v = static_cast<int>(whole);
            t = {static_cast<char>('0' + v / 100), static_cast<char>('0' + v / 10 % 10),
                 static_cast<char>('0' + v % 10)};
        }
    }
    // The first digit gets a byte of its own, and the next two are packed as nibbles: "145" gives
    // {1, 69}.
    return {digitValue(t, 1), static_cast<Byte>(digitValue(t, 2) * 16 + digitValue(t, 3))};
}

std::string decodeLimitPair(int first, int second) {
    // Reverses the packing, using only the low nibble of the first byte.
    return platform::CStr(first & 0x0F) + platform::CStr(second / 16) + platform::CStr(second % 16);
}

Byte encodeCountByte(std::string_view text) { return clampByte(platform::roundHalfEven(platform::Val(text))); }

std::string decodeCountText(int byte) { return platform::CStr(std::min(byte, 200)); }

std::array<Byte, 6> encodeOffsetDigits(std::string_view itemText) {
    const std::string t = withoutBlanks(itemText);
    return {0, digitValue(t, 1), digitValue(t, 2), digitValue(t, 4), digitValue(t, 5), digitValue(t, 6)};
}

int offsetIndexOfDigits(std::span<const int, 6> cells, int itemCount) {
    if (itemCount <= 0) return -1;
    // Joins the six cells as digits and divides by 50: cells 0,0,0,1,5,0 give 150 and item 3. 125
    // gives 2.5, which rounds half to even to 2. Anything above the last item gives the last item.
    const double item = platform::Val(joinedByteTexts(cells)) / 50;
    if (item > itemCount - 1) return itemCount - 1;
    return static_cast<int>(platform::roundHalfEven(item));
}

std::pair<Byte, Byte> encodeTone(int listIndex, std::string_view text, ToneTextRule rule) {
    // Index 0 gives two zero bytes. Indexes above 50 store index - 50 in the low byte with a zero
    // high byte. Every other index, -1 included, encodes the text.
    if (listIndex == 0) return {0, 0};
    if (listIndex > 50) return {clampByte(listIndex - 50), 0};
    // Tenths, cut to 15 significant digits first so that 254.1 gives 2541.
    const double tenths = platform::roundHalfEven(platform::Val(platform::CStr(platform::Val(text) * 10)));
    // Outside KeepWord, the 0x0100 floor excludes a zero high byte and the 0xFEFF ceiling excludes
    // a 0xFF high byte, the two shapes decodeTone does not read as text. ReadsBackAsItself also
    // drops a 0xFF low byte. For example, "88.5" gives 885 and bytes {0x75, 0x03}.
    const double low = rule == ToneTextRule::KeepWord ? 0 : 0x0100;
    const double high = rule == ToneTextRule::KeepWord ? 0xFFFF : 0xFEFF;
    if (!(tenths >= low && tenths <= high)) return {0, 0};
    const auto word = static_cast<unsigned>(tenths);
    const std::pair<Byte, Byte> out{static_cast<Byte>(word & 0xFF), static_cast<Byte>(word >> 8)};
    if (rule == ToneTextRule::ReadsBackAsItself && out.first == 0xFF) return {0, 0};
    return out;
}

ToneShown decodeTone(int low, int high) {
    // An empty pair, or any 0xFF byte, decodes to the default ToneShown.
    if ((low == 0 && high == 0) || low == 0xFF || high == 0xFF) return {};
    if (high == 0) {
        // The last item (D754I) is low byte 210.
        if (low + 50 > 260) return {};
        // A high byte of 0 means an item, so low 1 gives item 51. Items past 260 are dropped.
        return {low + 50, {}};
    }
    const int word = high * 256 + low;
    // Other pairs form a word in tenths, low byte first: 885 gives "88.5". A whole value such as
    // 670 gets ".0" appended and reads "67.0".
    std::string text = platform::CStr(word / 10.0);
    if (word % 10 == 0) text += ".0";
    return {-1, text};
}

Byte nibblePair(int high, int low) {
    return static_cast<Byte>(std::clamp(high, 0, 15) * 16 + std::clamp(low, 0, 15));
}

std::pair<int, int> splitNibbles(int byte) { return {(byte & 0xFF) / 16, byte & 0x0F}; }

Byte powerBandwidthByte(int powerIndex, int bandwidthIndex) {
    // Any nonzero index sets its bit, so decoding returns only 0 or 1.
    return static_cast<Byte>((powerIndex != 0 ? 0x80 : 0) | (bandwidthIndex != 0 ? 0x40 : 0));
}

std::pair<int, int> powerBandwidthIndexes(int byte) { return {(byte & 0x80) ? 1 : 0, (byte & 0x40) ? 1 : 0}; }

std::array<Byte, 8> encodeFrequencyDigits(std::string_view text, FrequencyPadding padding) {
    std::string t = withoutBlanks(text);
    // An eight-character text becomes nine with a trailing or leading zero. Characters 1..3 and
    // 5..9 give the digits, skipping position 4: "145.5000" with AppendZero gives 1,4,5,5,0,0,0,0.
    if (platform::Len(t) == 8) t = padding == FrequencyPadding::AppendZero ? t + "0" : "0" + t;
    return {digitValue(t, 1), digitValue(t, 2), digitValue(t, 3), digitValue(t, 5),
            digitValue(t, 6), digitValue(t, 7), digitValue(t, 8), digitValue(t, 9)};
}

std::string decodeFrequencyText(std::span<const int, 8> cells) {
    std::string out;
    auto add = [&](int v, int lowest) {
        if (v >= lowest && v <= 9) out += platform::CStr(v);
    };
    // The first cell must be 1..9 and the others 0..9. A cell outside its range is left out, so a
    // leading 0 gives only two MHz digits.
    add(cells[0], 1);
    add(cells[1], 0);
    add(cells[2], 0);
    out += ".";
    for (int i = 3; i < 8; ++i) add(cells[i], 0);
    return out;
}

}  // namespace editors::options
