#include "shell/posix_serial.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "shell/port_names.h"

namespace shell {

namespace {

bool configure(int fd) {
    termios tio{};
    if (tcgetattr(fd, &tio) != 0) return false;
    cfmakeraw(&tio);
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    // With O_NONBLOCK, VMIN 1 makes an empty line read as EAGAIN; VMIN 0
    // would read as 0, which looks like a hang-up.
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    cfsetispeed(&tio, B9600);
    cfsetospeed(&tio, B9600);
    return tcsetattr(fd, TCSANOW, &tio) == 0;
}

}  // namespace

int PosixSerialDevice::openPath(const std::string& path, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = (errno == EBUSY ? "Port already open: " : "Port not found: ") + path + ": " + std::strerror(errno);
        return -1;
    }
    if (!isatty(fd)) {
        ::close(fd);
        error = "Not a serial device: " + path;
        return -1;
    }
    // The kernel's exclusive mode does not bind root, so a lock on the
    // device also keeps out a second holder, in this process or another.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        error = "Port already open: " + path;
        return -1;
    }
    ioctl(fd, TIOCEXCL);
    if (!configure(fd)) {
        error = "Cannot configure " + path + ": " + std::strerror(errno);
        ::close(fd);
        return -1;
    }
    // Programming cables draw their power from DTR and RTS. Some drivers
    // keep the levels of the last user, so raise them explicitly; on a
    // pseudo-terminal this fails, which does no harm.
    int lines = TIOCM_DTR | TIOCM_RTS;
    ioctl(fd, TIOCMBIS, &lines);
    tcflush(fd, TCIFLUSH);
    return fd;
}

PosixSerialDevice::PosixSerialDevice(int fd, platform::ByteSink sink, SchedulerPump& pump)
    : fd_(fd),
      sink_(std::move(sink)),
      pump_(pump),
      readNote_(fd, QSocketNotifier::Read),
      writeNote_(fd, QSocketNotifier::Write) {
    writeNote_.setEnabled(false);
    QObject::connect(&readNote_, &QSocketNotifier::activated, [this] { readable(); });
    QObject::connect(&writeNote_, &QSocketNotifier::activated, [this] { flush(); });
}

PosixSerialDevice::~PosixSerialDevice() {
    readNote_.setEnabled(false);
    writeNote_.setEnabled(false);
    ::close(fd_);  // also releases the lock
}

void PosixSerialDevice::readable() {
    std::uint8_t buf[512];
    for (;;) {
        const ssize_t n = ::read(fd_, buf, sizeof buf);
        if (n > 0) {
            // One notification may carry many bytes: each becomes its own
            // receive event, at the time it was read.
            pump_.sync();
            platform::Scheduler& s = pump_.scheduler();
            for (ssize_t i = 0; i < n; ++i) {
                const std::uint8_t b = buf[i];
                platform::ByteSink sink = sink_;
                s.post(s.now(), [sink, b] { sink(b); });
            }
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        // End of file or a hard error (a cable pulled out): stop listening
        // rather than spin on a descriptor that stays readable.
        readNote_.setEnabled(false);
        return;
    }
}

void PosixSerialDevice::write(const platform::Bytes& bytes) {
    out_.insert(out_.end(), bytes.begin(), bytes.end());
    flush();
}

void PosixSerialDevice::flush() {
    while (!out_.empty()) {
        const std::vector<std::uint8_t> chunk(out_.begin(), out_.begin() + std::min<std::size_t>(out_.size(), 4096));
        const ssize_t n = ::write(fd_, chunk.data(), chunk.size());
        if (n > 0) {
            out_.erase(out_.begin(), out_.begin() + n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            writeNote_.setEnabled(true);
            return;
        }
        // The device is gone: what was queued can never be sent.
        out_.clear();
        break;
    }
    writeNote_.setEnabled(false);
}

PosixSerialBackend::PosixSerialBackend(SchedulerPump& pump, Resolver resolver)
    : pump_(pump), resolver_(std::move(resolver)) {
    if (!resolver_) resolver_ = [](int port) { return resolvePortPath(port); };
}

std::unique_ptr<platform::SerialDevice> PosixSerialBackend::open(int port, platform::ByteSink sink, std::string& error) {
    const std::optional<std::string> path = resolver_(port);
    if (!path) {
        error = "Port not found: COM" + std::to_string(port);
        return nullptr;
    }
    const int fd = PosixSerialDevice::openPath(*path, error);
    if (fd < 0) return nullptr;
    return std::make_unique<PosixSerialDevice>(fd, std::move(sink), pump_);
}

}  // namespace shell
