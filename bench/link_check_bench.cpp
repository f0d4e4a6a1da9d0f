// The link check over a pseudo-terminal in real time: the time from the
// port dialog's confirm to the good-link text, against the protocol's floor
// (the pacer's 15 ms and 7 x 10 ms for the opening sequence, then the
// radio's reply time and its 9 bytes at 9600 baud); and the pause from the
// port's open to each check's first byte.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include "app/program.h"
#include "platform/message_box.h"
#include "platform/user_input.h"
#include "pty_program.h"
#include "shell/posix_serial.h"
#include "shell/renderer.h"
#include "shell/scheduler_pump.h"
#include "transfer_floor.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tools::PtyProgram<platform::RecordingMessageBoxes> rig;
    if (!rig.start()) {
        std::fprintf(stderr, "%s\n", rig.pty.error().c_str());
        return 1;
    }
    support::SimRadio& radio = rig.radio;
    app::Program& program = *rig.program;
    shell::Renderer& renderer = *rig.renderer;

    const double floorMs = 15 + 7 * 10 + radio.latency / 1000.0 + 9 * radio.byteMicros / 1000.0;
    auto* panel = renderer.mainWindow()->statusBar()->findChild<QLabel*>("panel2");
    std::vector<double> runs;
    for (int run = 0; run < 5; ++run) {
        program.main().StatusBar1.panel(2).setText("");
        renderer.mainWindow()->findChild<QAction*>("proc_setup")->trigger();
        QElapsedTimer clock;
        clock.start();
        renderer.input([&] {
            auto* form = program.main().window("Form_setup");
            for (platform::Control* c : form->controls())
                if (c->name() == "Command_ok") platform::input::click(*c);
        });
        tools::waitFor([&] { return panel->text() == QString::fromUtf8("与对讲机数据通讯正常"); });
        runs.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(runs.begin(), runs.end());
    const double median = runs[runs.size() / 2];
    std::printf("link check over a pty: median %.1f ms, protocol floor %.1f ms, ratio %.2f\n", median, floorMs,
                median / floorMs);
    std::vector<double> gaps;
    bench::addFirstByteGaps(rig.ports, 0, gaps);
    bench::printFirstByteGaps("link check over a pty", gaps);
    return 0;
}
