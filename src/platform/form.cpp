/*
 * Implements a window's lifecycle and model. The constructor sets the headless chrome and
 * registers the form with the window manager. The setters store caption and geometry and tell the
 * shell through onModelChanged. The first load snapshots the form's and every control's design
 * state, and each later load restores that snapshot and calls resetFormState, so a reloaded form
 * starts as if new. show loads on demand and hands activation to the window manager; unload closes
 * a frame's MDI children first, then runs Form_Unload, silences the owned parts and reports to the
 * manager.
 */
#include "platform/form.h"

#include <algorithm>
#include <stdexcept>

#include "platform/services.h"
#include "platform/stoppable.h"
#include "platform/timer.h"
#include "platform/window_manager.h"

namespace platform {

namespace {
// Headless chrome sizes in twips: 4-pixel borders, a 23-pixel title bar, and
// for the main window a 20-pixel menu bar and a 22-pixel status bar.
constexpr int borderTwips = 2 * 4 * 15;
// At 15 twips a pixel these come to 120 for both borders, 345 for the title bar, 300 for the menu
// bar and 330 for the status bar.
constexpr int titleTwips = 23 * 15;
constexpr int menuBarTwips = 20 * 15;
constexpr int statusBarTwips = 22 * 15;
}  // namespace

Form::Form(Services& services, std::string name, FormKind kind)
    : services_(services), name_(std::move(name)), kind_(kind) {
    // A plain window gets chrome of 120 by 465. An MdiFrame adds both bars for a height of 1095,
    // so a default 4800 by 3600 frame has a ScaleHeight of 2505.
    chromeWidth_ = borderTwips;
    chromeHeight_ = borderTwips + titleTwips;
    if (kind_ == FormKind::MdiFrame) chromeHeight_ += menuBarTwips + statusBarTwips;
    // The form stays in the window manager's list for its whole lifetime; the destructor takes it
    // out again.
    windows().add(*this);
}

Form::~Form() { windows().remove(*this); }

WindowManager& Form::windows() const { return services_.windows; }

// Every model change passes through here. With no shell hook set it does nothing, so headless
// forms need none.
void Form::changed() {
    if (onModelChanged) onModelChanged();
}

void Form::setCaption(const std::string& text) {
    caption_ = text;
    changed();
}

void Form::setLeft(int v) {
    left_ = v;
    changed();
}

void Form::setTop(int v) {
    top_ = v;
    changed();
}

void Form::setWidth(int v) {
    width_ = v;
    changed();
}

void Form::setHeight(int v) {
    height_ = v;
    changed();
}

// Sets all four values before notifying, so the shell sees one change instead of four.
void Form::move(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    changed();
}

void Form::setChrome(int widthTwips, int heightTwips) {
    chromeWidth_ = widthTwips;
    chromeHeight_ = heightTwips;
    changed();
}

// Tab indexes are handed out in registration order, so without setTabOrder the tab order is
// construction order. nextTabIndex_ never goes back, so a removal leaves no index to reuse.
void Form::addControl(Control& c) {
    controls_.push_back(&c);
    c.tabIndex_ = nextTabIndex_++;
}

// Drops the control from both lists and from the focus, so the form keeps no pointer to it.
void Form::removeControl(Control& c) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), &c), controls_.end());
    footer_.erase(std::remove(footer_.begin(), footer_.end(), &c), footer_.end());
    if (focused_ == &c) focused_ = nullptr;
}

std::vector<Control*> Form::tabOrder() const {
    std::vector<Control*> out;
    for (Control* c : controls_)
        if (c->takesFocus()) out.push_back(c);
    // stable_sort keeps construction order where two controls share an index.
    std::stable_sort(out.begin(), out.end(), [](const Control* a, const Control* b) { return a->tabIndex_ < b->tabIndex_; });
    return out;
}

// With controls a, b, c, d, setTabOrder({c, a}) gives c 0, a 1, b 2, d 3, and the next control
// added gets 4.
void Form::setTabOrder(std::initializer_list<Control*> order) {
    int next = 0;
    for (Control* c : order) c->tabIndex_ = next++;
    for (Control* c : controls_)
        if (std::find(order.begin(), order.end(), c) == order.end()) c->tabIndex_ = next++;
    nextTabIndex_ = next;
}

// Every control is checked before the list is replaced, so a throw leaves the previous footer in
// place.
void Form::setFooter(std::initializer_list<Control*> controls) {
    for (Control* c : controls)
        if (&c->parent() != this) throw std::invalid_argument("footer control " + c->name() + " is not the form's own");
    footer_.assign(controls.begin(), controls.end());
}

bool Form::inFooter(const Control& c) const {
    return std::find(footer_.begin(), footer_.end(), &c) != footer_.end();
}

void Form::own(Stoppable& part) { stoppables_.push_back(&part); }

// The Interval and Enabled it has when owned become its design values. A timer owned before the
// first load is held off until load turns it back on.
void Form::own(Timer& timer) {
    timers_.push_back({&timer, timer.interval(), timer.enabled()});
    if (!loaded_) timer.setEnabled(false);
}

void Form::raiseActivate() {
    activatedSinceLoad_ = true;
    Form_Activate();
}

// A load from inside Form_Unload is ignored, as is a second load.
void Form::load() {
    if (loaded_ || unloading_) return;
    if (!designSaved_) {
        for (Control* c : controls_) c->saveDesignState();
        design_ = {caption_, left_, top_, width_, height_};
        designSaved_ = true;
    } else {
        for (Control* c : controls_) c->restoreDesignState();
        caption_ = design_.caption;
        left_ = design_.left;
        top_ = design_.top;
        width_ = design_.width;
        height_ = design_.height;
        // The form-level fields are reset after the controls and geometry are restored. Then one
        // notification lets the shell redraw the restored caption and geometry; the first load has
        // nothing to redraw.
        resetFormState();
        changed();
    }
    focused_ = nullptr;
    activatedSinceLoad_ = false;
    activatePending_ = false;
    loaded_ = true;
    // Timers run from the load, as from the creation of a fresh form.
    for (const OwnedTimer& t : timers_) {
        t.timer->setEnabled(false);
        t.timer->setInterval(t.interval);
        if (t.enabled) t.timer->setEnabled(true);
    }
    // Form_Load may unload the form again, so loaded_ is checked afterwards and any pending
    // activation is dropped.
    inLoad_ = true;
    Form_Load();
    inLoad_ = false;
    if (!loaded_) return;
    if (activatePending_) {
        activatePending_ = false;
        // An activation requested while Form_Load ran is handed to the window manager only now.
        windows().completeActivation(*this);
    }
}

void Form::show() {
    // If Form_Load unloaded the form, show stops without making it visible.
    if (!loaded_) {
        load();
        if (!loaded_) return;
    }
    if (!visible_) {
        // Centring happens only when the form turns visible. For example, a 4800-wide form on a
        // 19200-twip screen gets left 7200.
        if (centerOnShow_) {
            const ScreenInfo& screen = services_.screen;
            left_ = (screen.widthTwips - width_) / 2;
            top_ = (screen.heightTwips - height_) / 2;
        }
        visible_ = true;
        changed();
    }
    // Runs even for an already visible form, so show also brings it forward.
    windows().activate(*this, false);
}

bool Form::queryUnload() {
    if (!loaded_) return true;
    bool cancel = false;
    // The form's own handler is asked first. For a frame, each loaded child is then asked in turn,
    // and the first cancel stops the close.
    Form_QueryUnload(cancel);
    if (cancel) return false;
    if (kind_ == FormKind::MdiFrame) {
        // A handler may make a window, which grows the list.
        const std::vector<Form*> all = windows().forms();
        for (Form* f : all) {
            if (f->kind() != FormKind::MdiChild || !f->isLoaded()) continue;
            f->Form_QueryUnload(cancel);
            if (cancel) return false;
        }
    }
    return true;
}

void Form::unload() {
    if (!loaded_ || unloading_) return;
    if (kind_ == FormKind::MdiFrame) {
        // The children go first, in the order the forms were created.
        const std::vector<Form*> all = windows().forms();
        WindowManager& w = windows();
        // The previous flag is saved and put back rather than cleared, so a nested frame unload
        // does not end an outer one's setting early.
        const bool outer = w.closingChildren_;
        w.closingChildren_ = true;
        for (Form* f : all)
            if (f->kind() == FormKind::MdiChild) f->unload();
        w.closingChildren_ = outer;
    }
    // Set before the hook, so an unload or load called from Form_Unload returns at once.
    unloading_ = true;
    Form_Unload();
    // Ports and timers are stopped only after Form_Unload, so the handler can still use them.
    for (Stoppable* s : stoppables_) s->stop();
    for (const OwnedTimer& t : timers_) t.timer->setEnabled(false);
    loaded_ = false;
    visible_ = false;
    inLoad_ = false;
    unloading_ = false;
    focused_ = nullptr;
    changed();
    // The window manager is told last, when the form already reads as unloaded and hidden.
    windows().unloaded(*this);
}

}  // namespace platform
