#pragma once
// The serial port control of a window: port number, settings string, open
// and close, a 1024-byte input buffer read one byte at a time, output of
// byte arrays, and one OnComm event per received byte.
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/scheduler.h"
#include "platform/serial_device.h"
#include "platform/stoppable.h"

namespace platform {

class CommControl : public Stoppable {
public:
    static constexpr int comEvReceive = 2;
    static constexpr int comEventRxOver = 1008;

    CommControl(Scheduler& scheduler, SerialBackend& backend, PortRegistry& registry)
        : scheduler_(scheduler), backend_(backend), registry_(registry) {}
    ~CommControl() override;
    CommControl(const CommControl&) = delete;
    CommControl& operator=(const CommControl&) = delete;

    // Throws PlatformError while the port is open.
    void setCommPort(int port);
    int commPort() const { return port_; }
    void setSettings(const std::string& s) { settings_ = s; }
    const std::string& settings() const { return settings_; }
    int InBufferSize = 1024;
    int InputLen = 1;
    int RThreshold = 1;
    bool InputModeBinary = true;

    // Opening throws PlatformError when the device is absent, this control
    // already has it open, or another control or process holds it.
    void setPortOpen(bool open);
    bool portOpen() const { return device_ != nullptr; }

    int inBufferCount() const { return static_cast<int>(buffer_.size()); }
    // Only 0 is meaningful: it discards what waits. Events already queued stay.
    void setInBufferCount(int n);
    // At most one byte; empty when nothing waits. Throws on a closed port.
    Bytes input();
    // Throws on a closed port.
    void output(const Bytes& bytes);

    int commEvent() const { return event_; }
    std::function<void()> onComm;

    void stop() override { setPortOpen(false); }

private:
    void receive(std::uint8_t byte);
    void raise(int event);

    Scheduler& scheduler_;
    SerialBackend& backend_;
    PortRegistry& registry_;
    int port_ = 1;
    std::string settings_ = "9600,N,8,1";
    std::unique_ptr<SerialDevice> device_;
    std::deque<std::uint8_t> buffer_;
    int event_ = 0;
    bool running_ = false;
    std::deque<int> held_;  // events raised while the handler waits in a modal box
    // The control's own lifetime, and the open session that queued actions belong to.
    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
    unsigned session_ = 0;
};

}  // namespace platform
