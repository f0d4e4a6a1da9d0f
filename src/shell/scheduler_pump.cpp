#include "shell/scheduler_pump.h"

namespace shell {

SchedulerPump::SchedulerPump(platform::Scheduler& scheduler) : scheduler_(scheduler), base_(scheduler.now()) {
    clock_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { fire(); });
    scheduler_.setWakeHandler([this](platform::Micros) { rearm(); });
    rearm();
}

SchedulerPump::~SchedulerPump() { scheduler_.setWakeHandler(nullptr); }

platform::Micros SchedulerPump::realNow() const { return base_ + clock_.nsecsElapsed() / 1000; }

void SchedulerPump::rearm() {
    const platform::Micros due = scheduler_.nextDue();
    if (due < 0) {
        timer_.stop();
        return;
    }
    const platform::Micros wait = due - realNow();
    // Round up: a wake before the due time would only spin.
    const int ms = wait <= 0 ? 0 : static_cast<int>((wait + 999) / 1000);
    timer_.start(ms);
}

void SchedulerPump::fire() {
    sync();
    // An action may open a modal box, whose nested event loop must go on
    // dispatching: keep the timer armed until the actions are done.
    timer_.start(0);
    scheduler_.dispatchDue();
    rearm();
    if (afterDispatch) afterDispatch();
}

}  // namespace shell
