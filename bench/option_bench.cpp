// The settings editor in the real shell: the time from its menu entry to the
// window shown with its filled lists, the time of one Default (which empties
// and refills all 43 lists, two of 2000 items), and its five-block read and
// eleven-frame write over a pseudo-terminal in real time, each against the
// protocol floor at this window's pacing (15 ms to the first byte of a
// frame, 10 ms to each further one).
#include <cstdio>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMdiSubWindow>

#include "app/program.h"
#include "editors/options/frm_option.h"
#include "platform/message_box.h"
#include "platform/user_input.h"
#include "pty_program.h"
#include "shell/renderer.h"
#include "transfer_floor.h"

namespace {

constexpr int kRuns = 5;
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
    shell::Renderer& renderer = *rig.renderer;
    app::Program& program = *rig.program;
    QAction* entry = renderer.mainWindow()->findChild<QAction*>("sys_edit");

    // Menu to window shown, the window closed between runs.
    std::vector<double> opens;
    editors::options::frm_option* editor = nullptr;
    for (int k = 0; k < kRuns; ++k) {
        QElapsedTimer clock;
        clock.start();
        entry->trigger();
        renderer.afterActivity();
        editor = dynamic_cast<editors::options::frm_option*>(program.main().window("frm_option"));
        QWidget* window = editor ? renderer.windowOf(*editor) : nullptr;
        if (!window || !window->isVisible()) {
            std::fprintf(stderr, "the settings editor did not open\n");
            return 1;
        }
        QApplication::processEvents();
        opens.push_back(clock.nsecsElapsed() / 1e6);
        if (k + 1 < kRuns) renderer.input([&] { platform::input::click(editor->Command_close); });
    }

    std::vector<double> defaults;
    for (int k = 0; k < kRuns; ++k) {
        QElapsedTimer clock;
        clock.start();
        renderer.input([&] { platform::input::click(editor->Command_def); });
        QApplication::processEvents();
        defaults.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::printf("settings editor: menu to window shown median %.0f ms, one Default median %.0f ms (%d runs)\n",
                bench::Result::median(opens), bench::Result::median(defaults), kRuns);

    bench::TransferClock clock(renderer, rig.boxes, radio);
    bench::Result reads;
    bench::Result writes;
    for (int k = 0; k < kRuns; ++k) {
        if (!clock.run(editor->Command_read, "从对讲机中读取数据完毕 ！", kFurtherByteMs, reads)) return 1;
        if (!clock.run(editor->Command_write, "向对讲机写入可选参数完毕 ！", kFurtherByteMs, writes)) return 1;
    }
    reads.print("settings read over a pty");
    writes.print("settings write over a pty");
    return 0;
}
