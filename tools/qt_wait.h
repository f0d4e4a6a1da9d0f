#pragma once
// Lets the Qt event loop run until a condition holds, for the shell's tests
// and the benchmarks. The limit only keeps a broken run from hanging; nothing
// depends on how fast things happen.
#include <functional>

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace tools {

inline bool waitFor(const std::function<bool()>& condition, int limitMs = 10000) {
    if (condition()) return true;
    QDeadlineTimer deadline(limitMs);
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (condition() || deadline.hasExpired()) loop.quit();
    });
    poll.start();
    loop.exec();
    return condition();
}

}  // namespace tools
