#pragma once
// A simulated radio behind a serial port: a 64 KiB memory image answering
// the opening sequences, read requests and write frames at 9600-baud byte
// timing on the scheduler's virtual clock, with faults on demand. It
// records every byte the program sends and every frame it recognises, so
// tests can check pacing, frame order and addresses.
//
// Byte timing: a byte takes `byteMicros` on the wire in either direction.
// A byte the program outputs at time t reaches the radio (and is recorded)
// at t + byteMicros, or later when earlier bytes still occupy the line. An
// answer starts `latency` after the byte that completed the request has
// arrived, and each of its bytes reaches the program one byte time after
// the previous one.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scheduler.h"
#include "platform/serial_device.h"

namespace support {

enum class ReplyForm {
    Ident,      // 9 bytes: AA x x x x x x DD x
    BandIdent,  // 9 bytes: AA, lower limit as 3 digits, upper limit as 3 digits, BB, x
    LongIdent,  // 50 bytes: four limits, three texts, 55 at the end
};

struct OpeningSequence {
    std::array<std::uint8_t, 8> bytes;
    ReplyForm form;
};

enum class FrameKind {
    Opening,      // one of the configured opening sequences
    ReadRequest,  // 53 hi lo 40, or 06 53 hi lo 40 (the ack of a reply, or the first request)
    Write,        // 06 58 hi lo 10 + 16 bytes (any length 2..16 counts here)
    EmptyRecord,  // 06 58 hi lo 01 + 1 byte
    Ack,          // a lone 06 from the program
    Junk,         // bytes that start no frame, or a frame cut off by closing the port
};

struct LineByte {
    platform::Micros time;  // arrival time
    std::uint8_t byte;
    int port;
};

struct FrameRecord {
    FrameKind kind;
    std::uint16_t address;  // read and write frames; 0 otherwise
    platform::Micros time;  // arrival of the frame's last byte
    int port;
    platform::Bytes bytes;
};

enum class FaultKind {
    // Counted over sessions (opening sequences received while switched on):
    Silence,  // nothing answered in that session
    // Counted over identification replies:
    WrongCheck,  // the check byte (DD, BB or 55) is inverted
    // Counted over all replies, identification and read replies together, in order:
    JunkBefore,  // `bytes` bytes of `fill` before the reply
    CutReply,    // the last byte is missing (68 of 69, 8 of 9, 49 of 50)
    ExtraAfter,  // `bytes` bytes of `fill` after the reply
    // Counted over read replies:
    OtherAddress,  // header and data are those of `address`
    // Counted over write frames (full and empty-record) received in a session:
    DropAck,   // the frame is stored, no 06 follows
    EarlyAck,  // the 06 leaves as soon as the frame's next-to-last byte has arrived
    LateAck,   // the 06 leaves `delay` later than usual
};

struct Fault {
    FaultKind kind;
    int first = 1;  // number (from 1, over the radio's life) of the first event hit
    int count = 1;  // how many consecutive events are hit
    int bytes = 1;  // JunkBefore, ExtraAfter
    std::uint8_t fill = 0x00;
    platform::Micros delay = 0;  // LateAck
    std::uint16_t address = 0;   // OtherAddress
};

class SimRadio : public platform::SerialBackend {
public:
    // The scheduler must outlive the radio; the radio should outlive its devices
    // (a device left over afterwards is inert).
    explicit SimRadio(platform::Scheduler& scheduler, std::vector<int> ports = {1});
    ~SimRadio() override;
    SimRadio(const SimRadio&) = delete;
    SimRadio& operator=(const SimRadio&) = delete;

    std::unique_ptr<platform::SerialDevice> open(int port, platform::ByteSink sink, std::string& error) override;

    // --- configuration ---
    std::array<std::uint8_t, 65536> memory;  // all 0xFF when new
    platform::Micros latency = 5000;
    platform::Micros byteMicros = 1042;  // 0: every byte arrives at once
    // Default: the plain opening sequence gets an IdentReply, the band one a BandIdentReply.
    std::vector<OpeningSequence> openings;
    void setReplyForm(const std::array<std::uint8_t, 8>& opening, ReplyForm form);
    int bandLow = 400;  // BandIdentReply
    int bandHigh = 470;
    std::array<int, 4> longBands{400, 470, 400, 470};  // LongIdentReply: A low, A high, B low, B high
    std::string longText1 = "KESTRA";                   // bytes 17-22
    std::string longText2 = "010203";                   // bytes 23-28
    std::string longText3 = "240315000001KS01";         // bytes 33-48
    // LongIdentReply bytes set as they stand once the reply is built, by
    // position (a band byte that is no digit value, say).
    std::map<std::size_t, std::uint8_t> longIdentBytes;
    // Read-reply header bytes (0 to 4) set as they stand in every read reply;
    // bytes 2 and 3 would no longer echo the block's address.
    std::map<std::size_t, std::uint8_t> readHeaderBytes;
    bool switchedOff = false;  // receives and records, answers nothing
    void addFault(const Fault& fault) { faults_.push_back(fault); }
    void clearFaults() { faults_.clear(); }
    void setPortAbsent(int port, bool absent = true);
    void setPortHeld(int port, bool held = true);  // held by another process
    // Bytes nobody asked for (line noise, a confused radio): they leave now
    // towards the program holding `port`, at byte timing, after anything
    // the radio is still sending there. Nothing happens on a closed port.
    void sendUnasked(const platform::Bytes& bytes, int port = 1);

    // The reply the radio would send for a form, without faults.
    platform::Bytes identReply(ReplyForm form) const;
    platform::Bytes readReply(std::uint16_t address) const;

    // --- records ---
    std::vector<LineByte> received;   // every byte from the program
    std::vector<LineByte> delivered;  // every byte handed to the program
    std::vector<FrameRecord> frames;
    std::vector<FrameRecord> framesOf(FrameKind kind) const;
    int sessionCount() const { return sessions_; }
    int identReplyCount() const { return identReplies_; }
    int replyCount() const { return replies_; }
    int readReplyCount() const { return readReplies_; }
    int writeFrameCount() const { return writeFrames_; }
    bool portInUse(int port) const;

private:
    struct Connection;
    class Device;
    enum class Parse { Incomplete, Complete, Invalid };

    void fromProgram(const std::shared_ptr<Connection>& c, const platform::Bytes& bytes);
    void receiveByte(const std::shared_ptr<Connection>& c, std::uint8_t byte);
    void close(const std::shared_ptr<Connection>& c);
    void flushPending(Connection& c);
    Parse classify(const Connection& c, FrameKind& kind, std::size_t& length) const;
    void handleFrame(const std::shared_ptr<Connection>& c, FrameKind kind, platform::Bytes frame);
    void maybeEarlyAck(const std::shared_ptr<Connection>& c);
    void sendReply(const std::shared_ptr<Connection>& c, platform::Bytes reply);
    void send(const std::shared_ptr<Connection>& c, const platform::Bytes& bytes, platform::Micros startDelay);
    const Fault* hit(FaultKind kind, int number) const;

    platform::Scheduler& scheduler_;
    std::vector<int> ports_;
    std::vector<int> absent_;
    std::vector<int> held_;
    std::vector<Fault> faults_;
    std::vector<std::shared_ptr<Connection>> connections_;
    int sessions_ = 0;
    int identReplies_ = 0;
    int replies_ = 0;
    int readReplies_ = 0;
    int writeFrames_ = 0;
};

}  // namespace support
