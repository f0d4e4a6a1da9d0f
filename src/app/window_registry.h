#pragma once
// The windows the main window can open, by name.
namespace app {

class MDImain;

// Registers the factory of every window that exists. A window added to the
// program gets one line here.
void registerWindows(MDImain& main);

}  // namespace app
