#pragma once
// The platform services one running program has: handed to every window.
// The shell fills it with real services, tests with headless ones.
#include <functional>
#include <string>

#include "platform/comm_control.h"
#include "platform/message_box.h"
#include "platform/scheduler.h"
#include "platform/serial_device.h"

namespace platform {

struct ScreenInfo {
    // In twips, 15 to a pixel at 96 dpi.
    int widthTwips = 1024 * 15;
    int heightTwips = 768 * 15;
};

struct Services {
    Scheduler& scheduler;
    MessageBoxService& messageBoxes;
    SerialBackend& serial;
    PortRegistry ports{};
    ScreenInfo screen{};
    std::string appTitle = "kestra";
};

}  // namespace platform
