#pragma once
// Real modal message boxes. exec() runs a nested event loop, so the
// scheduler pump, and with it timers and serial events, keeps running while
// a box is open; input to the program's other windows is blocked.
#include <QPointer>
#include <QWidget>

#include "platform/message_box.h"

namespace shell {

class QtMessageBoxes : public platform::MessageBoxService {
public:
    // Boxes are centred over `owner` when there is one.
    void setOwner(QWidget* owner) { owner_ = owner; }
    void show(const std::string& text, const std::string& title, platform::MsgIcon icon) override;

private:
    QPointer<QWidget> owner_;
};

}  // namespace shell
