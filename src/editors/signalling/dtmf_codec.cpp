/*
 * Converts between the DTMF window's values and the radio's DTMF records, and moves the area bytes
 * in and out of reply rows. encodeDtmf builds the records from DtmfValues: codeField turns each
 * code text into five digit bytes, and flag groups become bit bytes. decodeDtmf reads the same
 * record numbers and offsets back from a DtmfArea. areaFromReplyRows assembles that area from the
 * reply rows, and putAreaInReplyRows writes it back. Both directions share the offsets below, so a
 * layout change on one side must be mirrored on the other. The filler records are written from a
 * seconds callback and are never decoded.
 */
#include "editors/signalling/dtmf_codec.h"

#include <algorithm>

#include "platform/vb_text.h"

namespace editors::signalling {

namespace {

// One row of the character-to-code table. CharToDigit searches it by character and DigitToChar by
// digit, so both columns must stay unique.
struct DigitChar {
    char character;
    std::uint8_t digit;
};

// No character has the code 10.
constexpr std::array<DigitChar, 16> kDigitChars{{{'0', 0},
                                                 {'1', 1},
                                                 {'2', 2},
                                                 {'3', 3},
                                                 {'4', 4},
                                                 {'5', 5},
                                                 {'6', 6},
                                                 {'7', 7},
                                                 {'8', 8},
                                                 {'9', 9},
                                                 {'*', 11},
                                                 {'#', 12},
                                                 {'A', 13},
                                                 {'B', 14},
                                                 {'C', 15},
                                                 {'D', 16}}};

// Records kFillerFirst to kFillerLast are filled by clockFiller, with the record number passed as
// its divisor r.
constexpr int kFillerFirst = 16;
constexpr int kFillerLast = 23;
// Records 24 to 26 each hold three codes at bytes 0, 5 and 10, and a flag byte at 15.
constexpr int kRemoteRecord = 24;   // inspection, monitor, alarm; state flags
constexpr int kControlRecord = 25;  // stun, kill, revive; control flag
constexpr int kIdRecord = 26;       // master, vice, own ID; PTT flags
// Record 27 holds master rights in byte 0, vice rights in byte 1, the on-time index in byte 2, the
// off-time index in byte 3 and the group code digit in byte 4; its remaining bytes stay 255.
constexpr int kSettingsRecord = 27;

// Packs the flags into a byte with the first flag as bit 0, so {false, true} gives 2. Flags past
// the eighth shift out of the byte and are lost.
std::uint8_t bits(std::initializer_list<bool> flags) {
    std::uint8_t out = 0;
    std::uint8_t bit = 1;
    for (bool f : flags) {
        if (f) out = static_cast<std::uint8_t>(out | bit);
        bit = static_cast<std::uint8_t>(bit << 1);
    }
    return out;
}

// Right i goes to bit i, so with five rights the byte lies in 0..31. rightsOf undoes this and
// ignores bits 5 to 7.
std::uint8_t rightsByte(const std::array<bool, kDtmfRights>& rights) {
    std::uint8_t out = 0;
    for (int i = 0; i < kDtmfRights; ++i)
        if (rights[static_cast<std::size_t>(i)]) out = static_cast<std::uint8_t>(out | (1 << i));
    return out;
}

std::array<bool, kDtmfRights> rightsOf(std::uint8_t byte) {
    std::array<bool, kDtmfRights> out{};
    for (int i = 0; i < kDtmfRights; ++i) out[static_cast<std::size_t>(i)] = (byte >> i & 1) != 0;
    return out;
}

// Writes the five digit bytes of text starting at offset at. The caller must keep at + 5 within
// the 16-byte record; the offsets used here are 0, 5 and 10.
void putCode(DtmfRecord& record, int at, const std::string& text) {
    const DtmfCodeField field = codeField(text);
    std::copy(field.begin(), field.end(), record.begin() + at);
}

// An index outside 0..255 would not survive the byte cast, so it is stored as kNoDigit, and a
// later decode reads it back as 255.
std::uint8_t listByte(int index) { return index >= 0 && index <= 255 ? static_cast<std::uint8_t>(index) : kNoDigit; }

// The area offset is record * 16 + at; for example, record 24 at offset 5 starts at byte 389.
std::string codeAt(const DtmfArea& area, int record, int at) {
    return codeFieldText(std::span<const std::uint8_t, kDtmfCodeLength>(
        area.data() + static_cast<std::size_t>(record * 16 + at), kDtmfCodeLength));
}

std::uint8_t byteAt(const DtmfArea& area, int record, int at) {
    return area[static_cast<std::size_t>(record * 16 + at)];
}

}  // namespace

// Searches kDigitChars in order. The empty text, longer texts and characters outside the table
// give kNoDigit: "#" gives 12, while "a" gives 255.
std::uint8_t CharToDigit(std::string_view t) {
    if (t.size() != 1) return kNoDigit;
    for (const DigitChar& d : kDigitChars)
        if (d.character == t[0]) return d.digit;
    return kNoDigit;
}

// Reverse lookup. The value 10, kNoDigit and any value not in the table give the empty text, so
// such a byte vanishes from joined code text.
std::string DigitToChar(int value) {
    for (const DigitChar& d : kDigitChars)
        if (d.digit == value) return std::string(1, d.character);
    return {};
}

// Digits {1, 10, 2, 255, 255} give "12", because both the unused code 10 and kNoDigit drop out.
std::string DigitsToText(std::span<const std::uint8_t, kDtmfCodeLength> digits) {
    std::string out;
    for (std::uint8_t d : digits) out += DigitToChar(d);
    return out;
}

// Only the first byte is tested, so a field beginning with 255 shows empty even when later bytes
// hold digits.
std::string codeFieldText(std::span<const std::uint8_t, kDtmfCodeLength> digits) {
    return digits[0] == kNoDigit ? std::string() : DigitsToText(digits);
}

// Mid is 1-based, so character i + 1 goes to byte i. Past the trimmed end Mid yields nothing, and
// CharToDigit then gives 255. For example, " 12# " becomes {1, 2, 12, 255, 255}; characters after
// the fifth are ignored.
DtmfCodeField codeField(std::string_view text) {
    DtmfCodeField out;
    const std::string trimmed = platform::Trim(text);
    for (int i = 0; i < kDtmfCodeLength; ++i)
        out[static_cast<std::size_t>(i)] = CharToDigit(platform::Mid(trimmed, i + 1, 1));
    return out;
}

// Rounds j * seconds / r by comparing twice the remainder with r. Example: j = 3, r = 16, seconds
// = 40 gives n = 120 and q = 7; twice = 16 equals r and q is odd, so the result is 8.
std::uint8_t clockFiller(int j, int r, int seconds) {
    const int n = j * seconds;
    int q = n / r;
    const int twice = 2 * (n % r);
    if (twice > r || (twice == r && q % 2 == 1)) ++q;
    return static_cast<std::uint8_t>(q);
}

// Every record starts as all kNoDigit, so any byte no step writes, including all of record 28,
// stays 255. An empty seconds function makes every filler byte 0.
DtmfRecords encodeDtmf(const DtmfValues& v, const std::function<int()>& seconds) {
    DtmfRecords records;
    for (auto& r : records) r.fill(kNoDigit);
    for (int i = 0; i < kDtmfEncodeCodes; ++i)
        putCode(records[static_cast<std::size_t>(i)], 0, v.encodeCodes[static_cast<std::size_t>(i)]);
    // The callback is called inside the inner loop, once for each of the 128 filler bytes, so a
    // clock tick during the loop leaves bytes built from different seconds.
    for (int r = kFillerFirst; r <= kFillerLast; ++r)
        for (int j = 0; j < 16; ++j)
            records[static_cast<std::size_t>(r)][static_cast<std::size_t>(j)] =
                clockFiller(j, r, seconds ? seconds() : 0);

    auto& remote = records[kRemoteRecord];
    putCode(remote, 0, v.inspection);
    putCode(remote, 5, v.monitor);
    putCode(remote, 10, v.alarm);
    remote[15] = bits({v.rxDisabled, v.txDisabled});

    auto& control = records[kControlRecord];
    putCode(control, 0, v.stun);
    putCode(control, 5, v.kill);
    putCode(control, 10, v.revive);
    control[15] = v.controlOnly ? 1 : 0;

    auto& ids = records[kIdRecord];
    putCode(ids, 0, v.masterId);
    putCode(ids, 5, v.viceId);
    putCode(ids, 10, v.ani);
    ids[15] = bits({v.pttPress, v.pttRelease});

    auto& settings = records[kSettingsRecord];
    settings[0] = rightsByte(v.masterRights);
    settings[1] = rightsByte(v.viceRights);
    settings[2] = listByte(v.onTime);
    settings[3] = listByte(v.offTime);
    // The group code is trimmed before lookup; a text of more than one character, or a non-DTMF
    // character, stores 255.
    settings[4] = CharToDigit(platform::Trim(v.groupCode));
    return records;
}

// Flag bytes are tested bit by bit, so stray higher bits are ignored, whereas controlOnly counts
// any non-zero byte as set.
DtmfValues decodeDtmf(const DtmfArea& area) {
    DtmfValues v;
    for (int i = 0; i < kDtmfEncodeCodes; ++i) v.encodeCodes[static_cast<std::size_t>(i)] = codeAt(area, i, 0);
    v.inspection = codeAt(area, kRemoteRecord, 0);
    v.monitor = codeAt(area, kRemoteRecord, 5);
    v.alarm = codeAt(area, kRemoteRecord, 10);
    const std::uint8_t state = byteAt(area, kRemoteRecord, 15);
    v.rxDisabled = (state & 1) != 0;
    v.txDisabled = (state & 2) != 0;
    v.stun = codeAt(area, kControlRecord, 0);
    v.kill = codeAt(area, kControlRecord, 5);
    v.revive = codeAt(area, kControlRecord, 10);
    v.controlOnly = byteAt(area, kControlRecord, 15) != 0;
    v.masterId = codeAt(area, kIdRecord, 0);
    v.viceId = codeAt(area, kIdRecord, 5);
    v.ani = codeAt(area, kIdRecord, 10);
    const std::uint8_t ptt = byteAt(area, kIdRecord, 15);
    v.pttPress = (ptt & 1) != 0;
    v.pttRelease = (ptt & 2) != 0;
    v.masterRights = rightsOf(byteAt(area, kSettingsRecord, 0));
    v.viceRights = rightsOf(byteAt(area, kSettingsRecord, 1));
    // The list indexes come back as raw bytes 0..255, so an out-of-range index stored as 255
    // returns as 255, not as its original value.
    v.onTime = byteAt(area, kSettingsRecord, 2);
    v.offTime = byteAt(area, kSettingsRecord, 3);
    // A group byte of 255, or one with no character in the table, decodes to the empty text.
    v.groupCode = DigitToChar(byteAt(area, kSettingsRecord, 4));
    return v;
}

// The 448 area bytes span seven reply rows of 64 data bytes each. For example, byte k = 130 comes
// from row 2 + 2 = 4, column 5 + 2 = 7. The rows must therefore include rows 2 to 8 and columns 5
// to 68.
DtmfArea areaFromReplyRows(const radiolink::ReplyRows& rows) {
    DtmfArea area{};
    for (int k = 0; k < kDtmfAreaBytes; ++k)
        area[static_cast<std::size_t>(k)] = rows[static_cast<std::size_t>(kDtmfFirstReplyRow + k / 64)]
                                                [static_cast<std::size_t>(kReplyDataColumn + k % 64)];
    return area;
}

// Uses the same row and column mapping as areaFromReplyRows; all other cells of rows are left
// unchanged.
void putAreaInReplyRows(const DtmfArea& area, radiolink::ReplyRows& rows) {
    for (int k = 0; k < kDtmfAreaBytes; ++k)
        rows[static_cast<std::size_t>(kDtmfFirstReplyRow + k / 64)]
            [static_cast<std::size_t>(kReplyDataColumn + k % 64)] = area[static_cast<std::size_t>(k)];
}

}  // namespace editors::signalling
