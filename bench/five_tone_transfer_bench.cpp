// The 5-tone editor's read (20 blocks from 0x2400) and write (144 frames
// from 0x2000) over a pseudo-terminal in real time, each against the
// protocol's floor (transfer_floor.h). The window hands each frame over
// whole in one tick, 15 ms after it starts sending: the radio has the rest
// of the frame one line time a byte after the first.
#include <QApplication>
#include <cstdio>

#include "app/program.h"
#include "editors/signalling/frm_5tone.h"
#include "link/access_values.h"
#include "platform/message_box.h"
#include "pty_program.h"
#include "shell/renderer.h"
#include "transfer_floor.h"

namespace {

constexpr int kRuns = 3;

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

    const double lineMs = rig.radio.byteMicros / 1000.0;
    bench::TransferClock clock(*rig.renderer, rig.boxes, rig.radio);
    bench::Result reads;
    bench::Result writes;
    for (int k = 0; k < kRuns; ++k) {
        if (!clock.run(editor->Command_read, "从对讲机中读取数据完毕 ！", lineMs, reads)) return 1;
        if (!clock.run(editor->Command_write, "向对讲机写入信令参数完毕 ！", lineMs, writes)) return 1;
    }
    reads.print("5-tone read, 20 blocks over a pty");
    writes.print("5-tone write, 144 frames over a pty");
    return 0;
}
