// The alignment codec alone: the points each band shows, the check of a
// typed value, the rows the read replies fill and the frames of a write.
#include <gtest/gtest.h>

#include <vector>

#include "editors/alignment/alignment_codec.h"

namespace editors::alignment {
namespace {

// One expected band layout: an index into kBandRanges, the step between points, the frame caption,
// the index of the point that reaches the high limit, and the MHz numbers of points 0 to
// lastPoint, so `shown` needs lastPoint + 1 entries.
struct BandCase {
    int band;
    int step;
    const char* frame;
    int lastPoint;
    std::vector<int> shown;  // the numbers of points 0 to lastPoint
};

class BandPointsTest : public ::testing::TestWithParam<BandCase> {};

// Every one of the kPointsShown captions is checked: "<n>MHZ" up to lastPoint, empty after it,
// with unused(i) true only past lastPoint. For band 0, a step of 3 from 136 would give 175 at
// point 13, which is past 174, so point 13 shows 174 and point 14 is unused.
TEST_P(BandPointsTest, StepsFromTheLowLimitAndEndsOnTheHighOne) {
    const BandCase c = GetParam();
    const BandPoints p = bandPoints(kBandRanges[static_cast<std::size_t>(c.band)]);
    EXPECT_EQ(p.step, c.step);
    EXPECT_EQ(p.frameCaption, c.frame);
    ASSERT_TRUE(p.lastPoint.has_value());
    EXPECT_EQ(*p.lastPoint, c.lastPoint);
    for (int i = 0; i < kPointsShown; ++i) {
        // `shown` is read only up to lastPoint, so the points after it need no entry there.
        const std::string want = i <= c.lastPoint ? std::to_string(c.shown[static_cast<std::size_t>(i)]) + "MHZ" : "";
        EXPECT_EQ(p.captions[static_cast<std::size_t>(i)], want) << i;
        EXPECT_EQ(p.unused(i), i > c.lastPoint) << i;
    }
}

// Band 2 ends exactly on its limit (400 + 5 × 14 = 470). Bands 1 and 3 end with a short last step,
// 389 to 390 and 519 to 520.
INSTANTIATE_TEST_SUITE_P(
    Bands, BandPointsTest,
    ::testing::Values(
        BandCase{0, 3, " 136 - 174 MHZ ", 13, {136, 139, 142, 145, 148, 151, 154, 157, 160, 163, 166, 169, 172, 174}},
        BandCase{
            1, 3, " 350 - 390 MHZ ", 14, {350, 353, 356, 359, 362, 365, 368, 371, 374, 377, 380, 383, 386, 389, 390}},
        BandCase{
            2, 5, " 400 - 470 MHZ ", 14, {400, 405, 410, 415, 420, 425, 430, 435, 440, 445, 450, 455, 460, 465, 470}},
        BandCase{
            3, 3, " 480 - 520 MHZ ", 14, {480, 483, 486, 489, 492, 495, 498, 501, 504, 507, 510, 513, 516, 519, 520}}));

// These are ranges outside kBandRanges. The 3 MHz span steps by 1 and ends at point 3. In the wide
// one, point 14 is 14 × 67 = 938, still under 1000, so there is no last point and point 14 is
// used.
TEST(BandPoints, ANarrowBandStepsByOneAndAWideOneHasNoLastPoint) {
    const BandPoints narrow = bandPoints({100, 103});
    EXPECT_EQ(narrow.step, 1);
    EXPECT_EQ(narrow.lastPoint, 3);
    EXPECT_EQ(narrow.captions[3], "103MHZ");
    // (1000 / 15 + 0.9) rounds down to 67: 15 points never reach the limit.
    const BandPoints wide = bandPoints({0, 1000});
    EXPECT_EQ(wide.step, 67);
    EXPECT_FALSE(wide.lastPoint.has_value());
    EXPECT_FALSE(wide.unused(14));
    EXPECT_EQ(wide.captions[14], "938MHZ");
}

// Text typed into a value box, whether checkEntry takes it, and the value it gives when it does.
struct EntryCase {
    const char* text;
    bool accepted;
    int value;
};

class EntryCheck : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntryCheck, TakesDigitsWithinAByteOnly) {
    const EntryCase c = GetParam();
    const EntryVerdict v = checkEntry(c.text);
    EXPECT_EQ(v.accepted, c.accepted) << c.text;
    // A rejected entry's value is not compared.
    if (c.accepted) {
        EXPECT_EQ(v.value, c.value) << c.text;
    }
}

// Only spaces are trimmed, so a leading tab is refused. Leading zeros are fine, and empty or
// all-space text counts as 0. Only 0 to 255 is taken: too large (even beyond an int), signed,
// decimal, split by a space, lettered or full-width digits are all refused.
INSTANTIATE_TEST_SUITE_P(Entries, EntryCheck,
                         ::testing::Values(EntryCase{"  12  ", true, 12}, EntryCase{"007", true, 7},
                                           EntryCase{"", true, 0}, EntryCase{"   ", true, 0}, EntryCase{"0", true, 0},
                                           EntryCase{"255", true, 255}, EntryCase{"256", false, 0},
                                           EntryCase{"99999999999999999999", false, 0}, EntryCase{"-1", false, 0},
                                           EntryCase{"+1", false, 0}, EntryCase{"1.5", false, 0},
                                           EntryCase{"1 2", false, 0}, EntryCase{"a", false, 0},
                                           EntryCase{"12a", false, 0}, EntryCase{"\t12", false, 0},
                                           EntryCase{"１２", false, 0}));

// All 71 rows start zeroed. Rows 2 to 5 are first filled with 0xEE, so every byte outside offsets
// 5 to 68 of those rows is header filler.
std::vector<ReplyRow> replies() {
    // Reply row 2 + b carries block b; data byte j of it is (64 b + j) % 251,
    // its header a value the mapping must not take.
    std::vector<ReplyRow> rows(71);
    for (int b = 0; b < 4; ++b) {
        auto& r = rows[static_cast<std::size_t>(2 + b)];
        r.fill(0xEE);
        for (int j = 0; j < 64; ++j) r[static_cast<std::size_t>(5 + j)] = static_cast<std::uint8_t>((64 * b + j) % 251);
    }
    return rows;
}

// Cell (r, c) comes from block r / 4 (reply row 2 + r / 4), data byte 16 × (r % 4) + c. Row 5,
// column 3 is block 1, byte 19, value (64 + 19) % 251 = 83 = 16 × 5 + 3.
TEST(DecodeReplies, FillsRowsFourByFourFromTheDataBytesOfEachReply) {
    const AlignmentRows rows = decodeReplies(replies());
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) ASSERT_EQ(rows[r][c], (16 * r + c) % 251) << r << "," << c;
}

// Ticked, the range is rows 0 to 15 whatever the page; unticked, page p gives rows 4p to 4p + 3.
TEST(DecodeReplies, TakesAllRowsWhenTickedAndThePageOnShowOtherwise) {
    EXPECT_EQ(decodedRows(true, 2).first, 0);
    EXPECT_EQ(decodedRows(true, 2).last, 15);
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(decodedRows(false, p).first, 4 * p);
        EXPECT_EQ(decodedRows(false, p).last, 4 * p + 3);
    }
}

struct PlanCase {
    bool all;
    int page;
    std::vector<WriteStep> steps;
};

class WritePlanTest : public ::testing::TestWithParam<PlanCase> {};

// The plan must match in length and, step by step, in both address and row.
TEST_P(WritePlanTest, SendsEachRowToItsOwnBlock) {
    const PlanCase c = GetParam();
    const auto plan = writePlan(c.all, c.page);
    ASSERT_EQ(plan.size(), c.steps.size());
    for (std::size_t k = 0; k < plan.size(); ++k) {
        EXPECT_EQ(plan[k].address, c.steps[k].address) << k;
        EXPECT_EQ(plan[k].row, c.steps[k].row) << k;
    }
}

// Builds `count` steps with addresses 16 apart and rows rising by one: steps(0x1F40, 4, 4) gives
// 0x1F40/4, 0x1F50/5, 0x1F60/6, 0x1F70/7.
std::vector<WriteStep> steps(std::uint16_t from, int firstRow, int count) {
    std::vector<WriteStep> out;
    for (int k = 0; k < count; ++k) out.push_back({static_cast<std::uint16_t>(from + 16 * k), firstRow + k});
    return out;
}

// Ticked, all 16 rows go from 0x1F00 whatever the page. Unticked, page p sends 4 rows from 0x1F00
// + 64p, so page 3 sends rows 12 to 15 from 0x1FC0.
INSTANTIATE_TEST_SUITE_P(Plans, WritePlanTest,
                         ::testing::Values(PlanCase{true, 0, steps(0x1F00, 0, 16)},
                                           PlanCase{true, 3, steps(0x1F00, 0, 16)},
                                           PlanCase{false, 0, steps(0x1F00, 0, 4)},
                                           PlanCase{false, 1, steps(0x1F40, 4, 4)},
                                           PlanCase{false, 3, steps(0x1FC0, 12, 4)}));

}  // namespace
}  // namespace editors::alignment
