// The mouse wheel on a main window whose client area is too small for its
// editors: it never changes a control's value. Over a grid or a file
// dialog's folder and file lists it scrolls their items (at the end of a
// grid's rows the window goes on); over any other control of a sub-window,
// its footer or its bare background it scrolls the window; in a dialog,
// which does not scroll, nothing happens. Wheel events come as the window
// system hands them in (to the widget under the pointer, which Qt passes up
// the widgets that leave it) and as code sends them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTabBar>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "app/mdi_main.h"
#include "app/program.h"
#include "common/file_dialog.h"
#include "editors/channels/frm_chann.h"
#include "platform/controls.h"
#include "platform/file_lists.h"
#include "platform/grid.h"
#include "platform/message_box.h"
#include "platform/window_manager.h"
#include "shell/renderer.h"
#include "main_window_size.h"
#include "no_ports.h"
#include "test_screen.h"

namespace {

using shelltest::NoPorts;

enum class Delivery {
    WindowSystem,  // to the widget under the pointer, spontaneous: Qt passes it up the widgets that leave it
    Sent,          // sent by code to that widget: Qt passes it nowhere else
};

// Where over a control the pointer stands.
enum class Spot {
    Middle,
    RightEnd,  // a combo box's drop-down button, beside its text
    Bare,      // where none of its children lies (a frame's border)
    FirstTab,  // a tab strip's first tab
};

// Every control's value, as its model and its widget hold it.
std::map<std::string, std::string> valuesOf(const platform::Form& form, const shell::Renderer& renderer) {
    using std::to_string;
    std::map<std::string, std::string> out;
    for (const platform::Control* c : form.controls()) {
        std::string v;
        if (auto* x = dynamic_cast<const platform::ComboBox*>(c)) v = to_string(x->listIndex()) + " " + x->text();
        else if (auto* x = dynamic_cast<const platform::TextEditControl*>(c)) v = x->text();
        else if (auto* x = dynamic_cast<const platform::CheckBox*>(c)) v = to_string(x->value());
        else if (auto* x = dynamic_cast<const platform::OptionButton*>(c)) v = to_string(x->value());
        else if (auto* x = dynamic_cast<const platform::TabStrip*>(c)) v = to_string(x->selectedIndex());
        else if (auto* x = dynamic_cast<const platform::Grid*>(c)) v = to_string(x->row()) + "," + to_string(x->col());
        else if (auto* x = dynamic_cast<const platform::FileList*>(c)) v = to_string(x->listIndex()) + " " + x->fileName();
        else if (auto* x = dynamic_cast<const platform::DirList*>(c)) v = x->path();
        else if (auto* x = dynamic_cast<const platform::DriveList*>(c)) v = to_string(x->listIndex());
        QWidget* w = renderer.widgetOf(*c);
        if (auto* x = qobject_cast<QComboBox*>(w)) v += " | " + to_string(x->currentIndex()) + " " + x->currentText().toStdString();
        else if (auto* x = qobject_cast<QLineEdit*>(w)) v += " | " + x->text().toStdString();
        else if (auto* x = qobject_cast<QAbstractButton*>(w)) v += " | " + to_string(x->isChecked());
        else if (auto* x = qobject_cast<QTabBar*>(w)) v += " | " + to_string(x->currentIndex());
        else if (auto* x = qobject_cast<QListWidget*>(w)) v += " | " + to_string(x->currentRow());
        out[c->name() + (c->index() < 0 ? "" : "(" + to_string(c->index()) + ")")] = v;
    }
    return out;
}

class Wheel : public ::testing::Test {
protected:
    void SetUp() override {
        program = std::make_unique<app::Program>(scheduler, boxes, ports, shelltest::testScreen());
        renderer = std::make_unique<shell::Renderer>(program->services());
        renderer->input([this] { program->start(); });
        ASSERT_NE(renderer->mainWindow(), nullptr);
        // A client area far too small for the editors: they scroll.
        shelltest::sizeMainWindow(*renderer->mainWindow(), QRect(0, 0, 1024, 420));
        renderer->afterActivity();
    }
    void TearDown() override {
        renderer.reset();
        program.reset();
    }

    platform::Form* formOf(const char* name) const {
        for (platform::Form* form : program->services().windows.forms())
            if (form->name() == name && form->isLoaded()) return form;
        return nullptr;
    }
    static QScrollArea* scrollOf(QWidget* window) { return window->findChild<QScrollArea*>("ClientScroll"); }

    // Opens an editor, its progress bars shown as in a transfer; it scrolls
    // in the small client area.
    QWidget* open(const char* name) {
        renderer->input([&] { program->main().openWindow(name); });
        platform::Form* form = formOf(name);
        EXPECT_NE(form, nullptr) << name;
        if (!form) return nullptr;
        for (platform::Control* c : form->controls())
            if (auto* bar = dynamic_cast<platform::ProgressBar*>(c)) renderer->input([bar] { bar->setVisible(true); });
        QApplication::processEvents();
        QWidget* window = renderer->windowOf(*form);
        EXPECT_NE(scrollOf(window), nullptr);
        if (!scrollOf(window)) return nullptr;
        EXPECT_GT(scrollOf(window)->verticalScrollBar()->maximum(), 0) << name << " does not scroll";
        return window;
    }

    // A point of `w` in sight where no child of it lies.
    static QPoint barePoint(QWidget* w) {
        const QRect shown = w->visibleRegion().boundingRect();
        for (int y = shown.top() + 1; y < shown.bottom(); y += 3)
            for (int x = shown.left() + 1; x < shown.right(); x += 3)
                if (!w->childAt(x, y)) return {x, y};
        ADD_FAILURE() << w->objectName().toStdString() << " has no bare point";
        return {};
    }
    static QPoint pointOf(QWidget* w, Spot spot) {
        switch (spot) {
            case Spot::Middle: return w->rect().center();
            case Spot::RightEnd: return {w->width() - 4, w->height() / 2};
            case Spot::Bare: return barePoint(w);
            case Spot::FirstTab: return qobject_cast<QTabBar*>(w)->tabRect(0).center();
        }
        return {};
    }

    // One wheel notch over `at` in `w`, up (away from the user) or down.
    // Returns the widget under the pointer, which the event reached first.
    static QWidget* turn(QWidget* w, QPoint at, bool up, Delivery delivery) {
        QWidget* window = w->window();
        const QPoint inWindow = w->mapTo(window, at);
        QWidget* under = window->childAt(inWindow);
        if (!under) under = window;
        const QPointF local = under->mapFrom(window, inWindow);
        QWheelEvent e(local, under->mapToGlobal(local), QPoint(), QPoint(0, up ? 120 : -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        if (delivery == Delivery::WindowSystem) {
            // As QTest hands in its keys: sendEvent would take the mark away.
            QSpontaneKeyEvent::setSpontaneous(&e);
            qApp->notify(under, &e);
        } else {
            QApplication::sendEvent(under, &e);
        }
        return under;
    }
    // A notch down over the middle of `w`, as the window system or code delivers it.
    static void down(QWidget* w, Delivery delivery, QPoint at = {-1, -1}) {
        QWidget* under = turn(w, at.x() < 0 ? w->rect().center() : at, false, delivery);
        EXPECT_TRUE(under == w || w->isAncestorOf(under)) << "the pointer is over " << under->metaObject()->className();
    }

    platform::Scheduler scheduler;
    platform::RecordingMessageBoxes boxes{scheduler};
    NoPorts ports;
    std::unique_ptr<app::Program> program;
    std::unique_ptr<shell::Renderer> renderer;
};

struct Over {
    const char* window;
    const char* control;  // a control, or a part of the window by its name
    Spot spot;
    const char* under;    // the widget under the pointer, when it is not the control's own
};

const char* const kSpotNames[] = {"Middle", "RightEnd", "Bare", "FirstTab"};

void PrintTo(const Over& over, std::ostream* out) {
    *out << over.window << " " << over.control << " " << kSpotNames[static_cast<int>(over.spot)];
}
void PrintTo(Delivery delivery, std::ostream* out) { *out << (delivery == Delivery::Sent ? "Sent" : "WindowSystem"); }

std::string caseName(const ::testing::TestParamInfo<std::tuple<Over, Delivery>>& info) {
    const auto& [over, delivery] = info.param;
    return std::string(over.window) + "_" + over.control + "_" + kSpotNames[static_cast<int>(over.spot)] +
           (delivery == Delivery::Sent ? "_Sent" : "_WindowSystem");
}

// The settings editor's controls, its footer's among them (buttons, the
// progress bar, the transfer count: they stay in sight below the rest), and
// the alignment editor's tab strip.
const Over kControls[] = {
    {"frm_option", "Combo_tot", Spot::Middle, "QLineEdit"},  // the combo box's text
    {"frm_option", "Combo_tot", Spot::RightEnd, nullptr},    // its drop-down button
    {"frm_option", "Combo_Band_A", Spot::RightEnd, nullptr},
    {"frm_option", "Text_Freq_a", Spot::Middle, nullptr},
    {"frm_option", "Check_Beep", Spot::Middle, nullptr},
    {"frm_option", "Option_freq", Spot::Middle, nullptr},
    {"frm_option", "Label_Tot", Spot::Middle, nullptr},
    {"frm_option", "Frame5", Spot::Bare, nullptr},
    {"frm_option", "Command_read", Spot::Middle, nullptr},
    {"frm_option", "ProgressBar1", Spot::Middle, nullptr},
    {"frm_option", "Label_tr_count", Spot::Middle, nullptr},
    {"frm_Adj_Txp", "TabStrip1", Spot::FirstTab, nullptr},
};

// The window's own bare background, above and in its footer. Nothing of
// ours stands there: only Qt passes the wheel on from there.
const Over kBareParts[] = {
    {"frm_option", "ClientScroll", Spot::Bare, nullptr},
    {"frm_option", "ClientFooter", Spot::Bare, nullptr},
};

class WheelOver : public Wheel, public ::testing::WithParamInterface<std::tuple<Over, Delivery>> {
protected:
    // The control's widget; for the scroll area, the controls' client in it.
    QWidget* target(QWidget* window, const char* name) {
        QWidget* w = window->findChild<QWidget*>(name);
        if (auto* scroll = qobject_cast<QScrollArea*>(w)) return scroll->widget();
        return w;
    }
};

TEST_P(WheelOver, ScrollsTheWindowAndChangesNoValue) {
    const auto [over, delivery] = GetParam();
    QWidget* window = open(over.window);
    ASSERT_NE(window, nullptr);
    platform::Form& form = *formOf(over.window);
    QWidget* control = target(window, over.control);
    ASSERT_NE(control, nullptr) << over.control;
    // The pointer's spot in sight, with room to scroll both ways where it scrolls.
    QScrollArea* scroll = scrollOf(window);
    QScrollBar* bar = scroll->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    const QPoint at = pointOf(control, over.spot);
    if (scroll->widget()->isAncestorOf(control)) {
        const QPoint inClient = control->mapTo(scroll->widget(), at);
        scroll->ensureVisible(inClient.x(), inClient.y());
    }

    const auto values = valuesOf(form, *renderer);
    const int before = bar->value();
    const bool up = before == bar->maximum();
    QWidget* under = turn(control, at, up, delivery);
    ASSERT_TRUE(under == control || control->isAncestorOf(under)) << under->metaObject()->className();
    if (over.under) {
        EXPECT_STREQ(under->metaObject()->className(), over.under);
    }
    renderer->afterActivity();

    EXPECT_EQ(valuesOf(form, *renderer), values) << "the wheel changed a value";
    EXPECT_NE(bar->value(), before) << "the window did not scroll";
    EXPECT_EQ(bar->value() < before, up) << "the window scrolled the wrong way";
}

INSTANTIATE_TEST_SUITE_P(Controls, WheelOver,
                         ::testing::Combine(::testing::ValuesIn(kControls),
                                            ::testing::Values(Delivery::WindowSystem, Delivery::Sent)),
                         caseName);
INSTANTIATE_TEST_SUITE_P(BareParts, WheelOver,
                         ::testing::Combine(::testing::ValuesIn(kBareParts), ::testing::Values(Delivery::WindowSystem)),
                         caseName);

// At the end of its range the window stays where it is, and so do the
// sub-window and the main window's area around it.
TEST_F(Wheel, AtTheEndOfItsRangeTheWindowStaysPut) {
    QWidget* window = open(app::windows::frm_option);
    ASSERT_NE(window, nullptr);
    platform::Form& form = *formOf(app::windows::frm_option);
    QScrollArea* scroll = scrollOf(window);
    QScrollBar* bar = scroll->verticalScrollBar();
    QMdiArea* area = renderer->mdiArea();
    struct Case {
        const char* part;
        QWidget* over;
        QPoint at;
        Delivery delivery;
    };
    bar->setValue(bar->maximum());
    // A combo box in sight there.
    QWidget* combo = nullptr;
    for (QComboBox* box : scroll->widget()->findChildren<QComboBox*>())
        if (box->isVisible() && scroll->viewport()->rect().contains(box->mapTo(scroll->viewport(), box->rect().center())))
            combo = box;
    ASSERT_NE(combo, nullptr);
    QWidget* footer = window->findChild<QWidget*>("ClientFooter");
    ASSERT_NE(footer, nullptr);
    const Case cases[] = {
        {"a combo box", combo, combo->rect().center(), Delivery::WindowSystem},
        {"a combo box, sent", combo, combo->rect().center(), Delivery::Sent},
        {"the background", scroll->widget(), barePoint(scroll->widget()), Delivery::WindowSystem},
        {"the footer", footer, barePoint(footer), Delivery::WindowSystem},
        {"the window's scroll bar", bar, bar->rect().center(), Delivery::WindowSystem},
    };
    const auto values = valuesOf(form, *renderer);
    const QRect placed = window->geometry();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        down(c.over, c.delivery, c.at);
        renderer->afterActivity();
        EXPECT_EQ(bar->value(), bar->maximum());
        EXPECT_EQ(window->geometry(), placed);
        EXPECT_EQ(area->verticalScrollBar()->value(), 0);
        EXPECT_EQ(valuesOf(form, *renderer), values);
    }
}

// Over the channel grid the wheel scrolls its rows, not the window; at
// its last rows the window goes on.
TEST_F(Wheel, OverAGridItsRowsScroll) {
    QWidget* window = open(app::windows::frm_chann);
    ASSERT_NE(window, nullptr);
    auto& form = dynamic_cast<editors::channels::frm_chann&>(*formOf(app::windows::frm_chann));
    platform::Grid* grid = &form.MSF_Chann;
    auto* view = qobject_cast<QAbstractScrollArea*>(renderer->widgetOf(*grid));
    ASSERT_NE(view, nullptr);
    QScrollBar* bar = scrollOf(window)->verticalScrollBar();
    const auto values = valuesOf(form, *renderer);
    for (Delivery delivery : {Delivery::WindowSystem, Delivery::Sent}) {
        SCOPED_TRACE(delivery == Delivery::Sent ? "sent" : "from the window system");
        renderer->input([&] { grid->userScroll(1); });
        bar->setValue(0);
        down(view->viewport(), delivery);
        renderer->afterActivity();
        EXPECT_EQ(grid->topRow(), 1 + QApplication::wheelScrollLines()) << "the rows did not scroll";
        EXPECT_EQ(bar->value(), 0) << "the window scrolled";
        EXPECT_EQ(valuesOf(form, *renderer), values);
    }
    renderer->input([&] { grid->userScroll(grid->maxTopRow()); });
    bar->setValue(0);
    down(view->viewport(), Delivery::WindowSystem);
    renderer->afterActivity();
    EXPECT_EQ(grid->topRow(), grid->maxTopRow());
    EXPECT_GT(bar->value(), 0) << "the window did not go on";
    EXPECT_EQ(valuesOf(form, *renderer), values);
}

// A file dialog: its folder and file lists scroll their items; nothing
// else in it moves or changes, as the dialog does not scroll.
TEST_F(Wheel, InAFileDialogTheListsScrollTheirItems) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (int i = 0; i < 60; ++i) {
        const std::string name = (i < 10 ? "0" : "") + std::to_string(i);
        std::ofstream(dir.path().toStdString() + "/" + name + ".menu") << "x";
        ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromStdString("folder" + name)));
    }
    ASSERT_NE(open(app::windows::frm_option), nullptr);
    auto& dialog = program->main().fileDialogs()[common::FileDialogKind::OpenMenu];
    renderer->input([&] { dialog.showFor(common::FileOwner::Option); });
    renderer->input([&] { dialog.Dir1.setPath(dir.path().toStdString()); });
    QApplication::processEvents();  // the lists lay out their items
    ASSERT_EQ(dialog.File1.files().size(), 60u);
    QWidget* window = renderer->windowOf(dialog);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isWindow());
    auto* files = qobject_cast<QListWidget*>(renderer->widgetOf(dialog.File1));
    auto* folders = qobject_cast<QListWidget*>(renderer->widgetOf(dialog.Dir1));
    ASSERT_NE(files, nullptr);
    ASSERT_NE(folders, nullptr);
    const auto values = valuesOf(dialog, *renderer);

    for (QListWidget* list : {files, folders}) {
        for (Delivery delivery : {Delivery::WindowSystem, Delivery::Sent}) {
            SCOPED_TRACE(list->objectName().toStdString() + (delivery == Delivery::Sent ? ", sent" : ""));
            list->verticalScrollBar()->setValue(0);
            down(list->viewport(), delivery);
            renderer->afterActivity();
            EXPECT_GT(list->verticalScrollBar()->value(), 0) << "the list's items did not scroll";
            EXPECT_EQ(valuesOf(dialog, *renderer), values);
        }
    }

    // Elsewhere, and over a list at its end, the wheel does nothing.
    files->verticalScrollBar()->setValue(5);
    folders->verticalScrollBar()->setValue(folders->verticalScrollBar()->maximum());
    const QRect placed = window->geometry();
    QWidget* const others[] = {renderer->widgetOf(dialog.Drive1), renderer->widgetOf(dialog.Text1),
                               renderer->widgetOf(dialog.Label_name), renderer->widgetOf(dialog.Command_enter),
                               folders->viewport(), window};
    for (QWidget* w : others) {
        for (Delivery delivery : {Delivery::WindowSystem, Delivery::Sent}) {
            SCOPED_TRACE(w->objectName().toStdString() + (delivery == Delivery::Sent ? ", sent" : ""));
            down(w, delivery, w == window ? barePoint(window) : QPoint(-1, -1));
            renderer->afterActivity();
            EXPECT_EQ(valuesOf(dialog, *renderer), values);
            EXPECT_EQ(files->verticalScrollBar()->value(), 5);
            EXPECT_EQ(folders->verticalScrollBar()->value(), folders->verticalScrollBar()->maximum());
            EXPECT_EQ(window->geometry(), placed);
        }
    }
}

}  // namespace
