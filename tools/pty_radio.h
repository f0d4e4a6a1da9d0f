#pragma once
// The simulated radio behind a pseudo-terminal, in real time: what the
// program writes to the slave side reaches the radio, and the radio's
// replies go out on the master side at their scheduled times. The radio
// keeps its own handle on the slave open, so the program may close and
// reopen the port as often as it likes.
#include <memory>
#include <string>

#include <QSocketNotifier>

#include "shell/scheduler_pump.h"
#include "support/sim_radio.h"

namespace tools {

class PtyRadio {
public:
    PtyRadio(support::SimRadio& radio, shell::SchedulerPump& pump);
    ~PtyRadio();
    PtyRadio(const PtyRadio&) = delete;
    PtyRadio& operator=(const PtyRadio&) = delete;

    bool ok() const { return device_ != nullptr; }
    const std::string& error() const { return error_; }
    // The path the program opens as its serial port.
    const std::string& slavePath() const { return slavePath_; }

private:
    void fromProgram();
    void toProgram(std::uint8_t byte);

    shell::SchedulerPump& pump_;
    int master_ = -1;
    int slave_ = -1;
    std::string slavePath_;
    std::string error_;
    std::unique_ptr<platform::SerialDevice> device_;
    std::unique_ptr<QSocketNotifier> readNote_;
};

}  // namespace tools
