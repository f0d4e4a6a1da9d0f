#pragma once
// The about box: title, ownership, designer and warning texts in the
// language in force when it opens, and a button that starts the system
// information program where the system has one.
#include <cstdint>
#include <deque>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"

namespace common {
struct SharedState;
}

namespace app {

class MDImain;

class frmAbout : public platform::Form {
public:
    explicit frmAbout(MDImain& main);

    platform::PictureBox picIcon{*this, "picIcon"};
    platform::Label lblTitle{*this, "lblTitle"};
    platform::Label lblVersion{*this, "lblVersion"};
    platform::Label lblDescription{*this, "lblDescription"};
    // The etched separator: a grey line over a white one of double width.
    std::deque<platform::Line> Line1;
    platform::Label lblDisclaimer{*this, "lblDisclaimer"};
    platform::CommandButton cmdOK{*this, "cmdOK"};
    platform::CommandButton cmdSysInfo{*this, "cmdSysInfo"};

    void cmdOK_Click();
    void cmdSysInfo_Click();

    // Finds and starts the system information program, or says that it is
    // not available.
    void StartSysInfo();
    // Reads a value of the system's key-value store. `value` becomes the text
    // read (a number as its decimal digits); empty and false when the key or
    // value cannot be read.
    bool GetKeyValue(std::uint32_t root, const std::string& keyPath, const std::string& valueName, std::string& value);

protected:
    void Form_Load() override;

private:
    MDImain& main_;
    common::SharedState& state_;
};

}  // namespace app
