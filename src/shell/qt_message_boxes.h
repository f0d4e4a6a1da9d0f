#pragma once
// Real modal message boxes. exec() runs a nested event loop, so the
// scheduler pump, and with it timers and serial events, keeps running while
// a box is open; input to the program's other windows is blocked.
#include <QPointer>
#include <QWidget>

#include "platform/message_box.h"

namespace shell {

class Renderer;

class QtMessageBoxes : public platform::MessageBoxService {
public:
    // Before each box the renderer brings the screen up to date with the
    // model (a handler shows its box before it returns, the renderer draws
    // the model's changes after it), so the box stands over the windows as
    // the handler left them; boxes are centred over the main window.
    // nullptr detaches it (before the renderer goes).
    void attach(Renderer* renderer) { renderer_ = renderer; }
    void show(const std::string& text, const std::string& title, platform::MsgIcon icon) override;

private:
    Renderer* renderer_ = nullptr;
};

}  // namespace shell
