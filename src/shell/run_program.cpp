#include "shell/run_program.h"

#include <QApplication>

#include "app/program.h"
#include "platform/scheduler.h"
#include "shell/posix_serial.h"
#include "shell/qt_message_boxes.h"
#include "shell/renderer.h"
#include "shell/scheduler_pump.h"

namespace shell {

int runProgram(const platform::ScreenInfo& screen) {
    platform::Scheduler scheduler;
    SchedulerPump pump(scheduler);
    QtMessageBoxes boxes;
    PosixSerialBackend serial(pump);
    app::Program program(scheduler, boxes, serial, screen);
    Renderer renderer(program.services());
    pump.afterDispatch = [&renderer] { renderer.afterActivity(); };
    // When the main window has unloaded, the program has closed its windows
    // by its own rules: the loop just ends. Not quit(): that first asks every
    // visible window to close, the renderer hands the request to the model
    // as the main window's close box, the model refuses it there (it is
    // already past Exit), and Qt then drops the quit, leaving the program
    // running with no window.
    program.main().onEnd = [] { QCoreApplication::exit(0); };

    boxes.attach(&renderer);
    renderer.input([&program] { program.start(); });
    const int rc = program.running() ? QApplication::exec() : 0;
    // The renderer goes before the program, whose windows may still speak.
    pump.afterDispatch = nullptr;
    boxes.attach(nullptr);
    return rc;
}

}  // namespace shell
