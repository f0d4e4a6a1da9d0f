#include "app/window_registry.h"

#include "app/mdi_main.h"

namespace app {

void registerWindows(MDImain& main) {
    // Each window: main.registerWindow(windows::<name>, [](MDImain& m) { return std::make_unique<Window>(m...); });
    (void)main;
}

}  // namespace app
