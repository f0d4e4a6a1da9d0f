#pragma once
// The real serial port: a tty device (a USB programming cable, a built-in
// UART or a pseudo-terminal) at 9600 8N1, raw, without flow control. Bytes
// received are handed to the port control one by one, each as its own
// scheduler action at its arrival time; writes never block.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QSocketNotifier>

#include "platform/serial_device.h"
#include "shell/scheduler_pump.h"

namespace shell {

class PosixSerialDevice : public platform::SerialDevice {
public:
    // Takes ownership of an open, configured, locked descriptor.
    PosixSerialDevice(int fd, platform::ByteSink sink, SchedulerPump& pump);
    ~PosixSerialDevice() override;
    PosixSerialDevice(const PosixSerialDevice&) = delete;
    PosixSerialDevice& operator=(const PosixSerialDevice&) = delete;

    void write(const platform::Bytes& bytes) override;

    // Opens and configures `path`; returns -1 with `error` set on failure.
    static int openPath(const std::string& path, std::string& error);

private:
    void readable();
    void flush();

    int fd_;
    platform::ByteSink sink_;
    SchedulerPump& pump_;
    std::deque<std::uint8_t> out_;
    QSocketNotifier readNote_;
    QSocketNotifier writeNote_;
};

class PosixSerialBackend : public platform::SerialBackend {
public:
    using Resolver = std::function<std::optional<std::string>(int)>;
    // The default resolver follows KESTRA_COM<n> and the devices present.
    explicit PosixSerialBackend(SchedulerPump& pump, Resolver resolver = {});

    std::unique_ptr<platform::SerialDevice> open(int port, platform::ByteSink sink, std::string& error) override;

private:
    SchedulerPump& pump_;
    Resolver resolver_;
};

}  // namespace shell
