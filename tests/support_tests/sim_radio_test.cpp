/*
 * Checks the simulated radio through a real port control on a virtual scheduler: byte timing on
 * the line, the reply to each opening sequence, reads and writes against its memory, session
 * restarts, faults that fire on counted events, ports that refuse to open, receive events and
 * discarding, and what closing or destroying cancels. Tests drive the control with output and
 * scheduler advances, then compare what the radio logged (bytes received, classified frames,
 * counters) with what the handler collected. Times are exact: a byte arrives kByte after it
 * leaves, and a reply starts kLatency after its frame's last byte arrives.
 */
#include "support/sim_radio.h"

#include <gtest/gtest.h>

#include <vector>

#include "link/access_values.h"
#include "platform/comm_control.h"
#include "platform/errors.h"

using platform::Bytes;
using platform::Micros;
using support::Fault;
using support::FaultKind;
using support::FrameKind;
using support::ReplyForm;
using support::SimRadio;

namespace {

// One byte's time on the line: each byte lands this long after it leaves, and the bytes of a reply
// follow one another at this spacing.
constexpr Micros kByte = 1042;
// Time from the arrival of a frame's last byte to the start of the radio's answer.
constexpr Micros kLatency = 5000;

struct Event {
    Micros time;
    int code;
    Bytes input;  // what Input returned in the handler
    int waiting;  // InBufferCount when the event was raised
};

// A port control on the simulated radio, as a transferring window holds it;
// its handler reads one byte per receive event.
class SimRadioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Takes the waiting count before reading, so it shows what the buffer held when the event
        // was raised; with readInHandler false the bytes stay queued.
        msc.onComm = [this] {
            Event e{scheduler.now(), msc.commEvent(), {}, msc.inBufferCount()};
            if (readInHandler) e.input = msc.input();
            events.push_back(e);
        };
    }

    void openPort() {
        msc.setCommPort(1);
        msc.setPortOpen(true);
    }

    // One byte per tick: the first after `first`, then one every `step`.
    void sendPaced(const Bytes& frame, Micros first = 15000, Micros step = 10000) {
        for (std::size_t i = 0; i < frame.size(); ++i) {
            // Advances are relative to the current time: starting at 0, the defaults send an
            // 8-byte frame at 15000, 25000 … 85000, the times the first test checks.
            scheduler.advance(i == 0 ? first : step);
            msc.output({frame[i]});
        }
    }

    static Bytes opening(const std::array<std::uint8_t, 8>& a) { return Bytes(a.begin(), a.end()); }

    // All bytes the handler read, joined in event order; empty when readInHandler is false.
    Bytes received() const {
        Bytes out;
        for (const auto& e : events) out.insert(out.end(), e.input.begin(), e.input.end());
        return out;
    }

    platform::Scheduler scheduler;
    SimRadio radio{scheduler};
    platform::PortRegistry registry;
    platform::CommControl msc{scheduler, radio, registry};
    std::vector<Event> events;
    bool readInHandler = true;
};

TEST_F(SimRadioTest, IdentExchangeByteExactWithTimestamps) {
    openPort();
    sendPaced(opening(radiolink::kHandshakeBytes));
    scheduler.runUntilIdle();

    // The program's bytes reach the radio one byte time after they leave.
    ASSERT_EQ(radio.received.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        // Byte i leaves at 15000 + 10000·i and lands kByte later, the last at 85000 + 1042 =
        // 86042, which is also when the opening frame is logged.
        EXPECT_EQ(radio.received[i].time, 15000 + 10000 * static_cast<Micros>(i) + kByte) << i;
        EXPECT_EQ(radio.received[i].byte, radiolink::kHandshakeBytes[i]);
    }
    ASSERT_EQ(radio.frames.size(), 1u);
    EXPECT_EQ(radio.frames[0].kind, FrameKind::Opening);
    EXPECT_EQ(radio.frames[0].time, 85000 + kByte);

    const Bytes want{0xAA, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0xDD, 0x00};
    ASSERT_EQ(events.size(), want.size());
    // The reply starts kLatency later, at 91042, and byte i is delivered once fully in,
    // kByte·(i+1) after that, so the first at 92084.
    const Micros replyStart = 85000 + kByte + kLatency;
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(events[i].time, replyStart + kByte * static_cast<Micros>(i + 1)) << i;
        EXPECT_EQ(events[i].code, platform::CommControl::comEvReceive);
        // The handler reads each byte in its own event, so the buffer holds only the byte that
        // just arrived.
        EXPECT_EQ(events[i].waiting, 1);
        EXPECT_EQ(events[i].input, Bytes{want[i]}) << i;
    }
    EXPECT_EQ(radio.sessionCount(), 1);
    EXPECT_EQ(radio.identReplyCount(), 1);
}

TEST_F(SimRadioTest, ReplyFormsPerOpeningSequence) {
    radio.bandLow = 136;
    radio.bandHigh = 174;
    radio.longBands = {400, 470, 136, 174};
    radio.longText1 = "UV-5K";  // padded with a blank
    radio.longText2 = "010203";
    radio.longText3 = "ABCDEFGHIJKLMNOP";
    // Zero byte time delivers a whole reply at one instant, which the burst check below relies on.
    radio.byteMicros = 0;

    struct Case {
        std::array<std::uint8_t, 8> opening;
        bool longForm;
        Bytes want;
    };
    // 50 bytes: 0xAA, then the digits of the four long band limits at 1–12, the two texts joined
    // by a blank from 17, the third text from 33 and 0x55 at 49, with the rest 0x00.
    Bytes longReply(50, 0x00);
    const Bytes limits{4, 0, 0, 4, 7, 0, 1, 3, 6, 1, 7, 4};
    std::copy(limits.begin(), limits.end(), longReply.begin() + 1);
    longReply[0] = 0xAA;
    const std::string t = "UV-5K 010203";
    std::copy(t.begin(), t.end(), longReply.begin() + 17);
    const std::string t3 = "ABCDEFGHIJKLMNOP";
    std::copy(t3.begin(), t3.end(), longReply.begin() + 33);
    longReply[49] = 0x55;
    // The band reply carries the digits of bandLow 136 and bandHigh 174; the form is set for the
    // band opening only, so the plain opening always gets the ident reply.
    const std::vector<Case> cases{
        {radiolink::kHandshakeBytes, false, {0xAA, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0xDD, 0x00}},
        {radiolink::kBandHandshakeBytes, false, {0xAA, 1, 3, 6, 1, 7, 4, 0xBB, 0x00}},
        {radiolink::kBandHandshakeBytes, true, longReply},
    };
    for (const auto& c : cases) {
        radio.setReplyForm(radiolink::kBandHandshakeBytes, c.longForm ? ReplyForm::LongIdent : ReplyForm::BandIdent);
        events.clear();
        openPort();
        sendPaced(opening(c.opening));
        scheduler.runUntilIdle();
        EXPECT_EQ(received(), c.want);
        // Burst: every byte of the reply arrives at the same moment, one event each.
        ASSERT_EQ(events.size(), c.want.size());
        EXPECT_EQ(events.front().time, events.back().time);
        // Closing ends the case so the next openPort starts a fresh session.
        msc.setPortOpen(false);
    }
}

TEST_F(SimRadioTest, ReadRequestsAndReplies) {
    // Each byte from 0x0B00 to 0x0BFF holds the low byte of its own address, so a reply's data
    // shows where it was read.
    for (int i = 0; i < 256; ++i) radio.memory[0x0B00 + i] = static_cast<std::uint8_t>(i);
    openPort();
    sendPaced(opening(radiolink::kHandshakeBytes));
    scheduler.runUntilIdle();
    events.clear();

    sendPaced({0x06, 0x53, 0x0B, 0x00, 0x40});
    scheduler.runUntilIdle();
    // The reply echoes address 0x0B00 and length 0x40 after 0x58 0x00, then 64 data bytes, 69 in
    // all.
    Bytes want{0x58, 0x00, 0x0B, 0x00, 0x40};
    for (int i = 0; i < 64; ++i) want.push_back(static_cast<std::uint8_t>(i));
    EXPECT_EQ(received(), want);
    ASSERT_EQ(events.size(), 69u);
    const Micros lastIn = radio.received.back().time;
    EXPECT_EQ(events.front().time, lastIn + kLatency + kByte);
    EXPECT_EQ(events.back().time, lastIn + kLatency + 69 * kByte);

    // The acknowledgement goes out at once; the next request follows.
    events.clear();
    // This lone 0x06 becomes the head of the next 5-byte read request, as the frame list below
    // shows; no Ack frame is logged for it.
    msc.output({0x06});
    sendPaced({0x53, 0x0B, 0x40, 0x40});
    scheduler.runUntilIdle();
    ASSERT_EQ(received().size(), 69u);
    EXPECT_EQ(received()[2], 0x0B);
    EXPECT_EQ(received()[3], 0x40);
    // Index 5 is the first data byte, memory[0x0B40] = 0x40, and index 68 the last, 0x7F.
    EXPECT_EQ(received()[5], 0x40);
    EXPECT_EQ(received()[68], 0x7F);

    // The last acknowledgement, then the port closes: it still reaches the radio.
    msc.output({0x06});
    // Closing straight after the output still lets this byte arrive; it is logged as an Ack frame
    // of its own.
    msc.setPortOpen(false);
    scheduler.runUntilIdle();

    struct Want {
        FrameKind kind;
        std::uint16_t address;
        std::size_t length;
    };
    const std::vector<Want> frames{{FrameKind::Opening, 0, 8},
                                   {FrameKind::ReadRequest, 0x0B00, 5},
                                   {FrameKind::ReadRequest, 0x0B40, 5},
                                   {FrameKind::Ack, 0, 1}};
    ASSERT_EQ(radio.frames.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(radio.frames[i].kind, frames[i].kind) << i;
        EXPECT_EQ(radio.frames[i].address, frames[i].address) << i;
        EXPECT_EQ(radio.frames[i].bytes.size(), frames[i].length) << i;
    }
    EXPECT_EQ(radio.readReplyCount(), 2);
}

TEST_F(SimRadioTest, NothingIsAnsweredBeforeAnOpeningSequence) {
    openPort();
    // Applied, the second frame would set memory[0] to 0x00; both frames are classified and
    // logged, but neither is answered or stored.
    sendPaced({0x06, 0x53, 0x00, 0x00, 0x40});
    sendPaced({0x06, 0x58, 0x00, 0x00, 0x01, 0x00});
    scheduler.runUntilIdle();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(radio.memory[0], 0xFF);
    EXPECT_EQ(radio.framesOf(FrameKind::ReadRequest).size(), 1u);
    EXPECT_EQ(radio.framesOf(FrameKind::EmptyRecord).size(), 1u);
}

TEST_F(SimRadioTest, WriteFramesAreStoredAndAcknowledged) {
    openPort();
    sendPaced(opening(radiolink::kHandshakeBytes));
    scheduler.runUntilIdle();
    events.clear();

    // A write of 0x10 bytes at 0x0B10: 0x06 0x58, address high and low, length, then the data.
    Bytes frame{0x06, 0x58, 0x0B, 0x10, 0x10};
    for (int i = 0; i < 16; ++i) frame.push_back(static_cast<std::uint8_t>(0xA0 + i));
    sendPaced(frame, 15000, 5000);
    scheduler.runUntilIdle();
    for (int i = 0; i < 16; ++i) EXPECT_EQ(radio.memory[0x0B10 + i], 0xA0 + i) << i;
    // The neighbours keep 0xFF, so exactly the 16 addressed bytes were stored.
    EXPECT_EQ(radio.memory[0x0B0F], 0xFF);
    EXPECT_EQ(radio.memory[0x0B20], 0xFF);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].input, Bytes{0x06});
    // The acknowledgement is one 0x06, answered kLatency after the frame's last byte arrives.
    EXPECT_EQ(events[0].time, radio.received.back().time + kLatency + kByte);

    // The empty-record frame stores its one byte only.
    radio.memory[0x0010] = 0x12;
    radio.memory[0x0011] = 0x34;
    events.clear();
    // Length 1 makes this an empty-record frame, so only 0x0010 takes the data byte and 0x0011
    // keeps 0x34.
    sendPaced({0x06, 0x58, 0x00, 0x10, 0x01, 0xFF}, 15000, 5000);
    scheduler.runUntilIdle();
    EXPECT_EQ(radio.memory[0x0010], 0xFF);
    EXPECT_EQ(radio.memory[0x0011], 0x34);
    EXPECT_EQ(received(), Bytes{0x06});

    const auto writes = radio.framesOf(FrameKind::Write);
    const auto empties = radio.framesOf(FrameKind::EmptyRecord);
    ASSERT_EQ(writes.size(), 1u);
    ASSERT_EQ(empties.size(), 1u);
    EXPECT_EQ(writes[0].address, 0x0B10);
    EXPECT_EQ(empties[0].address, 0x0010);
    // This count takes write and empty-record frames together.
    EXPECT_EQ(radio.writeFrameCount(), 2);
}

TEST_F(SimRadioTest, ANewOpeningSequenceRestartsTheSession) {
    openPort();
    // Each of these three bytes is logged as a junk frame before the opening is recognised.
    sendPaced({0x00, 0x4B, 0x54});  // noise and a broken start
    sendPaced(opening(radiolink::kHandshakeBytes));
    scheduler.runUntilIdle();
    sendPaced(opening(radiolink::kBandHandshakeBytes));
    scheduler.runUntilIdle();
    EXPECT_EQ(radio.sessionCount(), 2);
    EXPECT_EQ(radio.framesOf(FrameKind::Opening).size(), 2u);
    const Bytes got = received();
    ASSERT_EQ(got.size(), 18u);
    // The ident reply's check byte at 7, and the band reply's at 9 + 7 = 16, show that the second
    // opening started a session of its own.
    EXPECT_EQ(got[7], 0xDD);
    EXPECT_EQ(got[16], 0xBB);
    EXPECT_EQ(radio.framesOf(FrameKind::Junk).size(), 3u);
}

// Faults: each row opens a session (and maybe a read or a write) and
// looks at what the program receives.
TEST_F(SimRadioTest, FaultsOnDemand) {
    struct Case {
        const char* name;
        Fault fault;
        Bytes request;  // after the opening sequence; empty: none
        std::size_t wantCount;
        std::uint8_t at;  // index into the bytes received ...
        std::uint8_t want;  // ... and its value
    };
    // Each fault changes one reply: wrong check puts 0x22 at 7, junk before puts two 0x11 first so
    // 0xAA moves to 2, a cut reply loses its last byte, extra after appends three 0x77 to make 12,
    // and a dropped ack leaves only the 9 ident bytes. With .first = 2 the cut falls on the read
    // reply, giving 9 + 68 bytes with its address high byte 0x00 at 11. Other address puts 0x1234
    // in the read reply, its low byte at 9 + 3.
    const std::vector<Case> cases{
        {"silence", {.kind = FaultKind::Silence}, {}, 0, 0, 0},
        {"wrong check", {.kind = FaultKind::WrongCheck}, {}, 9, 7, 0x22},
        {"junk before", {.kind = FaultKind::JunkBefore, .bytes = 2, .fill = 0x11}, {}, 11, 2, 0xAA},
        {"cut ident", {.kind = FaultKind::CutReply}, {}, 8, 7, 0xDD},
        {"cut read reply", {.kind = FaultKind::CutReply, .first = 2}, {0x06, 0x53, 0x00, 0x00, 0x40}, 9 + 68, 9 + 2, 0x00},
        {"extra after", {.kind = FaultKind::ExtraAfter, .bytes = 3, .fill = 0x77}, {}, 12, 11, 0x77},
        {"other address",
         {.kind = FaultKind::OtherAddress, .address = 0x1234},
         {0x06, 0x53, 0x00, 0x40, 0x40},
         9 + 69,
         9 + 3,
         0x34},
        {"dropped ack", {.kind = FaultKind::DropAck}, {0x06, 0x58, 0x00, 0x00, 0x01, 0x00}, 9, 8, 0x00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drains whatever the last case left queued before this case's radio and control are
        // built.
        scheduler.runUntilIdle();
        SimRadio r(scheduler);
        // The fixture's registry is shared, so each case closes its port at the end, letting the
        // next control open it.
        platform::CommControl port(scheduler, r, registry);
        Bytes got;
        port.onComm = [&] {
            const Bytes b = port.input();
            got.insert(got.end(), b.begin(), b.end());
        };
        r.addFault(c.fault);
        port.setPortOpen(true);
        const Bytes open = opening(radiolink::kHandshakeBytes);
        // Bytes go out back to back without pacing; here only the order and count of the received
        // bytes matter.
        for (const auto b : open) port.output({b});
        scheduler.runUntilIdle();
        for (const auto b : c.request) port.output({b});
        scheduler.runUntilIdle();
        ASSERT_EQ(got.size(), c.wantCount);
        if (c.wantCount > 0) {
            EXPECT_EQ(got[c.at], c.want);
        }
        port.setPortOpen(false);
    }
}

TEST_F(SimRadioTest, FaultsCountTheirEvents) {
    // Silent for sessions 1 and 2, answering from the third on.
    radio.addFault({.kind = FaultKind::Silence, .first = 1, .count = 2});
    // Drop the acknowledgement of the third write frame only.
    radio.addFault({.kind = FaultKind::DropAck, .first = 3});
    openPort();
    for (int session = 1; session <= 3; ++session) {
        sendPaced(opening(radiolink::kHandshakeBytes));
        scheduler.runUntilIdle();
        // received() keeps growing, so it reads 0, 0, then 9 for the ident reply; the silent
        // sessions still count toward sessionCount.
        EXPECT_EQ(received().size(), session < 3 ? 0u : 9u) << session;
    }
    events.clear();
    for (int frame = 1; frame <= 4; ++frame) {
        // Empty-record frames at 16, 32, 48 and 64; the third loses its 06, so the
        // acknowledgements total 1, 2, 2, 3.
        sendPaced({0x06, 0x58, 0x00, static_cast<std::uint8_t>(frame * 16), 0x01, 0xFF}, 15000, 5000);
        scheduler.runUntilIdle();
        EXPECT_EQ(received().size(), frame < 3 ? static_cast<std::size_t>(frame) : static_cast<std::size_t>(frame - 1))
            << frame;
    }
    EXPECT_EQ(radio.sessionCount(), 3);
    EXPECT_EQ(radio.writeFrameCount(), 4);
}

TEST_F(SimRadioTest, SwitchedOffRecordsButNeverAnswers) {
    radio.switchedOff = true;
    openPort();
    sendPaced(opening(radiolink::kHandshakeBytes));
    scheduler.runUntilIdle();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(radio.received.size(), 8u);
    EXPECT_EQ(radio.framesOf(FrameKind::Opening).size(), 1u);
    // Switched off, the opening is logged as bytes and as a frame but opens no session.
    EXPECT_EQ(radio.sessionCount(), 0);
}

TEST_F(SimRadioTest, EarlyAndLateAcknowledgements) {
    radio.addFault({.kind = FaultKind::EarlyAck, .first = 1});
    radio.addFault({.kind = FaultKind::LateAck, .first = 2, .delay = 700000});
    openPort();
    sendPaced(opening(radiolink::kHandshakeBytes));
    scheduler.runUntilIdle();
    events.clear();

    // Early: the 06 reaches the program before it has sent the frame's last byte.
    const Bytes empty{0x06, 0x58, 0x00, 0x10, 0x01, 0xFF};
    sendPaced(empty, 15000, 10000);
    // lastOut is when the sixth byte left; the early 06 has already arrived by then, kByte after
    // the fifth byte reached the radio, with no latency.
    const Micros lastOut = scheduler.now();
    scheduler.runUntilIdle();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_LT(events[0].time, lastOut);
    EXPECT_EQ(events[0].time, radio.received[radio.received.size() - 2].time + kByte);
    EXPECT_EQ(radio.memory[0x0010], 0xFF);

    // Late: the 06 comes `delay` after its usual time.
    events.clear();
    sendPaced(empty, 15000, 10000);
    scheduler.runUntilIdle();
    ASSERT_EQ(events.size(), 1u);
    // The late 06 comes 700000 beyond kLatency after the frame's last byte arrives.
    EXPECT_EQ(events[0].time, radio.received.back().time + kLatency + 700000 + kByte);
}

TEST_F(SimRadioTest, PortsThatWillNotOpen) {
    radio.setPortAbsent(1);
    // An absent port throws PlatformError and leaves the control closed.
    EXPECT_THROW(msc.setPortOpen(true), platform::PlatformError);
    EXPECT_FALSE(msc.portOpen());
    radio.setPortAbsent(1, false);

    radio.setPortHeld(1);
    EXPECT_THROW(msc.setPortOpen(true), platform::PlatformError);
    radio.setPortHeld(1, false);

    // A port the radio is not attached to.
    msc.setCommPort(2);
    EXPECT_THROW(msc.setPortOpen(true), platform::PlatformError);
    // A failed open leaves no hold in the registry.
    EXPECT_FALSE(registry.held(2));

    // Held by another control of this process.
    msc.setCommPort(1);
    msc.setPortOpen(true);
    platform::CommControl other(scheduler, radio, registry);
    EXPECT_THROW(other.setPortOpen(true), platform::PlatformError);
    // The port number cannot change while the port is open.
    EXPECT_THROW(msc.setCommPort(2), platform::PlatformError);
    msc.setPortOpen(false);
    EXPECT_NO_THROW(other.setPortOpen(true));
    EXPECT_TRUE(radio.portInUse(1));

    // Held by another process, through a second backend (registry of its own).
    platform::PortRegistry otherProcess;
    platform::CommControl foreign(scheduler, radio, otherProcess);
    // The radio itself still sees port 1 in use, so a control with a separate registry is refused
    // as another process would be.
    EXPECT_THROW(foreign.setPortOpen(true), platform::PlatformError);
}

TEST_F(SimRadioTest, OneReceiveEventPerByteAndDiscard) {
    readInHandler = false;
    openPort();
    sendPaced(opening(radiolink::kHandshakeBytes));
    scheduler.runUntilIdle();
    // Nothing is read, so all 9 reply bytes pile up: each event sees one more waiting, and the
    // events are kByte apart.
    ASSERT_EQ(events.size(), 9u);
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].waiting, static_cast<int>(i + 1));  // the byte is in the buffer first
        // The first event is compared with itself, so its difference is 0.
        EXPECT_EQ(events[i].time - (i ? events[i - 1].time : events[0].time), i ? kByte : 0);
    }
    EXPECT_EQ(msc.inBufferCount(), 9);
    // Setting the count to 0 discards the buffer, and Input then returns nothing.
    msc.setInBufferCount(0);
    EXPECT_EQ(msc.inBufferCount(), 0);
    EXPECT_TRUE(msc.input().empty());

    // A handler that ignores five events, discards on the sixth, then reads
    // one byte per event; Input on an empty buffer returns nothing and does
    // not fail.
    Bytes got;
    int count = 0;
    std::vector<int> waiting;
    msc.onComm = [&] {
        ++count;
        waiting.push_back(msc.inBufferCount());
        if (count < 6) return;
        if (count == 6) {
            msc.setInBufferCount(0);
            EXPECT_TRUE(msc.input().empty());
            return;
        }
        const Bytes b = msc.input();
        got.insert(got.end(), b.begin(), b.end());
        EXPECT_TRUE(msc.input().empty());
    };
    sendPaced(opening(radiolink::kHandshakeBytes));
    scheduler.runUntilIdle();
    EXPECT_EQ(count, 9);
    // Events 1–5 see 1 to 5 waiting, event 6 sees 6 and discards them, and events 7–9 each see
    // only the byte just arrived: the reply's last three.
    EXPECT_EQ(waiting, (std::vector<int>{1, 2, 3, 4, 5, 6, 1, 1, 1}));
    EXPECT_EQ(got, (Bytes{0x36, 0xDD, 0x00}));
}

TEST_F(SimRadioTest, ClosingDropsBytesNotYetDelivered) {
    openPort();
    sendPaced(opening(radiolink::kHandshakeBytes));
    // Runs until 4 of the 9 reply bytes have been handled, then closes in the middle of the reply.
    scheduler.runUntil([&] { return events.size() == 4; }, 1'000'000);
    msc.setPortOpen(false);
    scheduler.runUntilIdle();
    EXPECT_EQ(events.size(), 4u);
    EXPECT_EQ(radio.delivered.size(), 4u);
    // Closing removes the radio's pending deliveries, so nothing is left queued and the other 5
    // bytes never arrive.
    EXPECT_TRUE(scheduler.idle());
    EXPECT_FALSE(radio.portInUse(1));

    // Reopened, the port starts clean; the radio answers a fresh session.
    events.clear();
    openPort();
    sendPaced(opening(radiolink::kHandshakeBytes));
    scheduler.runUntilIdle();
    EXPECT_EQ(received(), radio.identReply(ReplyForm::Ident));
}

TEST_F(SimRadioTest, DestroyingTheRadioCancelsItsEvents) {
    platform::PortRegistry ports;
    {
        SimRadio r(scheduler);
        platform::CommControl port(scheduler, r, ports);
        port.setPortOpen(true);
        // Sending the whole opening in one output leaves the radio's events queued when the scope
        // ends.
        port.output(opening(radiolink::kHandshakeBytes));
        EXPECT_FALSE(scheduler.idle());
    }
    // With the radio and the control gone, nothing of theirs remains on the scheduler that
    // outlives them.
    EXPECT_TRUE(scheduler.idle());
}

}  // namespace

namespace {

TEST_F(SimRadioTest, UnaskedBytesFollowWhatTheRadioIsSendingAtByteTiming) {
    radio.sendUnasked({0x11});  // port closed: nothing
    scheduler.runUntilIdle();
    EXPECT_TRUE(events.empty());

    openPort();
    sendPaced(opening(radiolink::kHandshakeBytes));
    // After sendPaced the clock stands at the last byte's departure: kByte later it lands,
    // kLatency later the reply starts, and kByte after that its first byte is delivered.
    scheduler.advance(kByte + kLatency + kByte);  // the reply's first byte is out
    radio.sendUnasked({0x11, 0x22});
    scheduler.runUntilIdle();
    const Bytes want{0xAA, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0xDD, 0x00, 0x11, 0x22};
    EXPECT_EQ(received(), want);
    ASSERT_EQ(events.size(), want.size());
    // The unasked bytes queue behind the rest of the reply, so all 11 bytes are kByte apart with
    // no gap.
    for (std::size_t i = 1; i < events.size(); ++i) EXPECT_EQ(events[i].time - events[i - 1].time, kByte) << i;
    // Unasked bytes do not count as a reply.
    EXPECT_EQ(radio.replyCount(), 1);
}

TEST_F(SimRadioTest, TheLongReplyCarriesThePatchedBytes) {
    radio.longIdentBytes = {{1, 0x0A}, {12, 0xFF}, {60, 0x01}};  // past the end: ignored
    const Bytes reply = radio.identReply(ReplyForm::LongIdent);
    ASSERT_EQ(reply.size(), 50u);
    EXPECT_EQ(reply[1], 0x0A);
    EXPECT_EQ(reply[12], 0xFF);
    EXPECT_EQ(reply[2], 0);  // 400: digits 4, 0, 0
    EXPECT_EQ(reply[49], 0x55);
}

}  // namespace
