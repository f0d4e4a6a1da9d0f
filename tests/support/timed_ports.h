#pragma once
// Serial ports that note, for each open, when the open returned (DTR and RTS
// are raised at its end) and when the program wrote its first byte, on the
// clock the running program reads. An open can be made to take time, as a
// USB cable's does.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scheduler.h"
#include "platform/serial_device.h"

namespace support {

class TimedPorts : public platform::SerialBackend {
public:
    struct Session {
        platform::Micros opened;
        platform::Micros firstByte = -1;  // none written yet
    };

    TimedPorts(platform::SerialBackend& inner, std::function<platform::Micros()> clock)
        : inner_(inner), clock_(std::move(clock)) {}

    std::unique_ptr<platform::SerialDevice> open(int port, platform::ByteSink sink, std::string& error) override;

    // Runs first in every open: the time an open takes.
    std::function<void()> slowOpen;
    std::vector<Session> sessions;

private:
    class Device;

    platform::SerialBackend& inner_;
    std::function<platform::Micros()> clock_;
};

}  // namespace support
