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
    // Armed by its own handler, the countdown keeps the rhythm of the tick
    // being handled; armed anywhere else, it starts now, in real time.
    armAt(nextDue(running_ ? scheduler_.now() - lateness_ : scheduler_.clockNow()));
}

Micros Timer::nextDue(Micros from) const {
    const Micros step = msToMicros(interval_);
    Micros due = from + step;
    const Micros now = scheduler_.now();
    if (step > 0 && due <= now) due += ((now - due) / step + 1) * step;
    return due;
}

void Timer::disarm() {
    if (pending_) scheduler_.cancel(pending_);
    pending_ = 0;
}

void Timer::armAt(Micros due) {
    disarm();
    if (!enabled_ || interval_ <= 0) return;
    due_ = due;
    pending_ = scheduler_.post(due, [this] { tick(); });
}

void Timer::tick() {
    pending_ = 0;
    if (!enabled_) return;
    const Micros due = due_;
    // The next tick of a repeating timer; the handler may re-arm or stop it.
    armAt(nextDue(due));
    if (running_) {
        // The handler waits in a modal box: hold this tick (missed ticks coalesce).
        held_ = true;
        return;
    }
    running_ = true;
    lateness_ = scheduler_.now() - due;
    if (onTimer) onTimer();
    running_ = false;
    lateness_ = 0;
    if (held_ && enabled_) {
        held_ = false;
        armAt(scheduler_.now());
    }
}

}  // namespace platform
