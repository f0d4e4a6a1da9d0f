/*
 * Gives the option-window tests a shared base: a TestRig holding the shared state, services,
 * message boxes and simulated radio; file dialogs and a user driver bound to that rig; and the
 * window, created only on the first open(). The constructor prepares the state before any window
 * exists: tone tables, option offsets, handshake bytes, 128 channels, a 400 to 471 MHz band, and a
 * radio with byteMicros set to zero. Tests then drive controls through pickItem and typeOver and
 * read the whole window back with controlState. Comparing two controlState results shows whether a
 * save, load, read or write changed anything.
 */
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

// Members are initialised in declaration order, so rig is built before dialogs and user, which
// take its services and state.
struct OptionFixture : ::testing::Test {
    support::TestRig rig;
    common::FileDialogs dialogs{rig.services, rig.state};
    UserDriver user{rig.services};
    // Empty until open() is called; a test calls reset() on it to make the next open() build a new
    // window.
    std::unique_ptr<frm_option> w;

    OptionFixture() {
        common::BuildToneTables(rig.state);
        common::InitOptionOffsets(rig.state);
        // Copies the handshake bytes one at a time into the state's array, with the source's size
        // as the bound.
        for (std::size_t i = 0; i < radiolink::kHandshakeBytes.size(); ++i)
            rig.state.HandshakeBytes[i] = radiolink::kHandshakeBytes[i];
        rig.state.ChannelCount = 128;
        rig.state.BandLowMHz = 400;
        rig.state.BandHighMHz = 471;
        rig.radio.byteMicros = 0;
    }

    frm_option& open() {
        // Builds the window only once, so a later open() after Close reloads the same object;
        // load() runs on every call.
        if (!w) w = std::make_unique<frm_option>(rig.services, rig.state, rig.link, dialogs);
        w->load();
        return *w;
    }

    // Rows 0..11 of the window's image, 16 values each.
    Rows imageRows(int first = 0, int last = 11) const {
        // first and last are inclusive, so the defaults copy all 12 image rows, each converted to
        // ints.
        Rows out;
        for (int r = first; r <= last; ++r) out.emplace_back(w->image()[r].begin(), w->image()[r].end());
        return out;
    }
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> out;
        for (const auto& b : rig.boxes.boxes) out.push_back(b.text);
        return out;
    }
    // Searches for the exact item text; an absent item records a non-fatal failure and returns -1,
    // which pickItem still passes on to the user driver.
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
        // Steps the clock 100 ms at a time while the engine reports a transfer under way, stopping
        // at ms (60 s by default). It then advances one more 100 ms so that work queued at the end
        // of the transfer also runs.
        for (long t = 0; t < ms && w->engine.underWay(); t += 100) rig.advanceMs(100);
        rig.advanceMs(100);
    }
};

inline std::vector<platform::ComboBox*> allLists(frm_option& f) {
    // Lists the 43 combo boxes whose state controlState records, hidden ones included.
    return {&f.Combo_tot,      &f.Combo_sql_le,   &f.Combo_vox,      &f.Combo_mdf_a,    &f.Combo_mdf_b,
            &f.Combo_dtmfst,   &f.Combo_save,     &f.Combo_ring,     &f.Combo_sc_rev,   &f.Combo_ptt_id,
            &f.Combo_ptt_lt,   &f.Combo_Band_A,   &f.Combo_txp_a,    &f.Combo_r_ctdcs_a, &f.Combo_t_ctdcs_a,
            &f.Combo_wn_a,     &f.Combo_step_a,   &f.Combo_sft_d_a,  &f.Combo_Offset_A, &f.Combo_Optsig_a,
            &f.Combo_S_info_a, &f.Combo_Spmute_a, &f.Combo_Band_B,   &f.Combo_txp_b,    &f.Combo_r_ctdcs_b,
            &f.Combo_t_ctdcs_b, &f.Combo_wn_b,    &f.Combo_step_b,   &f.Combo_sft_d_b,  &f.Combo_offset_b,
            &f.Combo_OptSig_b, &f.Combo_S_info_b, &f.Combo_Spmute_b, &f.Combo_wt_led,   &f.Combo_rx_led,
            &f.Combo_tx_led,   &f.Combo_abr,      &f.Combo_Tdr_ab,   &f.Combo_voice,    &f.Combo_pf1,
            &f.Combo_pf2,      &f.Combo_scr_a,    &f.Combo_scr_b};
}

// Every value the window holds, hidden controls included.
inline std::vector<std::string> controlState(frm_option& f) {
    std::vector<std::string> out;
    // A decoded CTCSS tone shows as text with no item selected.
    for (auto* list : allLists(f)) {
        // The four tone lists record only their text, because a decoded tone may have no item
        // selected. Every other list also appends "#" and its list index, so text "120" at index 7
        // becomes "120#7".
        const bool tone = list == &f.Combo_r_ctdcs_a || list == &f.Combo_t_ctdcs_a || list == &f.Combo_r_ctdcs_b ||
                          list == &f.Combo_t_ctdcs_b;
        out.push_back(list->text() + (tone ? "" : "#" + std::to_string(list->listIndex())));
    }
    for (auto* box : {&f.Text_Freq_a, &f.Text_Freq_b, &f.Text_menu_pwd, &f.Text_chann_total, &f.Text_pvfo_d0,
                      &f.Text_pvfo_d1, &f.Text_pvfo_t0, &f.Text_pvfo_t1, &f.Text_Range_A, &f.Text_Range_B})
        out.push_back(box->text());
    for (auto* box : {&f.Check_tdr, &f.Check_chann_menu, &f.Check_chann_init, &f.Check_chann_syn, &f.Check_Lock,
                      &f.Check_Autolk, &f.Check_bcl, &f.Check_Beep, &f.Check_ANI, &f.Check_Alarm_Sound,
                      &f.Check_radio, &f.Check_alarm_09old})
        out.push_back(std::to_string(box->value()));
    // Option buttons are recorded as "on" or "off", after the text boxes and the check-box values.
    for (auto* o : {&f.Option_freq, &f.Option_chann, &f.Option_band_a, &f.Option_band_b})
        out.push_back(o->value() ? "on" : "off");
    return out;
}

inline void expectSameState(const std::vector<std::string>& now, const std::vector<std::string>& expected) {
    // A size mismatch stops the test; otherwise each value is compared on its own, so a failure
    // names the index of the value that differs.
    ASSERT_EQ(now.size(), expected.size());
    for (std::size_t i = 0; i < now.size(); ++i) EXPECT_EQ(now[i], expected[i]) << "value " << i;
}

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
