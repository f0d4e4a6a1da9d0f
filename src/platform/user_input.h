#pragma once
// The one place that turns a user's gesture into the model's events, in the
// order the platform defines: the focus move first (LostFocus, GotFocus),
// then the gesture's own events. The shell calls these for real input; the
// tests' user driver calls them too. Nothing here calls a window's handler
// directly: events come from the controls.
#include <functional>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"

namespace platform::input {

// The press on `target`: a focus move to it when it is a focusable kind,
// then, unless a LostFocus handler redirected the focus, `press`. A target
// that is hidden, disabled or on an unloaded form takes nothing. Returns
// whether `press` ran. Controls with their own press sequence (the grid)
// call this with their press.
bool pressAfterFocus(Control& target, const std::function<void()>& press);

// The user moves the focus to `target` (clicks into it, without pressing).
bool focus(Control& target);
// Mouse click: focus move, then the control's press (Click of a button,
// toggle of a check box, selection of an option button).
void click(Control& target);
void doubleClick(Control& target);

// A key pressed while `target` has the focus (a focus move to it comes
// first when it has not). Codes from `keys`: Tab and Shift+Tab move the
// focus; Enter presses a focused button or else the form's Default button,
// Escape the Cancel button; otherwise Back, Enter, Escape and Space are
// characters for the control and the rest are plain key-downs.
void key(Control& target, int keyCode, bool shift = false);
// A character typed into `target` (a code point; KeyPress may change it).
void typeChar(Control& target, int keyAscii);
void paste(TextEditControl& target, const std::string& clip, bool byCtrlV);
void selectAll(TextEditControl& target);
// Opens the list and picks item `index`: Click, no Change.
void pick(ComboBox& combo, int index);
// Clicks tab `index` (1-based).
void selectTab(TabStrip& strip, int index);
// Alt+key on the active form: the control whose caption marks that key.
void accessKey(Form& form, char key);

void chooseMenu(MenuItem& item);
// The close box: QueryUnload (cancellable), then Unload. True when closed.
bool closeBox(Form& form);
// The user switches to `form` (clicks its title bar): a focus move.
bool activate(Form& form);

}  // namespace platform::input
