/*
 * Tests the option image helpers: copying radio reply blocks into the 16 image rows, the rows a
 * write sends, and the write-address table shared with the link engine. It also covers saving and
 * loading .menu files, which must change nothing on a bad file. The list-selection guards and the
 * generated and fixed item lists are tested too. MenuFileTest gives each file test a temporary
 * folder through support::TempFolder.
 */
#include "editors/options/option_image.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/shared_state.h"
#include "common/tables.h"
#include "editors/options/option_lists.h"
#include "link/engine_params.h"
#include "link/settings_write_addresses.h"
#include "support/temp_folder.h"

namespace {

using namespace editors::options;

// Each reply cell holds r * 16 + c, truncated to 8 bits, so its origin can be traced. The image
// starts at -1 so any cell left uncopied shows. Image row n takes 16 bytes of reply {2, 3, 5, 6}[n
// / 4], starting at column 5 + 16 * (n % 4). For example, row 5 column 0 reads reply 3 column 21,
// which is 69.
TEST(OptionImageTest, RepliesTwoThreeFiveAndSixFillTheSixteenRowsAndRowFourIsNeverCopied) {
    radiolink::ReplyRows replies{};
    for (int r = 0; r < 71; ++r)
        for (int c = 0; c < 71; ++c) replies[r][c] = static_cast<std::uint8_t>(r * 16 + c);
    ImageRows image{};
    for (auto& row : image) row.fill(-1);
    copyReplyBlocks(replies, image);
    const int replyOf[4] = {2, 3, 5, 6};
    for (int row = 0; row < 16; ++row)
        for (int c = 0; c < 16; ++c)
            EXPECT_EQ(image[row][c], static_cast<std::uint8_t>(replyOf[row / 4] * 16 + 5 + 16 * (row % 4) + c));
}

// Both settings rows write through kSettingsWriteAddresses, and lastWriteBlock is that table's
// last index.
TEST(OptionImageTest, BothSettingsRowsShareOneWriteAddressTable) {
    const auto& option = radiolink::engineParams(radiolink::TransferWindow::Option);
    EXPECT_EQ(option.writeAddresses, std::vector<std::uint16_t>(radiolink::kSettingsWriteAddresses.begin(),
                                                                radiolink::kSettingsWriteAddresses.end()));
    EXPECT_EQ(option.lastWriteBlock + 1, static_cast<int>(radiolink::kSettingsWriteAddresses.size()));
}

// Rows are filled with r + 1 so a zero marks an uncopied row. Only rows 0–10 go to the write rows,
// and row 11 stays 0 though the image holds 12.
TEST(OptionImageTest, WriteRowsAreRowsZeroToTen) {
    ImageRows image{};
    for (int r = 0; r < 16; ++r) image[r].fill(r + 1);
    const radiolink::BlockRows rows = writeRowsOf(image);
    EXPECT_EQ(rows[0][0], 1);
    EXPECT_EQ(rows[10][15], 11);
    EXPECT_EQ(rows[11][0], 0);
}

struct MenuFileTest : ::testing::Test, support::TempFolder {
    MenuFileTest() : support::TempFolder("kestra_menu_") {}
};

// The values (r * 16 + c) % 256 all fit a byte. Each value is written spaced, as " 0  1  2" shows,
// with CRLF line ends. Only rows 0–11 are saved and loaded, so rows 12 and up keep their prefilled
// 7.
TEST_F(MenuFileTest, SaveWritesTwelveLinesAndLoadGivesThemBackLeavingRowsTwelveUp) {
    ImageRows image{};
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) image[r][c] = (r * 16 + c) % 256;
    ASSERT_TRUE(saveMenuFile(path("a.menu"), image).ok());
    const std::string text = read("a.menu");
    EXPECT_EQ(text.substr(0, 8), " 0  1  2");
    std::size_t lines = 0;
    for (std::size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 2)) ++lines;
    EXPECT_EQ(lines, 12u);

    ImageRows loaded{};
    for (auto& row : loaded) row.fill(7);
    ASSERT_TRUE(loadMenuFile(path("a.menu"), loaded).ok());
    for (int r = 0; r < 12; ++r) EXPECT_EQ(loaded[r], image[r]);
    for (int r = 12; r < 16; ++r) EXPECT_EQ(loaded[r][0], 7);
}

// The image is prefilled with 9 to show that a failed load writes nothing. The cases are too few
// values, a word, and 256 or -1 ahead of 192 good values.
TEST_F(MenuFileTest, ABadFileChangesNothing) {
    std::string full;
    // 192 values are twelve rows of sixteen.
    for (int i = 0; i < 192; ++i) full += " 1 ";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {{"short.menu", " 1  2  3 \r\n"},
                 {"text.menu", "abc\r\n"},
                 {"big.menu", " 256 " + full},
                 {"neg.menu", "-1 " + full}};
    for (const auto& c : cases) {
        write(c.name, c.text);
        ImageRows image{};
        for (auto& row : image) row.fill(9);
        const auto data = loadMenuFile(path(c.name), image);
        EXPECT_FALSE(data.ok()) << c.name;
        for (const auto& row : image)
            for (int v : row) ASSERT_EQ(v, 9) << c.name;
    }
    ImageRows image{};
    // A missing file reports CannotOpen, and a save into a missing folder fails.
    EXPECT_EQ(loadMenuFile(path("missing.menu"), image).failure, common::RowFileFailure::CannotOpen);
    EXPECT_FALSE(saveMenuFile(path("no/such/dir.menu"), image).ok());
}

// guardedListIndex selects item 0 only when nothing is selected (-1) and the list has items.
// Otherwise it gives nullopt, which leaves the selection alone.
TEST(OptionGuardTest, PlainGuardSelectsTheFirstItemOnlyWhenItCan) {
    EXPECT_EQ(guardedListIndex(-1, 10), 0);
    EXPECT_EQ(guardedListIndex(3, 10), std::nullopt);
    EXPECT_EQ(guardedListIndex(-1, 0), std::nullopt);
}

// toneGuard selects item 0 only for a typed key, a user change, no selection and a non-empty list.
// keyTypedAfter comes back false in every case.
TEST(OptionGuardTest, ToneGuardActsOnlyOnTypedChangesAndAlwaysClearsTheFlag) {
    struct Case {
        bool keyTyped, fromUser;
        int index, count;
        std::optional<int> select;
    } cases[] = {{true, true, -1, 261, 0},
                 {true, true, 5, 261, std::nullopt},
                 {true, false, -1, 261, std::nullopt},  // a decoded tone text stays
                 {false, true, -1, 261, std::nullopt},
                 {true, true, -1, 0, std::nullopt}};
    for (const auto& c : cases) {
        const ToneGuard g = toneGuard(c.keyTyped, c.fromUser, c.index, c.count);
        EXPECT_EQ(g.select, c.select);
        EXPECT_FALSE(g.keyTypedAfter);
    }
}

// The 2000 offsets are distinct 50 kHz steps shown as "MM.kkk". The tone list needs
// BuildToneTables to fill state.ToneCodeList first. It holds the given OFF text, then 50 CTCSS
// items, then DCS normal (51–155) and inverted (156–260).
TEST(OptionListsTest, GeneratedListsHaveTheirCountsAndEdgeItems) {
    const Items offsets = offsetItems();
    ASSERT_EQ(offsets.size(), 2000u);
    EXPECT_EQ(offsets[0], "00.000");
    EXPECT_EQ(offsets[1], "00.050");
    EXPECT_EQ(offsets[10], "00.500");
    EXPECT_EQ(offsets[12], "00.600");
    EXPECT_EQ(offsets[20], "01.000");
    EXPECT_EQ(offsets[21], "01.050");
    EXPECT_EQ(offsets[1999], "99.950");
    EXPECT_EQ(std::set<std::string>(offsets.begin(), offsets.end()).size(), 2000u);

    common::SharedState state;
    common::BuildToneTables(state);
    const Items tones = toneItems(state.ToneCodeList, "关");
    ASSERT_EQ(tones.size(), 261u);
    EXPECT_EQ(tones[0], "关");
    EXPECT_EQ(tones[1], "67.0");
    EXPECT_EQ(tones[50], "254.1");
    EXPECT_EQ(tones[51], "D023N");
    EXPECT_EQ(tones[155], "D754N");
    EXPECT_EQ(tones[156], "D023I");
    EXPECT_EQ(tones[260], "D754I");

    const Items tot = timeoutItems();
    ASSERT_EQ(tot.size(), 40u);
    EXPECT_EQ(tot[3], "60");
    EXPECT_EQ(tot[39], "600");
    // numberRun puts the given items before the run from 1 to 3.
    EXPECT_EQ(numberRun(1, 3, {"OFF"}), (Items{"OFF", "1", "2", "3"}));
    // The range text shows the high MHz less 0.005 with four decimals, so 175 gives "174.9950".
    EXPECT_EQ(bandRangeText(136, 175), "136 - 174.9950");
    EXPECT_EQ(bandRangeText(kVfoBands[3].low, kVfoBands[3].high), "480 - 520.9950");
}

// true asks for the Chinese items and false for the English ones. Each kind has the same count in
// both languages.
TEST(OptionListsTest, ItemSetsInBothLanguages) {
    struct Case {
        ListKind kind;
        std::size_t count;
        const char* zhFirst;
        const char* enFirst;
    } cases[] = {{ListKind::TxPower, 2, "高功率", "HIGH"},        {ListKind::Bandwidth, 2, "宽带", "WIDE"},
                 {ListKind::ShiftDirection, 3, "关", "OFF"},        {ListKind::Scrambler, 9, "OFF", "OFF"},
                 {ListKind::Step, 5, "5.00 KHZ", "5.00 KHZ"},       {ListKind::OptionalSignal, 2, "关", "OFF"},
                 {ListKind::SpeakMute, 3, "哑音", "QT/DQT"},        {ListKind::SignalCode, 15, "1", "1"},
                 {ListKind::Squelch, 10, "0", "0"},                 {ListKind::Vox, 11, "关", "OFF"},
                 {ListKind::Backlight, 6, "关", "OFF"},             {ListKind::RingTime, 11, "关", "OFF"},
                 {ListKind::PttDelay, 31, "0", "0"},                {ListKind::Voice, 3, "关", "OFF"},
                 {ListKind::DisplayMode, 3, "信道号", "Channel"},   {ListKind::DtmfSideTone, 4, "全部关闭", "OFF All "},
                 {ListKind::ScanResume, 3, "时间", "TO"},           {ListKind::PttId, 4, "关", "OFF"},
                 {ListKind::PowerSave, 5, "关", "OFF"},             {ListKind::SideKey, 3, "关", "OFF"},
                 {ListKind::TopKey, 2, "关", "OFF"},                {ListKind::LedColour, 4, "关", "OFF"}};
    for (const auto& c : cases) {
        const Items zh = listItems(c.kind, true);
        const Items en = listItems(c.kind, false);
        EXPECT_EQ(zh.size(), c.count);
        EXPECT_EQ(en.size(), c.count);
        EXPECT_EQ(zh.front(), c.zhFirst);
        EXPECT_EQ(en.front(), c.enFirst);
    }
    EXPECT_EQ(listItems(ListKind::Bandwidth, false)[1], "NARROR");
    EXPECT_EQ(listItems(ListKind::Scrambler, true)[8], "8");
}

}  // namespace
