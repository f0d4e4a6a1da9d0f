#pragma once
// One running program: the platform services, the shared state, the link
// context every transfer engine gets, and the main window with the windows
// it opens. The Qt shell's main() and the tests both build one.
#include <memory>

#include "app/mdi_main.h"
#include "common/shared_state.h"
#include "link/transfer_engine.h"
#include "platform/message_box.h"
#include "platform/scheduler.h"
#include "platform/serial_device.h"
#include "platform/services.h"

namespace app {

class Program {
public:
    Program(platform::Scheduler& scheduler, platform::MessageBoxService& messageBoxes, platform::SerialBackend& serial,
            platform::ScreenInfo screen = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    platform::Services& services() { return services_; }
    common::SharedState& state() { return *state_; }
    radiolink::LinkContext& link() { return link_; }
    MDImain& main() { return *main_; }

    // Loads the main window, which runs the start-up.
    void start();
    // From start until the main window has unloaded.
    bool running() const { return main_->isLoaded(); }

private:
    platform::Services services_;
    std::unique_ptr<common::SharedState> state_;
    radiolink::LinkContext link_;
    std::unique_ptr<MDImain> main_;
};

}  // namespace app
