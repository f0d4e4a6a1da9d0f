/*
 * Wraps another serial backend. Each successful open adds a Session stamped when the open returns,
 * and the returned device stamps that session's firstByte on its first non-empty write, then
 * passes the bytes on.
 */
#include "support/timed_ports.h"

namespace support {

class TimedPorts::Device : public platform::SerialDevice {
public:
    Device(std::unique_ptr<platform::SerialDevice> inner, TimedPorts& ports, std::size_t session)
        : inner_(std::move(inner)), ports_(ports), session_(session) {}

    void write(const platform::Bytes& bytes) override {
        platform::Micros& first = ports_.sessions[session_].firstByte;
        if (first < 0 && !bytes.empty()) first = ports_.clock_();
        inner_->write(bytes);
    }

private:
    std::unique_ptr<platform::SerialDevice> inner_;
    TimedPorts& ports_;
    std::size_t session_;
};

std::unique_ptr<platform::SerialDevice> TimedPorts::open(int port, platform::ByteSink sink, std::string& error) {
    if (slowOpen) slowOpen();
    auto device = inner_.open(port, std::move(sink), error);
    if (!device) return nullptr;
    sessions.push_back({clock_()});
    // The device holds an index rather than a reference, because later opens may reallocate the
    // sessions vector.
    return std::make_unique<Device>(std::move(device), *this, sessions.size() - 1);
}

}  // namespace support
