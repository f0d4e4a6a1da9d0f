#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QMainWindow>

#include "platform/scheduler.h"
#include "platform/services.h"
#include "shell/posix_serial.h"
#include "shell/qt_message_boxes.h"
#include "shell/scheduler_pump.h"

namespace {

bool displayAvailable() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    // An explicit platform (offscreen, vnc, ...) needs no display server.
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv) {
    if (!displayAvailable()) {
        std::fprintf(stderr,
                     "kestra: no display found (DISPLAY and WAYLAND_DISPLAY are unset); "
                     "start it from a desktop session, or without one: xvfb-run -a %s\n",
                     argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    platform::Scheduler scheduler;
    shell::SchedulerPump pump(scheduler);
    shell::QtMessageBoxes boxes;
    shell::PosixSerialBackend serial(pump);
    platform::Services services{scheduler, boxes, serial};

    QMainWindow window;
    boxes.setOwner(&window);
    window.showMaximized();
    return app.exec();
}
