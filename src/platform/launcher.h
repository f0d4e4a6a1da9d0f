#pragma once
// Starting another program by its full file name, with its window shown
// normally and given the focus.
#include <functional>
#include <string>
#include <vector>

namespace platform {

class Launcher {
public:
    virtual ~Launcher() = default;
    // False when the program could not be started.
    virtual bool start(const std::string& program) = 0;
};

// The program's own launcher on a platform that offers nothing to start.
class NullLauncher : public Launcher {
public:
    bool start(const std::string&) override { return false; }
};

// The headless fake: records every request and starts what `canStart`
// accepts (nothing by default).
class RecordingLauncher : public Launcher {
public:
    bool start(const std::string& program) override {
        requests.push_back(program);
        const bool ok = canStart && canStart(program);
        if (ok) started.push_back(program);
        return ok;
    }
    std::function<bool(const std::string&)> canStart;
    std::vector<std::string> requests;
    std::vector<std::string> started;
};

}  // namespace platform
