#pragma once
// The earlier settings window in the headless world: a fresh shared state
// with the tone list and the start-up band, the file dialogs, the simulated
// radio on COM1 and a user.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/file_dialog.h"
#include "common/tables.h"
#include "editors/options_early/early_settings_window.h"
#include "support/test_rig.h"
#include "support/user_driver.h"

namespace early_test {

using editors::options_early::EarlySettingsWindow;

struct EarlyFixture : ::testing::Test {
    support::TestRig rig;
    common::FileDialogs dialogs{rig.services, rig.state};
    UserDriver user{rig.services};
    std::unique_ptr<EarlySettingsWindow> w;

    EarlyFixture() {
        common::BuildToneTables(rig.state);
        common::InitOptionOffsets(rig.state);
        rig.state.ChannelCount = 128;
        rig.state.BandLowMHz = 400;
        rig.state.BandHighMHz = 471;
        rig.radio.byteMicros = 0;
    }

    EarlySettingsWindow& open(const std::string& name = "frm_Adj_Mod",
                              common::FileOwner owner = common::FileOwner::AdjMod) {
        if (!w) w = std::make_unique<EarlySettingsWindow>(rig.services, rig.state, rig.link, dialogs, name, owner);
        w->load();
        return *w;
    }

    std::vector<std::string> items(const platform::ComboBox& c) const {
        std::vector<std::string> out;
        for (int i = 0; i < c.listCount(); ++i) out.push_back(c.list(i));
        return out;
    }
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> out;
        for (const auto& b : rig.boxes.boxes) out.push_back(b.text);
        return out;
    }
    // Replaces a box's text as a user would, then leaves it for `next`.
    void retype(platform::TextBox& box, const std::string& text, platform::Control& next) {
        user.selectAll(box);
        user.key(box, platform::keys::Delete);
        user.type(box, text);
        user.focus(next);
    }
    void pickItem(platform::ComboBox& combo, const std::string& item) {
        for (int i = 0; i < combo.listCount(); ++i)
            if (combo.list(i) == item) {
                user.pick(combo, i);
                return;
            }
        ADD_FAILURE() << "no item " << item << " in " << combo.name();
    }
    void runUntilIdle(long ms = 60000) {
        for (long t = 0; t < ms && w->engine.underWay(); t += 100) rig.advanceMs(100);
        rig.advanceMs(100);
    }
};

}  // namespace early_test
