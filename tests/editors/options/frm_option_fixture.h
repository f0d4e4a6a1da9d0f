#pragma once
// The settings editor in the headless world: a fresh shared state with the
// tone list and the start-up bands, the file dialogs, the simulated radio on
// COM1 and a user.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/file_dialog.h"
#include "common/tables.h"
#include "editors/options/frm_option.h"
#include "link/access_values.h"
#include "support/test_rig.h"
#include "support/user_driver.h"

namespace option_test {

using editors::options::frm_option;
using Bytes = platform::Bytes;
using Rows = std::vector<std::vector<int>>;

struct OptionFixture : ::testing::Test {
    support::TestRig rig;
    common::FileDialogs dialogs{rig.services, rig.state};
    UserDriver user{rig.services};
    std::unique_ptr<frm_option> w;

    OptionFixture() {
        common::BuildToneTables(rig.state);
        common::InitOptionOffsets(rig.state);
        for (std::size_t i = 0; i < radiolink::kHandshakeBytes.size(); ++i)
            rig.state.HandshakeBytes[i] = radiolink::kHandshakeBytes[i];
        rig.state.ChannelCount = 128;
        rig.state.BandLowMHz = 400;
        rig.state.BandHighMHz = 471;
        rig.radio.byteMicros = 0;
    }

    frm_option& open() {
        if (!w) w = std::make_unique<frm_option>(rig.services, rig.state, rig.link, dialogs);
        w->load();
        return *w;
    }

    // Rows 0..11 of the window's image, 16 values each.
    Rows imageRows(int first = 0, int last = 11) const {
        Rows out;
        for (int r = first; r <= last; ++r) out.emplace_back(w->image()[r].begin(), w->image()[r].end());
        return out;
    }
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> out;
        for (const auto& b : rig.boxes.boxes) out.push_back(b.text);
        return out;
    }
    int indexOf(const platform::ComboBox& list, const std::string& item) const {
        for (int i = 0; i < list.listCount(); ++i)
            if (list.list(i) == item) return i;
        ADD_FAILURE() << "no item " << item << " in " << list.name();
        return -1;
    }
    void pickItem(platform::ComboBox& list, const std::string& item) { user.pick(list, indexOf(list, item)); }
    // Selects the box's text and types over it.
    void typeOver(platform::TextEditControl& box, const std::string& text) {
        user.selectAll(box);
        user.key(box, platform::keys::Delete);
        user.type(box, text);
    }
    void runUntilIdle(long ms = 60000) {
        for (long t = 0; t < ms && w->engine.underWay(); t += 100) rig.advanceMs(100);
        rig.advanceMs(100);
    }
};

// The rows a fresh window writes (start-up bands, 128 channels).
inline const Rows kDefaultRows{
    {5, 0, 0, 1, 0, 3, 0, 3, 0, 0, 0, 0, 0, 0, 3, 1},
    {1, 0, 0, 0, 5, 1, 0, 0, 0, 10, 2, 1, 0, 0, 0, 0},
    {0, 0, 3, 1, 2, 0, 0, 0, 0, 0, 27, 0, 0, 0, 128, 5},
    {8, 3, 1, 6, 0, 4, 0, 4, 112, 4, 0, 4, 112, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 1, 3, 6, 0, 2, 5, 0, 0},
    {0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 48, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 6, 2, 5, 0, 0},
    {0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 48, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

}  // namespace option_test
