// The alignment editor's read of the alignment area and its write of all
// pages (the preamble block and 16 rows) over a pseudo-terminal in real
// time, each against the protocol's floor (transfer_floor.h; the alignment
// editor paces its bytes 10 ms apart).
#include <cstdint>
#include <cstdio>

#include <QApplication>

#include "app/program.h"
#include "editors/alignment/frm_adj_txp.h"
#include "platform/message_box.h"
#include "platform/user_input.h"
#include "pty_program.h"
#include "shell/renderer.h"
#include "transfer_floor.h"

namespace {

constexpr int kRuns = 3;
constexpr double kFurtherByteMs = 10;

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tools::PtyProgram<platform::RecordingMessageBoxes> rig;
    if (!rig.start()) {
        std::fprintf(stderr, "%s\n", rig.pty.error().c_str());
        return 1;
    }
    support::SimRadio& radio = rig.radio;
    for (int a = 0x1F00; a <= 0x1FFF; ++a) radio.memory[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(a * 7);
    app::Program& program = *rig.program;
    shell::Renderer& renderer = *rig.renderer;

    // The menu entry stays hidden: its handler opens the editor.
    renderer.input([&] { program.main().Adj_Edit_Click(); });
    auto* editor = dynamic_cast<editors::alignment::frm_Adj_Txp*>(program.main().window("frm_Adj_Txp"));
    if (!editor) {
        std::fprintf(stderr, "the alignment editor did not open\n");
        return 1;
    }
    renderer.input([&] { platform::input::click(editor->Check_WR_addr); });

    bench::TransferClock clock(renderer, rig.boxes, radio);
    bench::Result reads;
    bench::Result writes;
    for (int k = 0; k < kRuns; ++k) {
        if (!clock.run(editor->Command_read, "从对讲机中读取调整数据完毕 ！", kFurtherByteMs, reads)) return 1;
        if (!clock.run(editor->Command_write, "调整参数写入完毕 ！", kFurtherByteMs, writes)) return 1;
    }
    reads.print("alignment read, 4 blocks over a pty");
    writes.print("alignment write, preamble and 16 blocks over a pty");
    return 0;
}
