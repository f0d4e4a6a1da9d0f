/*
 * Keeps the window list, the front-to-back orders of MDI children and of top-level windows, the
 * active child and top window, and each form's remembered focused control. Every focus move runs
 * through moveFocus, which calls leaveFocus to raise LostFocus while leaving_ and its companion
 * fields record the move in progress. A SetFocus from inside that handler re-enters moveFocus and
 * is recorded as a redirect instead of being carried out. activate leaves the current focus,
 * updates the active pointers and orders, raises Activate and gives the form its first focus
 * through enterFocus. Form, as a friend, reports construction, destruction, unloading and a
 * finished Form_Load through add, remove, unloaded and completeActivation.
 */
#include "platform/window_manager.h"

#include <algorithm>

#include "platform/control.h"
#include "platform/form.h"

namespace platform {

namespace {
// Erase-remove: drops every occurrence of f.
void eraseForm(std::vector<Form*>& v, Form* f) { v.erase(std::remove(v.begin(), v.end(), f), v.end()); }
}  // namespace

void WindowManager::add(Form& f) { forms_.push_back(&f); }

void WindowManager::remove(Form& f) {
    eraseForm(forms_, &f);
    eraseForm(childOrder_, &f);
    eraseForm(topOrder_, &f);
    // Clears the active pointers so they never outlive the form.
    if (activeChild_ == &f) activeChild_ = nullptr;
    if (activeTop_ == &f) activeTop_ = nullptr;
}

Form* WindowManager::mdiFrame() const {
    for (Form* f : forms_)
        if (f->kind() == FormKind::MdiFrame) return f;
    return nullptr;
}

Form* WindowManager::focusForm() const {
    // A dialog (a non-frame top window) holds the focus over any MDI child. Without an active
    // child, the frame itself holds it.
    if (activeTop_ && activeTop_->kind() != FormKind::MdiFrame) return activeTop_;
    if (activeChild_) return activeChild_;
    return activeTop_;
}

Control* WindowManager::focusedControl() const {
    Form* f = focusForm();
    return f ? f->focused_ : nullptr;
}

void WindowManager::frontChild(Form& f) {
    eraseForm(childOrder_, &f);
    childOrder_.push_back(&f);
}

void WindowManager::frontTop(Form& f) {
    eraseForm(topOrder_, &f);
    topOrder_.push_back(&f);
}

bool WindowManager::leaveFocus(Control* target) {
    Control* old = focusedControl();
    if (!old) return true;
    // The outer move's state is saved and later restored, so a leaveFocus started from inside a
    // LostFocus handler does not lose it.
    Control* const outerLeaving = leaving_;
    Control* const outerTarget = leavingTarget_;
    Control* const outerRedirect = redirect_;
    const bool outerRedirected = redirected_;
    leaving_ = old;
    leavingTarget_ = target;
    redirect_ = nullptr;
    redirected_ = false;
    old->raiseLostFocus();
    // Read after the handler has returned: moveFocus calls made inside the handler set these two
    // fields.
    const bool redirected = redirected_;
    Control* const redirect = redirect_;
    leaving_ = outerLeaving;
    leavingTarget_ = outerTarget;
    redirect_ = outerRedirect;
    redirected_ = outerRedirected;
    if (!redirected) return true;
    // The handler kept the focus (on itself: nothing happens) or sent it to
    // a third control, which takes it now. Either way the move is off.
    if (redirect && redirect != old && redirect->canTakeFocus()) {
        Form& rf = redirect->form();
        // The redirected control gets GotFocus only if its window holds the application focus;
        // otherwise its window just remembers it.
        if (focusForm() == &rf) {
            rf.focused_ = redirect;
            redirect->raiseGotFocus();
        } else {
            rf.focused_ = redirect;
        }
    }
    return false;
}

void WindowManager::enterFocus(Form& f, Control* preferred) {
    Control* c = nullptr;
    // Order of choice: the preferred control if it is on f and focusable, then the remembered one,
    // then the first focusable control in tab order. If none qualifies, the form ends with no
    // focus.
    if (preferred && &preferred->form() == &f && preferred->canTakeFocus()) {
        c = preferred;
    } else if (f.focused_ && f.focused_->canTakeFocus()) {
        c = f.focused_;
    } else {
        for (Control* k : f.tabOrder()) {
            if (k->canTakeFocus()) {
                c = k;
                break;
            }
        }
    }
    f.focused_ = c;
    // GotFocus is raised even when c was already the remembered control, because the form is being
    // entered.
    if (c) c->raiseGotFocus();
}

bool WindowManager::moveFocus(Control& target, bool byUser) {
    if (!target.canTakeFocus()) return false;
    // Re-entered from a LostFocus handler. The outer leaveFocus reads redirected_ and redirect_
    // after the handler returns.
    if (leaving_) {
        // SetFocus from inside a LostFocus handler.
        if (&target == leavingTarget_) return true;  // the move goes on as asked
        redirected_ = true;
        redirect_ = &target;
        return false;
    }
    Form& f = target.form();
    if (focusForm() != &f) {
        // A user move first switches windows, passing the target so it gets the focus.
        if (byUser) return activate(f, true, &target);
        // An inactive window only remembers it.
        f.focused_ = &target;
        return false;
    }
    Control* old = f.focused_;
    // Already focused: no events.
    if (old == &target) return true;
    if (old && !leaveFocus(&target)) return false;
    // The LostFocus handler may have hidden or disabled the target, or switched windows. The old
    // control has had LostFocus, so if it is still remembered it is dropped and the form keeps no
    // focus.
    if (!target.canTakeFocus() || focusForm() != &f) {
        if (f.focused_ == old) f.focused_ = nullptr;
        return false;
    }
    f.focused_ = &target;
    target.raiseGotFocus();
    return true;
}

bool WindowManager::activate(Form& f, bool byUser, Control* focusTarget) {
    if (!f.isLoaded() || !f.visible()) return false;
    // The main window's focus is its active child's: switching to the main
    // window is switching to that child.
    auto focusAfter = [this, &f] { return f.kind() == FormKind::MdiFrame && activeChild_ ? activeChild_ : &f; };
    Form* before = focusForm();
    // Example: a dialog has the focus and the user clicks an MDI child. before is the dialog and
    // focusAfter() is the child, so the dialog's control is left. If a handler moved the focus to
    // yet another window, that one is left on the next pass.
    while (before != focusAfter()) {
        const bool kept = leaveFocus(nullptr);
        // Only a user switch can be cancelled; a program's activation goes on.
        if (!kept && byUser) return false;
        // The LostFocus handler may have closed a window: the target is gone,
        // or the close moved the focus to another window, which is left too.
        if (!f.isLoaded() || !f.visible()) return false;
        Form* const now = focusForm();
        // The focus window did not change, so there is nothing more to leave.
        if (now == before) break;
        before = now;
    }
    // Lets the code below tell whether the active child changed.
    Form* const prevChild = activeChild_;
    if (f.kind() == FormKind::MdiChild) {
        activeChild_ = &f;
        frontChild(f);
        Form* frame = mdiFrame();
        // Activating a child also makes a shown frame the active top window. Without a shown
        // frame, a dialog stops being active so that focusForm resolves to the child.
        if (frame && frame->isLoaded() && frame->visible()) {
            activeTop_ = frame;
            frontTop(*frame);
        } else if (activeTop_ && activeTop_->kind() != FormKind::MdiFrame) {
            activeTop_ = nullptr;
        }
    } else {
        activeTop_ = &f;
        frontTop(f);
    }
    // Switching to the window that already held the focus, after its first Activate, raises
    // nothing and moves no focus.
    if (before == &f && f.activatedSinceLoad_) return true;
    const bool raiseActivate =
        !f.activatedSinceLoad_ || (f.kind() == FormKind::MdiChild && prevChild != &f);
    // Shown inside its own Form_Load: Activate and the first focus wait for completeActivation.
    if (f.inLoad_) {
        f.activatePending_ = true;
        return true;
    }
    if (raiseActivate) f.raiseActivate();
    Form* const now = focusForm();
    // When switching to the frame whose active child already held the focus, now equals before and
    // is not f, so that focus is not re-entered.
    if (now && now->isLoaded() && (now == &f || now != before)) enterFocus(*now, focusTarget);
    return true;
}

void WindowManager::completeActivation(Form& f) {
    f.raiseActivate();
    // Form_Load or Activate may already have set a focus; the first focus is chosen only if none
    // was set and the form still holds the application focus.
    if (focusForm() == &f && f.isLoaded() && !f.focused_) enterFocus(f, nullptr);
}

void WindowManager::unloaded(Form& f) {
    const bool hadFocus = focusForm() == &f;
    const bool wasActiveChild = activeChild_ == &f;
    eraseForm(childOrder_, &f);
    eraseForm(topOrder_, &f);
    // The orders keep the front window last, so back() is the next one in front.
    if (activeChild_ == &f) activeChild_ = childOrder_.empty() ? nullptr : childOrder_.back();
    if (activeTop_ == &f) activeTop_ = topOrder_.empty() ? nullptr : topOrder_.back();
    // Closing the active child activates the next one, unless the main
    // window is closing them all.
    if (closingChildren_) return;
    if (wasActiveChild && activeChild_) activeChild_->raiseActivate();
    // Focus is re-entered only when the unloaded form held it.
    if (!hadFocus) return;
    if (Form* now = focusForm(); now && now->isLoaded()) enterFocus(*now, nullptr);
}

void WindowManager::revalidateFocus() {
    // A LostFocus handler may make a window, which grows the list.
    const std::vector<Form*> forms = forms_;
    for (Form* f : forms) {
        Control* c = f->focused_;
        if (!c || c->canTakeFocus()) continue;
        const bool had = focusForm() == f;
        // Cleared before LostFocus so the handler already sees no focused control. A form that
        // does not hold the application focus forgets its control without an event.
        f->focused_ = nullptr;
        if (had) c->raiseLostFocus();
    }
}

}  // namespace platform
