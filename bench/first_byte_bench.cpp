// The pause before a transfer's first byte over a pseudo-terminal in real
// time: from the port's open returning (DTR and RTS raised, the last thing
// an open does) to the first byte written, for link checks confirmed in the
// port dialog and for channel reads. A programming cable powered from DTR
// and RTS needs 15 ms there; nothing may go out sooner.
#include <algorithm>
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
#include "editors/channels/frm_chann.h"
#include "platform/message_box.h"
#include "platform/user_input.h"
#include "pty_program.h"
#include "shell/renderer.h"
#include "transfer_floor.h"

namespace {

constexpr int kRuns = 10;

using Rig = tools::PtyProgram<platform::RecordingMessageBoxes>;

// Runs the event loop until `done` holds; false after 10 s.
template <class Done>
bool waitFor(Done done) {
    QElapsedTimer clock;
    clock.start();
    QEventLoop wait;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done() || clock.elapsed() > 10000) wait.quit();
    });
    poll.start(1);
    wait.exec();
    return done();
}

// The gaps, in ms, of the opens from `from` on.
void gapsSince(const Rig& rig, std::size_t from, std::vector<double>& into) {
    for (std::size_t k = from; k < rig.ports.sessions.size(); ++k) {
        const support::TimedPorts::Session& s = rig.ports.sessions[k];
        if (s.firstByte >= 0) into.push_back(static_cast<double>(s.firstByte - s.opened) / 1000.0);
    }
}

void print(const char* what, std::vector<double> gaps) {
    std::sort(gaps.begin(), gaps.end());
    std::printf("%s: port open (DTR/RTS up) to first byte: minimum %.2f ms, median %.2f ms (%zu runs)\n", what,
                gaps.front(), gaps[gaps.size() / 2], gaps.size());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Rig rig;
    if (!rig.start()) {
        std::fprintf(stderr, "%s\n", rig.pty.error().c_str());
        return 1;
    }
    app::Program& program = *rig.program;
    shell::Renderer& renderer = *rig.renderer;

    std::vector<double> linkGaps;
    for (int run = 0; run < kRuns; ++run) {
        const std::size_t from = rig.ports.sessions.size();
        const int sessions = rig.radio.sessionCount();
        renderer.mainWindow()->findChild<QAction*>("proc_setup")->trigger();
        renderer.input([&] {
            for (platform::Control* c : program.main().window("Form_setup")->controls())
                if (c->name() == "Command_ok") platform::input::click(*c);
        });
        if (!waitFor([&] { return rig.radio.sessionCount() > sessions && !program.main().MSC.portOpen(); })) {
            std::fprintf(stderr, "the link check did not end\n");
            return 1;
        }
        gapsSince(rig, from, linkGaps);
    }

    program.state().ChannelCount = 4;  // the first byte is what counts here
    renderer.mainWindow()->findChild<QAction*>("chann_edit")->trigger();
    auto* editor = dynamic_cast<editors::channels::frm_chann*>(program.main().window("frm_chann"));
    if (!editor) {
        std::fprintf(stderr, "the channel editor did not open\n");
        return 1;
    }
    bench::TransferClock clock(renderer, rig.boxes, rig.radio);
    bench::Result reads;
    std::vector<double> readGaps;
    for (int run = 0; run < kRuns; ++run) {
        const std::size_t from = rig.ports.sessions.size();
        if (!clock.run(editor->Command_read, "从对讲机中读取数据完毕 ！", 5, reads)) return 1;
        gapsSince(rig, from, readGaps);
    }

    print("link check over a pty", linkGaps);
    print("channel read over a pty", readGaps);
    return 0;
}
