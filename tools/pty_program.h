#pragma once
// The whole program running in real time on the Qt event loop, with the
// simulated radio behind a pseudo-terminal that COM1 names: what the shell's
// end-to-end tests and the transfer benchmarks drive. `Boxes` is the message
// box service: the recording one, or the real modal boxes.
#include <cstdlib>
#include <memory>
#include <type_traits>

#include <QApplication>

#include "app/program.h"
#include "platform/scheduler.h"
#include "platform/services.h"
#include "pty_radio.h"
#include "shell/posix_serial.h"
#include "shell/qt_message_boxes.h"
#include "shell/renderer.h"
#include "shell/scheduler_pump.h"
#include "support/sim_radio.h"
#include "support/timed_ports.h"

namespace tools {

template <class Boxes>
class PtyProgram {
public:
    PtyProgram() = default;
    ~PtyProgram() { stop(); }
    PtyProgram(const PtyProgram&) = delete;
    PtyProgram& operator=(const PtyProgram&) = delete;

    // Starts the program with COM1 on the radio's pty; false when no pty.
    bool start(platform::ScreenInfo screen = {}) {
        if (!pty.ok()) return false;
        setenv("KESTRA_COM1", pty.slavePath().c_str(), 1);
        program = std::make_unique<app::Program>(scheduler, boxes, ports, screen);
        renderer = std::make_unique<shell::Renderer>(program->services());
        pump.afterDispatch = [this] { renderer->afterActivity(); };
        if constexpr (std::is_same_v<Boxes, shell::QtMessageBoxes>) boxes.attach(renderer.get());
        renderer->input([this] { program->start(); });
        // The window system shows the main window as asked (maximised)
        // before anything opens in it.
        QApplication::processEvents();
        return true;
    }
    void stop() {
        pump.afterDispatch = nullptr;
        if constexpr (std::is_same_v<Boxes, shell::QtMessageBoxes>) boxes.attach(nullptr);
        renderer.reset();
        program.reset();
        unsetenv("KESTRA_COM1");
    }

    platform::Scheduler scheduler;
    shell::SchedulerPump pump{scheduler};
    Boxes boxes{makeBoxes(scheduler)};
    shell::PosixSerialBackend serial{pump};
    // The program opens its ports through these, which time each open's
    // first byte.
    support::TimedPorts ports{serial, [this] { return pump.realNow(); }};
    support::SimRadio radio{scheduler};
    PtyRadio pty{radio, pump};
    std::unique_ptr<app::Program> program;
    std::unique_ptr<shell::Renderer> renderer;

private:
    static Boxes makeBoxes(platform::Scheduler& s) {
        if constexpr (std::is_constructible_v<Boxes, platform::Scheduler&>)
            return Boxes(s);
        else
            return Boxes();
    }
};

}  // namespace tools
