#include "shell/scheduler_pump.h"

#include <chrono>
#include <thread>

#include <QCoreApplication>
#include <QEvent>

namespace shell {

namespace {

// Qt's timers count whole milliseconds and may wake late by a fraction of
// one: the pump asks to be woken this much early and sleeps the rest.
constexpr platform::Micros kWakeEarly = 1500;

// An application-wide filter that sees each event before its receiver does.
class SyncOnEvent : public QObject {
public:
    explicit SyncOnEvent(SchedulerPump& pump) : pump_(pump) {}

protected:
    bool eventFilter(QObject*, QEvent*) override {
        pump_.sync();
        return false;
    }

private:
    SchedulerPump& pump_;
};

}  // namespace

SchedulerPump::SchedulerPump(platform::Scheduler& scheduler) : scheduler_(scheduler), base_(scheduler.now()) {
    clock_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { fire(); });
    scheduler_.setWakeHandler([this](platform::Micros) { rearm(); });
    scheduler_.setClock([this] { return realNow(); });
    if (QCoreApplication* app = QCoreApplication::instance()) {
        syncOnEvent_ = std::make_unique<SyncOnEvent>(*this);
        app->installEventFilter(syncOnEvent_.get());
    }
    rearm();
}

SchedulerPump::~SchedulerPump() {
    scheduler_.setWakeHandler(nullptr);
    scheduler_.setClock(nullptr);
}

platform::Micros SchedulerPump::realNow() const { return base_ + clock_.nsecsElapsed() / 1000; }

void SchedulerPump::rearm() {
    const platform::Micros due = scheduler_.nextDue();
    if (due < 0) {
        timer_.stop();
        return;
    }
    const platform::Micros wait = due - realNow();
    const int ms = wait <= kWakeEarly ? 0 : static_cast<int>((wait - kWakeEarly) / 1000);
    timer_.start(ms);
}

void SchedulerPump::fire() {
    // Nothing runs before its due time: the last fraction of a millisecond
    // is slept here, precisely, rather than left to the next timer round.
    const platform::Micros due = scheduler_.nextDue();
    const platform::Micros wait = due < 0 ? 0 : due - realNow();
    if (wait > 2 * kWakeEarly) {
        rearm();
        return;
    }
    if (wait > 0) std::this_thread::sleep_for(std::chrono::microseconds(wait));
    sync();
    // An action may open a modal box, whose nested event loop must go on
    // dispatching: keep the timer armed until the actions are done.
    timer_.start(0);
    scheduler_.dispatchDue();
    rearm();
    if (afterDispatch) afterDispatch();
}

}  // namespace shell
