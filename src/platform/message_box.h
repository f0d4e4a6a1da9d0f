#pragma once
// Modal message boxes. The call returns when the user has pressed OK; while
// the box is open, timers and serial events keep being dispatched.
#include <functional>
#include <string>
#include <vector>

#include "platform/scheduler.h"

namespace platform {

enum class MsgIcon { None, Exclamation, Information };

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual void show(const std::string& text, const std::string& title, MsgIcon icon) = 0;

    // Boxes open now, nested ones each counted. While one is open, the
    // handler that showed it waits in it.
    int openBoxes() const { return open_; }

protected:
    // Held by show() while its box is open.
    class OpenBox {
    public:
        explicit OpenBox(MessageBoxService& service) : service_(service) { ++service_.open_; }
        ~OpenBox() { --service_.open_; }
        OpenBox(const OpenBox&) = delete;
        OpenBox& operator=(const OpenBox&) = delete;

    private:
        MessageBoxService& service_;
    };

private:
    int open_ = 0;
};

struct ShownBox {
    std::string text;
    std::string title;
    MsgIcon icon;
    Micros time;
};

// The headless service: records every box and answers OK at once. A test can
// let virtual time run while a box is open (the nested event loop of a real
// modal box) through `whileOpen`.
class RecordingMessageBoxes : public MessageBoxService {
public:
    explicit RecordingMessageBoxes(Scheduler& scheduler) : scheduler_(scheduler) {}
    void show(const std::string& text, const std::string& title, MsgIcon icon) override {
        boxes.push_back({text, title, icon, scheduler_.now()});
        const ShownBox box = boxes.back();  // nested boxes may grow the list
        const OpenBox open(*this);
        if (whileOpen) whileOpen(box);
    }

    std::vector<ShownBox> boxes;
    std::function<void(const ShownBox&)> whileOpen;

private:
    Scheduler& scheduler_;
};

}  // namespace platform
