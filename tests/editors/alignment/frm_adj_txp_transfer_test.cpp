// The alignment editor against the simulated radio on the virtual clock:
// the read of the alignment area, the write with its preamble block, all
// pages or the one on show, time-outs and retries.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "frm_adj_txp_fixture.h"
#include "link/access_values.h"

namespace adj_test {
namespace {

using support::FaultKind;
using support::FrameKind;
using Bytes = platform::Bytes;
using Texts = std::vector<std::string>;

// Adds recorders for label captions, distinct progress values and one ordered event list of boxes
// and labels.
struct AdjTransfer : AdjFixture {
    std::vector<std::string> counter;
    std::vector<int> progress;
    // Boxes and label texts in the order they came.
    std::vector<std::string> events;

    frm_Adj_Txp& openRecording() {
        auto& f = open();
        f.Label_tr_count.onModelChanged = [this] {
            counter.push_back(w->Label_tr_count.caption());
            events.push_back("label " + w->Label_tr_count.caption());
        };
        // A value is stored only when it differs from the last one, so a repeated setting appears
        // once.
        f.ProgressBar1.onModelChanged = [this] {
            if (progress.empty() || progress.back() != w->ProgressBar1.value())
                progress.push_back(w->ProgressBar1.value());
        };
        // whileOpen records a box while it is shown, which places it among the label changes.
        rig.boxes.whileOpen = [this](const platform::ShownBox& b) { events.push_back("box " + b.text); };
        return f;
    }
    // The alignment area holds (a + 7) % 256 at each address a; the preamble's block 0xAA.
    void fillRadio() {
        // These 256 addresses hold the 16 × 16 table. 0x1F00 is 31 × 256, so its byte is 7.
        for (int a = 0x1F00; a <= 0x1FFF; ++a) rig.radio.memory[a] = static_cast<std::uint8_t>((a + 7) % 256);
        std::fill_n(rig.radio.memory.begin() + 0x0CF0, 16, 0xAA);
    }
    // Cell (row, col) is at 0x1F00 + 16 × row + col.
    int radioValue(int row, int col) const { return rig.radio.memory[0x1F00 + 16 * row + col]; }
    std::vector<support::FrameRecord> writes() const { return rig.radio.framesOf(FrameKind::Write); }
    std::vector<std::uint16_t> writeAddresses() const {
        std::vector<std::uint16_t> out;
        for (const auto& f : writes()) out.push_back(f.address);
        return out;
    }
    // A value of its own in every cell, all bytes.
    static int edited(int r, int c) { return r * 15 + c + 1; }
    void fillTable() {
        for (int r = 0; r < 16; ++r)
            for (int c = 0; c < 16; ++c) cell(r, c) = static_cast<std::int16_t>(edited(r, c));
    }
    // Same frame shape as a row write: two lead bytes, address high and low (0x0CF0), a length of
    // 0x10, then 16 data bytes, kPreambleBytes followed by four trailing bytes, all zero by
    // default.
    static Bytes preamble(std::array<std::uint8_t, 4> last = {0, 0, 0, 0}) {
        Bytes b{0x06, 0x58, 0x0C, 0xF0, 0x10};
        b.reserve(b.size() + radiolink::kPreambleBytes.size() + last.size());
        for (const std::uint8_t v : radiolink::kPreambleBytes) b.push_back(v);
        for (const std::uint8_t v : last) b.push_back(v);
        return b;
    }
    // rfind(prefix, 0) == 0 keeps only the texts that start with prefix.
    static Texts filtered(const Texts& texts, const std::string& prefix) {
        Texts out;
        for (const auto& t : texts)
            if (t.rfind(prefix, 0) == 0) out.push_back(t);
        return out;
    }
};

// A ticked read sends four 64-byte requests covering 0x1F00 to 0x1FFF. The label names blocks 3 to
// 5 while progress goes 60, 80, 100. At the end the port is closed and the engine idle.
TEST_F(AdjTransfer, ATickedReadFetchesFourBlocksAndReplacesTheWholeTable) {
    fillRadio();
    auto& f = openRecording();
    user.click(f.Check_WR_addr);
    user.click(f.Command_read);
    EXPECT_EQ(f.Label_tr_count.caption(), "正在与对讲机联络 ！");
    runUntilIdle();

    const auto requests = rig.radio.framesOf(FrameKind::ReadRequest);
    ASSERT_EQ(requests.size(), 4u);
    // Each request is two lead bytes, address high, address low and the length 0x40; four of them
    // cover 256 bytes.
    EXPECT_EQ(requests[0].bytes, (Bytes{0x06, 0x53, 0x1F, 0x00, 0x40}));
    EXPECT_EQ(requests[1].bytes, (Bytes{0x06, 0x53, 0x1F, 0x40, 0x40}));
    EXPECT_EQ(requests[2].bytes, (Bytes{0x06, 0x53, 0x1F, 0x80, 0x40}));
    EXPECT_EQ(requests[3].bytes, (Bytes{0x06, 0x53, 0x1F, 0xC0, 0x40}));
    EXPECT_EQ(rig.radio.framesOf(FrameKind::Ack).size(), 1u);  // the last reply's
    EXPECT_EQ(filtered(counter, "正在读取"), (Texts{"正在读取 3 数据块", "正在读取 4 数据块", "正在读取 5 数据块"}));
    EXPECT_EQ(progress, (std::vector<int>{0, 60, 80, 100}));
    EXPECT_EQ(rig.panels[2], "与对讲机数据通讯正常");
    EXPECT_EQ(f.Label_tr_count.caption(), "调整参数读出正常 ！");
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    EXPECT_EQ(rig.boxes.boxes[0].text, "从对讲机中读取调整数据完毕 ！");
    EXPECT_EQ(rig.boxes.boxes[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_FALSE(f.MSC.portOpen());
    EXPECT_FALSE(f.engine.underWay());

    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) ASSERT_EQ(cell(r, c), radioValue(r, c)) << r << "," << c;
    EXPECT_EQ(box(0, 0), std::to_string(radioValue(0, 0)));
    // The shared reply rows are not the window's.
    EXPECT_EQ(rig.state.RxBlockBuffer[2][5], 0);
    // In the window's buffer, row 5 is reply row 2 + block 3, and byte 68 is data byte 63 at
    // offset 5: the table's last cell.
    EXPECT_EQ(f.RxBlockBuffer()[5][68], radioValue(15, 15));
}

TEST_F(AdjTransfer, AnUntickedReadReplacesOnlyThePageOnShowAndInEnglish) {
    fillRadio();
    rig.state.LanguageChinese = false;
    const Table before = table();
    auto& f = openRecording();
    // Tab 3 shows rows 8 to 11. All four blocks are still read, but only those rows replace the
    // table.
    user.selectTab(f.TabStrip1, 3);
    user.click(f.Command_read);
    runUntilIdle();
    EXPECT_EQ(rig.radio.framesOf(FrameKind::ReadRequest).size(), 4u);
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) {
            const int want = r >= 8 && r <= 11 ? radioValue(r, c) : before[r][c];
            ASSERT_EQ(cell(r, c), want) << r << "," << c;
        }
    // The write image takes all 16 read rows even though the table changed only four.
    for (int r = 0; r < 16; ++r) EXPECT_EQ(f.writeImage()[r][15], radioValue(r, 15)) << r;
    EXPECT_EQ(f.Label_tr_count.caption(), "Read optional parameters in gear. ");
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    EXPECT_EQ(rig.boxes.boxes[0].text, "Complete reading the data from transceiver.");
    EXPECT_EQ(rig.boxes.boxes[0].title, "Operate Prompt");
    EXPECT_EQ(rig.panels[2], "Connect well with radio.");
}

// 17 frames: the preamble, then rows 0 to 15 at 0x1F00 + 16k. Progress after block n is 100n / 16
// rounded down: 3 gives 18, 5 gives 31.
TEST_F(AdjTransfer, ATickedWriteSendsThePreambleThenAllSixteenRows) {
    fillTable();
    auto& f = openRecording();
    user.click(f.Check_WR_addr);
    user.click(f.Command_write);
    runUntilIdle();

    const auto frames = writes();
    ASSERT_EQ(frames.size(), 17u);
    EXPECT_EQ(frames[0].bytes, preamble());
    for (int k = 0; k < 16; ++k) {
        Bytes want{0x06, 0x58, 0x1F, static_cast<std::uint8_t>(16 * k), 0x10};
        for (int c = 0; c < 16; ++c) want.push_back(static_cast<std::uint8_t>(edited(k, c)));
        EXPECT_EQ(frames[static_cast<std::size_t>(k + 1)].bytes, want) << k;
    }
    Texts writing;
    for (int n = 1; n <= 16; ++n) writing.push_back("正在写入  " + std::to_string(n) + "  数据块");
    EXPECT_EQ(filtered(counter, "正在写入"), writing);
    EXPECT_EQ(progress, (std::vector<int>{0, 6, 12, 18, 25, 31, 37, 43, 50, 56, 62, 68, 75, 81, 87, 93, 100}));
    // The message first, then the label.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], "box 调整参数写入完毕 ！");
    EXPECT_EQ(events.back(), "label 调整参数写入完毕 ！");
    EXPECT_EQ(f.ProgressBar1.value(), 100);
    EXPECT_FALSE(f.MSC.portOpen());
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) ASSERT_EQ(radioValue(r, c), edited(r, c)) << r << "," << c;
}

TEST_F(AdjTransfer, ASecondWritesPreambleCarriesTheLastBlocksBytesTwelveToFifteen) {
    fillTable();
    rig.state.LanguageChinese = false;
    auto& f = openRecording();
    // Tab 2 shows rows 4 to 7: a preamble plus four rows, with progress going up by 25.
    user.selectTab(f.TabStrip1, 2);
    user.click(f.Command_write);
    runUntilIdle();
    ASSERT_EQ(writes().size(), 5u);
    EXPECT_EQ(writes()[0].bytes, preamble());
    EXPECT_EQ(filtered(counter, "Writing"), (Texts{"Writing  1  Data Block", "Writing  2  Data Block",
                                                   "Writing  3  Data Block", "Writing  4  Data Block"}));
    EXPECT_EQ(progress, (std::vector<int>{0, 25, 50, 75, 100}));
    EXPECT_EQ(rig.boxes.boxes.back().text, "Complete writing optional parameters to the transceiver.");
    EXPECT_EQ(rig.boxes.boxes.back().title, "Operate Prompt");
    EXPECT_EQ(f.Label_tr_count.caption(), "Complete writing optional parameters ");

    // The last block was row 7: its bytes 12 to 15 are 118 to 121. A window
    // closed and opened again is the same window.
    user.click(f.Command_close);
    // open() reuses the same window object, so the tail kept from the first write is still there.
    open();
    user.click(f.Command_write);
    runUntilIdle();
    ASSERT_EQ(writes().size(), 10u);
    EXPECT_EQ(writes()[5].bytes, preamble({118, 119, 120, 121}));
}

// Tab 4 writes rows 12 to 15 and the preamble block; every other byte stays as it was. The shared
// base address ends at the page's first block, 0x1FC0, not at the last one written.
TEST_F(AdjTransfer, APageThreeWriteChangesOnlyItsRowsAndThePreambleBlock) {
    fillRadio();
    const auto before = rig.radio.memory;
    fillTable();
    auto& f = open();
    user.selectTab(f.TabStrip1, 4);
    user.click(f.Command_write);
    runUntilIdle();
    EXPECT_EQ(writeAddresses(), (std::vector<std::uint16_t>{0x0CF0, 0x1FC0, 0x1FD0, 0x1FE0, 0x1FF0}));
    for (std::size_t a = 0; a < before.size(); ++a) {
        const bool written = (a >= 0x1FC0 && a <= 0x1FFF) || (a >= 0x0CF0 && a <= 0x0CFF);
        if (!written) {
            ASSERT_EQ(rig.radio.memory[a], before[a]) << a;
        }
    }
    for (int r = 12; r < 16; ++r)
        for (int c = 0; c < 16; ++c) ASSERT_EQ(radioValue(r, c), edited(r, c));
    EXPECT_EQ(rig.state.BaseAddrHi, 0x1F);
    EXPECT_EQ(rig.state.BaseAddrLo, 0xC0);
}

TEST_F(AdjTransfer, BytesGoOutFifteenMillisecondsAfterAFrameStartsThenEveryTen) {
    // 1042 µs is the time to send one byte, so each byte's recorded time is its start plus 1042.
    rig.radio.byteMicros = 1042;
    auto& f = open();
    user.click(f.Command_read);
    runUntilIdle();
    const auto& bytes = rig.radio.received;
    ASSERT_GE(bytes.size(), 8u);
    // The opening sequence: the first byte 15 ms after the press, then 10 ms apart.
    const platform::Micros start = bytes[0].time - 15000 - 1042;
    EXPECT_EQ(start, 0);
    for (std::size_t i = 1; i < 8; ++i) EXPECT_EQ(bytes[i].time - bytes[i - 1].time, 10000) << i;
    const auto requests = rig.radio.framesOf(FrameKind::ReadRequest);
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].bytes.size(), 5u);
}

// After four opening sequences the status panel shows the fault text. No box appears, both busy
// flags clear and the port closes.
TEST_F(AdjTransfer, ASilentRadioGetsFourAttemptsThenTheFaultText) {
    rig.radio.switchedOff = true;
    auto& f = open();
    user.click(f.Command_read);
    rig.advanceMs(20000);
    EXPECT_EQ(rig.radio.framesOf(FrameKind::Opening).size(), 4u);
    EXPECT_EQ(rig.panels[2], "联机故障 ！");
    EXPECT_TRUE(rig.boxes.boxes.empty());
    EXPECT_FALSE(f.engine.underWay());
    EXPECT_FALSE(f.MSC.portOpen());
    EXPECT_FALSE(f.engine.ReadBusy);
    EXPECT_FALSE(f.engine.WriteBusy);
}

TEST_F(AdjTransfer, ADroppedAcknowledgementRepeatsThePressedWriteWithItsRowsPageAndTick) {
    fillTable();
    auto& f = open();
    user.selectTab(f.TabStrip1, 2);
    // Write frame 4 (the preamble is 1) gets no acknowledgement.
    rig.radio.addFault({FaultKind::DropAck, 4, 1});
    user.click(f.Command_write);
    // Steps 10 ms at a time until the fourth frame goes out, so the later changes happen before
    // the missing acknowledgement times out.
    for (int t = 0; t < 2000 && writes().size() < 4; t += 10) rig.advanceMs(10);
    ASSERT_EQ(writes().size(), 4u);
    ASSERT_TRUE(f.engine.WriteBusy);
    // Meanwhile the page changes, a value and the tick too.
    user.selectTab(f.TabStrip1, 4);
    user.click(f.Check_WR_addr);
    retype(0, 0, "9");
    while (f.engine.busy()) rig.advanceMs(10);
    // The time-out moment, used to measure the pause before the retry opens.
    const platform::Micros timedOut = rig.scheduler.now();
    // In the pause the table goes back to its defaults: the retry still
    // sends the rows of the press.
    user.click(f.Command_def);
    runUntilIdle();

    const auto frames = writes();
    // Four frames from the first attempt (the preamble and rows 4 to 6) and five from the retry.
    ASSERT_EQ(frames.size(), 4u + 5u);
    // The retry's preamble ends with bytes 12 to 15 of the last block sent, row 6.
    std::array<std::uint8_t, 4> tail{};
    for (int c = 12; c < 16; ++c) tail[static_cast<std::size_t>(c - 12)] = static_cast<std::uint8_t>(edited(6, c));
    EXPECT_EQ(frames[4].bytes, preamble(tail));
    const auto openings = rig.radio.framesOf(FrameKind::Opening);
    ASSERT_EQ(openings.size(), 2u);
    EXPECT_GE(openings[1].time - timedOut, 1500000);
    EXPECT_LT(openings[1].time - timedOut, 1700000);
    EXPECT_EQ(writeAddresses(),
              (std::vector<std::uint16_t>{0x0CF0, 0x1F40, 0x1F50, 0x1F60, 0x0CF0, 0x1F40, 0x1F50, 0x1F60, 0x1F70}));
    EXPECT_EQ(rig.boxes.boxes.back().text, "调整参数写入完毕 ！");
    for (int r = 4; r < 8; ++r)
        for (int c = 0; c < 16; ++c) ASSERT_EQ(radioValue(r, c), edited(r, c));
    // Row 12 was never written (the tab 4 chosen later was not used), so it keeps 0xFF.
    EXPECT_EQ(radioValue(12, 0), 0xFF);
}

TEST_F(AdjTransfer, ACutReplyLeavesTheTableUntilTheRetrysReadCompletes) {
    fillRadio();
    const Table before = table();
    auto& f = open();
    user.click(f.Check_WR_addr);
    // Reply 3: the identification is 1, the first block 2.
    rig.radio.addFault({FaultKind::CutReply, 3, 1});
    user.click(f.Command_read);
    rig.advanceMs(400);
    while (f.engine.busy()) rig.advanceMs(10);
    // Timer3 running means a retry is pending. The failed attempt changed nothing and showed no
    // box.
    ASSERT_TRUE(f.Timer3.enabled());
    EXPECT_TRUE(table() == before);
    EXPECT_TRUE(rig.boxes.boxes.empty());
    runUntilIdle();
    // Two sessions: the failed one and the retry, whose read fills the table.
    EXPECT_EQ(rig.radio.sessionCount(), 2);
    EXPECT_EQ(cell(7, 3), radioValue(7, 3));
    EXPECT_EQ(boxTexts(), Texts{"从对讲机中读取调整数据完毕 ！"});
}

TEST_F(AdjTransfer, APortHeldElsewhereStartsNothing) {
    // With COM1 held elsewhere the open fails: the error box appears and PortOpenFailed is set. No
    // byte reaches the radio and the progress bar stays hidden.
    rig.radio.setPortHeld(1);
    rig.state.LanguageChinese = false;
    auto& f = open();
    user.click(f.Command_write);
    rig.advanceMs(5000);
    EXPECT_EQ(boxTexts(), Texts{"Communication Port Open Error ！"});
    EXPECT_EQ(rig.boxes.boxes[0].title, "Operate Prompt");
    EXPECT_TRUE(rig.state.PortOpenFailed);
    EXPECT_FALSE(f.engine.underWay());
    EXPECT_FALSE(f.ProgressBar1.visible());
    EXPECT_TRUE(rig.radio.received.empty());
}

TEST_F(AdjTransfer, ReadEditTwoPagesWriteAllAndReadBackLeavesTheRadioAsEdited) {
    fillRadio();
    const auto before = rig.radio.memory;
    auto& f = open();
    user.click(f.Check_WR_addr);
    user.click(f.Command_read);
    runUntilIdle();
    // Band b on tab t edits row 4(t - 1) + b. Band 2 on the first page is row 2; band 3 on tab 4
    // is row 15.
    retype(2, 7, "17");
    user.selectTab(f.TabStrip1, 4);
    retype(3, 14, "250");
    rig.boxes.boxes.clear();
    user.click(f.Command_write);
    runUntilIdle();
    ASSERT_EQ(boxTexts(), Texts{"调整参数写入完毕 ！"});

    auto expected = before;
    expected[0x1F00 + 16 * 2 + 7] = 17;
    expected[0x1F00 + 16 * 15 + 14] = 250;
    // The preamble block holds the 12 preamble bytes, then a zero tail, since this is the window's
    // first write.
    for (int i = 0; i < 12; ++i) expected[0x0CF0 + i] = radiolink::kPreambleBytes[static_cast<std::size_t>(i)];
    std::fill_n(expected.begin() + 0x0CFC, 4, 0);
    for (std::size_t a = 0; a < expected.size(); ++a) ASSERT_EQ(rig.radio.memory[a], expected[a]) << a;

    // Read back into defaults.
    user.click(f.Command_def);
    rig.boxes.boxes.clear();
    user.click(f.Command_read);
    runUntilIdle();
    EXPECT_EQ(cell(2, 7), 17);
    EXPECT_EQ(cell(15, 14), 250);
    EXPECT_EQ(cell(15, 15), radioValue(15, 15));
    // Tab 4 is still on show, so box (3, 14) displays row 15's value read back.
    EXPECT_EQ(box(3, 14), "250");
}

}  // namespace
}  // namespace adj_test
