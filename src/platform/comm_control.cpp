/*
 * Opens and closes one serial port through a backend and reserves the port number in a shared
 * registry, so only one control can hold it at a time. Received bytes go into a bounded buffer
 * that input() hands out one byte at a time. Each byte raises one event to onComm. The device
 * callback and deferred events capture a weak lifetime token and a session number, so calls that
 * arrive after close or destruction do nothing. Events raised while a handler is still running are
 * held, then re-posted through the scheduler one per turn.
 */
#include "platform/comm_control.h"

#include <algorithm>

#include "platform/errors.h"

namespace platform {

// A linear list of held port numbers; the held() check keeps each number in it at most once.
bool PortRegistry::tryAcquire(int port) {
    if (held(port)) return false;
    held_.push_back(port);
    return true;
}

// Releasing a port that is not held leaves the list unchanged.
void PortRegistry::release(int port) { held_.erase(std::remove(held_.begin(), held_.end(), port), held_.end()); }

bool PortRegistry::held(int port) const { return std::find(held_.begin(), held_.end(), port) != held_.end(); }

CommControl::~CommControl() {
    // Only an open control holds a registry entry, so a control that was never opened releases
    // nothing.
    if (device_) {
        device_.reset();
        registry_.release(port_);
    }
}

void CommControl::setCommPort(int port) {
    if (device_) throw PlatformError("Port already open");
    // Port numbers run from 1 to 16; anything else throws before port_ changes.
    if (port < 1 || port > 16) throw PlatformError("Invalid port number");
    port_ = port;
}

void CommControl::setPortOpen(bool open) {
    if (!open) {
        if (!device_) return;
        device_.reset();
        registry_.release(port_);
        buffer_.clear();
        // Clearing held_ also drops events that were waiting for a running handler.
        held_.clear();
        ++session_;  // events queued for bytes of the closed session are dropped
        return;
    }
    if (device_) throw PlatformError("Port already open");
    // The registry catches a port already held by another control; both cases report the same
    // error.
    if (!registry_.tryAcquire(port_)) throw PlatformError("Port already open");
    std::string error;
    std::weak_ptr<bool> life = life_;
    // The session number is bumped before open, so the callback captures the new number and any
    // byte tagged with an older session is ignored.
    const unsigned session = ++session_;
    auto device = backend_.open(
        port_,
        [this, life, session](std::uint8_t b) {
            if (!life.expired() && session == session_) receive(b);
        },
        error);
    if (!device) {
        // The reservation is undone on failure, so the port can be tried again.
        registry_.release(port_);
        throw PlatformError(error.empty() ? "Port not found" : error);
    }
    device_ = std::move(device);
}

void CommControl::setInBufferCount(int n) {
    if (n == 0) buffer_.clear();
}

Bytes CommControl::input() {
    if (!device_) throw PlatformError("Operation not valid: port is closed");
    if (buffer_.empty()) return {};
    Bytes out{buffer_.front()};
    buffer_.pop_front();
    return out;
}

void CommControl::output(const Bytes& bytes) {
    if (!device_) throw PlatformError("Operation not valid: port is closed");
    device_->write(bytes);
}

void CommControl::receive(std::uint8_t byte) {
    if (!device_) return;
    // Once the buffer holds InBufferSize bytes (1024 by default), the 1025th byte is dropped and
    // RxOver is raised instead of Receive.
    if (static_cast<int>(buffer_.size()) >= InBufferSize) {
        raise(comEventRxOver);
        return;
    }
    buffer_.push_back(byte);
    raise(comEvReceive);
}

void CommControl::raise(int event) {
    // While a handler runs, nested raises are only queued; this keeps onComm from re-entering
    // itself.
    if (running_) {
        held_.push_back(event);
        return;
    }
    std::weak_ptr<bool> life = life_;
    running_ = true;
    event_ = event;
    if (onComm) onComm();
    if (life.expired()) return;  // the control went away inside its handler
    running_ = false;
    if (!held_.empty()) {
        // Deliver what arrived while the handler waited, one event each.
        const int next = held_.front();
        held_.pop_front();
        const unsigned session = session_;
        // The post has a zero delay, so it runs on a later turn; that raise posts the next held
        // event in turn.
        scheduler_.postAfter(0, [this, life, session, next] {
            if (!life.expired() && session == session_) raise(next);
        });
    }
}

}  // namespace platform
