#include "platform/timer.h"

namespace platform {

void Timer::setInterval(int ms) {
    interval_ = ms < 0 ? 0 : ms;
    if (enabled_) restart();
}

void Timer::setEnabled(bool on) {
    enabled_ = on;
    if (on) {
        restart();
    } else {
        disarm();
        held_ = false;
    }
}

void Timer::restart() {
    // A held tick is a tick already due: arming starts the countdown afresh
    // and drops it.
    held_ = false;
    arm(msToMicros(interval_));
}

void Timer::disarm() {
    if (pending_) scheduler_.cancel(pending_);
    pending_ = 0;
}

void Timer::arm(Micros delay) {
    disarm();
    if (!enabled_ || interval_ <= 0) return;
    pending_ = scheduler_.postAfter(delay, [this] { tick(); });
}

void Timer::tick() {
    pending_ = 0;
    if (!enabled_) return;
    // The next tick of a repeating timer; the handler may re-arm or stop it.
    arm(msToMicros(interval_));
    if (running_) {
        // The handler waits in a modal box: hold this tick (missed ticks coalesce).
        held_ = true;
        return;
    }
    running_ = true;
    if (onTimer) onTimer();
    running_ = false;
    if (held_ && enabled_) {
        held_ = false;
        arm(0);
    }
}

}  // namespace platform
