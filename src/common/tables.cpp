/*
 * Holds the fixed data behind the shared value tables (tone labels, model bands, the user texts in
 * two languages and the alignment default rules) and copies it into a SharedState on request. Each
 * procedure writes only its own fields. Two of them also read the state: BuildModelTable uses
 * BandIndex and LoadLanguageTexts uses LanguageChinese, so those must be set before the call that
 * depends on them.
 */
#include "common/tables.h"

#include <cstddef>
#include <string_view>

namespace common {

namespace {

// CTCSS tones in Hz, as shown.
constexpr std::array<std::string_view, kCtcssCount> kCtcssTones{
    "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
    "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3",
    "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9",
    "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5",
    "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1"};

// DCS codes in list order; each appears once with N and once with I.
constexpr std::array<std::string_view, kDcsCount> kDcsCodes{
    "023", "025", "026", "031", "032", "036", "043", "047", "051", "053", "054", "065", "071", "072", "073",
    "074", "114", "115", "116", "122", "125", "131", "132", "134", "143", "145", "152", "155", "156", "162",
    "165", "172", "174", "205", "212", "223", "225", "226", "243", "244", "245", "246", "251", "252", "255",
    "261", "263", "265", "266", "271", "274", "306", "311", "315", "325", "331", "332", "343", "346", "351",
    "356", "364", "365", "371", "411", "412", "413", "423", "431", "432", "445", "446", "452", "454", "455",
    "462", "464", "465", "466", "503", "506", "516", "523", "526", "532", "546", "565", "606", "612", "624",
    "627", "631", "632", "645", "654", "662", "664", "703", "712", "723", "731", "732", "734", "743", "754"};

// One model's name and band in whole MHz; BuildModelTable stores topMHz + 1, not topMHz, as the
// band's upper limit.
struct ModelEntry {
    std::string_view name;
    std::int16_t lowMHz;
    std::int16_t topMHz;  // the highest frequency is top + 0.9875 MHz
};

// The position in this list is the model index that BandIndex selects; the seven entries fill
// ModelNames and BandLimits rows 0..6.
constexpr std::array<ModelEntry, 7> kModels{{
    {"RT05-VHF1", 136, 174},
    {"RT05-UHF1", 244, 246},
    {"RT05-UHF2", 350, 390},
    {"RT05-UHF3", 400, 470},
    {"RT05-UHF4", 450, 520},
    {"RT05-FULL", 100, 700},
    {"RT05-4411", 66, 88},
}};

// Both languages hold the same number of each kind of text, so the same copy calls serve either
// one.
struct LanguageTexts {
    std::array<std::string_view, 6> about;
    std::array<std::string_view, 4> response;
    std::array<std::string_view, 9> function;
};

const LanguageTexts kChineseTexts{
    {"KESTRA 对讲机编程软件", "版本 KT09001  版权所有", "KESTRA 软件设计组",
     "警告：本软件受版权法保护。未经许可复制或分发本软件的全部或部分，将承担法律责任。", "确定",
     "系统信息(&S)..."},
    {"0.无", "1.提醒", "2.回复", "3.提醒并回"},
    {"0.通话", "1.主叫", "2.被叫", "3.监听", "4.巡查", "5.报警", "6.遥晕", "7.遥毙", "8.开机"},
};

const LanguageTexts kEnglishTexts{
    {"KESTRA Radio Programming Software", "Version KT09001  All rights reserved",
     "Designed by the KESTRA software group",
     "Warning: this program is protected by copyright law. Copying or distributing it, in whole or in part, "
     "without permission is prohibited.",
     "Confirm", "System Information(&S)..."},
    {"0.None", "1.Alert", "2.Transpond", "3.Alert+Transpond"},
    {"0.Open Speak", "1.Primary Caller ID", "2.Secondary Caller ID", "3.Monitor", "4.Inspection ", "5.Emergency",
     "6.Stun", "7.Kill", "8.Revive"},
};

// Alignment defaults: row r, column c holds base + step * c.
struct AlignmentRule {
    std::int16_t base;
    std::int16_t step;
};

// Four rows per group, one row per band, in the order of the alignment pages (row = 4 page +
// band). For example, row 13 column 2 gives 55 + 5 * 2 = 65, and row 0 column 15 gives 201 + 15 =
// 216.
constexpr std::array<AlignmentRule, 16> kAlignmentRules{{
    {201, 1}, {201, 1}, {201, 1}, {201, 1},  // transmit power high
    {101, 1}, {101, 1}, {101, 1}, {101, 1},  // transmit power low
    {51, 1},  {51, 1},  {51, 1},  {51, 1},   // modulation
    {5, 5},   {55, 5},  {105, 5}, {155, 5},  // receive tuning
}};

// N is taken from both arrays at once, so copying between tables of different lengths does not
// compile.
template <std::size_t N>
void copyTexts(std::array<std::string, N>& to, const std::array<std::string_view, N>& from) {
    for (std::size_t i = 0; i < N; ++i) to[i] = std::string(from[i]);
}

}  // namespace

// Entries are stored trimmed: every user of the list trims before comparing
// or showing, so padding would only be carried around to be cut off again.
void BuildToneTables(SharedState& s) {
    // k ends at 261 (kToneCodeCount): entry 0 is OFF, 1..50 are CTCSS, 51..155 are DCS with N and
    // 156..260 are DCS with I. Entries above 260 are not touched.
    std::size_t k = 0;
    s.ToneCodeList[k++] = "OFF";
    for (auto tone : kCtcssTones) s.ToneCodeList[k++] = std::string(tone);
    for (char polarity : {'N', 'I'}) {
        for (auto code : kDcsCodes) s.ToneCodeList[k++] = "D" + std::string(code) + polarity;
    }
}

void BuildModelTable(SharedState& s) {
    for (std::size_t i = 0; i < kModels.size(); ++i) {
        s.ModelNames[i] = std::string(kModels[i].name);
        s.BandLimits[i][0] = kModels[i].lowMHz;
        // The stored limit is one past the top whole MHz; model 0 gives 136 and 175.
        s.BandLimits[i][1] = static_cast<std::int16_t>(kModels[i].topMHz + 1);
    }
    // An index outside the table leaves the band in force as it is.
    if (s.BandIndex >= 0 && static_cast<std::size_t>(s.BandIndex) < s.BandLimits.size()) {
        s.BandLowMHz = s.BandLimits[s.BandIndex][0];
        s.BandHighMHz = s.BandLimits[s.BandIndex][1];
    }
}

void LoadLanguageTexts(SharedState& s) {
    // The language is read at call time, so a later change of LanguageChinese takes effect only
    // after another call.
    const LanguageTexts& texts = s.LanguageChinese ? kChineseTexts : kEnglishTexts;
    copyTexts(s.AboutTexts, texts.about);
    copyTexts(s.ResponseTexts, texts.response);
    copyTexts(s.FunctionTexts, texts.function);
}

void InitOptionOffsets(SharedState& s) {
    for (std::size_t k = 0; k < s.OptionOffsets.size(); ++k) s.OptionOffsets[k] = static_cast<std::int16_t>(k);
}

void FillAlignmentDefaults(SharedState& s) {
    for (std::size_t row = 0; row < kAlignmentRules.size(); ++row) {
        // Only columns 0..15 are written, matching the 16 rules; every value stays within 5..230.
        for (std::size_t col = 0; col < 16; ++col) {
            s.AlignmentDefaults[row][col] =
                static_cast<std::int16_t>(kAlignmentRules[row].base + kAlignmentRules[row].step * static_cast<int>(col));
        }
    }
}

}  // namespace common
