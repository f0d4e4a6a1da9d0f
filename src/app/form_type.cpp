#include "app/form_type.h"

#include "app/mdi_main.h"
#include "common/shared_state.h"
#include "platform/vb_text.h"

namespace app {

namespace {
constexpr int kRaiseTwips = 500;
constexpr int kModelCount = 7;
}  // namespace

std::string bandText(int low, int high) { return " " + platform::StrNum(low) + " -- " + platform::StrNum(high); }

Form_type::Form_type(MDImain& main)
    : platform::Form(main.services(), "Form_type", platform::FormKind::TopLevel), main_(main), state_(main.state()) {
    Frame1.setLayoutSlot({0, 0, 1, 2});
    Label1.setLayoutSlot({0, 0, 1, 1});
    Combo_type.setLayoutSlot({0, 1, 1, 1});
    Label2.setLayoutSlot({1, 0, 1, 1});
    Label_band.setLayoutSlot({1, 1, 1, 1});
    Command_enter.setLayoutSlot({1, 0, 1, 1});
    Command_cancel.setLayoutSlot({1, 1, 1, 1});

    Combo_type.onClick = [this] { Combo_type_Click(); };
    Combo_type.onChange = [this] { Combo_type_Change(); };
    Command_enter.onClick = [this] { Command_enter_Click(); };
    Command_cancel.onClick = [this] { Command_cancel_Click(); };
}

void Form_type::Form_Load() {
    if (state_.LanguageChinese) {
        setCaption("机型选择");
        Command_enter.setCaption("确 定");
        Command_cancel.setCaption("取 消");
        Label1.setCaption("机  型");
        Label2.setCaption("频  段");
    } else {
        setCaption("Model Select");
        Command_enter.setCaption("Confirm");
        Command_cancel.setCaption("Cancel");
        Label1.setCaption("Model");
        Label2.setCaption("Band");
    }

    // Sized from the main window's client area; as a window of its own the
    // dialog is placed in screen coordinates.
    const int inner = main_.scaleWidth();
    const int innerHeight = main_.scaleHeight();
    setWidth(inner / 3);
    setHeight(innerHeight / 3);
    setLeft((inner - width()) / 2);
    setTop((innerHeight - height()) / 2 - kRaiseTwips);

    show();

    Combo_type.clear();
    for (int i = 0; i < kModelCount; ++i) Combo_type.addItem(state_.ModelNames[static_cast<std::size_t>(i)]);

    // An entry outside the table leaves nothing chosen and the limits as they are.
    const int entry = state_.BandIndex;
    if (entry < 0 || entry >= kModelCount) return;
    Combo_type.setListIndex(entry);
    showBand(entry);
    v.lastModel = Combo_type.text();
    state_.BandLowMHz = state_.BandLimits[static_cast<std::size_t>(entry)][0];
    state_.BandHighMHz = state_.BandLimits[static_cast<std::size_t>(entry)][1];
}

void Form_type::showBand(int entry) {
    const auto& limits = state_.BandLimits[static_cast<std::size_t>(entry)];
    Label_band.setCaption(bandText(limits[0], limits[1]));
}

void Form_type::Combo_type_Click() {
    const int entry = Combo_type.listIndex();
    if (entry < 0) return;
    showBand(entry);
    v.lastModel = Combo_type.text();
}

void Form_type::Combo_type_Change() {
    // Putting the text back raises Change once more: that one is ours.
    if (v.restoring) return;
    v.restoring = true;
    Combo_type.setFocus();
    Combo_type.setText(v.lastModel);
    // The list forgets its choice when the text changes: choose the entry
    // the text names again, so the choice on screen is the one OK takes.
    if (Combo_type.listIndex() < 0) {
        for (int i = 0; i < Combo_type.listCount(); ++i) {
            if (Combo_type.list(i) == v.lastModel) {
                Combo_type.setListIndex(i);
                break;
            }
        }
    }
    v.restoring = false;
}

void Form_type::Command_enter_Click() {
    const int entry = Combo_type.listIndex();
    // With nothing chosen the current entry stays in force.
    if (entry >= 0 && entry < kModelCount) {
        state_.BandLowMHz = state_.BandLimits[static_cast<std::size_t>(entry)][0];
        state_.BandHighMHz = state_.BandLimits[static_cast<std::size_t>(entry)][1];
        state_.BandIndex = static_cast<std::int16_t>(entry);
    }
    unload();
}

void Form_type::Command_cancel_Click() { unload(); }

}  // namespace app
