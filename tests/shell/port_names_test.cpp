/*
 * Checks shell::resolvePortPath, which turns a COM number into a device path, against a table of
 * cases. Each case gives an environment map, a list of tty candidates with a flag, a port number
 * and the expected path or none. As the table shows, an override variable KESTRA_COMn wins for its
 * own port even with no devices. Otherwise port n is the n-th accepted device, ordered USB
 * adapters, then ACM, then ttyS, each by numeric suffix, with flagged-off and non-serial names
 * skipped. Port 0, or a port past the last device, gives no path.
 */
#include "shell/port_names.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using shell::SerialCandidate;

struct NamingCase {
    const char* what;
    std::map<std::string, std::string> env;
    std::vector<SerialCandidate> devices;
    int port;
    std::optional<std::string> expected;
};

class PortNaming : public ::testing::TestWithParam<NamingCase> {};

TEST_P(PortNaming, ResolvesComNumberToDevice) {
    const NamingCase& c = GetParam();
    // Stands in for the process environment: a name not in the case's map yields nullopt.
    auto env = [&](const std::string& name) -> std::optional<std::string> {
        auto it = c.env.find(name);
        if (it == c.env.end()) return std::nullopt;
        return it->second;
    };
    EXPECT_EQ(shell::resolvePortPath(c.port, env, c.devices), c.expected) << c.what;
}

// Eight accepted devices given out of order; the expected order is ttyUSB2, ttyUSB10, ttyACM0,
// ttyACM1, ttyS0, ttyS1, ttyS2, ttyS10, so COM1 to COM8 map to these in turn and COM9 maps to
// nothing.
const std::vector<SerialCandidate> mixed = {
    {"ttyS1", true}, {"ttyACM0", true}, {"ttyS0", true}, {"ttyUSB10", true},
    {"ttyUSB2", true}, {"ttyS10", true}, {"ttyS2", true}, {"ttyACM1", true},
};

INSTANTIATE_TEST_SUITE_P(
    Table, PortNaming,
    ::testing::Values(
        NamingCase{"USB adapters come first, by number not by text", {}, mixed, 1, "/dev/ttyUSB2"},
        NamingCase{"ttyUSB10 after ttyUSB2", {}, mixed, 2, "/dev/ttyUSB10"},
        NamingCase{"then ACM devices", {}, mixed, 3, "/dev/ttyACM0"},
        NamingCase{"ACM by number", {}, mixed, 4, "/dev/ttyACM1"},
        NamingCase{"then built-in UARTs", {}, mixed, 5, "/dev/ttyS0"},
        NamingCase{"ttyS2 before ttyS10", {}, mixed, 7, "/dev/ttyS2"},
        NamingCase{"the last one", {}, mixed, 8, "/dev/ttyS10"},
        NamingCase{"beyond the devices present", {}, mixed, 9, std::nullopt},
        NamingCase{"no devices at all", {}, {}, 1, std::nullopt},
        NamingCase{"port 0 is no port", {}, mixed, 0, std::nullopt},
        NamingCase{"a UART node with no chip is skipped",
                   {},
                   {{"ttyS0", false}, {"ttyS1", true}},
                   1,
                   "/dev/ttyS1"},
        NamingCase{"other tty names are not serial ports",
                   {},
                   {{"tty1", true}, {"ttyprintk", true}, {"ttySx", true}, {"ttyS", true}, {"ttyUSB0", true}},
                   1,
                   "/dev/ttyUSB0"},
        NamingCase{"the override takes any path, a pty included",
                   {{"KESTRA_COM1", "/dev/pts/7"}},
                   mixed,
                   1,
                   "/dev/pts/7"},
        NamingCase{"the override applies to its own port only",
                   {{"KESTRA_COM3", "/tmp/radio"}},
                   mixed,
                   2,
                   "/dev/ttyUSB10"},
        NamingCase{"an override needs no device list", {{"KESTRA_COM8", "/dev/ttyS0"}}, {}, 8, "/dev/ttyS0"}));

}  // namespace
