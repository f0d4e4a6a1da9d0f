/*
 * Plays a person's mouse and keyboard actions on form controls. Most actions first check through
 * reachable that the form is loaded and visible and the control shown and enabled, then move the
 * focus to a control that takes it through the form's window manager, and only then call the
 * control's user method. Enter and Escape go to a reachable default or cancel button, Tab walks
 * the form's tab order, and an access key goes to the first control whose caption carries it.
 */
#include "platform/user_input.h"

#include <algorithm>
#include <cctype>

#include "platform/services.h"
#include "platform/window_manager.h"

namespace platform::input {

namespace {

bool reachable(const Control& c) {
    const Form& f = c.form();
    return f.isLoaded() && f.visible() && c.shown() && c.effectivelyEnabled();
}

CommandButton* findButton(Form& form, bool isDefault) {
    // The first matching reachable button in the form's control order wins.
    for (Control* c : form.controls()) {
        auto* b = dynamic_cast<CommandButton*>(c);
        if (b && (isDefault ? b->isDefault() : b->isCancel()) && reachable(*b)) return b;
    }
    return nullptr;
}

const std::string* captionOf(const Control& c) {
    if (auto* b = dynamic_cast<const CommandButton*>(&c)) return &b->caption();
    if (auto* k = dynamic_cast<const CheckBox*>(&c)) return &k->caption();
    if (auto* o = dynamic_cast<const OptionButton*>(&c)) return &o->caption();
    if (auto* l = dynamic_cast<const Label*>(&c)) return &l->caption();
    if (auto* f = dynamic_cast<const Frame*>(&c)) return &f->caption();
    return nullptr;
}

void tabMove(Form& form, Control* from, bool backwards) {
    std::vector<Control*> order = form.tabOrder();
    if (backwards) std::reverse(order.begin(), order.end());
    auto it = std::find(order.begin(), order.end(), from);
    // With order A, B, C and from B, start is 1 and the loop tries C, A, then B; a from that is
    // not in the order starts at the end, so the search begins at A. Reaching from itself ends the
    // search without moving the focus.
    const std::size_t start = it == order.end() ? order.size() - 1 : static_cast<std::size_t>(it - order.begin());
    for (std::size_t k = 1; k <= order.size(); ++k) {
        Control* c = order[(start + k) % order.size()];
        if (c->canTakeFocus()) {
            if (c != from) form.windows().moveFocus(*c, true);
            return;
        }
    }
}

// Brings the focus to `target` first if a person would have to.
bool ensureFocus(Control& target) {
    if (!reachable(target)) return false;
    // A control that takes no focus, or already has it, needs no move.
    if (!target.takesFocus() || target.hasFocus()) return true;
    return target.form().windows().moveFocus(target, true);
}

}  // namespace

bool pressAfterFocus(Control& target, const std::function<void()>& press) {
    if (!reachable(target)) return false;
    if (target.takesFocus() && !target.hasFocus()) {
        if (!target.form().windows().moveFocus(target, true)) return false;
        // If moving the focus leaves the target unreachable, the press is skipped and false
        // returned.
        if (!reachable(target)) return false;
    }
    // focus passes no press, so it only moves the focus.
    if (press) press();
    return true;
}

bool focus(Control& target) { return pressAfterFocus(target, nullptr); }

void click(Control& target) {
    pressAfterFocus(target, [&target] { target.userPress(); });
}

void doubleClick(Control& target) {
    click(target);
    // The click may have hidden, disabled or unloaded the target, so the double click follows only
    // if it is still reachable.
    if (reachable(target)) target.userDoubleClick();
}

void key(Control& target, int keyCode, bool shift) {
    if (!ensureFocus(target)) return;
    Form& form = target.form();
    switch (keyCode) {
        case keys::Tab:
            tabMove(form, &target, shift);
            return;
        case keys::Return:
            // Return on a command button presses that button itself, even when the form has
            // another default button.
            if (auto* b = dynamic_cast<CommandButton*>(&target)) {
                b->userPress();
            } else if (CommandButton* d = findButton(form, true)) {
                d->userPress();
            } else {
                target.userChar(keys::Return);
            }
            return;
        case keys::Escape:
            if (CommandButton* c = findButton(form, false)) {
                c->userPress();
            } else {
                target.userChar(keys::Escape);
            }
            return;
        // Back and Space reach the control as characters; every other code arrives as a key down.
        case keys::Back:
        case keys::Space:
            target.userChar(keyCode);
            return;
        default:
            target.userKeyDown(keyCode);
            return;
    }
}

void typeChar(Control& target, int keyAscii) {
    // These keys have their own meaning before they are characters (Tab
    // moves the focus and is never one).
    if (keyAscii == keys::Return || keyAscii == keys::Escape || keyAscii == keys::Tab) {
        key(target, keyAscii);
        return;
    }
    // Any other character is delivered only after the target holds the focus.
    if (!ensureFocus(target)) return;
    target.userChar(keyAscii);
}

void paste(TextEditControl& target, const std::string& clip, bool byCtrlV) {
    if (!ensureFocus(target)) return;
    target.userPaste(clip, byCtrlV);
}

void selectAll(TextEditControl& target) {
    if (!ensureFocus(target)) return;
    target.userSelectAll();
}

void pick(ComboBox& combo, int index) {
    pressAfterFocus(combo, [&combo, index] { combo.userPick(index); });
}

void selectTab(TabStrip& strip, int index) {
    pressAfterFocus(strip, [&strip, index] { strip.userSelect(index); });
}

void accessKey(Form& form, char key) {
    // The key is folded to lower case before it is compared with accessKeyOf of each caption.
    const char want = static_cast<char>(std::tolower(static_cast<unsigned char>(key)));
    for (Control* c : form.controls()) {
        const std::string* caption = captionOf(*c);
        if (!caption || accessKeyOf(*caption) != want || !reachable(*c)) continue;
        if (c->takesFocus()) {
            click(*c);
        } else {
            // A label or frame hands its key to the next control in tab order.
            std::vector<Control*> order = form.tabOrder();
            // The next control is the first one in tab order with a higher tabIndex that can take
            // the focus; for a label at index 3, that is the first focusable control at index 4 or
            // above.
            for (Control* next : order) {
                if (next->tabIndex() > c->tabIndex() && next->canTakeFocus()) {
                    focus(*next);
                    break;
                }
            }
        }
        // Only the first matching reachable control is handled, even when no next control was
        // found.
        return;
    }
}

void chooseMenu(MenuItem& item) { item.userChoose(); }

bool closeBox(Form& form) {
    if (!form.isLoaded()) return false;
    // When queryUnload refuses, the form stays loaded and false is returned.
    if (!form.queryUnload()) return false;
    form.unload();
    return true;
}

bool activate(Form& form) { return form.windows().activate(form, true); }

}  // namespace platform::input
