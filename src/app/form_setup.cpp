#include "app/form_setup.h"

#include <string>

#include "app/mdi_main.h"
#include "common/shared_state.h"

namespace app {

namespace {
// The dialog sits this far above the middle of the main window.
constexpr int kRaiseTwips = 500;
}  // namespace

Form_setup::Form_setup(MDImain& main)
    : platform::Form(main.services(), "Form_setup", platform::FormKind::MdiChild), main_(main), state_(main.state()) {
    // Two columns of four ports in the frame, the buttons under it.
    Frame1.setLayoutSlot({0, 0, 1, 2});
    for (int k = 1; k <= 8; ++k) {
        option(k).setCaption("COM" + std::to_string(k));
        option(k).setLayoutSlot({(k - 1) % 4, (k - 1) / 4, 1, 1});
    }
    Command_ok.setLayoutSlot({1, 0, 1, 1});
    Command1.setLayoutSlot({1, 1, 1, 1});

    Command_ok.onClick = [this] { Command_ok_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
}

void Form_setup::Form_Load() {
    if (state_.LanguageChinese) {
        setCaption("通讯端口设置");
        Frame1.setCaption("端口设置");
        Command_ok.setCaption("确 定");
        Command1.setCaption("取 消");
    } else {
        setCaption("Communication Port Setup");
        Frame1.setCaption("Port Setup");
        Command_ok.setCaption("Confirm");
        Command1.setCaption("Cancel");
    }

    const int inner = main_.scaleWidth();
    const int innerHeight = main_.scaleHeight();
    const int w = inner / 3;
    const int h = innerHeight / 3;
    move((inner - w) / 2, (innerHeight - h) / 2 - kRaiseTwips, w, h);

    show();

    for (platform::OptionButton* o : options_) o->setValue(false);
    if (state_.CommPortNumber >= 1 && state_.CommPortNumber <= 8) option(state_.CommPortNumber).setValue(true);
}

void Form_setup::Command_ok_Click() {
    for (int k = 1; k <= 8; ++k)
        if (option(k).value()) state_.CommPortNumber = static_cast<std::int16_t>(k);
    main_.StatusBar1.panel(3).setText("COM" + std::to_string(state_.CommPortNumber));

    // Opening first tells the user at once when the port cannot be had; the
    // check then closes it again and starts afresh.
    main_.linkCheck.OpenCommPort();
    if (!state_.PortOpenFailed) {
        main_.linkCheck.RestartLinkCheck();
        unload();
    }
}

void Form_setup::Command1_Click() { unload(); }

}  // namespace app
