#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// A run-time error of a control or service (a port that will not open, a
// property set at the wrong moment). Callers that the program expects to
// fail catch it and show its text.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
