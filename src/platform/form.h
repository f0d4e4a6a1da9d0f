#pragma once
// A window: its controls, caption, geometry, load/show/unload and its place
// among the program's windows.
//
// Windows are classes deriving from Form, with their controls as members and
// their handlers as methods; they override the Form_* hooks they have.
//
// Reloading: an unloaded form object stays alive (its owner keeps it for the
// whole run), and load() starts it fresh: every control goes back to the
// design state it had at the first load, owned timers get their design
// Interval/Enabled back, and the virtual resetFormState() puts the form-level
// fields back. A window keeps those fields in one struct and resets it there:
//     struct Vars { bool Busy = false; int Count = 0; } v;
//     void resetFormState() override { v = {}; }
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/control.h"

namespace platform {

class MenuItem;
struct Services;
class Stoppable;
class Timer;
class WindowManager;

enum class FormKind {
    MdiFrame,  // the main window; children live in its client area
    MdiChild,  // placed in the frame's client coordinates
    TopLevel,  // a dialog of its own, in screen coordinates
};

class Form : public Container {
public:
    Form(Services& services, std::string name, FormKind kind = FormKind::MdiChild);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Services& services() { return services_; }
    WindowManager& windows() const;
    const std::string& name() const { return name_; }
    FormKind kind() const { return kind_; }

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& text);

    // Outer geometry in twips (screen or MDI-client coordinates).
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);
    void setHeight(int v);
    void move(int left, int top, int width, int height);
    // The client area: the outer size less the chrome (borders, title bar,
    // and for the main window its menu bar and status bar). Headless the
    // chrome is a fixed, configurable size; the shell sets the real one.
    int scaleWidth() const { return width_ - chromeWidth_; }
    int scaleHeight() const { return height_ - chromeHeight_; }
    void setChrome(int widthTwips, int heightTwips);
    int chromeWidth() const { return chromeWidth_; }
    int chromeHeight() const { return chromeHeight_; }
    // A dialog that centres itself on the screen at its first show after a load.
    void setCenterOnShow(bool on) { centerOnShow_ = on; }

    bool isLoaded() const { return loaded_; }
    bool visible() const { return visible_; }
    // Loading a loaded form does nothing. Otherwise the form starts fresh and
    // Form_Load runs; Form_Activate follows if the form was shown.
    void load();
    // Loads if needed, makes the form visible, brings it to the front and
    // activates it.
    void show();
    // Form_Unload, then the owned timers and ports stop and the form is
    // marked unloaded at once. Unloading an unloaded form does nothing.
    // Safe from the form's own handlers: the statements after it still run.
    void unload();
    // The close box's question: Form_QueryUnload here (for the main window,
    // also on every loaded child first). True when the close may go on.
    bool queryUnload();

    // Every control of the form, frames' children included, in construction order.
    const std::vector<Control*>& controls() const { return controls_; }
    // Focusable kinds in tab order.
    std::vector<Control*> tabOrder() const;
    // Declares the tab order; controls not listed follow in construction order.
    void setTabOrder(std::initializer_list<Control*> order);
    // The window's footer: the controls that stay in sight, below the rest,
    // even where the window is too small to show all of them (its command
    // buttons, the transfer's progress). They are the form's own controls,
    // not a frame's; their layout slots or positions are counted from the
    // footer's first row or top. The others scroll where they cannot fit.
    // Stated as the window is made, as its layout is.
    void setFooter(std::initializer_list<Control*> controls);
    const std::vector<Control*>& footer() const { return footer_; }
    bool inFooter(const Control& c) const;
    // The control that has (or, while the window is inactive, will get back)
    // the focus; nullptr when none.
    Control* focusedControl() const { return focused_; }

    // Top-level menu items, in order.
    const std::vector<MenuItem*>& menus() const { return menus_; }

    // Timers and serial controls that must fall silent when the form
    // unloads. An owned timer is also held stopped while the form is not
    // loaded and gets its design Interval and Enabled back at each load.
    void own(Stoppable& part);
    void own(Timer& timer);

    // The shell's hook for caption, geometry and visibility changes.
    std::function<void()> onModelChanged;

    // Container
    Form& form() override { return *this; }
    const Form& form() const override { return *this; }
    bool containerShown() const override { return true; }
    bool containerEnabled() const override { return true; }

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Unload() {}
    virtual void Form_QueryUnload(bool& cancel) { (void)cancel; }
    // Puts the form-level fields back to their initial values at a reload.
    virtual void resetFormState() {}

private:
    friend class Control;
    friend class MenuItem;
    friend class WindowManager;

    void addControl(Control& c);
    void removeControl(Control& c);
    void raiseActivate();
    void changed();

    struct OwnedTimer {
        Timer* timer;
        int interval;
        bool enabled;
    };
    struct DesignState {
        std::string caption;
        int left, top, width, height;
    };

    Services& services_;
    std::string name_;
    FormKind kind_;
    std::string caption_;
    int left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
    int chromeWidth_;
    int chromeHeight_;
    bool centerOnShow_ = false;

    bool loaded_ = false;
    bool visible_ = false;
    bool inLoad_ = false;
    bool unloading_ = false;
    bool activatePending_ = false;  // shown inside Form_Load: Activate once it returns
    bool activatedSinceLoad_ = false;
    bool designSaved_ = false;
    DesignState design_{};

    std::vector<Control*> controls_;
    std::vector<Control*> footer_;
    std::vector<MenuItem*> menus_;
    std::vector<Stoppable*> stoppables_;
    std::vector<OwnedTimer> timers_;
    Control* focused_ = nullptr;
    int nextTabIndex_ = 0;
};

}  // namespace platform
