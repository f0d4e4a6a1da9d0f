// Timer precision on the Qt event loop: platform timers at 5 and 10 ms,
// the intervals the transfers pace their bytes with. Prints the mean and the
// worst lateness of the ticks against their nominal times.
#include <algorithm>
#include <cstdio>
#include <vector>

#include <QCoreApplication>
#include <QEventLoop>

#include "platform/timer.h"
#include "shell/scheduler_pump.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    platform::Scheduler scheduler;
    shell::SchedulerPump pump(scheduler);
    for (int interval : {5, 10}) {
        platform::Timer timer(scheduler);
        std::vector<platform::Micros> ticks;
        QEventLoop loop;
        timer.onTimer = [&] {
            ticks.push_back(pump.realNow());
            if (ticks.size() == 200) loop.quit();
        };
        timer.setInterval(interval);
        timer.setEnabled(true);
        loop.exec();
        timer.setEnabled(false);
        double sum = 0, worst = 0;
        for (std::size_t i = 1; i < ticks.size(); ++i) {
            const double late = static_cast<double>(ticks[i] - ticks[i - 1]) / 1000.0 - interval;
            sum += late;
            worst = std::max(worst, late);
        }
        std::printf("timer %2d ms: mean lateness per tick %.3f ms, worst %.3f ms (%zu ticks)\n", interval,
                    sum / static_cast<double>(ticks.size() - 1), worst, ticks.size());
    }
    return 0;
}
