#pragma once
// A whole program on the virtual clock, its main window started or not.
#include <memory>

#include "app/program.h"
#include "platform/message_box.h"
#include "platform/scheduler.h"
#include "support/sim_radio.h"
#include "support/user_driver.h"

namespace apptest {

struct ProgramRig {
    explicit ProgramRig(platform::ScreenInfo screen = {}) : program(scheduler, boxes, radio, screen) {}

    app::MDImain& main() { return program.main(); }
    common::SharedState& state() { return program.state(); }
    std::string panel(int k) { return main().StatusBar1.panel(k).text(); }

    platform::Scheduler scheduler;
    platform::RecordingMessageBoxes boxes{scheduler};
    support::SimRadio radio{scheduler};
    app::Program program;
    UserDriver user{scheduler};
};

}  // namespace apptest
