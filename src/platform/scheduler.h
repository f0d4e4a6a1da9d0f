#pragma once
// The one event queue of the program. Timer ticks, serial arrivals and user
// input are queued here and dispatched in order of due time, ties in the
// order they were queued. Tests drive a virtual clock; the shell sets the
// clock from real time before it dispatches, and hands the scheduler that
// real clock so a timer armed inside a handler counts from the moment it
// was armed.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace platform {

// Microseconds: serial bytes take about 1042 us at 9600 baud.
using Micros = std::int64_t;
constexpr Micros msToMicros(std::int64_t ms) { return ms * 1000; }

class Scheduler {
public:
    using EventId = std::uint64_t;
    using Action = std::function<void()>;

    Micros now() const { return now_; }
    std::int64_t nowMs() const { return now_ / 1000; }

    // Queues an action at an absolute due time (never earlier than now).
    EventId post(Micros due, Action action);
    EventId postAfter(Micros delay, Action action) { return post(now_ + delay, std::move(action)); }
    // Removes a queued action; unknown or already run ids are ignored.
    void cancel(EventId id);
    bool pending(EventId id) const;
    bool idle() const { return queue_.empty(); }
    // Due time of the earliest queued action, or -1 when nothing is queued.
    Micros nextDue() const;

    // Virtual clock: runs every action due up to now + delta, then sets the
    // clock to now + delta. Re-entrant, so a modal box may run it too.
    void advance(Micros delta);
    void advanceMs(std::int64_t ms) { advance(msToMicros(ms)); }
    // Runs actions in order until the condition holds (checked before each
    // action) or the clock would pass now + limit. True when it held.
    bool runUntil(const std::function<bool()>& condition, Micros limit);
    // Runs until nothing is queued or the limit is reached.
    void runUntilIdle(Micros limit = msToMicros(3'600'000));

    // Real time: the shell sets the clock, then dispatches what is due.
    void setNow(Micros t) { if (t > now_) now_ = t; }
    // The running program's clock. now() stays at the arrival of the event
    // being handled; a countdown started in its handler must not lose the
    // time the handler has taken so far (opening a slow USB cable, say).
    void setClock(std::function<Micros()> clock) { clock_ = std::move(clock); }
    // The moment it is: the running program's clock, never behind now();
    // under the virtual clock, now().
    Micros clockNow() const {
        if (!clock_) return now_;
        const Micros t = clock_();
        return t > now_ ? t : now_;
    }
    void dispatchDue();
    // Told whenever a new earliest due time appears (the shell re-arms its timer).
    void setWakeHandler(std::function<void(Micros)> wake) { wake_ = std::move(wake); }

private:
    bool runNext(Micros limit);

    struct Key {
        Micros due;
        std::uint64_t seq;
        bool operator<(const Key& o) const { return due != o.due ? due < o.due : seq < o.seq; }
    };
    std::map<Key, Action> queue_;
    std::map<EventId, Key> index_;
    std::uint64_t seq_ = 0;
    Micros now_ = 0;
    std::function<void(Micros)> wake_;
    std::function<Micros()> clock_;
};

}  // namespace platform
