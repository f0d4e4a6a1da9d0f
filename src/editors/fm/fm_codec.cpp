/*
 * Codes FM stations, band limits and read-reply placement for the FM window. Frequencies travel as
 * eight one-digit bytes. Cov_Freq turns them into grid text, and encodeFmStation reads that text's
 * digits back by character position, so the fixed text layout (three integer digits, a point, five
 * decimals) keeps the two in step. Names are placed in the record by their length and read back by
 * scanning for printable bytes, while the file row carries the channel editor's name codes.
 * commitFmFrequency checks typed text before a row is encoded.
 */
#include "editors/fm/fm_codec.h"

#include <cmath>
#include <cstdio>

#include "editors/channels/channel_codec.h"
#include "editors/channels/frequency_text.h"
#include "editors/channels/name_codec.h"
#include "platform/vb_text.h"

namespace editors::fm {

// The station names and frequencies are coded as the channels' are.
using channels::NameFileCodes;
using channels::dataReplyFirstChannel;
using channels::fileCodesToName;
using channels::formatFrequency;
using channels::kNameLength;
using channels::kRecordSize;
using channels::kRecordsPerBlock;
using channels::kUnitsPerMHz;
using channels::nameToFileCodes;
using channels::parseFrequencyText;

namespace {

constexpr std::uint8_t kNoCharacter = 0xFF;
constexpr std::size_t kNameStart = 8;
constexpr std::size_t kFileCodesStart = 16;

// The first name byte by the name's length (0 to 6 characters).
constexpr std::array<std::size_t, kNameLength + 1> kNameStartByte{8, 11, 11, 10, 10, 9, 8};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The whole number nearest the text's leading number, halves to even.
double wholeMHz(std::string_view text) { return platform::roundHalfEven(platform::Val(text)) + 0.0; }

std::string wholeText(double n) {
    // 400 characters hold any double printed with "%.0f", whose integer part has at most 309
    // digits.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", n);
    return buf;
}

}  // namespace

std::string Cov_Freq(std::uint8_t m_freq0, std::uint8_t m_freq1, std::uint8_t m_freq2, std::uint8_t m_freq3,
                     std::uint8_t m_freq4, std::uint8_t m_freq5, std::uint8_t m_freq6, std::uint8_t m_freq7) {
    // Whole 10 Hz steps: no binary fraction reaches the text.
    std::uint64_t units = 0;
    for (const std::uint8_t d : {m_freq0, m_freq1, m_freq2, m_freq3, m_freq4, m_freq5, m_freq6, m_freq7})
        units = units * 10 + d;
    const std::uint64_t whole = units / kUnitsPerMHz;
    std::string fraction = std::to_string(units % kUnitsPerMHz);
    // The remainder always has five or fewer digits, so the padding is never negative. A remainder
    // of 500 becomes "00500" and then "005".
    fraction.insert(0, 5 - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    std::string t = std::to_string(whole);
    if (!fraction.empty()) t += "." + fraction;
    if (t.size() >= 9) return t;
    // A whole-MHz text such as "88" becomes "88." and is then padded to "88.00000". "88.9" skips
    // the point and is padded to "88.90000".
    if (t.size() == 2 || t.size() == 3) t += ".";
    const std::size_t width = whole >= 100 ? 9 : 8;
    if (t.size() < width) t.append(width - t.size(), '0');
    return t;
}

std::string FormatMHz(std::string_view text) { return wholeText(wholeMHz(text)) + ".00000"; }

std::string fmNameCharacters(std::string_view name) {
    std::string ascii;
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x80) ascii += c;
    return platform::Trim(ascii);
}

std::string fmStationName(std::string_view name) {
    return platform::Left(fmNameCharacters(name), static_cast<long long>(kNameLength));
}

FmStationRecord encodeFmStation(std::string_view frequency, std::string_view name) {
    FmStationRecord record{};
    std::fill(record.begin() + kNameStart, record.end(), kNoCharacter);
    std::string f = platform::Trim(frequency);
    if (f.empty()) return record;
    // The grid text "95.50000" becomes "095.50000", so positions 0 to 2 hold 0, 9 and 5. Negative
    // values are prefixed too.
    if (platform::Val(f) < 100) f.insert(0, "0");  // the hundreds digit always comes first
    constexpr std::array<std::size_t, 8> kPositions{0, 1, 2, 4, 5, 6, 7, 8};  // the point is not read
    for (std::size_t i = 0; i < kPositions.size(); ++i) {
        const std::size_t at = kPositions[i];
        // Position 3, the point, is skipped. Missing or non-digit characters store 0, so "95.5"
        // stores 0,9,5,5,0,0,0,0.
        record[i] = at < f.size() && isDigit(f[at]) ? static_cast<std::uint8_t>(f[at] - '0') : 0;
    }
    const std::string n = fmStationName(name);
    // fmStationName keeps at most six characters, so the index stays within the seven-entry table.
    std::size_t at = kNameStartByte[n.size()];
    for (const char c : n) record[at++] = static_cast<std::uint8_t>(c);
    return record;
}

FmFileRow encodeFmFileRow(std::string_view frequency, std::string_view name) {
    FmFileRow row{};
    const FmStationRecord record = encodeFmStation(frequency, name);
    std::copy(record.begin(), record.end(), row.begin());
    // With no frequency the codes stay all 255, so a name without a frequency is not kept in the
    // file.
    const NameFileCodes codes = platform::Trim(frequency).empty() ? NameFileCodes{255, 255, 255, 255, 255, 255}
                                                                   : nameToFileCodes(fmStationName(name));
    std::copy(codes.begin(), codes.end(), row.begin() + kFileCodesStart);
    return row;
}

bool isEmptyFmFrequency(std::span<const std::uint8_t, 8> digits) {
    int sum = 0;
    for (const std::uint8_t d : digits) sum += d;
    return sum == 0 || digits[0] == 0xFF;
}

namespace {

std::string frequencyOf(std::span<const std::uint8_t, 8> d) {
    return Cov_Freq(d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7]);
}

}  // namespace

FmStationTexts decodeFmStation(std::span<const std::uint8_t, kFmRecordSize> record) {
    const auto digits = record.first<8>();
    if (isEmptyFmFrequency(digits)) return {};
    FmStationTexts texts{frequencyOf(digits), ""};
    // The 0xFF padding and blanks (32) fall outside 33 to 127, so only the name's characters
    // remain, wherever they were placed.
    for (std::size_t i = kNameStart; i < kFmRecordSize; ++i)
        if (record[i] >= 33 && record[i] <= 127) texts.name += static_cast<char>(record[i]);
    return texts;
}

FmStationTexts decodeFmFileRow(const FmFileRow& row) {
    // The file row's first eight values are the same frequency digits as the record's.
    const std::span<const std::uint8_t, 8> digits(row.data(), 8);
    if (isEmptyFmFrequency(digits)) return {};
    NameFileCodes codes{};
    std::copy(row.begin() + kFileCodesStart, row.end(), codes.begin());
    return {frequencyOf(digits), fileCodesToName(codes)};
}

FmFrequencyCommit commitFmFrequency(std::string_view typed) {
    const double v = platform::Val(typed);
    std::string t = platform::Trim(typed);
    // Out-of-band numbers such as "108.5" skip to the end; there, text that is only blanks gives
    // Empty and anything else gives OutOfRange.
    if (v >= 87.5 && v <= 108) {
        t = platform::Left(t, 9);
        // Keeps at most five decimals: "88.1234567" is cut to "88.123456" by Left and then to
        // "88.12345".
        if (const auto point = t.find('.'); point != std::string::npos && t.size() > point + 6) t.resize(point + 6);
        const auto units = parseFrequencyText(t);
        // A text whose leading number passed the check above but which does not parse to units
        // within the band still gives OutOfRange.
        if (units && *units >= kFmLowUnits && *units <= kFmHighUnits)
            return {FmFrequencyEntry::Station, formatFrequency(*units)};
        return {FmFrequencyEntry::OutOfRange, ""};
    }
    std::string nonBlank;
    for (const char c : t)
        if (c != ' ') nonBlank += c;
    // An empty or all-blank text reads as 0 through Val and ends here as Empty.
    return {nonBlank.empty() ? FmFrequencyEntry::Empty : FmFrequencyEntry::OutOfRange, ""};
}

std::optional<int> boxLimit(std::string_view box) {
    std::string noBlanks;
    for (const char c : box)
        if (c != ' ') noBlanks += c;
    // "88.6" gives 89. "999.5" rounds half to even to 1000 and has no three-digit form.
    const double m = wholeMHz(noBlanks);
    if (m < 0 || m > 999) return std::nullopt;
    return static_cast<int>(m);
}

void encodeBandLimits(const std::array<std::string, kLimitBoxes>& boxes, std::span<std::uint8_t, kLimitDigits> digits) {
    for (std::size_t b = 0; b < boxes.size(); ++b) {
        const auto m = boxLimit(boxes[b]);
        if (!m) continue;
        // 88 stores 0, 8, 8.
        digits[3 * b] = static_cast<std::uint8_t>(*m / 100);
        digits[3 * b + 1] = static_cast<std::uint8_t>(*m / 10 % 10);
        digits[3 * b + 2] = static_cast<std::uint8_t>(*m % 10);
    }
}

std::array<std::string, kLimitBoxes> decodeBandLimits(std::span<const std::uint8_t, kLimitDigits> digits) {
    std::array<std::string, kLimitBoxes> boxes;
    for (std::size_t b = 0; b < boxes.size(); ++b) {
        std::string text;
        for (std::size_t k = 3 * b; k < 3 * b + 3; ++k) {
            // One byte above 9 empties the whole box; the erased block's 0xFF bytes do this.
            if (digits[k] > 9) {
                text.clear();
                break;
            }
            text += static_cast<char>('0' + digits[k]);
        }
        // "088" becomes "88.00000" through FormatMHz.
        boxes[b] = text.empty() ? "" : FormatMHz(text);
    }
    return boxes;
}

std::vector<FmPlacement> fmReplyPlacements(std::uint8_t addressHigh, std::uint8_t addressLow, bool lastReply) {
    const int first = dataReplyFirstChannel(addressHigh, addressLow, kFmArea >> 8, kFmArea & 0xFF);
    std::vector<FmPlacement> out;
    // The last reply is the band-limit block, so at most its first record is considered, and the
    // station filter drops it.
    const int records = lastReply ? 1 : kRecordsPerBlock;
    for (int k = 0; k < records; ++k) {
        const int station = first + k;
        if (station >= 1 && station <= kFmStations)
            out.push_back({station, kRecordSize * static_cast<std::size_t>(k)});
    }
    return out;
}

}  // namespace editors::fm
