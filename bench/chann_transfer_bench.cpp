// The channel editor's 128-channel read and write over a pseudo-terminal in
// real time, each against the protocol's floor: the pacing of every frame
// the program sends (15 ms to its first byte, 5 ms to each further one)
// plus the radio's reply time (its latency and 1.042 ms a byte for every
// identification, read reply and acknowledgement). A byte's own time on the
// line towards the radio is left out of the floor.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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
#include "protocol_floor.h"
#include "pty_program.h"
#include "shell/posix_serial.h"
#include "shell/renderer.h"
#include "shell/scheduler_pump.h"

namespace {

constexpr int kChannels = 128;
constexpr int kRuns = 3;
constexpr double kFirstByteMs = 15;
constexpr double kFurtherByteMs = 5;

// Every channel filled (145.52500 both ways, 67.0 / D023N and the rest) with
// a name of its own, so the write sends whole frames.
void fillRadio(support::SimRadio& radio) {
    const std::uint8_t record[16]{0x00, 0x25, 0x55, 0x14, 0x00, 0x25, 0x55, 0x14,
                                  0x9E, 0x02, 0x01, 0x00, 0x02, 0x11, 0x01, 0x45};
    for (int n = 1; n <= kChannels; ++n) {
        const std::size_t at = static_cast<std::size_t>(n - 1) * 16;
        std::copy(std::begin(record), std::end(record), radio.memory.begin() + static_cast<std::ptrdiff_t>(at));
        char name[8];
        std::snprintf(name, sizeof name, "CH%03d", n);
        std::fill_n(radio.memory.begin() + static_cast<std::ptrdiff_t>(0x1000 + at), 16, 0xFF);
        std::copy(name, name + 5, radio.memory.begin() + static_cast<std::ptrdiff_t>(0x1000 + at));
    }
}

struct Result {
    std::vector<double> measured;
    std::vector<double> floors;
    int extraSessions = 0;
};

void report(const char* what, Result& r) {
    std::vector<double> ratios;
    for (std::size_t k = 0; k < r.measured.size(); ++k) ratios.push_back(r.measured[k] / r.floors[k]);
    std::printf("channel %s, %d channels over a pty: median %.0f ms, protocol floor %.0f ms, ratio %.3f (%zu runs)%s\n",
                what, kChannels, bench::median(r.measured), bench::median(r.floors), bench::median(ratios), r.measured.size(),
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
    platform::RecordingMessageBoxes& boxes = rig.boxes;
    app::Program& program = *rig.program;
    shell::Renderer& renderer = *rig.renderer;
    fillRadio(radio);

    renderer.mainWindow()->findChild<QAction*>("chann_edit")->trigger();
    auto* editor = dynamic_cast<editors::channels::frm_chann*>(program.main().window("frm_chann"));
    if (!editor) {
        std::fprintf(stderr, "the channel editor did not open\n");
        return 1;
    }

    // The box that ends a transfer stops the clock.
    QElapsedTimer clock;
    double stoppedMs = -1;
    std::string expected;
    boxes.whileOpen = [&](const platform::ShownBox& box) {
        if (box.text == expected) stoppedMs = clock.nsecsElapsed() / 1e6;
    };
    auto run = [&](platform::CommandButton& button, const char* doneText, Result& into) {
        expected = doneText;
        stoppedMs = -1;
        const bench::Mark from = bench::mark(radio);
        clock.start();
        renderer.input([&] { platform::input::click(button); });
        QEventLoop wait;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (stoppedMs >= 0 || clock.elapsed() > 600000) wait.quit();
        });
        poll.start(1);
        wait.exec();
        if (stoppedMs < 0) {
            std::fprintf(stderr, "no completion box for %s\n", doneText);
            return false;
        }
        into.measured.push_back(stoppedMs);
        into.floors.push_back(bench::floorMs(radio, from, kFirstByteMs, kFurtherByteMs));
        into.extraSessions += radio.sessionCount() - from.sessions - 1;
        return true;
    };

    Result reads;
    Result writes;
    for (int k = 0; k < kRuns; ++k) {
        if (!run(editor->Command_read, "从对讲机中读取数据完毕 ！", reads)) return 1;
        if (!run(editor->Command_write, "向对讲机写入数据完毕 ！", writes)) return 1;
    }
    report("read", reads);
    report("write", writes);
    return 0;
}
