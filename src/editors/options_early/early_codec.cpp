/*
 * Converts the earlier settings window's values to and from 16 rows of 16 byte values. Tables give
 * each list, check box and flag field its record byte or bit, and the encode and decode loops walk
 * those same tables. A new field therefore needs only a table entry. Encoding fills a zeroed
 * 64-byte record, lays it over rows 0 to 3 and writes the VFO records. Decoding reads the record
 * back the same way and takes the VFO rows from the row the caller names.
 */
#include "editors/options_early/early_codec.h"

#include <span>

#include "editors/options/option_fields.h"
#include "editors/options_early/early_lists.h"
#include "platform/vb_text.h"

namespace editors::options_early {

namespace {

namespace fields = options;
using Record = std::array<int, 64>;
using Row = std::array<int, 16>;

// Record offsets of the list and box settings.
struct ByteField {
    int offset;
    int EarlySettings::*field;
    // The list whose item count bounds the decoded index. mdfA and mdfB share one list, as the
    // three LED fields do.
    EarlyList list;  // lists only
};

const std::array<ByteField, 19> kListFields{{
    {0, &EarlySettings::sql, EarlyList::Sql},        {2, &EarlySettings::tdrAb, EarlyList::TdrAb},
    {5, &EarlySettings::tot, EarlyList::Tot},        {7, &EarlySettings::save, EarlyList::Save},
    {8, &EarlySettings::vox, EarlyList::Vox},        {14, &EarlySettings::abr, EarlyList::Abr},
    {20, &EarlySettings::ring, EarlyList::Ring},     {21, &EarlySettings::dtmfst, EarlyList::Dtmfst},
    {23, &EarlySettings::scRev, EarlyList::ScRev},   {24, &EarlySettings::pttId, EarlyList::PttId},
    {25, &EarlySettings::pttLt, EarlyList::PttLt},   {26, &EarlySettings::mdfA, EarlyList::Mdf},
    {27, &EarlySettings::mdfB, EarlyList::Mdf},      {34, &EarlySettings::wtLed, EarlyList::Led},
    {35, &EarlySettings::rxLed, EarlyList::Led},     {36, &EarlySettings::txLed, EarlyList::Led},
    {39, &EarlySettings::voice, EarlyList::Voice},   {40, &EarlySettings::pf1, EarlyList::Pf1},
    {41, &EarlySettings::pf2, EarlyList::Pf2},
}};

struct BoxField {
    int offset;
    int EarlySettings::*field;
};

// Whole-byte check boxes: any nonzero byte decodes as 1. The flag byte at 42, by contrast, packs
// its boxes as bits.
const std::array<BoxField, 7> kBoxFields{{{3, &EarlySettings::tdr},
                                          {15, &EarlySettings::beep},
                                          {16, &EarlySettings::ani},
                                          {28, &EarlySettings::bcl},
                                          {29, &EarlySettings::autolk},
                                          {45, &EarlySettings::lock},
                                          {kCompanderOffset, &EarlySettings::comp}}};

struct FlagBit {
    std::uint8_t mask;
    int EarlySettings::*field;
};

// Bits of byte 42. Band B's bit 0x80 belongs to a bool and is handled apart. Bit 0x04 has no
// field, so it is written as 0 and ignored on decode.
const std::array<FlagBit, 6> kFlagBits{{{options::flag::kChannMenu, &EarlySettings::channMenu},
                                        {options::flag::kChannInit, &EarlySettings::channInit},
                                        {options::flag::kAlarmSound, &EarlySettings::alarmSound},
                                        {options::flag::kRadio, &EarlySettings::radio},
                                        {options::flag::kChannSyn, &EarlySettings::channSyn},
                                        {options::flag::kAlarm09Old, &EarlySettings::alarm09old}}};
constexpr int kFlagOffset = 42;
constexpr std::uint8_t kBandBBit = options::flag::kBandB;
constexpr int kModeOffset = 44;
constexpr int kCountOffset = 46;
constexpr int kPasswordOffset = 47;
constexpr int kLimitOffset = 53;
// Stored as text: a CTCSS tone pasted in that would not read back as itself
// is written as OFF, so no value outside a byte reaches the rows.
constexpr auto kToneRule = options::ToneTextRule::ReadsBackAsItself;

// The order fixes the bytes: pvfoD0 at 53 and 54, pvfoD1 at 55 and 56, pvfoT0 at 57 and 58, and
// pvfoT1 at 59 and 60.
std::array<std::string EarlySettings::*, 4> limitFields() {
    return {&EarlySettings::pvfoD0, &EarlySettings::pvfoD1, &EarlySettings::pvfoT0, &EarlySettings::pvfoT1};
}

// Fills a frequency row f and a parameter row p. Bytes 0..7 of f and bytes 10 and 11 of p keep
// what the caller had, which is zero in a fresh image.
void encodeVfo(const VfoValues& v, Row& f, Row& p) {
    // PrependZero turns an 8-character text such as "99.12500" into "099.12500", so its cells are
    // 0,9,9,1,2,5,0,0; decoding later drops the leading 0.
    const auto digits = fields::encodeFrequencyDigits(v.frequency, options::FrequencyPadding::PrependZero);
    std::copy(digits.begin(), digits.end(), f.begin() + 8);
    // The list index is first turned back into the item text offsetItem gives, because the offset
    // cells hold that text's digits.
    const auto offset = fields::encodeOffsetDigits(offsetItem(v.offset));
    std::copy(offset.begin(), offset.end(), p.begin());
    const auto [rxLow, rxHigh] = fields::encodeTone(v.rxTone.index, v.rxTone.text, kToneRule);
    const auto [txLow, txHigh] = fields::encodeTone(v.txTone.index, v.txTone.text, kToneRule);
    p[6] = rxLow;
    p[7] = rxHigh;
    p[8] = txLow;
    p[9] = txHigh;
    // The high nibble comes first in each byte: shift direction 2 with signal code 1 gives 0x21,
    // and decoding splits the byte the same way.
    p[12] = fields::nibblePair(v.sftD, v.sInfo);
    p[13] = fields::nibblePair(v.spmute, v.optsig);
    p[14] = fields::nibblePair(v.step, v.scr);
    p[15] = fields::powerBandwidthByte(v.txp, v.wn);
}

ToneChoice toneOf(int low, int high) {
    const options::ToneShown shown = fields::decodeTone(low, high);
    return shown.isText() ? ToneChoice{-1, shown.text} : ToneChoice{shown.index, {}};
}

VfoValues decodeVfo(const Row& f, const Row& p) {
    VfoValues v;
    // Each nibble is lowered to its list's last item, so a byte beyond the list still gives a
    // selectable index.
    const auto list = [](int byte, EarlyList l) { return fields::listIndexOfByte(byte, earlyItemCount(l)); };
    v.frequency = fields::decodeFrequencyText(std::span<const int, 8>(f.data() + 8, 8));
    // Cells p[0..5] are read as their decimal texts joined: 0,0,1,0,5,0 gives 1050 kHz, which is
    // index 21.
    v.offset = fields::offsetIndexOfDigits(std::span<const int, 6>(p.data(), 6), kOffsetItemCount);
    v.rxTone = toneOf(p[6], p[7]);
    v.txTone = toneOf(p[8], p[9]);
    const auto [sftD, sInfo] = fields::splitNibbles(p[12]);
    const auto [spmute, optsig] = fields::splitNibbles(p[13]);
    const auto [step, scr] = fields::splitNibbles(p[14]);
    v.sftD = list(sftD, EarlyList::SftD);
    v.sInfo = list(sInfo, EarlyList::SInfo);
    v.spmute = list(spmute, EarlyList::Spmute);
    v.optsig = list(optsig, EarlyList::Optsig);
    v.step = list(step, EarlyList::Step);
    v.scr = list(scr, EarlyList::Scr);
    std::tie(v.txp, v.wn) = fields::powerBandwidthIndexes(p[15]);
    return v;
}

}  // namespace

EarlySettings earlyDefaults(double bandLowMHz, double bandHighMHz, int channelCount) {
    EarlySettings s;
    const auto whole = [](double v) { return platform::CStr(static_cast<long long>(platform::Int(v))); };
    // The fields are given in order: frequency, offset, the two tones, sftD, sInfo, spmute,
    // optsig, step, scr, txp, wn. Of the numbers, only offset and step are not 0.
    const VfoValues vfo{"", kDefaultOffsetIndex, {0, {}}, {0, {}}, 0, 0, 0, 0, kDefaultStepIndex, 0, 0, 0};
    s.vfoA = vfo;
    s.vfoB = vfo;
    // A band of 136 to 175 puts VFO A at "136.02500" and VFO B at "174.62500".
    s.vfoA.frequency = whole(bandLowMHz) + ".02500";
    s.vfoB.frequency = whole(bandHighMHz - 1) + ".62500";
    s.tot = 3;
    s.sql = 5;
    s.voice = 1;
    s.radio = 1;
    s.ani = 1;
    s.alarmSound = 1;
    s.channTotal = std::to_string(channelCount);
    s.tdr = 1;
    s.channMenu = 1;
    s.channInit = 1;
    s.mdfA = 2;
    s.mdfB = 1;
    s.dtmfst = 1;
    s.abr = 3;
    s.ring = 5;
    s.pttLt = 10;
    s.beep = 1;
    s.save = 3;
    s.pf1 = 2;
    s.pf2 = 1;
    s.wtLed = 3;
    s.rxLed = 1;
    s.txLed = 2;
    s.password = kDefaultPassword;
    // The limit boxes take the band ends as text, such as "136" and "174". On encode, the
    // whole-value rule stores 136 as the bytes 1 and 0x36.
    s.pvfoD0 = platform::CStr(bandLowMHz);
    s.pvfoD1 = platform::CStr(bandHighMHz - 1);
    s.pvfoT0 = s.pvfoD0;
    s.pvfoT1 = s.pvfoD1;
    return s;
}

EarlyImage encodeEarlyImage(const EarlySettings& s) {
    Record record{};
    for (const auto& f : kListFields) record[static_cast<std::size_t>(f.offset)] = fields::listByte(s.*f.field);
    for (const auto& f : kBoxFields)
        record[static_cast<std::size_t>(f.offset)] = fields::checkByte(s.*f.field);
    // The flag byte starts from band B's bit and then ORs in each set flag: band B with channel
    // menu and radio gives 0x80 | 0x01 | 0x10 = 0x91.
    int flags = s.bandB ? kBandBBit : 0;
    for (const auto& b : kFlagBits)
        if (s.*b.field != 0) flags |= b.mask;
    record[kFlagOffset] = flags;
    record[kModeOffset] = s.optionChann ? 1 : 0;
    record[kCountOffset] = fields::encodeCountByte(s.channTotal);
    const auto password = fields::encodePassword(s.password);
    std::copy(password.begin(), password.end(), record.begin() + kPasswordOffset);
    const auto limits = limitFields();
    for (std::size_t i = 0; i < limits.size(); ++i) {
        // WholeValue stores "66" as 066 (bytes 0 and 0x66), so a decode gives back "066", not
        // "66".
        const auto pair = fields::encodeLimitPair(s.*limits[i], options::LimitRule::WholeValue);
        record[kLimitOffset + 2 * i] = pair[0];
        record[kLimitOffset + 2 * i + 1] = pair[1];
    }

    EarlyImage rows{};
    // The 64 record bytes fill exactly rows 0..3; byte 42, for example, lands in row 2, column 10.
    for (std::size_t k = 0; k < record.size(); ++k) rows[k / 16][k % 16] = record[k];
    encodeVfo(s.vfoA, rows[kWriteVfoRow], rows[kWriteVfoRow + 1]);
    encodeVfo(s.vfoB, rows[kWriteVfoRow + 2], rows[kWriteVfoRow + 3]);
    return rows;
}

EarlySettings decodeEarlyImage(const EarlyImage& rows, int vfoRow) {
    Record record{};
    for (std::size_t k = 0; k < record.size(); ++k) record[k] = rows[k / 16][k % 16];
    EarlySettings s;
    for (const auto& f : kListFields)
        s.*f.field = fields::listIndexOfByte(record[static_cast<std::size_t>(f.offset)], earlyItemCount(f.list));
    for (const auto& f : kBoxFields)
        s.*f.field = fields::checkedOfByte(record[static_cast<std::size_t>(f.offset)]) ? 1 : 0;
    const int flags = record[kFlagOffset];
    for (const auto& b : kFlagBits) s.*b.field = (flags & b.mask) ? 1 : 0;
    s.bandB = (flags & kBandBBit) != 0;
    s.optionChann = record[kModeOffset] != 0;
    s.channTotal = fields::decodeCountText(record[kCountOffset]);
    // Each byte's decimal text is joined, so bytes 1,2,3,4,5,6 give "123456"; a byte above 9 adds
    // more than one character.
    s.password = fields::decodePassword(std::span<const int, 6>(record.data() + kPasswordOffset, 6));
    const auto limits = limitFields();
    for (std::size_t i = 0; i < limits.size(); ++i)
        s.*limits[i] = fields::decodeLimitPair(record[kLimitOffset + 2 * i], record[kLimitOffset + 2 * i + 1]);
    // vfoRow must leave room for four rows, so it can be at most 12. kReadVfoRow 10 reads rows
    // 10..13, and kWriteVfoRow 6 reads rows 6..9.
    const auto r = static_cast<std::size_t>(vfoRow);
    s.vfoA = decodeVfo(rows[r], rows[r + 1]);
    s.vfoB = decodeVfo(rows[r + 2], rows[r + 3]);
    return s;
}

}  // namespace editors::options_early
