#pragma once
// The protocol floor of a transfer over a pty: the pacing of every frame the
// program sends (the first byte after `firstByteMs`, each further one after
// `furtherByteMs`) plus the radio's reply time (its latency and its byte time
// for every identification, read reply and acknowledgement). A byte's own
// time on the line towards the radio is left out of the floor.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "support/sim_radio.h"

namespace bench {

// What the radio had seen when a transfer started.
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
inline double floorMs(const support::SimRadio& radio, const Mark& from, double firstByteMs, double furtherByteMs) {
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
        if (paced > 0) ms += firstByteMs + furtherByteMs * static_cast<double>(paced - 1);
    }
    const int answers = (radio.replyCount() - from.replies) + (radio.writeFrameCount() - from.writeFrames);
    const auto bytes = static_cast<double>(radio.delivered.size() - from.delivered);
    ms += answers * (radio.latency / 1000.0) + bytes * (radio.byteMicros / 1000.0);
    return ms;
}

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace bench
