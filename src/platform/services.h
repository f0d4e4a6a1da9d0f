#pragma once
// The platform services one running program has: handed to every window.
// The shell fills it with real services, tests with headless ones.
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

#include "platform/comm_control.h"
#include "platform/key_value_store.h"
#include "platform/launcher.h"
#include "platform/message_box.h"
#include "platform/scheduler.h"
#include "platform/serial_device.h"
#include "platform/window_manager.h"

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
    WindowManager windows{};
    // The seconds (0-59) of the time of day; tests inject their own.
    std::function<int()> clockSeconds = [] {
        const std::time_t t = std::time(nullptr);
        const std::tm* local = std::localtime(&t);
        return local ? local->tm_sec % 60 : 0;
    };
    // Whether a file of that full name exists.
    std::function<bool(const std::string&)> fileExists = [](const std::string& path) {
        std::error_code ec;
        return std::filesystem::is_regular_file(path, ec);
    };
    // The system's store of named values (empty on this platform) and
    // program start; tests put fakes here.
    std::shared_ptr<KeyValueStore> keyValues = std::make_shared<MemoryKeyValueStore>();
    std::shared_ptr<Launcher> launcher = std::make_shared<NullLauncher>();
};

}  // namespace platform
