#pragma once
// The base of every control a form owns. A control belongs to one container
// (its form or a frame), registers itself there at construction and leaves
// at destruction, so the shell can enumerate a form's controls.
//
// Controls are neither copied nor moved: a window keeps them as members, and
// control arrays as std::deque (emplace_back) or std::vector<std::unique_ptr<>>.
//
// Events are public std::function members. A control raises events only
// while its form is loaded: the design-state sets a window makes in its
// constructor raise nothing, and an unloaded form hears nothing.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Control;
class Form;

// Key codes of the keyboard gestures.
namespace keys {
constexpr int Back = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int PageUp = 33;
constexpr int PageDown = 34;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Delete = 46;
// Characters of Ctrl+letter: Ctrl+C, Ctrl+V, Ctrl+X.
constexpr int CtrlC = 3;
constexpr int CtrlV = 22;
constexpr int CtrlX = 24;
}  // namespace keys

// Where the shell puts a control: a cell of its container's grid layout.
struct LayoutSlot {
    int row = 0;
    int col = 0;
    int rowSpan = 1;
    int colSpan = 1;
};

// A form or a frame: something that holds controls.
class Container {
public:
    virtual ~Container() = default;
    // Direct children, in the order they were constructed.
    const std::vector<Control*>& children() const { return children_; }
    virtual Form& form() = 0;
    virtual const Form& form() const = 0;
    // Shown and enabled as far as this container and its own containers go.
    virtual bool containerShown() const = 0;
    virtual bool containerEnabled() const = 0;

private:
    friend class Control;
    std::vector<Control*> children_;
};

class Control {
public:
    // `index` is the member's index in a control array, -1 for a single control.
    explicit Control(Container& parent, std::string name = {}, int index = -1);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    int index() const { return index_; }
    Container& parent() { return parent_; }
    const Container& parent() const { return parent_; }
    Form& form() { return parent_.form(); }
    const Form& form() const { return parent_.form(); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // The control's own flag; a hidden frame hides its controls without
    // changing their flags.
    bool visible() const { return visible_; }
    void setVisible(bool on);
    // Own flag and every container shown.
    bool shown() const { return visible_ && parent_.containerShown(); }
    bool effectivelyEnabled() const { return enabled_ && parent_.containerEnabled(); }

    // Geometry in twips, in the container's coordinates.
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    virtual void setLeft(int v);
    virtual void setTop(int v);
    virtual void setWidth(int v);
    virtual void setHeight(int v);
    void setGeometry(int left, int top, int width, int height);
    // True once any geometry was set: the shell then places the control there.
    bool hasGeometry() const { return hasGeometry_; }

    const std::optional<LayoutSlot>& layoutSlot() const { return layout_; }
    void setLayoutSlot(LayoutSlot slot);

    // Position in the form's tab order (construction order unless the form
    // declares one with Form::setTabOrder).
    int tabIndex() const { return tabIndex_; }

    // Kinds that can ever hold the focus (text boxes, lists, buttons, grids...).
    virtual bool takesFocus() const { return false; }
    // Focusable now: kind, shown, enabled, on a loaded and visible form.
    bool canTakeFocus() const;
    // Holds the application's focus.
    bool hasFocus() const;
    // Code focus move: LostFocus on the old control, then GotFocus here,
    // synchronously. Does nothing when the control cannot take the focus or
    // has it already; on a visible inactive window it only becomes that
    // window's focused control, without events.
    void setFocus();

    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;
    // The shell's hook: called after any property is set, by code or by the
    // input layer, so the widget can refresh.
    std::function<void()> onModelChanged;

    // The input layer's entry points (user_input.h calls them after any focus
    // move). A control kind overrides the gestures it reacts to.
    virtual void userPress() {}
    virtual void userDoubleClick() {}
    // A key that produces a character (keyAscii, also 8 and 13, 27, Ctrl+letter).
    virtual void userChar(int keyAscii) { (void)keyAscii; }
    // A key that produces no character (Delete, arrows, Home/End, PgUp/PgDn),
    // by its code in `keys`.
    virtual void userKeyDown(int keyCode) { (void)keyCode; }

    // Reload support: a form saves each control's design state at its first
    // load and restores it at every later load. Overrides call the base.
    virtual void saveDesignState();
    virtual void restoreDesignState();

    // Raises GotFocus/LostFocus (used by the window manager).
    void raiseGotFocus();
    void raiseLostFocus();

protected:
    // True when events may be raised: the form is loaded.
    bool live() const;
    // Calls the shell's hook.
    void changed();
    // Calls `handler` if the control is live and the handler bound.
    template <class F, class... A>
    void raise(const F& handler, A&&... args) {
        if (live() && handler) handler(static_cast<A&&>(args)...);
    }

private:
    friend class Form;
    struct BaseState {
        bool enabled = true;
        bool visible = true;
        int left = 0, top = 0, width = 0, height = 0;
        bool hasGeometry = false;
    };

    Container& parent_;
    std::string name_;
    int index_;
    bool enabled_ = true;
    bool visible_ = true;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool hasGeometry_ = false;
    std::optional<LayoutSlot> layout_;
    int tabIndex_ = 0;
    BaseState design_;
};

// Access keys: "&Save" shows as "Save" with Alt+S; "&&" is a literal "&".
std::string captionWithoutAccessKey(const std::string& caption);
// The access key in lower case, or 0 when the caption has none.
char accessKeyOf(const std::string& caption);

}  // namespace platform
