// The channel editor against the simulated radio on the virtual clock:
// the interleaved read and write of records and names, time-outs, retries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "frm_chann_fixture.h"
#include "support/channel_samples.h"

namespace chann_test {
namespace {

using support::FaultKind;
using support::FrameKind;
using Bytes = platform::Bytes;
using Row = std::vector<std::string>;

// Helpers over the simulated radio's memory and its log of frames, plus a record of every text and
// value the progress controls take.
struct ChannTransfer : ChannFixture {
    std::vector<std::string> counter;
    std::vector<int> progress;

    frm_chann& openRecording() {
        auto& f = open();
        // Each change is appended, so tests see the whole sequence of counter texts and progress
        // values rather than only the last one.
        f.Label_tr_count.onModelChanged = [this] { counter.push_back(w->Label_tr_count.caption()); };
        f.ProgressBar1.onModelChanged = [this] { progress.push_back(w->ProgressBar1.value()); };
        return f;
    }
    // Puts bytes straight into the radio's memory, as if they were stored there before the
    // session.
    void put(std::uint16_t address, const Bytes& bytes) {
        std::copy(bytes.begin(), bytes.end(), rig.radio.memory.begin() + address);
    }
    Bytes memory(std::uint16_t address, std::size_t n) const {
        return Bytes(rig.radio.memory.begin() + address, rig.radio.memory.begin() + address + n);
    }
    // Addresses of the logged frames of one kind, in the order they were sent.
    std::vector<std::uint16_t> addresses(FrameKind kind) const {
        std::vector<std::uint16_t> out;
        for (const auto& f : rig.radio.framesOf(kind)) out.push_back(f.address);
        return out;
    }
    // Record and name frames in the order they went out.
    std::vector<support::FrameRecord> writeFrames() const {
        std::vector<support::FrameRecord> out;
        // Short frames for empty channels are logged as EmptyRecord, so both kinds are kept to see
        // the full write order.
        for (const auto& f : rig.radio.frames)
            if (f.kind == FrameKind::Write || f.kind == FrameKind::EmptyRecord) out.push_back(f);
        return out;
    }
    void runUntilIdle(long ms = 60000) {
        // A retry pause is not idle: the transfer starts again after it.
        for (long t = 0; t < ms && (w->engine.busy() || w->Timer3.enabled()); t += 100) rig.advanceMs(100);
        rig.advanceMs(100);
    }
};

using namespace support::channel_samples;

TEST_F(ChannTransfer, ReadsRecordsAndNamesInterleavedAndFillsTheGrid) {
    // The records of channels 1 and 3, the names of channels 1 and 3, and a name for channel 2
    // with no record.
    put(0x0000, kRecord1);
    put(0x0020, kRecord3);
    put(0x1000, nameRecord("AB"));
    put(0x1020, nameRecord("X1"));
    put(0x1010, nameRecord("ZZ"));  // an empty channel shows the name its record holds
    auto& f = openRecording();
    user.click(f.Command_read);
    EXPECT_EQ(f.Label_tr_count.caption(), "正在与对讲机联络 ！");
    EXPECT_TRUE(f.ProgressBar1.visible());
    runUntilIdle();

    std::vector<std::uint16_t> expected;
    // Each request asks for 64 bytes, which is four 16-byte records, and record blocks from 0x0000
    // alternate with name blocks from 0x1000; 128 channels need 32 blocks plus one more pair, 33
    // pairs in all.
    for (int k = 0; k < 33; ++k) {
        expected.push_back(static_cast<std::uint16_t>(k * 64));
        expected.push_back(static_cast<std::uint16_t>(0x1000 + k * 64));
    }
    EXPECT_EQ(addresses(FrameKind::ReadRequest), expected);
    EXPECT_EQ(rig.radio.framesOf(FrameKind::ReadRequest)[0].bytes, (Bytes{0x06, 0x53, 0x00, 0x00, 0x40}));
    for (int r = 1; r <= 33; ++r) {
        // Each reply block carries its address in bytes 2 and 3; record block r holds address
        // (r-1)*64, while the name buffer stores the same block one index later.
        EXPECT_EQ((f.RxBlockBuffer()[r][2] << 8) | f.RxBlockBuffer()[r][3], (r - 1) * 64) << r;
        EXPECT_EQ((f.RxNameBuffer()[r + 1][2] << 8) | f.RxNameBuffer()[r + 1][3], 0x1000 + (r - 1) * 64) << r;
    }

    std::vector<std::string> reading;
    for (const auto& t : counter)
        if (t.rfind("正在读取 ", 0) == 0) reading.push_back(t);
    std::vector<std::string> expectedCounter;
    // 66 requests give 65 counter texts: block numbers 2 to 33 each appear twice, then 34 appears
    // once.
    for (int n = 2; n <= 33; ++n) {
        expectedCounter.push_back("正在读取 " + std::to_string(n) + " 数据块");
        expectedCounter.push_back("正在读取 " + std::to_string(n) + " 数据块");
    }
    expectedCounter.push_back("正在读取 34 数据块");
    EXPECT_EQ(reading, expectedCounter);
    EXPECT_EQ(f.ProgressBar1.value(), 100);
    EXPECT_EQ(boxTexts(), Row{"从对讲机中读取数据完毕 ！"});
    EXPECT_EQ(f.Label_tr_count.caption(), "信道数据读出正常 ！");
    EXPECT_EQ(rig.panels[2], "与对讲机数据通讯正常");
    EXPECT_FALSE(f.MSC.portOpen());

    EXPECT_EQ(row(1), kRow1);
    // Channel 2's record was left empty, yet its name ZZ still shows in column 14.
    EXPECT_EQ(row(2), (Row{"", "", "", "", "", "", "", "", "", "", "", "", "", "ZZ"}));
    EXPECT_EQ(row(3), kRow3);
    // Channels with no data read in show all 14 columns blank.
    EXPECT_EQ(row(128), Row(14, ""));
}

struct CountCase {
    int channels;
    int pairs;
};

class ReadLength : public ChannTransfer, public ::testing::WithParamInterface<CountCase> {};

// The pair count is the channel count rounded up to blocks of four, plus one: 1 channel gives 2, 4
// give 2, 5 give 3, 128 give 33.
TEST_P(ReadLength, IsTheChannelsInBlocksOfFourPlusOnePair) {
    const CountCase c = GetParam();
    rig.state.ChannelCount = static_cast<std::int16_t>(c.channels);
    auto& f = open();
    user.click(f.Command_read);
    runUntilIdle();
    const auto requests = addresses(FrameKind::ReadRequest);
    ASSERT_EQ(requests.size(), static_cast<std::size_t>(2 * c.pairs));
    // The last request is the name block of the last pair.
    EXPECT_EQ(requests.back(), 0x1000 + (c.pairs - 1) * 64);
    EXPECT_EQ(boxTexts(), Row{"从对讲机中读取数据完毕 ！"});
}

INSTANTIATE_TEST_SUITE_P(Chann, ReadLength,
                         ::testing::Values(CountCase{1, 2}, CountCase{4, 2}, CountCase{5, 3}, CountCase{128, 33}));

TEST_F(ChannTransfer, WritesEachRecordThenItsNameWithShortFramesForEmptyOnes) {
    // English texts for this test, checked at its end.
    rig.state.ChannelCount = 17;
    rig.state.LanguageChinese = false;
    auto& f = openRecording();
    // Channel 1 and 2 empty; 3 with the name AB; 17 filled without name.
    setRow(3, vhfChannel());
    w->MSF_Chann.setTextMatrix(3, 14, "AB");
    setRow(17, vhfChannel("150.00000", ""));
    user.click(f.Command_write);
    runUntilIdle();

    const auto frames = writeFrames();
    ASSERT_EQ(frames.size(), 34u);
    // Channel 1: always the whole record, even empty.
    EXPECT_EQ(frames[0].bytes, (Bytes{0x06, 0x58, 0x00, 0x00, 0x10, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                      0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    // From channel 2 on, empty channels go out as six-byte frames: the address in bytes 2 and 3, a
    // count of 1 in byte 4 and one 0xFF byte; channel 1's frame has a count of 0x10 and 16 bytes,
    // 21 in all.
    EXPECT_EQ(frames[1].bytes, (Bytes{0x06, 0x58, 0x10, 0x00, 0x01, 0xFF}));
    EXPECT_EQ(frames[2].bytes, (Bytes{0x06, 0x58, 0x00, 0x10, 0x01, 0xFF}));
    EXPECT_EQ(frames[3].bytes, (Bytes{0x06, 0x58, 0x10, 0x10, 0x01, 0xFF}));
    // Channel 3 has a record, so its frame is full size, and its name frame carries the name
    // record for 0x1020.
    EXPECT_EQ(frames[4].address, 0x0020);
    EXPECT_EQ(frames[4].bytes.size(), 21u);
    Bytes name3{0x06, 0x58, 0x10, 0x20, 0x10};
    const Bytes ab = nameRecord("AB");
    name3.insert(name3.end(), ab.begin(), ab.end());
    EXPECT_EQ(frames[5].bytes, name3);
    // Record then name, channel by channel: channel n goes to (n-1)*16 and 0x1000 + (n-1)*16, so
    // channel 17 goes to 0x0100 and 0x1100.
    for (int n = 1; n <= 17; ++n) {
        EXPECT_EQ(frames[2 * (n - 1)].address, (n - 1) * 16) << n;
        EXPECT_EQ(frames[2 * (n - 1) + 1].address, 0x1000 + (n - 1) * 16) << n;
    }
    EXPECT_EQ(frames[32].address, 0x0100);
    EXPECT_EQ(frames[32].bytes.size(), 21u);
    EXPECT_EQ(frames[33].address, 0x1100);
    // Channel 17's 150.00000 is stored with its digit pairs last to first.
    EXPECT_EQ(memory(0x0100, 4), (Bytes{0x00, 0x00, 0x00, 0x15}));

    std::vector<std::string> writing;
    for (const auto& t : counter)
        if (t.rfind("Writeing", 0) == 0) writing.push_back(t);
    // The counter shows one text fewer than there are channels, numbered 1 to 16 for 17 channels;
    // the English text is matched exactly as the program spells it.
    ASSERT_EQ(writing.size(), 16u);
    EXPECT_EQ(writing.front(), "Writeing  1  Channel");
    EXPECT_EQ(writing.back(), "Writeing  16  Channel");
    EXPECT_EQ(boxTexts(), Row{"Complete writing the data to transceiver."});
    EXPECT_EQ(f.Label_tr_count.caption(), "Channel Data Writed ！");
}

TEST_F(ChannTransfer, AOneChannelWriteSendsTwoFramesAndNoProgressText) {
    rig.state.ChannelCount = 1;
    auto& f = openRecording();
    setRow(1, vhfChannel());
    user.click(f.Command_write);
    runUntilIdle();
    // Row 1 has no name, so its name goes out as an empty-record frame.
    EXPECT_EQ(addresses(FrameKind::Write), (std::vector<std::uint16_t>{0x0000}));
    EXPECT_EQ(addresses(FrameKind::EmptyRecord), (std::vector<std::uint16_t>{0x1000}));
    // With only one channel the counter never shows a write text.
    for (const auto& t : counter) EXPECT_EQ(t.find("正在写入"), std::string::npos) << t;
}

TEST_F(ChannTransfer, WriteProgressCountsTheChannelsBeforeEachRecord) {
    rig.state.ChannelCount = 4;
    auto& f = openRecording();
    user.click(f.Command_write);
    runUntilIdle();
    std::vector<std::string> writing;
    for (const auto& t : counter)
        if (t.rfind("正在写入", 0) == 0) writing.push_back(t);
    // Four channels give three texts, counting 1 to 3.
    EXPECT_EQ(writing, (Row{"正在写入  1  信道", "正在写入  2  信道", "正在写入  3  信道"}));
    // Shown with value 0 at the start, then Int(n / 4 * 100) before channel n.
    EXPECT_EQ(progress, (std::vector<int>{0, 0, 50, 75, 100}));
}

TEST_F(ChannTransfer, ATimeOutMidWriteRetriesFromChannelOne) {
    rig.state.ChannelCount = 8;
    auto& f = open();
    for (int n = 1; n <= 8; ++n) setRow(n, vhfChannel("14" + std::to_string(n) + ".00000"));
    // The fifth frame (channel 3's record) gets no acknowledgement.
    rig.radio.addFault({FaultKind::DropAck, 5, 1});
    user.click(f.Command_write);
    runUntilIdle();
    // The time-out ends the first session after five frames, and the retry opens a second session
    // that sends all 16 frames of the eight channels.
    EXPECT_EQ(rig.radio.sessionCount(), 2);
    const auto frames = writeFrames();
    ASSERT_EQ(frames.size(), 5u + 16u);
    EXPECT_EQ(frames[5].address, 0x0000);  // the retry starts again at channel 1
    EXPECT_EQ(boxTexts(), Row{"向对讲机写入数据完毕 ！"});
    for (int n = 1; n <= 8; ++n) {
        // Channel n was set to 14n.00000, which is stored as 00 00 n0 14.
        EXPECT_EQ(memory(static_cast<std::uint16_t>((n - 1) * 16), 4),
                  (Bytes{0x00, 0x00, static_cast<std::uint8_t>(n << 4), 0x14}))
            << n;
    }
}

TEST_F(ChannTransfer, TheRetryPauseOfAWriteRefusesClearAndCloseAndTheRetrySendsTheRowsOfThePress) {
    rig.state.ChannelCount = 8;
    auto& f = open();
    for (int n = 1; n <= 8; ++n) setRow(n, vhfChannel("14" + std::to_string(n) + ".00000"));
    // Channel 3's record gets no acknowledgement: a time-out, then the pause.
    rig.radio.addFault({FaultKind::DropAck, 5, 1});
    user.click(f.Command_write);
    // Edited while the write runs: the write goes on with the rows of the press.
    typeInto(2, 2, "150.00000");
    leaveTo(2);
    ASSERT_EQ(cell(2, 2), "150.00000");
    while (f.engine.busy()) rig.advanceMs(10);
    ASSERT_TRUE(f.engine.underWay());
    // The grid as it stands during the pause, including row 2's edit.
    const auto grid = [&] {
        std::vector<Row> rows;
        for (int n = 1; n <= 8; ++n) rows.push_back(row(n));
        return rows;
    }();

    user.click(f.Command_Clear);
    user.click(f.Command_close);
    // The close box is refused as well; each of the three refusals adds a box.
    EXPECT_FALSE(user.closeBox(f));
    EXPECT_EQ(boxTexts(), (Row{"正在进行读写操作,请勿进行清除操作 ！,", "正在进行读写操作,请勿关窗口 ！,",
                               "正在进行读写操作,请勿关窗口 ！,"}));
    EXPECT_TRUE(f.isLoaded());
    // Clear changed nothing during the pause.
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(row(n), grid[n - 1]) << n;

    rig.boxes.boxes.clear();
    runUntilIdle();
    EXPECT_EQ(rig.radio.sessionCount(), 2);
    EXPECT_EQ(boxTexts(), Row{"向对讲机写入数据完毕 ！"});
    // Row 2 still lands as 142.00000 (byte 0x20), not as the 150.00000 typed after the press.
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(memory(static_cast<std::uint16_t>((n - 1) * 16), 4),
                  (Bytes{0x00, 0x00, static_cast<std::uint8_t>(n << 4), 0x14}))
            << n;
    }
    // Once the write is over, Clear acts again.
    user.click(f.Command_Clear);
    EXPECT_EQ(cell(1, 2), "");
}

TEST_F(ChannTransfer, FourFailedAttemptsShowTheFaultTextAndNoBox) {
    auto& f = open();
    // No identification is ever answered.
    rig.radio.switchedOff = true;
    user.click(f.Command_read);
    rig.advanceMs(20000);
    // One attempt and three retries, each starting with its own opening frame.
    EXPECT_EQ(rig.radio.framesOf(FrameKind::Opening).size(), 4u);
    EXPECT_EQ(rig.panels[2], "联机故障 ！");
    // The fault goes only to status panel 2, with no message box.
    EXPECT_TRUE(rig.boxes.boxes.empty());
    EXPECT_FALSE(f.engine.busy());
    EXPECT_FALSE(f.MSC.portOpen());
}

TEST_F(ChannTransfer, ReadEditWriteAndReadBackLeavesTheRadioAsEdited) {
    put(0x0000, kRecord1);
    put(0x0020, kRecord3);
    put(0x1000, nameRecord("AB"));
    put(0x1020, nameRecord("X1"));
    // A snapshot of all the memory: the write may change only channel 2's record and name.
    const auto before = rig.radio.memory;
    auto& f = open();
    user.click(f.Command_read);
    runUntilIdle();
    ASSERT_EQ(row(3), kRow3);

    // Channel 2 is new: band UHF1, 433.00625 MHz, name NEW.
    pickIn(2, 1, "UHF1");
    typeInto(2, 2, "433.00625");
    // The name is typed in lower case and kept in upper case.
    typeInto(2, 14, "new");
    leaveTo(2);
    // Once the row is left, the columns not set take the defaults shown here.
    ASSERT_EQ(row(2), (Row{"UHF1", "433.00625", "433.00625", "OFF", "OFF", "HIGH", "W", "OFF", "OFF", "QT", "OFF",
                           "ON", "1", "NEW"}));
    rig.boxes.boxes.clear();
    user.click(f.Command_write);
    runUntilIdle();
    ASSERT_EQ(boxTexts(), Row{"向对讲机写入数据完毕 ！"});

    auto expected = before;
    const Bytes record2{0x25, 0x06, 0x30, 0x43, 0x25, 0x06, 0x30, 0x43, 0, 0, 0, 0, 0x20, 0x00, 0x00, 0x44};
    std::copy(record2.begin(), record2.end(), expected.begin() + 0x0010);
    const Bytes name2 = nameRecord("NEW");
    std::copy(name2.begin(), name2.end(), expected.begin() + 0x1010);
    EXPECT_TRUE(rig.radio.memory == expected);
    // Reports each differing address, which the whole-memory comparison alone does not.
    for (std::size_t a = 0; a < expected.size(); ++a)
        if (rig.radio.memory[a] != expected[a]) ADD_FAILURE() << "address " << a;

    // Read back into a cleared grid.
    user.click(f.Command_Clear);
    rig.boxes.boxes.clear();
    user.click(f.Command_read);
    runUntilIdle();
    EXPECT_EQ(row(1), kRow1);
    EXPECT_EQ(row(2), (Row{"UHF1", "433.00625", "433.00625", "OFF", "OFF", "HIGH", "W", "OFF", "OFF", "QT", "OFF",
                           "ON", "1", "NEW"}));
    EXPECT_EQ(row(3), kRow3);
}

TEST_F(ChannTransfer, AnEditorLeftOpenAcrossAReadDoesNotOverwriteTheReadRow) {
    put(0x0000, kRecord1);
    put(0x1000, nameRecord("AB"));
    auto& f = open();
    setRow(1, vhfChannel());
    // Left open in the cell editor and not committed.
    typeInto(1, 2, "150");
    user.click(f.Command_read);
    runUntilIdle();
    // Clicking another cell ends the open editor, which must not write "150" over the row the read
    // filled.
    clickCell(5, 2);
    EXPECT_EQ(row(1), kRow1);
}

TEST_F(ChannTransfer, TheChannelCountIsFixedWhenATransferStarts) {
    auto& f = open();
    // Another window to switch to: activating the active window raises nothing.
    platform::Form other(rig.services, "other");
    other.show();
    auto switchAwayAndBack = [&] {
        user.activate(other);
        user.activate(f);
    };
    user.activate(f);
    // The first data reply is cut short: a time-out, the retry pause, a retry.
    rig.radio.addFault({FaultKind::CutReply, 2, 1});
    user.click(f.Command_read);
    rig.advanceMs(200);
    // 200 ms in, the read is still running.
    ASSERT_TRUE(f.engine.ReadBusy);
    rig.state.ChannelCount = 4;  // the settings editor changes it meanwhile
    switchAwayAndBack();
    // Activation would otherwise size the grid to ChannelCount + 1; during the read it keeps the
    // 129 rows of 128 channels.
    EXPECT_EQ(f.MSF_Chann.rows(), 129);
    while (f.engine.busy()) rig.advanceMs(100);
    // The first attempt has failed and the retry timer is waiting.
    ASSERT_TRUE(f.Timer3.enabled());
    switchAwayAndBack();
    EXPECT_EQ(f.MSF_Chann.rows(), 129);
    runUntilIdle();
    EXPECT_EQ(rig.radio.sessionCount(), 2);
    // The retry still reads 128 channels, because 0x1800 = 0x1000 + 32 * 64 is the last name
    // block.
    EXPECT_EQ(rig.radio.framesOf(FrameKind::ReadRequest).back().address, 0x1800);
    EXPECT_EQ(f.MSF_Chann.rows(), 129);
    EXPECT_EQ(boxTexts(), Row{"从对讲机中读取数据完毕 ！"});
    // The next activation after the transfer shows the new count.
    switchAwayAndBack();
    // ChannelCount 4 now gives four rows plus the header.
    EXPECT_EQ(f.MSF_Chann.rows(), 5);
}

// Bytes the radio did not mean to send, at 9600 baud: the read shows the
// radio's channels exactly or, out of step, retries; it never shows
// channels shifted by a byte.
struct StrayCase {
    const char* name;
    support::Fault fault;
    int sessions;
};

// Lets gtest print each case by its name.
void PrintTo(const StrayCase& c, std::ostream* os) { *os << c.name; }

class ChannStrayBytes : public ChannTransfer, public ::testing::WithParamInterface<StrayCase> {};

TEST_P(ChannStrayBytes, TheReadShowsTheRadiosChannelsExactly) {
    for (int n = 1; n <= 128; ++n) {
        Bytes record = kRecord1;
        // Bytes 0 and 4 hold n's last two decimal digits as BCD, so 37 gives 0x37 and each
        // channel's two frequency cells end in n % 100; any shift by a byte would show at once.
        record[0] = record[4] = static_cast<std::uint8_t>((n % 10) | (n / 10 % 10) << 4);
        put(static_cast<std::uint16_t>((n - 1) * 16), record);
        char name[8];
        std::snprintf(name, sizeof name, "C%03d", n);
        put(static_cast<std::uint16_t>(0x1000 + (n - 1) * 16), nameRecord(name));
    }
    // 1042 µs per byte is about the time one ten-bit byte takes at 9600 baud.
    rig.radio.byteMicros = 1042;
    rig.radio.addFault(GetParam().fault);
    auto& f = open();
    user.click(f.Command_read);
    runUntilIdle(120000);
    ASSERT_EQ(boxTexts(), Row{"从对讲机中读取数据完毕 ！"});
    // A case with one session passes with no retry; the shifted name reply costs one retry.
    EXPECT_EQ(rig.radio.sessionCount(), GetParam().sessions);
    for (int n = 1; n <= 128; ++n) {
        char rx[16], name[8];
        std::snprintf(rx, sizeof rx, "145.525%02d", n % 100);
        std::snprintf(name, sizeof name, "C%03d", n);
        Row expected = kRow1;
        expected[1] = expected[2] = rx;
        expected[13] = name;
        ASSERT_EQ(row(n), expected) << "channel " << n;
    }
}

// Replies are counted identification and read replies together.
INSTANTIATE_TEST_SUITE_P(
    Chann, ChannStrayBytes,
    ::testing::Values(StrayCase{"junk_byte_before_the_identification", {.kind = FaultKind::JunkBefore, .first = 1}, 1},
                      StrayCase{"stray_byte_after_a_read_reply", {.kind = FaultKind::ExtraAfter, .first = 2}, 1},
                      StrayCase{"a_name_reply_shifted_by_a_byte", {.kind = FaultKind::JunkBefore, .first = 9}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChannTransfer, OutOfCodingBytesFromTheRadioRenderAsOffOrEmpty) {
    // Tone words beyond 0x7FFF, a DCS index past the list, BCD digits above 9.
    put(0x0000, {0x00, 0x25, 0x55, 0x14, 0x00, 0x00, 0xA0, 0x14, 0x00, 0x80, 0xD3, 0x00, 0x0F, 0x00, 0x00, 0x00});
    auto& f = open();
    user.click(f.Command_read);
    runUntilIdle();
    EXPECT_EQ(boxTexts(), Row{"从对讲机中读取数据完毕 ！"});
    // The frequency digits still show, while the out-of-range fields show "", OFF, "" and "".
    EXPECT_EQ(cell(1, 2), "145.52500");
    EXPECT_EQ(cell(1, 3), "");
    EXPECT_EQ(cell(1, 4), "OFF");
    EXPECT_EQ(cell(1, 5), "");
    EXPECT_EQ(cell(1, 13), "");
}

}  // namespace
}  // namespace chann_test
