// A radio on a pseudo-terminal, for trying the program without a radio:
//     kestra_radio_sim [--image FILE] [--latency MS] [--silent]
// prints the port's path; start the program with KESTRA_COM1 set to it.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <QCoreApplication>

#include "pty_radio.h"
#include "shell/scheduler_pump.h"
#include "support/sim_radio.h"

namespace {

// Exit status 2 marks bad arguments, apart from the status 1 used for runtime failures.
int usage(const char* self) {
    std::fprintf(stderr,
                 "usage: %s [--image FILE] [--latency MS] [--silent]\n"
                 "  --image FILE   the radio's 64 KiB memory image (missing bytes read as FF)\n"
                 "  --latency MS   the radio's reply time (default 5)\n"
                 "  --silent       the radio answers nothing\n",
                 self);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    platform::Scheduler scheduler;
    shell::SchedulerPump pump(scheduler);
    support::SimRadio radio(scheduler);

    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option missing its value, such as a trailing --image, falls through to usage.
        if (arg == "--image" && i + 1 < argc) {
            std::ifstream in(argv[++i], std::ios::binary);
            if (!in) {
                std::fprintf(stderr, "cannot read %s\n", argv[i]);
                return 1;
            }
            // Reads at most the memory's size, so a shorter file leaves the remaining bytes as
            // they were and a longer one is cut off.
            in.read(reinterpret_cast<char*>(radio.memory.data()), static_cast<std::streamsize>(radio.memory.size()));
        } else if (arg == "--latency" && i + 1 < argc) {
            // atoi yields 0 for text that is not a number, so a bad value means no delay.
            radio.latency = platform::msToMicros(std::atoi(argv[++i]));
        } else if (arg == "--silent") {
            radio.switchedOff = true;
        } else {
            return usage(argv[0]);
        }
    }

    tools::PtyRadio pty(radio, pump);
    if (!pty.ok()) {
        std::fprintf(stderr, "%s\n", pty.error().c_str());
        return 1;
    }
    // Printed in assignment form, and flushed so a reader on a pipe sees it before the event loop
    // takes over.
    std::printf("KESTRA_COM1=%s\n", pty.slavePath().c_str());
    std::fflush(stdout);
    // Runs until killed; the pty's notifier and the pump carry all traffic from here.
    return app.exec();
}
