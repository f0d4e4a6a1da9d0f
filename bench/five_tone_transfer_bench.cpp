// The 5-tone editor's read (20 blocks) and write (144 frames) over a
// pseudo-terminal in real time, each against the protocol's floor: 15 ms
// before each frame the program sends (it goes out whole in one tick) plus
// the radio's reply time (its latency and 1.042 ms a byte for the long
// identification reply, each read reply and each acknowledgement). A byte's
// own time on the line towards the radio is left out of the floor.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "app/program.h"
#include "editors/signalling/frm_5tone.h"
#include "link/access_values.h"
#include "platform/message_box.h"
#include "platform/user_input.h"
#include "pty_program.h"
#include "shell/renderer.h"

namespace {

constexpr int kRuns = 3;
constexpr double kFrameTickMs = 15;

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

double floorMs(const support::SimRadio& radio, const Mark& from) {
    double ms = 0;
    for (std::size_t k = from.frames; k < radio.frames.size(); ++k) {
        const auto kind = radio.frames[k].kind;
        if (kind == support::FrameKind::Opening || kind == support::FrameKind::ReadRequest ||
            kind == support::FrameKind::Write)
            ms += kFrameTickMs;
    }
    const int answers = (radio.replyCount() - from.replies) + (radio.writeFrameCount() - from.writeFrames);
    ms += answers * (radio.latency / 1000.0) +
          static_cast<double>(radio.delivered.size() - from.delivered) * (radio.byteMicros / 1000.0);
    return ms;
}

struct Result {
    std::vector<double> measured;
    std::vector<double> floors;
    int extraSessions = 0;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void report(const char* what, const Result& r) {
    std::vector<double> ratios;
    for (std::size_t k = 0; k < r.measured.size(); ++k) ratios.push_back(r.measured[k] / r.floors[k]);
    std::printf("5-tone %s over a pty: median %.0f ms, protocol floor %.0f ms, ratio %.3f (%zu runs)%s\n", what,
                median(r.measured), median(r.floors), median(ratios), r.measured.size(),
                r.extraSessions > 0 ? " [retries happened]" : "");
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tools::PtyProgram<platform::RecordingMessageBoxes> rig;
    rig.radio.setReplyForm(radiolink::kBandHandshakeBytes, support::ReplyForm::LongIdent);
    if (!rig.start()) {
        std::fprintf(stderr, "%s\n", rig.pty.error().c_str());
        return 1;
    }
    rig.renderer->input([&] { rig.program->main().Sig_5tone_Click(); });
    auto* editor = dynamic_cast<editors::signalling::frm_5tone*>(rig.program->main().window("frm_5tone"));
    if (!editor) {
        std::fprintf(stderr, "the 5-tone editor did not open\n");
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
        const Mark from = mark(rig.radio);
        clock.start();
        rig.renderer->input([&] { platform::input::click(button); });
        QEventLoop wait;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (stoppedMs >= 0 || clock.elapsed() > 120000) wait.quit();
        });
        poll.start(1);
        wait.exec();
        if (stoppedMs < 0) {
            std::fprintf(stderr, "no completion box for %s\n", doneText);
            return false;
        }
        into.measured.push_back(stoppedMs);
        into.floors.push_back(floorMs(rig.radio, from));
        into.extraSessions += rig.radio.sessionCount() - from.sessions - 1;
        return true;
    };

    Result reads;
    Result writes;
    for (int k = 0; k < kRuns; ++k) {
        if (!run(editor->Command_read, "从对讲机中读取数据完毕 ！", reads)) return 1;
        if (!run(editor->Command_write, "向对讲机写入信令参数完毕 ！", writes)) return 1;
    }
    report("read, 20 blocks", reads);
    report("write, 144 frames", writes);
    return 0;
}
