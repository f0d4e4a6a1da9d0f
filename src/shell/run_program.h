#pragma once
// The program on the application's event loop, from its start-up until the
// user ends it. main() runs it after making the QApplication; the shell's
// tests run it the same way.
#include "platform/services.h"

namespace shell {

// Starts the program on a screen of this size and runs the event loop until
// Exit or the main window's close box ends the program. Returns the loop's
// code (0 for a program that ended); the windows are gone on return.
int runProgram(const platform::ScreenInfo& screen);

}  // namespace shell
