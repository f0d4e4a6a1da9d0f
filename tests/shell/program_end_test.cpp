// The program as main() runs it, on the application's own event loop, with
// the simulated radio on COM1: Exit and the main window's close box end that
// loop, whatever the user did first: nothing, open editors, read the radio,
// or start a read that is still going (when the editor's own close box stays
// refused).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

#include "box_answerer.h"
#include "platform/scheduler.h"
#include "pty_radio.h"
#include "qt_wait.h"
#include "shell/run_program.h"
#include "shell/scheduler_pump.h"
#include "support/sim_radio.h"
#include "test_screen.h"

namespace {

enum class Before { Nothing, EditorsOpen, ReadDone, StillReading };
enum class Ending { ExitMenu, CloseBox };

struct Case {
    const char* name;
    Before before;
    Ending ending;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// The loop's code when the program did not end after the user ended it.
constexpr int kStillRunning = 99;

const std::string kReadDone = "从对讲机中读取数据完毕 ！";
const std::string kCloseRefused = "正在进行读写操作,请勿关窗口 ！,";

class ProgramEnd : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        ASSERT_TRUE(pty.ok()) << pty.error();
        setenv("KESTRA_COM1", pty.slavePath().c_str(), 1);
        answerer.start();
    }
    void TearDown() override {
        answerer.stop();
        unsetenv("KESTRA_COM1");
    }

    // Runs the program as main() does; `user` acts once the loop runs. The
    // watchdog only turns a program that keeps running into a failure.
    int run(const std::function<void()>& user) {
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(kStillRunning); });
        QTimer::singleShot(0, &watchdog, [&] {
            user();
            watchdog.start(60000);
        });
        return shell::runProgram(shelltest::testScreen());
    }

    static QMainWindow* mainWindow() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMainWindow*>(w); m && m->objectName() == "MDImain") return m;
        return nullptr;
    }
    static void choose(const char* menu) {
        QAction* entry = mainWindow()->findChild<QAction*>(menu);
        ASSERT_NE(entry, nullptr) << menu;
        entry->trigger();
    }
    static QMdiSubWindow* window(const char* name) { return mainWindow()->findChild<QMdiSubWindow*>(name); }
    // The window opened from its menu entry, then a click on its Read button.
    static void read(const char* menu, const char* name) {
        ASSERT_NO_FATAL_FAILURE(choose(menu));
        QMdiSubWindow* sub = window(name);
        ASSERT_TRUE(sub && sub->isVisible()) << name;
        auto* button = sub->findChild<QPushButton*>("Command_read");
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    bool answeredBox(const std::string& text) const {
        return std::count(answerer.answered.begin(), answerer.answered.end(), text) > 0;
    }

    void prepare(Before before) {
        switch (before) {
            case Before::Nothing:
                break;
            case Before::EditorsOpen:
                for (const char* menu : {"chann_edit", "sys_edit", "Sig_dtmf", "proc_setup", "about"})
                    ASSERT_NO_FATAL_FAILURE(choose(menu));
                for (const char* name : {"frm_chann", "frm_option", "frm_dtmf", "Form_setup", "frmAbout"})
                    ASSERT_TRUE(window(name) && window(name)->isVisible()) << name;
                break;
            case Before::ReadDone:
                ASSERT_NO_FATAL_FAILURE(read("Sig_dtmf", "frm_dtmf"));
                ASSERT_TRUE(answerer.waitForAnswer(kReadDone, 60000)) << "the read did not finish";
                break;
            case Before::StillReading: {
                radio.switchedOff = true;  // the read waits for replies, then retries
                ASSERT_NO_FATAL_FAILURE(read("chann_edit", "frm_chann"));
                ASSERT_TRUE(tools::waitFor([&] { return radio.received.size() >= 8; }))
                    << "the read did not begin";
                QMdiSubWindow* sub = window("frm_chann");
                sub->close();  // its close box
                EXPECT_TRUE(answeredBox(kCloseRefused)) << "the close box was not refused";
                EXPECT_TRUE(sub->isVisible());
                answerer.answered.clear();
                break;
            }
        }
    }

    platform::Scheduler radioScheduler;
    shell::SchedulerPump radioPump{radioScheduler};
    support::SimRadio radio{radioScheduler};
    tools::PtyRadio pty{radio, radioPump};
    shelltest::BoxAnswerer answerer;
};

TEST_P(ProgramEnd, EndsTheEventLoop) {
    const Case& c = GetParam();
    const int rc = run([&] {
        ASSERT_NE(mainWindow(), nullptr);
        ASSERT_NO_FATAL_FAILURE(prepare(c.before));
        if (c.ending == Ending::ExitMenu) {
            choose("Menu_Exit");
        } else {
            mainWindow()->close();  // its close box
        }
    });
    EXPECT_EQ(rc, 0) << "the program kept running after it was ended";
    // The channel editor warns as it closes during its read.
    if (c.before == Before::StillReading) {
        EXPECT_TRUE(answeredBox(kCloseRefused));
    }
}

const Case kCases[] = {
    {"ExitWithNothingOpen", Before::Nothing, Ending::ExitMenu},
    {"ExitWithEditorsOpen", Before::EditorsOpen, Ending::ExitMenu},
    {"ExitAfterARead", Before::ReadDone, Ending::ExitMenu},
    {"ExitDuringARead", Before::StillReading, Ending::ExitMenu},
    {"CloseBoxWithNothingOpen", Before::Nothing, Ending::CloseBox},
    {"CloseBoxWithEditorsOpen", Before::EditorsOpen, Ending::CloseBox},
    {"CloseBoxAfterARead", Before::ReadDone, Ending::CloseBox},
    {"CloseBoxDuringARead", Before::StillReading, Ending::CloseBox},
};

INSTANTIATE_TEST_SUITE_P(Program, ProgramEnd, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
