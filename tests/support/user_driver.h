#pragma once
// A person at the keyboard and mouse. Each gesture is queued as one input
// event on the scheduler and run at once, so timers and serial bytes due
// earlier are dispatched first; the events then come from the platform's
// input layer in the real order. The driver never calls a handler itself.
#include <functional>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/services.h"

class UserDriver {
public:
    explicit UserDriver(platform::Services& services) : scheduler_(services.scheduler) {}
    explicit UserDriver(platform::Scheduler& scheduler) : scheduler_(scheduler) {}

    void click(platform::Control& target);
    void doubleClick(platform::Control& target);
    // One key press per character (KeyPress, then Change when the text changes).
    void type(platform::Control& target, const std::string& utf8);
    // A key by its code in platform::keys (Back, Return, Escape, Delete, arrows, Tab...).
    void key(platform::Control& target, int keyCode, bool shift = false);
    // Ctrl+V raises KeyPress 22 first; the context menu's Paste raises none.
    void paste(platform::TextEditControl& target, const std::string& text, bool byCtrlV = true);
    void selectAll(platform::TextEditControl& target);
    void pick(platform::ComboBox& combo, int index);
    void focus(platform::Control& target);
    void chooseMenu(platform::MenuItem& item);
    // True when the form closed.
    bool closeBox(platform::Form& form);
    void activate(platform::Form& form);
    // Tabs are numbered from 1.
    void selectTab(platform::TabStrip& strip, int index);
    void accessKey(platform::Form& form, char key);

    // Grid gestures: a press on a cell (focus move, LeaveCell, move, Click),
    // a double-click, a key with the focus on the grid, and the scroll bars.
    void clickCell(platform::Grid& grid, int row, int col);
    void doubleClickCell(platform::Grid& grid, int row, int col);
    void gridKey(platform::Grid& grid, int keyCode);
    void scroll(platform::Grid& grid, int topRow, int leftCol = -1);

    // Queues any other gesture, such as a grid's user* call wrapped in
    // platform::input::pressAfterFocus.
    void gesture(const std::function<void()>& action);

private:
    platform::Scheduler& scheduler_;
};
