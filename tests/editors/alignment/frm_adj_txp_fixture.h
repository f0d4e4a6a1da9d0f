#pragma once
// The alignment editor in the headless world: a fresh shared state with the
// alignment table as start-up leaves it, the file dialogs, the simulated
// radio on COM1 and a user.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/file_dialog.h"
#include "common/tables.h"
#include "editors/alignment/frm_adj_txp.h"
#include "support/test_rig.h"
#include "support/user_driver.h"

namespace adj_test {

using editors::alignment::frm_Adj_Txp;
using Table = common::Grid<std::int16_t, 17, 17>;

struct AdjFixture : ::testing::Test {
    support::TestRig rig;
    common::FileDialogs dialogs{rig.services, rig.state};
    UserDriver user{rig.services};
    std::unique_ptr<frm_Adj_Txp> w;

    AdjFixture() {
        rig.state.ChannelCount = 128;
        common::FillAlignmentDefaults(rig.state);
        for (std::size_t r = 0; r < 16; ++r)
            for (std::size_t c = 0; c < 16; ++c) rig.state.AlignmentTable[r][c] = rig.state.AlignmentDefaults[r][c];
        // Replies arrive at once: the tests look at order, not at line timing.
        rig.radio.byteMicros = 0;
    }

    frm_Adj_Txp& open() {
        if (!w) w = std::make_unique<frm_Adj_Txp>(rig.services, rig.state, rig.link, dialogs);
        w->load();
        return *w;
    }

    std::int16_t& cell(int row, int col) { return rig.state.AlignmentTable[row][col]; }
    Table& table() { return rig.state.AlignmentTable; }
    std::string box(int band, int point) { return w->valueBox(band, point).text(); }
    // Empties a value box as a person would, then types.
    void retype(int band, int point, const std::string& text) {
        auto& b = w->valueBox(band, point);
        user.selectAll(b);
        user.key(b, platform::keys::Delete);
        user.type(b, text);
    }
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> out;
        for (const auto& b : rig.boxes.boxes) out.push_back(b.text);
        return out;
    }
    // Runs the clock until the transfer is over, its retry pauses included.
    void runUntilIdle(long ms = 60000) {
        for (long t = 0; t < ms && w->engine.underWay(); t += 100) rig.advanceMs(100);
        rig.advanceMs(100);
    }
};

}  // namespace adj_test
