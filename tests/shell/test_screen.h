#pragma once
// The screen the shell tests start the program on: large enough that no
// start-up warning about the display mode appears.
#include "platform/services.h"

namespace shelltest {

inline platform::ScreenInfo testScreen() {
    platform::ScreenInfo screen;
    screen.widthTwips = 1280 * 15;
    screen.heightTwips = 1024 * 15;
    return screen;
}

}  // namespace shelltest
