// Every window a person can open, in each language: the port dialog and
// the about box from the menu, the model dialog, the channel, settings, DTMF
// and alignment editors with the open and save dialogs of their buttons, the
// FM and 2-tone editors from their entries' handlers, the two earlier
// settings forms (opened by name) and their .menu dialogs. Each one is the right
// kind of window (a sub-window of the frame, or a modeless window of its
// own without minimise and maximise buttons), shows every caption whole,
// and has no label or line drawn over another control. The tour goes on a
// large screen, on the common 1366 x 768 laptop screen with the main
// window filling it, and on the same screen as a desktop leaves it, its
// task bar and the main window's title bar taking their share. On each
// every button of a sub-window lies whole in sight, where a click reaches
// it, inside the main window's client area (a dialog's inside the screen),
// every other control is whole in sight or scrolled into it, and showing a
// window's progress bar moves none of its other controls; on the first two
// every sub-window shows all its controls without scrolling. A picture of
// each goes to the build folder, the progress bar shown.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

#include <map>
#include <ostream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/mdi_main.h"
#include "app/program.h"
#include "editors/signalling/frm_2tone.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/window_manager.h"
#include "shell/renderer.h"
#include "no_ports.h"
#include "main_window_size.h"
#include "test_screen.h"

namespace {

using shelltest::NoPorts;

enum class Kind { SubWindow, OwnWindow };

struct Language {
    const char* entry;  // the menu entry that picks it
    const char* tag;
};

struct Screen {
    const char* tag;  // in the pictures' names
    QSize screen;     // the screen the program starts on
    QSize main;       // the main window's outer size
    bool roomForAll;  // every sub-window fits the client area whole
};

// The large screen the other shell tests use, the most common laptop
// screen with the main window filling it, and that screen as a desktop
// leaves it: a task bar and the maximised main window's title bar take
// 109 pixels, and the client area is 1366 x 620.
void PrintTo(const Language& language, std::ostream* out) { *out << language.tag; }
void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.main.width() << "x" << screen.main.height();
}

const Screen kLargeScreen{"", {1280, 1024}, {1280, 960}, true};
const Screen kLaptopScreen{"_1366x768", {1366, 768}, {1366, 768}, true};
const Screen kDesktopScreen{"_1366x768_desktop", {1366, 768}, {1366, 659}, false};

class WindowTour : public ::testing::TestWithParam<std::tuple<Language, Screen>> {
protected:
    const Language& language() const { return std::get<0>(GetParam()); }
    const Screen& screen() const { return std::get<1>(GetParam()); }

    void SetUp() override {
        platform::ScreenInfo info = shelltest::testScreen();
        info.widthTwips = screen().screen.width() * 15;
        info.heightTwips = screen().screen.height() * 15;
        program = std::make_unique<app::Program>(scheduler, boxes, ports, info);
        renderer = std::make_unique<shell::Renderer>(program->services());
        renderer->input([this] { program->start(); });
        ASSERT_NE(renderer->mainWindow(), nullptr);
        shelltest::sizeMainWindow(*renderer->mainWindow(), QRect(QPoint(0, 0), screen().main));
        renderer->afterActivity();
        action(language().entry)->trigger();
    }
    void TearDown() override {
        renderer.reset();
        program.reset();
    }

    QAction* action(const char* name) const {
        QAction* a = renderer->mainWindow()->findChild<QAction*>(name);
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    platform::Form* formOf(const char* name) const {
        for (platform::Form* form : program->services().windows.forms())
            if (form->name() == name && form->isLoaded()) return form;
        return nullptr;
    }
    QWidget* windowOf(const char* name) const {
        platform::Form* form = formOf(name);
        return form ? renderer->windowOf(*form) : nullptr;
    }

    // Captions cut off by their control, and labels or lines that lie over
    // another control of their container.
    static QStringList faults(QWidget* window) {
        QStringList out;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            if (!b->isVisible() || b->text().isEmpty() || b->objectName().isEmpty()) continue;
            const int need = b->fontMetrics().horizontalAdvance(QString(b->text()).remove('&'));
            if (need > b->contentsRect().width()) out << b->objectName() + " cuts \"" + b->text() + "\"";
        }
        for (QLabel* l : window->findChildren<QLabel*>()) {
            if (!l->isVisible() || l->text().isEmpty() || l->objectName().isEmpty()) continue;
            const bool fits = l->wordWrap() ? l->heightForWidth(l->contentsRect().width()) <= l->height()
                                            : l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width();
            if (!fits) out << l->objectName() + " cuts \"" + l->text() + "\"";
            const QWidget* parent = l->parentWidget();
            bool below = true;
            for (QObject* o : parent->children()) {
                auto* sibling = qobject_cast<QWidget*>(o);
                if (sibling == l) below = false;
                else if (sibling && !below && sibling->isVisible() && sibling->geometry().intersects(l->geometry()) &&
                         !qobject_cast<QLabel*>(sibling))
                    out << l->objectName() + " lies over " + sibling->objectName();
            }
        }
        return out;
    }

    // The shown controls of a window with their rectangles in the window.
    std::map<QString, QRect> placesOf(platform::Form& form, QWidget* window) const {
        std::map<QString, QRect> out;
        for (platform::Control* c : form.controls()) {
            QWidget* w = renderer->widgetOf(*c);
            if (!w || !w->isVisible()) continue;
            const QString index = c->index() < 0 ? QString() : QString("(%1)").arg(c->index());
            out[QString::fromStdString(c->name()) + index] = QRect(w->mapTo(window, QPoint(0, 0)), w->size());
        }
        return out;
    }
    static QString text(const QRect& r) {
        return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

    // Shown controls that some widget between them and `top` cuts off: a
    // frame, the window's client, the part of it in sight, the window.
    static QStringList cutOff(const std::vector<QWidget*>& controls, QWidget* top) {
        QStringList out;
        for (QWidget* w : controls) {
            for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
                if (!p->rect().contains(QRect(w->mapTo(p, QPoint(0, 0)), w->size()))) {
                    const QString by = p->objectName().isEmpty() ? p->metaObject()->className() : p->objectName();
                    out << w->objectName() + " cut off by " + by;
                    break;
                }
                if (p == top) break;
            }
        }
        return out;
    }

    // Hides the form's progress bars, then shows them: nothing else moves.
    void showProgressBars(platform::Form& form, QWidget* window) {
        std::vector<platform::ProgressBar*> bars;
        for (platform::Control* c : form.controls())
            if (auto* bar = dynamic_cast<platform::ProgressBar*>(c)) bars.push_back(bar);
        if (bars.empty()) return;
        renderer->input([&] {
            for (platform::ProgressBar* bar : bars) bar->setVisible(false);
        });
        QApplication::processEvents();
        const std::map<QString, QRect> before = placesOf(form, window);
        const QSize size = window->size();
        renderer->input([&] {
            for (platform::ProgressBar* bar : bars) bar->setVisible(true);
        });
        QApplication::processEvents();
        std::map<QString, QRect> after = placesOf(form, window);
        for (platform::ProgressBar* bar : bars) {
            auto* widget = renderer->widgetOf(*bar);
            ASSERT_NE(widget, nullptr);
            EXPECT_TRUE(widget->isVisible()) << "the progress bar shows";
        }
        QStringList moved;
        for (const auto& [name, at] : before) {
            const auto now = after.find(name);
            if (now == after.end()) moved << name + " hidden";
            else if (now->second != at) moved << name + " from " + text(at) + " to " + text(now->second);
        }
        EXPECT_EQ(moved.join("; ").toStdString(), "") << "showing the progress bar moves no other control";
        EXPECT_EQ(window->size(), size) << "showing the progress bar resizes the window";
    }

    // Whether `at` shows whole in `view`; larger than the view in a
    // direction, it fills the view there.
    static bool inSight(const QRect& view, const QRect& at) {
        const auto fits = [](int low, int high, int viewLow, int viewHigh) {
            return high - low > viewHigh - viewLow ? low <= viewLow && high >= viewHigh
                                                   : low >= viewLow && high <= viewHigh;
        };
        return fits(at.left(), at.right(), view.left(), view.right()) &&
               fits(at.top(), at.bottom(), view.top(), view.bottom());
    }

    // Shown controls that cannot be brought into sight: each is scrolled to
    // first where its window scrolls, then nothing between it and the
    // window may cut it off, save that a control larger than the part of
    // the window in sight fills that part. The window is left scrolled back
    // to its start.
    static QStringList unreachable(const std::vector<QWidget*>& controls, QWidget* window) {
        auto* scroll = window->findChild<QScrollArea*>("ClientScroll");
        QStringList out;
        for (QWidget* w : controls) {
            const bool scrolls = scroll && scroll->isAncestorOf(w);
            if (scrolls) scroll->ensureWidgetVisible(w, 0, 0);
            QWidget* shown = w;  // beyond the part in sight, what shows of it is that part's
            for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
                const QRect at(shown->mapTo(p, QPoint(0, 0)), shown->size());
                const bool view = scrolls && p == scroll->viewport();
                if (!(view ? inSight(p->rect(), at) : p->rect().contains(at))) {
                    const QString by = p->objectName().isEmpty() ? p->metaObject()->className() : p->objectName();
                    out << w->objectName() + " out of reach in " + by;
                    break;
                }
                if (view) shown = p;
                if (p == window) break;
            }
        }
        if (scroll) {
            scroll->verticalScrollBar()->setValue(0);
            scroll->horizontalScrollBar()->setValue(0);
        }
        return out;
    }

    // Buttons of a sub-window that another widget of it covers at their middle.
    static QStringList covered(const std::vector<QWidget*>& buttons, QWidget* window) {
        QStringList out;
        for (QWidget* b : buttons) {
            QWidget* hit = window->childAt(b->mapTo(window, b->rect().center()));
            if (hit != b && !b->isAncestorOf(hit))
                out << b->objectName() + " under " + (hit ? hit->objectName() : QString("nothing"));
        }
        return out;
    }

    // Every button lies whole in sight, where a click reaches it, inside the
    // main window's client area (a dialog: inside the screen), with no
    // scrolling; every other control is whole in sight, or scrolled into it.
    void checkReach(platform::Form& form, QWidget* window, Kind kind) {
        std::vector<QWidget*> buttons;
        std::vector<QWidget*> controls;
        for (platform::Control* c : form.controls()) {
            QWidget* w = renderer->widgetOf(*c);
            if (!w || !w->isVisible()) continue;
            if (qobject_cast<QPushButton*>(w)) buttons.push_back(w);
            else controls.push_back(w);
        }
        EXPECT_FALSE(buttons.empty());
        const QRect area = kind == Kind::SubWindow ? renderer->mdiArea()->viewport()->rect()
                                                    : QRect(QPoint(0, 0), screen().screen);
        QWidget* areaWidget = kind == Kind::SubWindow ? renderer->mdiArea()->viewport() : nullptr;
        for (QWidget* b : buttons) {
            const QRect at = areaWidget ? QRect(b->mapTo(areaWidget, QPoint(0, 0)), b->size())
                                        : QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
            EXPECT_TRUE(area.contains(at)) << b->objectName().toStdString() << " at " << text(at).toStdString()
                                           << " lies outside " << text(area).toStdString();
        }
        EXPECT_EQ(cutOff(buttons, window).join("; ").toStdString(), "");
        if (kind == Kind::SubWindow) {
            EXPECT_EQ(covered(buttons, window).join("; ").toStdString(), "");
        }
        EXPECT_EQ(unreachable(controls, window).join("; ").toStdString(), "");
    }

    // The window shows its controls whole: a sub-window without scrolling
    // (on a screen without room for all, one that fits the client area;
    // one that does not takes the area's whole height and scrolls), a
    // dialog at no less than its laid-out controls' size.
    void checkWhole(QWidget* window) const {
        if (auto* scroll = window->findChild<QScrollArea*>("ClientScroll")) {
            const QSize room = renderer->mdiArea()->viewport()->size();
            if (screen().roomForAll || window->sizeHint().height() <= room.height()) {
                EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0) << "the window scrolls";
            } else {
                EXPECT_EQ(window->height(), room.height()) << "the window could show more";
            }
            EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << "the window scrolls";
            QWidget* client = scroll->widget();
            ASSERT_NE(client, nullptr);
            EXPECT_GE(client->width(), client->minimumSizeHint().width());
            EXPECT_GE(client->height(), client->minimumSizeHint().height());
        } else {
            EXPECT_GE(window->width(), window->minimumSizeHint().width());
            EXPECT_GE(window->height(), window->minimumSizeHint().height());
        }
    }

    // `picture` names the picture when a window is shown more than once.
    void visit(const char* name, Kind kind, const char* picture = nullptr) {
        SCOPED_TRACE(name);
        QWidget* w = windowOf(name);
        ASSERT_NE(w, nullptr) << name << " did not open";
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->windowModality(), Qt::NonModal) << "every window is modeless";
        if (kind == Kind::SubWindow) {
            auto* sub = qobject_cast<QMdiSubWindow*>(w);
            ASSERT_NE(sub, nullptr) << "must live in the frame";
            EXPECT_EQ(sub->mdiArea(), renderer->mdiArea());
        } else {
            EXPECT_TRUE(w->isWindow()) << "must be a window of its own";
            EXPECT_EQ(qobject_cast<QMdiSubWindow*>(w), nullptr);
            EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
            EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
            EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
        }
        EXPECT_EQ(faults(w).join("; ").toStdString(), "");
        // Controls are never cut off by the window's edge.
        checkWhole(w);
        platform::Form* form = formOf(name);
        ASSERT_NE(form, nullptr);
        showProgressBars(*form, w);
        checkReach(*form, w, kind);
        const QImage image = w->grab().toImage();
        EXPECT_FALSE(image.isNull());
        image.save(QString(KESTRA_SHOT_DIR) + "/tour_" + (picture ? picture : name) + "_" + language().tag +
                   screen().tag + ".png");
    }

    void click(const char* window, const char* button) {
        QWidget* w = windowOf(window);
        ASSERT_NE(w, nullptr);
        auto* b = w->findChild<QPushButton*>(button);
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    platform::Scheduler scheduler;
    platform::RecordingMessageBoxes boxes{scheduler};
    NoPorts ports;
    std::unique_ptr<app::Program> program;
    std::unique_ptr<shell::Renderer> renderer;
};

TEST_P(WindowTour, EveryWindowOpensWholeAndOfItsKind) {
    action("proc_setup")->trigger();
    visit("Form_setup", Kind::SubWindow);
    action("about")->trigger();
    visit("frmAbout", Kind::SubWindow);
    renderer->input([this] { program->main().openWindow(app::windows::Form_type); });
    visit("Form_type", Kind::OwnWindow);
    action("chann_edit")->trigger();
    visit("frm_chann", Kind::SubWindow);
    click("frm_chann", "Command_open");
    visit("Form_open_chann", Kind::OwnWindow);
    click("frm_chann", "Command_save");
    visit("Form_save_chann", Kind::OwnWindow);
    for (const char* early : {app::windows::frm_Adj_Mod, app::windows::frm_Adj_Tune}) {
        renderer->input([this, early] { program->main().openWindow(early); });
        visit(early, Kind::SubWindow);
        click(early, "Command_open");
        visit("Form_open_menu", Kind::OwnWindow);
        click(early, "Command_save");
        visit("Form_save_menu", Kind::OwnWindow);
    }
    action("sys_edit")->trigger();
    visit("frm_option", Kind::SubWindow);
    click("frm_option", "Command_open");
    visit("Form_open_menu", Kind::OwnWindow);
    click("frm_option", "Command_save");
    visit("Form_save_menu", Kind::OwnWindow);
    // The 2-tone editor's entry is hidden: it opens in code, on each tab.
    renderer->input([this] { program->main().Sig_2tone_Click(); });
    visit("frm_2tone", Kind::SubWindow, "frm_2tone_encode");
    renderer->input([this] {
        auto* tone = dynamic_cast<editors::signalling::frm_2tone*>(program->main().window(app::windows::frm_2tone));
        if (tone) tone->TabStrip1.setSelectedIndex(2);
    });
    visit("frm_2tone", Kind::SubWindow, "frm_2tone_decode");
    action("Sig_dtmf")->trigger();
    visit("frm_dtmf", Kind::SubWindow);
    click("frm_dtmf", "Command_open");
    visit("Form_open_sig", Kind::OwnWindow);
    click("frm_dtmf", "Command_save");
    visit("Form_save_sig", Kind::OwnWindow);
    // The alignment editor's menu entry stays hidden: its handler opens it.
    renderer->input([this] { program->main().Adj_Edit_Click(); });
    visit("frm_Adj_Txp", Kind::SubWindow);
    click("frm_Adj_Txp", "Command_open");
    visit("Form_open_adj", Kind::OwnWindow);
    click("frm_Adj_Txp", "Command_save");
    visit("Form_save_adj", Kind::OwnWindow);
    // The FM entry stays hidden: its handler opens the editor.
    renderer->input([this] { program->main().fm_chann_edit_Click(); });
    visit("frm_FM", Kind::SubWindow);
    // The 5-tone editor has no visible menu entry: its handler opens it.
    renderer->input([this] { program->main().Sig_5tone_Click(); });
    for (int tab = 0; tab < 3; ++tab) {
        QWidget* w = windowOf("frm_5tone");
        ASSERT_NE(w, nullptr);
        auto* bar = w->findChild<QTabBar*>("TabStrip1");
        ASSERT_NE(bar, nullptr);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        renderer->afterActivity();
        const char* const views[] = {"frm_5tone_standard", "frm_5tone_encode", "frm_5tone_decode"};
        visit("frm_5tone", Kind::SubWindow, views[tab]);
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowTour,
                         ::testing::Combine(::testing::Values(Language{"Language_chn", "zh"},
                                                              Language{"Language_eng", "en"}),
                                            ::testing::Values(kLargeScreen, kLaptopScreen, kDesktopScreen)),
                         [](const ::testing::TestParamInfo<std::tuple<Language, Screen>>& info) {
                             return std::string(std::get<0>(info.param).tag) + std::get<1>(info.param).tag;
                         });

}  // namespace
