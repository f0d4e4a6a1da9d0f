// The 2-tone editor's read (12 blocks) and write (48 frames) over a
// pseudo-terminal in real time, each against the protocol's floor. The
// window hands each frame over whole in one tick, 15 ms after it starts
// sending, so a frame's floor is those 15 ms plus its own bytes' time on
// the line towards the radio; then the radio's reply time.
#include <QApplication>
#include <cstdio>
#include <string>

#include "app/program.h"
#include "editors/signalling/frm_2tone.h"
#include "link/access_values.h"
#include "platform/message_box.h"
#include "pty_program.h"
#include "shell/renderer.h"
#include "transfer_bench.h"

namespace {

constexpr int kRuns = 3;
constexpr double kFirstTickMs = 15;

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tools::PtyProgram<platform::RecordingMessageBoxes> rig;
    rig.radio.setReplyForm(radiolink::kBandHandshakeBytes, support::ReplyForm::LongIdent);
    if (!rig.start()) {
        std::fprintf(stderr, "%s\n", rig.pty.error().c_str());
        return 1;
    }
    support::SimRadio& radio = rig.radio;
    for (int n = 0; n < 0x300; ++n) radio.memory[static_cast<std::size_t>(0x2D00 + n)] = static_cast<std::uint8_t>(n);

    rig.renderer->input([&] { rig.program->main().Sig_2tone_Click(); });
    auto* editor = dynamic_cast<editors::signalling::frm_2tone*>(rig.program->main().window("frm_2tone"));
    if (!editor) {
        std::fprintf(stderr, "the 2-tone editor did not open\n");
        return 1;
    }

    const double lineMs = radio.byteMicros / 1000.0;
    bench::TransferTimer timer(*rig.renderer, radio, rig.boxes, [lineMs](std::size_t bytes) {
        return kFirstTickMs + lineMs * static_cast<double>(bytes);
    });
    bench::Result reads;
    bench::Result writes;
    for (int k = 0; k < kRuns; ++k) {
        if (!timer.run(editor->Command_read, "从对讲机中读取数据完毕 ！", reads)) return 1;
        if (!timer.run(editor->Command_write, "向对讲机写入信令参数完毕 ！", writes)) return 1;
    }
    bench::report("2-tone read, 12 blocks", reads);
    bench::report("2-tone write, 48 frames", writes);
    return 0;
}
