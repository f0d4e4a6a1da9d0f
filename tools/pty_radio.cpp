/*
 * Joins a simulated radio to a pseudo-terminal so that a program opening the slave path talks to
 * it as if to a serial port. The constructor opens the master side without blocking, makes the
 * slave raw, and opens the radio's device on port 1. From then on, two paths carry the bytes. Each
 * byte the device emits goes through toProgram onto the master. A read notifier on the master
 * calls fromProgram, which drains whatever the program wrote into the device. ok() holds only when
 * every step, the device included, succeeded.
 */
#include "pty_radio.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tools {

PtyRadio::PtyRadio(support::SimRadio& radio, shell::SchedulerPump& pump) : pump_(pump) {
    // Non-blocking, so the read loop in fromProgram ends on an empty line instead of stalling the
    // event loop, and a full line makes writes fail with EAGAIN.
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0 || !ptsname(master_)) {
        error_ = std::string("cannot create a pseudo-terminal: ") + std::strerror(errno);
        return;
    }
    slavePath_ = ptsname(master_);
    // Raw from the start, so nothing the radio sends is echoed or altered
    // before the program has opened and set up its side.
    slave_ = ::open(slavePath_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios tio{};
    if (slave_ < 0 || tcgetattr(slave_, &tio) != 0) {
        error_ = "cannot open " + slavePath_ + ": " + std::strerror(errno);
        return;
    }
    cfmakeraw(&tio);
    tcsetattr(slave_, TCSANOW, &tio);

    // A failure leaves device_ null and its message in error_, so ok() is false and no notifier is
    // created.
    device_ = radio.open(1, [this](std::uint8_t b) { toProgram(b); }, error_);
    if (!device_) return;
    readNote_ = std::make_unique<QSocketNotifier>(master_, QSocketNotifier::Read);
    QObject::connect(readNote_.get(), &QSocketNotifier::activated, [this] { fromProgram(); });
}

PtyRadio::~PtyRadio() {
    // The notifier and device go first, so no callback can reach a master descriptor that is
    // already closed.
    readNote_.reset();
    device_.reset();
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
}

void PtyRadio::fromProgram() {
    std::uint8_t buf[512];
    for (;;) {
        const ssize_t n = ::read(master_, buf, sizeof buf);
        if (n > 0) {
            pump_.sync();
            device_->write(platform::Bytes(buf, buf + n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // Zero bytes, EAGAIN or any other error ends the drain until the next notification.
        return;
    }
}

void PtyRadio::toProgram(std::uint8_t byte) {
    for (;;) {
        if (::write(master_, &byte, 1) == 1) return;
        if (errno == EINTR) continue;
        if (errno != EAGAIN) return;
        // The program is not reading and the line is full: wait a little.
        pollfd p{master_, POLLOUT, 0};
        // Waits at most 100 ms for room; on a timeout or error the byte is dropped.
        if (poll(&p, 1, 100) <= 0) return;
    }
}

}  // namespace tools
