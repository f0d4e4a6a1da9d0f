#pragma once
// Timing an editor's transfer over a pseudo-terminal in real time against
// the protocol's floor: the pacing of every frame the program sends (the
// first byte 15 ms after the frame starts, each further byte the window's
// pacing later) plus the radio's reply time (its latency and 1.042 ms a byte
// for every identification, read reply and acknowledgement). A byte's own
// time on the line towards the radio is left out of the floor. Also the
// pause from a port's open to a transfer's first byte.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <QElapsedTimer>

#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/user_input.h"
#include "qt_wait.h"
#include "shell/renderer.h"
#include "support/sim_radio.h"
#include "support/timed_ports.h"

namespace bench {

struct Mark {
    std::size_t frames;
    std::size_t delivered;
    int replies;
    int writeFrames;
    int sessions;
};

inline Mark mark(const support::SimRadio& radio) {
    return {radio.frames.size(), radio.delivered.size(), radio.replyCount(), radio.writeFrameCount(),
            radio.sessionCount()};
}

// The floor of what the radio saw since `from`. The first read request of a
// session is paced from its leading acknowledgement; the acknowledgement
// before each later request leaves at once when a reply is complete.
inline double floorMs(const support::SimRadio& radio, const Mark& from, double furtherByteMs) {
    constexpr double kFirstByteMs = 15;
    double ms = 0;
    bool firstRequest = true;
    for (std::size_t k = from.frames; k < radio.frames.size(); ++k) {
        const support::FrameRecord& f = radio.frames[k];
        std::size_t paced = 0;
        switch (f.kind) {
            case support::FrameKind::Opening:
                paced = f.bytes.size();
                firstRequest = true;
                break;
            case support::FrameKind::ReadRequest:
                paced = firstRequest ? f.bytes.size() : 4;
                firstRequest = false;
                break;
            case support::FrameKind::Write:
            case support::FrameKind::EmptyRecord: paced = f.bytes.size(); break;
            default: break;
        }
        if (paced > 0) ms += kFirstByteMs + furtherByteMs * static_cast<double>(paced - 1);
    }
    const int answers = (radio.replyCount() - from.replies) + (radio.writeFrameCount() - from.writeFrames);
    const auto bytes = static_cast<double>(radio.delivered.size() - from.delivered);
    ms += answers * (radio.latency / 1000.0) + bytes * (radio.byteMicros / 1000.0);
    return ms;
}

struct Result {
    std::vector<double> measured;
    std::vector<double> floors;
    int extraSessions = 0;

    static double median(std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
    double medianRatio() const {
        std::vector<double> ratios;
        for (std::size_t k = 0; k < measured.size(); ++k) ratios.push_back(measured[k] / floors[k]);
        return median(ratios);
    }
    // "median M ms, protocol floor F ms, ratio R (n runs)".
    void print(const std::string& what) const {
        std::printf("%s: median %.0f ms, protocol floor %.0f ms, ratio %.3f (%zu runs)%s\n", what.c_str(),
                    median(measured), median(floors), medianRatio(), measured.size(),
                    extraSessions > 0 ? " [retries happened]" : "");
    }
};

// Presses a button and times the transfer until the box that ends it.
class TransferClock {
public:
    TransferClock(shell::Renderer& renderer, platform::RecordingMessageBoxes& boxes, const support::SimRadio& radio)
        : renderer_(renderer), radio_(radio) {
        boxes.whileOpen = [this](const platform::ShownBox& box) {
            if (box.text == expected_) stoppedMs_ = clock_.nsecsElapsed() / 1e6;
        };
    }

    bool run(platform::CommandButton& button, const char* doneText, double furtherByteMs, Result& into) {
        expected_ = doneText;
        stoppedMs_ = -1;
        const Mark from = mark(radio_);
        clock_.start();
        renderer_.input([&] { platform::input::click(button); });
        if (!tools::waitFor([this] { return stoppedMs_ >= 0; }, 600000)) {
            std::fprintf(stderr, "no completion box for %s\n", doneText);
            return false;
        }
        into.measured.push_back(stoppedMs_);
        into.floors.push_back(floorMs(radio_, from, furtherByteMs));
        into.extraSessions += radio_.sessionCount() - from.sessions - 1;
        return true;
    }

private:
    shell::Renderer& renderer_;
    const support::SimRadio& radio_;
    QElapsedTimer clock_;
    double stoppedMs_ = -1;
    std::string expected_;
};

// The pause before each transfer's first byte: from the port's open
// returning (DTR and RTS raised, the last thing an open does) to the first
// byte written, in ms, for the opens from `from` on that sent anything. A
// programming cable powered from DTR and RTS needs 15 ms there.
inline void addFirstByteGaps(const support::TimedPorts& ports, std::size_t from, std::vector<double>& into) {
    for (std::size_t k = from; k < ports.sessions.size(); ++k) {
        const support::TimedPorts::Session& s = ports.sessions[k];
        if (s.firstByte >= 0) into.push_back(static_cast<double>(s.firstByte - s.opened) / 1000.0);
    }
}

inline void printFirstByteGaps(const std::string& what, std::vector<double> gaps) {
    if (gaps.empty()) return;
    std::sort(gaps.begin(), gaps.end());
    std::printf("%s: port open (DTR/RTS up) to first byte: minimum %.2f ms, median %.2f ms (%zu runs)\n", what.c_str(),
                gaps.front(), gaps[gaps.size() / 2], gaps.size());
}

}  // namespace bench
