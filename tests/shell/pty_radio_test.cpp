// The simulated radio on a pseudo-terminal, reached through the real serial
// port: the path a developer uses with the simulator program.
#include "pty_radio.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/comm_control.h"
#include "qt_wait.h"
#include "shell/posix_serial.h"

namespace {

using platform::Bytes;
using tools::waitFor;

// One table row: a label for failure messages, an index into radio.openings, and whether a block
// read follows the identification.
struct Exchange {
    const char* what;
    std::size_t opening;  // which configured opening sequence
    bool withRead;        // then read one block
};

// The program's end: a serial port control on the radio's pty through the
// real backend, gathering what comes in.
struct ProgramPort {
    // The resolver ignores the port number and always gives the radio's pty path.
    ProgramPort(platform::Scheduler& scheduler, shell::SchedulerPump& pump, const std::string& path)
        : backend(pump, [path](int) { return path; }), comm(scheduler, backend, registry) {
        // Each receive event appends the input to `got`, so the tests wait on got's size instead
        // of on events.
        comm.onComm = [this] {
            const Bytes b = comm.input();
            got.insert(got.end(), b.begin(), b.end());
        };
    }
    // `registry` is declared before `comm` so it is constructed by the time `comm` is given it.
    shell::PosixSerialBackend backend;
    platform::PortRegistry registry;
    platform::CommControl comm;
    Bytes got;
};

class PtyRadioExchange : public ::testing::TestWithParam<Exchange> {};

TEST_P(PtyRadioExchange, TheRadioAnswersOverARealPort) {
    platform::Scheduler scheduler;
    shell::SchedulerPump pump(scheduler);
    support::SimRadio radio(scheduler);
    radio.latency = 2000;
    // The memory is filled with i * 13 cut to a byte (i = 20 gives 260, which wraps to 4), so a
    // block read does not come back as uniform bytes.
    for (std::size_t i = 0; i < radio.memory.size(); ++i) radio.memory[i] = static_cast<std::uint8_t>(i * 13);
    tools::PtyRadio pty(radio, pump);
    ASSERT_TRUE(pty.ok()) << pty.error();
    ProgramPort port(scheduler, pump, pty.slavePath());
    port.comm.setPortOpen(true);

    const auto& opening = radio.openings.at(GetParam().opening);
    port.comm.output(Bytes(opening.bytes.begin(), opening.bytes.end()));
    const Bytes ident = radio.identReply(opening.form);
    // On timeout the message reports how many bytes the radio received and delivered, and in how
    // many sessions, to tell a silent radio from a lost reply.
    ASSERT_TRUE(waitFor([&] { return port.got.size() >= ident.size(); }))
        << GetParam().what << ": the radio received " << radio.received.size() << ", delivered "
        << radio.delivered.size() << " in " << radio.sessionCount() << " sessions";
    EXPECT_EQ(port.got, ident);

    if (GetParam().withRead) {
        // Clearing first makes the comparison hold only the block reply, not the identification
        // before it.
        port.got.clear();
        port.comm.output(Bytes{0x06, 0x53, 0x12, 0x40, 0x40});
        const Bytes block = radio.readReply(0x1240);
        ASSERT_TRUE(waitFor([&] { return port.got.size() >= block.size(); }));
        EXPECT_EQ(port.got, block);
    }
    port.comm.setPortOpen(false);
}

INSTANTIATE_TEST_SUITE_P(Table, PtyRadioExchange,
                         ::testing::Values(Exchange{"plain identification", 0, false},
                                           Exchange{"band identification", 1, false},
                                           Exchange{"identification, then a block read", 0, true}));

TEST(PtyRadio, ThePortCanBeClosedAndOpenedAgain) {
    platform::Scheduler scheduler;
    shell::SchedulerPump pump(scheduler);
    support::SimRadio radio(scheduler);
    tools::PtyRadio pty(radio, pump);
    ASSERT_TRUE(pty.ok()) << pty.error();
    ProgramPort port(scheduler, pump, pty.slavePath());
    const auto& opening = radio.openings.at(0);
    const Bytes ident = radio.identReply(opening.form);
    // Three rounds of open, exchange and close on one ProgramPort. `got` is cleared each round, so
    // every reopen must yield a whole fresh identification reply.
    for (int round = 0; round < 3; ++round) {
        port.got.clear();
        port.comm.setPortOpen(true);
        port.comm.output(Bytes(opening.bytes.begin(), opening.bytes.end()));
        ASSERT_TRUE(waitFor([&] { return port.got.size() >= ident.size(); })) << "round " << round;
        EXPECT_EQ(port.got, ident);
        port.comm.setPortOpen(false);
    }
}

}  // namespace
