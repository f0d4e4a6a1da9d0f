#pragma once
// A serial backend without ports, for shell tests that never open one.
#include <memory>
#include <string>

#include "platform/serial_device.h"

namespace shelltest {

class NoPorts : public platform::SerialBackend {
public:
    std::unique_ptr<platform::SerialDevice> open(int, platform::ByteSink, std::string& error) override {
        error = "no ports in this test";
        return nullptr;
    }
};

}  // namespace shelltest
