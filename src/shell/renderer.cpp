#include "shell/renderer.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QWheelEvent>

#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/user_input.h"
#include "platform/window_manager.h"
#include "shell/control_bindings.h"
#include "shell/text_convert.h"
#include "shell/twips.h"

namespace shell {

namespace {

// Hands the window's close box, activation, moves and resizes to the renderer.
class WindowEvents : public QObject {
public:
    std::function<void()> onClose;
    std::function<void()> onActivate;
    std::function<void()> onResize;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::Close:
                e->ignore();
                if (onClose) onClose();
                return true;
            case QEvent::WindowActivate:
                if (onActivate) onActivate();
                return false;
            case QEvent::Resize:
            case QEvent::Move:
                if (onResize) onResize();
                return false;
            default:
                return false;
        }
    }
};

// Where a sub-window's controls go. Its smallest size holds both its laid-out
// controls and those placed by geometry, hidden ones included, so that a
// control shown later (a progress bar) finds its place already made.
class ClientArea : public QWidget {
public:
    // The height it keeps at least: where a footer placed by geometry
    // starts, so that the footer stands where its form placed it.
    void setFloor(int height) {
        if (height == floor_) return;
        floor_ = height;
        updateGeometry();
    }
    QSize sizeHint() const override { return QWidget::sizeHint().expandedTo(minimumSizeHint()); }
    QSize minimumSizeHint() const override {
        QSize size = layout() ? layout()->totalMinimumSize() : QSize(0, 0);
        const QMargins m = layout() ? layout()->contentsMargins() : QMargins();
        if (const QSize placed = placedExtent(*this); !placed.isEmpty())
            size = size.expandedTo(placed + QSize(m.right(), m.bottom()));
        return size.expandedTo(QSize(0, floor_));
    }
    // A control placed by geometry took its place (or moved).
    void controlPlaced() {
        if (const QSize now = minimumSizeHint(); now != extent_) {
            extent_ = now;
            updateGeometry();
        }
    }

private:
    QSize extent_;
    int floor_ = 0;
};

// Scrolls a sub-window's controls when the main window's client area is too
// small for them; at its wanted size the whole client shows, unscrolled.
class ClientScroll : public QScrollArea {
public:
    ClientScroll() {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setFocusPolicy(Qt::NoFocus);
    }
    QSize sizeHint() const override {
        if (!widget()) return QScrollArea::sizeHint();
        return widget()->minimumSizeHint() + QSize(2 * frameWidth(), 2 * frameWidth());
    }
};

// A sub-window's inside: its scrolling controls over its footer, which stays
// in sight whatever the height. Height beyond the controls' wanted size goes
// to the scrolling part where its controls are laid out (their rows share
// it); where all are placed by position it goes below the footer, which so
// stays right under them. The two parts are placed by hand from their
// present sizes, not from a layout's memory of them: the controls change
// their room while the window is hidden.
class ClientFrame : public QWidget {
public:
    ClientFrame(QScrollArea* scroll, QWidget* footer) : scroll_(scroll), footer_(footer) {
        scroll->setParent(this);
        if (footer) footer->setParent(this);
    }
    QSize sizeHint() const override { return stack(scroll_->sizeHint(), footerSize()); }
    QSize minimumSizeHint() const override { return stack(scroll_->minimumSizeHint(), footerSize()); }
    void place() {
        const int below = std::min(height(), footerSize().height());
        const QLayout* inside = scroll_->widget() ? scroll_->widget()->layout() : nullptr;
        const bool grows = inside && inside->count() > 0;
        const int room = height() - below;
        const int above = grows ? room : std::min(room, scroll_->sizeHint().height());
        scroll_->setGeometry(0, 0, width(), above);
        if (footer_) footer_->setGeometry(0, above, width(), below);
    }

protected:
    void resizeEvent(QResizeEvent*) override { place(); }
    // The wheel over the footer scrolls the controls above it; what the
    // scrolling part leaves at the end of its range goes no further.
    void wheelEvent(QWheelEvent* e) override {
        if (!scroll_->geometry().contains(mapFromGlobal(e->globalPosition()).toPoint())) wheelInto(*scroll_, *e);
        e->accept();
    }

private:
    QSize footerSize() const { return footer_ ? footer_->sizeHint() : QSize(0, 0); }
    static QSize stack(QSize top, QSize bottom) {
        return {std::max(top.width(), bottom.width()), top.height() + bottom.height()};
    }
    QScrollArea* scroll_;
    QWidget* footer_;
};

// Footer controls count their slot rows and positions from the footer's
// first row and top: the least of `start` over the footer's controls that
// have one, 0 where none has.
template <typename Start>
int footerStart(const platform::Form& form, Start start) {
    std::optional<int> least;
    for (const platform::Control* c : form.footer())
        if (const std::optional<int> at = start(*c)) least = least ? std::min(*least, *at) : *at;
    return least.value_or(0);
}

int footerFirstRow(const platform::Form& form) {
    return footerStart(form, [](const platform::Control& c) -> std::optional<int> {
        if (const auto& slot = c.layoutSlot()) return slot->row;
        return std::nullopt;
    });
}

int footerTop(const platform::Form& form) {
    return footerStart(form, [](const platform::Control& c) -> std::optional<int> {
        if (placedByGeometry(c)) return designRect(c).top;
        return std::nullopt;
    });
}

}  // namespace

struct Renderer::MenuBinding {
    platform::MenuItem* item;
    QPointer<QAction> action;
    ~MenuBinding() { item->onModelChanged = nullptr; }
    void refresh() {
        if (!action) return;
        action->setText(qs(item->caption()));
        action->setVisible(item->visible());
        action->setEnabled(item->enabled());
        action->setCheckable(item->checked());
        action->setChecked(item->checked());
    }
};

struct Renderer::FormView {
    platform::Form* form = nullptr;
    QPointer<QWidget> window;   // what the user sees as the window
    QPointer<QWidget> client;   // where the controls go
    QPointer<QMdiSubWindow> sub;
    QPointer<QScrollArea> scroll;  // a sub-window's, around its client
    QPointer<ClientFrame> frame;   // a sub-window's, around the scroll and the footer
    QPointer<QWidget> footer;      // a sub-window's controls kept in sight, if its form has any
    QSize fitted;                  // the sub-window's wanted size when it was last fitted
    std::vector<std::unique_ptr<Binding>> bindings;
    std::vector<std::unique_ptr<MenuBinding>> menus;
    std::unique_ptr<WindowEvents> events;
    std::unique_ptr<WindowEvents> areaEvents;  // the main window's client area
    struct Geometry {
        int left = -1, top = -1, width = -1, height = -1;
        bool operator==(const Geometry&) const = default;
    } applied;
    bool shown = false;
    bool applying = false;

    ~FormView() {
        form->onModelChanged = nullptr;
        menus.clear();
        bindings.clear();
        if (window) delete window.data();
    }
};

Renderer::Renderer(platform::Services& services) : services_(services) {}

Renderer::~Renderer() {
    // Deleting a sub-window activates another: no gesture may rebuild
    // windows while they go.
    tearingDown_ = true;
    bindings_.clear();
    // Children first: their sub-windows live inside the main window.
    for (auto& [form, view] : views_)
        if (form->kind() != platform::FormKind::MdiFrame) view.reset();
    views_.clear();
}

void Renderer::input(const std::function<void()>& gesture) {
    if (tearingDown_) return;
    ++depth_;
    try {
        gesture();
    } catch (const std::exception& e) {
        // A gesture the model refuses (a cell out of range) must not unwind through Qt.
        std::fprintf(stderr, "kestra: input refused: %s\n", e.what());
    }
    --depth_;
    afterActivity();
}

void Renderer::afterActivity() {
    if (tearingDown_) return;
    reconcile();
    fitLayouts();
    syncWindows();
    syncFocus();
}

QWidget* Renderer::windowOf(const platform::Form& form) const {
    FormView* v = viewOf(form);
    return v ? v->window.data() : nullptr;
}

QWidget* Renderer::widgetOf(const platform::Control& control) const {
    Binding* b = bindingOf(control);
    return b ? b->widget() : nullptr;
}

QAbstractScrollArea* Renderer::scrollAreaOf(const platform::Form& form) const {
    FormView* v = viewOf(form);
    return v ? v->scroll.data() : nullptr;
}

QMainWindow* Renderer::mainWindow() const { return main_.data(); }
QMdiArea* Renderer::mdiArea() const { return mdi_.data(); }

Renderer::FormView* Renderer::viewOf(const platform::Form& form) const {
    auto it = views_.find(&form);
    return it == views_.end() ? nullptr : it->second.get();
}

Binding* Renderer::bindingOf(const platform::Control& control) const {
    auto it = bindings_.find(&control);
    return it == bindings_.end() ? nullptr : it->second;
}

void Renderer::reconcile() {
    // The frame first, so its children find the MDI area.
    const auto& forms = services_.windows.forms();
    for (platform::Form* f : forms)
        if (f->kind() == platform::FormKind::MdiFrame && !viewOf(*f)) build(*f);
    for (platform::Form* f : forms)
        if (!viewOf(*f)) build(*f);
    for (platform::Form* f : forms) {
        FormView& v = *viewOf(*f);
        // Controls made after the window was built (loaded control-array members).
        bool fresh = false;
        for (platform::Control* c : f->controls())
            if (!bindingOf(*c)) fresh = true;
        if (fresh && v.client) buildContainer(v, *f, v.client);
        refreshForm(v);
    }
}

void Renderer::build(platform::Form& form) {
    auto view = std::make_unique<FormView>();
    FormView& v = *view;
    v.form = &form;
    v.events = std::make_unique<WindowEvents>();
    views_[&form] = std::move(view);

    switch (form.kind()) {
        case platform::FormKind::MdiFrame: {
            auto* w = new QMainWindow;
            mdi_ = new QMdiArea(w);
            w->setCentralWidget(mdi_);
            main_ = w;
            v.window = w;
            v.client = nullptr;
            QObject::connect(mdi_, &QMdiArea::subWindowActivated, [this](QMdiSubWindow* sub) {
                if (syncing_ || !sub || QApplication::activeModalWidget()) return;
                // While the renderer goes, closing one sub-window activates
                // another whose view may already be gone.
                for (auto& [f, fv] : views_)
                    if (fv && fv->sub == sub && services_.windows.activeChild() != f) {
                        platform::Form* target = const_cast<platform::Form*>(f);
                        input([target] { platform::input::activate(*target); });
                        return;
                    }
            });
            // Its sub-windows keep inside its client area whatever its size.
            v.areaEvents = std::make_unique<WindowEvents>();
            v.areaEvents->onResize = [this] { refitSubWindows(); };
            mdi_->viewport()->installEventFilter(v.areaEvents.get());
            v.events->onResize = [this, &v] {
                // Children size themselves from the frame's outer and inner size.
                if (v.applying || !v.window || !mdi_) return;
                v.applying = true;
                const QRect outer = v.window->frameGeometry();
                const QSize inner = mdi_->viewport()->size();
                v.form->setChrome(Twips::fromPixels(outer.width() - inner.width()),
                                  Twips::fromPixels(outer.height() - inner.height()));
                v.form->move(Twips::fromPixels(outer.x()), Twips::fromPixels(outer.y()), Twips::fromPixels(outer.width()),
                             Twips::fromPixels(outer.height()));
                v.applied = {v.form->left(), v.form->top(), v.form->width(), v.form->height()};
                v.applying = false;
            };
            break;
        }
        case platform::FormKind::MdiChild: {
            if (mdi_) {
                auto* client = new ClientArea;
                v.client = client;
                v.scroll = new ClientScroll;
                v.scroll->setObjectName("ClientScroll");
                v.scroll->setWidget(client);
                if (!form.footer().empty()) {
                    v.footer = new ClientArea;
                    v.footer->setObjectName("ClientFooter");
                }
                v.frame = new ClientFrame(v.scroll, v.footer);
                v.sub = mdi_->addSubWindow(v.frame, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                       Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
                v.sub->setAttribute(Qt::WA_DeleteOnClose, false);
                v.sub->hide();
                v.window = v.sub.data();
            } else {
                v.client = new QWidget;
                v.window = v.client;  // no frame (a test form on its own)
            }
            break;
        }
        case platform::FormKind::TopLevel: {
            auto* w = new QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                               Qt::CustomizeWindowHint);
            v.window = w;
            v.client = w;
            break;
        }
    }
    v.window->setObjectName(qs(form.name()));
    v.window->installEventFilter(v.events.get());
    v.events->onClose = [this, &form] { input([&form] { platform::input::closeBox(form); }); };
    if (form.kind() != platform::FormKind::MdiChild) {
        v.events->onActivate = [this, &form] {
            if (syncing_ || QApplication::activeModalWidget() || form.kind() == platform::FormKind::MdiFrame) return;
            if (services_.windows.activeWindow() == &form) return;
            input([&form] { platform::input::activate(form); });
        };
    }
    if (v.client) {
        auto* layout = new QGridLayout(v.client);
        // A sub-window's client scrolls instead: it takes the size it is given.
        layout->setSizeConstraint(v.scroll ? QLayout::SetNoConstraint : QLayout::SetMinimumSize);
        if (v.footer) {
            // The footer goes on where the client's controls end: no margin between.
            const QMargins m = layout->contentsMargins();
            auto* below = new QGridLayout(v.footer);
            below->setSizeConstraint(QLayout::SetNoConstraint);
            below->setContentsMargins(m.left(), 0, m.right(), m.bottom());
        }
        buildContainer(v, form, v.client);
    } else {
        buildContainer(v, form, nullptr);
    }
    buildMenus(v);
    form.onModelChanged = [this, &v] { refreshForm(v); };
    refreshForm(v);
}

void Renderer::buildContainer(FormView& v, platform::Container& container, QWidget* host) {
    for (platform::Control* c : container.children()) {
        if (bindingOf(*c)) continue;
        // The main window's status bar is the frame's own.
        auto* bar = dynamic_cast<platform::StatusBar*>(c);
        if (!host) {
            if (!bar || !main_) continue;
            std::unique_ptr<Binding> b = makeBinding(*this, *c, main_);
            main_->setStatusBar(static_cast<QStatusBar*>(b->widget()));
            bindings_[c] = b.get();
            b->refresh();
            v.bindings.push_back(std::move(b));
            continue;
        }
        const bool below = v.footer && &container == v.form && v.form->inFooter(*c);
        QWidget* into = below ? v.footer.data() : host;
        std::unique_ptr<Binding> b = makeBinding(*this, *c, into);
        if (!b) continue;
        auto* layout = static_cast<QGridLayout*>(into->layout());
        if (!layout) layout = new QGridLayout(into);
        if (const auto& slot = c->layoutSlot()) {
            const int row = slot->row - (below ? footerFirstRow(*v.form) : 0);
            layout->addWidget(b->widget(), row, slot->col, slot->rowSpan, slot->colSpan);
        } else if (!placedByGeometry(*c)) {
            layout->addWidget(b->widget(), layout->rowCount(), 0, 1, std::max(1, layout->columnCount()));
        }
        bindings_[c] = b.get();
        Binding& ref = *b;
        v.bindings.push_back(std::move(b));
        if (auto* frame = dynamic_cast<platform::Frame*>(c)) {
            if (!ref.widget()->layout()) new QGridLayout(ref.widget());
            buildContainer(v, *frame, ref.widget());
        }
        ref.refresh();
    }
}

void Renderer::buildMenus(FormView& v) {
    if (v.form->menus().empty()) return;
    QMenuBar* bar = nullptr;
    if (auto* mw = qobject_cast<QMainWindow*>(v.window.data())) {
        bar = mw->menuBar();
    } else if (v.client && v.client->layout()) {
        bar = new QMenuBar(v.client);
        v.client->layout()->setMenuBar(bar);
    }
    if (!bar) return;
    std::function<void(platform::MenuItem&, QWidget*)> add = [&](platform::MenuItem& item, QWidget* parent) {
        auto mb = std::make_unique<MenuBinding>();
        mb->item = &item;
        if (!item.children().empty()) {
            auto* menu = new QMenu(qs(item.caption()), parent);
            if (auto* pb = qobject_cast<QMenuBar*>(parent)) pb->addMenu(menu);
            else static_cast<QMenu*>(parent)->addMenu(menu);
            mb->action = menu->menuAction();
            for (platform::MenuItem* child : item.children()) add(*child, menu);
        } else {
            auto* action = new QAction(qs(item.caption()), parent);
            parent->addAction(action);
            mb->action = action;
        }
        mb->action->setObjectName(qs(item.name()));
        MenuBinding* raw = mb.get();
        item.onModelChanged = [raw] { raw->refresh(); };
        if (item.children().empty()) {
            platform::MenuItem* target = &item;
            QObject::connect(raw->action.data(), &QAction::triggered, [this, target, raw] {
                input([target] { platform::input::chooseMenu(*target); });
                raw->refresh();  // Qt toggled the check mark; the model's stands
            });
        }
        raw->refresh();
        v.menus.push_back(std::move(mb));
    };
    for (platform::MenuItem* top : v.form->menus()) add(*top, bar);
}

void Renderer::refreshForm(FormView& v) {
    if (!v.window || v.applying) return;
    v.applying = true;
    platform::Form& f = *v.form;
    v.window->setWindowTitle(qs(f.caption()));
    const bool want = f.isLoaded() && f.visible();
    const FormView::Geometry g{f.left(), f.top(), f.width(), f.height()};
    if (want && (!(g == v.applied) || !v.shown)) {
        const QSize minimum = v.window->minimumSizeHint();
        QRect r(Twips::toPixels(g.left), Twips::toPixels(g.top), Twips::toPixels(g.width), Twips::toPixels(g.height));
        r.setWidth(std::max(r.width(), minimum.width()));
        r.setHeight(std::max(r.height(), minimum.height()));
        if (v.scroll) r = fitInClientArea(v, r);
        bool maximise = false;
        if (f.kind() == platform::FormKind::MdiFrame) {
            const QRect screen = QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry() : r;
            if (r.width() >= screen.width() || r.height() >= screen.height()) {
                // As big as the screen is, on a desktop, maximised: the window
                // manager keeps the frame on the screen and its panels free.
                // Restored, the window is an ordinary one in the middle.
                maximise = true;
                r = QRect(QPoint(0, 0), (screen.size() * 3 / 4).expandedTo(minimum));
                r.moveCenter(screen.center());
            }
        }
        if (!maximise || !v.window->isMaximized()) v.window->setGeometry(r);
        if (maximise) v.window->setWindowState(v.window->windowState() | Qt::WindowMaximized);
        if (v.frame) v.frame->place();
        v.applied = g;
    }
    if (want && !v.shown) {
        v.window->show();
        v.shown = true;
        if (v.client && f.kind() != platform::FormKind::MdiFrame) {
            const QRect outer = v.window->frameGeometry();
            const QWidget* inner = v.frame ? static_cast<QWidget*>(v.frame.data()) : v.client.data();
            f.setChrome(Twips::fromPixels(outer.width() - inner->width()),
                        Twips::fromPixels(outer.height() - inner->height()));
        }
    } else if (!want && v.shown) {
        v.window->hide();
        v.shown = false;
    }
    v.applying = false;
    if (want && f.kind() == platform::FormKind::MdiFrame && v.events->onResize) v.events->onResize();
}

void Renderer::placeControl(Binding& b) {
    platform::Control& c = b.control();
    if (!placedByGeometry(c)) return;
    QWidget* w = b.widget();
    const TwipsRect at = designRect(c);
    int top = at.top;
    if (const FormView* view = viewOf(c.form()); view && view->footer && w->parentWidget() == view->footer) {
        // In the footer, counted from its top; the controls above reach down to it.
        const int footerAt = footerTop(c.form());
        top -= footerAt;
        if (auto* area = dynamic_cast<ClientArea*>(view->client.data())) area->setFloor(Twips::toPixels(footerAt));
    }
    QPoint origin(Twips::toPixels(at.left), Twips::toPixels(top));
    // An editor over a grid cell follows the grid wherever its layout put it.
    for (platform::Control* sibling : c.parent().children()) {
        auto* grid = dynamic_cast<platform::Grid*>(sibling);
        if (!grid || sibling == &c) continue;
        if (at.left < grid->left() || at.top < grid->top() || at.left >= grid->left() + grid->width() ||
            at.top >= grid->top() + grid->height())
            continue;
        Binding* gb = bindingOf(*grid);
        if (!gb || !grid->layoutSlot()) break;
        auto* area = qobject_cast<QAbstractScrollArea*>(gb->widget());
        const QPoint viewportAt = area ? area->viewport()->mapTo(gb->widget(), QPoint(0, 0)) : QPoint();
        origin = gb->widget()->geometry().topLeft() + viewportAt +
                 QPoint(Twips::toPixels(at.left - grid->left()), Twips::toPixels(at.top - grid->top()));
        break;
    }
    int width = std::max(Twips::toPixels(at.width), b.captionWidth());
    int height = std::max(Twips::toPixels(at.height), dynamic_cast<platform::ComboBox*>(&c) ? w->sizeHint().height() : 0);
    if (auto* line = dynamic_cast<platform::Line*>(&c)) {
        // The pen's width around the points, so a level line has a height.
        const int pen = std::max(1, line->borderWidth());
        width += pen;
        height += pen;
    }
    w->setGeometry(origin.x(), origin.y(), std::max(1, width), std::max(1, height));
    if (b.lightweight()) w->lower();
    else w->raise();
    if (auto* area = dynamic_cast<ClientArea*>(w->parentWidget())) {
        area->controlPlaced();
    } else if (auto* frame = dynamic_cast<FrameBox*>(w->parentWidget())) {
        frame->updateGeometry();  // its smallest size takes the control in
    } else if (QWidget* host = w->parentWidget()) {
        const QSize need(w->geometry().right() + 1, w->geometry().bottom() + 1);
        const QSize have = host->minimumSize();
        if (need.width() > have.width() || need.height() > have.height())
            host->setMinimumSize(std::max(need.width(), have.width()), std::max(need.height(), have.height()));
    }
}

void Renderer::placeOverlays(platform::Container& container) {
    for (platform::Control* c : container.children())
        if (Binding* b = bindingOf(*c); b && placedByGeometry(*c)) placeControl(*b);
}

void Renderer::syncWindows() {
    if (QApplication::activeModalWidget()) return;  // a message box keeps the activation
    syncing_ = true;
    if (platform::Form* child = services_.windows.activeChild()) {
        FormView* v = viewOf(*child);
        if (v && v->sub && mdi_ && mdi_->activeSubWindow() != v->sub) mdi_->setActiveSubWindow(v->sub);
    }
    if (platform::Form* top = services_.windows.activeWindow()) {
        FormView* v = viewOf(*top);
        if (v && v->window && v->shown && !v->window->isActiveWindow()) {
            v->window->raise();
            v->window->activateWindow();
        }
    }
    syncing_ = false;
}

void Renderer::fitLayouts() {
    for (auto& [form, v] : views_) {
        if (!v->shown || !v->window || !v->client || form->kind() == platform::FormKind::MdiFrame) continue;
        if (v->scroll) {
            // Only when the controls' own size changed: a size the user gave stands.
            if (v->sub->sizeHint() != v->fitted) refit(*v);
            continue;
        }
        const QSize minimum = v->window->minimumSizeHint();
        const QRect r = v->window->geometry();
        if (r.width() >= minimum.width() && r.height() >= minimum.height()) continue;
        v->window->resize(std::max(r.width(), minimum.width()), std::max(r.height(), minimum.height()));
    }
}

void Renderer::refitSubWindows() {
    if (tearingDown_) return;
    for (auto& [form, v] : views_) {
        // A maximised or minimised sub-window is the MDI area's to place.
        if (v->shown && v->sub && !v->sub->isMaximized() && !v->sub->isMinimized()) refit(*v);
    }
}

void Renderer::refit(FormView& v) {
    const QRect r = fitInClientArea(v, v.sub->geometry());
    if (r != v.sub->geometry()) v.sub->setGeometry(r);
    v.frame->place();  // the same size may share out otherwise now
}

QRect Renderer::fitInClientArea(FormView& v, QRect r) {
    // The size that shows the whole client, and room for a scroll bar
    // across where the client area cannot give it its length.
    QSize wanted = v.sub->sizeHint();
    v.fitted = wanted;
    if (!mdi_) return r;
    const QSize room = mdi_->viewport()->size();
    const int bar = v.scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, v.scroll);
    if (wanted.height() > room.height()) wanted.rwidth() += bar;
    if (wanted.width() > room.width()) wanted.rheight() += bar;
    r.setSize(r.size().expandedTo(wanted).boundedTo(room));
    // Moved no further than it takes to lie inside the client area.
    r.moveLeft(std::max(0, std::min(r.left(), room.width() - r.width())));
    r.moveTop(std::max(0, std::min(r.top(), room.height() - r.height())));
    return r;
}

void Renderer::syncFocus() {
    platform::Control* c = services_.windows.focusedControl();
    Binding* b = c ? bindingOf(*c) : nullptr;
    if (!b) return;
    QWidget* w = b->keyWidget();
    if (!w->isVisible() || QApplication::focusWidget() == w) return;
    w->setFocus(Qt::OtherFocusReason);
    // A control scrolled out of its window's sight comes into it.
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* area = dynamic_cast<ClientScroll*>(p)) {
            area->ensureWidgetVisible(w);
            break;
        }
}

}  // namespace shell
