/*
 * Runs a transfer by clicking a window's button and timing it until its completion box opens. The
 * constructor hooks the boxes' whileOpen, and assigning it replaces any earlier hook. run() marks
 * the radio's counters, starts the clock, clicks, and spins a 1 ms poll loop until the hook has
 * stopped the clock. It then appends the time, the floor and the count of extra sessions to a
 * Runs, which report() summarises.
 */
#pragma once
// Times a window's transfer over a pty in real time: clicks its button and
// stops the clock when the box that ends the transfer shows; each run is
// kept with its protocol floor (protocol_floor.h).
#include <cstdio>
#include <string>
#include <vector>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/user_input.h"
#include "protocol_floor.h"
#include "shell/renderer.h"
#include "support/sim_radio.h"

namespace bench {

// measured and floors are parallel, with one entry per run.
struct Runs {
    std::vector<double> measured;
    std::vector<double> floors;
    int extraSessions = 0;
};

// "<what> over a pty: median .. ms, protocol floor .. ms, ratio .. (n runs)".
inline void report(const std::string& what, const Runs& r) {
    std::vector<double> ratios;
    // Takes the median of the per-run ratios, not the ratio of the medians: 1200 ms against a 1000
    // ms floor gives 1.2.
    for (std::size_t k = 0; k < r.measured.size(); ++k) ratios.push_back(r.measured[k] / r.floors[k]);
    std::printf("%s over a pty: median %.0f ms, protocol floor %.0f ms, ratio %.3f (%zu runs)%s\n", what.c_str(),
                median(r.measured), median(r.floors), median(ratios), r.measured.size(),
                r.extraSessions > 0 ? " [retries happened]" : "");
}

class TransferClock {
public:
    TransferClock(shell::Renderer& renderer, platform::RecordingMessageBoxes& boxes, support::SimRadio& radio,
                  double firstByteMs, double furtherByteMs)
        : renderer_(renderer), radio_(radio), firstByteMs_(firstByteMs), furtherByteMs_(furtherByteMs) {
        boxes.whileOpen = [this](const platform::ShownBox& box) {
            // Boxes whose text differs from expected_ are ignored, so only the completion box
            // stops the clock.
            if (box.text == expected_) stoppedMs_ = clock_.nsecsElapsed() / 1e6;
        };
    }

    bool run(platform::CommandButton& button, const char* doneText, Runs& into) {
        expected_ = doneText;
        stoppedMs_ = -1;
        // The mark is taken before the click, so the floor counts only this transfer's frames and
        // replies.
        const Mark from = mark(radio_);
        clock_.start();
        renderer_.input([&] { platform::input::click(button); });
        QEventLoop wait;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // Gives up after 600000 ms, which is 10 minutes.
            if (stoppedMs_ >= 0 || clock_.elapsed() > 600000) wait.quit();
        });
        poll.start(1);
        wait.exec();
        if (stoppedMs_ < 0) {
            std::fprintf(stderr, "no completion box for %s\n", doneText);
            return false;
        }
        into.measured.push_back(stoppedMs_);
        into.floors.push_back(floorMs(radio_, from, firstByteMs_, furtherByteMs_));
        // One session per run adds 0, and a retried open adds 1, which is what report() flags.
        into.extraSessions += radio_.sessionCount() - from.sessions - 1;
        return true;
    }

private:
    shell::Renderer& renderer_;
    support::SimRadio& radio_;
    double firstByteMs_;
    double furtherByteMs_;
    QElapsedTimer clock_;
    double stoppedMs_ = -1;
    std::string expected_;
};

}  // namespace bench
