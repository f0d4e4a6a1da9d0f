/*
 * Builds one program in dependency order: the services, then the shared state, then the link
 * context, whose status callback writes to the main window's status bar, then the main window with
 * its windows registered.
 */
#include "app/program.h"

#include "app/window_registry.h"

namespace app {

Program::Program(platform::Scheduler& scheduler, platform::MessageBoxService& messageBoxes,
                 platform::SerialBackend& serial, platform::ScreenInfo screen)
    : services_{scheduler, messageBoxes, serial},
      state_(std::make_unique<common::SharedState>()),
      link_{services_, *state_, [this](int panel, const std::string& text) { main_->StatusBar1.panel(panel).setText(text); }} {
    services_.screen = screen;
    state_->fileRequests.boxes = &messageBoxes;
    // The link's status lambda dereferences main_, so it must not be called before this line has
    // made the main window.
    main_ = std::make_unique<MDImain>(services_, *state_, link_);
    registerWindows(*main_);
}

Program::~Program() {
    // The windows go before the services and state they hold on to.
    main_.reset();
}

void Program::start() { main_->load(); }

}  // namespace app
