/*
 * Implements the control base. Each control links itself into its container's child list and its
 * form's registry when it is constructed, and unlinks from both in its destructor. Property
 * setters store their values and then call the shell's hook. Focus queries combine the control's
 * own flags with its containers and form. A design-state snapshot restores the base properties on
 * reload. Two helpers read the '&' access-key markup of captions.
 */
#include "platform/control.h"

#include <algorithm>
#include <cctype>

#include "platform/form.h"
#include "platform/services.h"
#include "platform/window_manager.h"

namespace platform {

Control::Control(Container& parent, std::string name, int index)
    : parent_(parent), name_(std::move(name)), index_(index) {
    // The destructor undoes these two registrations in reverse order: first the form, then the
    // sibling list.
    parent_.children_.push_back(this);
    parent_.form().addControl(*this);
}

Control::~Control() {
    Form& f = parent_.form();
    f.removeControl(*this);
    auto& siblings = parent_.children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
}

// Events depend only on the form being loaded, not on the control being shown or enabled.
bool Control::live() const { return form().isLoaded(); }

void Control::changed() {
    if (onModelChanged) onModelChanged();
}

void Control::setEnabled(bool on) {
    // An unchanged value skips both the hook and the focus recheck.
    if (enabled_ == on) return;
    enabled_ = on;
    changed();
    // Only hiding or disabling can leave the focus on a control that may no longer hold it, so
    // only that direction asks the window manager to recheck.
    if (!on) form().windows().revalidateFocus();
}

void Control::setVisible(bool on) {
    if (visible_ == on) return;
    visible_ = on;
    changed();
    if (!on) form().windows().revalidateFocus();
}

void Control::setLeft(int v) {
    // Geometry setters do not compare old and new values; the hook runs on every call, and
    // hasGeometry_ stays set until a design-state restore clears it.
    left_ = v;
    hasGeometry_ = true;
    changed();
}

void Control::setTop(int v) {
    top_ = v;
    hasGeometry_ = true;
    changed();
}

void Control::setWidth(int v) {
    width_ = v;
    hasGeometry_ = true;
    changed();
}

void Control::setHeight(int v) {
    height_ = v;
    hasGeometry_ = true;
    changed();
}

// Sets all four values and calls the hook once, instead of once per setter.
void Control::setGeometry(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    hasGeometry_ = true;
    changed();
}

void Control::setLayoutSlot(LayoutSlot slot) {
    layout_ = slot;
    changed();
}

bool Control::canTakeFocus() const {
    const Form& f = form();
    // Every condition must hold. For example, a focusable control inside a hidden frame fails
    // shown() even when its own visible flag is true.
    return takesFocus() && shown() && effectivelyEnabled() && f.isLoaded() && f.visible();
}

bool Control::hasFocus() const {
    const Form& f = form();
    const Form* ff = f.windows().focusForm();
    // A control that is the focused control of an inactive window reports false, because its form
    // is not the focus form.
    return ff == &f && f.focusedControl() == this;
}

void Control::setFocus() {
    // A refused focus move is silent: no exception and no events.
    if (!canTakeFocus()) return;
    form().windows().moveFocus(*this, false);
}

// Both go through raise(), so nothing fires while the form is unloaded.
void Control::raiseGotFocus() { raise(onGotFocus); }
void Control::raiseLostFocus() { raise(onLostFocus); }

void Control::saveDesignState() {
    // The initializer follows the field order of BaseState.
    design_ = {enabled_, visible_, left_, top_, width_, height_, hasGeometry_};
}

void Control::restoreDesignState() {
    enabled_ = design_.enabled;
    visible_ = design_.visible;
    left_ = design_.left;
    top_ = design_.top;
    width_ = design_.width;
    height_ = design_.height;
    hasGeometry_ = design_.hasGeometry;
    // Restoring assigns the fields directly, so no setter logic such as the focus recheck runs;
    // the hook is called once.
    changed();
}

std::string captionWithoutAccessKey(const std::string& caption) {
    std::string out;
    out.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // A lone '&' is dropped and "&&" becomes one '&'. For example, "Save && &Quit" becomes
        // "Save & Quit", and a trailing '&' disappears.
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return out;
}

char accessKeyOf(const std::string& caption) {
    // The loop stops one character short, so a trailing '&' gives no key. "Fish && &Chips" skips
    // the "&&" pair and returns 'c'.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        const auto c = static_cast<unsigned char>(caption[i + 1]);
        // The first unescaped '&' decides the result: if a non-ASCII or non-alphanumeric character
        // follows it, the result is 0, and later '&'s are not examined.
        if (c < 0x80 && std::isalnum(c)) return static_cast<char>(std::tolower(c));
        return 0;
    }
    return 0;
}

}  // namespace platform
