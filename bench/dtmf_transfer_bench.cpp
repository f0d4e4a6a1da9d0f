// The DTMF editor's read (7 blocks) and write (29 frames) over a
// pseudo-terminal in real time, each against the protocol's floor with the
// editor's pacing of 30 ms to each further byte of a frame.
#include <cstdint>
#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QMainWindow>

#include "app/program.h"
#include "editors/signalling/frm_dtmf.h"
#include "pty_program.h"
#include "transfer_floor.h"

int main(int argc, char** argv) {
    constexpr int kRuns = 3;
    constexpr double kFurtherByteMs = 30;
    QApplication app(argc, argv);
    tools::PtyProgram<platform::RecordingMessageBoxes> rig;
    if (!rig.start()) {
        std::fprintf(stderr, "%s\n", rig.pty.error().c_str());
        return 1;
    }
    for (int k = 0; k < 448; ++k)
        rig.radio.memory[static_cast<std::size_t>(0x0B00 + k)] = static_cast<std::uint8_t>(k % 17);

    rig.renderer->mainWindow()->findChild<QAction*>("Sig_dtmf")->trigger();
    auto* editor = dynamic_cast<editors::signalling::frm_dtmf*>(rig.program->main().window("frm_dtmf"));
    if (!editor) {
        std::fprintf(stderr, "the DTMF editor did not open\n");
        return 1;
    }

    bench::TransferClock clock(*rig.renderer, rig.boxes, rig.radio);
    bench::Result reads;
    bench::Result writes;
    for (int k = 0; k < kRuns; ++k) {
        if (!clock.run(editor->Command_read, "从对讲机中读取数据完毕 ！", kFurtherByteMs, reads)) return 1;
        if (!clock.run(editor->Command_write, "向对讲机写入信令参数完毕 ！", kFurtherByteMs, writes)) return 1;
    }
    reads.print("DTMF read, 7 blocks, over a pty");
    writes.print("DTMF write, 29 frames, over a pty");
    return 0;
}
