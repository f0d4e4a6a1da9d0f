/*
 * Drives the transfer engine and the link check against the simulated radio of support::TestRig.
 * The rig's scheduler only moves when a test calls advanceMs or runUntil, so every byte, time-out
 * and retry pause falls at a known time. A RecordingClient stands in for a window and logs the
 * progress values, counter texts and completion or failure calls the engine makes. Each test
 * builds one engine with engineParams for a window kind, then checks what the radio received, its
 * memory, the status panels and the boxes. Faults added to the radio shift, drop, add or
 * misaddress bytes and replies, and the parameterised suites run one check over several faults,
 * windows or reply bytes.
 */
#include "link/transfer_engine.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "link/access_values.h"
#include "link/link_check.h"
#include "support/test_rig.h"

using radiolink::engineParams;
using radiolink::TransferEngine;
using radiolink::TransferWindow;
using support::FaultKind;
using support::FrameKind;

namespace {

// A window with the generic steps that records what the engine shows it.
struct RecordingClient : radiolink::TransferClient {
    std::vector<int> progress;
    std::vector<std::string> counter;
    int reads = 0;
    int writes = 0;
    int failures = 0;
    void setProgress(int v) override { progress.push_back(v); }
    void setCounterText(const std::string& t) override { counter.push_back(t); }
    void readCompleted(TransferEngine&) override { ++reads; }
    void writeCompleted(TransferEngine&) override { ++writes; }
    // Also runs the base failure step, so whatever that step shows still happens after the count.
    void transferFailed(TransferEngine& e) override {
        ++failures;
        TransferClient::transferFailed(e);
    }
};

struct EngineTest : ::testing::Test {
    support::TestRig rig;
    RecordingClient client;
    std::unique_ptr<TransferEngine> engine;

    // Replaces any earlier engine. The client is shared, so its logs keep growing across engines
    // within one test.
    TransferEngine& make(TransferWindow w) {
        engine = std::make_unique<TransferEngine>(rig.link, engineParams(w), client);
        return *engine;
    }
    // Idle here means no attempt in flight and the port closed.
    bool idleAndClosed() const { return !engine->busy() && !engine->MSC.portOpen(); }
};

// Scheduler times are in microseconds.
platform::Micros ms(long v) { return v * 1000; }

}  // namespace

namespace radiolink {
void PrintTo(TransferWindow w, std::ostream* os) {
    // Names are looked up by the enum's integer value, so this list must keep the enum's order.
    static const char* const names[] = {"LinkCheck", "Chann",    "FM",     "Option",    "Dtmf",
                                        "TwoTone",   "FiveTone", "AdjTxp", "AdjModTune"};
    *os << names[static_cast<int>(w)];
}
}  // namespace radiolink

struct IdentCase {
    const char* name;
    int junk;
    std::uint8_t fill;
    bool wrongCheck;
    bool accepted;
};

class IdentAlignment : public EngineTest, public ::testing::WithParamInterface<IdentCase> {};

TEST_P(IdentAlignment, AcceptsTheReplyOnlyWhenItsCheckByteIsWithinTheNineBytesRead) {
    const IdentCase c = GetParam();
    // Puts c.junk bytes of c.fill in front of the first reply.
    if (c.junk > 0) rig.radio.addFault({FaultKind::JunkBefore, 1, 1, c.junk, c.fill});
    if (c.wrongCheck) rig.radio.addFault({FaultKind::WrongCheck});
    auto& e = make(TransferWindow::Dtmf);
    e.beginRead();
    // Opening sequence: 15 ms + 7 x 30 ms; the reply comes well within 200 ms.
    rig.advanceMs(450);
    // One junk byte still leaves the check byte inside the nine bytes read, but two push it out.
    // Nine junk bytes are dropped as a whole, after which the reply arrives aligned. A 0xAA fill
    // fails even at one byte.
    EXPECT_EQ(e.IdentOk, c.accepted) << c.name;
    // A read request goes out only after an accepted identification.
    EXPECT_EQ(rig.radio.framesOf(FrameKind::ReadRequest).size(), c.accepted ? 1u : 0u) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Engine, IdentAlignment,
                         ::testing::Values(IdentCase{"clean", 0, 0, false, true},
                                           IdentCase{"one junk byte", 1, 0x00, false, true},
                                           IdentCase{"two junk bytes", 2, 0x00, false, false},
                                           IdentCase{"nine junk bytes dropped then the reply", 9, 0x00, false, true},
                                           IdentCase{"AA AA", 1, 0xAA, false, false},
                                           IdentCase{"wrong check byte", 0, 0, true, false}),
                         [](const auto& info) {
                             // gtest names allow only letters, digits and underscores, so every
                             // other character becomes '_'.
                             std::string n = info.param.name;
                             for (auto& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST_F(EngineTest, ReadOfSevenBlocksFillsRowsTwoToEightAndAcknowledgesEachReply) {
    for (int i = 0; i < 7 * 64; ++i) rig.radio.memory[0x0B00 + i] = static_cast<std::uint8_t>(i * 7 + 3);
    auto& e = make(TransferWindow::Dtmf);
    e.beginRead();
    EXPECT_EQ(client.progress.front(), 0);
    EXPECT_EQ(client.counter.front(), "正在与对讲机联络 ！");
    rig.advanceMs(5000);

    ASSERT_EQ(client.reads, 1);
    EXPECT_TRUE(idleAndClosed());
    auto requests = rig.radio.framesOf(FrameKind::ReadRequest);
    ASSERT_EQ(requests.size(), 7u);
    // A request frame is 0x06, 0x53, the address high and low bytes, then 0x40 for a 64-byte
    // block.
    EXPECT_EQ(requests[0].bytes, (platform::Bytes{0x06, 0x53, 0x0B, 0x00, 0x40}));
    for (int n = 0; n < 7; ++n) {
        EXPECT_EQ(requests[n].address, 0x0B00 + 64 * n);
        // Later requests follow the acknowledgement of the reply before.
        const auto hi = static_cast<std::uint8_t>((0x0B00 + 64 * n) >> 8);
        const auto lo = static_cast<std::uint8_t>((0x0B00 + 64 * n) & 0xFF);
        EXPECT_EQ(requests[n].bytes, (platform::Bytes{0x06, 0x53, hi, lo, 0x40}));
        const auto& row = e.replyRows()[n + 2];
        // Reply byte 2 echoes the address high byte: block 4 at 0x0C00 gives 0x0C.
        EXPECT_EQ(row[2], 0x0B + (n * 64) / 256);
        for (int k = 0; k < 64; ++k) ASSERT_EQ(row[5 + k], rig.radio.memory[0x0B00 + 64 * n + k]) << n;
    }
    // An acknowledgement after each reply: six come before the next request,
    // the last one stands alone.
    EXPECT_EQ(rig.radio.framesOf(FrameKind::Ack).size(), 1u);
    int acks = 0;
    // Counts every 0x06 the radio took in: the first byte of each of the seven request frames,
    // plus the one standalone acknowledgement frame.
    for (const auto& b : rig.radio.received) acks += b.byte == 0x06;
    EXPECT_EQ(acks, 1 + 7);
    // Counter 3..8 and progress Int(3/8*100) = 37 after the first reply.
    std::vector<std::string> reading(client.counter.begin() + 1, client.counter.end());
    std::vector<std::string> expected;
    for (int n = 3; n <= 8; ++n) expected.push_back("正在读取 " + std::to_string(n) + " 数据块");
    EXPECT_EQ(reading, expected);
    EXPECT_EQ(client.progress[1], 37);
    // After a good read, panel 2 shows the link text.
    EXPECT_EQ(rig.panels[2], "与对讲机数据通讯正常");
}

TEST_F(EngineTest, WriteOfTwentyNineRowsSendsEachFrameAfterTheAcknowledgementOfTheOneBefore) {
    radiolink::BlockRows rows{};
    // Only rows 0 to 28 are filled; the rest stay zero and are not sent.
    for (int r = 0; r <= 28; ++r)
        for (int c = 0; c < 16; ++c) rows[r][c] = static_cast<std::uint8_t>(r * 16 + c);
    auto& e = make(TransferWindow::Dtmf);
    e.beginWrite(rows);
    rig.advanceMs(30000);

    ASSERT_EQ(client.writes, 1);
    EXPECT_TRUE(idleAndClosed());
    auto frames = rig.radio.framesOf(FrameKind::Write);
    ASSERT_EQ(frames.size(), 29u);
    for (int r = 0; r <= 28; ++r) {
        // Frame r goes to 0x0B00 + 16r, one 16-byte row per frame.
        EXPECT_EQ(frames[r].address, 0x0B00 + 16 * r);
        for (int c = 0; c < 16; ++c) ASSERT_EQ(rig.radio.memory[0x0B00 + 16 * r + c], rows[r][c]);
    }
    EXPECT_EQ(client.counter[1], "正在写入  0  数据块");
    // The first row gives 1*100/29 = 3 rounded down. Labels run 0 to 27, one fewer than the
    // frames.
    EXPECT_EQ(client.progress[1], 3);
    EXPECT_EQ(client.counter.back(), "正在写入  27  数据块");
}

TEST_F(EngineTest, WriteTakesItsRowsWhenItStartsSoLaterEncodingElsewhereDoesNotReachTheRadio) {
    for (int c = 0; c < 16; ++c) rig.state.WriteImage[0][c] = 0x11;
    rig.radio.addFault({FaultKind::DropAck, 1});  // first attempt times out: the retry resends
    auto& e = make(TransferWindow::Dtmf);
    e.beginWrite();
    rig.advanceMs(100);
    // This change lands while the first attempt is still waiting for its lost acknowledgement.
    for (int c = 0; c < 16; ++c) rig.state.WriteImage[0][c] = 0x99;  // another editor encodes
    rig.advanceMs(40000);
    ASSERT_EQ(client.writes, 1);
    EXPECT_EQ(rig.radio.sessionCount(), 2);
    // The retried session still writes 0x11, so the rows were taken when beginWrite ran.
    EXPECT_EQ(rig.radio.memory[0x0B00], 0x11);
}

TEST_F(EngineTest, AValueThatIsNotAByteIsNeverSent) {
    // 256 does not fit in a byte, and the radio receives nothing at all, not even the opening.
    rig.state.WriteImage[3][5] = 256;
    auto& e = make(TransferWindow::Dtmf);
    e.beginWrite();
    rig.advanceMs(5000);
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    EXPECT_TRUE(rig.radio.received.empty());
    EXPECT_TRUE(idleAndClosed());
}

TEST_F(EngineTest, AWindowsOwnRowsAreCheckedLikeTheSharedOnesAndItsStartIsTaken) {
    struct OwnStart : RecordingClient {
        // writeStart moves the first frame to 0x0B40, and lastWriteBlock ends the write at row 1,
        // which makes two frames.
        std::uint16_t writeStart(std::uint16_t) override { return 0x0B40; }
        int lastWriteBlock(int) override { return 1; }
    } own;
    engine = std::make_unique<TransferEngine>(rig.link, engineParams(TransferWindow::Dtmf), own);
    int rows[2][16]{};
    // A 300 in the window's own rows is refused just like the shared image's 256.
    rows[1][15] = 300;
    engine->beginWrite(2, [&rows](int r, int c) { return rows[r][c]; });
    rig.advanceMs(5000);
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    EXPECT_TRUE(rig.radio.received.empty());

    // 255, the largest byte value, is accepted.
    rows[1][15] = 255;
    engine->beginWrite(2, [&rows](int r, int c) { return rows[r][c]; });
    rig.advanceMs(5000);
    EXPECT_EQ(own.writes, 1);
    const auto frames = rig.radio.framesOf(FrameKind::Write);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].address, 0x0B40);
    EXPECT_EQ(frames[1].address, 0x0B50);
    EXPECT_EQ(rig.radio.memory[0x0B5F], 255);
    // The window's start address also lands in the shared state's low address byte.
    EXPECT_EQ(rig.state.BaseAddrLo, 0x40);
}

TEST_F(EngineTest, AnAcknowledgementBeforeTheFrameHasGoneOutIsIgnored) {
    rig.radio.addFault({FaultKind::EarlyAck, 1});
    auto& e = make(TransferWindow::Dtmf);
    radiolink::BlockRows rows{};
    e.beginWrite(rows);
    rig.advanceMs(900);
    // The early 06 did not move the write on: still one frame, still waiting.
    EXPECT_EQ(rig.radio.framesOf(FrameKind::Write).size(), 1u);
    // The early 0x06 is dropped, so the write only moves on through its time-out and a retry
    // session.
    EXPECT_TRUE(e.WriteBusy);
    rig.advanceMs(60000);
    EXPECT_EQ(client.writes, 1);
    EXPECT_EQ(rig.radio.sessionCount(), 2);
}

TEST_F(EngineTest, RadioSwitchedOffGivesFourAttemptsThenTheFaultText) {
    rig.radio.switchedOff = true;
    auto& e = make(TransferWindow::LinkCheck);
    e.beginRead();
    // Runs until the failure text appears on panel 2.
    rig.scheduler.runUntil([&] { return rig.panels.count(2) != 0; }, ms(20000));
    // Each attempt takes 2585 ms, and 4 × 2585 = 10340, so the failure comes after the fourth
    // attempt's pause as well.
    EXPECT_EQ(rig.scheduler.now(), ms(10340));
    EXPECT_EQ(rig.panels[2], "联机故障 ！");
    EXPECT_TRUE(idleAndClosed());
    EXPECT_EQ(client.failures, 1);
    EXPECT_TRUE(rig.boxes.boxes.empty());
    auto openings = rig.radio.framesOf(FrameKind::Opening);
    // 32 bytes = four attempts of eight opening bytes. A link check shows no box.
    ASSERT_EQ(rig.radio.received.size(), 32u);
    // Each attempt's first byte goes out 15 ms after it starts: 0, 2585, 5170, 7755.
    for (int a = 0; a < 4; ++a)
        EXPECT_EQ(rig.radio.received[a * 8].time - rig.radio.byteMicros, ms(2585 * a + 15)) << a;
}

TEST_F(EngineTest, AnAttemptThatTimedOutIsStillUnderWayUntilItsLastRetryFails) {
    rig.radio.switchedOff = true;
    auto& e = make(TransferWindow::LinkCheck);
    e.beginRead();
    // underWay covers the whole transfer with its attempts and pauses, while busy covers only an
    // attempt in progress.
    ASSERT_TRUE(e.underWay());
    rig.scheduler.runUntil([&] { return !e.busy(); }, ms(20000));
    EXPECT_FALSE(e.busy());
    EXPECT_TRUE(e.underWay());  // the retry pause
    rig.scheduler.runUntil([&] { return client.failures != 0; }, ms(20000));
    EXPECT_EQ(client.failures, 1);
    // Once the last retry has failed, the transfer is no longer under way.
    EXPECT_FALSE(e.underWay());
}

TEST_F(EngineTest, BytePacingAsTheRadioSeesIt) {
    struct Case {
        TransferWindow window;
        int t;
    };
    // Byte i reaches the radio at 15 + t·i ms plus one byte time: 5 ms apart for Chann, 10 for
    // Option, 30 for Dtmf.
    for (Case c : {Case{TransferWindow::Chann, 5}, Case{TransferWindow::Option, 10}, Case{TransferWindow::Dtmf, 30}}) {
        support::TestRig r;
        RecordingClient cl;
        TransferEngine e(r.link, engineParams(c.window), cl);
        e.beginRead();
        r.advanceMs(400);
        ASSERT_GE(r.radio.received.size(), 8u);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(r.radio.received[i].time, ms(15 + c.t * i) + r.radio.byteMicros) << c.t << " byte " << i;
    }
    // The 2-tone window hands the whole frame over in its first tick.
    support::TestRig r;
    RecordingClient cl;
    TransferEngine e(r.link, engineParams(TransferWindow::TwoTone), cl);
    e.beginRead();
    r.advanceMs(100);
    ASSERT_GE(r.radio.received.size(), 8u);
    // Back to back: byte i ends i+1 byte times after 15 ms.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(r.radio.received[i].time, ms(15) + r.radio.byteMicros * (i + 1));
}

TEST_F(EngineTest, ReadPressedDuringAReadShowsTheBusyMessageWhileTheTransferCompletes) {
    auto& e = make(TransferWindow::Dtmf);
    e.beginRead();
    rig.advanceMs(600);
    ASSERT_TRUE(e.ReadBusy);
    // The box holds the caller, so the hook moves time on while it is open. The read keeps running
    // underneath and finishes before refuseIfBusy returns.
    rig.boxes.whileOpen = [&](const platform::ShownBox&) { rig.advanceMs(5000); };
    EXPECT_TRUE(e.refuseIfBusy());
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    EXPECT_EQ(rig.boxes.boxes[0].text, "正在与对讲机进行读写操作 ！");
    EXPECT_EQ(rig.boxes.boxes[0].title, "操作提示");
    EXPECT_EQ(client.reads, 1);
    EXPECT_TRUE(idleAndClosed());
}

TEST_F(EngineTest, ReadPressedDuringTheRetryPauseEndsCleanly) {
    // The first attempt goes unanswered; its time-out comes 1000 ms after the
    // last opening byte (15 + 7 x 30 = 225 ms), then a 1500 ms pause.
    for (int offset : {0, 1, 750, 1499}) {
        support::TestRig r;
        RecordingClient cl;
        r.radio.addFault({FaultKind::Silence, 1});
        TransferEngine e(r.link, engineParams(TransferWindow::Dtmf), cl);
        e.beginRead();
        // Comes 1 µs after the 1225 ms time-out, inside the pause. The offsets then reach up to
        // its last millisecond.
        r.scheduler.advance(ms(1225) + 1);
        ASSERT_FALSE(e.busy()) << offset;
        r.advanceMs(offset);
        // Outside an attempt, refuseIfBusy lets the new read through.
        ASSERT_FALSE(e.refuseIfBusy());
        e.beginRead();
        r.advanceMs(20000);
        EXPECT_EQ(cl.reads, 1) << offset;
        // Two sessions: the silent one and the new read, with no third from the old attempt's
        // retry.
        EXPECT_EQ(r.radio.sessionCount(), 2) << offset;
        EXPECT_FALSE(e.busy()) << offset;
        EXPECT_FALSE(e.MSC.portOpen()) << offset;
        EXPECT_EQ(r.panels.count(2) ? r.panels[2] : "", "与对讲机数据通讯正常") << offset;
    }
}

TEST_F(EngineTest, PortHeldByAnotherWindowGivesThePortMessageAndStartsNothing) {
    RecordingClient otherClient;
    TransferEngine other(rig.link, engineParams(TransferWindow::Option), otherClient);
    // This Option engine holds the port for the rest of the test.
    other.beginRead();
    ASSERT_TRUE(other.MSC.portOpen());
    auto& e = make(TransferWindow::Chann);
    e.beginRead();
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    EXPECT_EQ(rig.boxes.boxes[0].text, "通讯端口打开错误，请正确设置通讯端口 ！");
    EXPECT_TRUE(rig.state.PortOpenFailed);
    EXPECT_FALSE(e.busy());
    // A refused start shows no progress and no counter text.
    EXPECT_TRUE(client.progress.empty());
    EXPECT_TRUE(client.counter.empty());

    rig.state.LanguageChinese = false;
    e.beginRead();
    // The Chann and Dtmf engines give different English wording and title case.
    EXPECT_EQ(rig.boxes.boxes.back().text,
              "Communication port is error, please setting right communication port . ！");
    EXPECT_EQ(rig.boxes.boxes.back().title, "Operate prompt");
    RecordingClient thirdClient;
    TransferEngine third(rig.link, engineParams(TransferWindow::Dtmf), thirdClient);
    third.beginRead();
    EXPECT_EQ(rig.boxes.boxes.back().text, "Communication Port Open Error ！");
    EXPECT_EQ(rig.boxes.boxes.back().title, "Operate Prompt");
}

TEST_F(EngineTest, BandCarryingReplySetsTheBandLimitsAndPanels) {
    rig.radio.bandLow = 136;
    rig.radio.bandHigh = 174;
    auto& e = make(TransferWindow::FM);
    rig.state.LanguageChinese = false;
    e.beginRead();
    rig.advanceMs(3000);
    EXPECT_EQ(rig.state.BandALow, 136);
    EXPECT_EQ(rig.state.BandBLow, 136);
    // The upper limit is stored one above the reported 174, as 175, for both bands.
    EXPECT_EQ(rig.state.BandAHigh, 175);
    EXPECT_EQ(rig.state.BandBHigh, 175);
    EXPECT_EQ(rig.state.BandLowMHz, 136);
    EXPECT_EQ(rig.state.BandHighMHz, 175);
    // Panels 8 and 10 show the limits padded to four characters.
    EXPECT_EQ(rig.panels[8], " 136-- 174 MHZ");
    EXPECT_EQ(rig.panels[10], " 136-- 174 MHZ");
    EXPECT_EQ(rig.panels[4], "与对讲机数据通讯正常");  // in either language
    EXPECT_EQ(rig.panels.count(2), 0u);
    // The fifth block of the FM area comes from the band-limit block.
    auto requests = rig.radio.framesOf(FrameKind::ReadRequest);
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[3].address, 0x30C0);
    // The fifth request goes to 0x3F80, away from the four before it.
    EXPECT_EQ(requests[4].address, 0x3F80);
}

TEST_F(EngineTest, LongReplyFillsPanelsTwoFourAndSixAndBothBands) {
    rig.radio.longBands = {136, 174, 400, 480};
    rig.radio.longText1 = "KS-9A1";
    rig.radio.longText2 = "240315";
    rig.radio.longText3 = "ABCDEFGHIJKLMNOP";
    rig.radio.setReplyForm(radiolink::kBandHandshakeBytes, support::ReplyForm::LongIdent);
    auto& e = make(TransferWindow::TwoTone);
    e.beginRead();
    rig.advanceMs(5000);
    ASSERT_TRUE(e.IdentOk || client.reads == 1);
    EXPECT_EQ(rig.panels[2], "KS-9A1");
    // The 16 characters are split 6-6-4 and joined by "--".
    EXPECT_EQ(rig.panels[4], "ABCDEF--GHIJKL--MNOP");
    EXPECT_EQ(rig.panels[6], "24.03.1.5");
    EXPECT_EQ(rig.panels[8], " 136-- 174 MHZ");
    EXPECT_EQ(rig.panels[10], " 400-- 480 MHZ");
    // Band B's 480 is stored as 481, while BandHighMHz keeps band A's 175.
    EXPECT_EQ(rig.state.BandBHigh, 481);
    EXPECT_EQ(rig.state.BandHighMHz, 175);
}

class SettingsWrite : public EngineTest, public ::testing::WithParamInterface<TransferWindow> {};

TEST_P(SettingsWrite, FollowsTheSettingsAddressTable) {
    radiolink::BlockRows rows{};
    // 11 rows, each filled with its own row number.
    for (int r = 0; r <= 10; ++r) rows[r].fill(static_cast<std::uint8_t>(r));
    auto& e = make(GetParam());
    e.beginWrite(rows);
    rig.advanceMs(20000);
    ASSERT_EQ(client.writes, 1);
    std::vector<int> addresses;
    for (const auto& f : rig.radio.framesOf(FrameKind::Write)) addresses.push_back(f.address);
    // Rows 4 to 6 all go to 0x0F00, and row 10 goes to 0x0EC0 after 0x0F30.
    EXPECT_EQ(addresses, (std::vector<int>{0x0E20, 0x0E30, 0x0E40, 0x0E50, 0x0F00, 0x0F00, 0x0F00, 0x0F10, 0x0F20,
                                           0x0F30, 0x0EC0}));
    EXPECT_EQ(rig.radio.memory[0x0F00], 6);  // the last of the three frames to 0x0F00 stays
    EXPECT_EQ(rig.radio.memory[0x0EC0], 10);
}

INSTANTIATE_TEST_SUITE_P(Engine, SettingsWrite, ::testing::Values(TransferWindow::Option, TransferWindow::AdjModTune));

struct LinkTextCase {
    bool chinese;
    const char* text;
};

class EarlySettingsLinkText : public EngineTest, public ::testing::WithParamInterface<LinkTextCase> {};

TEST_P(EarlySettingsLinkText, GoesToPanelTwoInTheLanguageInForce) {
    rig.radio.bandLow = 136;
    rig.radio.bandHigh = 174;
    rig.state.LanguageChinese = GetParam().chinese;
    auto& e = make(TransferWindow::AdjModTune);
    e.beginRead();
    rig.advanceMs(3000);
    ASSERT_TRUE(e.IdentOk || client.reads == 1);
    EXPECT_EQ(rig.panels[2], GetParam().text);
    // Panel 4 is not touched by this window's link text.
    EXPECT_EQ(rig.panels.count(4), 0u);
    EXPECT_EQ(rig.panels[8], " 136-- 174 MHZ");
    EXPECT_EQ(rig.panels[10], " 136-- 174 MHZ");
    EXPECT_EQ(rig.state.BandHighMHz, 175);
}

INSTANTIATE_TEST_SUITE_P(Engine, EarlySettingsLinkText,
                         ::testing::Values(LinkTextCase{true, "与对讲机数据通讯正常"},
                                           LinkTextCase{false, "Connect well with radio."}));

// Replies out of step with the requests: a byte gained on the line, or a
// reply for another block. Bytes travel at 9600 baud.
struct StepCase {
    const char* name;
    support::Fault fault;
    int sessions;    // 0: the read never completes
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class RepliesOutOfStep : public EngineTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(RepliesOutOfStep, AreNeverStoredAndACompletedReadHoldsTheRadiosBlocksExactly) {
    const StepCase c = GetParam();
    for (int i = 0; i < 7 * 64; ++i) rig.radio.memory[0x0B00 + i] = static_cast<std::uint8_t>(i * 5 + 1);
    rig.radio.addFault(c.fault);
    auto& e = make(TransferWindow::Dtmf);
    e.beginRead();
    rig.advanceMs(30000);
    if (c.sessions == 0) {
        EXPECT_EQ(client.reads, 0);
        EXPECT_EQ(client.failures, 1);
        // A read that never gets back in step uses all four sessions and then fails.
        EXPECT_EQ(rig.radio.sessionCount(), 4);
        return;
    }
    ASSERT_EQ(client.reads, 1);
    EXPECT_EQ(rig.radio.sessionCount(), c.sessions);
    for (int n = 0; n < 7; ++n) {
        const platform::Bytes reply = rig.radio.readReply(static_cast<std::uint16_t>(0x0B00 + 64 * n));
        const auto& row = e.replyRows()[n + 2];
        // Each stored row matches the radio's whole reply for its block, header bytes included.
        EXPECT_TRUE(std::equal(reply.begin(), reply.end(), row.begin())) << "block " << n;
    }
}

// Replies are counted identification and read replies together; read
// replies alone for OtherAddress.
INSTANTIATE_TEST_SUITE_P(
    Engine, RepliesOutOfStep,
    ::testing::Values(
        StepCase{"stray_byte_after_the_identification", {.kind = FaultKind::ExtraAfter, .first = 1}, 1},
        StepCase{"stray_byte_after_a_read_reply", {.kind = FaultKind::ExtraAfter, .first = 3}, 1},
        StepCase{"stray_bytes_after_every_reply", {.kind = FaultKind::ExtraAfter, .count = 100, .bytes = 3}, 1},
        StepCase{"one_reply_shifted_by_a_byte", {.kind = FaultKind::JunkBefore, .first = 3}, 2},
        StepCase{"one_reply_for_another_block", {.kind = FaultKind::OtherAddress, .first = 2, .address = 0x0B80}, 2},
        StepCase{"one_reply_of_another_area", {.kind = FaultKind::OtherAddress, .first = 1, .address = 0x1B00}, 2},
        StepCase{"every_reply_shifted", {.kind = FaultKind::JunkBefore, .first = 2, .count = 1000}, 0},
        StepCase{"every_reply_for_another_block",
                 {.kind = FaultKind::OtherAddress, .first = 3, .count = 1000, .address = 0x0B00},
                 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, AStrayByteWhileARequestGoesOutPutsItsReplyOutOfStep) {
    // A byte that arrives after the request's first byte has gone out is
    // taken into the reply; the reply no longer echoes its block.
    auto& e = make(TransferWindow::Dtmf);
    e.beginRead();
    // Opening, first request, acknowledgement, the second request's first byte.
    ASSERT_TRUE(rig.scheduler.runUntil([&] { return rig.radio.received.size() == 8 + 5 + 1 + 1; }, ms(5000)));
    // The stray byte lands inside the second reply. That attempt fails, and a second session
    // completes the read.
    rig.radio.sendUnasked({0x58});
    rig.advanceMs(30000);
    EXPECT_EQ(client.reads, 1);
    EXPECT_EQ(rig.radio.sessionCount(), 2);
}

// The long identification reply carries the band limits as digit values; a
// reply with anything else there is no reply and leaves the limits alone.
class LongReplyBandByte : public EngineTest, public ::testing::WithParamInterface<std::pair<std::size_t, int>> {};

TEST_P(LongReplyBandByte, ThatIsNoDigitValueMakesItNoReply) {
    const auto [at, value] = GetParam();
    rig.radio.longIdentBytes[at] = static_cast<std::uint8_t>(value);
    rig.radio.setReplyForm(radiolink::kBandHandshakeBytes, support::ReplyForm::LongIdent);
    auto& e = make(TransferWindow::TwoTone);
    e.beginRead();
    rig.advanceMs(30000);
    EXPECT_FALSE(e.IdentOk);
    EXPECT_EQ(client.reads, 0);
    EXPECT_EQ(client.failures, 1);
    // A refused reply sends no read request and leaves the bands and panels 6 and 8 untouched.
    EXPECT_EQ(rig.radio.framesOf(FrameKind::ReadRequest).size(), 0u);
    EXPECT_EQ(rig.state.BandALow, 0);
    EXPECT_EQ(rig.state.BandBHigh, 0);
    EXPECT_EQ(rig.state.BandHighMHz, 0);
    EXPECT_EQ(rig.panels.count(8), 0u);
    EXPECT_EQ(rig.panels.count(6), 0u);
}

INSTANTIATE_TEST_SUITE_P(Engine, LongReplyBandByte,
                         ::testing::Values(std::pair<std::size_t, int>{1, 10}, std::pair<std::size_t, int>{6, 0x34},
                                           std::pair<std::size_t, int>{12, 0xFF}, std::pair<std::size_t, int>{5, 'A'}));

// Byte 0 of the long reply is never used: whatever a radio puts there, the
// reply is taken, in both windows that ask for it.
class LongReplyLeadByte : public EngineTest,
                          public ::testing::WithParamInterface<std::tuple<TransferWindow, std::uint8_t>> {};

TEST_P(LongReplyLeadByte, IsNotLookedAt) {
    const auto [window, lead] = GetParam();
    rig.radio.longIdentBytes[0] = lead;
    rig.radio.longBands = {136, 174, 400, 480};
    rig.radio.setReplyForm(radiolink::kBandHandshakeBytes, support::ReplyForm::LongIdent);
    auto& e = make(window);
    e.beginRead();
    rig.advanceMs(60000);
    EXPECT_EQ(client.reads, 1);
    EXPECT_EQ(client.failures, 0);
    EXPECT_EQ(rig.radio.sessionCount(), 1);
    EXPECT_EQ(rig.state.BandALow, 136);
    // Band B's low limit comes from the long reply's second band.
    EXPECT_EQ(rig.state.BandBLow, 400);
}

INSTANTIATE_TEST_SUITE_P(Engine, LongReplyLeadByte,
                         ::testing::Combine(::testing::Values(TransferWindow::TwoTone, TransferWindow::FiveTone),
                                            ::testing::Values(std::uint8_t{0x00}, std::uint8_t{0x55},
                                                              std::uint8_t{0xFF})));

// Radios differ in the read reply's header bytes 0, 1 and 4; only the
// address in bytes 2 and 3 says which block a reply carries.
struct HeaderCase {
    const char* name;
    std::map<std::size_t, std::uint8_t> header;
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

// Keeps the data of every reply the engine takes.
struct ReplyKeeper : RecordingClient {
    std::vector<std::vector<std::uint8_t>> data;
    void onReadReply(TransferEngine& e) override {
        // Reply data starts at byte 5, after the header.
        data.emplace_back(e.lastReply().begin() + 5, e.lastReply().end());
        // The base step still runs, so the engine's own handling of the reply is unchanged.
        RecordingClient::onReadReply(e);
    }
};

class ReadReplyHeader : public ::testing::TestWithParam<std::tuple<TransferWindow, HeaderCase>> {};

TEST_P(ReadReplyHeader, OtherThanTheAddressDoesNotStopARead) {
    const auto [window, header] = GetParam();
    support::TestRig rig;
    for (std::size_t i = 0; i < rig.radio.memory.size(); ++i)
        rig.radio.memory[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    rig.radio.readHeaderBytes = header.header;
    // The tone windows are run against the long identification form.
    if (window == TransferWindow::TwoTone || window == TransferWindow::FiveTone)
        rig.radio.setReplyForm(radiolink::kBandHandshakeBytes, support::ReplyForm::LongIdent);
    ReplyKeeper client;
    TransferEngine e(rig.link, engineParams(window), client);
    e.beginRead();
    rig.advanceMs(60000);
    ASSERT_EQ(client.reads, 1);
    EXPECT_EQ(rig.radio.sessionCount(), 1);
    const auto requests = rig.radio.framesOf(FrameKind::ReadRequest);
    // One kept reply per request, so no reply was dropped for its header bytes.
    ASSERT_EQ(client.data.size(), requests.size());
    ASSERT_GT(requests.size(), 1u);
    for (std::size_t k = 0; k < requests.size(); ++k) {
        const platform::Bytes reply = rig.radio.readReply(requests[k].address);
        EXPECT_TRUE(std::equal(client.data[k].begin(), client.data[k].end(), reply.begin() + 5))
            << "reply " << k << " for " << requests[k].address;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Engine, ReadReplyHeader,
    ::testing::Combine(::testing::Values(TransferWindow::Chann, TransferWindow::FM, TransferWindow::Option,
                                         TransferWindow::Dtmf, TransferWindow::TwoTone, TransferWindow::FiveTone,
                                         TransferWindow::AdjTxp, TransferWindow::AdjModTune),
                       ::testing::Values(HeaderCase{"length_00", {{4, 0x00}}}, HeaderCase{"length_41", {{4, 0x41}}},
                                         HeaderCase{"all_but_the_address", {{0, 0x00}, {1, 0xFF}, {4, 0x41}}})));

TEST_F(EngineTest, AReplyForAnotherBlockIsStillRetriedWhateverItsLengthByte) {
    for (int i = 0; i < 7 * 64; ++i) rig.radio.memory[0x0B00 + i] = static_cast<std::uint8_t>(i * 3 + 2);
    rig.radio.readHeaderBytes = {{4, 0x41}};
    // The second read reply carries 0x0B80's data. With 0x41 in every header's length byte, only
    // the address shows that it is out of step.
    rig.radio.addFault({.kind = FaultKind::OtherAddress, .first = 2, .address = 0x0B80});
    auto& e = make(TransferWindow::Dtmf);
    e.beginRead();
    rig.advanceMs(30000);
    ASSERT_EQ(client.reads, 1);
    EXPECT_EQ(rig.radio.sessionCount(), 2);
    for (int n = 0; n < 7; ++n) {
        const platform::Bytes reply = rig.radio.readReply(static_cast<std::uint16_t>(0x0B00 + 64 * n));
        const auto& row = e.replyRows()[n + 2];
        EXPECT_TRUE(std::equal(reply.begin(), reply.end(), row.begin())) << "block " << n;
    }
}

TEST_F(EngineTest, LongReplyWithDigitsEverywhereButAByteOutsideTheLimitsIsAccepted) {
    rig.radio.longIdentBytes[13] = 0xFF;  // bytes 13 to 16 are not used
    rig.radio.longIdentBytes[29] = 0x3A;
    rig.radio.setReplyForm(radiolink::kBandHandshakeBytes, support::ReplyForm::LongIdent);
    auto& e = make(TransferWindow::TwoTone);
    e.beginRead();
    rig.advanceMs(30000);
    EXPECT_EQ(client.reads, 1);
    // The reply was taken, and band A's low limit was set from it.
    EXPECT_EQ(rig.state.BandALow, 400);
}

// A stray 0x06 is not the acknowledgement of a frame still going out: the
// frame whose acknowledgement is lost times out although a 0x06 came.
class StrayAck : public EngineTest, public ::testing::WithParamInterface<int> {};

TEST_P(StrayAck, DoesNotAcknowledgeAFrameNotYetSent) {
    const int bytesOfFrameTwo = GetParam();  // sent when the stray byte arrives
    radiolink::BlockRows rows{};
    for (int r = 0; r <= 28; ++r) rows[r].fill(static_cast<std::uint8_t>(r + 1));
    rig.radio.addFault({FaultKind::DropAck, 2});
    auto& e = make(TransferWindow::Dtmf);
    e.beginWrite(rows);
    // 8 opening bytes, plus the 21 bytes of the first write frame, plus the bytes of frame two
    // already sent.
    const std::size_t target = 8 + 21 + static_cast<std::size_t>(bytesOfFrameTwo);
    ASSERT_TRUE(rig.scheduler.runUntil(
        [&] { return rig.radio.received.size() >= target && rig.radio.writeFrameCount() >= 1; }, ms(5000)));
    // Frame two's own acknowledgement is dropped, so this stray byte is the only 0x06 that comes.
    rig.radio.sendUnasked({0x06});
    rig.advanceMs(60000);
    ASSERT_EQ(client.writes, 1);
    const auto frames = rig.radio.framesOf(FrameKind::Write);
    ASSERT_GE(frames.size(), 3u);
    EXPECT_EQ(frames[2].address, 0x0B00) << "the frame after the unacknowledged one went out";
    EXPECT_EQ(rig.radio.sessionCount(), 2);
    // After the second session, each row's first byte holds r+1.
    for (int r = 0; r <= 28; ++r) EXPECT_EQ(rig.radio.memory[0x0B00 + 16 * r], r + 1);
}

INSTANTIATE_TEST_SUITE_P(Engine, StrayAck, ::testing::Values(0, 1, 10, 20));

TEST(LinkCheck, StrayBytesBeforeTheOpeningSequenceDoNotSpoilTheReply) {
    support::TestRig rig;
    radiolink::LinkCheck check(rig.link);
    check.RestartLinkCheck();
    rig.advanceMs(2);
    // Three 0x00 bytes arrive 2 ms in, before any reply.
    rig.radio.sendUnasked({0x00, 0x00, 0x00});
    rig.advanceMs(1000);  // before any time-out
    EXPECT_EQ(rig.panels[2], "与对讲机数据通讯正常");
    EXPECT_EQ(rig.radio.sessionCount(), 1);
}

TEST(LinkCheck, AnIdentificationThatBeganBeforeTheOpeningSequenceIsNoAnswer) {
    support::TestRig rig;
    rig.radio.switchedOff = true;
    radiolink::LinkCheck check(rig.link);
    check.RestartLinkCheck();
    const platform::Bytes ident = rig.radio.identReply(support::ReplyForm::Ident);
    rig.advanceMs(2);
    // The first five bytes of an identification reply arrive before the opening goes out, and the
    // rest arrive 30 ms later.
    rig.radio.sendUnasked(platform::Bytes(ident.begin(), ident.begin() + 5));
    rig.advanceMs(30);  // the first opening byte has gone out
    rig.radio.sendUnasked(platform::Bytes(ident.begin() + 5, ident.end()));
    rig.advanceMs(20000);
    // The split reply is not taken, and with the radio off the check ends in the fault text.
    EXPECT_EQ(rig.panels[2], "联机故障 ！");
}

TEST(LinkCheck, GoodReplyShowsTheLinkTextAndClosesThePort) {
    support::TestRig rig;
    radiolink::LinkCheck check(rig.link);
    int good = 0;
    // onLinkGood fires once for the good reply.
    check.onLinkGood = [&] { ++good; };
    check.RestartLinkCheck();
    rig.advanceMs(3000);
    EXPECT_EQ(rig.panels[2], "与对讲机数据通讯正常");
    EXPECT_EQ(good, 1);
    EXPECT_FALSE(check.engine.MSC.portOpen());
    // A link check only identifies the radio; it reads nothing.
    EXPECT_EQ(rig.radio.framesOf(FrameKind::ReadRequest).size(), 0u);
    EXPECT_EQ(rig.radio.sessionCount(), 1);
}

TEST(LinkCheck, RestartDuringTheRetryPauseOfAnEarlierCheckEndsWithOneResult) {
    support::TestRig rig;
    radiolink::LinkCheck check(rig.link);
    rig.radio.addFault({FaultKind::Silence, 1});
    check.RestartLinkCheck();
    // 1085 ms is the first attempt's time-out, so 700 ms more falls inside the 1500 ms pause.
    rig.advanceMs(1085 + 700);  // in the pause
    check.RestartLinkCheck();
    rig.advanceMs(20000);
    EXPECT_EQ(rig.panels[2], "与对讲机数据通讯正常");
    // Two sessions, the silent one and the restart's; the earlier check's retry adds no third.
    EXPECT_EQ(rig.radio.sessionCount(), 2);
    EXPECT_FALSE(check.engine.MSC.portOpen());
}

namespace {

struct PercentCase {
    int done, total, shown;
};

TEST(ProgressPercent, RoundsDownAndShowsAFullBarForAnEmptyTransfer) {
    // done*100/total rounded down: 2 of 3 gives 66 and 7 of 8 gives 87. A total of 0 shows 100
    // whatever done is.
    const PercentCase cases[] = {{0, 3, 0}, {1, 3, 33}, {2, 3, 66}, {3, 3, 100}, {7, 8, 87}, {0, 0, 100}, {5, 0, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(radiolink::progressPercent(c.done, c.total), c.shown) << c.done << " of " << c.total;
}

}  // namespace
