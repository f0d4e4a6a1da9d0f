#pragma once
// The model dialog: picks one entry of the model and band table, shows its
// band limits, and on OK makes it the current entry.
#include <string>

#include "platform/controls.h"
#include "platform/form.h"

namespace common {
struct SharedState;
}

namespace app {

class MDImain;

// " 400 --  471" with the leading blank: each number after its sign position.
std::string bandText(int low, int high);

class Form_type : public platform::Form {
public:
    explicit Form_type(MDImain& main);

    platform::Frame Frame1{*this, "Frame1"};
    platform::Label Label1{Frame1, "Label1"};
    platform::ComboBox Combo_type{Frame1, "Combo_type"};
    platform::Label Label2{Frame1, "Label2"};
    platform::Label Label_band{Frame1, "Label_band"};
    platform::CommandButton Command_enter{*this, "Command_enter"};
    platform::CommandButton Command_cancel{*this, "Command_cancel"};

    void Combo_type_Click();
    void Combo_type_Change();
    void Command_enter_Click();
    void Command_cancel_Click();

protected:
    void Form_Load() override;
    void resetFormState() override { v = {}; }

private:
    struct Vars {
        std::string lastModel;  // the text of the last chosen model
        bool restoring = false;
    } v;

    void showBand(int entry);

    MDImain& main_;
    common::SharedState& state_;
};

}  // namespace app
