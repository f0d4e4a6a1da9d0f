// The DTMF editor's read and write over a pseudo-terminal in real time, each
// against the protocol's floor: the pacing of every frame the program sends
// (15 ms to its first byte, 30 ms to each further one) plus the radio's
// reply time (its latency and 1.042 ms a byte for every identification,
// read reply and acknowledgement). A byte's own time on the line towards
// the radio is left out of the floor.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QTimer>

#include "app/program.h"
#include "editors/signalling/frm_dtmf.h"
#include "platform/message_box.h"
#include "platform/user_input.h"
#include "pty_program.h"
#include "shell/renderer.h"

namespace {

constexpr int kRuns = 3;
constexpr double kFirstByteMs = 15;
constexpr double kFurtherByteMs = 30;

struct Mark {
    std::size_t frames;
    std::size_t delivered;
    int replies;
    int writeFrames;
    int sessions;
};

Mark mark(const support::SimRadio& radio) {
    return {radio.frames.size(), radio.delivered.size(), radio.replyCount(), radio.writeFrameCount(),
            radio.sessionCount()};
}

// The floor of what the radio saw since `from`. The first read request of a
// session goes as one paced frame with its leading acknowledgement; the
// acknowledgement before each later request leaves at once.
double floorMs(const support::SimRadio& radio, const Mark& from) {
    double ms = 0;
    bool firstRequest = true;
    for (std::size_t k = from.frames; k < radio.frames.size(); ++k) {
        const support::FrameRecord& f = radio.frames[k];
        std::size_t paced = 0;
        switch (f.kind) {
            case support::FrameKind::Opening:
                paced = f.bytes.size();
                firstRequest = true;
                break;
            case support::FrameKind::ReadRequest:
                paced = firstRequest ? f.bytes.size() : 4;
                firstRequest = false;
                break;
            case support::FrameKind::Write: paced = f.bytes.size(); break;
            default: break;
        }
        if (paced > 0) ms += kFirstByteMs + kFurtherByteMs * static_cast<double>(paced - 1);
    }
    const int answers = (radio.replyCount() - from.replies) + (radio.writeFrameCount() - from.writeFrames);
    const auto bytes = static_cast<double>(radio.delivered.size() - from.delivered);
    ms += answers * (radio.latency / 1000.0) + bytes * (radio.byteMicros / 1000.0);
    return ms;
}

struct Result {
    std::vector<double> measured;
    std::vector<double> floors;
    int extraSessions = 0;
};

void report(const char* what, const Result& r) {
    std::vector<double> ratios;
    for (std::size_t k = 0; k < r.measured.size(); ++k) ratios.push_back(r.measured[k] / r.floors[k]);
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf("DTMF %s over a pty: median %.0f ms, protocol floor %.0f ms, ratio %.3f (%zu runs)%s\n", what,
                median(r.measured), median(r.floors), median(ratios), r.measured.size(),
                r.extraSessions > 0 ? " [retries happened]" : "");
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tools::PtyProgram<platform::RecordingMessageBoxes> rig;
    if (!rig.start()) {
        std::fprintf(stderr, "%s\n", rig.pty.error().c_str());
        return 1;
    }
    support::SimRadio& radio = rig.radio;
    for (int k = 0; k < 448; ++k) radio.memory[static_cast<std::size_t>(0x0B00 + k)] = static_cast<std::uint8_t>(k % 17);

    rig.renderer->mainWindow()->findChild<QAction*>("Sig_dtmf")->trigger();
    auto* editor = dynamic_cast<editors::signalling::frm_dtmf*>(rig.program->main().window("frm_dtmf"));
    if (!editor) {
        std::fprintf(stderr, "the DTMF editor did not open\n");
        return 1;
    }

    // The box that ends a transfer stops the clock.
    QElapsedTimer clock;
    double stoppedMs = -1;
    std::string expected;
    rig.boxes.whileOpen = [&](const platform::ShownBox& box) {
        if (box.text == expected) stoppedMs = clock.nsecsElapsed() / 1e6;
    };
    auto run = [&](platform::CommandButton& button, const char* doneText, Result& into) {
        expected = doneText;
        stoppedMs = -1;
        const Mark from = mark(radio);
        clock.start();
        rig.renderer->input([&] { platform::input::click(button); });
        QEventLoop wait;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (stoppedMs >= 0 || clock.elapsed() > 300000) wait.quit();
        });
        poll.start(1);
        wait.exec();
        if (stoppedMs < 0) {
            std::fprintf(stderr, "no completion box for %s\n", doneText);
            return false;
        }
        into.measured.push_back(stoppedMs);
        into.floors.push_back(floorMs(radio, from));
        into.extraSessions += radio.sessionCount() - from.sessions - 1;
        return true;
    };

    Result reads;
    Result writes;
    for (int k = 0; k < kRuns; ++k) {
        if (!run(editor->Command_read, "从对讲机中读取数据完毕 ！", reads)) return 1;
        if (!run(editor->Command_write, "向对讲机写入信令参数完毕 ！", writes)) return 1;
    }
    report("read (7 blocks)", reads);
    report("write (29 frames)", writes);
    return 0;
}
