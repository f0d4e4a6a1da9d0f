/*
 * Keeps actions in queue_, ordered by due time and then by sequence number, and index_ maps each
 * id back to its queue key, so cancel and pending need no search. Every run goes through runNext,
 * which takes the earliest action out of both maps before calling it, so the action may post,
 * cancel or run the scheduler again.
 */
#include "platform/scheduler.h"

namespace platform {

Scheduler::EventId Scheduler::post(Micros due, Action action) {
    if (due < now_) due = now_;
    const EventId id = ++seq_;
    const Key key{due, id};
    // Only a new earliest key calls the wake handler; a post tied with the head comes after it by
    // sequence and wakes nothing.
    const bool earliest = queue_.empty() || key < queue_.begin()->first;
    queue_.emplace(key, std::move(action));
    index_.emplace(id, key);
    if (earliest && wake_) wake_(due);
    return id;
}

void Scheduler::cancel(EventId id) {
    auto it = index_.find(id);
    if (it == index_.end()) return;
    queue_.erase(it->second);
    index_.erase(it);
}

bool Scheduler::pending(EventId id) const { return index_.count(id) != 0; }

Micros Scheduler::nextDue() const { return queue_.empty() ? -1 : queue_.begin()->first.due; }

bool Scheduler::runNext(Micros limit) {
    if (queue_.empty()) return false;
    auto it = queue_.begin();
    const Key key = it->first;
    if (key.due > limit) return false;
    Action action = std::move(it->second);
    index_.erase(key.seq);
    queue_.erase(it);
    // Actions are dispatched in due order, so now_ only moves forward.
    if (key.due > now_) now_ = key.due;
    action();
    return true;
}

void Scheduler::advance(Micros delta) {
    const Micros target = now_ + delta;
    while (runNext(target)) {
    }
    if (target > now_) now_ = target;
}

bool Scheduler::runUntil(const std::function<bool()>& condition, Micros limit) {
    const Micros target = now_ + limit;
    for (;;) {
        if (condition()) return true;
        if (!runNext(target)) break;
    }
    if (condition()) return true;
    // When the condition holds, the clock stays at the last action run rather than jumping to the
    // limit.
    if (target > now_) now_ = target;
    return false;
}

void Scheduler::runUntilIdle(Micros limit) {
    const Micros target = now_ + limit;
    while (runNext(target)) {
    }
}

void Scheduler::dispatchDue() {
    while (runNext(now_)) {
    }
}

}  // namespace platform
