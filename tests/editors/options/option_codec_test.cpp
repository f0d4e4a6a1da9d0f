/*
 * Checks the option codec without a window: encodeOptionImage turns OptionValues into 16 image
 * rows of 16 cells, decodeOptionRecord reads the general settings back, and decodeVfoRows and
 * encodeVfoRows handle one VFO's frequency row and parameter row. The offsets come from
 * InitOptionOffsets applied to a fresh SharedState. defaults() builds the values of a newly opened
 * window, so their encoding must match the window's default rows. Encoding puts the VFOs in rows
 * 6..9 while decoding reads them from rows 10..13, so round trips copy those rows four further on
 * first.
 */
#include "editors/options/option_codec.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/shared_state.h"
#include "common/tables.h"

namespace {

using namespace editors::options;

struct OptionCodec : ::testing::Test {
    common::SharedState state;
    // Each test gets a new fixture, so the offset table is filled again for every test.
    OptionCodec() { common::InitOptionOffsets(state); }
    OptionOffsetTable offsets() const { return state.OptionOffsets; }

    // What a fresh window holds with the start-up bands and 128 channels.
    static OptionValues defaults() {
        OptionValues v;
        v.squelch = 5;
        v.timeout = 3;
        v.save = 3;
        v.backlight = 3;
        v.ring = 5;
        v.dtmfSideTone = 1;
        v.pttDelay = 10;
        v.displayA = 2;
        v.displayB = 1;
        v.waitLed = 3;
        v.rxLed = 1;
        v.txLed = 2;
        v.tdr = v.beep = v.ani = true;
        v.channMenu = v.channInit = v.alarmSound = v.radio = true;
        v.count = "128";
        v.password = "583160";
        v.limits = {"400", "470", "400", "470"};
        v.vfo[0].frequency = "136.02500";
        v.vfo[1].frequency = "400.62500";
        v.vfo[1].band = 2;
        // Both VFOs use the same offset text and step index.
        for (auto& vfo : v.vfo) {
            vfo.offsetText = "00.600";
            vfo.step = 3;
        }
        return v;
    }
};

using Row = std::array<int, 16>;

TEST_F(OptionCodec, TheDefaultsEncodeToTheDefaultRows) {
    const ImageRows rows = encodeOptionImage(defaults(), offsets());
    // Rows 0..3 hold the general settings, rows 4 and 5 stay empty, rows 6..9 hold the frequency
    // and parameter rows of VFO A then VFO B.
    const std::vector<Row> expected{
        {5, 0, 0, 1, 0, 3, 0, 3, 0, 0, 0, 0, 0, 0, 3, 1},    {1, 0, 0, 0, 5, 1, 0, 0, 0, 10, 2, 1, 0, 0, 0, 0},
        {0, 0, 3, 1, 2, 0, 0, 0, 0, 0, 27, 0, 0, 0, 128, 5}, {8, 3, 1, 6, 0, 4, 0, 4, 112, 4, 0, 4, 112, 0, 0, 0},
        {},                                                  {},
        {0, 0, 0, 0, 0, 0, 0, 0, 1, 3, 6, 0, 2, 5, 0, 0},    {0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 48, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 6, 2, 5, 0, 0},    {0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 48, 0}};
    for (std::size_t r = 0; r < expected.size(); ++r) EXPECT_EQ(rows[r], expected[r]) << "row " << r;
    // Encoding writes nothing into rows 10..15.
    for (std::size_t r = 10; r < 16; ++r) EXPECT_EQ(rows[r], Row{}) << "row " << r;
}

TEST_F(OptionCodec, UnusedBytesAndBitTwoStayZeroAndChecksWriteOne) {
    OptionValues v = defaults();
    // Every check is set, so any check byte still zero would show up among the listed positions.
    v.channSyn = v.alarm09Old = v.bandB = v.channelMode = v.lock = v.autoLock = v.bcl = true;
    const ImageRows rows = encodeOptionImage(v, offsets());
    EXPECT_EQ(rows[2][10], 0xFB);  // every bit but 0x04
    // k counts cells across the flat image: row k / 16, cell k % 16; for example 33 is row 2, cell
    // 1. None of these cells is set by encoding.
    for (int k : {1, 4, 6, 9, 10, 11, 12, 13, 17, 18, 19, 22, 30, 31, 32, 33, 37, 38, 39, 40, 41, 43, 61, 62, 63})
        EXPECT_EQ(rows[k / 16][k % 16], 0) << k;
    EXPECT_EQ(rows[2][12], 1);  // work mode
    EXPECT_EQ(rows[2][13], 1);  // keypad lock
}

TEST_F(OptionCodec, TheVfoFixtureDecodesAndItsScramblerIsReencodedFromTheList) {
    ImageRows rows{};
    rows[10] = {0, 0, 0, 0, 0, 0, 0, 0, 3, 5, 0, 1, 2, 5, 0, 0};
    rows[11] = {0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x75, 0x03, 0x25, 0x00, 0x01, 0x00, 0x1E, 0x21, 0x49, 0xC0};
    // The last argument is the row of the frequency; its parameters are read from the next row.
    VfoValues v = decodeVfoRows(rows, 10);
    EXPECT_EQ(v.frequency, "350.12500");
    EXPECT_EQ(v.offsetIndex, 12);
    // The receive tone matches no list item, so it decodes as index -1 with its text; the transmit
    // tone matches item 87 and carries no text.
    EXPECT_EQ(v.rxTone, (ToneShown{-1, "88.5"}));
    EXPECT_EQ(v.txTone, (ToneShown{87, ""}));
    EXPECT_EQ(v.band, 1);
    EXPECT_EQ(v.shift, 1);
    EXPECT_EQ(v.signalCode, 14);
    EXPECT_EQ(v.speakMute, 2);
    EXPECT_EQ(v.optionalSignal, 1);
    EXPECT_EQ(v.step, 4);
    EXPECT_EQ(v.scrambler, 9);  // the list lowers it to its last item, 8
    EXPECT_EQ(v.power, 1);
    EXPECT_EQ(v.bandwidth, 1);
    // The scrambler is set to 8 as the window's list would clamp it, and the offset text is
    // supplied because decoding gives only its index.
    v.scrambler = 8;
    v.offsetText = "00.600";
    encodeVfoRows(v, rows, 6);
    // The frequency row encodes back identically; the parameter row differs only in cell 14, which
    // the clamped scrambler changes to 0x48.
    EXPECT_EQ(rows[6], rows[10]);
    EXPECT_EQ(rows[7][14], 0x48);
    Row params = rows[11];
    params[14] = 0x48;
    EXPECT_EQ(rows[7], params);
}

TEST_F(OptionCodec, ARecordDecodesBackToItsValuesWithTheVfoRowsMoved) {
    OptionValues v = defaults();
    v.squelch = 9;
    v.tdrBand = 2;
    v.channSyn = v.alarm09Old = v.bandB = true;
    v.count = "64";
    v.password = "012345";
    v.limits = {"136", "174", "140", "170"};
    v.vfo[1].frequency = "99.12500";
    v.vfo[1].rxTone = {260, ""};
    v.vfo[1].txTone = {-1, "3276.8"};
    v.vfo[1].scrambler = 5;
    ImageRows rows = encodeOptionImage(v, offsets());
    // The read layout: the VFO rows two rows further on.
    for (int r = 6; r <= 9; ++r) rows[static_cast<std::size_t>(r + 4)] = rows[static_cast<std::size_t>(r)];
    // decodeOptionRecord leaves the VFOs out, so each is decoded from its own pair of rows.
    OptionValues back = decodeOptionRecord(rows, offsets());
    back.vfo = {decodeVfoRows(rows, 10), decodeVfoRows(rows, 12)};
    // Offset texts are not decoded, so the originals are put back before comparing.
    for (auto& vfo : back.vfo) vfo.offsetText = "00.600";
    OptionValues expected = v;
    // The offset text "00.600" decodes to index 12, which defaults() never sets.
    for (auto& vfo : expected.vfo) vfo.offsetIndex = 12;
    // An 8-character frequency is stored as if it ended in one more "0": the
    // point falls where the units digit is taken. (No band of the window
    // lies below 100 MHz, so its band rule never keeps such a text.)
    expected.vfo[1].frequency = "990.25000";
    EXPECT_EQ(back, expected);
}

TEST_F(OptionCodec, OddRecordBytesDecodeAsTheirTexts) {
    ImageRows rows{};
    // A count byte of 255 decodes to the text "200", which lies outside 1..128.
    rows[2][14] = 255;                            // count
    for (int k = 47; k < 53; ++k) rows[k / 16][k % 16] = 0;  // password
    rows[3][5] = 0x21;                            // a high nibble in a limit's first byte
    rows[3][6] = 0x36;
    // Any nonzero check byte decodes as set and is encoded again as 1.
    rows[0][3] = 2;  // a check byte of 2
    const OptionValues v = decodeOptionRecord(rows, offsets());
    EXPECT_EQ(v.count, "200");
    // Zero password bytes decode to six zero digits, not to an empty password.
    EXPECT_EQ(v.password, "000000");
    EXPECT_EQ(v.limits[0], "136");
    EXPECT_TRUE(v.tdr);
    EXPECT_EQ(encodeOptionImage(v, offsets())[0][3], 1);
}

}  // namespace
