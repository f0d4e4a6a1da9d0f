// The earlier settings window's read (5 blocks) and write (11 frames) over a
// pseudo-terminal in real time, each against the protocol's floor
// (transfer_floor.h) with its 10 ms byte pacing.
#include <cstdio>

#include <QApplication>

#include "app/mdi_main.h"
#include "app/program.h"
#include "editors/options_early/early_settings_window.h"
#include "platform/message_box.h"
#include "pty_program.h"
#include "transfer_floor.h"

namespace {

// Five rounds, each one read followed by one write, so every median below comes from five runs of
// each.
constexpr int kRuns = 5;
// Passed as furtherByteMs to floorMs. The first byte of each frame is counted at the fixed 15 ms
// set in transfer_floor.h.
constexpr double kFurtherByteMs = 10;

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tools::PtyProgram<platform::RecordingMessageBoxes> rig;
    if (!rig.start()) {
        std::fprintf(stderr, "%s\n", rig.pty.error().c_str());
        return 1;
    }
    // Sets the simulated radio's bytes 0x0E20 up to 0x0F60 to zero and then byte 46 of that range
    // to 128, before the window opens and before the first read.
    std::fill(rig.radio.memory.begin() + 0x0E20, rig.radio.memory.begin() + 0x0F60, 0x00);
    rig.radio.memory[0x0E20 + 46] = 128;
    // The window is opened through the renderer's input, then looked up under the same id. A null
    // cast ends the bench with status 1.
    rig.renderer->input([&] { rig.program->main().openWindow(app::windows::frm_Adj_Mod); });
    auto* window = dynamic_cast<editors::options_early::EarlySettingsWindow*>(
        rig.program->main().window(app::windows::frm_Adj_Mod));
    if (!window) {
        std::fprintf(stderr, "the earlier settings window did not open\n");
        return 1;
    }
    bench::TransferClock clock(*rig.renderer, rig.boxes, rig.radio);
    bench::Result reads;
    bench::Result writes;
    // Each run times a read and then a write. A run with no completion box returns 1 and stops the
    // whole bench.
    for (int k = 0; k < kRuns; ++k) {
        if (!clock.run(window->Command_read, "从对讲机中读取数据完毕 ！", kFurtherByteMs, reads)) return 1;
        if (!clock.run(window->Command_write, "向对讲机写入可选参数完毕 ！", kFurtherByteMs, writes)) return 1;
    }
    reads.print("earlier settings read, 5 blocks over a pty");
    writes.print("earlier settings write, 11 frames over a pty");
    return 0;
}
