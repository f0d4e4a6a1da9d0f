/*
 * Simulates the radio's side of a serial link. Bytes the program writes are put on the scheduler
 * one byte time apart, then fed one by one into a per-connection pending buffer. There classify
 * decides whether they form an opening sequence, a read request, a write frame, a lone ack or
 * junk. handleFrame updates the counters and memory and answers through sendReply, which applies
 * the reply faults, and send, which queues each outgoing byte behind the previous one. A
 * connection is shared by the radio's list and the Device handed to the program, and it leaves
 * that list only once its last incoming byte has been handled after close.
 */
#include "support/sim_radio.h"

#include <algorithm>
#include <iterator>

#include "link/access_values.h"

namespace support {

using platform::Bytes;
using platform::Micros;

namespace {

// Every read request must carry this length byte, or classify rejects it. readReply declares the
// same length and copies this many memory bytes.
constexpr std::uint8_t kReplyLength = 0x40;
// Header bytes 0 and 1 of a read reply; the program does not look at them.
constexpr std::uint8_t kReplyHead0 = 0x58;
constexpr std::uint8_t kReplyHead1 = 0x00;

bool contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// Removes every copy of x before adding it back at most once, so calling it twice with on=true
// leaves a single entry.
void setFlag(std::vector<int>& v, int x, bool on) {
    v.erase(std::remove(v.begin(), v.end(), x), v.end());
    if (on) v.push_back(x);
}

// Writes digit values 0-9, not characters, and keeps only the last three digits: 470 gives 04 07
// 00, and 1234 gives 02 03 04.
void putDigits(Bytes& out, std::size_t at, int value) {
    out[at] = static_cast<std::uint8_t>(value / 100 % 10);
    out[at + 1] = static_cast<std::uint8_t>(value / 10 % 10);
    out[at + 2] = static_cast<std::uint8_t>(value % 10);
}

// Longer text is cut at width and shorter text is padded with spaces. The caller must keep
// at+width inside out.
void putText(Bytes& out, std::size_t at, const std::string& text, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) out[at + i] = static_cast<std::uint8_t>(i < text.size() ? text[i] : ' ');
}

}  // namespace

// One open connection: the radio's view of a port while the program holds it.
struct SimRadio::Connection {
    // The radio's destructor sets this to null, so a Device that outlives the radio does nothing.
    SimRadio* radio;
    int port;
    platform::ByteSink sink;
    bool open = true;
    Bytes pending;  // bytes of a frame not yet complete
    bool sessionActive = false;
    // Set when an EarlyAck fault has already sent the 06 for this frame. handleFrame then skips
    // the usual ack and clears the flag.
    bool earlyAckSent = false;  // for the write frame now arriving
    // These two times let a new byte queue behind bytes still on the line instead of overtaking
    // them.
    Micros inFreeAt = 0;        // when the line to the radio is free
    Micros outFreeAt = 0;       // when the line to the program is free
    // Events in due order; each connection's events run first in, first out.
    std::deque<platform::Scheduler::EventId> inEvents;
    std::deque<platform::Scheduler::EventId> outEvents;
};

class SimRadio::Device : public platform::SerialDevice {
public:
    explicit Device(std::shared_ptr<Connection> c) : c_(std::move(c)) {}
    // Destroying the device is how the program closes its port.
    ~Device() override {
        if (c_->radio) c_->radio->close(c_);
    }
    void write(const Bytes& bytes) override {
        if (c_->radio) c_->radio->fromProgram(c_, bytes);
    }

private:
    std::shared_ptr<Connection> c_;
};

SimRadio::SimRadio(platform::Scheduler& scheduler, std::vector<int> ports)
    : scheduler_(scheduler), ports_(std::move(ports)) {
    memory.fill(0xFF);
    openings = {{radiolink::kHandshakeBytes, ReplyForm::Ident}, {radiolink::kBandHandshakeBytes, ReplyForm::BandIdent}};
}

// The scheduled handlers capture this, so every pending event is cancelled here. Nulling radio
// turns the surviving devices inert.
SimRadio::~SimRadio() {
    for (const auto& c : connections_) {
        for (const auto id : c->inEvents) scheduler_.cancel(id);
        for (const auto id : c->outEvents) scheduler_.cancel(id);
        c->radio = nullptr;
    }
}

// Changes the form of an existing opening, or appends the opening if none matches.
void SimRadio::setReplyForm(const std::array<std::uint8_t, 8>& opening, ReplyForm form) {
    for (auto& o : openings) {
        if (o.bytes == opening) {
            o.form = form;
            return;
        }
    }
    openings.push_back({opening, form});
}

void SimRadio::setPortAbsent(int port, bool absent) { setFlag(absent_, port, absent); }
void SimRadio::setPortHeld(int port, bool held) { setFlag(held_, port, held); }

void SimRadio::sendUnasked(const Bytes& bytes, int port) {
    for (const auto& c : connections_)
        if (c->open && c->port == port) send(c, bytes, 0);
}

bool SimRadio::portInUse(int port) const {
    return std::any_of(connections_.begin(), connections_.end(),
                       [port](const auto& c) { return c->open && c->port == port; });
}

std::unique_ptr<platform::SerialDevice> SimRadio::open(int port, platform::ByteSink sink, std::string& error) {
    // An unknown or absent port is reported before a held or busy one.
    if (!contains(ports_, port) || contains(absent_, port)) {
        error = "Port not found";
        return nullptr;
    }
    if (contains(held_, port) || portInUse(port)) {
        error = "Port already open";
        return nullptr;
    }
    // The connection stays in connections_ after close until flushPending removes it.
    auto c = std::make_shared<Connection>();
    c->radio = this;
    c->port = port;
    c->sink = std::move(sink);
    connections_.push_back(c);
    return std::make_unique<Device>(c);
}

std::vector<FrameRecord> SimRadio::framesOf(FrameKind kind) const {
    std::vector<FrameRecord> out;
    std::copy_if(frames.begin(), frames.end(), std::back_inserter(out), [kind](const auto& f) { return f.kind == kind; });
    return out;
}

Bytes SimRadio::identReply(ReplyForm form) const {
    switch (form) {
        case ReplyForm::Ident:
            return {radiolink::kIdentLead, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, radiolink::kIdentCheck, 0x00};
        case ReplyForm::BandIdent: {
            Bytes out(9, 0x00);
            out[0] = radiolink::kIdentLead;
            putDigits(out, 1, bandLow);
            putDigits(out, 4, bandHigh);
            out[7] = radiolink::kBandIdentCheck;
            return out;
        }
        case ReplyForm::LongIdent: {
            Bytes out(50, 0x00);
            out[0] = radiolink::kIdentLead;
            // The bands take bytes 1-12. Bytes 13-16 and 29-32 stay zero unless longIdentBytes
            // sets them.
            for (std::size_t i = 0; i < 4; ++i) putDigits(out, 1 + 3 * i, longBands[i]);
            putText(out, 17, longText1, 6);
            putText(out, 23, longText2, 6);
            putText(out, 33, longText3, 16);
            out[49] = radiolink::kLongIdentEnd;
            // These overrides come last, so they win over the built bytes. Positions past 49 are
            // ignored.
            for (const auto& [at, value] : longIdentBytes)
                if (at < out.size()) out[at] = value;
            return out;
        }
    }
    return {};
}

Bytes SimRadio::readReply(std::uint16_t address) const {
    // Five header bytes plus 64 memory bytes make 69. Reading from 0xFFF0 wraps through the mask:
    // 0xFFF0-0xFFFF, then 0x0000-0x002F.
    Bytes out{kReplyHead0, kReplyHead1, static_cast<std::uint8_t>(address >> 8),
              static_cast<std::uint8_t>(address & 0xFF), kReplyLength};
    for (const auto& [at, value] : readHeaderBytes)
        if (at < 5) out[at] = value;
    for (unsigned i = 0; i < kReplyLength; ++i) out.push_back(memory[(address + i) & 0xFFFF]);
    return out;
}

// Counts start at 1, and the first matching fault in the order it was added wins. For example,
// first=3 and count=2 hit events 3 and 4.
const Fault* SimRadio::hit(FaultKind kind, int number) const {
    for (const auto& f : faults_)
        if (f.kind == kind && number >= f.first && number < f.first + f.count) return &f;
    return nullptr;
}

void SimRadio::fromProgram(const std::shared_ptr<Connection>& c, const Bytes& bytes) {
    if (!c->open) return;
    for (const std::uint8_t b : bytes) {
        // Three bytes written at t=0 with byteMicros 1042 arrive at 1042, 2084 and 3126. With
        // byteMicros 0 they all arrive now.
        const Micros due = std::max(scheduler_.now(), c->inFreeAt) + byteMicros;
        c->inFreeAt = due;
        c->inEvents.push_back(scheduler_.post(due, [this, c, b] {
            c->inEvents.pop_front();
            receiveByte(c, b);
        }));
    }
}

void SimRadio::close(const std::shared_ptr<Connection>& c) {
    if (!c->open) return;
    c->open = false;
    // Bytes still on their way to the program are lost; those on their way
    // to the radio still arrive, since a closing port drains its output.
    for (const auto id : c->outEvents) scheduler_.cancel(id);
    c->outEvents.clear();
    // When incoming bytes are still scheduled, receiveByte flushes after the last one has arrived.
    if (c->inEvents.empty()) flushPending(*c);
}

void SimRadio::flushPending(Connection& c) {
    if (!c.pending.empty()) {
        // A leftover single 06 counts as an ack. Anything else left over, such as a cut-off frame,
        // is one Junk record.
        const bool ack = c.pending.size() == 1 && c.pending[0] == radiolink::kAckByte;
        frames.push_back({ack ? FrameKind::Ack : FrameKind::Junk, 0, scheduler_.now(), c.port, c.pending});
        c.pending.clear();
    }
    connections_.erase(std::remove_if(connections_.begin(), connections_.end(),
                                      [&c](const auto& p) { return p.get() == &c; }),
                       connections_.end());
}

void SimRadio::receiveByte(const std::shared_ptr<Connection>& c, std::uint8_t byte) {
    received.push_back({scheduler_.now(), byte, c->port});
    c->pending.push_back(byte);
    // After a frame is taken out, the rest is classified again. For example, pending 06 41 gives a
    // one-byte Ack, then 41 alone is Invalid and dropped as Junk.
    for (;;) {
        FrameKind kind = FrameKind::Junk;
        std::size_t length = 0;
        const Parse p = classify(*c, kind, length);
        if (p == Parse::Incomplete) {
            // This runs on every byte that leaves a frame unfinished, so an early ack can fire
            // mid-frame.
            maybeEarlyAck(c);
            break;
        }
        if (p == Parse::Invalid) {
            // Drop one byte and look again: an opening sequence may start inside junk.
            frames.push_back({FrameKind::Junk, 0, scheduler_.now(), c->port, Bytes{c->pending.front()}});
            c->pending.erase(c->pending.begin());
            if (c->pending.empty()) break;
            continue;
        }
        Bytes frame(c->pending.begin(), c->pending.begin() + static_cast<std::ptrdiff_t>(length));
        c->pending.erase(c->pending.begin(), c->pending.begin() + static_cast<std::ptrdiff_t>(length));
        handleFrame(c, kind, std::move(frame));
        if (c->pending.empty()) break;
    }
    if (!c->open && c->inEvents.empty()) flushPending(*c);
}

// Callers only call this with pending non-empty. Openings are checked first: a proper prefix of
// any opening makes the parser wait, even if it also looks like a read command.
SimRadio::Parse SimRadio::classify(const Connection& c, FrameKind& kind, std::size_t& length) const {
    const Bytes& p = c.pending;
    bool maybeOpening = false;
    for (const auto& o : openings) {
        if (p.size() > o.bytes.size() || !std::equal(p.begin(), p.end(), o.bytes.begin())) continue;
        if (p.size() == o.bytes.size()) {
            kind = FrameKind::Opening;
            length = p.size();
            return Parse::Complete;
        }
        maybeOpening = true;
    }
    if (maybeOpening) return Parse::Incomplete;

    if (p[0] == radiolink::kReadCommand) {
        if (p.size() < 4) return Parse::Incomplete;
        if (p[3] != kReplyLength) return Parse::Invalid;
        kind = FrameKind::ReadRequest;
        length = 4;
        return Parse::Complete;
    }
    if (p[0] == radiolink::kAckByte) {
        if (p.size() < 2) return Parse::Incomplete;
        // Here 06 53 hi lo with another length byte, or a write length of 0 or over 16, falls
        // through to a lone Ack.
        if (p[1] == radiolink::kReadCommand) {
            if (p.size() < 5) return Parse::Incomplete;
            if (p[4] == kReplyLength) {
                kind = FrameKind::ReadRequest;
                length = 5;
                return Parse::Complete;
            }
        } else if (p[1] == radiolink::kWriteCommand) {
            if (p.size() < 5) return Parse::Incomplete;
            const std::size_t n = p[4];
            if (n >= 1 && n <= 16) {
                if (p.size() < 5 + n) return Parse::Incomplete;
                kind = n == 1 ? FrameKind::EmptyRecord : FrameKind::Write;
                length = 5 + n;
                return Parse::Complete;
            }
        }
        // A lone acknowledgement; what follows is looked at on its own.
        kind = FrameKind::Ack;
        length = 1;
        return Parse::Complete;
    }
    return Parse::Invalid;
}

void SimRadio::maybeEarlyAck(const std::shared_ptr<Connection>& c) {
    const Bytes& p = c->pending;
    if (!c->sessionActive || switchedOff || c->earlyAckSent) return;
    if (p.size() < 5 || p[0] != radiolink::kAckByte || p[1] != radiolink::kWriteCommand) return;
    // Fires when exactly one byte is missing. For n=16 the frame is 21 bytes, so the ack leaves at
    // byte 20.
    if (p.size() + 1 != 5 + static_cast<std::size_t>(p[4])) return;
    // writeFrames_ counts only completed frames, so the frame still arriving is number
    // writeFrames_+1.
    if (!hit(FaultKind::EarlyAck, writeFrames_ + 1)) return;
    c->earlyAckSent = true;
    send(c, Bytes{radiolink::kAckByte}, 0);
}

void SimRadio::handleFrame(const std::shared_ptr<Connection>& c, FrameKind kind, Bytes frame) {
    std::uint16_t address = 0;
    if (kind == FrameKind::ReadRequest) {
        // A 4-byte request carries its address at bytes 1-2, and the 5-byte form at bytes 2-3.
        const std::size_t at = frame.size() == 5 ? 2 : 1;
        address = static_cast<std::uint16_t>(frame[at] << 8 | frame[at + 1]);
    } else if (kind == FrameKind::Write || kind == FrameKind::EmptyRecord) {
        address = static_cast<std::uint16_t>(frame[2] << 8 | frame[3]);
    }
    // Every frame is recorded before any session or power check, so frames sent while switched off
    // still appear.
    frames.push_back({kind, address, scheduler_.now(), c->port, frame});

    switch (kind) {
        case FrameKind::Opening: {
            // A new opening sequence starts the session afresh.
            c->sessionActive = false;
            c->earlyAckSent = false;
            if (switchedOff) return;
            ++sessions_;
            if (hit(FaultKind::Silence, sessions_)) return;
            c->sessionActive = true;
            ReplyForm form = ReplyForm::Ident;
            for (const auto& o : openings)
                if (std::equal(frame.begin(), frame.end(), o.bytes.begin())) form = o.form;
            Bytes reply = identReply(form);
            ++identReplies_;
            if (hit(FaultKind::WrongCheck, identReplies_)) {
                // Byte 49 is the long form's end byte, and byte 7 is the check byte of the short
                // forms.
                const std::size_t at = form == ReplyForm::LongIdent ? 49 : 7;
                reply[at] = static_cast<std::uint8_t>(~reply[at]);
            }
            sendReply(c, std::move(reply));
            return;
        }
        case FrameKind::ReadRequest: {
            if (!c->sessionActive || switchedOff) return;
            ++readReplies_;
            // OtherAddress swaps the address for both the header and the data.
            const Fault* other = hit(FaultKind::OtherAddress, readReplies_);
            sendReply(c, readReply(other ? other->address : address));
            return;
        }
        case FrameKind::Write:
        case FrameKind::EmptyRecord: {
            const bool early = c->earlyAckSent;
            // The flag is cleared before the session check, so it never carries over to the next
            // frame.
            c->earlyAckSent = false;
            if (!c->sessionActive || switchedOff) return;
            ++writeFrames_;
            const std::size_t n = frame[4];
            // Memory is written even when the ack is dropped or sent early.
            for (std::size_t i = 0; i < n; ++i) memory[(address + i) & 0xFFFF] = frame[5 + i];
            if (early || hit(FaultKind::DropAck, writeFrames_)) return;
            const Fault* late = hit(FaultKind::LateAck, writeFrames_);
            send(c, Bytes{radiolink::kAckByte}, latency + (late ? late->delay : 0));
            return;
        }
        case FrameKind::Ack:
        case FrameKind::Junk:
            return;
    }
}

void SimRadio::sendReply(const std::shared_ptr<Connection>& c, Bytes reply) {
    // Identification and read replies share this counter. JunkBefore is applied first and
    // ExtraAfter last, so CutReply removes the reply's own last byte. A negative byte count adds
    // nothing.
    ++replies_;
    if (const Fault* f = hit(FaultKind::JunkBefore, replies_))
        reply.insert(reply.begin(), static_cast<std::size_t>(std::max(f->bytes, 0)), f->fill);
    if (hit(FaultKind::CutReply, replies_)) reply.pop_back();
    if (const Fault* f = hit(FaultKind::ExtraAfter, replies_))
        reply.insert(reply.end(), static_cast<std::size_t>(std::max(f->bytes, 0)), f->fill);
    send(c, reply, latency);
}

void SimRadio::send(const std::shared_ptr<Connection>& c, const Bytes& bytes, Micros startDelay) {
    if (!c->open) return;
    // A later byte never overtakes an earlier one on the line.
    Micros start = std::max(scheduler_.now() + startDelay, c->outFreeAt);
    for (const std::uint8_t b : bytes) {
        const Micros due = start + byteMicros;
        c->outFreeAt = due;
        start = due;
        c->outEvents.push_back(scheduler_.post(due, [this, c, b] {
            c->outEvents.pop_front();
            delivered.push_back({scheduler_.now(), b, c->port});
            if (c->open && c->sink) {
                const platform::ByteSink sink = c->sink;  // the handler may close the port
                sink(b);
            }
        }));
    }
}

}  // namespace support
