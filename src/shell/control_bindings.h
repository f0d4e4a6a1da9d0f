#pragma once
// One Qt widget per platform control, bound both ways: a property set in
// the model refreshes the widget at once (with the widget's signals
// blocked, so code never echoes back as input), and the user's mouse and
// keys go through the platform's input layer, which raises the model's
// events in the model's order. Widgets never take the focus on their own;
// the renderer puts Qt's focus where the model has it.
#include <memory>

#include <QGroupBox>
#include <QObject>
#include <QWidget>

#include "platform/control.h"

class QAbstractScrollArea;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace shell {

class Renderer;

class Binding : public QObject {
public:
    Binding(Renderer& renderer, platform::Control& control, QWidget* widget);
    ~Binding() override;

    platform::Control& control() { return control_; }
    QWidget* widget() { return widget_; }
    // The widget that receives the keys while the control has the focus.
    virtual QWidget* keyWidget() { return widget_; }
    // Puts the model's state into the widget.
    virtual void refresh();
    // The width in pixels the caption needs on one line; 0 when the
    // control's own width is all it needs. A control placed by geometry is
    // widened to it, so a longer caption (English) is never cut.
    virtual int captionWidth() const { return 0; }
    // Drawn beneath every other control of its container, as labels and
    // lines are on the platform: a windowed control over them covers them.
    virtual bool lightweight() const { return false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A press: the focus move first; false stops the press there.
    virtual bool mousePress(QMouseEvent* e);
    virtual bool mouseRelease(QMouseEvent* e);
    virtual bool mouseDoubleClick(QMouseEvent* e);
    // Keys as the model knows them; true when consumed.
    virtual bool key(QKeyEvent* e);
    // Where the wheel scrolls the control's own items (a grid's, a list's);
    // nullptr where it has none to scroll.
    virtual QWidget* itemView() { return nullptr; }
    // Scrolls the window that holds the control, where it scrolls.
    void wheelToWindow(QWheelEvent* e);
    // Runs a user gesture through the renderer (focus and windows follow).
    void input(const std::function<void()>& gesture);
    void watch(QObject* o);

    Renderer& renderer_;
    platform::Control& control_;
    QWidget* widget_;
    bool pressed_ = false;
};

// Hands a wheel event to a scroll area as if it had come over the area's
// view: the area scrolls, or at the end of its range does nothing.
void wheelInto(QAbstractScrollArea& area, const QWheelEvent& e);

// How far the children of `host` that its layout does not place (controls
// placed by geometry, hidden ones included) reach: the room they need.
QSize placedExtent(const QWidget& host);

// A frame's widget. Its smallest size holds both its laid-out controls and
// those placed by geometry (an editor over a grid cell): a minimum set by
// hand would stand in for its layout's, and a layout would then squeeze
// the frame's laid-out controls.
class FrameBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;
    QSize minimumSizeHint() const override;
};

// Placed by its geometry (twips) rather than by a layout slot: a control
// with geometry and no slot, and any line without a slot (its points are
// its geometry).
bool placedByGeometry(const platform::Control& control);

// The rectangle a geometry-placed control covers, in twips of its container.
struct TwipsRect {
    int left = 0, top = 0, width = 0, height = 0;
};
TwipsRect designRect(const platform::Control& control);

// Makes the widget and binding for a control (not for frames' children:
// the renderer walks those). Returns nullptr for a kind it does not know.
std::unique_ptr<Binding> makeBinding(Renderer& renderer, platform::Control& control, QWidget* parent);

}  // namespace shell
