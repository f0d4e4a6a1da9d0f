// The program in the real shell: the main window with its menus and the
// eleven status panels, in Chinese at start-up and in English after the
// switch, with a picture of each written to the build folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

#include <cmath>


#include "app/mdi_main.h"
#include "app/program.h"
#include "platform/message_box.h"
#include "shell/renderer.h"
#include "shell/twips.h"
#include "main_window_size.h"
#include "no_ports.h"
#include "picture.h"
#include "test_screen.h"

namespace {

using shelltest::NoPorts;

// Builds the program for the test screen, starts it inside renderer.input, then sizes the main
// window to 1024 by 700 at its current position so the pictures and layout checks do not depend on
// how the window first appeared.
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        const platform::ScreenInfo screen = shelltest::testScreen();
        program = std::make_unique<app::Program>(scheduler, boxes, ports, screen);
        // The renderer is built from the program's services, so it is created after the program
        // and reset before it.
        renderer = std::make_unique<shell::Renderer>(program->services());
        renderer->input([this] { program->start(); });
        window = renderer->mainWindow();
        ASSERT_NE(window, nullptr);
        shelltest::sizeMainWindow(*window, QRect(window->pos(), QSize(1024, 700)));
        // Lets the renderer catch up with the resize before any test reads widget sizes or takes
        // pictures.
        renderer->afterActivity();
    }
    // Both are released here, renderer first, while the scheduler, message boxes and ports they
    // were built from are still alive.
    void TearDown() override {
        renderer.reset();
        program.reset();
    }

    // Captions of the menu bar's entries the user can see, left to right.
    QStringList visibleMenus() const {
        QStringList out;
        // Hidden actions are skipped, so an entry that is recaptioned but kept hidden, such as
        // FM-Radio, is not listed.
        for (QAction* a : window->menuBar()->actions())
            if (a->isVisible()) out << a->text();
        return out;
    }
    QStringList panels() const {
        QStringList out;
        // A missing panel label is recorded as "<missing>", so the list always has eleven entries
        // and a failure shows which label is absent.
        for (int k = 1; k <= 11; ++k) {
            auto* label = window->statusBar()->findChild<QLabel*>(QString("panel%1").arg(k));
            out << (label ? label->text() : QString("<missing>"));
        }
        return out;
    }
    QAction* action(const char* name) const { return window->findChild<QAction*>(name); }

    // Saves the window's picture and tells whether it shows anything.
    bool snapshot(const QString& name) {
        const QImage image = window->grab().toImage();
        // The picture goes to KESTRA_SHOT_DIR, a folder supplied at build time; the result of the
        // save is not checked, only the count of sampled colours.
        image.save(QString(KESTRA_SHOT_DIR) + "/" + name);
        // More than three sampled colours counts as drawn; a blank window yields very few.
        return shelltest::sampledColours(image) > 3;
    }
    // Dark pixels inside a status panel: its text was drawn.
    int inkIn(const QString& panel) {
        // A missing label counts as no ink, which fails the caller's threshold.
        auto* label = window->statusBar()->findChild<QLabel*>(panel);
        if (!label) return 0;
        const QImage image = label->grab().toImage();
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) ink += qGray(image.pixel(x, y)) < 100;
        return ink;
    }

    platform::Scheduler scheduler;
    platform::RecordingMessageBoxes boxes{scheduler};
    NoPorts ports;
    std::unique_ptr<app::Program> program;
    std::unique_ptr<shell::Renderer> renderer;
    QMainWindow* window = nullptr;
};

// Expected visible menu captions, left to right; the English list starts with FM-Radio, which the
// English test removes because that entry stays hidden.
const QStringList chineseMenus = {"信道编辑", "可选参数", "信令编辑", "端口设置", "语言", "关于", "退出"};
const QStringList englishMenus = {"FM-Radio", "Channel", "Option", "Signal", "Communication", "Language", "About", "Exit"};

TEST_F(MainWindow, StartsInChineseWithItsMenusAndElevenPanels) {
    EXPECT_TRUE(window->isVisible());
    EXPECT_NE(window->findChild<QMdiArea*>(), nullptr);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("拓玛电子有限公司 KESTRA 对讲机编程软件"));
    EXPECT_EQ(visibleMenus(), chineseMenus);
    const QStringList p = panels();
    EXPECT_EQ(p.size(), 11);
    EXPECT_EQ(p[0], QString::fromUtf8("状态"));
    EXPECT_EQ(p[2], "COM1");
    EXPECT_EQ(p[3], QString::fromUtf8("软件版本"));
    EXPECT_EQ(p[10], QString::fromUtf8("岚城拓玛电子有限公司"));
    EXPECT_FALSE(p.contains("<missing>"));
    ASSERT_NE(action("Language_chn"), nullptr);
    EXPECT_TRUE(action("Language_chn")->isChecked());
    // More than 20 dark pixels shows that the Chinese glyphs were actually rendered in the last
    // panel.
    EXPECT_GT(inkIn("panel11"), 20) << "the Chinese company name was not drawn";
    EXPECT_TRUE(snapshot("main_window_zh.png")) << "the main window's picture is blank";
}

TEST_F(MainWindow, TheEnglishEntryRecaptionsMenusPanelsAndTitle) {
    ASSERT_NE(action("Language_eng"), nullptr);
    action("Language_eng")->trigger();
    EXPECT_EQ(window->windowTitle(), "Velden Tolmar Electronic Co.,Ltd. KESTRA Program Software. ");
    QStringList shown = visibleMenus();
    QStringList expected = englishMenus;
    // Only the visible entries are compared, so the hidden FM-Radio entry is checked by its action
    // name below.
    expected.removeAll("FM-Radio");  // recaptioned, but stays hidden
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(action("fm_chann_edit")->text(), "FM-Radio");
    const QStringList p = panels();
    EXPECT_EQ(p[0], "Stat");
    EXPECT_EQ(p[3], "Version");
    EXPECT_EQ(p[10], "Tolmar Electronic Co.,Ltd. ");
    EXPECT_TRUE(action("Language_eng")->isChecked());
    EXPECT_FALSE(action("Language_chn")->isChecked());
    EXPECT_TRUE(snapshot("main_window_en.png")) << "the main window's picture is blank";

    // Switching back must restore the Chinese menus; the title is compared with its own expected
    // string.
    action("Language_chn")->trigger();
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("拓玛电子有限公司 KESTRA 对讲机编程程序"));
    EXPECT_EQ(visibleMenus(), chineseMenus);
}

TEST_F(MainWindow, ChildrenSizeThemselvesFromTheRealClientArea) {
    const platform::Form& main = program->main();
    QMdiArea* area = window->findChild<QMdiArea*>();
    ASSERT_NE(area, nullptr);
    // The form's scale sizes are in twips; divided by 15, the twips per pixel the test assumes,
    // they must match the MDI viewport to within 2 pixels. For example, 9000 twips corresponds to
    // 600 pixels.
    EXPECT_NEAR(main.scaleWidth() / 15, area->viewport()->width(), 2);
    EXPECT_NEAR(main.scaleHeight() / 15, area->viewport()->height(), 2);
}

TEST_F(MainWindow, ThePortDialogOpensAsASubWindowOfTheFrame) {
    action("proc_setup")->trigger();
    platform::Form* dialog = program->main().window("Form_setup");
    ASSERT_NE(dialog, nullptr);
    // The dialog is looked up by name through the main form, and its widget must be a
    // QMdiSubWindow in the main window's MDI area, not a separate top-level window.
    auto* sub = qobject_cast<QMdiSubWindow*>(renderer->windowOf(*dialog));
    ASSERT_NE(sub, nullptr) << "the port dialog must live in the MDI area";
    EXPECT_TRUE(sub->isVisible());
    EXPECT_EQ(sub->mdiArea(), window->findChild<QMdiArea*>());
    EXPECT_EQ(sub->windowTitle(), QString::fromUtf8("通讯端口设置"));
    auto* ok = sub->findChild<QPushButton*>("Command_ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QString::fromUtf8("确 定"));
    EXPECT_TRUE(snapshot("port_dialog_zh.png"));
    sub->close();  // the close box
    // Closing the sub-window through its close box must unload the form.
    EXPECT_FALSE(dialog->isLoaded());
}

// On a desktop the main window asks for the whole screen: it is shown
// maximised, so the window manager keeps its frame and title bar on the
// screen; its panels keep their shares of the screen's width. Restored, it
// is an ordinary window on the screen, and an editor open in it fits its
// smaller client area again, its buttons in sight.
TEST(MainWindowOnTheDesktop, IsShownMaximisedAndRestoresToAnOrdinaryWindow) {
    QScreen* display = QApplication::primaryScreen();
    ASSERT_NE(display, nullptr);
    platform::ScreenInfo screen;
    // There is no fixture here: the program is given the real primary screen's size in twips, so
    // it asks for the whole actual desktop.
    screen.widthTwips = shell::Twips::fromPixels(display->geometry().width());
    screen.heightTwips = shell::Twips::fromPixels(display->geometry().height());
    platform::Scheduler scheduler;
    platform::RecordingMessageBoxes boxes{scheduler};
    NoPorts ports;
    app::Program program(scheduler, boxes, ports, screen);
    shell::Renderer renderer(program.services());
    renderer.input([&] { program.start(); });
    QMainWindow* window = renderer.mainWindow();
    ASSERT_NE(window, nullptr);
    // Lets the window manager apply the maximised state before it is read.
    QApplication::processEvents();

    const QRect desktop = display->availableGeometry();
    EXPECT_TRUE(window->isMaximized());
    EXPECT_TRUE(desktop.contains(window->frameGeometry())) << "the frame lies off the screen";
    const platform::StatusBar& bar = program.main().StatusBar1;
    // Panel 11 takes 14% of the screen width in twips, rounded: a screen of 28800 twips gives
    // lround(4032.0) = 4032.
    EXPECT_EQ(bar.panel(11).width(), static_cast<int>(std::lround(0.14 * screen.widthTwips)));

    // The settings editor is opened while the window is maximised, so after the restore its
    // sub-window must fit a smaller client area than the one it was first sized for.
    window->findChild<QAction*>("sys_edit")->trigger();
    platform::Form* editor = program.main().window("frm_option");
    ASSERT_NE(editor, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(renderer.windowOf(*editor));
    ASSERT_NE(sub, nullptr);

    window->showNormal();
    QApplication::processEvents();
    EXPECT_FALSE(window->isMaximized());
    EXPECT_LT(window->width(), desktop.width());
    EXPECT_LT(window->height(), desktop.height());
    EXPECT_TRUE(desktop.contains(window->frameGeometry()));
    // The sub-window's geometry is in viewport coordinates, so it is compared with the viewport's
    // own rect.
    const QRect client = renderer.mdiArea()->viewport()->rect();
    EXPECT_TRUE(client.contains(sub->geometry())) << "the editor reaches out of the restored client area";
    for (const char* name : {"Command_read", "Command_write", "Command_close"}) {
        auto* button = sub->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        // Each button's top-left corner is mapped into the sub-window and its whole rectangle must
        // lie inside the sub-window's rect.
        EXPECT_TRUE(sub->rect().contains(QRect(button->mapTo(sub, QPoint(0, 0)), button->size())))
            << name << " is out of sight";
    }

    // Maximising again checks that the state change works in both directions.
    window->showMaximized();
    QApplication::processEvents();
    EXPECT_TRUE(window->isMaximized());
}

}  // namespace
