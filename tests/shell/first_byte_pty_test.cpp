// The first byte of a transfer started by a click, over a pseudo-terminal in
// real time: a cable powered from DTR and RTS needs the 15 ms after the port
// opens, also when the program has been idle before the click. Judged by
// medians of a few runs; the machine may be busy.
#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "editors/channels/frm_chann.h"
#include "platform/message_box.h"
#include "pty_program.h"
#include "qt_wait.h"
#include "test_screen.h"

namespace {

using platform::Micros;
using tools::waitFor;

constexpr int kRuns = 3;
// A busy machine can make a round's bytes late (and, as the ticks keep their
// rhythm, the gap after a late byte short), never a first byte early: the
// bound on the first byte's earliness holds in every round, and a round out
// of its other bounds is measured again. A program out of them by itself is
// out of them in every round.
constexpr int kRounds = 3;

Micros median(std::vector<Micros> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

class FirstByteOverPty : public ::testing::Test, protected tools::PtyProgram<platform::RecordingMessageBoxes> {
protected:
    void SetUp() override { ASSERT_TRUE(start(shelltest::testScreen())) << pty.error(); }

    // When the program wrote the radio's k-th received byte: its arrival less
    // its time on the line (the pty adds its own delay, never less).
    Micros sentAt(std::size_t k) const { return radio.received[k].time - radio.byteMicros; }

    QPushButton* button(const char* form, const char* name) {
        platform::Form* f = program->main().window(form);
        QWidget* window = f ? renderer->windowOf(*f) : nullptr;
        return window ? window->findChild<QPushButton*>(name) : nullptr;
    }

    // Idle for a second without any event, then the click; returns when the
    // click was made. The bytes from `mark` on are the transfer's.
    Micros clickAfterIdle(QPushButton* target) {
        QTest::qWait(1000);
        const Micros clicked = pump.realNow();
        QTest::mouseClick(target, Qt::LeftButton);
        return clicked;
    }

    // One round of link checks confirmed in the port dialog: when each
    // check's first byte went out after the click, and the gaps between its
    // first eight bytes.
    void linkCheckRound(std::vector<Micros>& first, std::vector<Micros>& gaps) {
        for (int run = 0; run < kRuns; ++run) {
            renderer->mainWindow()->findChild<QAction*>("proc_setup")->trigger();
            QPushButton* ok = button("Form_setup", "Command_ok");
            ASSERT_NE(ok, nullptr);
            const std::size_t mark = radio.received.size();
            const int sessions = radio.sessionCount();
            const Micros clicked = clickAfterIdle(ok);
            ASSERT_TRUE(waitFor([&] { return radio.sessionCount() > sessions; }, 15000)) << "run " << run;
            ASSERT_GE(radio.received.size(), mark + 8);
            first.push_back(sentAt(mark) - clicked);
            for (std::size_t k = mark + 1; k < mark + 8; ++k) gaps.push_back(sentAt(k) - sentAt(k - 1));
            // The check ends at the reply; the next Confirm starts afresh.
            ASSERT_TRUE(waitFor([&] { return !program->main().MSC.portOpen(); }, 5000));
        }
    }

    // One round of reads in the channel editor: when each read's first byte
    // went out after the click on Read.
    void channelReadRound(QPushButton* read, std::vector<Micros>& first) {
        for (int run = 0; run < kRuns; ++run) {
            const std::size_t mark = radio.received.size();
            const std::size_t boxCount = boxes.boxes.size();
            const Micros clicked = clickAfterIdle(read);
            ASSERT_TRUE(waitFor([&] { return boxes.boxes.size() > boxCount; }, 15000)) << "run " << run;
            EXPECT_EQ(boxes.boxes.back().text, "从对讲机中读取数据完毕 ！");
            ASSERT_GT(radio.received.size(), mark);
            first.push_back(sentAt(mark) - clicked);
        }
    }
};

TEST_F(FirstByteOverPty, TheLinkChecksBytesGoOutAt15msThenEvery10ms) {
    std::string rounds;
    bool inTime = false;
    for (int round = 0; round < kRounds && !inTime; ++round) {
        std::vector<Micros> first, gaps;
        ASSERT_NO_FATAL_FAILURE(linkCheckRound(first, gaps));
        EXPECT_GE(median(first), 15'000) << "round " << round;
        inTime = median(first) < 40'000 && median(gaps) >= 9'000 && median(gaps) < 13'000;
        rounds += " first " + std::to_string(median(first)) + " us, gap " + std::to_string(median(gaps)) + " us;";
    }
    EXPECT_TRUE(inTime) << "out of time in every round:" << rounds;
}

TEST_F(FirstByteOverPty, ReadInTheChannelEditorWaits15msAfterThePortOpens) {
    program->state().ChannelCount = 4;  // a short read
    renderer->mainWindow()->findChild<QAction*>("chann_edit")->trigger();
    auto* editor = dynamic_cast<editors::channels::frm_chann*>(program->main().window("frm_chann"));
    ASSERT_NE(editor, nullptr);
    QPushButton* read = button("frm_chann", "Command_read");
    ASSERT_NE(read, nullptr);
    std::string late;
    bool inTime = false;
    for (int round = 0; round < kRounds && !inTime; ++round) {
        std::vector<Micros> first;
        ASSERT_NO_FATAL_FAILURE(channelReadRound(read, first));
        EXPECT_GE(median(first), 15'000) << "round " << round;
        inTime = median(first) < 40'000;
        late += " first " + std::to_string(median(first)) + " us;";
    }
    EXPECT_TRUE(inTime) << "late in every round:" << late;
}

// A USB cable takes time to open; the 15 ms count from the open's end, when
// DTR and RTS are up, not from the click. Timers never run early, so this
// holds in every run however busy the machine.
TEST_F(FirstByteOverPty, AnOpenThatTakes20msStillLeaves15msBeforeTheFirstByte) {
    ports.slowOpen = [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); };
    std::vector<Micros> first, gaps;
    ASSERT_NO_FATAL_FAILURE(linkCheckRound(first, gaps));
    program->state().ChannelCount = 4;
    renderer->mainWindow()->findChild<QAction*>("chann_edit")->trigger();
    QPushButton* read = button("frm_chann", "Command_read");
    ASSERT_NE(read, nullptr);
    ASSERT_NO_FATAL_FAILURE(channelReadRound(read, first));
    // The port dialog's Confirm opens the port once without sending (to tell
    // at once when it cannot be had), then the check opens it again.
    std::size_t sending = 0;
    for (const support::TimedPorts::Session& s : ports.sessions) {
        if (s.firstByte < 0) continue;
        ++sending;
        EXPECT_GE(s.firstByte - s.opened, 15'000);
    }
    EXPECT_GE(sending, 2u * kRuns);
    for (Micros f : first) EXPECT_GE(f, 35'000) << "from the click";
}

}  // namespace
