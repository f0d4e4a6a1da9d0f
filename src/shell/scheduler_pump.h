#pragma once
// Runs the program's scheduler in real time on the Qt event loop: the
// scheduler's clock follows a monotonic clock and a precise single-shot timer
// wakes the loop when the earliest queued action is due. Nested event loops
// (modal boxes) keep it running. Every event the application delivers (input,
// window events, serial notifications, timers) first brings the clock up to
// real time, and a timer armed in a handler reads the real time when it is
// armed, so its countdown starts then, not when the handler began.
#include <functional>
#include <memory>

#include <QElapsedTimer>
#include <QTimer>

#include "platform/scheduler.h"

namespace shell {

class SchedulerPump {
public:
    explicit SchedulerPump(platform::Scheduler& scheduler);
    ~SchedulerPump();
    SchedulerPump(const SchedulerPump&) = delete;
    SchedulerPump& operator=(const SchedulerPump&) = delete;

    platform::Scheduler& scheduler() { return scheduler_; }
    // The real time on the scheduler's time line.
    platform::Micros realNow() const;
    // Moves the scheduler's clock up to the real time.
    void sync() { scheduler_.setNow(realNow()); }
    // Called after each round of dispatching (the renderer catches up there).
    std::function<void()> afterDispatch;

private:
    void rearm();
    void fire();

    platform::Scheduler& scheduler_;
    QElapsedTimer clock_;
    platform::Micros base_;
    QTimer timer_;
    std::unique_ptr<QObject> syncOnEvent_;
};

}  // namespace shell
