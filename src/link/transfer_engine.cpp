/*
 * Runs one transfer with the radio over the serial port. A start opens the port if needed, loads
 * the 8-byte opening sequence into TxFrame and lets Timer1 send it byte by byte. MSC_OnComm first
 * takes the identification reply, then either 69-byte read replies or single acknowledgement
 * bytes, and hands each step to the client; the client's defaults are the generic steps here.
 * Every byte sent rearms Timer2. If Timer2 fires, it closes the port and arms Timer3, whose
 * handler retries while RetriesLeft lasts and otherwise reports failure. BlockIndex, the last
 * block and base_ are fixed at each start and drive every address.
 */
#include "link/transfer_engine.h"

#include <algorithm>

#include "common/prompt_box.h"
#include "link/access_values.h"
#include "platform/errors.h"
#include "platform/vb_text.h"

namespace radiolink {

namespace {

// A read reply is 5 header bytes plus 64 data bytes; MSC_OnComm takes nothing in the read phase
// until this many bytes wait.
constexpr int kReplyLength = 69;

// The link text for an accepted reply: the first is shown with Chinese in force, the second
// otherwise, unless a LinkTextPlace says the panel always takes the first.
const char* const kLinkTextZh = "与对讲机数据通讯正常";
const char* const kLinkTextEn = "Connect well with radio.";

// The reply's texts are single-byte character codes.
std::string chars(const std::array<std::uint8_t, 2001>& bytes, int first, int last) {
    // Both ends are inclusive: bytes 17 to 22 give a six-character text.
    std::string out;
    for (int i = first; i <= last; ++i) out += platform::Chr(bytes[static_cast<std::size_t>(i)]);
    return out;
}

// The long reply's four band limits, bytes 1 to 12, are one digit value a
// byte; anything else is not a reply and must not become the band limits.
bool bandDigits(const std::array<std::uint8_t, 2001>& bytes) {
    // The range begin + 1 to begin + 13 covers bytes 1 to 12 inclusive.
    return std::all_of(bytes.begin() + 1, bytes.begin() + 13, [](std::uint8_t b) { return b <= 9; });
}

// Three digit bytes read as one decimal number: bytes 1, 4, 5 give 145.
int threeDigits(const std::array<std::uint8_t, 2001>& bytes, int first) {
    return bytes[static_cast<std::size_t>(first)] * 100 + bytes[static_cast<std::size_t>(first) + 1] * 10 +
           bytes[static_cast<std::size_t>(first) + 2];
}

}  // namespace

// For example, 3 of 12 gives Int(25.0) = 25. A total of 0 yields 100 rather than dividing by zero.
int progressPercent(int done, int total) {
    if (total == 0) return 100;
    return static_cast<int>(platform::Int(static_cast<double>(done) / total * 100));
}

// The defaults forward to the engine's generic steps, so a client that overrides nothing gets the
// plain block read and write.
void TransferClient::onIdentAccepted(TransferEngine& engine) { engine.genericIdentAccepted(); }
void TransferClient::onReadReply(TransferEngine& engine) { engine.genericReadReply(); }
void TransferClient::onWriteAck(TransferEngine& engine) { engine.genericWriteAck(); }
void TransferClient::transferFailed(TransferEngine& engine) {
    engine.context().setStatusPanel(2, engine.chinese() ? "联机故障 ！" : "Communication fault.");
}

// The handlers capture this engine, which is why copying is deleted. MSC and all three timers run
// on the same scheduler.
TransferEngine::TransferEngine(LinkContext& context, const EngineParams& params, TransferClient& client)
    : MSC(context.services.scheduler, context.services.serial, context.services.ports),
      Timer1(context.services.scheduler),
      Timer2(context.services.scheduler),
      Timer3(context.services.scheduler),
      context_(context),
      params_(params),
      client_(client) {
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Timer2.onTimer = [this] { Timer2_Timer(); };
    Timer3.onTimer = [this] { Timer3_Timer(); };
    MSC.onComm = [this] { MSC_OnComm(); };
}

void TransferEngine::message(const std::string& zh, const std::string& en, const std::string& enTitle) {
    common::showPrompt(context_.services.messageBoxes, chinese(), zh, en, enTitle);
}

// Looks only at the busy flags, so a transfer waiting in Timer3's retry pause is not refused here
// (see underWay).
bool TransferEngine::refuseIfBusy() {
    if (!busy()) return false;
    message("正在与对讲机进行读写操作 ！", "Read-write operating with transceiver .");
    return true;
}

// The connecting text comes after StartRead so it shows only if the start really set a busy flag:
// a failed port open leaves it unshown.
void TransferEngine::beginRead() {
    RetriesLeft = 3;
    StartRead();
    showConnecting();
}

void TransferEngine::showConnecting() {
    if (context_.state.PortOpenFailed || !busy()) return;
    client_.setProgress(0);
    client_.setCounterText(chinese() ? "正在与对讲机联络 ！" : "Connecting with transceiver. ");
}

// The rows are copied before the start, so every retry resends the same bytes.
void TransferEngine::beginWrite(const BlockRows& rows) {
    writeRows_ = rows;
    beginOwnWrite();
}

void TransferEngine::beginOwnWrite() {
    RetriesLeft = 3;
    StartWrite();
    showConnecting();
}

void TransferEngine::beginWrite() {
    const auto& image = context_.state.WriteImage;
    // WriteImage is read now, inside the conversion below; the row count is the client's last row
    // plus one.
    beginWrite(client_.lastWriteBlock(params_.lastWriteBlock) + 1, [&image](int r, int c) {
        return image[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    });
}

void TransferEngine::beginWrite(int rowCount, const RowValues& valueAt) {
    BlockRows rows{};
    // Rows past rowCount, or past the 261 rows BlockRows holds, stay 0 or are never taken.
    for (int r = 0; r < rowCount && r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < 16; ++c) {
            const int v = valueAt(r, c);
            // A single bad value refuses the whole write before anything is sent; no busy flag is
            // set and RetriesLeft is untouched.
            if (v < 0 || v > 255) {
                // Sending it would wrap it into another byte: nothing goes out.
                message("数据超出范围 (0 - 255)，没有写入对讲机 ！",
                        "Data out of range (0 - 255); nothing was written to the transceiver.");
                return;
            }
            rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(v);
        }
    }
    beginWrite(rows);
}

// PortOpenFailed is cleared first and set only in the catch, so startTransfer can test it right
// after this call.
void TransferEngine::OpenCommPort() {
    auto& state = context_.state;
    state.PortOpenFailed = false;
    try {
        MSC.setCommPort(state.CommPortNumber);
        // 9600 baud, no parity, 8 data bits, 1 stop bit. InputLen 1 makes each input() return one
        // byte, and RThreshold 1 raises a receive event per byte.
        MSC.setSettings("9600,N,8,1");
        MSC.InBufferSize = 1024;
        MSC.InputLen = 1;
        MSC.RThreshold = 1;
        MSC.InputModeBinary = true;
        MSC.setInBufferCount(0);
        MSC.setPortOpen(true);
    } catch (const platform::PlatformError&) {
        if (params_.portText == PortTextStyle::ChannelEditor)
            message("通讯端口打开错误，请正确设置通讯端口 ！",
                    "Communication port is error, please setting right communication port . ！", "Operate prompt");
        else
            message("通讯端口打开错误，请正确设置通讯端口 ！", "Communication Port Open Error ！", "Operate Prompt");
        state.PortOpenFailed = true;
    }
}

void TransferEngine::StartRead() { startTransfer(false); }

void TransferEngine::StartWrite() { startTransfer(true); }

// A start while busy does nothing, so a second button press cannot restart a running transfer.
void TransferEngine::startTransfer(bool write) {
    if (busy()) return;
    // A retry still pending from an earlier attempt would stop this transfer's
    // timers when it fires: a new transfer replaces it.
    Timer3.setEnabled(false);
    if (!MSC.portOpen()) {
        OpenCommPort();
        if (context_.state.PortOpenFailed) return;
    }
    // Cleared so the bytes that come next are taken as the identification reply, not as block
    // data.
    IdentOk = false;
    discardInput();
    const auto& opening = params_.opening == OpeningSequence::Handshake ? kHandshakeBytes : kBandHandshakeBytes;
    for (std::size_t i = 0; i < opening.size(); ++i) TxFrame[i] = opening[i];
    // Both opening sequences are 8 bytes long.
    TxLength = 8;
    WriteMode = write;
    BlockIndex = 0;
    // The client is asked again at every start, retries included, so its answer may differ between
    // attempts.
    if (write)
        LastWriteBlock = client_.lastWriteBlock(params_.lastWriteBlock);
    else
        LastReadBlock = client_.lastReadBlock(params_.lastReadBlock);
    // Reads always begin at the parameter address; writes let the client move the start. The
    // shared BaseAddrHi/Lo only mirror base_, which is what the address builders use.
    base_ = write ? client_.writeStart(params_.writeStart) : params_.readStart;
    context_.state.BaseAddrHi = static_cast<std::uint8_t>(base_ >> 8);
    context_.state.BaseAddrLo = static_cast<std::uint8_t>(base_ & 0xFF);
    WriteBusy = write;
    ReadBusy = !write;
    StartSending();
}

void TransferEngine::StartSending() {
    TxPos = 0;
    FrameSent = false;
    // The first byte leaves 15 ms after a start; Timer1_Timer then switches to the window's
    // pacing.
    Timer1.setInterval(15);
    Timer1.setEnabled(true);
}

// A closed port, for example after a time-out, stops the pacer silently without sending anything.
void TransferEngine::Timer1_Timer() {
    if (!MSC.portOpen()) {
        Timer1.setEnabled(false);
        return;
    }
    if (params_.pacingMs > 0) Timer1.setInterval(params_.pacingMs);
    // The radio speaks only when asked: whatever waits when a frame starts
    // going out (a stray byte, the tail of an earlier reply) is stale, and
    // left in the buffer it would shift every later reply by its length.
    if (TxPos == 0) discardInput();
    // With pacingMs 0 the loop sends the whole frame in one tick; otherwise it sends one byte per
    // tick. Timer2 is rearmed to 2000 ms after each byte, so the time-out runs from the last byte
    // sent.
    do {
        MSC.output({TxFrame[static_cast<std::size_t>(TxPos)]});
        Timer2.setInterval(2000);
        Timer2.setEnabled(true);
        ++TxPos;
    } while (params_.pacingMs == 0 && TxPos < TxLength);
    // Once the whole frame is out, the radio has 1000 ms to answer. FrameSent lets MSC_OnComm take
    // a byte as an acknowledgement.
    if (TxPos >= TxLength) {
        Timer2.setInterval(1000);
        Timer2.setEnabled(true);
        Timer1.setEnabled(false);
        FrameSent = true;
    }
}

// A time-out ends this attempt: the port is closed and the busy flags are cleared. WriteMode and
// the write rows stay, so Timer3's retry repeats the same kind of transfer.
void TransferEngine::Timer2_Timer() {
    Timer2.setEnabled(false);
    Timer1.setEnabled(false);
    Timer3.setInterval(params_.retryPauseMs);
    Timer3.setEnabled(true);
    closePort();
    WriteBusy = false;
    ReadBusy = false;
}

// RetriesLeft 3 allows three retries after the first attempt, four attempts in all. The fourth
// time-out finds 0 and reports failure.
void TransferEngine::Timer3_Timer() {
    stopTimers();
    if (RetriesLeft >= 1) {
        --RetriesLeft;
        if (WriteMode)
            StartWrite();
        else
            StartRead();
    } else {
        client_.transferFailed(*this);
    }
}

void TransferEngine::MSC_OnComm() {
    if (MSC.commEvent() != platform::CommControl::comEvReceive || !MSC.portOpen()) return;
    // The write phase reads one byte per event and discards any other byte; only an ACK that comes
    // after the whole frame has gone counts.
    if (IdentOk && WriteMode) {
        // Events may come for bytes already read: only a waiting byte counts.
        if (MSC.inBufferCount() == 0) return;
        RxBytes[0] = readByte();
        if (RxBytes[0] == kAckByte && FrameSent) {
            Timer2.setEnabled(false);
            client_.onWriteAck(*this);
        }
        return;
    }
    if (IdentOk && !WriteMode) {
        // Exactly 69 bytes are read; anything beyond them is discarded with the buffer.
        if (MSC.inBufferCount() < kReplyLength) return;
        for (auto& b : lastReply_) b = readByte();
        discardInput();
        // A reply that does not echo the block asked for is out of step (a
        // byte lost or gained on the line) or answers another request: it is
        // treated as never come, and the running time-out decides.
        if (!echoesRequest(lastReply_)) return;
        // The time-out is stopped and the reply acknowledged before the client step, which then
        // sends the next request.
        Timer2.setEnabled(false);
        MSC.output({kAckByte});
        client_.onReadReply(*this);
        return;
    }
    // The identification phase waits for more than 49 bytes (the 50-byte long reply) or more than
    // 8 bytes (the 9-byte reply).
    const int needed = params_.reply == ReplyForm::LongIdent ? 49 : 8;
    if (MSC.inBufferCount() > needed) identify();
}

void TransferEngine::identify() {
    const bool longReply = params_.reply == ReplyForm::LongIdent;
    const int n = longReply ? 50 : 9;
    for (int i = 0; i < n; ++i) RxBytes[static_cast<std::size_t>(i)] = readByte();
    if (!longReply) {
        // Align on the first 0xAA; bytes never received count as 0.
        int p = 11;
        for (int i = 0; i < n; ++i) {
            if (RxBytes[static_cast<std::size_t>(i)] == kIdentLead) {
                p = i;
                break;
            }
        }
        for (int j = 0; j <= 52; ++j)
            RxBytes[static_cast<std::size_t>(j)] = p + j < n ? RxBytes[static_cast<std::size_t>(p + j)] : 0;
    }
    discardInput();
    bool accepted = false;
    switch (params_.reply) {
        case ReplyForm::Ident: accepted = RxBytes[0] == kIdentLead && RxBytes[7] == kIdentCheck; break;
        case ReplyForm::BandIdent: accepted = RxBytes[0] == kIdentLead && RxBytes[7] == kBandIdentCheck; break;
        case ReplyForm::LongIdent:
            // Byte 0 is never used: a radio may put anything there.
            accepted = RxBytes[49] == kLongIdentEnd && bandDigits(RxBytes);
            break;
    }
    // An unaccepted reply leaves IdentOk false and the input discarded; Timer2, still running from
    // the frame, will retry.
    if (!accepted) return;  // the running time-out decides
    IdentOk = true;
    Timer2.setEnabled(false);
    Timer3.setEnabled(false);
    auto& panel = context_.setStatusPanel;
    switch (params_.reply) {
        case ReplyForm::Ident: panel(2, chinese() ? kLinkTextZh : kLinkTextEn); break;
        case ReplyForm::BandIdent: {
            const LinkTextPlace& place = params_.bandLinkText;
            panel(place.panel, place.inLanguage && !chinese() ? kLinkTextEn : kLinkTextZh);
            // The band-carrying reply holds one band, bytes 1-3 low and 4-6 high, which is stored
            // for both bands.
            const int low = threeDigits(RxBytes, 1);
            const int high = threeDigits(RxBytes, 4);
            storeBandLimits(low, high, low, high);
            break;
        }
        case ReplyForm::LongIdent:
            // The long reply carries both bands in bytes 1 to 12. Texts then follow: panel 2 from
            // bytes 17-22, panel 4 from three groups joined by "--", panel 6 from four groups
            // joined by dots.
            storeBandLimits(threeDigits(RxBytes, 1), threeDigits(RxBytes, 4), threeDigits(RxBytes, 7),
                            threeDigits(RxBytes, 10));
            panel(2, chars(RxBytes, 17, 22));
            panel(4, chars(RxBytes, 33, 38) + "--" + chars(RxBytes, 39, 44) + "--" + chars(RxBytes, 45, 48));
            panel(6, chars(RxBytes, 23, 24) + "." + chars(RxBytes, 25, 26) + "." + chars(RxBytes, 27, 27) + "." +
                         chars(RxBytes, 28, 28));
            break;
    }
    // IdentOk and the stopped timers are set first, so the client's step starts from a clean
    // time-out state.
    client_.onIdentAccepted(*this);
}

// The panels show the limits as received. The high limits are stored one higher: 136 to 174 is
// shown as "136--174 MHZ" and stored with BandAHigh 175. BandLowMHz and BandHighMHz copy band A
// after that.
void TransferEngine::storeBandLimits(int aLow, int aHigh, int bLow, int bHigh) {
    auto& s = context_.state;
    s.BandALow = aLow;
    s.BandAHigh = aHigh;
    s.BandBLow = bLow;
    s.BandBHigh = bHigh;
    context_.setStatusPanel(8, platform::StrNum(aLow) + "--" + platform::StrNum(aHigh) + " MHZ");
    context_.setStatusPanel(10, platform::StrNum(bLow) + "--" + platform::StrNum(bHigh) + " MHZ");
    s.BandAHigh += 1;
    s.BandBHigh += 1;
    s.BandLowMHz = s.BandALow;
    s.BandHighMHz = s.BandAHigh;
}

// Four 64-byte blocks fill each 256 bytes: base 0x2D00, block 5 gives 0x2E40. With FM's base
// 0x3000, block 4 gives 0x3100, which becomes 0x3F80.
std::uint16_t TransferEngine::readAddress(int block) const {
    const int hi = (block / 4 + (base_ >> 8)) & 0xFF;
    const int lo = (block % 4 * 64 + (base_ & 0xFF)) & 0xFF;  // never carried into the high byte
    return substituted(static_cast<std::uint16_t>(hi << 8 | lo));
}

// A window's own table wins for the rows it lists. Other rows take sixteen 16-byte rows per 256:
// base 0x2D00, row 17 gives 0x2E10.
std::uint16_t TransferEngine::writeAddress(int row) const {
    if (!params_.writeAddresses.empty() && row >= 0 && row < static_cast<int>(params_.writeAddresses.size()))
        return params_.writeAddresses[static_cast<std::size_t>(row)];
    const int hi = (row / 16 + (base_ >> 8)) & 0xFF;
    const int lo = (row % 16 * 16 + (base_ & 0xFF)) & 0xFF;
    return substituted(static_cast<std::uint16_t>(hi << 8 | lo));
}

std::uint16_t TransferEngine::substituted(std::uint16_t address) const {
    if (params_.substitution && address == params_.substitution->from) return params_.substitution->to;
    return address;
}

bool TransferEngine::echoesRequest(const std::array<std::uint8_t, 69>& reply) const {
    return reply[2] == static_cast<std::uint8_t>(requested_ >> 8) &&
           reply[3] == static_cast<std::uint8_t>(requested_ & 0xFF);
}

// The first request after the identification reply also carries its ACK, giving 5 bytes; later
// requests are 4 bytes, since the ACK went out with the reply. requested_ is what echoesRequest
// compares.
void TransferEngine::prepareReadRequest(std::uint16_t address, bool leadingAck) {
    requested_ = address;
    int i = 0;
    if (leadingAck) TxFrame[static_cast<std::size_t>(i++)] = kAckByte;
    TxFrame[static_cast<std::size_t>(i++)] = kReadCommand;
    TxFrame[static_cast<std::size_t>(i++)] = static_cast<std::uint8_t>(address >> 8);
    TxFrame[static_cast<std::size_t>(i++)] = static_cast<std::uint8_t>(address & 0xFF);
    TxFrame[static_cast<std::size_t>(i++)] = kBlockLength;
    TxLength = i;
}

// The full frame is ACK, command, address high and low, length 0x10, then 16 data bytes, 21 in
// all. The empty form keeps only the length 0x01 and one 0xFF byte, 6 in all.
void TransferEngine::prepareWriteFrame(std::uint16_t address, const std::uint8_t* data, bool allowEmpty) {
    TxFrame[0] = kAckByte;
    TxFrame[1] = kWriteCommand;
    TxFrame[2] = static_cast<std::uint8_t>(address >> 8);
    TxFrame[3] = static_cast<std::uint8_t>(address & 0xFF);
    TxFrame[4] = 0x10;
    for (int i = 0; i < 16; ++i) TxFrame[static_cast<std::size_t>(5 + i)] = data[i];
    TxLength = 21;
    if (allowEmpty && data[0] == 0xFF) {
        TxFrame[4] = 0x01;
        TxFrame[5] = 0xFF;
        TxLength = 6;
    }
}

// In both phases BlockIndex is the next step. A write has sent row 0, so it moves to row 1. A read
// has requested block 0 and is set to 2, so block k's reply lands in replyRows row k + 2.
void TransferEngine::genericIdentAccepted() {
    if (WriteMode) {
        BlockIndex = 0;
        prepareWriteFrame(writeAddress(0), writeRows_[0].data());
        BlockIndex = 1;
        StartSending();
    } else {
        prepareReadRequest(readAddress(0), true);
        BlockIndex = 2;
        StartSending();
        discardInput();
    }
}

void TransferEngine::genericReadReply() {
    if (BlockIndex >= 0 && BlockIndex < static_cast<int>(replyRows_.size())) {
        auto& row = replyRows_[static_cast<std::size_t>(BlockIndex)];
        row.fill(0);
        std::copy(lastReply_.begin(), lastReply_.end(), row.begin());
    }
    // With LastReadBlock 12, the reply stored at row 13 (block 11) finds 13 > 12 and completes:
    // rows 2 to 13 hold blocks 0 to 11.
    if (BlockIndex > LastReadBlock) {
        completeRead();
        return;
    }
    prepareReadRequest(readAddress(BlockIndex - 1), false);
    ++BlockIndex;
    StartSending();
    client_.setProgress(progressPercent(BlockIndex, LastReadBlock + 1));
    client_.setCounterText(chinese() ? "正在读取 " + std::to_string(BlockIndex) + " 数据块"
                                     : "Reading " + std::to_string(BlockIndex) + " Data Block");
}

void TransferEngine::genericWriteAck() {
    // BlockIndex is the row about to go. Ending at the last row, 48 sends rows 0 to 47; otherwise
    // 10 sends rows 0 to 10. The write also ends at the end of writeRows_.
    const bool done = params_.writeEndsAtLastRow ? BlockIndex >= LastWriteBlock : BlockIndex > LastWriteBlock;
    if (done || BlockIndex >= static_cast<int>(writeRows_.size())) {
        completeWrite();
        return;
    }
    client_.setProgress(progressPercent(BlockIndex, LastWriteBlock));
    // BlockIndex - 1 is the row just acknowledged.
    client_.setCounterText(chinese() ? "正在写入  " + std::to_string(BlockIndex - 1) + "  数据块"
                                     : "Writing  " + std::to_string(BlockIndex - 1) + "  Data Block");
    prepareWriteFrame(writeAddress(BlockIndex), writeRows_[static_cast<std::size_t>(BlockIndex)].data());
    ++BlockIndex;
    StartSending();
}

// The busy flags are cleared before the client is told, so its completion step may start a new
// transfer.
void TransferEngine::completeRead() {
    stop();
    closePort();
    client_.readCompleted(*this);
}

void TransferEngine::completeWrite() {
    closePort();
    stop();
    client_.writeCompleted(*this);
}

void TransferEngine::stopTimers() {
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    Timer3.setEnabled(false);
}

void TransferEngine::stop() {
    stopTimers();
    WriteBusy = false;
    ReadBusy = false;
}

void TransferEngine::closePort() {
    if (MSC.portOpen()) MSC.setPortOpen(false);
}

void TransferEngine::discardInput() { MSC.setInBufferCount(0); }

// An empty input counts as byte 0.
std::uint8_t TransferEngine::readByte() {
    const auto b = MSC.input();
    return b.empty() ? 0 : b[0];
}

}  // namespace radiolink
