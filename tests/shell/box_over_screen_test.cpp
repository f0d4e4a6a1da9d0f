// A message box stands over the screen as the handler that shows it left
// it: the start-up advice over the main window already shown, a transfer's
// completion box over its window's final texts. What the screen shows is
// noted while the box is open, before it is answered.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

#include "app/program.h"
#include "editors/signalling/frm_dtmf.h"
#include "no_ports.h"
#include "pty_editor_test.h"
#include "qt_wait.h"
#include "shell/qt_message_boxes.h"
#include "shell/renderer.h"
#include "shell/scheduler_pump.h"

namespace {

// Looks at each box that opens, then answers it with OK.
class BoxWatcher {
public:
    // Polls every millisecond for the active modal widget. The tick fires from inside the box's
    // own modal loop, so the looking and answering happen while the handler that opened the box is
    // still waiting on it.
    explicit BoxWatcher(std::function<void(QMessageBox&)> look) : look_(std::move(look)) {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // qobject_cast gives null when there is no modal widget or it is not a message box, so
            // other dialogs are passed over. A box that is not yet visible waits for a later tick.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            // Let the box's own loop draw the screen once before looking.
            QApplication::processEvents();
            // Runs before the click, so the watcher records the screen with the box still open.
            look_(*box);
            ++seen;
            // Clicking OK ends the box's modal loop and hands control back to the handler that
            // opened it, so the next tick finds no box.
            box->button(QMessageBox::Ok)->click();
        });
        timer_.start();
    }
    // Counts the boxes answered; the tests expect exactly 1, so a second box or none at all fails.
    int seen = 0;

private:
    std::function<void(QMessageBox&)> look_;
    // Held by value, so polling stops when the watcher is destroyed at the end of the test, along
    // with the `this` the lambda captures.
    QTimer timer_;
};

TEST(BoxOverScreen, TheStartUpAdviceStandsOverTheMainWindowAlreadyShown) {
    platform::Scheduler scheduler;
    shell::SchedulerPump pump(scheduler);
    shell::QtMessageBoxes boxes;
    shelltest::NoPorts ports;
    // A 1366 x 600 desktop: less high than the program advises.
    platform::ScreenInfo screen;
    // The screen is given in twips at 15 per pixel, e.g. 600 × 15 = 9000 twips high.
    screen.widthTwips = 1366 * 15;
    screen.heightTwips = 600 * 15;
    app::Program program(scheduler, boxes, ports, screen);
    shell::Renderer renderer(program.services());
    boxes.attach(&renderer);

    // The flags start false and the texts empty, so anything the watcher could not observe fails
    // its expectation.
    struct {
        QString text;
        bool mainShown = false;
        bool overMain = false;
        QString title;
        QString panel1;
    } seen;
    BoxWatcher watcher([&](QMessageBox& box) {
        seen.text = box.text();
        QMainWindow* main = renderer.mainWindow();
        // With no main window yet only the text is kept, and mainShown stays false.
        if (!main) return;
        seen.mainShown = main->isVisible();
        seen.overMain = box.parentWidget() == main;
        seen.title = main->windowTitle();
        // The panel is found by object name; if it is missing, panel1 stays empty.
        if (auto* panel = main->statusBar()->findChild<QLabel*>("panel1")) seen.panel1 = panel->text();
    });
    // The advice box opens inside start. By the time input returns, the watcher has already looked
    // at the box and answered it.
    renderer.input([&] { program.start(); });

    EXPECT_EQ(watcher.seen, 1);
    EXPECT_EQ(seen.text, QString::fromUtf8("建议将计算机的显示模式设置为 1024 X 768 "));
    EXPECT_TRUE(seen.mainShown) << "the advice stood alone on an empty screen";
    EXPECT_TRUE(seen.overMain) << "the advice is not the main window's";
    EXPECT_EQ(seen.title, QString::fromUtf8("拓玛电子有限公司 KESTRA 对讲机编程软件"));
    EXPECT_EQ(seen.panel1, QString::fromUtf8("状态"));
    boxes.attach(nullptr);
}

class CompletionBox : public shelltest::PtyEditorTest {};

TEST_F(CompletionBox, StandsOverItsWindowsFinalTexts) {
    // Stops the fixture's own answerer so the BoxWatcher is the only thing that answers the
    // completion box.
    answerer.stop();
    auto* entry = renderer->mainWindow()->findChild<QAction*>("Sig_dtmf");
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    auto* editor = dynamic_cast<editors::signalling::frm_dtmf*>(program->main().window("frm_dtmf"));
    ASSERT_NE(editor, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(renderer->windowOf(*editor));
    ASSERT_NE(sub, nullptr);
    // The radio holds code 1 "5".
    radio.memory[0x0B00] = 5;
    radio.memory[0x0B01] = 0xFF;

    struct {
        QString text;
        bool windowShown = false;
        QString counter;
        bool barShown = false;
        int bar = -1;
        std::string code;
    } seen;
    BoxWatcher watcher([&](QMessageBox& box) {
        seen.text = box.text();
        seen.windowShown = sub->isVisible();
        if (auto* counter = qobject_cast<QLabel*>(renderer->widgetOf(editor->Label_tr_count)))
            seen.counter = counter->text();
        if (auto* bar = qobject_cast<QProgressBar*>(renderer->widgetOf(editor->ProgressBar1))) {
            seen.barShown = bar->isVisible();
            seen.bar = bar->value();
        }
        seen.code = editor->MSF_Encode.textMatrix(1, 1);
    });
    QTest::mouseClick(sub->findChild<QPushButton*>("Command_read"), Qt::LeftButton);
    // Waits until a box has been answered and no modal widget remains, so the handler has gone on
    // past the box. The 60 s limit only guards against a hang.
    ASSERT_TRUE(tools::waitFor([&] { return watcher.seen > 0 && !QApplication::activeModalWidget(); }, 60000))
        << "no box; counter: " << editor->Label_tr_count.caption();

    EXPECT_EQ(watcher.seen, 1);
    EXPECT_EQ(seen.text, QString::fromUtf8("从对讲机中读取数据完毕 ！"));
    EXPECT_TRUE(seen.windowShown);
    EXPECT_EQ(seen.counter, QString::fromUtf8("信令参数读出正常 ！"));
    EXPECT_TRUE(seen.barShown);
    EXPECT_EQ(seen.bar, 100);
    EXPECT_EQ(seen.code, "5");
}

}  // namespace
