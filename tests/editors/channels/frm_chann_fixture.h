#pragma once
// The channel editor in the headless world: a fresh shared state with the
// tone list, the file dialogs, the simulated radio on COM1 and a user.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/file_dialog.h"
#include "common/tables.h"
#include "editors/channels/frm_chann.h"
#include "support/test_rig.h"
#include "support/user_driver.h"

namespace chann_test {

using editors::channels::frm_chann;

struct ChannFixture : ::testing::Test {
    support::TestRig rig;
    common::FileDialogs dialogs{rig.services, rig.state};
    UserDriver user{rig.services};
    std::unique_ptr<frm_chann> w;

    ChannFixture() {
        common::BuildToneTables(rig.state);
        rig.state.ChannelCount = 128;
        rig.state.BandLowMHz = 400;
        rig.state.BandHighMHz = 471;
        // Replies arrive at once: the tests look at order, not at line timing.
        rig.radio.byteMicros = 0;
    }

    frm_chann& open() {
        if (!w) w = std::make_unique<frm_chann>(rig.services, rig.state, rig.link, dialogs);
        w->load();
        return *w;
    }

    // A person clicks a cell of the grid.
    void clickCell(int r, int c) {
        user.gesture([this, r, c] { w->MSF_Chann.userPress(r, c); });
    }
    // Clicks the cell, deletes the text of the editor laid over it and types.
    void typeInto(int r, int c, const std::string& text) {
        clickCell(r, c);
        user.selectAll(w->Text_Edit);
        user.key(w->Text_Edit, platform::keys::Delete);
        user.type(w->Text_Edit, text);
    }
    // Leaves the edited cell by clicking the row's label.
    void leaveTo(int r) { clickCell(r, 0); }
    // Clicks the cell and picks an item of the list editor.
    void pickIn(int r, int c, const std::string& item) {
        clickCell(r, c);
        for (int i = 0; i < w->Combo_edit.listCount(); ++i) {
            if (w->Combo_edit.list(i) == item) {
                user.pick(w->Combo_edit, i);
                return;
            }
        }
        ADD_FAILURE() << "no item " << item << " in the list of column " << c;
    }

    std::string cell(int r, int c) const { return w->MSF_Chann.textMatrix(r, c); }
    std::vector<std::string> row(int r) const {
        std::vector<std::string> out;
        for (int c = 1; c <= 14; ++c) out.push_back(cell(r, c));
        return out;
    }
    void setRow(int r, const std::vector<std::string>& texts) {
        for (std::size_t c = 0; c < texts.size(); ++c) w->MSF_Chann.setTextMatrix(r, static_cast<int>(c) + 1, texts[c]);
    }
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> out;
        for (const auto& b : rig.boxes.boxes) out.push_back(b.text);
        return out;
    }
};

// A filled VHF channel with every setting at its default.
inline std::vector<std::string> vhfChannel(const std::string& rx = "145.00000", const std::string& tx = "145.00000") {
    return {"VHF", rx, tx, "OFF", "OFF", "HIGH", "W", "OFF", "OFF", "QT", "OFF", "ON", "1", ""};
}

}  // namespace chann_test
