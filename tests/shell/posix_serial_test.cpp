/*
 * Drives shell::PosixSerialBackend through platform::CommControl against a pseudo-terminal. The
 * test holds the pty master as the far device, and the backend opens the slave path as COM1. Each
 * test builds a Station, which is a backend, a port registry and a comm control on one scheduler
 * and pump. It opens the port, then either feeds bytes from the master side or drains what the
 * program wrote, waiting on the Qt loop with waitFor. The tests cover receive events, output order
 * and queuing, the line settings, holding the port against a second station, a forked child or a
 * flock from elsewhere, and opens that must fail.
 */
#include "shell/posix_serial.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <termios.h>

#include <QTemporaryDir>
#include <fstream>

#include "platform/comm_control.h"
#include "platform/errors.h"
#include "pty_pair.h"
#include "qt_wait.h"

namespace {

using platform::Bytes;
using shelltest::PtyPair;
using tools::waitFor;

// COM1 is `path`; no other port exists.
shell::PosixSerialBackend::Resolver comOne(std::optional<std::string> path) {
    // Only port number 1 resolves, to the given path; every other number gives no path. A nullopt
    // `path` makes port 1 unresolvable too, which the missing-device case uses.
    return [path](int port) -> std::optional<std::string> {
        if (port == 1) return path;
        return std::nullopt;
    };
}

// One program's worth of serial plumbing.
struct Station {
    // Members are built in declaration order, so `registry` exists before `comm` is given it;
    // moving `comm` above `registry` would hand it a registry not yet constructed.
    Station(platform::Scheduler& s, shell::SchedulerPump& pump, std::optional<std::string> path)
        : backend(pump, comOne(std::move(path))), comm(s, backend, registry) {}
    shell::PosixSerialBackend backend;
    platform::PortRegistry registry;
    platform::CommControl comm;
};

class PosixSerial : public ::testing::Test {
protected:
    // A failed posix_openpt, grantpt or unlockpt, or no slave name, leaves the pair not ok, and
    // each test then stops before touching a port.
    void SetUp() override { ASSERT_TRUE(pty.ok()); }
    // What the program writes to the device, gathered until at least `count`
    // bytes are in; empty when they do not come.
    Bytes deviceReceives(std::size_t count) {
        Bytes got;
        // Each poll appends the master's non-blocking drain, so bytes split over several reads
        // still add up. On timeout the partial bytes are dropped, and the empty result fails any
        // comparison with a non-empty expectation.
        const bool came = waitFor([&] {
            const Bytes more = pty.drain();
            got.insert(got.end(), more.begin(), more.end());
            return got.size() >= count;
        });
        return came ? got : Bytes{};
    }

    platform::Scheduler scheduler;
    shell::SchedulerPump pump{scheduler};
    PtyPair pty;
};

TEST_F(PosixSerial, ManyBytesInOneReadBecomeOneReceiveEventEach) {
    Station st(scheduler, pump, pty.slavePath());
    std::vector<int> countAtEvent;
    std::vector<int> eventCodes;
    // The handler records inBufferCount at every event. So 200 bytes arriving in one or a few
    // reads must still give counts 1, 2, …, 200: one receive event per byte, not one per read.
    st.comm.onComm = [&] {
        eventCodes.push_back(st.comm.commEvent());
        countAtEvent.push_back(st.comm.inBufferCount());
    };
    st.comm.setPortOpen(true);

    Bytes sent(200);
    // The value is cut to a byte: i = 0 gives 1 and i = 1 gives 8, while i = 37 gives 260, which
    // wraps to 4.
    for (std::size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<std::uint8_t>(i * 7 + 1);
    pty.send(sent);  // one write: the port sees it in one or a few reads
    ASSERT_TRUE(waitFor([&] { return countAtEvent.size() >= sent.size(); }));

    std::vector<int> expectedCounts(sent.size());
    for (std::size_t i = 0; i < sent.size(); ++i) expectedCounts[i] = static_cast<int>(i) + 1;
    EXPECT_EQ(countAtEvent, expectedCounts);
    EXPECT_EQ(eventCodes, std::vector<int>(sent.size(), platform::CommControl::comEvReceive));

    Bytes got;
    // Reading repeats until input() comes back empty, so the check does not depend on how much one
    // call hands over.
    for (Bytes b = st.comm.input(); !b.empty(); b = st.comm.input()) got.insert(got.end(), b.begin(), b.end());
    EXPECT_EQ(got, sent);
}

TEST_F(PosixSerial, BytesKeepComingAfterTheLineWasQuiet) {
    Station st(scheduler, pump, pty.slavePath());
    Bytes got;
    st.comm.onComm = [&] {
        const Bytes b = st.comm.input();
        got.insert(got.end(), b.begin(), b.end());
    };
    st.comm.setPortOpen(true);
    Bytes expected;
    // Burst n is n bytes of value n: 1, then 2 2, then 3 3 3, then 4 4 4 4, which makes 10 bytes
    // in all.
    for (std::uint8_t burst = 1; burst <= 4; ++burst) {
        const Bytes bytes(burst, burst);
        expected.insert(expected.end(), bytes.begin(), bytes.end());
        pty.send(bytes);
        ASSERT_TRUE(waitFor([&] { return got.size() >= expected.size(); })) << "burst " << int(burst);
        // Let the port find the line empty before the next burst.
        QEventLoop idle;
        // The 5 ms pause runs the Qt loop with nothing on the line. The next burst therefore comes
        // after the port has found the line empty, and a port that stopped reading then would lose
        // bursts 2 to 4.
        QTimer::singleShot(5, &idle, &QEventLoop::quit);
        idle.exec();
    }
    EXPECT_EQ(got, expected);
}

TEST_F(PosixSerial, OutputReachesTheDeviceInOrder) {
    Station st(scheduler, pump, pty.slavePath());
    st.comm.setPortOpen(true);
    const Bytes frameA{0x02, 0x50, 0x56, 0x4F, 0x4A, 0x62, 0x02, 0x00};
    const Bytes frameB{0x53, 0x00, 0x40, 0x40};
    st.comm.output(frameA);
    st.comm.output(frameB);
    // Eight and four bytes: the wait is for 12, and they must come as frameA followed by frameB.
    const Bytes got = deviceReceives(frameA.size() + frameB.size());
    Bytes expected = frameA;
    expected.insert(expected.end(), frameB.begin(), frameB.end());
    EXPECT_EQ(got, expected);
}

TEST_F(PosixSerial, OutputLargerThanTheKernelBufferIsQueuedAndAllSent) {
    Station st(scheduler, pump, pty.slavePath());
    st.comm.setPortOpen(true);
    // This is more than the pty takes in without a reader, so output() has to keep the rest queued
    // and send it as the device drains.
    Bytes big(256 * 1024);
    // For i = 0x0102 the value is 0x0102 ^ 0x01 = 0x0103, which is byte 0x03. The pattern shifts
    // with each 256-byte block, so a lost or repeated block shows in the comparison.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i ^ (i >> 8));
    st.comm.output(big);  // returns although nobody reads yet
    EXPECT_EQ(deviceReceives(big.size()), big);
}

TEST_F(PosixSerial, OpensAt9600EightNoneOneRawWithoutFlowControl) {
    Station st(scheduler, pump, pty.slavePath());
    st.comm.setPortOpen(true);
    termios tio{};
    ASSERT_EQ(tcgetattr(pty.master(), &tio), 0);  // a pty master reports its slave's settings
    EXPECT_EQ(cfgetispeed(&tio), static_cast<speed_t>(B9600));
    EXPECT_EQ(cfgetospeed(&tio), static_cast<speed_t>(B9600));
    // Eight data bits; below, no parity, one stop bit and no RTS/CTS. Then no XON/XOFF, no
    // CR-to-NL mapping and no eighth-bit stripping. Then non-canonical input with no echo and no
    // signal keys, and no output processing.
    EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(tio.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    EXPECT_EQ(tio.c_iflag & (IXON | IXOFF | ICRNL | ISTRIP), 0u);
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(tio.c_oflag & OPOST, 0u);
}

TEST_F(PosixSerial, BytesThatLookLikeControlCharactersPassUntouched) {
    Station st(scheduler, pump, pty.slavePath());
    Bytes got;
    st.comm.onComm = [&] {
        const Bytes b = st.comm.input();
        got.insert(got.end(), b.begin(), b.end());
    };
    st.comm.setPortOpen(true);
    // Under the raw settings checked above, none of these bytes may be translated, swallowed or
    // turned into a signal, neither coming in nor going out.
    const Bytes raw{0x0D, 0x0A, 0x03, 0x1A, 0x11, 0x13, 0x7F, 0xFF, 0x00, 0x04};
    pty.send(raw);
    ASSERT_TRUE(waitFor([&] { return got.size() >= raw.size(); }));
    EXPECT_EQ(got, raw);
    const Bytes out{0x0A, 0x0D, 0x11, 0x13, 0x00};
    st.comm.output(out);
    EXPECT_EQ(deviceReceives(out.size()), out);
}

TEST_F(PosixSerial, SecondHolderInThisProcessIsRefusedUntilTheFirstCloses) {
    // Separate port registries: only the operating system's lock stands
    // between the two, as between two programs (and it binds root too).
    Station first(scheduler, pump, pty.slavePath());
    Station second(scheduler, pump, pty.slavePath());
    first.comm.setPortOpen(true);
    // The second open throws and leaves that station closed. Once the first station closes, the
    // same second station opens.
    EXPECT_THROW(second.comm.setPortOpen(true), platform::PlatformError);
    EXPECT_FALSE(second.comm.portOpen());
    first.comm.setPortOpen(false);
    EXPECT_NO_THROW(second.comm.setPortOpen(true));
    EXPECT_TRUE(second.comm.portOpen());
}

TEST_F(PosixSerial, AnotherProcessCannotOpenAHeldPort) {
    Station st(scheduler, pump, pty.slavePath());
    st.comm.setPortOpen(true);
    // The child opens the held slave path directly through PosixSerialDevice::openPath. Exit code
    // 0 means that open failed, as required, and 1 means it succeeded. _exit keeps the child from
    // running the copied test state's destructors.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string error;
        const int fd = shell::PosixSerialDevice::openPath(pty.slavePath(), error);
        _exit(fd < 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the other process opened a port this one holds";
}

TEST_F(PosixSerial, APortLockedByAnotherProgramWillNotOpen) {
    // The slave is opened outside the backend and locked with an exclusive non-blocking flock, as
    // another program would. Closing that descriptor drops the lock, and the same station then
    // opens.
    const int other = ::open(pty.slavePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    Station st(scheduler, pump, pty.slavePath());
    EXPECT_THROW(st.comm.setPortOpen(true), platform::PlatformError);
    ::close(other);
    EXPECT_NO_THROW(st.comm.setPortOpen(true));
}

struct MissingCase {
    const char* what;
    std::optional<std::string> path;
};

class PosixSerialMissing : public ::testing::TestWithParam<MissingCase> {};

TEST_P(PosixSerialMissing, OpeningFailsWithAPlatformError) {
    platform::Scheduler scheduler;
    shell::SchedulerPump pump(scheduler);
    QTemporaryDir dir;
    std::optional<std::string> path = GetParam().path;
    // A "TMP/" path is moved into the temporary directory: "TMP/plain.txt" becomes the directory
    // plus "/plain.txt", since substr(3) keeps the slash. A regular file with text is written
    // there.
    if (path && path->rfind("TMP/", 0) == 0) {
        path = dir.path().toStdString() + path->substr(3);
        std::ofstream(*path) << "not a port";
    }
    Station st(scheduler, pump, path);
    EXPECT_THROW(st.comm.setPortOpen(true), platform::PlatformError) << GetParam().what;
    EXPECT_FALSE(st.comm.portOpen());
    // Even though setPortOpen threw, the registry must not list port 1 as held.
    EXPECT_FALSE(st.registry.held(1)) << "a failed open must not keep the port";
}

// The three cases are: the resolver gives no path, a path where nothing exists, and an ordinary
// file.
INSTANTIATE_TEST_SUITE_P(Table, PosixSerialMissing,
                         ::testing::Values(MissingCase{"no device for the port", std::nullopt},
                                           MissingCase{"the named device does not exist", "/dev/kestra-no-such-port"},
                                           MissingCase{"a plain file is not a serial port", "TMP/plain.txt"}));

}  // namespace
