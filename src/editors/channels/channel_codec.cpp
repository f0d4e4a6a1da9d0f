/*
 * Converts between a channel grid row of texts and the 16-byte channel record, and works out which
 * channel a read reply starts at. Encoding trims each cell, looks it up in the header's field
 * lists, and packs the record: frequencies as BCD, tones as two-byte words, and the other fields
 * as nibbles and bit flags in bytes 12 to 15. Rendering reads the same bytes back into cells.
 * Frequency, tone and name conversion is left to their own helpers. The reply functions turn a
 * block address into a first channel number through divideBy16HalfEven.
 */
#include "editors/channels/channel_codec.h"

#include "platform/vb_text.h"

namespace editors::channels {

namespace {

// Linear search. A text not in the list gives texts.size(), which callers test for and replace
// with the field's fallback index 0.
std::size_t indexOf(const std::string& text, std::span<const std::string_view> texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i] == text) return i;
    }
    return texts.size();
}

// Writes the four BCD bytes at first to first+3. Text that does not parse, or a value
// frequencyToBcd rejects, leaves all four as kEmptyByte, which is how an empty transmit frequency
// is stored.
void putFrequency(const std::string& text, ChannelRecord& record, std::size_t first) {
    const auto units = parseFrequencyText(text);
    const auto bcd = units ? frequencyToBcd(*units) : std::nullopt;
    for (std::size_t k = 0; k < 4; ++k) record[first + k] = bcd ? (*bcd)[k] : kEmptyByte;
}

void putTone(std::string_view text, std::span<const std::string> toneCodeList,
             ChannelRecord& record, std::size_t first) {
    // A tone text that encodeToneText cannot store becomes a value-initialized ToneWord, so a bad
    // tone never stops the rest of the row from being encoded.
    const ToneWord word = encodeToneText(text, toneCodeList).value_or(ToneWord{});
    record[first] = word.low;
    record[first + 1] = word.high;
}

std::string frequencyText(const ChannelRecord& record, std::size_t first) {
    return Cov_Freq(record[first], record[first + 1], record[first + 2], record[first + 3]);
}

// numerator / 16, rounded with halves to even (numerator may be negative).
int divideBy16HalfEven(int numerator) {
    // Floor division for either sign. For -20, -((20 + 15) / 16) is -2, and the remainder below is
    // then 12, so it always lies in 0 to 15.
    int quotient = numerator >= 0 ? numerator / 16 : -((-numerator + 15) / 16);
    const int remainder = numerator - quotient * 16;
    // Rounds up past half, and at exactly half only from an odd quotient. For 24, the quotient is
    // 1 and the remainder 8, so the result is 2. For 40, the quotient is 2 and the remainder 8, so
    // it stays 2.
    if (remainder > 8 || (remainder == 8 && quotient % 2 != 0)) ++quotient;
    return quotient;
}

}  // namespace

EncodedChannelRow encodeChannelRow(const ChannelRowTexts& row,
                                   std::span<const std::string> toneCodeList) {
    EncodedChannelRow out;
    // Starting from all kEmptyByte makes the early return below yield the empty channel record
    // with nameCodes left unset.
    out.record.fill(kEmptyByte);
    const auto rx = platform::Trim(row[kColumnRxFreq]);
    // The receive frequency alone decides whether the channel exists; nothing else in the row is
    // read for an empty channel.
    if (rx.empty() || !parseFrequencyText(rx)) return out;
    auto& r = out.record;

    putFrequency(rx, r, 0);
    putFrequency(platform::Trim(row[kColumnTxFreq]), r, 4);  // empty: none
    putTone(row[kColumnRxTone], toneCodeList, r, 8);
    putTone(row[kColumnTxTone], toneCodeList, r, 10);

    const std::size_t band = indexOf(platform::Trim(row[kColumnBand]), kBandTexts);
    // The band index goes to the high nibble: UHF1 is index 2, so byte 12 starts as 0x20.
    r[12] = static_cast<std::uint8_t>((band < kBandTexts.size() ? band : 0) << 4);
    const auto codeText = platform::Trim(row[kColumnSignalCode]);
    if (!codeText.empty()) {
        // Only codes 1 to 15 fit the nibble; anything else would reach the band.
        const double code = platform::roundHalfEven(platform::Val(codeText));
        // The code is stored less one in the low nibble, so UHF1 with code 3 gives 0x22. With no
        // valid code the nibble stays 0, which renders back as code 1.
        if (code >= 1 && code <= 15) r[12] = static_cast<std::uint8_t>(r[12] + static_cast<int>(code) - 1);
    }

    // Byte 13 must be cleared from its 0xFF start before the flags are ORed in.
    r[13] = 0;
    if (platform::Trim(row[kColumnOptSignal]) == "DTMF") r[13] |= 0x01;
    const auto unmute = platform::Trim(row[kColumnUnmute]);
    if (unmute == "AND") r[13] |= 0x10;
    else if (unmute == "OR") r[13] |= 0x20;

    // Only the low bit carries power: 0 for HIGH, 1 for anything else.
    r[14] = platform::Trim(row[kColumnPower]) == "HIGH" ? 0 : 1;

    const std::size_t ptt = indexOf(platform::Trim(row[kColumnPttId]), kPttIdTexts);
    // The PTT-ID index fills the two low bits of byte 15, below the scan, busy-lock and bandwidth
    // flags.
    r[15] = static_cast<std::uint8_t>(ptt < kPttIdTexts.size() ? ptt : 0);
    if (platform::Trim(row[kColumnScanAdd]) == "ON") r[15] |= 0x04;
    if (platform::Trim(row[kColumnBusyLock]) == "ON") r[15] |= 0x08;
    if (platform::Trim(row[kColumnBandwidth]) == "W") r[15] |= 0x40;

    out.nameCodes = nameToFileCodes(row[kColumnName]);
    return out;
}

void renderChannelRecord(const ChannelRecord& record, ChannelRowTexts& row,
                         std::span<const std::string> toneCodeList) {
    // Byte 0 alone decides emptiness; the other fifteen bytes are not looked at.
    if (record[0] == kEmptyByte) {
        for (std::size_t c = kColumnRxFreq; c <= kColumnName; ++c) row[c].clear();
        return;
    }
    row[kColumnRxFreq] = frequencyText(record, 0);
    row[kColumnRxTone] = renderToneWord({record[8], record[9]}, toneCodeList);
    // The transmit tone is shown only when a transmit frequency is stored; otherwise both transmit
    // cells are cleared.
    if (record[4] == kEmptyByte) {
        row[kColumnTxFreq].clear();
        row[kColumnTxTone].clear();
    } else {
        row[kColumnTxFreq] = frequencyText(record, 4);
        row[kColumnTxTone] = renderToneWord({record[10], record[11]}, toneCodeList);
    }

    // The high nibble is the band index written by encodeChannelRow.
    const unsigned band = record[12] >> 4;
    if (band < kBandTexts.size()) row[kColumnBand] = kBandTexts[band];
    const unsigned code = record[12] & 0x0F;
    // Nibble 0 shows as code 1 and 14 as code 15, mirroring the minus one of encoding.
    row[kColumnSignalCode] = code < 15 ? std::to_string(code + 1) : std::string();

    const unsigned optSignal = record[13] & 0x07;
    if (optSignal < kOptSignalTexts.size()) row[kColumnOptSignal] = kOptSignalTexts[optSignal];
    // Shift binds tighter than the mask, so this reads bits 4 and 5: 0x10 gives AND and 0x20 gives
    // OR.
    const unsigned unmute = record[13] >> 4 & 0x03;
    if (unmute < kUnmuteTexts.size()) row[kColumnUnmute] = kUnmuteTexts[unmute];

    row[kColumnPower] = (record[14] & 0x01) ? "LOW" : "HIGH";
    // The mask keeps the index within 0 to 3, always inside kPttIdTexts.
    row[kColumnPttId] = kPttIdTexts[record[15] & 0x03];
    row[kColumnScanAdd] = (record[15] & 0x04) ? "ON" : "OFF";
    row[kColumnBusyLock] = (record[15] & 0x08) ? "ON" : "OFF";
    row[kColumnBandwidth] = (record[15] & 0x40) ? "W" : "N";
}

void renderChannelFileRow(const ChannelRecord& record, const NameFileCodes& nameCodes,
                          ChannelRowTexts& row, std::span<const std::string> toneCodeList) {
    renderChannelRecord(record, row, toneCodeList);
    // Must run after renderChannelRecord, which never writes the name column of a filled record.
    row[kColumnName] = record[0] == kEmptyByte ? std::string() : fileCodesToName(nameCodes);
}

std::string recordLabelText(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Bytes {1, 255} give " 1 255", with a leading blank.
    for (const auto b : bytes) text += " " + std::to_string(b);
    return text;
}

int dataReplyFirstChannel(std::uint8_t addressHigh, std::uint8_t addressLow,
                          std::uint8_t baseHigh, std::uint8_t baseLow) {
    // Each byte is promoted to int before subtracting, so an address below the base gives a
    // negative offset, which divideBy16HalfEven floors. Adding 16 supplies the plus one: an offset
    // of 0x40 gives (64 + 16) / 16 = 5.
    const int offset = 256 * (addressHigh - baseHigh) + (addressLow - baseLow);
    return divideBy16HalfEven(offset + 16);
}

std::optional<int> nameReplyFirstChannel(std::uint8_t addressHigh, std::uint8_t addressLow) {
    const int h = addressHigh - 0x10;
    // Only high bytes 0x10 to 0x2F pass.
    if (h < 0 || h > 31) return std::nullopt;
    // Same rounding with base 0x1000: address 0x1040 gives h = 0 and 64 + 16 = 80, so channel 5.
    return divideBy16HalfEven(256 * h + addressLow + 16);
}

}  // namespace editors::channels
