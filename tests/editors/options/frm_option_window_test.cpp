// The settings editor through the user driver: captions, lists, defaults,
// interlocks, entry checks and the codec through the controls.
#include <gtest/gtest.h>

#include <set>

#include "frm_option_fixture.h"

namespace option_test {
namespace {

using platform::keys::Return;
using platform::keys::Tab;

// Drives the option window through the simulated user and checks its controls, the shared state in
// rig.state and the message boxes gathered in rig.boxes. Each test opens the window with the
// fixture's open(), then clicks, types and moves focus, or writes image rows directly and calls
// DecodeImage or EncodeImage to test the codec through the controls. The window reads the
// language, ChannelCount and band limits from rig.state when it opens or when Default is clicked,
// so tests set those before open() or before clicking Command_def. EncodeImage writes the VFOs to
// rows 6..9 but DecodeImage reads them from rows 10..13, so round-trip tests copy rows 6..9 four
// rows further on before decoding.
struct OptionWindow : OptionFixture {};

TEST_F(OptionWindow, OpensInChineseWithItsCaptionsListsAndDefaults) {
    auto& f = open();
    // Pins how many lists allLists returns, so the duplicate check in the Default test covers all
    // 43 of them.
    EXPECT_EQ(allLists(f).size(), 43u);
    EXPECT_EQ(f.caption(), "可选参数编辑");
    EXPECT_EQ(f.Command_read.caption(), "读 取");
    EXPECT_EQ(f.Command_write.caption(), "写  入");
    EXPECT_EQ(f.Frame_A.caption(), "Ａ段频率模式");
    EXPECT_EQ(f.Combo_r_ctdcs_a.text(), "关");
    EXPECT_EQ(f.Combo_scr_a.text(), "OFF");
    EXPECT_EQ(f.Combo_Tdr_ab.text(), "OFF");
    EXPECT_TRUE(f.Combo_Tdr_ab.enabled());
    EXPECT_EQ(f.Combo_step_a.text(), "12.50 KHZ");
    EXPECT_EQ(f.Combo_voice.text(), "英语");
    EXPECT_EQ(f.Combo_pf1.text(), "收音");
    EXPECT_EQ(f.Combo_pf2.text(), "报警");
    EXPECT_EQ(f.Text_Freq_a.text(), "136.02500");
    EXPECT_EQ(f.Combo_Band_A.text(), "VHF");
    EXPECT_EQ(f.Text_Range_A.text(), "136 - 174.9950");
    EXPECT_EQ(f.Text_Freq_b.text(), "400.62500");
    EXPECT_EQ(f.Combo_Band_B.text(), "UHF1");
    EXPECT_EQ(f.Text_Range_B.text(), "400 - 470.9950");
    EXPECT_EQ(f.Combo_Offset_A.text(), "00.600");
    EXPECT_EQ(f.Text_chann_total.text(), "128");
    EXPECT_EQ(f.Text_menu_pwd.text(), "583160");
    EXPECT_EQ(f.Text_pvfo_d0.text(), "400");
    EXPECT_EQ(f.Text_pvfo_d1.text(), "470");
    EXPECT_TRUE(f.Option_freq.value());
    EXPECT_TRUE(f.Option_band_a.value());
    EXPECT_EQ(f.Check_tdr.value(), 1);
    EXPECT_EQ(f.Check_chann_syn.value(), 0);
    // The extra frames and the old-alarm check start hidden, and the range box is read-only.
    EXPECT_FALSE(f.Frame2.shown());
    EXPECT_FALSE(f.Frame3.shown());
    EXPECT_FALSE(f.Check_alarm_09old.shown());
    EXPECT_FALSE(f.Text_Range_A.enabled());
    EXPECT_FALSE(f.ProgressBar1.visible());
    // Opening with the start-up shared state must raise no message box.
    EXPECT_TRUE(rig.boxes.boxes.empty());
}

TEST_F(OptionWindow, OpensInEnglishWithTheTextsSlips) {
    rig.state.LanguageChinese = false;
    auto& f = open();
    // The English strings are compared character for character, trailing spaces included, so any
    // change to a caption or list item breaks these lines.
    EXPECT_EQ(f.caption(), "Optional Features");
    EXPECT_EQ(f.Option_freq.caption(), "Frequency ");
    EXPECT_EQ(f.Option_band_b.caption(), "B Bans");
    EXPECT_EQ(f.Check_tdr.caption(), "BDR");
    EXPECT_EQ(f.Combo_wn_a.list(1), "NARROR");
    EXPECT_EQ(f.Combo_dtmfst.list(0), "OFF All ");
    EXPECT_EQ(f.Combo_r_ctdcs_b.text(), "OFF");
    EXPECT_EQ(f.Label_Freq_b.caption(), "Frequency");
}

TEST_F(OptionWindow, DefaultRefillsEveryListWithoutDuplicatesInTheLanguageInForce) {
    auto& f = open();
    // Three clicks in a row show that each refill replaces a list's items instead of appending to
    // them; a repeated item would make the set smaller than listCount.
    for (int i = 0; i < 3; ++i) user.click(f.Command_def);
    for (auto* list : allLists(f)) {
        std::set<std::string> items;
        for (int i = 0; i < list->listCount(); ++i) items.insert(list->list(i));
        EXPECT_EQ(static_cast<int>(items.size()), list->listCount()) << list->name();
    }
    // Fixed list sizes: the two tone lists, the offsets and the timeouts.
    EXPECT_EQ(f.Combo_r_ctdcs_b.listCount(), 261);
    EXPECT_EQ(f.Combo_offset_b.listCount(), 2000);
    EXPECT_EQ(f.Combo_tot.listCount(), 40);

    rig.state.LanguageChinese = false;
    user.click(f.Command_def);
    // Default refills list items in the language now set, but the window captions keep the
    // language the window was opened in.
    EXPECT_EQ(f.caption(), "可选参数编辑");  // captions stay
    EXPECT_EQ(f.Combo_txp_a.text(), "HIGH");
    EXPECT_EQ(f.Combo_r_ctdcs_a.list(0), "OFF");
    // Switching back and clicking Default again brings the Chinese items back.
    rig.state.LanguageChinese = true;
    user.click(f.Command_def);
    EXPECT_EQ(f.Combo_txp_a.text(), "高功率");
}

TEST_F(OptionWindow, DefaultSetsTheSharedCountAndTheLimitsFollowTheBandsInForce) {
    auto& f = open();
    // Default overwrites the shared ChannelCount with 128 and fills all four limit boxes from
    // BandLowMHz and BandHighMHz, with the top taken one below BandHighMHz: 175 gives "174".
    rig.state.ChannelCount = 100;
    rig.state.BandLowMHz = 136;
    rig.state.BandHighMHz = 175;
    user.click(f.Command_def);
    EXPECT_EQ(rig.state.ChannelCount, 128);
    EXPECT_EQ(f.Text_chann_total.text(), "128");
    EXPECT_EQ(f.Text_pvfo_d0.text(), "136");
    EXPECT_EQ(f.Text_pvfo_d1.text(), "174");
    EXPECT_EQ(f.Text_pvfo_t0.text(), "136");
    EXPECT_EQ(f.Text_pvfo_t1.text(), "174");
}

TEST_F(OptionWindow, AFreshWindowEncodesTheDefaultRowsInEitherLanguage) {
    for (bool zh : {true, false}) {
        rig.state.LanguageChinese = zh;
        // Destroys the previous window so that open() builds a new one in the language just set.
        w.reset();
        auto& f = open();
        f.EncodeImage();
        // The language changes no encoded byte: both runs must produce the same kDefaultRows.
        EXPECT_EQ(imageRows(), kDefaultRows) << zh;
        // EncodeImage leaves rows 12..15 zero, because it writes the VFOs to rows 6..9.
        for (int r = 12; r < 16; ++r)
            for (int v : f.image()[r]) EXPECT_EQ(v, 0);
    }
}

TEST_F(OptionWindow, SynchronousDisplayClearsDualWatchButNotTheOtherWay) {
    auto& f = open();
    // Turning synchronous display on clears dual watch and disables its band list.
    user.click(f.Check_chann_syn);
    EXPECT_EQ(f.Check_tdr.value(), 0);
    EXPECT_FALSE(f.Combo_Tdr_ab.enabled());
    // Turning dual watch back on re-enables the list but leaves synchronous display set, so the
    // interlock works in one direction only.
    user.click(f.Check_tdr);
    EXPECT_EQ(f.Check_tdr.value(), 1);
    EXPECT_TRUE(f.Combo_Tdr_ab.enabled());
    EXPECT_EQ(f.Check_chann_syn.value(), 1);
}

TEST_F(OptionWindow, TheBandRuleKeepsTheFrequencyInsideTheBand) {
    auto& f = open();
    typeOver(f.Text_Freq_a, "145.525");
    // Leaving the box rewrites the typed text to five decimals.
    user.focus(f.Text_Freq_b);
    EXPECT_EQ(f.Text_Freq_a.text(), "145.52500");
    // A band change moves a frequency that lies outside the new band to that band's low end plus
    // 0.025 MHz, here 400.02500.
    pickItem(f.Combo_Band_A, "UHF1");
    EXPECT_EQ(f.Text_Freq_a.text(), "400.02500");
    EXPECT_EQ(f.Text_Range_A.text(), "400 - 470.9950");
    pickItem(f.Combo_Band_A, "VHF");
    EXPECT_EQ(f.Text_Freq_a.text(), "136.02500");
    // setText runs no handler, so only the band rule that follows judges this text; 174.995 lies
    // inside VHF and stays.
    f.Text_Freq_a.setText("174.99500");
    pickItem(f.Combo_Band_A, "VHF");
    EXPECT_EQ(f.Text_Freq_a.text(), "174.99500");
    // 175 is VHF's excluded top, so it is reset to 136.02500.
    f.Text_Freq_a.setText("175.00000");
    pickItem(f.Combo_Band_A, "VHF");
    EXPECT_EQ(f.Text_Freq_a.text(), "136.02500");
    // An empty frequency is also reset when the band is picked.
    f.Text_Freq_b.setText("");
    pickItem(f.Combo_Band_B, "VHF");
    EXPECT_EQ(f.Text_Freq_b.text(), "136.02500");
}

TEST_F(OptionWindow, TypingIntoAListFallsBackToItsFirstItem) {
    auto& f = open();
    user.focus(f.Combo_tot);
    // "5" matches no timeout item, so the list falls back to index 0, whose text is "15".
    user.type(f.Combo_tot, "5");
    EXPECT_EQ(f.Combo_tot.listIndex(), 0);
    EXPECT_EQ(f.Combo_tot.text(), "15");
    user.focus(f.Combo_Band_B);
    // An unknown band text falls back to VHF, and the range box follows the band.
    user.type(f.Combo_Band_B, "x");
    EXPECT_EQ(f.Combo_Band_B.text(), "VHF");
    EXPECT_EQ(f.Text_Range_B.text(), "136 - 174.9950");
    user.focus(f.Combo_r_ctdcs_a);
    user.type(f.Combo_r_ctdcs_a, "8");
    EXPECT_EQ(f.Combo_r_ctdcs_a.listIndex(), 0);
    // Typing a digit into a tone list leaves ToneKeyTyped unset; the next test shows that Return
    // does set it.
    EXPECT_FALSE(f.ToneKeyTyped);
}

TEST_F(OptionWindow, AnEnterInAToneListDoesNotTurnTheNextDecodedToneOff) {
    auto& f = open();
    user.focus(f.Combo_r_ctdcs_a);
    // Return in the tone list sets ToneKeyTyped; the decode below must still show the stored tone.
    user.key(f.Combo_r_ctdcs_a, Return);
    ASSERT_TRUE(f.ToneKeyTyped);
    f.image()[11][6] = 0x75;  // 88.5 Hz, VFO A receive
    f.image()[11][7] = 0x03;
    f.DecodeImage();
    EXPECT_EQ(f.Combo_r_ctdcs_a.text(), "88.5");
    // Index -1 means the tone shows as plain text because no list item matches it.
    EXPECT_EQ(f.Combo_r_ctdcs_a.listIndex(), -1);
    f.EncodeImage();
    // The text-only tone is encoded back unchanged into parameter row 7.
    EXPECT_EQ(f.image()[7][6], 0x75);
    EXPECT_EQ(f.image()[7][7], 0x03);
}

TEST_F(OptionWindow, TheVfoRowsDecodeThroughTheControls) {
    auto& f = open();
    const std::vector<int> freq{0, 0, 0, 0, 0, 0, 0, 0, 3, 5, 0, 1, 2, 5, 0, 0};
    const std::vector<int> params{0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x75, 0x03,
                                  0x25, 0x00, 0x01, 0x00, 0x1E, 0x21, 0x49, 0xC0};
    // Row 10 holds the frequency digits in cells 8..15 and row 11 the parameters of VFO A.
    std::copy(freq.begin(), freq.end(), f.image()[10].begin());
    std::copy(params.begin(), params.end(), f.image()[11].begin());
    f.DecodeImage();
    EXPECT_EQ(f.Text_Freq_a.text(), "350.12500");
    EXPECT_EQ(f.Combo_Band_A.text(), "UHF0");
    // Decoding the band also sets the range box, here for UHF0.
    EXPECT_EQ(f.Text_Range_A.text(), "350 - 390.9950");
    EXPECT_EQ(f.Combo_Offset_A.listIndex(), 12);
    EXPECT_EQ(f.Combo_r_ctdcs_a.text(), "88.5");
    EXPECT_EQ(f.Combo_r_ctdcs_a.listIndex(), -1);
    EXPECT_EQ(f.Combo_t_ctdcs_a.listIndex(), 87);
    EXPECT_EQ(f.Combo_t_ctdcs_a.text(), "D225N");
    EXPECT_EQ(f.Combo_sft_d_a.listIndex(), 1);
    EXPECT_EQ(f.Combo_S_info_a.listIndex(), 14);
    EXPECT_EQ(f.Combo_Spmute_a.listIndex(), 2);
    EXPECT_EQ(f.Combo_Optsig_a.listIndex(), 1);
    EXPECT_EQ(f.Combo_step_a.listIndex(), 4);
    EXPECT_EQ(f.Combo_scr_a.listIndex(), 8);  // 9 clamped to the last item
    EXPECT_EQ(f.Combo_txp_a.listIndex(), 1);
    EXPECT_EQ(f.Combo_wn_a.listIndex(), 1);
    f.EncodeImage();
    // Cell 14 comes back as 0x48 rather than the 0x49 that was read, because the scrambler is
    // re-encoded from its clamped list index.
    EXPECT_EQ(f.image()[7][14], 0x48);
    EXPECT_EQ(f.image()[7][6], 0x75);
    EXPECT_EQ(f.image()[7][8], 0x25);
}

TEST_F(OptionWindow, OutOfCodingBytesSelectTheLastItemsOrOff) {
    auto& f = open();
    // The high nibble holds the shift; 8 lies past the shift list, so it is clamped to the last
    // item, index 2.
    f.image()[11][12] = 0x8A;  // shift 8 lies past its list
    // Cells 0..5 all at 255 make the offset fall to its last item, 99.950.
    for (int c = 0; c < 6; ++c) f.image()[11][c] = 255;
    // Squelch 200 and PTT-ID delay 0xFF show as their lists' last items, "9" and "30".
    f.image()[0][0] = 200;  // squelch
    f.image()[1][9] = 0xFF;  // PTT-ID delay
    f.image()[11][6] = 230;  // no DCS item; zero high byte
    f.image()[11][8] = 0x00;
    f.image()[11][9] = 0x80;  // 3276.8 Hz: no item, shown as text
    f.DecodeImage();
    // The receive tone with no DCS item falls to index 0, OFF, and is encoded as two zero bytes.
    EXPECT_EQ(f.Combo_r_ctdcs_a.listIndex(), 0);
    // The transmit tone has no list item but is shown as text and encoded back as the same two
    // bytes.
    EXPECT_EQ(f.Combo_t_ctdcs_a.text(), "3276.8");
    EXPECT_EQ(f.Combo_sft_d_a.listIndex(), 2);
    EXPECT_EQ(f.Combo_S_info_a.listIndex(), 10);
    EXPECT_EQ(f.Combo_Offset_A.text(), "99.950");
    EXPECT_EQ(f.Combo_sql_le.text(), "9");
    EXPECT_EQ(f.Combo_ptt_lt.text(), "30");
    f.EncodeImage();
    EXPECT_EQ(f.image()[7][6], 0);
    EXPECT_EQ(f.image()[7][7], 0);
    EXPECT_EQ(f.image()[7][8], 0x00);
    EXPECT_EQ(f.image()[7][9], 0x80);
}

TEST_F(OptionWindow, EncodeThenDecodeWithTheVfoRowsMovedGivesEveryControlBack) {
    auto& f = open();
    pickItem(f.Combo_tot, "300");
    pickItem(f.Combo_sql_le, "2");
    user.click(f.Option_chann);
    user.click(f.Option_band_b);
    user.click(f.Check_Lock);
    user.click(f.Check_radio);
    pickItem(f.Combo_mdf_b, "频率+信道号");
    pickItem(f.Combo_Tdr_ab, "B Band");
    f.Check_alarm_09old.setValue(1);
    f.Combo_scr_b.setListIndex(5);
    pickItem(f.Combo_Band_B, "UHF2");
    f.Text_Freq_b.setText("499.98750");
    pickItem(f.Combo_r_ctdcs_b, "D754I");
    pickItem(f.Combo_t_ctdcs_b, "254.1");
    pickItem(f.Combo_offset_b, "99.950");
    pickItem(f.Combo_txp_b, "低功率");
    f.Text_menu_pwd.setText("012345");
    f.Text_chann_total.setText("64");
    f.Text_pvfo_d0.setText("136");
    // The snapshot is taken after controls were changed through the user and by direct setText, so
    // both paths are covered.
    const auto before = controlState(f);
    f.EncodeImage();
    // Moves the encoded VFO rows to where DecodeImage reads them.
    for (int r = 6; r <= 9; ++r) f.image()[r + 4] = f.image()[r];
    // Default resets every control first, so a control the decoder fails to set would keep its
    // default and differ from the snapshot.
    user.click(f.Command_def);
    f.DecodeImage();
    EXPECT_EQ(controlState(f), before);
}

TEST_F(OptionWindow, ChannelCountChecksOnEveryChangeAndReachesTheSharedCountOnLeaving) {
    auto& f = open();
    user.focus(f.Text_chann_total);
    user.selectAll(f.Text_chann_total);
    // A valid count raises no message and does not reach the shared count while the box keeps
    // focus: it stays 128.
    user.type(f.Text_chann_total, "64");
    EXPECT_TRUE(rig.boxes.boxes.empty());
    EXPECT_EQ(rig.state.ChannelCount, 128);
    // The first Back leaves "6", which is valid; the second empties the box, which brings the
    // message and puts back "128".
    user.key(f.Text_chann_total, platform::keys::Back);
    user.key(f.Text_chann_total, platform::keys::Back);
    ASSERT_EQ(boxTexts(), std::vector<std::string>{"信道数在 1 - 128 之间选择"});
    EXPECT_EQ(rig.boxes.boxes[0].title, "操作提示");
    EXPECT_EQ(f.Text_chann_total.text(), "128");
    user.selectAll(f.Text_chann_total);
    // "12.7" passes the check and stays in the box as typed; leaving the box rounds it to 13 for
    // the shared count.
    user.type(f.Text_chann_total, "12.7");
    user.focus(f.Text_menu_pwd);
    EXPECT_EQ(rig.state.ChannelCount, 13);
    EXPECT_EQ(f.Text_chann_total.text(), "12.7");
}

TEST_F(OptionWindow, ACountFromTheRadioStaysWhenTheWindowIsActivatedAgain) {
    auto& f = open();
    platform::Form other(rig.services, "other");
    other.show();
    auto switchAwayAndBack = [&] {
        user.activate(other);
        user.activate(f);
    };
    // Byte 14 of row 2 holds the channel count.
    f.image()[2][14] = 100;
    f.DecodeImage();
    EXPECT_EQ(f.Text_chann_total.text(), "100");
    switchAwayAndBack();
    // The decoded count survives switching away and back.
    EXPECT_EQ(f.Text_chann_total.text(), "100");
    rig.state.ChannelCount = 50;  // a channel file elsewhere
    switchAwayAndBack();
    // A shared count changed elsewhere while the window was inactive replaces the shown count on
    // activation.
    EXPECT_EQ(f.Text_chann_total.text(), "50");
}

TEST_F(OptionWindow, ACountOutsideOneTo128BringsItsMessageAnd128AndLeavesTheSharedCount) {
    auto& f = open();
    rig.state.ChannelCount = 100;
    // 0 and any byte above 128 are out of range, 255 being the largest a byte can hold.
    for (int byte : {0, 129, 255}) {
        rig.boxes.boxes.clear();
        f.image()[2][14] = byte;
        f.DecodeImage();
        EXPECT_EQ(boxTexts(), std::vector<std::string>{"信道数在 1 - 128 之间选择"}) << byte;
        EXPECT_EQ(f.Text_chann_total.text(), "128") << byte;
        // A rejected count never reaches the shared state.
        EXPECT_EQ(rig.state.ChannelCount, 100) << byte;
    }
}

TEST_F(OptionWindow, OpeningShowsTheSharedCountOrItsMessageWhenOutOfRange) {
    const struct {
        int count;
        const char* shown;
        std::size_t messages;
    } cases[] = {{100, "100", 0}, {0, "128", 1}, {300, "128", 1}};
    for (const auto& c : cases) {
        // Leaving the box on the way to Close sets the shared count.
        if (w) user.click(w->Command_close);
        rig.boxes.boxes.clear();
        // ChannelCount is a 16-bit field, so 300 fits without wrapping.
        rig.state.ChannelCount = static_cast<std::int16_t>(c.count);
        auto& f = open();
        EXPECT_EQ(f.Text_chann_total.text(), c.shown) << c.count;
        EXPECT_EQ(rig.boxes.boxes.size(), c.messages) << c.count;
        // Opening shows the count but never changes the shared value, even when it is out of
        // range.
        EXPECT_EQ(rig.state.ChannelCount, c.count);
    }
}

// Each case stores a frequency with a band value and decodes; the band rule must run even when the
// band list already shows that band. Case one holds 400.125 with VHF and is reset to 136.02500;
// case two, 145.525, stays; case three puts 145.525 under UHF1 on VFO B and is reset to 400.02500;
// case four, 470.995, stays inside 400-471.
TEST_F(OptionWindow, EveryDecodedBandRunsItsRuleAlsoWhenItIsTheBandShown) {
    const struct {
        int frequencyRow;                // 10: VFO A, 12: VFO B
        std::vector<int> digits;         // frequency cells 8..15
        int band;                        // parameter cell 10
        const char* frequency;
        const char* range;
    } cases[] = {{10, {4, 0, 0, 1, 2, 5, 0, 0}, 0, "136.02500", "136 - 174.9950"},
                 {10, {1, 4, 5, 5, 2, 5, 0, 0}, 0, "145.52500", "136 - 174.9950"},
                 {12, {1, 4, 5, 5, 2, 5, 0, 0}, 2, "400.02500", "400 - 470.9950"},
                 {12, {4, 7, 0, 9, 9, 5, 0, 0}, 2, "470.99500", "400 - 470.9950"}};
    auto& f = open();
    // The window's own rows in the read layout: each case changes one VFO.
    f.EncodeImage();
    // Copies the encoded VFO rows to where DecodeImage reads them, so the VFO not changed by a
    // case decodes to its own values.
    for (int r = 6; r <= 9; ++r) f.image()[static_cast<std::size_t>(r + 4)] = f.image()[static_cast<std::size_t>(r)];
    for (const auto& c : cases) {
        auto& freqRow = f.image()[static_cast<std::size_t>(c.frequencyRow)];
        // Clears cells 0..7 so only the case's eight digits in cells 8..15 remain.
        freqRow.fill(0);
        std::copy(c.digits.begin(), c.digits.end(), freqRow.begin() + 8);
        // The band sits in cell 10 of the parameter row just after the frequency row.
        f.image()[static_cast<std::size_t>(c.frequencyRow + 1)][10] = c.band;
        f.DecodeImage();
        const bool a = c.frequencyRow == 10;
        EXPECT_EQ((a ? f.Combo_Band_A : f.Combo_Band_B).listIndex(), c.band);
        EXPECT_EQ((a ? f.Text_Freq_a : f.Text_Freq_b).text(), c.frequency) << c.frequencyRow;
        EXPECT_EQ((a ? f.Text_Range_A : f.Text_Range_B).text(), c.range) << c.frequencyRow;
    }
}

// Below the band the text becomes the low end plus 0.025 MHz (136.02500); above it, the top minus
// 0.375 MHz (174.62500); either case brings a message and puts focus back. In-range texts only
// move onto the quarter-kilohertz grid: 136.0199 becomes 136.01975 and 136.000995 rounds half up
// to 136.00100.
TEST_F(OptionWindow, ABadFrequencyGetsItsMessageTheFocusBackAndABandText) {
    struct Case {
        const char* typed;
        const char* shown;
        bool message;
    } cases[] = {{"135.9", "136.02500", true},
                 {"175", "174.62500", true},
                 {"174.999996", "174.62500", true},
                 {"174.99", "174.99000", false},
                 {"136.0199", "136.01975", false},
                 {"136.000995", "136.00100", false}};
    auto& f = open();
    for (const auto& c : cases) {
        rig.boxes.boxes.clear();
        user.focus(f.Text_Freq_a);
        typeOver(f.Text_Freq_a, c.typed);
        user.focus(f.Text_Freq_b);
        EXPECT_EQ(f.Text_Freq_a.text(), c.shown) << c.typed;
        EXPECT_EQ(rig.boxes.boxes.size(), c.message ? 1u : 0u) << c.typed;
        EXPECT_EQ(f.Text_Freq_a.hasFocus(), c.message) << c.typed;
    }
    rig.state.LanguageChinese = false;
    rig.boxes.boxes.clear();
    user.focus(f.Text_Freq_b);
    typeOver(f.Text_Freq_b, "471");
    user.focus(f.Text_Freq_a);
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    // With the language switched after opening, the message and its title are in English.
    EXPECT_EQ(rig.boxes.boxes[0].text, "Over the range of Work frequency .");
    EXPECT_EQ(rig.boxes.boxes[0].title, "Operate prompt");
    // UHF1's top of 471 less 0.375 gives 470.62500.
    EXPECT_EQ(f.Text_Freq_b.text(), "470.62500");
}

// An empty password and six digits pass; a wrong length and non-digit text each bring their own
// message and take focus back.
TEST_F(OptionWindow, APasswordIsSixDecimalDigitsOrEmpty) {
    struct Case {
        const char* typed;
        const char* message;
    } cases[] = {{"", nullptr},
                 {"123456", nullptr},
                 {"12345", "效验码的有效长度为 6 位 ！"},
                 {"1abcde", "效验码为 000000 - 999999 之间的 6 位数字 ！"},
                 {"abcdef", "效验码为 000000 - 999999 之间的 6 位数字 ！"}};
    auto& f = open();
    for (const auto& c : cases) {
        rig.boxes.boxes.clear();
        user.focus(f.Text_menu_pwd);
        typeOver(f.Text_menu_pwd, c.typed);
        user.focus(f.Text_Freq_b);
        if (c.message) {
            ASSERT_EQ(boxTexts(), std::vector<std::string>{c.message}) << c.typed;
            EXPECT_TRUE(f.Text_menu_pwd.hasFocus());
        } else {
            EXPECT_TRUE(rig.boxes.boxes.empty()) << c.typed;
        }
        // The check never changes the typed text, even when it fails.
        EXPECT_EQ(f.Text_menu_pwd.text(), c.typed);
    }
}

// The limit boxes sit in hidden frames, so the test calls their LostFocus handlers directly
// instead of moving focus.
TEST_F(OptionWindow, TheHiddenLimitBoxesCheckWhenTheirHandlersRun) {
    auto& f = open();
    f.Text_pvfo_d0.setText("390");
    f.Text_pvfo_d0_LostFocus();
    // 390 lies below the band's low end of 400: the message comes and all four boxes are reset to
    // 400 and 470.
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"下限接收频率不可小于本机最低工作频率"});
    EXPECT_EQ(f.Text_pvfo_d0.text(), "400");
    EXPECT_EQ(f.Text_pvfo_d1.text(), "470");
    rig.boxes.boxes.clear();
    f.Text_pvfo_d0.setText("420");
    f.Text_pvfo_t0.setText("410");
    f.Text_pvfo_t1.setText("415");
    f.Text_pvfo_d0_LostFocus();
    // A valid receive low of 420 raises both transmit limits below it to 420 without a message.
    EXPECT_TRUE(rig.boxes.boxes.empty());
    EXPECT_EQ(f.Text_pvfo_t0.text(), "420");
    EXPECT_EQ(f.Text_pvfo_t1.text(), "420");
    f.Text_pvfo_t0.setText("405");
    f.Text_pvfo_t1.setText("470");
    f.Text_pvfo_t0_LostFocus();
    // A transmit low of 405 under the receive low of 420 brings a message but keeps the typed
    // text.
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"下限发射频率不可小于下限接收频率"});
    EXPECT_EQ(f.Text_pvfo_t0.text(), "405");
}

}  // namespace
}  // namespace option_test
