// The channel editor's 128-channel read and write over a pseudo-terminal in
// real time, each against the protocol's floor (transfer_floor.h; the
// channel editor paces its bytes 5 ms apart), and the pause from the port's
// open to each read's first byte.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QMainWindow>

#include "app/program.h"
#include "editors/channels/frm_chann.h"
#include "platform/message_box.h"
#include "pty_program.h"
#include "shell/renderer.h"
#include "transfer_floor.h"

namespace {

constexpr int kChannels = 128;
constexpr int kRuns = 3;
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

    bench::TransferClock clock(renderer, boxes, radio);
    bench::Result reads;
    bench::Result writes;
    std::vector<double> readFirstBytes;
    for (int k = 0; k < kRuns; ++k) {
        const std::size_t opens = rig.ports.sessions.size();
        if (!clock.run(editor->Command_read, "从对讲机中读取数据完毕 ！", kFurtherByteMs, reads)) return 1;
        bench::addFirstByteGaps(rig.ports, opens, readFirstBytes);
        if (!clock.run(editor->Command_write, "向对讲机写入数据完毕 ！", kFurtherByteMs, writes)) return 1;
    }
    const std::string channels = std::to_string(kChannels) + " channels over a pty";
    reads.print("channel read, " + channels);
    writes.print("channel write, " + channels);
    bench::printFirstByteGaps("channel read over a pty", readFirstBytes);
    return 0;
}
