#pragma once
// The 2-tone window in the headless world: a fresh shared state with the
// language texts and the period unit, the simulated radio on COM1 answering
// the band opening sequence with the long reply, and a user.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/tables.h"
#include "editors/signalling/frm_2tone.h"
#include "link/access_values.h"
#include "support/test_rig.h"
#include "support/user_driver.h"

namespace two_tone_test {

using editors::signalling::frm_2tone;
using Texts = std::vector<std::string>;

struct TwoToneWorld {
    support::TestRig rig;
    UserDriver user{rig.services};
    std::unique_ptr<frm_2tone> w;

    TwoToneWorld() {
        common::LoadLanguageTexts(rig.state);
        rig.state.TonePeriodUnit = common::kTonePeriodUnit;
        rig.radio.setReplyForm(radiolink::kBandHandshakeBytes, support::ReplyForm::LongIdent);
        rig.radio.byteMicros = 0;
    }

    void english() {
        rig.state.LanguageChinese = false;
        common::LoadLanguageTexts(rig.state);
    }

    frm_2tone& open() {
        if (!w) w = std::make_unique<frm_2tone>(rig.services, rig.state, rig.link);
        w->load();
        return *w;
    }

    // Clicks an encode cell, empties its editor and types.
    void typeEncode(int r, int c, const std::string& text) {
        user.clickCell(w->MSF_Encode, r, c);
        user.selectAll(w->Text_Encode);
        user.key(w->Text_Encode, platform::keys::Delete);
        user.type(w->Text_Encode, text);
    }
    // Clicks a decode cell and picks an item of its list.
    void pickDecode(int r, int c, const std::string& item) {
        user.clickCell(w->MSF_Decode, r, c);
        for (int i = 0; i < w->Combo_Decode.listCount(); ++i) {
            if (w->Combo_Decode.list(i) == item) {
                user.pick(w->Combo_Decode, i);
                return;
            }
        }
        ADD_FAILURE() << "no item " << item << " in the list of column " << c;
    }
    void typeBox(platform::TextBox& box, const std::string& text) {
        user.focus(box);
        user.selectAll(box);
        user.key(box, platform::keys::Delete);
        user.type(box, text);
    }
    void runUntilIdle(long ms = 60000) {
        for (long t = 0; t < ms && w->engine.underWay(); t += 100) rig.advanceMs(100);
        rig.advanceMs(100);
    }

    std::string enc(int r, int c) const { return w->MSF_Encode.textMatrix(r, c); }
    std::string dec(int r, int c) const { return w->MSF_Decode.textMatrix(r, c); }
    Texts decRow(int r) const {
        Texts out;
        for (int c = 1; c <= 12; ++c) out.push_back(dec(r, c));
        return out;
    }
    Texts boxesShown() const { return {w->Text_A.text(), w->Text_B.text(), w->Text_C.text(), w->Text_D.text()}; }
    Texts boxTexts() const {
        Texts out;
        for (const auto& b : rig.boxes.boxes) out.push_back(b.text);
        return out;
    }
    // Everything the window shows of its contents.
    Texts snapshot() const {
        Texts out;
        for (int r = 1; r <= 15; ++r) {
            out.push_back(enc(r, 1));
            out.push_back(enc(r, 2));
            for (const auto& t : decRow(r)) out.push_back(t);
        }
        for (const auto* c : {&w->Combo_Enc_ys1, &w->Combo_Enc_ys2, &w->Combo_enc_ys3, &w->Combo_Dec_Res_Time})
            out.push_back(std::to_string(c->listIndex()) + ":" + c->text());
        for (const auto& t : boxesShown()) out.push_back(t);
        return out;
    }
};

struct TwoToneFixture : ::testing::Test, TwoToneWorld {};

}  // namespace two_tone_test
