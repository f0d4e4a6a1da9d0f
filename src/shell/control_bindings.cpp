/*
 * Ties each model control to a Qt widget. makeBinding picks a Binding subclass by control kind.
 * Each Binding installs itself as an event filter on its widgets and turns mouse, key, wheel,
 * input-method and mnemonic events into platform::input gestures through the renderer's input().
 * It usually returns true so Qt's own handling never changes the widget. The model's
 * onModelChanged callback calls refresh(), which copies the model's state into the widget, mostly
 * under QSignalBlocker so the widget's change signals do not feed back into the model. Qt widgets
 * never take keyboard focus; focus lives in the model.
 */
#include "shell/control_bindings.h"

#include <algorithm>
#include <cstdlib>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>
#include <QWheelEvent>

#include "platform/controls.h"
#include "platform/file_lists.h"
#include "platform/user_input.h"
#include "shell/grid_view.h"
#include "shell/renderer.h"
#include "shell/text_convert.h"
#include "shell/twips.h"

namespace shell {

namespace in = platform::input;
namespace keys = platform::keys;

bool placedByGeometry(const platform::Control& c) {
    // A control in a layout slot is placed by the layout. Otherwise its own geometry places it,
    // and a Line is always placed by its end points.
    if (c.layoutSlot()) return false;
    return c.hasGeometry() || dynamic_cast<const platform::Line*>(&c) != nullptr;
}

TwipsRect designRect(const platform::Control& c) {
    // The bounding box of the end points: (100,50) to (40,80) gives left 40, top 50, width 60 and
    // height 30.
    if (auto* line = dynamic_cast<const platform::Line*>(&c))
        return {std::min(line->x1(), line->x2()), std::min(line->y1(), line->y2()), std::abs(line->x2() - line->x1()),
                std::abs(line->y2() - line->y1())};
    return {c.left(), c.top(), c.width(), c.height()};
}

QSize placedExtent(const QWidget& host) {
    QSize size(0, 0);
    for (QObject* o : host.children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // Only directly placed child widgets count; windows and layout-managed children are
        // skipped.
        if (!w || w->isWindow() || (host.layout() && host.layout()->indexOf(w) >= 0)) continue;
        // geometry().right() and bottom() are inclusive, hence the +1.
        size = size.expandedTo(QSize(w->geometry().right() + 1, w->geometry().bottom() + 1));
    }
    return size;
}

// A frame grows to hold the children placed in it by geometry.
QSize FrameBox::minimumSizeHint() const { return QGroupBox::minimumSizeHint().expandedTo(placedExtent(*this)); }

Binding::Binding(Renderer& renderer, platform::Control& control, QWidget* widget)
    : renderer_(renderer), control_(control), widget_(widget) {
    // NoFocus keeps Qt's keyboard focus off every bound widget; the model decides the focus.
    widget_->setFocusPolicy(Qt::NoFocus);
    widget_->setContextMenuPolicy(Qt::NoContextMenu);
    widget_->setObjectName(qs(control.name()));
    watch(widget_);
    // The lambda captures this, so the destructor clears the callback.
    control_.onModelChanged = [this] { refresh(); };
}

Binding::~Binding() { control_.onModelChanged = nullptr; }

void Binding::watch(QObject* o) { o->installEventFilter(this); }

void Binding::input(const std::function<void()>& gesture) { renderer_.input(gesture); }

// Subclasses call this first, then copy their own state.
void Binding::refresh() {
    widget_->setEnabled(control_.enabled());
    widget_->setVisible(control_.visible());
    renderer_.placeControl(*this);
}

bool Binding::mousePress(QMouseEvent*) {
    bool moved = false;
    // A press on any control is first a model focus move, which a LostFocus handler can refuse.
    input([&] { moved = in::focus(control_); });
    // When the move succeeds, false lets Qt handle the press, for example placing the caret in a
    // line edit.
    return !moved;  // refused: Qt must not act on the press
}

bool Binding::mouseRelease(QMouseEvent*) { return false; }

bool Binding::mouseDoubleClick(QMouseEvent* e) { return mousePress(e); }

bool Binding::key(QKeyEvent* e) {
    const int k = e->key();
    const auto mods = e->modifiers();
    platform::Control& c = control_;
    if (k == Qt::Key_Tab || k == Qt::Key_Backtab) {
        // Qt reports Shift+Tab as Backtab; Tab with Shift counts as backwards too.
        const bool back = k == Qt::Key_Backtab || (mods & Qt::ShiftModifier);
        input([&] { in::key(c, keys::Tab, back); });
        return true;
    }
    if ((mods & Qt::AltModifier) && !e->text().isEmpty() && e->text().at(0).isLetterOrNumber()) {
        // Access keys are matched as lower-case characters.
        const char ch = static_cast<char>(e->text().at(0).toLower().toLatin1());
        input([&] { in::accessKey(c.form(), ch); });
        return true;
    }
    int code = 0;
    switch (k) {
        case Qt::Key_Return: case Qt::Key_Enter: code = keys::Return; break;
        case Qt::Key_Escape: code = keys::Escape; break;
        case Qt::Key_Backspace: code = keys::Back; break;
        // Ctrl+Space maps to no key code.
        case Qt::Key_Space: if (!(mods & Qt::ControlModifier)) code = keys::Space; break;
        case Qt::Key_Delete: code = keys::Delete; break;
        case Qt::Key_Left: code = keys::Left; break;
        case Qt::Key_Right: code = keys::Right; break;
        case Qt::Key_Up: code = keys::Up; break;
        case Qt::Key_Down: code = keys::Down; break;
        case Qt::Key_Home: code = keys::Home; break;
        case Qt::Key_End: code = keys::End; break;
        case Qt::Key_PageUp: code = keys::PageUp; break;
        case Qt::Key_PageDown: code = keys::PageDown; break;
        default: break;
    }
    // In a text control, Space falls through to the text path below and is typed as a blank.
    if (code == keys::Space && dynamic_cast<platform::TextEditControl*>(&c)) code = 0;  // a blank typed
    if (code) {
        input([&] { in::key(c, code); });
        return true;
    }
    auto* edit = dynamic_cast<platform::TextEditControl*>(&c);
    // Ctrl+V pastes the clipboard and Ctrl+A selects all, but only in text controls. Every other
    // Ctrl+letter is typed as its control code, Ctrl+A = 1 through Ctrl+Z = 26, after Ctrl+C or
    // Ctrl+X has copied a non-empty selection to the clipboard.
    if ((mods & Qt::ControlModifier) && k >= Qt::Key_A && k <= Qt::Key_Z) {
        if (edit && k == Qt::Key_V) {
            const std::string clip = QApplication::clipboard()->text().toStdString();
            input([&] { in::paste(*edit, clip, true); });
        } else if (edit && k == Qt::Key_A) {
            input([&] { in::selectAll(*edit); });
        } else {
            if (edit && (k == Qt::Key_C || k == Qt::Key_X) && edit->selLength() > 0)
                QApplication::clipboard()->setText(qs(edit->selText()));
            const int ascii = k - Qt::Key_A + 1;
            input([&] { in::typeChar(c, ascii); });
        }
        return true;
    }
    const QString text = e->text();
    if (!text.isEmpty() && !(mods & Qt::ControlModifier)) {
        for (char32_t cp : text.toUcs4()) {
            // Control characters and DEL in the key text are skipped; each other code point is
            // typed separately.
            if (cp < 32 || cp == 127) continue;
            input([&] { in::typeChar(c, static_cast<int>(cp)); });
        }
        return true;
    }
    // Bare modifier keys reach Qt; any other unmapped key is swallowed.
    return k != Qt::Key_Shift && k != Qt::Key_Control && k != Qt::Key_Alt && k != Qt::Key_Meta;
}

void wheelInto(QAbstractScrollArea& area, const QWheelEvent& e) {
    QWidget* view = area.viewport();
    // Rebuilt with its position mapped into the viewport, keeping the deltas, buttons, phase and
    // device, then sent straight to the viewport.
    QWheelEvent scroll(view->mapFromGlobal(e.globalPosition()), e.globalPosition(), e.pixelDelta(), e.angleDelta(),
                       e.buttons(), e.modifiers(), e.phase(), e.inverted(), e.source(), e.pointingDevice());
    scroll.setTimestamp(e.timestamp());
    QCoreApplication::sendEvent(view, &scroll);
}

void Binding::wheelToWindow(QWheelEvent* e) {
    if (QAbstractScrollArea* area = renderer_.scrollAreaOf(control_.form())) wheelInto(*area, *e);
    e->accept();  // scrolled or not, it goes no further: a window at its end stays put
}

bool Binding::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* me = static_cast<QMouseEvent*>(event);
            // Presses of other buttons are swallowed without a focus move.
            if (me->button() != Qt::LeftButton) return true;  // no context menus, no X selection paste
            return mousePress(me);
        }
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() != Qt::LeftButton) return true;
            return mouseRelease(me);
        }
        case QEvent::MouseButtonDblClick: {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() != Qt::LeftButton) return true;
            return mouseDoubleClick(me);
        }
        case QEvent::KeyPress:
            return key(static_cast<QKeyEvent*>(event));
        case QEvent::Shortcut: {
            // A mnemonic in a caption: the access key of the model.
            const std::string caption = static_cast<QWidget*>(widget_)->property("kestraCaption").toString().toStdString();
            const char ch = platform::accessKeyOf(caption);
            if (ch) input([&] { in::accessKey(control_.form(), ch); });
            return true;
        }
        case QEvent::InputMethod: {
            // Composed text (a Chinese input method) is typed character by character.
            auto* ie = static_cast<QInputMethodEvent*>(event);
            // Unlike typed key text, no code point of the commit string is skipped.
            for (char32_t cp : ie->commitString().toUcs4()) input([&] { in::typeChar(control_, static_cast<int>(cp)); });
            return true;
        }
        case QEvent::Wheel:
            // The wheel never changes a control's value (a list's pick, a
            // tab). Over a grid's or a list's items it scrolls them, and
            // elsewhere the window. Where the items can go no further Qt
            // passes the wheel up to the control's widget: the window goes on.
            if (watched == itemView()) return false;
            wheelToWindow(static_cast<QWheelEvent*>(event));
            return true;
        case QEvent::Drop:
        case QEvent::DragEnter:
            // Returning true swallows drags and drops on every control except a grid.
            return dynamic_cast<platform::Grid*>(&control_) == nullptr;
        default:
            return false;
    }
}

namespace {

// ---------------------------------------------------------------- text box
class TextBoxBinding : public Binding {
public:
    TextBoxBinding(Renderer& r, platform::TextBox& box, QWidget* parent)
        : Binding(r, box, new QLineEdit(parent)), box_(box), edit_(static_cast<QLineEdit*>(widget_)) {
        // No drag and drop of text, so the text changes only through model input.
        edit_->setDragEnabled(false);
        edit_->setAcceptDrops(false);
        // Mouse selections become the model's SelStart/SelLength.
        QObject::connect(edit_, &QLineEdit::selectionChanged, [this] { selectionFromWidget(); });
        QObject::connect(edit_, &QLineEdit::cursorPositionChanged, [this] { selectionFromWidget(); });
    }
    void refresh() override {
        Binding::refresh();
        // Blocks the two signals above, so setText and setSelection do not call
        // selectionFromWidget.
        const QSignalBlocker block(edit_);
        const QString t = qs(box_.text());
        if (edit_->text() != t) edit_->setText(t);
        // setSelStart refreshes before setSelLength has run. While selectionFromWidget runs, the
        // widget's selection is not rewritten from that half-updated model.
        if (!fromWidget_) {
            // The model counts code points and QString indexes UTF-16 units, so a character
            // outside the BMP takes two.
            const int s = utf16Index(t, box_.selStart());
            const int e = utf16Index(t, box_.selStart() + box_.selLength());
            if (e > s) edit_->setSelection(s, e - s);
            else edit_->setCursorPosition(s);
        }
        QPalette p = edit_->palette();
        const QPalette base = QApplication::palette();
        // The model's back colour picks the matching role of the application palette for the
        // edit's background.
        switch (box_.backColor()) {
            case platform::BackColor::Window: p.setColor(QPalette::Base, base.color(QPalette::Base)); break;
            case platform::BackColor::HighlightText: p.setColor(QPalette::Base, base.color(QPalette::HighlightedText)); break;
            case platform::BackColor::ButtonFace: p.setColor(QPalette::Base, base.color(QPalette::Button)); break;
        }
        edit_->setPalette(p);
    }

private:
    void selectionFromWidget() {
        const QString t = edit_->text();
        int s = edit_->cursorPosition(), len = 0;
        if (edit_->hasSelectedText()) {
            s = edit_->selectionStart();
            // selectionStart and selectedText are in UTF-16 units. Example: in "a😀b", selecting 😀
            // gives s=1 and len=2, which converts to cs=1 and cl=1.
            len = static_cast<int>(edit_->selectedText().size());
        }
        const int cs = codePointIndex(t, s);
        const int cl = codePointIndex(t, s + len) - cs;
        fromWidget_ = true;
        box_.setSelStart(cs);
        box_.setSelLength(cl);
        fromWidget_ = false;
    }
    platform::TextBox& box_;
    QLineEdit* edit_;
    bool fromWidget_ = false;
};

// --------------------------------------------------------------- combo box
class ComboBinding : public Binding {
public:
    ComboBinding(Renderer& r, platform::ComboBox& combo, QWidget* parent)
        : Binding(r, combo, new QComboBox(parent)), combo_(combo), box_(static_cast<QComboBox*>(widget_)) {
        // Editable so the model's text shows. NoInsert stops Enter from adding an item.
        box_->setEditable(true);
        box_->setInsertPolicy(QComboBox::NoInsert);
        box_->lineEdit()->setDragEnabled(false);
        box_->lineEdit()->setAcceptDrops(false);
        box_->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
        box_->lineEdit()->setFocusPolicy(Qt::NoFocus);
        // The line edit receives its own events, so it is filtered too.
        watch(box_->lineEdit());
        // activated fires only for a user's choice, not for setCurrentIndex.
        QObject::connect(box_, qOverload<int>(&QComboBox::activated), [this](int i) {
            input([&] { in::pick(combo_, i); });
        });
    }
    QWidget* keyWidget() override { return box_; }
    void refresh() override {
        Binding::refresh();
        const QSignalBlocker block(box_);
        const QSignalBlocker blockEdit(box_->lineEdit());
        // Items are appended one by one (a 2000-item list is filled with as
        // many refreshes): only the new ones go to the widget, and the whole
        // list only after a clear.
        if (combo_.itemResets() != shownResets_ || box_->count() > combo_.listCount()) {
            box_->clear();
            shownResets_ = combo_.itemResets();
        }
        if (box_->count() < combo_.listCount()) {
            QStringList added;
            for (int i = box_->count(); i < combo_.listCount(); ++i) added << qs(combo_.list(i));
            box_->addItems(added);
        }
        if (box_->currentIndex() != combo_.listIndex()) box_->setCurrentIndex(combo_.listIndex());
        const QString t = qs(combo_.text());
        if (box_->currentText() != t) box_->setEditText(t);
        const int s = utf16Index(t, combo_.selStart());
        const int e = utf16Index(t, combo_.selStart() + combo_.selLength());
        if (e > s) box_->lineEdit()->setSelection(s, e - s);
        else box_->lineEdit()->setCursorPosition(s);
    }

protected:
    bool key(QKeyEvent* e) override {
        // F4 and Alt+Down open the list as the platform's own combo does.
        if (e->key() == Qt::Key_F4 || (e->key() == Qt::Key_Down && (e->modifiers() & Qt::AltModifier))) {
            box_->showPopup();
            return true;
        }
        return Binding::key(e);
    }

private:
    platform::ComboBox& combo_;
    QComboBox* box_;
    int shownResets_ = -1;
};

// ---------------------------------------------------- clickable controls
// Buttons, check boxes and option buttons: the click happens on release
// over the control; Qt's own toggling never runs.
class ClickBinding : public Binding {
public:
    using Binding::Binding;

protected:
    bool mousePress(QMouseEvent*) override {
        // Only records the press; returning true keeps Qt from pressing or toggling the widget.
        pressed_ = true;
        return true;
    }
    bool mouseDoubleClick(QMouseEvent*) override {
        // The second press of a double-click is recorded too, so its release gives a second click.
        pressed_ = true;
        return true;
    }
    bool mouseRelease(QMouseEvent* e) override {
        const bool inside = widget_->rect().contains(e->position().toPoint());
        // Releasing outside the control cancels the click.
        if (pressed_ && inside) input([&] { in::click(control_); });
        pressed_ = false;
        return true;
    }
    void setCaption(QAbstractButton* b, const std::string& caption) {
        // The Shortcut case in eventFilter reads the access key from this property.
        b->setProperty("kestraCaption", qs(caption));
        if (b->text() == qs(caption)) return;
        // Re-placed only when the text actually changes.
        b->setText(qs(caption));
        renderer_.placeControl(*this);  // a longer caption may need a wider control
    }

public:
    int captionWidth() const override {
        auto* b = static_cast<QAbstractButton*>(widget_);
        // The '&' access-key marks are not drawn, so they are removed before measuring.
        const int text = b->fontMetrics().horizontalAdvance(QString(b->text()).remove('&'));
        QStyle* style = b->style();
        if (qobject_cast<QPushButton*>(b)) {
            const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
            // A push button is its text plus margin and frame on both sides. A check or option
            // button is its indicator, label spacing, text and 2 pixels.
            return text + 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) + frame);
        }
        const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
        const int indicator = style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, b);
        const int spacing = style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
        return indicator + spacing + text + 2;
    }
};

class CheckBinding : public ClickBinding {
public:
    CheckBinding(Renderer& r, platform::CheckBox& check, QWidget* parent)
        : ClickBinding(r, check, new QCheckBox(parent)), check_(check), box_(static_cast<QCheckBox*>(widget_)) {}
    void refresh() override {
        ClickBinding::refresh();
        const QSignalBlocker block(box_);
        setCaption(box_, check_.caption());
        // Tristate only while the model is Grayed, so Qt can show PartiallyChecked.
        box_->setTristate(check_.value() == platform::CheckBox::Grayed);
        box_->setCheckState(check_.value() == platform::CheckBox::Checked  ? Qt::Checked
                            : check_.value() == platform::CheckBox::Grayed ? Qt::PartiallyChecked
                                                                           : Qt::Unchecked);
    }

private:
    platform::CheckBox& check_;
    QCheckBox* box_;
};

class OptionBinding : public ClickBinding {
public:
    OptionBinding(Renderer& r, platform::OptionButton& option, QWidget* parent)
        : ClickBinding(r, option, new QRadioButton(parent)), option_(option), button_(static_cast<QRadioButton*>(widget_)) {
        button_->setAutoExclusive(false);  // the model clears the group
    }
    void refresh() override {
        ClickBinding::refresh();
        const QSignalBlocker block(button_);
        setCaption(button_, option_.caption());
        button_->setChecked(option_.value());
    }

private:
    platform::OptionButton& option_;
    QRadioButton* button_;
};

class ButtonBinding : public ClickBinding {
public:
    ButtonBinding(Renderer& r, platform::CommandButton& button, QWidget* parent)
        : ClickBinding(r, button, new QPushButton(parent)), button_(button), push_(static_cast<QPushButton*>(widget_)) {
        // The default look follows the model's Default button only.
        push_->setAutoDefault(false);
    }
    void refresh() override {
        ClickBinding::refresh();
        setCaption(push_, button_.caption());
        push_->setDefault(button_.isDefault());
    }

private:
    platform::CommandButton& button_;
    QPushButton* push_;
};

// ------------------------------------------------------------ passive ones
class LabelBinding : public Binding {
public:
    LabelBinding(Renderer& r, platform::Label& label, QWidget* parent)
        : Binding(r, label, new QLabel(parent)), label_(label), widget(static_cast<QLabel*>(widget_)) {
        // Plain text, so a caption is never read as rich text.
        widget->setTextFormat(Qt::PlainText);
    }
    void refresh() override {
        Binding::refresh();
        widget->setText(qs(platform::captionWithoutAccessKey(label_.caption())));
        const Qt::Alignment h = label_.alignment() == platform::Alignment::Center ? Qt::AlignHCenter
                                : label_.alignment() == platform::Alignment::Right ? Qt::AlignRight
                                                                                   : Qt::AlignLeft;
        // A label with a size of its own flows its text onto more lines
        // within its width, from the top, as the platform's labels do; a
        // one-line label keeps its line centred beside a text box.
        const bool placed = placedByGeometry(label_);
        widget->setWordWrap(placed);
        // Example: with a 16-pixel line spacing, a placed label 32 pixels tall counts as tall and
        // is aligned to the top.
        const bool tall = placed && Twips::toPixels(label_.height()) >= 2 * widget->fontMetrics().lineSpacing();
        widget->setAlignment(h | (tall ? Qt::AlignTop : Qt::AlignVCenter));
    }
    // Presses are swallowed without a focus move.
    bool mousePress(QMouseEvent*) override { return true; }
    bool lightweight() const override { return true; }

private:
    platform::Label& label_;
    QLabel* widget;
};

class FrameBinding : public Binding {
public:
    FrameBinding(Renderer& r, platform::Frame& frame, QWidget* parent)
        : Binding(r, frame, new FrameBox(parent)), frame_(frame), box_(static_cast<QGroupBox*>(widget_)) {}
    void refresh() override {
        Binding::refresh();
        box_->setTitle(qs(platform::captionWithoutAccessKey(frame_.caption())));
    }
    bool mousePress(QMouseEvent*) override { return true; }

private:
    platform::Frame& frame_;
    QGroupBox* box_;
};

// The design pictures by their keys; an unknown key shows nothing.
QPixmap designPicture(const std::string& key, QSize size, QWidget* w) {
    // Only the key "about_icon" has a picture.
    if (key == "about_icon") return w->style()->standardIcon(QStyle::SP_ComputerIcon, nullptr, w).pixmap(size);
    return {};
}

class PictureBinding : public Binding {
public:
    PictureBinding(Renderer& r, platform::PictureBox& picture, QWidget* parent)
        : Binding(r, picture, new QLabel(parent)), picture_(picture), label_(static_cast<QLabel*>(widget_)) {
        label_->setAlignment(Qt::AlignCenter);
    }
    void refresh() override {
        Binding::refresh();
        // Before its first layout the label has no size; a 32-by-32 picture is used then.
        const QSize size = label_->size().isEmpty() ? QSize(32, 32) : label_->size();
        label_->setPixmap(designPicture(picture_.picture(), size, label_));
    }
    bool mousePress(QMouseEvent*) override { return true; }

private:
    platform::PictureBox& picture_;
    QLabel* label_;
};

// A line drawn between its two points in its colour and width; its widget
// covers the points' rectangle (see the renderer's placement).
class LineWidget : public QWidget {
public:
    LineWidget(platform::Line& line, QWidget* parent) : QWidget(parent), line_(line) {
        // Clicks pass through to the widgets below.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const std::uint32_t rgb = line_.color();
        // At least one pixel wide.
        const int pen = std::max(1, line_.borderWidth());
        // The colour is unpacked as 0xRRGGBB.
        p.setPen(QPen(QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF), pen, Qt::SolidLine, Qt::FlatCap));
        const TwipsRect r = designRect(line_);
        auto at = [&](int x, int y) {
            // Points are taken relative to the bounding rectangle's top-left and shifted by half
            // the pen. A 2-pixel pen shifts them by 1 pixel, so a line on the rectangle's edge is
            // drawn whole.
            return QPointF(Twips::toPixels(x - r.left) + pen / 2.0, Twips::toPixels(y - r.top) + pen / 2.0);
        };
        p.drawLine(at(line_.x1(), line_.y1()), at(line_.x2(), line_.y2()));
    }

private:
    platform::Line& line_;
};

class LineBinding : public Binding {
public:
    LineBinding(Renderer& r, platform::Line& line, QWidget* parent) : Binding(r, line, new LineWidget(line, parent)) {}
    void refresh() override {
        Binding::refresh();
        widget_->update();
    }
    bool mousePress(QMouseEvent*) override { return true; }
    bool lightweight() const override { return true; }
};

class ProgressBinding : public Binding {
public:
    ProgressBinding(Renderer& r, platform::ProgressBar& bar, QWidget* parent)
        : Binding(r, bar, new QProgressBar(parent)), bar_(bar), widget(static_cast<QProgressBar*>(widget_)) {
        // The range is taken once, at construction.
        widget->setRange(bar.min(), bar.max());
        widget->setTextVisible(false);
        // Its place is kept while it is hidden: showing it moves nothing.
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
    }
    void refresh() override {
        Binding::refresh();
        widget->setValue(bar_.value());
    }
    bool mousePress(QMouseEvent*) override { return true; }

private:
    platform::ProgressBar& bar_;
    QProgressBar* widget;
};

class StatusBarBinding : public Binding {
public:
    StatusBarBinding(Renderer& r, platform::StatusBar& bar, QWidget* parent)
        : Binding(r, bar, new QStatusBar(parent)), bar_(bar), widget(static_cast<QStatusBar*>(widget_)) {
        widget->setSizeGripEnabled(false);
        // The panels' widths are shares of the screen; a point smaller lets
        // their texts fit a 1024-pixel screen.
        QFont small = widget->font();
        // 1.5 points smaller, but never below 7 points.
        small.setPointSizeF(std::max(7.0, small.pointSizeF() - 1.5));
        widget->setFont(small);
        for (int k = 1; k <= bar.panelCount(); ++k) {
            auto* panel = new QLabel(widget);
            panel->setTextFormat(Qt::PlainText);
            panel->setFrameShape(QFrame::Panel);
            panel->setFrameShadow(QFrame::Sunken);
            panel->setIndent(2);
            panel->setObjectName(QString("panel%1").arg(k));
            // Panels share the bar by their widths, so both languages fit.
            panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            panels_.push_back(panel);
        }
        for (std::size_t k = 0; k < panels_.size(); ++k)
            widget->addPermanentWidget(panels_[k], bar_.panel(static_cast<int>(k) + 1).width());
    }
    void refresh() override {
        Binding::refresh();
        for (std::size_t k = 0; k < panels_.size(); ++k) {
            const platform::StatusPanel& p = bar_.panel(static_cast<int>(k) + 1);
            panels_[k]->setText(qs(p.text()));
            panels_[k]->setMinimumWidth(0);
            // Removed and added again so a changed width becomes the new stretch. removeWidget
            // hides the panel, hence the show below.
            widget->removeWidget(panels_[k]);
            widget->addPermanentWidget(panels_[k], p.width());
            panels_[k]->show();
        }
    }
    bool mousePress(QMouseEvent*) override { return true; }

private:
    platform::StatusBar& bar_;
    QStatusBar* widget;
    std::vector<QLabel*> panels_;
};

// ---------------------------------------------------------------- tab strip
class TabBinding : public Binding {
public:
    TabBinding(Renderer& r, platform::TabStrip& strip, QWidget* parent)
        : Binding(r, strip, new QTabBar(parent)), strip_(strip), bar_(static_cast<QTabBar*>(widget_)) {
        bar_->setExpanding(false);
    }
    void refresh() override {
        Binding::refresh();
        const QSignalBlocker block(bar_);
        QStringList want;
        for (int i = 1; i <= strip_.tabs().count(); ++i) want << qs(strip_.tabs().item(i).caption);
        QStringList have;
        for (int i = 0; i < bar_->count(); ++i) have << bar_->tabText(i);
        // Rebuilt only when the captions differ.
        if (want != have) {
            while (bar_->count()) bar_->removeTab(0);
            for (const QString& t : want) bar_->addTab(t);
        }
        // The model counts tabs from 1. Its 0 becomes -1, no current tab.
        bar_->setCurrentIndex(strip_.selectedIndex() - 1);
    }

protected:
    bool mousePress(QMouseEvent* e) override {
        const int i = bar_->tabAt(e->position().toPoint());
        // A hit on a tab selects it; elsewhere the press is a focus move. Either way Qt's own tab
        // switch never runs.
        if (i >= 0) input([&] { in::selectTab(strip_, i + 1); });
        else Binding::mousePress(e);
        return true;
    }

private:
    platform::TabStrip& strip_;
    QTabBar* bar_;
};

// --------------------------------------------------- drive, folder, file lists
int rowAt(QListWidget* list, QMouseEvent* e) {
    // The event may come from the list or its viewport, so the global position is mapped into the
    // viewport. The result is -1 when no item is hit.
    return list->indexAt(list->viewport()->mapFromGlobal(e->globalPosition().toPoint())).row();
}

class DriveBinding : public Binding {
public:
    DriveBinding(Renderer& r, platform::DriveList& drives, QWidget* parent)
        : Binding(r, drives, new QComboBox(parent)), drives_(drives), box_(static_cast<QComboBox*>(widget_)) {
        QObject::connect(box_, qOverload<int>(&QComboBox::activated), [this](int i) {
            input([&] { drives_.userPick(i); });
        });
    }
    void refresh() override {
        Binding::refresh();
        const QSignalBlocker block(box_);
        // Refilled in full on every refresh.
        box_->clear();
        for (const std::string& d : drives_.drives()) box_->addItem(qs(d));
        box_->setCurrentIndex(drives_.listIndex());
    }

private:
    platform::DriveList& drives_;
    QComboBox* box_;
};

class DirBinding : public Binding {
public:
    DirBinding(Renderer& r, platform::DirList& dirs, QWidget* parent)
        : Binding(r, dirs, new QListWidget(parent)), dirs_(dirs), list_(static_cast<QListWidget*>(widget_)) {
        // Mouse events go to the viewport, so it is filtered too.
        watch(list_->viewport());
    }
    QWidget* keyWidget() override { return list_; }
    QWidget* itemView() override { return list_->viewport(); }
    void refresh() override {
        Binding::refresh();
        const QSignalBlocker block(list_);
        list_->clear();
        // Row 0 is the open folder and folders follow it, so row i is folder i-1.
        list_->addItem(qs(dirs_.path()));  // the open folder; a double-click goes up
        for (const std::string& f : dirs_.folders()) list_->addItem("    " + qs(f));
        list_->setCurrentRow(0);
        list_->setToolTip(qs(dirs_.path()));
    }

protected:
    bool mouseDoubleClick(QMouseEvent* e) override {
        const int i = rowAt(list_, e);
        if (i == 0) input([&] { dirs_.userOpenParent(); });
        else if (i > 0) input([&] { dirs_.userOpen(i - 1); });
        return true;
    }
    bool mousePress(QMouseEvent* e) override {
        // A single press is only a focus move; it is swallowed so Qt's current row does not
        // change.
        Binding::mousePress(e);
        return true;
    }

private:
    platform::DirList& dirs_;
    QListWidget* list_;
};

class FileBinding : public Binding {
public:
    FileBinding(Renderer& r, platform::FileList& files, QWidget* parent)
        : Binding(r, files, new QListWidget(parent)), files_(files), list_(static_cast<QListWidget*>(widget_)) {
        watch(list_->viewport());
    }
    QWidget* itemView() override { return list_->viewport(); }
    void refresh() override {
        Binding::refresh();
        const QSignalBlocker block(list_);
        QStringList want;
        for (const std::string& f : files_.files()) want << qs(f);
        QStringList have;
        for (int i = 0; i < list_->count(); ++i) have << list_->item(i)->text();
        if (want != have) {
            list_->clear();
            list_->addItems(want);
        }
        list_->setCurrentRow(files_.listIndex());
    }

protected:
    bool mousePress(QMouseEvent* e) override {
        const int i = rowAt(list_, e);
        // Row i goes to userClick as the 0-based item i.
        if (i >= 0) input([&] { files_.userClick(i); });
        else Binding::mousePress(e);
        return true;
    }

private:
    platform::FileList& files_;
    QListWidget* list_;
};

}  // namespace

// The first matching dynamic_cast wins. A control of none of these kinds gets nullptr.
std::unique_ptr<Binding> makeBinding(Renderer& r, platform::Control& c, QWidget* parent) {
    using namespace platform;
    if (auto* x = dynamic_cast<TextBox*>(&c)) return std::make_unique<TextBoxBinding>(r, *x, parent);
    if (auto* x = dynamic_cast<ComboBox*>(&c)) return std::make_unique<ComboBinding>(r, *x, parent);
    if (auto* x = dynamic_cast<CheckBox*>(&c)) return std::make_unique<CheckBinding>(r, *x, parent);
    if (auto* x = dynamic_cast<OptionButton*>(&c)) return std::make_unique<OptionBinding>(r, *x, parent);
    if (auto* x = dynamic_cast<CommandButton*>(&c)) return std::make_unique<ButtonBinding>(r, *x, parent);
    if (auto* x = dynamic_cast<Label*>(&c)) return std::make_unique<LabelBinding>(r, *x, parent);
    if (auto* x = dynamic_cast<Frame*>(&c)) return std::make_unique<FrameBinding>(r, *x, parent);
    if (auto* x = dynamic_cast<PictureBox*>(&c)) return std::make_unique<PictureBinding>(r, *x, parent);
    if (auto* x = dynamic_cast<Line*>(&c)) return std::make_unique<LineBinding>(r, *x, parent);
    if (auto* x = dynamic_cast<ProgressBar*>(&c)) return std::make_unique<ProgressBinding>(r, *x, parent);
    if (auto* x = dynamic_cast<StatusBar*>(&c)) return std::make_unique<StatusBarBinding>(r, *x, parent);
    if (auto* x = dynamic_cast<TabStrip*>(&c)) return std::make_unique<TabBinding>(r, *x, parent);
    if (auto* x = dynamic_cast<Grid*>(&c)) return makeGridBinding(r, *x, parent);
    if (auto* x = dynamic_cast<DriveList*>(&c)) return std::make_unique<DriveBinding>(r, *x, parent);
    if (auto* x = dynamic_cast<DirList*>(&c)) return std::make_unique<DirBinding>(r, *x, parent);
    if (auto* x = dynamic_cast<FileList*>(&c)) return std::make_unique<FileBinding>(r, *x, parent);
    return nullptr;
}

}  // namespace shell
