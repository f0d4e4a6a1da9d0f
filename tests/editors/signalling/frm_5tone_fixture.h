#pragma once
// The 5-tone editor in the headless world: a fresh shared state with the
// language texts, the simulated radio on COM1 answering the band opening
// sequence with the long reply, and a user.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/tables.h"
#include "editors/signalling/five_tone_tables.h"
#include "editors/signalling/frm_5tone.h"
#include "link/access_values.h"
#include "support/test_rig.h"
#include "support/user_driver.h"

namespace fivetone_test {

using editors::signalling::frm_5tone;

struct FiveToneFixture : ::testing::Test {
    support::TestRig rig;
    UserDriver user{rig.services};
    std::unique_ptr<frm_5tone> w;

    FiveToneFixture() {
        common::LoadLanguageTexts(rig.state);
        rig.radio.setReplyForm(radiolink::kBandHandshakeBytes, support::ReplyForm::LongIdent);
        // Replies arrive at once: the tests look at order, not at line timing.
        rig.radio.byteMicros = 0;
    }

    void setLanguage(bool chinese) {
        rig.state.LanguageChinese = chinese;
        common::LoadLanguageTexts(rig.state);
    }

    frm_5tone& open() {
        if (!w) w = std::make_unique<frm_5tone>(rig.services, rig.state, rig.link);
        w->load();
        return *w;
    }

    void clickCell(platform::Grid& grid, int r, int c) { user.clickCell(grid, r, c); }
    // Clicks a code cell and types into the text box laid over it, after
    // emptying it.
    void typeCode(platform::Grid& grid, platform::TextBox& box, int r, int c, const std::string& text) {
        clickCell(grid, r, c);
        user.selectAll(box);
        user.key(box, platform::keys::Delete);
        user.type(box, text);
    }
    // Clicks a cell and picks an item of the list laid over it.
    void pickIn(platform::Grid& grid, platform::ComboBox& combo, int r, int c, const std::string& item) {
        clickCell(grid, r, c);
        for (int i = 0; i < combo.listCount(); ++i) {
            if (combo.list(i) == item) {
                user.pick(combo, i);
                return;
            }
        }
        ADD_FAILURE() << "no item " << item << " in the list of column " << c;
    }
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> out;
        for (const auto& b : rig.boxes.boxes) out.push_back(b.text);
        return out;
    }
    std::vector<std::string> items(const platform::ComboBox& combo) const {
        std::vector<std::string> out;
        for (int i = 0; i < combo.listCount(); ++i) out.push_back(combo.list(i));
        return out;
    }
    // The 27 option boxes, frame by frame: display, LED, control, alert, then
    // the five group-call positions.
    std::vector<int> optionBoxes() const {
        std::vector<int> out;
        for (std::size_t i = 0; i < 3; ++i)
            for (const auto* a : {&w->Check_Disp, &w->Check_Led, &w->Check_Kz, &w->Check_Ts, &w->Check_zh0,
                                  &w->Check_zh1, &w->Check_zh2, &w->Check_zh3, &w->Check_zh4})
                out.push_back((*a)[i].value());
        return out;
    }
};

}  // namespace fivetone_test
