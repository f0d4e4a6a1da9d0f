#pragma once
// The controls windows are built from. Properties are getters and setters;
// a setter called by code raises the control's event inside the call, by the
// rules each class states. The user_* methods are the input layer's: they
// assume the focus move has already happened (see user_input.h).
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/control.h"

namespace platform {

enum class Alignment { Left, Center, Right };

// Background colours a text box uses: the normal window colour, the
// system's highlighted-text colour, or the button face.
enum class BackColor { Window, HighlightText, ButtonFace };

// The editable text shared by the text box and the combo box's edit field.
// Positions and lengths count characters (code points), not bytes.
class TextEditControl : public Control {
public:
    using Control::Control;

    const std::string& text() const { return text_; }
    // Raises Change (from code) only when the text really changes.
    void setText(const std::string& text);
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    void setSelStart(int pos);
    void setSelLength(int len);
    std::string selText() const;

    // Valid inside onChange: whether the user's typing, paste or cut made it.
    bool changeFromUser() const { return changeFromUser_; }

    std::function<void()> onChange;
    // Before a character key is applied; setting keyAscii to 0 drops the key.
    std::function<void(int& keyAscii)> onKeyPress;

    bool takesFocus() const override { return true; }
    void userChar(int keyAscii) override;
    void userKeyDown(int keyCode) override;
    // A paste of `clip`: by Ctrl+V (KeyPress 22 first; dropping it cancels)
    // or from the context menu (no KeyPress). One Change when the text changes.
    void userPaste(const std::string& clip, bool byCtrlV);
    void userSelectAll();

    void saveDesignState() override;
    void restoreDesignState() override;

protected:
    // Whether keystrokes edit the text at all.
    virtual bool editable() const { return true; }
    // Called after the text changed and before Change is raised.
    virtual void textChanged(bool byUser) { (void)byUser; }
    // Sets the text, raising Change from the given origin when it differs.
    void replaceText(const std::string& text, bool byUser, int caret);
    // Sets the text with no event (a list pick).
    void putText(const std::string& text);
    void raiseChange(bool byUser);

private:
    // Applies a character key that KeyPress let through.
    void applyKey(int keyAscii);
    void insertAtSelection(const std::u32string& s);

    std::string text_;
    int selStart_ = 0;
    int selLength_ = 0;
    bool changeFromUser_ = false;
    struct State {
        std::string text;
        int selStart, selLength;
    } design_{};
};

class TextBox : public TextEditControl {
public:
    using TextEditControl::TextEditControl;
    BackColor backColor() const { return backColor_; }
    void setBackColor(BackColor c);
    void saveDesignState() override;
    void restoreDesignState() override;

private:
    BackColor backColor_ = BackColor::Window;
    BackColor designBack_ = BackColor::Window;
};

// An editable drop-down: an edit field over a list.
class ComboBox : public TextEditControl {
public:
    using TextEditControl::TextEditControl;

    // Removes every item, deselects and empties the text (Change when the
    // text was not empty).
    void clear();
    // Appends; raises nothing.
    void addItem(const std::string& item);
    int listCount() const { return static_cast<int>(items_.size()); }
    const std::string& list(int i) const;
    // Counts the changes to the items other than appends (a clear, a reload's
    // design items), so a view holding the first n items knows whether it
    // only has to append the rest.
    int itemResets() const { return itemResets_; }
    int listIndex() const { return listIndex_; }
    // 0 <= i < listCount: selects i, shows its text without Change and
    // raises Click, even when i is already selected. -1 deselects silently
    // and keeps the text. Anything else is a caller's fault (asserted).
    void setListIndex(int i);
    // Selection-only lists: keystrokes neither edit nor raise KeyPress or
    // Change; picks and code sets work as usual.
    bool typingAllowed() const { return typingAllowed_; }
    void setTypingAllowed(bool on);
    void refresh() {}

    std::function<void()> onClick;

    // A pick from the open list: selects, shows the text, raises Click; no Change.
    void userPick(int i);
    void userKeyDown(int keyCode) override;

    void saveDesignState() override;
    void restoreDesignState() override;

protected:
    bool editable() const override { return typingAllowed_; }
    void textChanged(bool byUser) override;

private:
    std::vector<std::string> items_;
    int itemResets_ = 0;
    int listIndex_ = -1;
    bool typingAllowed_ = true;
    struct State {
        std::vector<std::string> items;
        int listIndex;
        bool typingAllowed;
    } design_{};
};

class Label : public Control {
public:
    using Control::Control;
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& text);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);
    void saveDesignState() override;
    void restoreDesignState() override;

private:
    std::string caption_;
    Alignment alignment_ = Alignment::Left;
    std::string designCaption_;
    Alignment designAlignment_ = Alignment::Left;
};

class CheckBox : public Control {
public:
    static constexpr int Unchecked = 0;
    static constexpr int Checked = 1;
    static constexpr int Grayed = 2;

    using Control::Control;
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& text);
    int value() const { return value_; }
    // Raises Click when the value changes, never for the present value.
    void setValue(int v);

    std::function<void()> onClick;

    bool takesFocus() const override { return true; }
    // A click or Space toggles between clear and checked.
    void userPress() override;
    void userChar(int keyAscii) override;
    void saveDesignState() override;
    void restoreDesignState() override;

private:
    std::string caption_;
    int value_ = Unchecked;
    std::string designCaption_;
    int designValue_ = Unchecked;
};

// One of a group: the option buttons with the same container.
class OptionButton : public Control {
public:
    using Control::Control;
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& text);
    bool value() const { return value_; }
    // True clears the group's other buttons (silently) and raises Click when
    // this button was not already set. False just clears it.
    void setValue(bool on);

    std::function<void()> onClick;

    bool takesFocus() const override { return true; }
    void userPress() override;
    void userChar(int keyAscii) override;
    void saveDesignState() override;
    void restoreDesignState() override;

private:
    std::string caption_;
    bool value_ = false;
    std::string designCaption_;
    bool designValue_ = false;
};

class CommandButton : public Control {
public:
    using Control::Control;
    // The caption as written, "&" of an access key included.
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& text);
    // Enter presses the Default button, Escape the Cancel button.
    bool isDefault() const { return default_; }
    void setDefault(bool on);
    bool isCancel() const { return cancel_; }
    void setCancel(bool on);

    std::function<void()> onClick;

    bool takesFocus() const override { return true; }
    void userPress() override;
    void userChar(int keyAscii) override;  // Space
    void saveDesignState() override;
    void restoreDesignState() override;

private:
    std::string caption_;
    bool default_ = false;
    bool cancel_ = false;
    std::string designCaption_;
};

// A container with a caption. Hiding or disabling it hides or disables its
// controls without touching their own flags; it also groups option buttons.
class Frame : public Control, public Container {
public:
    Frame(Container& parent, std::string name = {}, int index = -1) : Control(parent, std::move(name), index) {}
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& text);

    Form& form() override { return Control::form(); }
    const Form& form() const override { return Control::form(); }
    bool containerShown() const override { return shown(); }
    bool containerEnabled() const override { return effectivelyEnabled(); }
    void saveDesignState() override;
    void restoreDesignState() override;

private:
    std::string caption_;
    std::string designCaption_;
};

// A fixed design picture, named by a resource key the shell resolves.
class PictureBox : public Control {
public:
    using Control::Control;
    const std::string& picture() const { return picture_; }
    void setPicture(const std::string& key);

private:
    std::string picture_;
};

// A straight line between two points of its container, in twips.
class Line : public Control {
public:
    using Control::Control;
    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }
    void setPoints(int x1, int y1, int x2, int y2);
    // 0xRRGGBB.
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb);
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int pixels);

private:
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    std::uint32_t color_ = 0;
    int borderWidth_ = 1;
};

class ProgressBar : public Control {
public:
    using Control::Control;
    int min() const { return 0; }
    int max() const { return 100; }
    int value() const { return value_; }
    // A value outside min..max is a caller's fault: asserted, then clamped.
    void setValue(int v);
    void saveDesignState() override;
    void restoreDesignState() override;

private:
    int value_ = 0;
    int designValue_ = 0;
};

class StatusBar;

class StatusPanel {
public:
    explicit StatusPanel(StatusBar& bar) : bar_(bar) {}
    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    // In twips.
    int width() const { return width_; }
    void setWidth(int twips);

private:
    friend class StatusBar;
    StatusBar& bar_;
    std::string text_;
    int width_ = 1440;
};

class StatusBar : public Control {
public:
    StatusBar(Container& parent, std::string name, int panelCount);
    int panelCount() const { return static_cast<int>(panels_.size()); }
    // Panels are numbered from 1; another number throws PlatformError.
    StatusPanel& panel(int k);
    const StatusPanel& panel(int k) const;

private:
    friend class StatusPanel;
    void panelChanged() { changed(); }
    std::deque<StatusPanel> panels_;
};

struct Tab {
    std::string caption;
    std::string key;
};

class TabStrip : public Control {
public:
    // The tabs, numbered from 1. Clear and Add raise no Click; after them
    // the first tab is selected.
    class TabList {
    public:
        explicit TabList(TabStrip& strip) : strip_(strip) {}
        void clear();
        void add(const std::string& caption, const std::string& key = {});
        int count() const { return static_cast<int>(tabs_.size()); }
        const Tab& item(int i) const;

    private:
        friend class TabStrip;
        TabStrip& strip_;
        std::vector<Tab> tabs_;
    };

    using Control::Control;
    TabList& tabs() { return tabs_; }
    const TabList& tabs() const { return tabs_; }
    // 1-based; 0 when there are no tabs.
    int selectedIndex() const { return selected_; }
    std::string selectedKey() const;
    // Selects tab i; Click only when the selection changes.
    void setSelectedIndex(int i);

    // The page area below the tabs, in the container's coordinates.
    int clientLeft() const { return left() + pageMargin_; }
    int clientTop() const { return top() + tabRowHeight_ + pageMargin_; }
    int clientWidth() const { return width() - 2 * pageMargin_; }
    int clientHeight() const { return height() - tabRowHeight_ - 2 * pageMargin_; }
    // Headless sizes of the tab row and the page border; the shell sets the real ones.
    void setPageMetrics(int tabRowHeight, int pageMargin);

    std::function<void()> onClick;

    bool takesFocus() const override { return true; }
    // The user selects tab i (1-based); Click only when the selection changes.
    void userSelect(int i);
    void userKeyDown(int keyCode) override;
    void saveDesignState() override;
    void restoreDesignState() override;

private:
    TabList tabs_{*this};
    int selected_ = 0;
    int tabRowHeight_ = 360;
    int pageMargin_ = 30;
    std::vector<Tab> designTabs_;
    int designSelected_ = 0;
};

// A menu entry: top-level items belong to a form, the others to their parent
// item. A leaf raises Click; an item that is hidden or disabled, or lies
// under such an item, is never offered and raises nothing.
class MenuItem {
public:
    MenuItem(Form& form, std::string name, int index = -1);
    MenuItem(MenuItem& parent, std::string name, int index = -1);
    ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const std::string& name() const { return name_; }
    int index() const { return index_; }
    Form& form() { return form_; }
    const Form& form() const { return form_; }
    MenuItem* parentItem() const { return parent_; }
    const std::vector<MenuItem*>& children() const { return children_; }

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& text);
    bool checked() const { return checked_; }
    void setChecked(bool on);
    bool visible() const { return visible_; }
    void setVisible(bool on);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

    // Can be chosen now: visible and enabled, with every parent, on a loaded form.
    bool offered() const;
    // The user chooses it: Click when it is an offered leaf.
    void userChoose();

    std::function<void()> onClick;
    std::function<void()> onModelChanged;

private:
    void changed();

    Form& form_;
    MenuItem* parent_ = nullptr;
    std::string name_;
    int index_;
    std::vector<MenuItem*> children_;
    std::string caption_;
    bool checked_ = false;
    bool visible_ = true;
    bool enabled_ = true;
};

}  // namespace platform
