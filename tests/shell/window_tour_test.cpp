// Every window a person can open, in each language: the port dialog and
// the about box from the menu, the model dialog, the channel, settings, DTMF
// and alignment editors with the open and save dialogs of their buttons, the
// FM and 2-tone editors from their entries' handlers, the two earlier
// settings forms (opened by name) and their .menu dialogs. Each one is the right
// kind of window (a sub-window of the frame, or a modeless window of its
// own without minimise and maximise buttons), shows every caption whole,
// and has no label or line drawn over another control. A picture of each
// goes to the build folder.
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
#include <QTabBar>
#include <QTest>

#include <memory>
#include <string>

#include "app/mdi_main.h"
#include "app/program.h"
#include "editors/signalling/frm_2tone.h"
#include "platform/message_box.h"
#include "platform/window_manager.h"
#include "shell/renderer.h"
#include "no_ports.h"
#include "test_screen.h"

namespace {

using shelltest::NoPorts;

enum class Kind { SubWindow, OwnWindow };

struct Tour {
    const char* language;  // the menu entry that picks it
    const char* tag;
};

class WindowTour : public ::testing::TestWithParam<Tour> {
protected:
    void SetUp() override {
        const platform::ScreenInfo screen = shelltest::testScreen();
        program = std::make_unique<app::Program>(scheduler, boxes, ports, screen);
        renderer = std::make_unique<shell::Renderer>(program->services());
        renderer->input([this] { program->start(); });
        ASSERT_NE(renderer->mainWindow(), nullptr);
        renderer->mainWindow()->resize(1280, 960);
        renderer->afterActivity();
        action(GetParam().language)->trigger();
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
    QWidget* windowOf(const char* name) const {
        for (platform::Form* form : program->services().windows.forms())
            if (form->name() == name && form->isLoaded()) return renderer->windowOf(*form);
        return nullptr;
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
        // Laid-out controls are never cut off by the window's edge.
        EXPECT_GE(w->width(), w->minimumSizeHint().width());
        EXPECT_GE(w->height(), w->minimumSizeHint().height());
        const QImage image = w->grab().toImage();
        EXPECT_FALSE(image.isNull());
        image.save(QString(KESTRA_SHOT_DIR) + "/tour_" + (picture ? picture : name) + "_" + GetParam().tag + ".png");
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
                         ::testing::Values(Tour{"Language_chn", "zh"}, Tour{"Language_eng", "en"}),
                         [](const ::testing::TestParamInfo<Tour>& info) { return std::string(info.param.tag); });

}  // namespace
