/*
 * Implements the concrete control kinds. Text editors keep their text as UTF-8 but measure and
 * edit it in code points: they decode to UTF-32, edit, and encode back. Each edit goes through
 * replaceText, which moves the caret, calls the subclass hook, refreshes the shell and raises
 * Change, in that order. The list, check, option, tab, status and menu kinds store state and
 * refresh through changed(); their user entry points check live() before acting. Each kind saves
 * and restores its own fields around the base design state.
 */
#include "platform/controls.h"

#include <algorithm>
#include <cassert>

#include "platform/errors.h"
#include "platform/form.h"

namespace platform {

namespace {

// Decodes UTF-8 into code points. A byte that cannot start a character, or a sequence that is cut
// short, becomes U+FFFD.
std::u32string decode(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = b;
        if (b >= 0xF0 && b < 0xF8) {
            extra = 3;
            cp = b & 0x07;
        } else if (b >= 0xE0) {
            // Lead bytes from 0xF8 upward take this branch with no continuation bytes, so each of
            // them becomes one U+FFFD.
            extra = b < 0xF0 ? 2 : 0;
            cp = b < 0xF0 ? (b & 0x0F) : 0xFFFD;
        } else if (b >= 0xC0) {
            extra = 1;
            cp = b & 0x1F;
        } else if (b >= 0x80) {
            // A stray continuation byte becomes U+FFFD and consumes only itself.
            cp = 0xFFFD;
        }
        ++i;
        for (int k = 0; k < extra; ++k, ++i) {
            // The break leaves i on the offending byte, so that byte is decoded again as the start
            // of the next character. A two-byte lead followed by 'A' gives U+FFFD and then 'A'.
            if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
                cp = 0xFFFD;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
        }
        out += cp;
    }
    return out;
}

// Encodes code points as UTF-8, using one to four bytes chosen by the value's range.
std::string encode(const std::u32string& s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Counts code points, not bytes, by decoding the whole string; the caret and selection are
// measured in these units.
int length(const std::string& s) { return static_cast<int>(decode(s).size()); }

}  // namespace

// ---- TextEditControl

void TextEditControl::setText(const std::string& text) { replaceText(text, false, 0); }

void TextEditControl::replaceText(const std::string& text, bool byUser, int caret) {
    // Identical text returns before anything else, so no Change event fires and the caret stays
    // where it was.
    if (text == text_) return;
    text_ = text;
    // The caret is clamped to the new length, and the selection collapses.
    selStart_ = std::clamp(caret, 0, length(text_));
    selLength_ = 0;
    // The subclass hook runs before the shell refresh and the Change handler, so both see state
    // such as a cleared list index.
    textChanged(byUser);
    changed();
    raiseChange(byUser);
}

// Sets the text without calling the hook or raising Change, so a combo box pick keeps its list
// index.
void TextEditControl::putText(const std::string& text) {
    text_ = text;
    selStart_ = 0;
    selLength_ = 0;
    changed();
}

void TextEditControl::raiseChange(bool byUser) {
    // The outer flag is saved and restored, so a change made inside a Change handler does not
    // leave the wrong origin flag for the outer handler.
    const bool outer = changeFromUser_;
    changeFromUser_ = byUser;
    raise(onChange);
    changeFromUser_ = outer;
}

void TextEditControl::setSelStart(int pos) {
    selStart_ = std::clamp(pos, 0, length(text_));
    selLength_ = 0;
    changed();
}

void TextEditControl::setSelLength(int len) {
    // Clamped to what remains after the caret. With 5 code points and selStart 3, a requested
    // length of 10 becomes 2.
    selLength_ = std::clamp(len, 0, length(text_) - selStart_);
    changed();
}

std::string TextEditControl::selText() const {
    const std::u32string t = decode(text_);
    return encode(t.substr(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_)));
}

void TextEditControl::insertAtSelection(const std::u32string& s) {
    std::u32string t = decode(text_);
    // Inserting "X" into "abcd" with selStart 1 and selLength 2 gives "aXd" and a caret of 2, just
    // after the insertion.
    const auto start = static_cast<std::size_t>(std::min<int>(selStart_, static_cast<int>(t.size())));
    t.replace(start, static_cast<std::size_t>(selLength_), s);
    replaceText(encode(t), true, static_cast<int>(start + s.size()));
}

void TextEditControl::userChar(int keyAscii) {
    if (!editable() || !live()) return;
    // keyAscii is passed as an lvalue, so a handler that takes int& can change or cancel the key.
    raise(onKeyPress, keyAscii);
    // 0 means the handler cancelled the key; live() is checked again because the handler may have
    // unloaded the form.
    if (keyAscii == 0 || !live()) return;
    applyKey(keyAscii);
}

void TextEditControl::applyKey(int keyAscii) {
    if (keyAscii == keys::Back) {
        std::u32string t = decode(text_);
        // With a selection, Backspace deletes only the selection; otherwise it removes the code
        // point before the caret, and does nothing at position 0.
        if (selLength_ > 0) {
            insertAtSelection({});
        } else if (selStart_ > 0) {
            t.erase(static_cast<std::size_t>(selStart_ - 1), 1);
            replaceText(encode(t), true, selStart_ - 1);
        }
        return;
    }
    if (keyAscii == keys::CtrlX) {
        // This branch removes the selection and leaves the text unchanged when nothing is
        // selected.
        if (selLength_ > 0) insertAtSelection({});
        return;
    }
    if (keyAscii < 32) return;  // Enter, Escape and other control keys change nothing
    // Any other key of 32 or above is inserted as one code point, replacing the selection.
    insertAtSelection(std::u32string(1, static_cast<char32_t>(keyAscii)));
}

void TextEditControl::userKeyDown(int keyCode) {
    if (!live()) return;
    const int len = length(text_);
    switch (keyCode) {
        case keys::Delete: {
            // Only Delete checks editable(), so the caret still moves in a read-only control.
            if (!editable()) return;
            if (selLength_ > 0) {
                insertAtSelection({});
            } else if (selStart_ < len) {
                std::u32string t = decode(text_);
                t.erase(static_cast<std::size_t>(selStart_), 1);
                replaceText(encode(t), true, selStart_);
            }
            return;
        }
        case keys::Left:
            // Left collapses a selection to its start, and otherwise moves back one; setSelStart
            // clamps the result at 0. Right goes to the selection's end, or one step forward.
            setSelStart(selLength_ > 0 ? selStart_ : selStart_ - 1);
            return;
        case keys::Right:
            setSelStart(selLength_ > 0 ? selStart_ + selLength_ : selStart_ + 1);
            return;
        case keys::Home:
            setSelStart(0);
            return;
        case keys::End:
            setSelStart(len);
            return;
        default:
            return;
    }
}

void TextEditControl::userPaste(const std::string& clip, bool byCtrlV) {
    if (!editable() || !live()) return;
    if (byCtrlV) {
        // Ctrl+V passes through KeyPress like a typed key, so the handler can replace or cancel
        // it.
        int key = keys::CtrlV;
        raise(onKeyPress, key);
        if (!live()) return;
        if (key != keys::CtrlV) {
            // The handler turned the paste into another key, or dropped it.
            if (key != 0) applyKey(key);
            return;
        }
    }
    // The clipboard text replaces the selection as a single user edit.
    insertAtSelection(decode(clip));
}

void TextEditControl::userSelectAll() {
    // This path neither checks live() nor raises events.
    selStart_ = 0;
    selLength_ = length(text_);
    changed();
}

void TextEditControl::saveDesignState() {
    Control::saveDesignState();
    design_ = {text_, selStart_, selLength_};
}

void TextEditControl::restoreDesignState() {
    // The text is restored directly, so no Change event fires; the base restore then refreshes
    // once.
    text_ = design_.text;
    selStart_ = design_.selStart;
    selLength_ = design_.selLength;
    Control::restoreDesignState();
}

// ---- TextBox

void TextBox::setBackColor(BackColor c) {
    backColor_ = c;
    changed();
}

void TextBox::saveDesignState() {
    TextEditControl::saveDesignState();
    designBack_ = backColor_;
}

void TextBox::restoreDesignState() {
    backColor_ = designBack_;
    TextEditControl::restoreDesignState();
}

// ---- ComboBox

void ComboBox::clear() {
    items_.clear();
    // The counter changes on each wholesale replacement of the item list.
    ++itemResets_;
    listIndex_ = -1;
    changed();
    // The text is cleared last; Change fires only if the text was not already empty.
    replaceText({}, false, 0);
}

void ComboBox::addItem(const std::string& item) {
    items_.push_back(item);
    changed();
}

const std::string& ComboBox::list(int i) const {
    if (i < 0 || i >= listCount()) throw PlatformError("Invalid list index");
    return items_[static_cast<std::size_t>(i)];
}

void ComboBox::setListIndex(int i) {
    // -1 clears the selection without touching the text or raising Click.
    if (i == -1) {
        listIndex_ = -1;
        changed();
        return;
    }
    // An index out of range trips the assertion in debug builds and is otherwise ignored.
    assert(i >= 0 && i < listCount() && "list index out of range");
    if (i < 0 || i >= listCount()) return;
    listIndex_ = i;
    // putText keeps textChanged from resetting listIndex_ straight back to -1, and no Change event
    // fires.
    putText(items_[static_cast<std::size_t>(i)]);
    // Click fires even when i equals the current index.
    raise(onClick);
}

void ComboBox::setTypingAllowed(bool on) {
    typingAllowed_ = on;
    changed();
}

void ComboBox::userPick(int i) {
    // Unlike setListIndex, a bad index is ignored silently, and nothing happens while the form is
    // unloaded.
    if (!live() || i < 0 || i >= listCount()) return;
    listIndex_ = i;
    putText(items_[static_cast<std::size_t>(i)]);
    raise(onClick);
}

void ComboBox::userKeyDown(int keyCode) {
    // Up and Down step through the list as picks.
    if (keyCode == keys::Down) {
        // From no selection (-1), Down picks item 0; at the last item, Down does nothing.
        if (listIndex_ + 1 < listCount()) userPick(listIndex_ + 1);
        return;
    }
    if (keyCode == keys::Up) {
        // Up does nothing at item 0 or with no selection.
        if (listIndex_ > 0) userPick(listIndex_ - 1);
        return;
    }
    TextEditControl::userKeyDown(keyCode);
}

void ComboBox::textChanged(bool byUser) {
    (void)byUser;
    // Any edit through replaceText drops the list selection, even when the new text equals an
    // item.
    listIndex_ = -1;
}

void ComboBox::saveDesignState() {
    TextEditControl::saveDesignState();
    design_ = {items_, listIndex_, typingAllowed_};
}

void ComboBox::restoreDesignState() {
    items_ = design_.items;
    // Restoring counts as a list replacement, like clear().
    ++itemResets_;
    listIndex_ = design_.listIndex;
    typingAllowed_ = design_.typingAllowed;
    TextEditControl::restoreDesignState();
}

// ---- Label

void Label::setCaption(const std::string& text) {
    caption_ = text;
    changed();
}

void Label::setAlignment(Alignment a) {
    alignment_ = a;
    changed();
}

void Label::saveDesignState() {
    Control::saveDesignState();
    designCaption_ = caption_;
    designAlignment_ = alignment_;
}

void Label::restoreDesignState() {
    caption_ = designCaption_;
    alignment_ = designAlignment_;
    Control::restoreDesignState();
}

// ---- CheckBox

void CheckBox::setCaption(const std::string& text) {
    caption_ = text;
    changed();
}

void CheckBox::setValue(int v) {
    assert(v >= Unchecked && v <= Grayed && "check box value out of range");
    // Out-of-range values are clamped in release builds; an unchanged value raises no Click.
    v = std::clamp(v, Unchecked, Grayed);
    if (v == value_) return;
    value_ = v;
    changed();
    raise(onClick);
}

void CheckBox::userPress() {
    // Grayed and Unchecked both become Checked, and Checked becomes Unchecked.
    if (live()) setValue(value_ == Checked ? Unchecked : Checked);
}

void CheckBox::userChar(int keyAscii) {
    if (keyAscii == keys::Space) userPress();
}

void CheckBox::saveDesignState() {
    Control::saveDesignState();
    designCaption_ = caption_;
    designValue_ = value_;
}

void CheckBox::restoreDesignState() {
    caption_ = designCaption_;
    value_ = designValue_;
    Control::restoreDesignState();
}

// ---- OptionButton

void OptionButton::setCaption(const std::string& text) {
    caption_ = text;
    changed();
}

void OptionButton::setValue(bool on) {
    // Turning a button off raises no Click and leaves the others unchanged.
    if (!on) {
        if (!value_) return;
        value_ = false;
        changed();
        return;
    }
    if (value_) return;
    // Only direct children of the same container are cleared, so buttons in different frames form
    // separate groups; those buttons get no Click.
    for (Control* c : parent().children()) {
        auto* other = dynamic_cast<OptionButton*>(c);
        if (other && other != this && other->value_) {
            other->value_ = false;
            other->changed();
        }
    }
    value_ = true;
    changed();
    raise(onClick);
}

void OptionButton::userPress() {
    if (live()) setValue(true);
}

void OptionButton::userChar(int keyAscii) {
    if (keyAscii == keys::Space) userPress();
}

void OptionButton::saveDesignState() {
    Control::saveDesignState();
    designCaption_ = caption_;
    designValue_ = value_;
}

void OptionButton::restoreDesignState() {
    caption_ = designCaption_;
    value_ = designValue_;
    Control::restoreDesignState();
}

// ---- CommandButton

void CommandButton::setCaption(const std::string& text) {
    caption_ = text;
    changed();
}

void CommandButton::setDefault(bool on) {
    default_ = on;
    changed();
}

void CommandButton::setCancel(bool on) {
    cancel_ = on;
    changed();
}

// Goes through raise(), so it does nothing while the form is unloaded.
void CommandButton::userPress() { raise(onClick); }

void CommandButton::userChar(int keyAscii) {
    if (keyAscii == keys::Space) userPress();
}

void CommandButton::saveDesignState() {
    Control::saveDesignState();
    designCaption_ = caption_;
}

void CommandButton::restoreDesignState() {
    caption_ = designCaption_;
    Control::restoreDesignState();
}

// ---- Frame

void Frame::setCaption(const std::string& text) {
    caption_ = text;
    changed();
}

void Frame::saveDesignState() {
    Control::saveDesignState();
    designCaption_ = caption_;
}

void Frame::restoreDesignState() {
    caption_ = designCaption_;
    Control::restoreDesignState();
}

// ---- PictureBox, Line

void PictureBox::setPicture(const std::string& key) {
    picture_ = key;
    changed();
}

void Line::setPoints(int x1, int y1, int x2, int y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    changed();
}

void Line::setColor(std::uint32_t rgb) {
    color_ = rgb;
    changed();
}

void Line::setBorderWidth(int pixels) {
    borderWidth_ = pixels;
    changed();
}

// ---- ProgressBar

void ProgressBar::setValue(int v) {
    assert(v >= min() && v <= max() && "progress value out of range");
    // Values out of range are clamped to min()..max() in release builds.
    value_ = std::clamp(v, min(), max());
    changed();
}

void ProgressBar::saveDesignState() {
    Control::saveDesignState();
    designValue_ = value_;
}

void ProgressBar::restoreDesignState() {
    value_ = designValue_;
    Control::restoreDesignState();
}

// ---- StatusBar

void StatusPanel::setText(const std::string& text) {
    text_ = text;
    // Panels are not controls, so the refresh goes through their bar.
    bar_.panelChanged();
}

void StatusPanel::setWidth(int twips) {
    width_ = twips;
    bar_.panelChanged();
}

StatusBar::StatusBar(Container& parent, std::string name, int panelCount) : Control(parent, std::move(name)) {
    for (int i = 0; i < panelCount; ++i) panels_.emplace_back(*this);
}

StatusPanel& StatusBar::panel(int k) {
    // Panels are numbered from 1: k = 1 reads panels_[0].
    if (k < 1 || k > panelCount()) throw PlatformError("Index out of bounds");
    return panels_[static_cast<std::size_t>(k - 1)];
}

const StatusPanel& StatusBar::panel(int k) const {
    if (k < 1 || k > panelCount()) throw PlatformError("Index out of bounds");
    return panels_[static_cast<std::size_t>(k - 1)];
}

// ---- TabStrip

void TabStrip::TabList::clear() {
    tabs_.clear();
    // 0 means no tab is selected; clearing raises no Click.
    strip_.selected_ = 0;
    strip_.changed();
}

void TabStrip::TabList::add(const std::string& caption, const std::string& key) {
    tabs_.push_back({caption, key});
    // The first tab added becomes selected without raising Click.
    if (strip_.selected_ == 0) strip_.selected_ = 1;
    strip_.changed();
}

const Tab& TabStrip::TabList::item(int i) const {
    if (i < 1 || i > count()) throw PlatformError("Index out of bounds");
    return tabs_[static_cast<std::size_t>(i - 1)];
}

// With no tab selected, the key is empty.
std::string TabStrip::selectedKey() const { return selected_ ? tabs_.item(selected_).key : std::string(); }

void TabStrip::setSelectedIndex(int i) {
    assert(i >= 1 && i <= tabs_.count() && "tab index out of range");
    // A bad index or the current index is ignored, so Click fires only on a real change.
    if (i < 1 || i > tabs_.count() || i == selected_) return;
    selected_ = i;
    changed();
    raise(onClick);
}

void TabStrip::setPageMetrics(int tabRowHeight, int pageMargin) {
    tabRowHeight_ = tabRowHeight;
    pageMargin_ = pageMargin;
    changed();
}

void TabStrip::userSelect(int i) {
    if (!live() || i < 1 || i > tabs_.count() || i == selected_) return;
    selected_ = i;
    changed();
    raise(onClick);
}

void TabStrip::userKeyDown(int keyCode) {
    // At either end the step is skipped and no Click fires.
    if (keyCode == keys::Left && selected_ > 1) userSelect(selected_ - 1);
    if (keyCode == keys::Right && selected_ < tabs_.count()) userSelect(selected_ + 1);
}

void TabStrip::saveDesignState() {
    Control::saveDesignState();
    designTabs_ = tabs_.tabs_;
    designSelected_ = selected_;
}

void TabStrip::restoreDesignState() {
    // Restoring replaces the tabs and the selection without raising Click.
    tabs_.tabs_ = designTabs_;
    selected_ = designSelected_;
    Control::restoreDesignState();
}

// ---- MenuItem

MenuItem::MenuItem(Form& form, std::string name, int index) : form_(form), name_(std::move(name)), index_(index) {
    // A top-level item registers with the form; a child item registers with its parent. The
    // destructor removes the item from whichever list holds it.
    form_.menus_.push_back(this);
}

MenuItem::MenuItem(MenuItem& parent, std::string name, int index)
    : form_(parent.form_), parent_(&parent), name_(std::move(name)), index_(index) {
    parent.children_.push_back(this);
}

MenuItem::~MenuItem() {
    auto& list = parent_ ? parent_->children_ : form_.menus_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void MenuItem::changed() {
    if (onModelChanged) onModelChanged();
}

void MenuItem::setCaption(const std::string& text) {
    caption_ = text;
    changed();
}

void MenuItem::setChecked(bool on) {
    checked_ = on;
    changed();
}

void MenuItem::setVisible(bool on) {
    visible_ = on;
    changed();
}

void MenuItem::setEnabled(bool on) {
    enabled_ = on;
    changed();
}

bool MenuItem::offered() const {
    if (!form_.isLoaded()) return false;
    // Walks up the parent chain, so a hidden or disabled ancestor blocks all the items below it.
    for (const MenuItem* m = this; m; m = m->parent_)
        if (!m->visible_ || !m->enabled_) return false;
    return true;
}

void MenuItem::userChoose() {
    // An item that has children never raises Click here, and neither does an item that is not
    // offered.
    if (!offered() || !children_.empty()) return;
    if (onClick) onClick();
}

}  // namespace platform
