#pragma once
// The FM editor in the headless world: a fresh shared state, the file
// dialogs, the simulated radio on COM1 and a user.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/file_dialog.h"
#include "editors/fm/frm_fm.h"
#include "support/test_rig.h"
#include "support/user_driver.h"

namespace fm_test {

using editors::fm::frm_FM;

struct FmFixture : ::testing::Test {
    support::TestRig rig;
    common::FileDialogs dialogs{rig.services, rig.state};
    UserDriver user{rig.services};
    std::unique_ptr<frm_FM> w;

    FmFixture() { rig.radio.byteMicros = 0; }

    frm_FM& open() {
        if (!w) w = std::make_unique<frm_FM>(rig.services, rig.state, rig.link, dialogs);
        w->load();
        return *w;
    }
    // The limits a band-carrying reply of 136 to 174 MHz leaves.
    void reportBand(int low = 136, int high = 174) {
        rig.state.BandALow = rig.state.BandBLow = low;
        rig.state.BandAHigh = rig.state.BandBHigh = high + 1;
    }

    // The radio's band-limit block: 12 digits, then what follows them.
    void putLimitBlock(const std::vector<std::uint8_t>& bytes) {
        std::copy(bytes.begin(), bytes.end(), rig.radio.memory.begin() + 0x3F80);
    }

    void clickCell(int r, int c) {
        user.gesture([this, r, c] { w->MSF_Chann.userPress(r, c); });
    }
    // Clicks the cell, empties the editor laid over it and types.
    void typeInto(int r, int c, const std::string& text) {
        clickCell(r, c);
        user.selectAll(w->Text_Edit);
        user.key(w->Text_Edit, platform::keys::Delete);
        user.type(w->Text_Edit, text);
    }
    // Leaves the edited cell by clicking the row's number.
    void leaveTo(int r) { clickCell(r, 0); }
    void enter(int r, int c, const std::string& text) {
        typeInto(r, c, text);
        leaveTo(r);
    }
    // Types into a limit box (after emptying it) and leaves it for the grid.
    void typeLimit(platform::TextBox& box, const std::string& text) {
        user.selectAll(box);
        user.key(box, platform::keys::Delete);
        user.type(box, text);
        user.focus(w->MSF_Chann);
    }

    std::string cell(int r, int c) const { return w->MSF_Chann.textMatrix(r, c); }
    std::vector<std::string> stations() const {
        std::vector<std::string> out;
        for (int r = 1; r <= 16; ++r) out.push_back(cell(r, 1) + "|" + cell(r, 2));
        return out;
    }
    std::vector<std::string> limits() const {
        return {w->Text_pvfo1_A.text(), w->Text_pvfo2_A.text(), w->Text_pvfo1_B.text(), w->Text_pvfo2_B.text()};
    }
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> out;
        for (const auto& b : rig.boxes.boxes) out.push_back(b.text);
        return out;
    }
};

// The stations the window opens with, as stations() lists them.
inline std::vector<std::string> defaultStations() {
    return {"88.90000|VDNEW", "90.40000|CCTV1", "|", "92.30000|JTZS2", "|", "95.50000|VDBBC", "|", "96.90000|CCTV4", "|",
            "98.30000|FJQX", "|", "103.90000|CCTV6", "|", "100.70000|DNZS3", "|", "105.90000|CCTV9"};
}

}  // namespace fm_test
