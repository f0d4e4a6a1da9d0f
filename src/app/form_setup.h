#pragma once
// The port dialog: chooses the COM port every window opens and, on Confirm,
// has the main window check the link with the radio.
#include <array>

#include "platform/controls.h"
#include "platform/form.h"

namespace common {
struct SharedState;
}

namespace app {

class MDImain;

class Form_setup : public platform::Form {
public:
    explicit Form_setup(MDImain& main);

    platform::Frame Frame1{*this, "Frame1"};
    platform::OptionButton Option1{Frame1, "Option1"};
    platform::OptionButton Option2{Frame1, "Option2"};
    platform::OptionButton Option3{Frame1, "Option3"};
    platform::OptionButton Option4{Frame1, "Option4"};
    platform::OptionButton Option5{Frame1, "Option5"};
    platform::OptionButton Option6{Frame1, "Option6"};
    platform::OptionButton Option7{Frame1, "Option7"};
    platform::OptionButton Option8{Frame1, "Option8"};
    platform::CommandButton Command_ok{*this, "Command_ok"};
    platform::CommandButton Command1{*this, "Command1"};

    // Option button k (1..8) stands for COMk.
    platform::OptionButton& option(int k) { return *options_.at(static_cast<std::size_t>(k - 1)); }

    void Command_ok_Click();
    void Command1_Click();

protected:
    void Form_Load() override;

private:
    MDImain& main_;
    common::SharedState& state_;
    std::array<platform::OptionButton*, 8> options_{&Option1, &Option2, &Option3, &Option4,
                                                    &Option5, &Option6, &Option7, &Option8};
};

}  // namespace app
