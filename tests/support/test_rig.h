#pragma once
// The headless world a window lives in during a test: a virtual clock, the
// recording message boxes, the simulated radio on COM1, the platform services,
// a fresh shared state and the main window's status panels.
#include <map>
#include <string>

#include "common/shared_state.h"
#include "link/transfer_engine.h"
#include "platform/message_box.h"
#include "platform/scheduler.h"
#include "platform/services.h"
#include "support/sim_radio.h"

namespace support {

struct TestRig {
    TestRig() {
        state.LanguageChinese = true;
        state.CommPortNumber = 1;
        state.fileRequests.boxes = &boxes;
    }
    platform::Scheduler scheduler;
    platform::RecordingMessageBoxes boxes{scheduler};
    SimRadio radio{scheduler};
    platform::Services services{scheduler, boxes, radio};
    common::SharedState state;
    std::map<int, std::string> panels;
    radiolink::LinkContext link{services, state, [this](int panel, const std::string& text) { panels[panel] = text; }};

    void advanceMs(long ms) { scheduler.advanceMs(ms); }
};

}  // namespace support
