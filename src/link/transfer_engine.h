#pragma once
// The block-transfer engine a transferring window carries: its serial port
// control MSC, Timer1 (byte pacer), Timer2 (reply time-out), Timer3 (retry
// pause), the engine state and the handlers. Windows configure it with their
// parameters and supply their encoder, decoder and texts through a client.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "common/shared_state.h"
#include "link/engine_params.h"
#include "platform/comm_control.h"
#include "platform/services.h"
#include "platform/timer.h"

namespace radiolink {

class TransferEngine;

// Int(done / total * 100) as the progress bar shows it, computed in floating
// point; 100 for a total of 0.
int progressPercent(int done, int total);

// Rows of received replies: row r holds one 69-byte reply (5 header bytes,
// then 64 data bytes). Each engine fills its own rows.
using ReplyRows = std::array<std::array<std::uint8_t, 71>, 71>;
// Rows of 16-byte blocks to write, taken when a write starts.
using BlockRows = std::array<std::array<std::uint8_t, 16>, 261>;

// What the program around the windows gives every engine.
struct LinkContext {
    platform::Services& services;
    common::SharedState& state;
    // Sets a panel (numbered from 1) of the main window's status bar.
    std::function<void(int panel, const std::string& text)> setStatusPanel;
};

// The window's side of a transfer. The defaults give the engine's generic
// read and write; a window with its own steps overrides them.
class TransferClient {
public:
    virtual ~TransferClient() = default;
    // ProgressBar1 made visible at a value, and Label_tr_count.
    virtual void setProgress(int /*value*/) {}
    virtual void setCounterText(const std::string& /*text*/) {}
    // The last block or row of the transfer about to start (defaults: the
    // window's parameters).
    virtual int lastReadBlock(int standard) { return standard; }
    virtual int lastWriteBlock(int standard) { return standard; }
    // Where the write about to start begins (default: the window's parameters).
    virtual std::uint16_t writeStart(std::uint16_t standard) { return standard; }
    // After an accepted identification reply: begins the read or write phase.
    virtual void onIdentAccepted(TransferEngine& engine);
    // A full 69-byte reply is in engine.lastReply() (already acknowledged).
    virtual void onReadReply(TransferEngine& engine);
    // The radio acknowledged the frame just sent.
    virtual void onWriteAck(TransferEngine& engine);
    // The read completed: decode engine.replyRows() into the window, then
    // show the window's completion texts.
    virtual void readCompleted(TransferEngine& /*engine*/) {}
    virtual void writeCompleted(TransferEngine& /*engine*/) {}
    // All attempts failed (default: the fault text in status panel 2).
    virtual void transferFailed(TransferEngine& engine);
};

class TransferEngine {
public:
    TransferEngine(LinkContext& context, const EngineParams& params, TransferClient& client);
    TransferEngine(const TransferEngine&) = delete;
    TransferEngine& operator=(const TransferEngine&) = delete;

    // Controls of the window that carries the engine.
    platform::CommControl MSC;
    platform::Timer Timer1;
    platform::Timer Timer2;
    platform::Timer Timer3;

    // Engine state, with the names the windows use.
    std::array<std::uint8_t, 201> TxFrame{};
    int TxLength = 0;
    int TxPos = 0;
    std::array<std::uint8_t, 2001> RxBytes{};
    bool WriteMode = false;
    bool IdentOk = false;
    bool FrameSent = false;
    bool WriteBusy = false;
    bool ReadBusy = false;
    int BlockIndex = 0;
    int LastReadBlock = 0;
    int LastWriteBlock = 0;
    int RetriesLeft = 0;

    bool busy() const { return WriteBusy || ReadBusy; }
    // A transfer is under way, a pending retry included: its time-out clears
    // the busy flags but the retry goes on with the rows it started with.
    bool underWay() const { return busy() || Timer3.enabled(); }

    // The busy message of a button; true when it was shown. The Read and
    // Write buttons ask it first, then (Write) encode, then begin.
    bool refuseIfBusy();
    // A transfer started by a button: three retries, then the connecting text.
    void beginRead();
    // The rows to send are taken now and serve the retries too, so nothing
    // another window encodes meanwhile reaches this transfer.
    void beginWrite(const BlockRows& rows);
    // The same, with the rows taken from the shared WriteImage; refuses (with
    // a message) a row holding a value that is not a byte.
    void beginWrite();
    // The same, with rows 0..rowCount-1 of 16 values that `valueAt` gives.
    using RowValues = std::function<int(int row, int col)>;
    void beginWrite(int rowCount, const RowValues& valueAt);
    // A write whose window builds every frame itself in onWriteAck.
    void beginOwnWrite();

    // The procedures of the engine.
    void OpenCommPort();
    void StartRead();
    void StartWrite();
    void StartSending();

    // Handlers.
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void MSC_OnComm();

    // Frame builders for the generic steps and for windows with their own.
    std::uint16_t readAddress(int block) const;
    std::uint16_t writeAddress(int row) const;
    void prepareReadRequest(std::uint16_t address, bool leadingAck);
    // A write frame of 16 data bytes; with allowEmpty, a record whose first
    // byte is 0xFF goes as the short empty-record frame.
    void prepareWriteFrame(std::uint16_t address, const std::uint8_t* data, bool allowEmpty = false);
    void completeRead();
    void completeWrite();
    void stopTimers();
    // Stops the timers and drops the busy flags: the transfer is over.
    void stop();
    void closePort();

    // The generic read and write steps (the client's defaults).
    void genericIdentAccepted();
    void genericReadReply();
    void genericWriteAck();

    const std::array<std::uint8_t, 69>& lastReply() const { return lastReply_; }
    ReplyRows& replyRows() { return replyRows_; }
    const ReplyRows& replyRows() const { return replyRows_; }
    BlockRows& writeRows() { return writeRows_; }
    const EngineParams& params() const { return params_; }
    LinkContext& context() { return context_; }
    bool chinese() const { return context_.state.LanguageChinese; }
    void message(const std::string& zh, const std::string& en, const std::string& enTitle = "Operate prompt");

private:
    void startTransfer(bool write);
    void showConnecting();
    void identify();
    // The window's one replaced address, if it has one.
    std::uint16_t substituted(std::uint16_t address) const;
    void storeBandLimits(int aLow, int aHigh, int bLow, int bHigh);
    void discardInput();
    std::uint8_t readByte();
    // Bytes 2 and 3 of the reply echo the address asked for; the other
    // header bytes vary between radios and are not looked at.
    bool echoesRequest(const std::array<std::uint8_t, 69>& reply) const;

    LinkContext& context_;
    const EngineParams& params_;
    TransferClient& client_;
    std::uint16_t base_ = 0;  // this transfer's area start, kept apart from the shared one
    std::uint16_t requested_ = 0;  // the block the last read request asked for
    std::array<std::uint8_t, 69> lastReply_{};
    ReplyRows replyRows_{};
    BlockRows writeRows_{};
};

}  // namespace radiolink
