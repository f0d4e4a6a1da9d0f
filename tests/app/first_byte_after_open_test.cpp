// The first byte of every transfer goes out 15 ms after the port has opened,
// however long the open took: a programming cable powered from DTR and RTS
// needs that time to settle, and opening a USB cable can take longer than
// 15 ms by itself. The program runs here as it does in the shell, on a clock
// of its own that goes on while a handler runs, and the ports take their
// time to open on that clock.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/form_setup.h"
#include "app/program.h"
#include "editors/channels/frm_chann.h"
#include "platform/message_box.h"
#include "platform/scheduler.h"
#include "support/sim_radio.h"
#include "support/timed_ports.h"
#include "support/user_driver.h"

namespace {

using platform::Micros;

// A started program whose scheduler reads `clock`, driven the way the
// shell's event loop drives it: wait until the next due time, then run what
// is due.
struct ClockedProgram {
    explicit ClockedProgram(Micros openTakes) {
        scheduler.setClock([this] { return clock; });
        ports.slowOpen = [this, openTakes] { clock += openTakes; };
        program.start();
    }

    app::MDImain& main() { return program.main(); }

    bool runUntil(const std::function<bool()>& done, Micros limit) {
        const Micros end = clock + limit;
        while (!done()) {
            const Micros due = scheduler.nextDue();
            if (due < 0 || due > end) return false;
            if (due > clock) clock = due;
            scheduler.setNow(clock);
            scheduler.dispatchDue();
        }
        return true;
    }

    editors::channels::frm_chann& channelEditor() {
        user.chooseMenu(main().chann_edit);
        auto* w = dynamic_cast<editors::channels::frm_chann*>(main().window(app::windows::frm_chann));
        EXPECT_NE(w, nullptr);
        return *w;
    }

    Micros clock = 0;
    platform::Scheduler scheduler;
    platform::RecordingMessageBoxes boxes{scheduler};
    support::SimRadio radio{scheduler};
    support::TimedPorts ports{radio, [this] { return clock; }};
    app::Program program{scheduler, boxes, ports};
    UserDriver user{scheduler};
};

struct StartCase {
    const char* name;
    std::function<void(ClockedProgram&)> start;
    // Each open the start makes, and whether bytes go out in it.
    std::vector<bool> opens;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

const StartCase kStarts[] = {
    {"channel_read", [](ClockedProgram& p) { p.user.click(p.channelEditor().Command_read); }, {true}},
    {"channel_write", [](ClockedProgram& p) { p.user.click(p.channelEditor().Command_write); }, {true}},
    // Confirm first opens the port to tell at once when it cannot be had,
    // closes it and starts the check, which opens it again.
    {"link_check",
     [](ClockedProgram& p) {
         p.user.chooseMenu(p.main().proc_setup);
         auto* f = dynamic_cast<app::Form_setup*>(p.main().window(app::windows::Form_setup));
         ASSERT_NE(f, nullptr);
         p.user.click(f->option(1));
         p.user.click(f->Command_ok);
     },
     {false, true}},
    // The radio stays silent at first: the retry opens the port again.
    {"retry_after_time_out",
     [](ClockedProgram& p) {
         p.radio.addFault({support::FaultKind::Silence, 1, 1});
         p.user.click(p.channelEditor().Command_read);
     },
     {true, true}},
};

class FirstByteAfterOpen : public ::testing::TestWithParam<std::tuple<StartCase, Micros>> {};

TEST_P(FirstByteAfterOpen, GoesOut15msAfterThePortHasOpened) {
    const auto& [start, openTakes] = GetParam();
    ClockedProgram p(openTakes);
    const Micros before = p.clock;
    ASSERT_NO_FATAL_FAILURE(start.start(p));
    const std::size_t opens = start.opens.size();
    ASSERT_TRUE(p.runUntil([&] { return p.ports.sessions.size() >= opens && p.ports.sessions.back().firstByte >= 0; },
                           30'000'000));
    ASSERT_EQ(p.ports.sessions.size(), opens);
    EXPECT_EQ(p.ports.sessions[0].opened, before + openTakes) << "the first open starts at the click";
    for (std::size_t k = 0; k < opens; ++k) {
        const support::TimedPorts::Session& s = p.ports.sessions[k];
        if (start.opens[k])
            EXPECT_EQ(s.firstByte - s.opened, 15'000) << "open " << k + 1;
        else
            EXPECT_EQ(s.firstByte, -1) << "open " << k + 1;
    }
    EXPECT_EQ(p.boxes.boxes.size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Starts, FirstByteAfterOpen,
                         ::testing::Combine(::testing::ValuesIn(kStarts), ::testing::Values(Micros{0}, Micros{20'000})),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_open_takes_" +
                                    std::to_string(std::get<1>(info.param) / 1000) + "ms";
                         });

}  // namespace
