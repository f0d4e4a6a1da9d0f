/*
 * Checks shell::QtMessageBoxes against real QMessageBox widgets. answerWhen starts a 1 ms timer
 * that finds the active modal box, waits until a condition holds, records what the box shows into
 * a Seen and presses OK. show() does not return before that press, so the assertions after it see
 * the recorded box. The second test shows that scheduler-driven timers keep firing while a box is
 * open, and that code after show() waits.
 */
#include "shell/qt_message_boxes.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/timer.h"
#include "shell/scheduler_pump.h"

namespace {

struct Seen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    Qt::WindowModality modality = Qt::NonModal;
    int buttons = 0;
};

// Presses OK on the open box once `ready` holds, noting what the box showed.
void answerWhen(std::function<bool()> ready, Seen& seen) {
    // The timer is heap-allocated and removes itself with deleteLater after answering, because it
    // must outlive answerWhen while show() runs. `seen` is held by reference, so the caller's Seen
    // must outlive the timer.
    auto* poll = new QTimer;
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, [poll, ready, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !ready()) return;
        seen = {box->windowTitle(), box->text(),         box->icon(),
                box->textFormat(),  box->windowModality(), static_cast<int>(box->buttons().size())};
        box->button(QMessageBox::Ok)->click();
        poll->stop();
        poll->deleteLater();
    });
    poll->start();
}

struct IconCase {
    platform::MsgIcon icon;
    QMessageBox::Icon expected;
};

class QtMessageBoxIcons : public ::testing::TestWithParam<IconCase> {};

TEST_P(QtMessageBoxIcons, ShowsTheGivenTitleTextAndIconWithOnlyOk) {
    shell::QtMessageBoxes boxes;
    Seen seen;
    // -1 stays if the box was never polled.
    int openWhileShown = -1;
    answerWhen(
        [&] {
            openWhileShown = boxes.openBoxes();
            return true;
        },
        seen);
    // The trailing "<b>" would be taken as markup under rich or automatic text; the box must show
    // it literally.
    boxes.show("端口已被占用，或不存在！<b>", "操作提示", GetParam().icon);
    // During the box one box is counted open, and none once show() has returned.
    EXPECT_EQ(openWhileShown, 1);
    EXPECT_EQ(boxes.openBoxes(), 0);
    EXPECT_EQ(seen.title, QString::fromUtf8("操作提示"));
    EXPECT_EQ(seen.text, QString::fromUtf8("端口已被占用，或不存在！<b>"));
    EXPECT_EQ(seen.icon, GetParam().expected);
    EXPECT_EQ(seen.format, Qt::PlainText) << "a text must never be taken for markup";
    EXPECT_EQ(seen.modality, Qt::ApplicationModal);
    EXPECT_EQ(seen.buttons, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, QtMessageBoxIcons,
                         ::testing::Values(IconCase{platform::MsgIcon::Exclamation, QMessageBox::Warning},
                                           IconCase{platform::MsgIcon::Information, QMessageBox::Information},
                                           IconCase{platform::MsgIcon::None, QMessageBox::NoIcon}));

TEST(QtMessageBoxes, TimersKeepRunningWhileABoxIsOpenAndCodeAfterItWaits) {
    platform::Scheduler scheduler;
    shell::SchedulerPump pump(scheduler);
    shell::QtMessageBoxes boxes;
    platform::Timer ticker(scheduler);
    int ticks = 0;
    ticker.onTimer = [&] { ++ticks; };
    ticker.setInterval(10);
    ticker.setEnabled(true);

    int ticksWhenShown = -1;
    int ticksAfterBox = -1;
    bool done = false;
    // The box is shown from a scheduler action, as a handler shows it.
    scheduler.postAfter(0, [&] {
        ticksWhenShown = ticks;
        boxes.show("busy", "Operate prompt", platform::MsgIcon::Exclamation);
        ticksAfterBox = ticks;
        done = true;
    });
    Seen seen;
    // OK is pressed only after three more ticks at a 10 ms interval. ticksAfterBox then proves
    // both that the timer ran during the box and that show() waited for the press.
    answerWhen([&] { return ticks >= ticksWhenShown + 3; }, seen);
    QEventLoop loop;
    QTimer poll;
    // A 1 ms poll quits the local loop once the posted action has finished.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done) loop.quit();
    });
    poll.start(1);
    loop.exec();
    ticker.setEnabled(false);
    EXPECT_EQ(seen.text, QString("busy"));
    EXPECT_GE(ticksAfterBox, ticksWhenShown + 3) << "the timer stood still while the box was open";
}

}  // namespace
