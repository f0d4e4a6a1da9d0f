// The FM editor against the simulated radio on the virtual clock: the read
// of the stations and the band-limit block, the write of 17 frames, the
// refusals that keep unread limits off the radio, time-outs and retries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "editors/fm/fm_codec.h"
#include "frm_fm_fixture.h"
#include "link/access_values.h"

namespace fm_test {
namespace {

using editors::fm::encodeFmStation;
using support::FaultKind;
using support::FrameKind;
using Bytes = platform::Bytes;

struct FmTransfer : FmFixture {
    std::vector<std::string> events;  // counter texts, and boxes as they come
    // Progress values in order, one entry per visible change.
    std::vector<int> progress;

    FmTransfer() {
        // In every transfer test the radio reports a 136 to 174 MHz band.
        rig.radio.bandLow = 136;
        rig.radio.bandHigh = 174;
    }
    frm_FM& openRecording() {
        auto& f = open();
        // Each label change is logged with the number of boxes shown so far, so a test can tell
        // whether the label changed before or after a box.
        f.Label_tr_count.onModelChanged = [this] {
            events.push_back("label " + w->Label_tr_count.caption() + " @" + std::to_string(rig.boxes.boxes.size()));
        };
        f.ProgressBar1.onModelChanged = [this] {
            // Only visible and changed values are kept, so a repeated or hidden update adds
            // nothing.
            if (w->ProgressBar1.visible() && (progress.empty() || progress.back() != w->ProgressBar1.value()))
                progress.push_back(w->ProgressBar1.value());
        };
        return f;
    }
    void putStation(int n, const std::string& frequency, const std::string& name) {
        // Station n takes 16 bytes from 0x3000: station 3 starts at 0x3020 and station 16 at
        // 0x30F0.
        const auto r = encodeFmStation(frequency, name);
        std::copy(r.begin(), r.end(), rig.radio.memory.begin() + 0x3000 + 16 * (n - 1));
    }
    // Every station as the window writes it: the radio holds the window's own coding.
    void putCanonicalStations() {
        // All 16 stations are first put in their empty coding so that no record stays erased, and
        // a write-back can then match the radio byte for byte.
        for (int n = 1; n <= 16; ++n) putStation(n, "", "");
        putStation(1, "87.50000", "FM");
        putStation(5, "99.90000", "ABC12");
        putStation(16, "108.00000", "Z");
    }
    Bytes memory(std::uint16_t address, std::size_t n) const {
        return Bytes(rig.radio.memory.begin() + address, rig.radio.memory.begin() + address + n);
    }
    std::vector<std::uint16_t> addresses(FrameKind kind) const {
        std::vector<std::uint16_t> out;
        for (const auto& f : rig.radio.framesOf(kind)) out.push_back(f.address);
        return out;
    }
    void runUntilIdle(long ms = 60000) {
        // Steps the clock 100 ms at a time while the engine is under way, for at most ms, then
        // takes one more step past the end.
        for (long t = 0; t < ms && w->engine.underWay(); t += 100) rig.advanceMs(100);
        rig.advanceMs(100);
    }
    void read() {
        user.click(w->Command_read);
        runUntilIdle();
    }
};

TEST_F(FmTransfer, ReadsTheStationsAndTheLimitBlockAndFillsTheWindow) {
    putCanonicalStations();
    // Twelve digits, three per limit: 136, 174, 400 and 470, as the boxes show below.
    putLimitBlock({1, 3, 6, 1, 7, 4, 4, 0, 0, 4, 7, 0});
    auto& f = openRecording();
    const platform::Micros start = rig.scheduler.now();
    user.click(f.Command_read);
    runUntilIdle();

    // The opening sequence: the first byte 15 ms after the press, then one every 10 ms.
    ASSERT_GE(rig.radio.received.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(rig.radio.received[i].byte, radiolink::kBandHandshakeBytes[i]);
        // Byte i goes out 15 ms plus 10 ms per index after the press, so the fourth byte (i = 3)
        // goes out at 45,000 µs.
        EXPECT_EQ(rig.radio.received[i].time - start, 15'000 + 10'000 * static_cast<platform::Micros>(i)) << i;
    }
    // Four 64-byte station blocks cover 0x3000 to 0x30FF, then the limit block at 0x3F80 is read.
    EXPECT_EQ(addresses(FrameKind::ReadRequest),
              (std::vector<std::uint16_t>{0x3000, 0x3040, 0x3080, 0x30C0, 0x3F80}));
    // The first request carries the 0x06 lead and then, after one more byte, the address 0x3000 as
    // two bytes, high byte first.
    EXPECT_EQ(rig.radio.framesOf(FrameKind::ReadRequest)[0].bytes, (Bytes{0x06, 0x53, 0x30, 0x00, 0x40}));
    // The first request's leading 0x06 and one acknowledgement per reply.
    const auto acks = std::count_if(rig.radio.received.begin() + 8, rig.radio.received.end(),
                                    [](const support::LineByte& b) { return b.byte == 0x06; });
    // One lead byte plus one acknowledgement for each of the five replies.
    EXPECT_EQ(acks, 6);
    for (int r = 2; r <= 6; ++r) {
        // Rows 2 to 6 of the receive buffer hold the five replies in request order, each with its
        // address high byte at index 2 and low byte at index 3.
        const int address = f.RxBlockBuffer()[r][2] << 8 | f.RxBlockBuffer()[r][3];
        EXPECT_EQ(address, r == 6 ? 0x3F80 : 0x3000 + 64 * (r - 2)) << r;
    }

    std::vector<std::string> expectedStations(16, "|");
    expectedStations[0] = "87.50000|FM";
    expectedStations[4] = "99.90000|ABC12";
    expectedStations[15] = "108.00000|Z";
    EXPECT_EQ(stations(), expectedStations);
    // The limit digits become five-decimal texts in the order A low, A high, B low, B high.
    EXPECT_EQ(limits(), (std::vector<std::string>{"136.00000", "174.00000", "400.00000", "470.00000"}));

    // Every label is set before the single box appears, hence @0 throughout.
    EXPECT_EQ(events, (std::vector<std::string>{"label 正在与对讲机联络 ！ @0", "label 正在读取 3 数据块 @0",
                                                "label 正在读取 4 数据块 @0", "label 正在读取 5 数据块 @0",
                                                "label 正在读取 6 数据块 @0", "label  FM 收音机参数读出正常 ！ @0"}));
    // Progress counts blocks out of six: block 3 gives 3*100/6 = 50, block 4 gives 66 and block 5
    // gives 83 after truncation.
    EXPECT_EQ(progress, (std::vector<int>{0, 50, 66, 83, 100}));
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    EXPECT_EQ(rig.boxes.boxes[0].text, "从对讲机中读取数据完毕 ！");
    EXPECT_EQ(rig.boxes.boxes[0].title, "操作提示");

    // The band-carrying reply.
    EXPECT_EQ(rig.panels[4], "与对讲机数据通讯正常");
    EXPECT_EQ(rig.panels[8], " 136-- 174 MHZ");
    EXPECT_EQ(rig.panels[10], " 136-- 174 MHZ");
    EXPECT_EQ(rig.state.BandALow, 136);
    EXPECT_EQ(rig.state.BandBLow, 136);
    // The high limits are stored one above the reported 174, the same form reportBand copies.
    EXPECT_EQ(rig.state.BandAHigh, 175);
    EXPECT_EQ(rig.state.BandBHigh, 175);
    EXPECT_EQ(rig.state.BandLowMHz, 136);
    EXPECT_EQ(rig.state.BandHighMHz, 175);
    // The port is closed again once the read ends.
    EXPECT_FALSE(f.MSC.portOpen());
}

TEST_F(FmTransfer, TheReadCompletesInEnglishWithItsOwnTitle) {
    // English is set before the window opens, so its texts are English from the start.
    rig.state.LanguageChinese = false;
    putLimitBlock({1, 3, 6, 1, 7, 4, 4, 0, 0, 4, 7, 0});
    openRecording();
    read();
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    EXPECT_EQ(rig.boxes.boxes[0].text, "Complete reading the data from transceiver.");
    EXPECT_EQ(rig.boxes.boxes[0].title, "Operate Prompt");
    EXPECT_EQ(events.back(), "label Read FM Radio parameters in gear.  @0");
    // The status panel's text does not follow the language.
    EXPECT_EQ(rig.panels[4], "与对讲机数据通讯正常");
}

TEST_F(FmTransfer, WritesSeventeenFramesTheLastToTheLimitBlock) {
    // Sixteen bytes: the twelve limit digits and four more that the write must carry back
    // unchanged.
    putLimitBlock({1, 3, 6, 1, 7, 4, 1, 3, 6, 1, 7, 4, 0xA1, 0xB2, 0xC3, 0xD4});
    auto& f = openRecording();
    read();
    events.clear();
    progress.clear();
    rig.boxes.boxes.clear();
    // Starting from this index skips the frames sent during the read.
    const std::size_t before = rig.radio.frames.size();
    user.click(f.Command_write);
    runUntilIdle();

    std::vector<support::FrameRecord> writes;
    for (std::size_t i = before; i < rig.radio.frames.size(); ++i)
        if (rig.radio.frames[i].kind == FrameKind::Write) writes.push_back(rig.radio.frames[i]);
    ASSERT_EQ(writes.size(), 17u);
    // Each station goes in its own 16-byte frame from 0x3000 upward, so the 16 frames cover 256
    // bytes.
    for (int k = 0; k < 16; ++k) EXPECT_EQ(writes[static_cast<std::size_t>(k)].address, 0x3000 + 16 * k);
    EXPECT_EQ(writes[16].address, 0x3F80);
    EXPECT_EQ(rig.radio.framesOf(FrameKind::EmptyRecord).size(), 0u);
    // The read stations went back as they came.
    EXPECT_EQ(memory(0x3F80, 16),
              (Bytes{1, 3, 6, 1, 7, 4, 1, 3, 6, 1, 7, 4, 0xA1, 0xB2, 0xC3, 0xD4}));

    std::vector<std::string> expected{"label 正在与对讲机联络 ！ @0"};
    std::vector<int> expectedProgress{0};
    for (int k = 1; k <= 16; ++k) {
        expected.push_back("label 正在写入  " + std::to_string(k - 1) + "  数据块 @0");
        // Frame k moves the bar to k*100/16, truncated: 6, 12, 18 and so on up to 100.
        expectedProgress.push_back(k * 100 / 16);
    }
    expected.push_back("label 信令参数写入完毕 ！ @1");  // after the box
    EXPECT_EQ(events, expected);
    EXPECT_EQ(progress, expectedProgress);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"向对讲机写入信令参数完毕 ！"}));
    EXPECT_FALSE(f.MSC.portOpen());
}

TEST_F(FmTransfer, TheWriteCompletesInEnglishWithTheSignalTexts) {
    putLimitBlock({1, 3, 6, 1, 7, 4, 1, 3, 6, 1, 7, 4});
    rig.state.LanguageChinese = false;
    openRecording();
    read();
    rig.boxes.boxes.clear();
    events.clear();
    user.click(w->Command_write);
    runUntilIdle();
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    EXPECT_EQ(rig.boxes.boxes[0].text, "Complete writing Signal parameters to the transceiver.");
    EXPECT_EQ(rig.boxes.boxes[0].title, "Operate Prompt");
    // Unlike the read's final label, the write's final label is set after its box, hence @1.
    EXPECT_EQ(events.back(), "label Complete writing Signal parameters  @1");
}

TEST_F(FmTransfer, ReadEditAndWriteChangesExactlyTheEditedBytes) {
    putCanonicalStations();
    putLimitBlock({1, 3, 6, 1, 7, 4, 1, 3, 6, 1, 7, 4, 0x11, 0x22, 0x33, 0x44});
    // The whole station area and the limit block are kept so they can be compared after the write.
    const Bytes stationsBefore = memory(0x3000, 256);
    const Bytes blockBefore = memory(0x3F80, 64);
    auto& f = open();
    read();
    enter(3, 1, "101.1");
    enter(3, 2, "ab");
    // Only B's upper limit changes, from 174 to 170.
    typeLimit(f.Text_pvfo2_B, "170");
    rig.boxes.boxes.clear();
    user.click(f.Command_write);
    runUntilIdle();
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"向对讲机写入信令参数完毕 ！"}));

    Bytes stationsAfter = stationsBefore;
    const auto edited = encodeFmStation("101.10000", "AB");
    // Station 3 starts 32 bytes in, at 16 * (3 - 1); the typed name is stored in upper case and
    // the frequency with five decimals.
    std::copy(edited.begin(), edited.end(), stationsAfter.begin() + 32);
    EXPECT_EQ(memory(0x3000, 256), stationsAfter);
    Bytes blockAfter = blockBefore;
    // Digits 9 to 11 hold B's upper limit, and 1,7,4 becomes 1,7,0, so only byte 11 actually
    // changes.
    blockAfter[10] = 7;
    blockAfter[11] = 0;
    EXPECT_EQ(memory(0x3F80, 64), blockAfter);
    // The 32 bytes right after the station area stay erased, so the write reaches no further than
    // 0x30FF.
    EXPECT_EQ(memory(0x3100, 32), Bytes(32, 0xFF));
}

TEST_F(FmTransfer, LimitsTheWindowHasNotReadAreNeverWritten) {
    // The shared band is known, but the window has not read the limit block yet.
    reportBand();
    auto& f = open();
    // Straight after opening: the boxes hold the identification's range only.
    user.click(f.Command_write);
    // Write refuses before any byte goes out and before the progress bar is shown.
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"请先读取对讲机的频段范围 ！"}));
    EXPECT_TRUE(rig.radio.received.empty());
    EXPECT_FALSE(f.engine.underWay());
    EXPECT_FALSE(f.ProgressBar1.visible());

    rig.state.LanguageChinese = false;
    rig.boxes.boxes.clear();
    user.click(f.Command_write);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Please read the band limits from the transceiver first."}));
    // This refusal's English title has a lower-case p.
    EXPECT_EQ(rig.boxes.boxes[0].title, "Operate prompt");

    // After a read, emptied boxes are refused box by box.
    rig.state.LanguageChinese = true;
    putLimitBlock({1, 3, 6, 1, 7, 4, 1, 3, 6, 1, 7, 4});
    read();
    // Clear empties all four limit boxes, and Write then checks them one at a time, starting with
    // A's lower box.
    user.click(f.Command_Clear);
    rig.boxes.boxes.clear();
    const std::size_t sent = rig.radio.received.size();
    user.click(f.Command_write);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{" A 段下限频率超出范围 ！"}));
    f.Text_pvfo1_A.setText("136.00000");
    f.Text_pvfo2_A.setText("174.00000");
    f.Text_pvfo1_B.setText("136.00000");
    f.Text_pvfo2_B.setText("-1.00000");
    user.click(f.Command_write);
    // With three boxes made valid, the refusal moves on to B's upper box, since -1.00000 is below
    // the band.
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{" A 段下限频率超出范围 ！", " B 段上限频率超出范围 ！"}));
    // Neither refusal sent a byte.
    EXPECT_EQ(rig.radio.received.size(), sent);

    // A window opened again has read nothing.
    user.click(f.Command_close);
    // The new window's read state starts over, so the earlier read no longer counts.
    open();
    rig.boxes.boxes.clear();
    user.click(w->Command_write);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"请先读取对讲机的频段范围 ！"}));
    EXPECT_EQ(rig.radio.received.size(), sent);
}

TEST_F(FmTransfer, AnErasedBlockLeavesTheBoxesEmptyAndKeepsItsLastBytes) {
    auto& f = open();
    read();  // the radio's memory is erased: all 0xFF
    // Erased limit digits give empty boxes rather than a number.
    EXPECT_EQ(limits(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"从对讲机中读取数据完毕 ！"}));
    EXPECT_EQ(stations(), std::vector<std::string>(16, "|"));
    // Upper limits first: an empty upper box counts as 0 in the order check.
    typeLimit(f.Text_pvfo2_A, "174");
    typeLimit(f.Text_pvfo1_A, "136");
    typeLimit(f.Text_pvfo2_B, "170");
    typeLimit(f.Text_pvfo1_B, "140");
    EXPECT_EQ(limits(), (std::vector<std::string>{"136.00000", "174.00000", "140.00000", "170.00000"}));
    rig.boxes.boxes.clear();
    user.click(f.Command_write);
    runUntilIdle();
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"向对讲机写入信令参数完毕 ！"}));
    // A's limits 136 and 174 and B's 140 and 170 are stored as three digits each; the four bytes
    // after them were read as 0xFF and go back unchanged.
    EXPECT_EQ(memory(0x3F80, 16), (Bytes{1, 3, 6, 1, 7, 4, 1, 4, 0, 1, 7, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(FmTransfer, AReplyForAnotherAddressIsRetriedAndNeverDecoded) {
    putCanonicalStations();
    putLimitBlock({1, 3, 6, 1, 7, 4, 4, 0, 0, 4, 7, 0});
    // Both areas get marker bytes: 0x2F00 lies below the station area, and 0x30E0 holds 0x02 for
    // station 15 and 0x03 from station 16 onward.
    for (int k = 0; k < 64; ++k) rig.radio.memory[0x2F00 + static_cast<std::size_t>(k)] = 0x01;
    for (int k = 0; k < 64; ++k) rig.radio.memory[0x30E0 + static_cast<std::size_t>(k)] = k < 16 ? 0x02 : 0x03;
    // The first reply comes from below the area, the fourth from 0x30E0:
    // each is treated as never come, and the read starts again.
    rig.radio.addFault({.kind = FaultKind::OtherAddress, .first = 1, .address = 0x2F00});
    // A reply from the wrong address is dropped unread and the read restarts: once at reply 1 and
    // again at reply 4.
    rig.radio.addFault({.kind = FaultKind::OtherAddress, .first = 4, .address = 0x30E0});
    open();
    const std::vector<std::string> header{cell(0, 0), cell(0, 1), cell(0, 2)};
    read();
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"从对讲机中读取数据完毕 ！"}));
    // Two restarts make three sessions in all.
    EXPECT_EQ(rig.radio.sessionCount(), 3);
    // The header row is untouched, so no wrong reply was decoded into row 0.
    EXPECT_EQ((std::vector<std::string>{cell(0, 0), cell(0, 1), cell(0, 2)}), header);
    std::vector<std::string> expected(16, "|");
    expected[0] = "87.50000|FM";
    expected[4] = "99.90000|ABC12";
    // Stations 15 and 16 hold what was put at 0x30E0, read from their own block.
    expected[14] = "222.22222|";
    // The 0x02 and 0x03 bytes read as the digits 2 and 3, shown as 222.22222 and 333.33333, with
    // empty names.
    expected[15] = "333.33333|";
    EXPECT_EQ(stations(), expected);
}

TEST_F(FmTransfer, AnEditorLeftOpenAcrossAReadDoesNotOverwriteWhatWasRead) {
    putCanonicalStations();
    putLimitBlock({1, 3, 6, 1, 7, 4, 4, 0, 0, 4, 7, 0});
    auto& f = open();
    // The editor is still open on row 1 with 100 typed when the read starts.
    typeInto(1, 1, "100");
    user.click(f.Command_read);
    runUntilIdle();
    // The read hides the editor, so the leave below does not commit the typed 100 over the read
    // station.
    EXPECT_FALSE(f.Text_Edit.visible());
    leaveTo(1);
    EXPECT_EQ(cell(1, 1), "87.50000");
    EXPECT_EQ(cell(1, 2), "FM");
}

TEST_F(FmTransfer, AReplyOfThePlainFormIsRefusedUntilTheFaultText) {
    // The simulated radio answers the handshake in its plain identification form, which the FM
    // read does not accept.
    rig.radio.setReplyForm(radiolink::kBandHandshakeBytes, support::ReplyForm::Ident);
    auto& f = open();
    user.click(f.Command_read);
    runUntilIdle();
    // After four attempts in all, the fault text appears on panel 2 instead of a box.
    EXPECT_EQ(rig.radio.sessionCount(), 4);
    EXPECT_EQ(rig.panels[2], "联机故障 ！");
    EXPECT_TRUE(rig.boxes.boxes.empty());
    EXPECT_FALSE(f.MSC.portOpen());
    EXPECT_FALSE(rig.radio.portInUse(1));
    // Nothing was decoded, so the default stations stay.
    EXPECT_EQ(stations(), defaultStations());
}

TEST_F(FmTransfer, ANoiseByteBeforeTheReplyIsSkipped) {
    putLimitBlock({1, 3, 6, 1, 7, 4, 4, 0, 0, 4, 7, 0});
    rig.radio.addFault({FaultKind::JunkBefore, 1, 1, 1, 0x55});
    open();
    read();
    // The identification is found behind the noise: one attempt reads all blocks.
    EXPECT_EQ(rig.radio.sessionCount(), 1);
    EXPECT_EQ(addresses(FrameKind::ReadRequest),
              (std::vector<std::uint16_t>{0x3000, 0x3040, 0x3080, 0x30C0, 0x3F80}));
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"从对讲机中读取数据完毕 ！"}));
    EXPECT_EQ(rig.panels[8], " 136-- 174 MHZ");
}

TEST_F(FmTransfer, ADroppedAcknowledgementRestartsWithTheRowsTakenAtWrite) {
    putLimitBlock({1, 3, 6, 1, 7, 4, 1, 3, 6, 1, 7, 4});
    auto& f = open();
    read();
    enter(3, 1, "100.1");
    // The acknowledgement of the fifth write frame from now is dropped, so the first attempt sends
    // five frames and then times out.
    rig.radio.addFault({FaultKind::DropAck, rig.radio.writeFrameCount() + 5});
    const std::size_t before = rig.radio.frames.size();
    user.click(f.Command_write);
    // Edited during the retry pause: the retry still sends what Write took.
    for (int t = 0; t < 5000 && f.engine.busy(); t += 10) rig.advanceMs(10);
    ASSERT_TRUE(f.Timer3.enabled());
    // Clear during the pause empties the grid and the boxes, yet the retry still sends the rows
    // Write took.
    user.click(f.Command_Clear);
    runUntilIdle();
    std::vector<support::FrameRecord> writes;
    for (std::size_t i = before; i < rig.radio.frames.size(); ++i)
        if (rig.radio.frames[i].kind == FrameKind::Write) writes.push_back(rig.radio.frames[i]);
    // Five frames from the failed attempt, then all seventeen from the retry.
    ASSERT_EQ(writes.size(), 5u + 17u);
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(writes[5 + k].bytes, writes[k].bytes) << k;
    // Station 3 at 0x3020 holds 100.1 as the digits 1,0,0,1,0,0,0,0 even though Clear emptied its
    // row.
    EXPECT_EQ(memory(0x3020, 8), (Bytes{1, 0, 0, 1, 0, 0, 0, 0}));
    // The limit digits are also the ones from before Clear.
    EXPECT_EQ(memory(0x3F80, 12), (Bytes{1, 3, 6, 1, 7, 4, 1, 3, 6, 1, 7, 4}));
    EXPECT_EQ(boxTexts().back(), "向对讲机写入信令参数完毕 ！");
}

TEST_F(FmTransfer, APortHeldElsewhereGivesThePortMessageAndNoTransfer) {
    rig.radio.setPortHeld(1);
    rig.state.LanguageChinese = false;
    auto& f = open();
    user.click(f.Command_read);
    EXPECT_EQ(boxTexts(),
              (std::vector<std::string>{"Communication port is error, please setting right communication port . ！"}));
    EXPECT_EQ(rig.boxes.boxes[0].title, "Operate prompt");
    // The failed open is recorded in the shared state.
    EXPECT_TRUE(rig.state.PortOpenFailed);
    EXPECT_FALSE(f.ProgressBar1.visible());
    // There is no progress bar and no counter text, because the transfer never started.
    EXPECT_EQ(f.Label_tr_count.caption(), "");
    EXPECT_FALSE(f.engine.underWay());
}

}  // namespace
}  // namespace fm_test
