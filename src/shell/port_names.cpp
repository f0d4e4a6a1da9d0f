/*
 * Maps a COM port number to a device path. A non-empty KESTRA_COM<n> variable wins. Otherwise /dev
 * is scanned for ttyUSB, ttyACM and ttyS names, and ttyS nodes without a chip are marked absent
 * from sysfs. The present devices are then ordered and counted from 1. The three-argument
 * resolvePortPath takes the environment lookup and the candidates as inputs, and the one-argument
 * form feeds it getenv and the live scan.
 */
#include "shell/port_names.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace shell {

namespace {

struct Family {
    const char* prefix;
    int rank;
};
// Rank sets the order between families: USB adapters, then ACM devices, then built-in UARTs.
constexpr Family families[] = {{"ttyUSB", 0}, {"ttyACM", 1}, {"ttyS", 2}};

// Rank and number of a serial device name, or nullopt for anything else.
std::optional<std::pair<int, long>> classify(const std::string& name) {
    for (const Family& f : families) {
        const std::string prefix = f.prefix;
        // The size test requires at least one character after the prefix, so a bare "ttyUSB" is
        // not a device.
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string digits = name.substr(prefix.size());
        // The first matching prefix decides: "ttyUSBx" is rejected outright, not tried against
        // later families. Six digits at most keeps std::stol within range.
        if (digits.size() > 6 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        return std::make_pair(f.rank, std::stol(digits));
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> orderSerialDevices(const std::vector<SerialCandidate>& candidates) {
    struct Entry {
        int rank;
        long number;
        std::string name;
    };
    std::vector<Entry> entries;
    for (const SerialCandidate& c : candidates) {
        if (!c.present) continue;
        if (auto key = classify(c.name)) entries.push_back({key->first, key->second, c.name});
    }
    // For example, ttyS0, ttyACM0, ttyUSB1 and ttyUSB0 sort to ttyUSB0, ttyUSB1, ttyACM0, ttyS0.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.number < b.number;
    });
    std::vector<std::string> names;
    for (const Entry& e : entries) names.push_back(e.name);
    return names;
}

std::optional<std::string> resolvePortPath(int port,
                                           const std::function<std::optional<std::string>(const std::string&)>& env,
                                           const std::vector<SerialCandidate>& candidates) {
    if (port < 1) return std::nullopt;
    // The variable is taken as given, without checking that the path exists.
    if (auto path = env("KESTRA_COM" + std::to_string(port))) return path;
    const std::vector<std::string> names = orderSerialDevices(candidates);
    // With two present devices, port 3 finds none, and port 1 maps to names[0].
    if (static_cast<std::size_t>(port) > names.size()) return std::nullopt;
    return "/dev/" + names[static_cast<std::size_t>(port) - 1];
}

std::vector<SerialCandidate> scanSerialCandidates() {
    namespace fs = std::filesystem;
    std::vector<SerialCandidate> out;
    std::error_code ec;
    // An error ends the scan and keeps what was found so far; an unreadable /dev yields an empty
    // list.
    for (fs::directory_iterator it("/dev", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!classify(name)) continue;
        SerialCandidate c{name, true};
        // The kernel keeps ttyS nodes for UARTs that are not there; their
        // sysfs type is 0 (unknown).
        if (name.rfind("ttyS", 0) == 0) {
            std::ifstream type("/sys/class/tty/" + name + "/type");
            int t = -1;
            // If the type file cannot be read, the node stays marked present.
            if (type >> t) c.present = t != 0;
        }
        out.push_back(c);
    }
    return out;
}

std::optional<std::string> resolvePortPath(int port) {
    auto env = [](const std::string& name) -> std::optional<std::string> {
        const char* v = std::getenv(name.c_str());
        if (!v || !*v) return std::nullopt;
        return std::string(v);
    };
    return resolvePortPath(port, env, scanSerialCandidates());
}

}  // namespace shell
