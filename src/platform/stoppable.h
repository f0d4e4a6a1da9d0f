#pragma once

namespace platform {

// A part of a form that must fall silent when the form unloads: timers stop,
// serial ports close, so no handler runs on an unloaded form.
class Stoppable {
public:
    virtual ~Stoppable() = default;
    virtual void stop() = 0;
};

}  // namespace platform
