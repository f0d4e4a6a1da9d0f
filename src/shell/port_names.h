#pragma once
// Which device stands behind COMn. KESTRA_COM<n> names any path (a pty
// included, since pseudo-terminals never show up in device lists); otherwise
// COMn is the n-th serial device present, USB adapters first.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace shell {

struct SerialCandidate {
    std::string name;     // as in /dev, e.g. "ttyUSB0"
    bool present = true;  // false for a legacy UART node with no chip behind it
};

// Orders the candidates (ttyUSB*, then ttyACM*, then ttyS*, each by number),
// drops absent ones and names that are not serial devices.
std::vector<std::string> orderSerialDevices(const std::vector<SerialCandidate>& candidates);

// `env` looks up an environment variable (nullopt when unset or empty).
std::optional<std::string> resolvePortPath(int port,
                                           const std::function<std::optional<std::string>(const std::string&)>& env,
                                           const std::vector<SerialCandidate>& candidates);

// The same against the real environment, /dev and /sys.
std::optional<std::string> resolvePortPath(int port);
std::vector<SerialCandidate> scanSerialCandidates();

}  // namespace shell
