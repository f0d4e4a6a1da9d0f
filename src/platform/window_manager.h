#pragma once
// The program's windows: which one is active, which MDI child is active,
// and where the keyboard focus is. All focus moves go through here so that
// LostFocus, GotFocus and Form_Activate come in one order everywhere.
#include <vector>

namespace platform {

class Control;
class Form;

class WindowManager {
public:
    WindowManager() = default;
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // Every form constructed with these services, in construction order.
    const std::vector<Form*>& forms() const { return forms_; }
    Form* mdiFrame() const;
    // The active MDI child, or nullptr.
    Form* activeChild() const { return activeChild_; }
    // The active top-level window: the main window or a dialog.
    Form* activeWindow() const { return activeTop_; }
    // The form whose focused control holds the application's focus.
    Form* focusForm() const;
    // The control with the application's focus, or nullptr.
    Control* focusedControl() const;

    // A focus move to `target`: LostFocus on the control with the focus,
    // then GotFocus on `target`. A LostFocus handler that sets the focus
    // anywhere else cancels the move (false). `byUser` moves also switch
    // windows first when the target lies in another window.
    bool moveFocus(Control& target, bool byUser);
    // Makes `form` the active window (or active child). A user switch is a
    // focus move and may be cancelled (false). `focusTarget`, when given and
    // focusable, receives the focus instead of the remembered control.
    bool activate(Form& form, bool byUser, Control* focusTarget = nullptr);
    // After a visibility or enabled change: a focused control that can no
    // longer hold the focus loses it (LostFocus) and its form keeps none.
    void revalidateFocus();

private:
    friend class Form;
    void add(Form& f);
    void remove(Form& f);
    void unloaded(Form& f);
    // Raises LostFocus on the focused control as the first step of a move to
    // `target` (nullptr: a window switch). False when the handler redirected.
    bool leaveFocus(Control* target);
    void enterFocus(Form& f, Control* preferred);
    // A form shown inside its Form_Load: Activate and the first focus come
    // once Form_Load has returned.
    void completeActivation(Form& f);
    void frontChild(Form& f);
    void frontTop(Form& f);

    std::vector<Form*> forms_;
    std::vector<Form*> childOrder_;  // loaded, shown children; front last
    std::vector<Form*> topOrder_;    // shown top-level windows; front last
    Form* activeChild_ = nullptr;
    Form* activeTop_ = nullptr;
    bool closingChildren_ = false;  // the main window is unloading its children

    // The LostFocus being raised, and what its handler asked for.
    Control* leaving_ = nullptr;
    Control* leavingTarget_ = nullptr;
    Control* redirect_ = nullptr;
    bool redirected_ = false;
};

}  // namespace platform
