/*
 * Env joins a manual scheduler, recording message boxes and a serial backend that always opens
 * into one Services object, plus a UserDriver that acts on it. Callbacks from note() append to the
 * shared log, and take() drains it. TestForm writes each Load, Activate, Unload and QueryUnload
 * into that log and then calls an optional test hook. Members are initialised in declaration
 * order, and each later member uses earlier ones.
 */
#pragma once
// Headless services and an event log for the platform's control and form tests.
#include <memory>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/services.h"
#include "support/user_driver.h"

namespace platform_test {

// Opens every port; the device swallows what is written.
class NullBackend : public platform::SerialBackend {
public:
    class Device : public platform::SerialDevice {
    public:
        // Construction raises the backend's counter and destruction lowers it, so openDevices
        // counts the devices alive right now.
        explicit Device(int& open) : open_(open) { ++open_; }
        ~Device() override { --open_; }
        void write(const platform::Bytes&) override {}

    private:
        // Refers to the backend's counter, so a device must not outlive its NullBackend.
        int& open_;
    };
    // Ignores the port number and sink, never writes the error text, and returns a new device on
    // every call.
    std::unique_ptr<platform::SerialDevice> open(int, platform::ByteSink, std::string&) override {
        return std::make_unique<Device>(openDevices);
    }
    int openDevices = 0;
};

// Keep this member order: boxes needs scheduler, services needs all three before it, and user
// needs services.
struct Env {
    platform::Scheduler scheduler;
    platform::RecordingMessageBoxes boxes{scheduler};
    NullBackend backend;
    platform::Services services{scheduler, boxes, backend};
    UserDriver user{services};
    std::vector<std::string> log;

    // Captures this, so the callback must not outlive the Env; the label is captured by value.
    std::function<void()> note(const std::string& what) {
        return [this, what] { log.push_back(what); };
    }
    // Logs GotFocus/LostFocus of a control as "<name>.Got" / "<name>.Lost".
    void traceFocus(platform::Control& c) {
        c.onGotFocus = note(c.name() + ".Got");
        c.onLostFocus = note(c.name() + ".Lost");
    }
    // Swapping leaves the log empty, so each check sees only the events since the previous take.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }
};

using Log = std::vector<std::string>;

}  // namespace platform_test

namespace platform_test {

// A window whose hooks a test fills in.
class TestForm : public platform::Form {
public:
    TestForm(Env& env, std::string name, platform::FormKind kind = platform::FormKind::MdiChild)
        : Form(env.services, std::move(name), kind), env_(env) {}

    std::function<void()> onLoad, onUnload;
    std::function<void(bool&)> onQueryUnload;
    // When false, Activate leaves no entry, which shortens the logs that tests compare.
    bool logActivate = true;
    // Counts resetFormState calls; the reload test expects none at unload and one at the next
    // show.
    int resets = 0;

protected:
    // The entry goes in before the hook runs, so anything the hook raises is logged after
    // "<name>.Load".
    void Form_Load() override {
        env_.log.push_back(name() + ".Load");
        if (onLoad) onLoad();
    }
    void Form_Activate() override {
        if (logActivate) env_.log.push_back(name() + ".Activate");
    }
    void Form_Unload() override {
        env_.log.push_back(name() + ".Unload");
        if (onUnload) onUnload();
    }
    // The hook may set cancel after the entry is logged; the form reads cancel after this returns.
    void Form_QueryUnload(bool& cancel) override {
        env_.log.push_back(name() + ".QueryUnload");
        if (onQueryUnload) onQueryUnload(cancel);
    }
    void resetFormState() override { ++resets; }

private:
    // The Env must outlive the form.
    Env& env_;
};

}  // namespace platform_test
