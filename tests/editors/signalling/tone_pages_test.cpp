// Four read replies make one memory page of 16 lines of 16 bytes.
#include "editors/signalling/tone_pages.h"

#include <gtest/gtest.h>

namespace {

using editors::signalling::CopyBlocksToPage;
using editors::signalling::TonePage;

// Reply row r, byte p holds a value telling both apart.
radiolink::ReplyRows numberedRows() {
    radiolink::ReplyRows rows{};
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t p = 0; p < rows[r].size(); ++p) rows[r][p] = static_cast<std::uint8_t>(r * 3 + p);
    return rows;
}

TEST(CopyBlocksToPage, TakesTheDataBytesOfFourRepliesInOrder) {
    const auto rows = numberedRows();
    for (int first : {2, 6, 10, 14, 18}) {
        TonePage page{};
        CopyBlocksToPage(rows, first, page);
        // Reply row `first`, data byte 0 (reply byte 5) is line 0, byte 0;
        // row first + 3, data byte 63 (reply byte 68) is line 15, byte 15.
        EXPECT_EQ(page[0][0], rows[first][5]) << first;
        EXPECT_EQ(page[15][15], rows[first + 3][68]) << first;
        for (int k = 0; k < 4; ++k)
            for (int m = 0; m < 4; ++m)
                for (int b = 0; b < 16; ++b)
                    ASSERT_EQ(page[4 * k + m][b], rows[first + k][5 + 16 * m + b]) << first << " " << k << m << b;
    }
}

TEST(CopyBlocksToPage, FillsTheCallersPageWhole) {
    const auto rows = numberedRows();
    TonePage page;
    for (auto& line : page) line.fill(0xEE);
    CopyBlocksToPage(rows, 2, page);
    TonePage again;
    for (auto& line : again) line.fill(0x11);
    CopyBlocksToPage(rows, 2, again);
    EXPECT_EQ(page, again);
}

TEST(CopyBlocksToPage, RowsPastTheRepliesGiveZeroLines) {
    const auto rows = numberedRows();
    TonePage page;
    for (auto& line : page) line.fill(0xEE);
    CopyBlocksToPage(rows, 69, page);  // rows 69 and 70 exist, 71 and 72 do not
    EXPECT_EQ(page[7][15], rows[70][68]);
    for (int l = 8; l < 16; ++l)
        for (int b = 0; b < 16; ++b) EXPECT_EQ(page[l][b], 0) << l << " " << b;
}

}  // namespace
