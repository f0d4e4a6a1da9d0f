/*
 * Pins the shape of SharedState. Compile-time checks fix each std::array's extent and the types of
 * several fields, so changing a size or an integer width breaks the build. Run-time tests check
 * that a newly built state has every numeric array zeroed, every string empty and every flag
 * false, and that two instances keep separate storage.
 */
#include "common/shared_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <type_traits>

namespace {

using common::SharedState;

// Bounds the windows index up to; a smaller array would be written past.
static_assert(std::tuple_size_v<decltype(SharedState::WriteImage)> == 261);
// tuple_size on value_type gives the column count. WriteImage is therefore 261 by 51, and
// [260][50] is its last cell.
static_assert(std::tuple_size_v<decltype(SharedState::WriteImage)::value_type> == 51);
static_assert(std::tuple_size_v<decltype(SharedState::RxBlockBuffer)> == 71);
static_assert(std::tuple_size_v<decltype(SharedState::RxBlockBuffer)::value_type> == 71);
static_assert(std::tuple_size_v<decltype(SharedState::RxNameBuffer)> == 71);
static_assert(std::tuple_size_v<decltype(SharedState::RxNameBuffer)::value_type> == 71);
static_assert(std::tuple_size_v<decltype(SharedState::HandshakeBytes)> == 10);
static_assert(std::tuple_size_v<decltype(SharedState::ModelNames)> == 11);
static_assert(std::tuple_size_v<decltype(SharedState::BandLimits)> == 11);
static_assert(std::tuple_size_v<decltype(SharedState::AboutTexts)> == 6);
static_assert(std::tuple_size_v<decltype(SharedState::ResponseTexts)> == 4);
static_assert(std::tuple_size_v<decltype(SharedState::FunctionTexts)> == 9);
static_assert(std::tuple_size_v<decltype(SharedState::ToneCodeList)> == 2301);
static_assert(std::tuple_size_v<decltype(SharedState::AlignmentTable)> == 17);
static_assert(std::tuple_size_v<decltype(SharedState::AlignmentTable)::value_type> == 17);
static_assert(std::tuple_size_v<decltype(SharedState::AlignmentDefaults)> == 17);
static_assert(std::tuple_size_v<decltype(SharedState::OptionOffsets)> == 61);
static_assert(std::tuple_size_v<decltype(SharedState::PageBuffer)> == 16);
static_assert(std::tuple_size_v<decltype(SharedState::FiveToneFreqText)::value_type> == 16);

// "integer" is a signed 16-bit value: arithmetic on these must wrap and
// compare as the windows expect.
static_assert(std::is_same_v<decltype(SharedState::WriteImage)::value_type::value_type, std::int16_t>);
static_assert(std::is_same_v<decltype(SharedState::ChannelCount), std::int16_t>);
static_assert(std::is_same_v<decltype(SharedState::CommPortNumber), std::int16_t>);
static_assert(std::is_same_v<decltype(SharedState::BaseAddrHi), std::uint8_t>);
static_assert(std::is_same_v<decltype(SharedState::BandLowMHz), double>);

// Works on any range of ranges, such as a 2-D std::array, comparing every element with 0. A grid
// with no elements counts as all zero.
template <typename GridT>
bool allZero(const GridT& grid) {
    return std::all_of(grid.begin(), grid.end(), [](const auto& row) {
        return std::all_of(row.begin(), row.end(), [](auto v) { return v == 0; });
    });
}

TEST(SharedStateTest, FreshStateIsZeroFalseAndEmpty) {
    // Dirty the heap first so a missing initialiser shows up as garbage.
    {
        // The block is filled with 0xA5 and freed just before the state is allocated, so the
        // allocator may hand back those same bytes. A value left without initialisation would then
        // read as 0xA5.
        auto junk = std::make_unique<unsigned char[]>(sizeof(SharedState));
        std::fill_n(junk.get(), sizeof(SharedState), 0xA5);
    }
    auto s = std::make_unique<SharedState>();

    EXPECT_TRUE(allZero(s->WriteImage));
    EXPECT_TRUE(allZero(s->RxBlockBuffer));
    EXPECT_TRUE(allZero(s->RxNameBuffer));
    EXPECT_TRUE(allZero(s->BandLimits));
    EXPECT_TRUE(allZero(s->AlignmentTable));
    EXPECT_TRUE(allZero(s->AlignmentDefaults));
    EXPECT_TRUE(allZero(s->PageBuffer));
    EXPECT_TRUE(allZero(s->FiveToneFreqLo));
    EXPECT_TRUE(allZero(s->FiveToneFreqHi));
    EXPECT_TRUE(allZero(s->FiveToneDivLo));
    EXPECT_TRUE(allZero(s->FiveToneDivHi));
    // One-dimensional arrays are checked element by element, since allZero expects a grid of rows.
    EXPECT_TRUE(std::all_of(s->HandshakeBytes.begin(), s->HandshakeBytes.end(), [](auto b) { return b == 0; }));
    EXPECT_TRUE(std::all_of(s->OptionOffsets.begin(), s->OptionOffsets.end(), [](auto v) { return v == 0; }));
    // String arrays count as empty, not zero.
    EXPECT_TRUE(std::all_of(s->ToneCodeList.begin(), s->ToneCodeList.end(), [](auto& t) { return t.empty(); }));
    EXPECT_TRUE(std::all_of(s->ModelNames.begin(), s->ModelNames.end(), [](auto& t) { return t.empty(); }));
    EXPECT_TRUE(std::all_of(s->AboutTexts.begin(), s->AboutTexts.end(), [](auto& t) { return t.empty(); }));
    EXPECT_TRUE(std::all_of(s->FunctionTexts.begin(), s->FunctionTexts.end(), [](auto& t) { return t.empty(); }));
    EXPECT_TRUE(std::all_of(s->ResponseTexts.begin(), s->ResponseTexts.end(), [](auto& t) { return t.empty(); }));
    // FiveToneFreqText is a 2-D array of strings, so each row is scanned on its own.
    for (const auto& row : s->FiveToneFreqText) {
        EXPECT_TRUE(std::all_of(row.begin(), row.end(), [](auto& t) { return t.empty(); }));
    }

    EXPECT_FALSE(s->NamePhase);
    EXPECT_EQ(s->BaseAddrHi, 0);
    EXPECT_EQ(s->BaseAddrLo, 0);
    EXPECT_EQ(s->CommPortNumber, 0);
    EXPECT_FALSE(s->PortOpenFailed);
    EXPECT_EQ(s->BandIndex, 0);
    EXPECT_EQ(s->BandLowMHz, 0.0);
    EXPECT_EQ(s->BandHighMHz, 0.0);
    EXPECT_EQ(s->BandALow, 0.0);
    EXPECT_EQ(s->BandAHigh, 0.0);
    EXPECT_EQ(s->BandBLow, 0.0);
    EXPECT_EQ(s->BandBHigh, 0.0);
    EXPECT_EQ(s->ChannelCount, 0);
    EXPECT_FALSE(s->LanguageChinese);
    EXPECT_EQ(s->TonePeriodUnit, 0.0);
    EXPECT_TRUE(s->ChosenFileName.empty());
    EXPECT_FALSE(s->SettingsOpenRequest);
    EXPECT_FALSE(s->SettingsSaveRequest);
    EXPECT_FALSE(s->ChannelOpenRequest);
    EXPECT_FALSE(s->ChannelSaveRequest);
}

// The last image cell, the first tone string and one flag are written in one state only. The other
// state still reads zero, empty and false, so these members belong to each instance.
TEST(SharedStateTest, TwoStatesShareNothing) {
    auto a = std::make_unique<SharedState>();
    auto b = std::make_unique<SharedState>();
    a->WriteImage[260][50] = 255;
    a->ToneCodeList[0] = "OFF";
    a->ChannelOpenRequest = true;
    EXPECT_EQ(b->WriteImage[260][50], 0);
    EXPECT_TRUE(b->ToneCodeList[0].empty());
    EXPECT_FALSE(b->ChannelOpenRequest);
}

}  // namespace
