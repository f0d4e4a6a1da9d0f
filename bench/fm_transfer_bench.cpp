// The FM editor's read (16 stations and the band-limit block) and write (17
// frames) over a pseudo-terminal in real time, each against the protocol's
// floor (transfer_floor.h; the FM editor paces its bytes 10 ms apart).
#include <algorithm>
#include <cstdio>
#include <string>

#include <QApplication>

#include "app/program.h"
#include "editors/fm/fm_codec.h"
#include "editors/fm/frm_fm.h"
#include "platform/message_box.h"
#include "pty_program.h"
#include "shell/renderer.h"
#include "transfer_floor.h"

namespace {

constexpr int kRuns = 3;
constexpr double kFurtherByteMs = 10;

// Every station filled with a name of its own, and a band-limit block.
void fillRadio(support::SimRadio& radio) {
    for (int n = 1; n <= editors::fm::kFmStations; ++n) {
        const auto record = editors::fm::encodeFmStation(std::to_string(88 + n) + ".1", "FM" + std::to_string(n));
        std::copy(record.begin(), record.end(), radio.memory.begin() + 0x3000 + 16 * (n - 1));
    }
    const std::uint8_t block[12]{1, 3, 6, 1, 7, 4, 4, 0, 0, 4, 7, 0};
    std::copy(std::begin(block), std::end(block), radio.memory.begin() + 0x3F80);
    radio.bandLow = 136;
    radio.bandHigh = 174;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tools::PtyProgram<platform::RecordingMessageBoxes> rig;
    if (!rig.start()) return std::fprintf(stderr, "%s\n", rig.pty.error().c_str()), 1;
    fillRadio(rig.radio);
    // The FM entry stays hidden: its handler opens the editor.
    rig.renderer->input([&] { rig.program->main().fm_chann_edit_Click(); });
    auto* editor = dynamic_cast<editors::fm::frm_FM*>(rig.program->main().window("frm_FM"));
    if (!editor) return std::fprintf(stderr, "the FM editor did not open\n"), 1;

    bench::TransferClock clock(*rig.renderer, rig.boxes, rig.radio);
    bench::Result reads;
    bench::Result writes;
    for (int k = 0; k < kRuns; ++k) {
        if (!clock.run(editor->Command_read, "从对讲机中读取数据完毕 ！", kFurtherByteMs, reads)) return 1;
        if (!clock.run(editor->Command_write, "向对讲机写入信令参数完毕 ！", kFurtherByteMs, writes)) return 1;
    }
    reads.print("FM read, 16 stations and the band limits over a pty");
    writes.print("FM write, 17 frames over a pty");
    return 0;
}
