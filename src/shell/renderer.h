#pragma once
// Shows the program's forms as Qt windows: the main window as a
// QMainWindow around an MDI area, its children as MDI sub-windows, the
// dialogs as top-level windows. Each control becomes one widget (see
// control_bindings.h); layouts come from the controls' layout slots, and
// controls placed by geometry (the editors over a grid cell) are laid over
// their container. A sub-window keeps inside the frame's client area: its
// controls scroll where they cannot fit there, its footer's (the form's
// setFooter) staying in sight below them, and fits it again whenever the
// area changes size. The main window asking for the whole screen is shown
// maximised. After every user gesture and every scheduler dispatch, and
// before every message box, the renderer picks up new forms and puts Qt's
// active window and focus where the model has them.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QPointer>

#include "platform/form.h"
#include "platform/services.h"

class QAbstractScrollArea;
class QMainWindow;
class QMdiArea;
class QRect;
class QWidget;

namespace shell {

class Binding;

class Renderer {
public:
    explicit Renderer(platform::Services& services);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Runs a user gesture, then brings the windows and the focus up to date.
    void input(const std::function<void()>& gesture);
    // Picks up new forms and controls, then syncs windows and focus.
    void afterActivity();

    // The Qt window of a form (nullptr before it was seen), the widget of a control.
    QWidget* windowOf(const platform::Form& form) const;
    QWidget* widgetOf(const platform::Control& control) const;
    // Where a form's window scrolls its controls: a sub-window's scroll
    // area; nullptr for a window that does not scroll them.
    QAbstractScrollArea* scrollAreaOf(const platform::Form& form) const;
    QMainWindow* mainWindow() const;
    QMdiArea* mdiArea() const;

    // Geometry-placed controls: positioned over their container (or over
    // the grid whose cell they cover).
    void placeControl(Binding& binding);
    void placeOverlays(platform::Container& container);

private:
    struct FormView;
    struct MenuBinding;

    void reconcile();
    void build(platform::Form& form);
    void buildContainer(FormView& view, platform::Container& container, QWidget* host);
    void buildMenus(FormView& view);
    void refreshForm(FormView& view);
    void syncWindows();
    void syncFocus();
    // A shown window whose laid-out controls grew (lists filled after the
    // show) widens to hold them.
    void fitLayouts();
    // A sub-window's rectangle grown to show its whole client, but kept
    // inside the main window's client area (its controls scroll there).
    QRect fitInClientArea(FormView& v, QRect r);
    // The client area changed size: each shown sub-window fits it again as
    // it did when it opened (inside it, its footer in sight).
    void refitSubWindows();
    // A shown sub-window fitted again where it stands.
    void refit(FormView& v);
    FormView* viewOf(const platform::Form& form) const;
    Binding* bindingOf(const platform::Control& control) const;

    platform::Services& services_;
    std::map<const platform::Form*, std::unique_ptr<FormView>> views_;
    std::map<const platform::Control*, Binding*> bindings_;
    QPointer<QMainWindow> main_;
    QPointer<QMdiArea> mdi_;
    bool syncing_ = false;
    bool tearingDown_ = false;
    int depth_ = 0;
};

}  // namespace shell
