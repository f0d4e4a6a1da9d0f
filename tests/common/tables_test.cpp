#include "common/tables.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

using common::SharedState;

// Each test builds its own state, so tables filled by one test are never seen by another.
std::unique_ptr<SharedState> freshState() { return std::make_unique<SharedState>(); }

// ---- ToneCodeList ----

struct ToneEntry {
    int index;
    const char* text;
};

class ToneCodeListTest : public ::testing::TestWithParam<ToneEntry> {};

TEST_P(ToneCodeListTest, EntryHoldsItsTone) {
    auto s = freshState();
    common::BuildToneTables(*s);
    EXPECT_EQ(s->ToneCodeList[GetParam().index], GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, ToneCodeListTest,
                         ::testing::Values(ToneEntry{0, "OFF"}, ToneEntry{1, "67.0"}, ToneEntry{13, "100.0"},
                                           ToneEntry{50, "254.1"}, ToneEntry{51, "D023N"}, ToneEntry{52, "D025N"},
                                           ToneEntry{155, "D754N"}, ToneEntry{156, "D023I"},
                                           ToneEntry{157, "D025I"}, ToneEntry{260, "D754I"},
                                           ToneEntry{261, ""}, ToneEntry{2300, ""}));

TEST(ToneCodeListTableTest, InvertedCodesMirrorNormalOnes) {
    auto s = freshState();
    common::BuildToneTables(*s);
    for (int k = 0; k < common::kDcsCount; ++k) {
        std::string normal = s->ToneCodeList[51 + k];
        std::string inverted = s->ToneCodeList[156 + k];
        // The length is asserted first, so back() and substr(0, 4) run on a five-character code.
        ASSERT_EQ(normal.size(), 5u) << k;
        EXPECT_EQ(normal.back(), 'N') << k;
        EXPECT_EQ(inverted.back(), 'I') << k;
        EXPECT_EQ(normal.substr(0, 4), inverted.substr(0, 4)) << k;
    }
}

TEST(ToneCodeListTableTest, EveryEntryInUseIsDistinctAndUnpadded) {
    auto s = freshState();
    common::BuildToneTables(*s);
    std::set<std::string> seen;
    // Every entry below kToneCodeCount must be filled and carry no leading or trailing blank.
    // set::insert returns false on a repeat, which flags a duplicate.
    for (int k = 0; k < common::kToneCodeCount; ++k) {
        const std::string& t = s->ToneCodeList[k];
        ASSERT_FALSE(t.empty()) << k;
        EXPECT_NE(t.front(), ' ') << k;
        EXPECT_NE(t.back(), ' ') << k;
        EXPECT_TRUE(seen.insert(t).second) << "duplicate " << t;
    }
}

TEST(ToneCodeListTableTest, CtcssTonesRiseAndCarryOneDecimal) {
    auto s = freshState();
    common::BuildToneTables(*s);
    double previous = 0;
    for (int k = 1; k <= common::kCtcssCount; ++k) {
        const std::string& t = s->ToneCodeList[k];
        ASSERT_GE(t.size(), 3u);
        // The second-last character must be the point, meaning exactly one decimal digit, as in
        // "67.0". stod then checks that each tone is above the one before.
        EXPECT_EQ(t[t.size() - 2], '.') << t;
        double value = std::stod(t);
        EXPECT_GT(value, previous) << t;
        previous = value;
    }
}

// ---- Model table ----

struct ModelRow {
    int index;
    const char* name;
    int low;
    int highPlusOne;
};

class ModelTableTest : public ::testing::TestWithParam<ModelRow> {};

// BandIndex is set before building, because the builder copies that row's two limits into
// BandLowMHz and BandHighMHz.
TEST_P(ModelTableTest, RowAndBandInForce) {
    const ModelRow& row = GetParam();
    auto s = freshState();
    s->BandIndex = static_cast<std::int16_t>(row.index);
    common::BuildModelTable(*s);
    EXPECT_EQ(s->ModelNames[row.index], row.name);
    EXPECT_EQ(s->BandLimits[row.index][0], row.low);
    EXPECT_EQ(s->BandLimits[row.index][1], row.highPlusOne);
    EXPECT_EQ(s->BandLowMHz, row.low);
    EXPECT_EQ(s->BandHighMHz, row.highPlusOne);
}

// One case for each of the seven filled rows, 0 to 6.
INSTANTIATE_TEST_SUITE_P(AllModels, ModelTableTest,
                         ::testing::Values(ModelRow{0, "RT05-VHF1", 136, 175}, ModelRow{1, "RT05-UHF1", 244, 247},
                                           ModelRow{2, "RT05-UHF2", 350, 391}, ModelRow{3, "RT05-UHF3", 400, 471},
                                           ModelRow{4, "RT05-UHF4", 450, 521}, ModelRow{5, "RT05-FULL", 100, 701},
                                           ModelRow{6, "RT05-4411", 66, 89}));

// BandLimits and ModelNames have 11 rows, so rows 7..10 exist but must stay empty and zero.
TEST(ModelTableEdgeTest, UnusedRowsStayEmpty) {
    auto s = freshState();
    s->BandIndex = 3;
    common::BuildModelTable(*s);
    for (int k = 7; k <= 10; ++k) {
        EXPECT_TRUE(s->ModelNames[k].empty()) << k;
        EXPECT_EQ(s->BandLimits[k][0], 0) << k;
        EXPECT_EQ(s->BandLimits[k][1], 0) << k;
    }
}

TEST(ModelTableEdgeTest, IndexOutsideTheTableLeavesTheBandAlone) {
    // -1, 11 and 300 all lie outside rows 0..10. The preset band is kept, yet the name table is
    // still built, as row 3 shows.
    for (std::int16_t index : {std::int16_t{-1}, std::int16_t{11}, std::int16_t{300}}) {
        auto s = freshState();
        s->BandLowMHz = 136;
        s->BandHighMHz = 175;
        s->BandIndex = index;
        common::BuildModelTable(*s);
        EXPECT_EQ(s->BandLowMHz, 136) << index;
        EXPECT_EQ(s->BandHighMHz, 175) << index;
        EXPECT_EQ(s->ModelNames[3], "RT05-UHF3");
    }
}

// ---- Language texts ----

TEST(LanguageTextsTest, ChineseSet) {
    auto s = freshState();
    s->LanguageChinese = true;
    common::LoadLanguageTexts(*s);
    EXPECT_EQ(s->AboutTexts[4], "确定");
    EXPECT_EQ(s->AboutTexts[5], "系统信息(&S)...");
    EXPECT_EQ(s->ResponseTexts, (std::array<std::string, 4>{"0.无", "1.提醒", "2.回复", "3.提醒并回"}));
    EXPECT_EQ(s->FunctionTexts, (std::array<std::string, 9>{"0.通话", "1.主叫", "2.被叫", "3.监听", "4.巡查", "5.报警",
                                                              "6.遥晕", "7.遥毙", "8.开机"}));
}

TEST(LanguageTextsTest, EnglishSet) {
    auto s = freshState();
    s->LanguageChinese = false;
    common::LoadLanguageTexts(*s);
    EXPECT_EQ(s->AboutTexts[4], "Confirm");
    EXPECT_EQ(s->AboutTexts[5], "System Information(&S)...");
    EXPECT_EQ(s->ResponseTexts,
              (std::array<std::string, 4>{"0.None", "1.Alert", "2.Transpond", "3.Alert+Transpond"}));
    // The trailing blank in "4.Inspection " is part of the expected text and is compared exactly.
    EXPECT_EQ(s->FunctionTexts,
              (std::array<std::string, 9>{"0.Open Speak", "1.Primary Caller ID", "2.Secondary Caller ID", "3.Monitor",
                                          "4.Inspection ", "5.Emergency", "6.Stun", "7.Kill", "8.Revive"}));
}

// Switching language twice must leave only the latest language's texts, so every entry is
// rewritten on each call.
TEST(LanguageTextsTest, SwitchingOverwritesEveryEntry) {
    auto s = freshState();
    s->LanguageChinese = true;
    common::LoadLanguageTexts(*s);
    s->LanguageChinese = false;
    common::LoadLanguageTexts(*s);
    EXPECT_EQ(s->FunctionTexts[4], "4.Inspection ");
    s->LanguageChinese = true;
    common::LoadLanguageTexts(*s);
    EXPECT_EQ(s->FunctionTexts[4], "4.巡查");
    EXPECT_EQ(s->ResponseTexts[3], "3.提醒并回");
    EXPECT_EQ(s->AboutTexts[4], "确定");
}

TEST(LanguageTextsTest, AboutLinesFilledInBothLanguagesAndDiffer) {
    for (bool chinese : {true, false}) {
        auto s = freshState();
        s->LanguageChinese = chinese;
        common::LoadLanguageTexts(*s);
        for (int k = 0; k < 6; ++k) EXPECT_FALSE(s->AboutTexts[k].empty()) << chinese << " " << k;
    }
    auto zh = freshState();
    zh->LanguageChinese = true;
    common::LoadLanguageTexts(*zh);
    auto en = freshState();
    // A fresh state has LanguageChinese false, so this loads the English set.
    common::LoadLanguageTexts(*en);
    // Only the first four about lines must differ between languages; the last two are checked per
    // language in the tests above.
    for (int k = 0; k < 4; ++k) EXPECT_NE(zh->AboutTexts[k], en->AboutTexts[k]) << k;
}

// ---- Option offsets, tone period unit ----

TEST(OptionOffsetsTest, EachEntryNamesItsOwnOffset) {
    auto s = freshState();
    common::InitOptionOffsets(*s);
    // All 61 entries, 0 through 60, hold their own index.
    for (int k = 0; k <= 60; ++k) EXPECT_EQ(s->OptionOffsets[k], k);
}

TEST(TonePeriodUnitTest, IsTheNearestDoubleToItsDecimal) {
    // Exact double equality with the parsed decimal, so the constant must be written as that
    // decimal, not worked out from other values.
    EXPECT_EQ(common::kTonePeriodUnit, std::stod("0.000434028"));
}

// ---- Alignment defaults ----

struct AlignmentCase {
    int row;
    int col;
    int value;
};

class AlignmentDefaultsTest : public ::testing::TestWithParam<AlignmentCase> {};

// Rows 0-3 hold 201 + c, rows 4-7 hold 101 + c, and rows 8-11 hold 51 + c. Rows 12-15 start at 5,
// 55, 105 and 155 and rise by 5 per column. Row 14, column 15, for example, gives 105 + 5*15 =
// 180.
TEST_P(AlignmentDefaultsTest, CellFollowsTheRule) {
    auto s = freshState();
    common::FillAlignmentDefaults(*s);
    EXPECT_EQ(s->AlignmentDefaults[GetParam().row][GetParam().col], GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    RowGroups, AlignmentDefaultsTest,
    ::testing::Values(
        // transmit power high: 201 + c
        AlignmentCase{0, 0, 201}, AlignmentCase{3, 15, 216}, AlignmentCase{2, 7, 208},
        // transmit power low: 101 + c
        AlignmentCase{4, 0, 101}, AlignmentCase{7, 15, 116},
        // modulation: 51 + c
        AlignmentCase{8, 0, 51}, AlignmentCase{11, 15, 66},
        // receive tuning: one row per band, step 5
        AlignmentCase{12, 0, 5}, AlignmentCase{12, 15, 80}, AlignmentCase{13, 0, 55}, AlignmentCase{13, 1, 60},
        AlignmentCase{14, 0, 105}, AlignmentCase{14, 15, 180}, AlignmentCase{15, 0, 155},
        AlignmentCase{15, 15, 230}));

// Row 16 and column 16 are preset to 77 and must survive, because the builder writes only the
// 0..15 by 0..15 block.
TEST(AlignmentDefaultsEdgeTest, RowAndColumnSixteenKeepTheirValues) {
    auto s = freshState();
    for (int k = 0; k <= 16; ++k) {
        s->AlignmentDefaults[16][k] = 77;
        s->AlignmentDefaults[k][16] = 77;
    }
    common::FillAlignmentDefaults(*s);
    for (int k = 0; k <= 16; ++k) {
        EXPECT_EQ(s->AlignmentDefaults[16][k], 77) << k;
        EXPECT_EQ(s->AlignmentDefaults[k][16], 77) << k;
    }
}

// The largest default, 230 in row 15, column 15, still fits 0..255.
TEST(AlignmentDefaultsEdgeTest, EveryDefaultFitsAByte) {
    auto s = freshState();
    common::FillAlignmentDefaults(*s);
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) {
            EXPECT_GE(s->AlignmentDefaults[r][c], 0);
            EXPECT_LE(s->AlignmentDefaults[r][c], 255);
        }
}

}  // namespace
