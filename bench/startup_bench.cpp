// Start-up time: from the process's start to the main window shown, as the
// program's main() builds it. Prints one number in milliseconds.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include "app/program.h"
#include "shell/posix_serial.h"
#include "shell/qt_message_boxes.h"
#include "shell/renderer.h"
#include "shell/scheduler_pump.h"

namespace {

// Milliseconds since this process started: from the launch time the script
// passes (nanoseconds of the real-time clock), else from /proc (10 ms steps).
double msSinceProcessStart() {
    if (const char* t0 = std::getenv("KESTRA_BENCH_T0")) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        const double nowNs = static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
        return (nowNs - std::strtod(t0, nullptr)) / 1e6;
    }
    std::ifstream stat("/proc/self/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream rest(all.substr(all.rfind(')') + 2));
    std::string field;
    unsigned long long start = 0;
    for (int i = 3; i <= 22 && rest >> field; ++i)
        if (i == 22) start = std::stoull(field);
    std::ifstream up("/proc/uptime");
    double uptime = 0;
    up >> uptime;
    return (uptime - static_cast<double>(start) / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1000.0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::Scheduler scheduler;
    shell::SchedulerPump pump(scheduler);
    platform::RecordingMessageBoxes boxes(scheduler);  // the small-screen warning must not wait for a person
    shell::PosixSerialBackend serial(pump);
    platform::ScreenInfo screen;
    screen.widthTwips = 1280 * 15;
    screen.heightTwips = 1024 * 15;
    app::Program program(scheduler, boxes, serial, screen);
    shell::Renderer renderer(program.services());
    renderer.input([&] { program.start(); });
    QTimer::singleShot(0, [&] {
        if (renderer.mainWindow() && renderer.mainWindow()->isVisible()) std::printf("%.1f\n", msSinceProcessStart());
        else std::printf("nan\n");
        QApplication::quit();
    });
    return app.exec();
}
