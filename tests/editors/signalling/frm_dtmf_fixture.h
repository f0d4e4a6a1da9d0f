#pragma once
// The DTMF editor in the headless world: a fresh shared state, the file
// dialogs, the simulated radio on COM1, a clock at second 0 and a user.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/file_dialog.h"
#include "editors/signalling/frm_dtmf.h"
#include "support/test_rig.h"
#include "support/user_driver.h"

namespace dtmf_test {

using editors::signalling::frm_dtmf;
using Texts = std::vector<std::string>;

struct DtmfFixture : ::testing::Test {
    support::TestRig rig;
    common::FileDialogs dialogs{rig.services, rig.state};
    UserDriver user{rig.services};
    std::unique_ptr<frm_dtmf> w;
    int second = 0;

    DtmfFixture() {
        rig.services.clockSeconds = [this] { return second; };
        rig.radio.byteMicros = 0;
    }

    frm_dtmf& open() {
        if (!w) w = std::make_unique<frm_dtmf>(rig.services, rig.state, rig.link, dialogs);
        w->load();
        return *w;
    }

    std::string cell(int r) const { return w->MSF_Encode.textMatrix(r, 1); }
    // Clicks a code cell, empties the editor laid over it and types.
    void typeIntoCell(int r, const std::string& text) {
        user.clickCell(w->MSF_Encode, r, 1);
        user.selectAll(w->Text_Encode);
        user.key(w->Text_Encode, platform::keys::Delete);
        user.type(w->Text_Encode, text);
    }
    // Replaces a code box's text as a person does.
    void retype(platform::TextBox& box, const std::string& text) {
        user.focus(box);
        user.selectAll(box);
        user.key(box, platform::keys::Delete);
        user.type(box, text);
    }
    Texts boxTexts() const {
        Texts out;
        for (const auto& b : rig.boxes.boxes) out.push_back(b.text);
        return out;
    }
    void runUntilIdle(long ms = 60000) {
        for (long t = 0; t < ms && w->engine.underWay(); t += 100) rig.advanceMs(100);
        rig.advanceMs(100);
    }
};

// The records of the defaults at second 0.
inline std::vector<std::vector<int>> defaultRecords() {
    std::vector<std::vector<int>> r(29, std::vector<int>(16, 255));
    r[0] = {2, 0, 2, 0, 2, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    r[14] = {3, 0, 3, 0, 3, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    for (int k = 16; k <= 23; ++k) r[static_cast<std::size_t>(k)] = std::vector<int>(16, 0);
    r[24] = {0, 5, 9, 255, 255, 0, 8, 6, 255, 255, 0, 4, 1, 255, 255, 0};
    r[25] = {0, 6, 8, 255, 255, 0, 9, 2, 255, 255, 0, 3, 5, 255, 255, 1};
    r[26] = {4, 6, 1, 5, 3, 7, 1, 8, 2, 4, 8, 0, 8, 255, 255, 2};
    r[27] = {31, 3, 3, 3, 11, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    return r;
}

inline std::vector<std::vector<int>> imageRecords(const frm_dtmf& w, int count = 29) {
    std::vector<std::vector<int>> out;
    for (int k = 0; k < count; ++k)
        out.emplace_back(w.WriteImage()[static_cast<std::size_t>(k)].begin(),
                         w.WriteImage()[static_cast<std::size_t>(k)].end());
    return out;
}

}  // namespace dtmf_test
