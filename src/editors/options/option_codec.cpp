/*
 * Maps an OptionValues struct to a 16-row image of byte cells and back. Settings-record fields are
 * placed through an offset table indexed by OptionField, whose entries are flat byte positions
 * split into row k/16 and column k%16. Three member-pointer tables drive the list bytes, the check
 * bytes and the flag bits, one loop each, and both directions share them. Each VFO occupies a
 * frequency row and the parameter row after it, handled field by field through the helpers of
 * option_fields.
 */
#include "editors/options/option_codec.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "editors/options/option_lists.h"

namespace editors::options {

namespace {

// The list fields and the check fields with their members.
constexpr std::pair<OptionField, int OptionValues::*> kListFields[] = {
    {kSquelch, &OptionValues::squelch},       {kTdrBand, &OptionValues::tdrBand},
    {kTimeout, &OptionValues::timeout},       {kSave, &OptionValues::save},
    {kVox, &OptionValues::vox},               {kBacklight, &OptionValues::backlight},
    {kRing, &OptionValues::ring},             {kDtmfSideTone, &OptionValues::dtmfSideTone},
    {kScanResume, &OptionValues::scanResume}, {kPttId, &OptionValues::pttId},
    {kPttDelay, &OptionValues::pttDelay},     {kDisplayA, &OptionValues::displayA},
    {kDisplayB, &OptionValues::displayB},     {kWaitLed, &OptionValues::waitLed},
    {kRxLed, &OptionValues::rxLed},           {kTxLed, &OptionValues::txLed}};
// Check fields are written as 1 or 0 and read back through checkedOfByte. Because encoding and
// decoding share these tables, a field added here changes both directions together.
constexpr std::pair<OptionField, bool OptionValues::*> kCheckFields[] = {
    {kTdr, &OptionValues::tdr}, {kBeep, &OptionValues::beep},         {kAni, &OptionValues::ani},
    {kBcl, &OptionValues::bcl}, {kAutoLock, &OptionValues::autoLock}, {kLock, &OptionValues::lock}};
// Each flag member owns one mask in the byte at kFlags. Encoding ORs the masks into a cell that
// starts at 0, and decoding tests each mask on its own.
constexpr std::pair<Byte, bool OptionValues::*> kFlagBits[] = {
    {flag::kChannMenu, &OptionValues::channMenu}, {flag::kChannInit, &OptionValues::channInit},
    {flag::kAlarmSound, &OptionValues::alarmSound}, {flag::kRadio, &OptionValues::radio},
    {flag::kChannSyn, &OptionValues::channSyn},   {flag::kAlarm09Old, &OptionValues::alarm09Old},
    {flag::kBandB, &OptionValues::bandB}};

// Converts a flat position k to a row and column: offset 47 lands in row 2, column 15.
int& cell(ImageRows& rows, int k) { return rows[static_cast<std::size_t>(k / 16)][static_cast<std::size_t>(k % 16)]; }
int cell(const ImageRows& rows, int k) {
    return rows[static_cast<std::size_t>(k / 16)][static_cast<std::size_t>(k % 16)];
}

}  // namespace

void encodeVfoRows(const VfoValues& vfo, ImageRows& rows, int frequencyRow) {
    // Clears both rows first, so cells that no field writes, such as parameter column 11, end up 0
    // rather than keeping earlier content.
    auto& f = rows[static_cast<std::size_t>(frequencyRow)];
    auto& p = rows[static_cast<std::size_t>(frequencyRow + 1)];
    f.fill(0);
    p.fill(0);
    const auto digits = encodeFrequencyDigits(vfo.frequency, FrequencyPadding::AppendZero);
    // The eight frequency digits fill columns 8..15, and the six offset digits fill parameter
    // columns 0..5.
    std::copy(digits.begin(), digits.end(), f.begin() + 8);
    const auto offset = encodeOffsetDigits(vfo.offsetText);
    std::copy(offset.begin(), offset.end(), p.begin());
    // Both tones use KeepWord, the widest rule, so any text tone whose tenths fit 16 bits is
    // stored low byte first in columns 6..9.
    const auto rx = encodeTone(vfo.rxTone.index, vfo.rxTone.text, ToneTextRule::KeepWord);
    const auto tx = encodeTone(vfo.txTone.index, vfo.txTone.text, ToneTextRule::KeepWord);
    p[6] = rx.first;
    p[7] = rx.second;
    p[8] = tx.first;
    p[9] = tx.second;
    p[10] = listByte(vfo.band);
    p[12] = nibblePair(vfo.shift, vfo.signalCode);
    p[13] = nibblePair(vfo.speakMute, vfo.optionalSignal);
    p[14] = nibblePair(vfo.step, vfo.scrambler);
    p[15] = powerBandwidthByte(vfo.power, vfo.bandwidth);
}

ImageRows encodeOptionImage(const OptionValues& values, OptionOffsetTable offsets) {
    // Starts from an all-zero image, so every cell that no table names stays 0.
    ImageRows rows{};
    auto at = [&](OptionField field) -> int& { return cell(rows, offsets[field]); };
    for (const auto& [field, member] : kListFields) at(field) = listByte(values.*member);
    for (const auto& [field, member] : kCheckFields) at(field) = values.*member ? 1 : 0;
    for (const auto& [mask, member] : kFlagBits)
        if (values.*member) at(kFlags) |= mask;
    at(kWorkMode) = values.channelMode ? 1 : 0;
    at(kCount) = encodeCountByte(values.count);
    const auto password = encodePassword(values.password);
    // The password and the limits use consecutive bytes from their single offset entry. The
    // password takes six bytes, then each limit takes two in receive-low, receive-high,
    // transmit-low, transmit-high order; limit 2 sits at offsets[kLimits] + 4 and + 5.
    for (int i = 0; i < 6; ++i) cell(rows, offsets[kPassword] + i) = password[static_cast<std::size_t>(i)];
    for (int i = 0; i < 4; ++i) {
        const auto pair = encodeLimitPair(values.limits[static_cast<std::size_t>(i)]);
        cell(rows, offsets[kLimits] + 2 * i) = pair[0];
        cell(rows, offsets[kLimits] + 2 * i + 1) = pair[1];
    }
    // VFO A and B go to rows 6 and 8, with rows 7 and 9 as their parameter rows.
    encodeVfoRows(values.vfo[0], rows, 6);
    encodeVfoRows(values.vfo[1], rows, 8);
    return rows;
}

OptionValues decodeOptionRecord(const ImageRows& rows, OptionOffsetTable offsets) {
    OptionValues values;
    auto at = [&](OptionField field) { return cell(rows, offsets[field]); };
    for (const auto& [field, member] : kListFields) values.*member = at(field);
    for (const auto& [field, member] : kCheckFields) values.*member = checkedOfByte(at(field));
    for (const auto& [mask, member] : kFlagBits) values.*member = (at(kFlags) & mask) != 0;
    values.channelMode = at(kWorkMode) != 0;
    // The count text is the stored byte capped at 200, so byte 255 reads back as "200".
    values.count = decodeCountText(at(kCount));
    std::array<int, 6> password{};
    // Reads the same consecutive positions the encoder wrote. Each byte becomes its decimal text,
    // and the texts are joined.
    for (int i = 0; i < 6; ++i) password[static_cast<std::size_t>(i)] = cell(rows, offsets[kPassword] + i);
    values.password = decodePassword(password);
    for (int i = 0; i < 4; ++i)
        values.limits[static_cast<std::size_t>(i)] =
            decodeLimitPair(cell(rows, offsets[kLimits] + 2 * i), cell(rows, offsets[kLimits] + 2 * i + 1));
    return values;
}

VfoValues decodeVfoRows(const ImageRows& rows, int frequencyRow) {
    const auto& f = rows[static_cast<std::size_t>(frequencyRow)];
    const auto& p = rows[static_cast<std::size_t>(frequencyRow + 1)];
    VfoValues vfo;
    vfo.frequency = decodeFrequencyText(std::span<const int, 8>(f.data() + 8, 8));
    // The offset comes back as an item index computed from the six digit cells, and offsetText
    // stays empty.
    vfo.offsetIndex = offsetIndexOfDigits(std::span<const int, 6>(p.data(), 6), kOffsetItemCount);
    vfo.rxTone = decodeTone(p[6], p[7]);
    vfo.txTone = decodeTone(p[8], p[9]);
    // Band is taken raw. The nibble bytes split into high and low halves, and the power/bandwidth
    // byte yields only 0 or 1 for each index.
    vfo.band = p[10];
    std::tie(vfo.shift, vfo.signalCode) = splitNibbles(p[12]);
    std::tie(vfo.speakMute, vfo.optionalSignal) = splitNibbles(p[13]);
    std::tie(vfo.step, vfo.scrambler) = splitNibbles(p[14]);
    std::tie(vfo.power, vfo.bandwidth) = powerBandwidthIndexes(p[15]);
    return vfo;
}

}  // namespace editors::options
