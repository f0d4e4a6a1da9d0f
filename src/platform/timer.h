#pragma once
// The timer control: Interval in ms and Enabled; ticks repeat while enabled.
// A repeating timer keeps its rhythm: each tick is due one interval after
// the previous one was due, however late that one ran, and ticks missed
// while it ran late fold into the one that ran, never come as a burst.
#include <functional>

#include "platform/scheduler.h"
#include "platform/stoppable.h"

namespace platform {

class Timer : public Stoppable {
public:
    explicit Timer(Scheduler& scheduler) : scheduler_(scheduler) {}
    Timer(Scheduler& scheduler, int interval, bool enabled) : scheduler_(scheduler) {
        interval_ = interval;
        setEnabled(enabled);
    }
    ~Timer() override { disarm(); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Assigning Interval, even its present value, restarts the countdown,
    // from the moment of the assignment (Scheduler::clockNow). Assigned by
    // the timer's own handler, the countdown runs from the moment the tick
    // was due rather than from the moment it ran.
    void setInterval(int ms);
    int interval() const { return interval_; }
    // Enabling, even an enabled timer, restarts the countdown; disabling
    // drops a tick that is already due.
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }

    void stop() override { setEnabled(false); }

    std::function<void()> onTimer;

private:
    void restart();
    // The first due time one interval or more after `from` that lies ahead.
    Micros nextDue(Micros from) const;
    void armAt(Micros due);
    void disarm();
    void tick();

    Scheduler& scheduler_;
    int interval_ = 0;
    bool enabled_ = false;
    bool running_ = false;  // the handler is on the stack (inside a modal box)
    bool held_ = false;     // a tick came while it was; delivered once it returns
    Scheduler::EventId pending_ = 0;
    Micros due_ = 0;       // of the armed tick
    Micros lateness_ = 0;  // how late the tick whose handler runs was dispatched
};

}  // namespace platform
