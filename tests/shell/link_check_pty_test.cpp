// End to end over a pseudo-terminal: the program in the real shell with the
// real serial port, KESTRA_COM1 naming the pty on which the simulated radio
// answers in real time. The user opens the port dialog and confirms.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <unistd.h>

#include <cstdlib>

#include "app/program.h"
#include "platform/message_box.h"
#include "pty_program.h"
#include "qt_wait.h"
#include "shell/posix_serial.h"
#include "shell/renderer.h"
#include "shell/scheduler_pump.h"
#include "test_screen.h"

namespace {

using tools::waitFor;

class LinkCheckOverPty : public ::testing::Test, protected tools::PtyProgram<platform::RecordingMessageBoxes> {
protected:
    void SetUp() override {
        const platform::ScreenInfo screen = shelltest::testScreen();
        ASSERT_TRUE(start(screen)) << pty.error();
    }

    QString panel2() const {
        auto* label = renderer->mainWindow()->statusBar()->findChild<QLabel*>("panel2");
        return label ? label->text() : QString();
    }
    // The user chooses the port entry and presses the dialog's confirm button.
    void confirmPortDialog() {
        auto* entry = renderer->mainWindow()->findChild<QAction*>("proc_setup");
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        platform::Form* dialog = program->main().window("Form_setup");
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->isLoaded());
        QWidget* window = renderer->windowOf(*dialog);
        ASSERT_NE(window, nullptr);
        auto* ok = window->findChild<QPushButton*>("Command_ok");
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
    }
};

TEST_F(LinkCheckOverPty, ARadioThatAnswersShowsTheGoodLinkText) {
    confirmPortDialog();
    EXPECT_TRUE(waitFor([&] { return panel2() == QString::fromUtf8("与对讲机数据通讯正常"); }, 15000))
        << "panel 2: " << panel2().toStdString();
    EXPECT_GE(radio.sessionCount(), 1);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(LinkCheckOverPty, ASilentRadioShowsTheLinkFault) {
    radio.switchedOff = true;
    confirmPortDialog();
    EXPECT_TRUE(waitFor([&] { return panel2() == QString::fromUtf8("联机故障 ！"); }, 30000))
        << "panel 2: " << panel2().toStdString();
}

TEST_F(LinkCheckOverPty, APortHeldElsewhereGivesThePortOpenMessage) {
    std::string error;
    const int held = shell::PosixSerialDevice::openPath(pty.slavePath(), error);
    ASSERT_GE(held, 0) << error;
    confirmPortDialog();
    ::close(held);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "通讯端口打开错误，请正确设置通讯端口 ！");
    EXPECT_EQ(boxes.boxes[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(radio.sessionCount(), 0);
}

}  // namespace
