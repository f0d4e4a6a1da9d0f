#pragma once
// What stands behind a serial port control: the real port in the shell, the
// simulated radio in tests.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;
using ByteSink = std::function<void(std::uint8_t)>;

// One opened connection. Destroying it closes it; bytes not yet delivered
// are dropped.
class SerialDevice {
public:
    virtual ~SerialDevice() = default;
    // Queues the bytes for sending, in order; never blocks.
    virtual void write(const Bytes& bytes) = 0;
};

// Opens COMn. The device calls the sink once per received byte, from a
// scheduler action at that byte's arrival time.
class SerialBackend {
public:
    virtual ~SerialBackend() = default;
    // Returns nullptr and sets `error` when the port cannot be opened
    // (absent, or held by another process).
    virtual std::unique_ptr<SerialDevice> open(int port, ByteSink sink, std::string& error) = 0;
};

// The ports this process holds open: a second control cannot open a port
// that another control holds.
class PortRegistry {
public:
    bool tryAcquire(int port);
    void release(int port);
    bool held(int port) const;

private:
    std::vector<int> held_;
};

}  // namespace platform
