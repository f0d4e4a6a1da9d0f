// The earlier settings window through a user: captions, lists, defaults,
// interlocks, list guards and entry checks.
#include <gtest/gtest.h>

#include "early_settings_fixture.h"

namespace early_test {
namespace {

using Texts = std::vector<std::string>;

// Exercises the settings window through a simulated user: captions fixed at load, the lists and
// their defaults in both languages, the interlocks between check boxes and lists, the guards that
// keep a list on a valid item after a key press, and the checks run when a text box is left.
// EarlyWindow adds nothing to the shared fixture, so each test opens the window on the start-up
// band of 400 to 471 MHz with 128 channels. Most checks are tables of cases; each case resets the
// boxes it reads and the message list first, so one case cannot leak into the next.
struct EarlyWindow : EarlyFixture {};

TEST_F(EarlyWindow, CaptionsFollowTheLanguageAtLoadOnly) {
    auto& f = open();
    // Captions are set by load() from the language in force then.
    EXPECT_EQ(f.caption(), "可选参数编辑");
    EXPECT_EQ(f.Command_read.caption(), "读 取");
    EXPECT_EQ(f.Command_write.caption(), "写  入");
    EXPECT_EQ(f.Option_band_a.caption(), "A 频段");
    EXPECT_EQ(f.Frame_A.caption(), "Ａ段频率模式");
    EXPECT_EQ(f.Label_Tot.caption(), "发射超时定时器（秒）");
    EXPECT_EQ(f.Label4.caption(), "MHZ");
    EXPECT_EQ(f.Frame1.caption(), "");
    rig.state.LanguageChinese = false;
    EXPECT_EQ(f.caption(), "可选参数编辑");  // a switch re-captions nothing here
    f.unload();
    // open() reuses the same window and calls load() again, which is what re-captions it in
    // English.
    open();
    EXPECT_EQ(f.caption(), "Optional Features");
    EXPECT_EQ(f.Option_band_b.caption(), "B Bans");
    EXPECT_EQ(f.Option_freq.caption(), "Frequency ");
    EXPECT_EQ(f.Label_TX_Band.caption(), "TX Band Under TDR Star");
    EXPECT_EQ(f.Label28.caption(), "MHZ");
    EXPECT_EQ(f.name(), "frm_Adj_Mod");
}

TEST_F(EarlyWindow, ListsHoldTheirItemsInTheLanguageOfTheirFill) {
    auto& f = open();
    EXPECT_EQ(items(f.Combo_ptt_id), (Texts{"关", "按下发射", "松开发射", "两者均发"}));
    // A list's shown text is its default item at load.
    EXPECT_EQ(f.Combo_ptt_id.text(), "关");
    // The VOX list starts with OFF even in Chinese, while the saver list uses the Chinese word.
    EXPECT_EQ(f.Combo_vox.list(0), "OFF");
    EXPECT_EQ(f.Combo_save.list(0), "关");
    EXPECT_EQ(items(f.Combo_txp_a), (Texts{"HIGH", "LOW"}));
    EXPECT_EQ(items(f.Combo_wn_b), (Texts{"WIDE", "NARROR"}));
    EXPECT_EQ(items(f.Combo_sft_d_a), (Texts{"OFF", "+", "-"}));
    EXPECT_EQ(items(f.Combo_Tdr_ab), (Texts{"A Band", "B Band"}));
    // 2000 offset items, ending at 99.950, with the default shown as 00.600.
    EXPECT_EQ(f.Combo_Offset_A.listCount(), 2000);
    EXPECT_EQ(f.Combo_Offset_A.text(), "00.600");
    EXPECT_EQ(f.Combo_offset_b.list(1999), "99.950");
    // 261 tone items, the last being D754I.
    EXPECT_EQ(f.Combo_r_ctdcs_a.listCount(), 261);
    EXPECT_EQ(f.Combo_t_ctdcs_b.list(260), "D754I");
    // Forty timer steps of 15 seconds; the default, 60, is item 3.
    EXPECT_EQ(f.Combo_tot.listCount(), 40);
    EXPECT_EQ(f.Combo_tot.text(), "60");
    EXPECT_EQ(f.Combo_step_a.text(), "12.50 KHZ");
    EXPECT_EQ(f.Combo_S_info_a.listCount(), 15);

    rig.state.LanguageChinese = false;
    // Default refills the lists in the language of the moment, so the English items appear without
    // reloading.
    user.click(f.Command_def);
    EXPECT_EQ(items(f.Combo_voice), (Texts{"OFF", "English", "Chinese"}));
    EXPECT_EQ(f.Combo_voice.text(), "English");
    EXPECT_EQ(f.Combo_dtmfst.list(0), "OFF All ");
    EXPECT_EQ(f.Combo_dtmfst.text(), "KB DTMF Side Tone");
    EXPECT_EQ(f.Combo_wt_led.text(), "Purple");
}

// Appends the decimal numbers first to last to head, so numbers(1, 8, {"OFF"}) gives OFF then 1 to
// 8.
Texts numbers(int first, int last, Texts head = {}) {
    for (int n = first; n <= last; ++n) head.push_back(std::to_string(n));
    return head;
}

struct ListCase {
    // Member pointers let one case cover the A and B copies of a list.
    std::vector<platform::ComboBox EarlySettingsWindow::*> combos;
    Texts zh;
    Texts en;  // empty: as zh
    int defaultIndex;
};

TEST_F(EarlyWindow, EveryListHoldsItsItemsAndDefaultInEitherLanguage) {
    using W = EarlySettingsWindow;
    Texts tot;
    // Steps of 15 from 15 to 600; index 3 gives the default 60.
    for (int k = 0; k < 40; ++k) tot.push_back(std::to_string(15 * (k + 1)));
    const Texts led{"关", "蓝色", "橙色", "紫色"}, ledEn{"OFF", "Blue", "Orange", "Purple"};
    const Texts mdf{"信道号", "信道名称+信道号", "频率+信道号"}, mdfEn{"Channel", "Channel+Name", "Channel+Frequency"};
    const std::vector<ListCase> cases{
        {{&W::Combo_txp_a, &W::Combo_txp_b}, {"HIGH", "LOW"}, {}, 0},
        {{&W::Combo_wn_a, &W::Combo_wn_b}, {"WIDE", "NARROR"}, {}, 0},
        {{&W::Combo_sft_d_a, &W::Combo_sft_d_b}, {"OFF", "+", "-"}, {}, 0},
        {{&W::Combo_scr_a, &W::Combo_scr_b}, numbers(1, 8, {"OFF"}), {}, 0},
        {{&W::Combo_step_a, &W::Combo_step_b}, {"5.00 KHZ", "6.25 KHZ", "10.00 KHZ", "12.50 KHZ", "25.00 KHZ"}, {}, 3},
        {{&W::Combo_Optsig_a, &W::Combo_OptSig_b}, {"OFF", "DTMF"}, {}, 0},
        {{&W::Combo_Spmute_a, &W::Combo_Spmute_b}, {"QT/DQT", "QT/DQT AND OPTSIG", "QT/DQT OR OPTSIG"}, {}, 0},
        {{&W::Combo_S_info_a, &W::Combo_S_info_b}, numbers(1, 15), {}, 0},
        {{&W::Combo_tot}, tot, {}, 3},
        {{&W::Combo_sql_le}, numbers(0, 9), {}, 5},
        {{&W::Combo_vox}, numbers(1, 10, {"OFF"}), {}, 0},
        {{&W::Combo_abr}, numbers(1, 5, {"OFF"}), {}, 3},
        {{&W::Combo_ring}, numbers(1, 10, {"OFF"}), {}, 5},
        {{&W::Combo_ptt_lt}, numbers(0, 30), {}, 10},
        {{&W::Combo_Tdr_ab}, {"A Band", "B Band"}, {}, 0},
        {{&W::Combo_voice}, {"关", "英语", "中文"}, {"OFF", "English", "Chinese"}, 1},
        {{&W::Combo_mdf_a}, mdf, mdfEn, 2},
        {{&W::Combo_mdf_b}, mdf, mdfEn, 1},
        {{&W::Combo_dtmfst},
         {"全部关闭", "发射时按键侧音", "发射身份码侧音", "发射时按键侧音+发射身份码侧音"},
         {"OFF All ", "KB DTMF Side Tone", "Send ANI DTMF Side Tone", "KB DTMFST + Send ANI DTMFST"},
         1},
        {{&W::Combo_sc_rev}, {"时间", "载波", "搜索"}, {"TO", "CO", "SE"}, 0},
        {{&W::Combo_ptt_id}, {"关", "按下发射", "松开发射", "两者均发"}, {"OFF", "BOT", "EOT", "BOTH"}, 0},
        {{&W::Combo_save}, {"关", "1:1", "1:2", "1:3", "1:4"}, {"OFF", "1:1", "1:2", "1:3", "1:4"}, 3},
        {{&W::Combo_pf1}, {"关", "扫描", "收音"}, {"OFF", "Scan", "FM Radio"}, 2},
        {{&W::Combo_pf2}, {"关", "报警"}, {"OFF", "Alarm"}, 1},
        {{&W::Combo_wt_led}, led, ledEn, 3},
        {{&W::Combo_rx_led}, led, ledEn, 1},
        {{&W::Combo_tx_led}, led, ledEn, 2},
    };
    auto& f = open();
    for (const bool chinese : {true, false}) {
        rig.state.LanguageChinese = chinese;
        // Default refills every list, so each language is checked after one click.
        user.click(f.Command_def);
        for (const auto& c : cases) {
            // A case with no English items expects the Chinese ones in both passes.
            const Texts& expected = chinese || c.en.empty() ? c.zh : c.en;
            for (auto combo : c.combos) {
                const platform::ComboBox& list = f.*combo;
                EXPECT_EQ(items(list), expected) << list.name() << (chinese ? " zh" : " en");
                EXPECT_EQ(list.listIndex(), c.defaultIndex) << list.name();
                EXPECT_EQ(list.text(), expected[static_cast<std::size_t>(c.defaultIndex)]) << list.name();
            }
        }
    }
}

TEST_F(EarlyWindow, DefaultTwiceKeepsTheCountsAndSetsChannelCount128) {
    auto& f = open();
    pickItem(f.Combo_vox, "5");
    rig.state.ChannelCount = 40;
    // Two defaults in a row must not append the items twice.
    user.click(f.Command_def);
    user.click(f.Command_def);
    EXPECT_EQ(f.Combo_Offset_A.listCount(), 2000);
    EXPECT_EQ(f.Combo_r_ctdcs_b.listCount(), 261);
    EXPECT_EQ(f.Combo_vox.text(), "OFF");
    // Default writes 128 into the shared channel count, not only into the box.
    EXPECT_EQ(rig.state.ChannelCount, 128);
    EXPECT_EQ(f.Text_chann_total.text(), "128");
    EXPECT_EQ(f.Text_Freq_a.text(), "400.02500");
    EXPECT_EQ(f.Text_Freq_b.text(), "470.62500");
    EXPECT_EQ(f.Text_menu_pwd.text(), "583160");
    EXPECT_EQ(f.Check_tdr.value(), 1);
    EXPECT_TRUE(f.Combo_Tdr_ab.enabled());
    // No warning: the default count 128 is in range.
    EXPECT_TRUE(rig.boxes.boxes.empty());
}

TEST_F(EarlyWindow, ChannelCountOutsideTheRangeAtLoadWarnsAndShows128) {
    rig.state.ChannelCount = 200;
    auto& f = open();
    // The defaults put the count in the box, and so does the activation
    // that follows the load.
    EXPECT_EQ(boxTexts(), (Texts{"信道数在 1 - 128 之间选择", "信道数在 1 - 128 之间选择"}));
    EXPECT_EQ(f.Text_chann_total.text(), "128");
    // The box shows 128 but the shared count keeps 200 until the box is left with a good count.
    EXPECT_EQ(rig.state.ChannelCount, 200);  // until the box is left with a good count
}

TEST_F(EarlyWindow, SynchronousDisplayClearsDualWatchOneWayOnly) {
    auto& f = open();
    // Checking synchronous display clears dual watch and disables its band list.
    user.click(f.Check_chann_syn);
    EXPECT_EQ(f.Check_tdr.value(), 0);
    EXPECT_FALSE(f.Combo_Tdr_ab.enabled());
    // Dual watch can be checked again without clearing synchronous display.
    user.click(f.Check_tdr);
    EXPECT_EQ(f.Check_tdr.value(), 1);
    EXPECT_EQ(f.Check_chann_syn.value(), 1);
    EXPECT_TRUE(f.Combo_Tdr_ab.enabled());
    user.click(f.Check_chann_syn);  // unchecking changes nothing else
    EXPECT_EQ(f.Check_tdr.value(), 1);
}

TEST_F(EarlyWindow, CompanderAndScramblersExcludeEachOther) {
    auto& f = open();
    pickItem(f.Combo_scr_a, "3");
    pickItem(f.Combo_scr_b, "5");
    // The compander sets both scramblers to OFF.
    user.click(f.Check_comp);
    EXPECT_EQ(f.Combo_scr_a.text(), "OFF");
    EXPECT_EQ(f.Combo_scr_b.text(), "OFF");
    EXPECT_EQ(f.Check_comp.value(), 1);
    // A scrambler set to OFF leaves the compander on; any other item clears it.
    pickItem(f.Combo_scr_a, "OFF");
    EXPECT_EQ(f.Check_comp.value(), 1);
    pickItem(f.Combo_scr_b, "1");
    EXPECT_EQ(f.Check_comp.value(), 0);
}

TEST_F(EarlyWindow, AKeystrokeNeverLeavesAListWithoutAnItem) {
    auto& f = open();
    pickItem(f.Combo_vox, "4");
    // A typed key puts the list back on item 0 rather than leaving text that is no item.
    user.type(f.Combo_vox, "x");
    EXPECT_EQ(f.Combo_vox.listIndex(), 0);
    EXPECT_EQ(f.Combo_vox.text(), "OFF");
    pickItem(f.Combo_r_ctdcs_a, "88.5");
    // In a tone list a typed key gives OFF and disarms the Enter guard.
    user.type(f.Combo_r_ctdcs_a, "9");
    EXPECT_EQ(f.Combo_r_ctdcs_a.text(), "OFF");
    EXPECT_FALSE(f.ToneKeyPressed());
    // A paste without a key press keeps its text.
    user.selectAll(f.Combo_t_ctdcs_b);
    user.paste(f.Combo_t_ctdcs_b, "123.4", false);
    EXPECT_EQ(f.Combo_t_ctdcs_b.text(), "123.4");
    EXPECT_EQ(f.Combo_t_ctdcs_b.listIndex(), -1);
}

TEST_F(EarlyWindow, EnterInAToneListArmsTheGuardForTheNextChangeOfAnyToneList) {
    auto& f = open();
    // Enter arms the guard in one tone list; the next change in any tone list, here a paste into
    // another, resets that list to OFF and disarms it.
    user.key(f.Combo_r_ctdcs_a, platform::keys::Return);
    EXPECT_TRUE(f.ToneKeyPressed());
    user.paste(f.Combo_t_ctdcs_b, "123.4", false);
    EXPECT_EQ(f.Combo_t_ctdcs_b.text(), "OFF");
    EXPECT_FALSE(f.ToneKeyPressed());
}

TEST_F(EarlyWindow, GuardsStayQuietWhileDefaultRefillsTheLists) {
    auto& f = open();
    // The guard is armed before Default, which must not fire it while refilling.
    user.key(f.Combo_r_ctdcs_b, platform::keys::Return);  // arms the tone guard
    user.click(f.Command_def);
    EXPECT_EQ(f.Combo_r_ctdcs_a.listCount(), 261);
    EXPECT_EQ(f.Combo_r_ctdcs_a.listIndex(), 0);
    EXPECT_EQ(f.Combo_t_ctdcs_b.listIndex(), 0);
    EXPECT_EQ(f.Combo_vox.listIndex(), 0);
    // The refill leaves the guard disarmed and shows no message.
    EXPECT_FALSE(f.ToneKeyPressed());
    EXPECT_TRUE(rig.boxes.boxes.empty());
}

struct CountCase {
    const char* typed;
    bool refused;
    // A refused entry puts 128 in the box, and leaving the box then stores 128.
    int count;  // ChannelCount after leaving (a refused text is 128 by then)
    const char* text;
};

TEST_F(EarlyWindow, ChannelCountChecks) {
    // Accepted text is kept as typed while the count is taken from it: 1.5 gives 2, 12ab gives 12,
    // a leading blank is ignored.
    const std::vector<CountCase> cases{
        {"128", false, 128, "128"}, {"1.5", false, 2, "1.5"}, {" 64", false, 64, " 64"},
        {"12ab", false, 12, "12ab"}, {"0", true, 128, "128"}, {"129", true, 128, "128"},
    };
    auto& f = open();
    for (const auto& c : cases) {
        // A value no case expects, so each case shows what leaving the box wrote.
        rig.state.ChannelCount = 77;
        rig.boxes.boxes.clear();
        user.selectAll(f.Text_chann_total);
        user.paste(f.Text_chann_total, c.typed);
        user.focus(f.Text_menu_pwd);
        EXPECT_EQ(rig.boxes.boxes.empty(), !c.refused) << c.typed;
        EXPECT_EQ(f.Text_chann_total.text(), c.text) << c.typed;
        EXPECT_EQ(rig.state.ChannelCount, c.count) << c.typed;
    }
    // Typing a third digit that makes 129, or deleting the last digit,
    // brings the message at once.
    rig.boxes.boxes.clear();
    user.selectAll(f.Text_chann_total);
    // Two digits that are still within range give no message.
    user.type(f.Text_chann_total, "12");
    EXPECT_TRUE(rig.boxes.boxes.empty());
    // The third digit making 129 is checked as it is typed, not on leaving.
    user.type(f.Text_chann_total, "9");
    EXPECT_EQ(boxTexts(), Texts{"信道数在 1 - 128 之间选择"});
    EXPECT_EQ(f.Text_chann_total.text(), "128");
    rig.boxes.boxes.clear();
    user.selectAll(f.Text_chann_total);
    // Deleting all the text is refused at once too, and the box falls back to 128.
    user.key(f.Text_chann_total, platform::keys::Delete);
    EXPECT_EQ(boxTexts(), Texts{"信道数在 1 - 128 之间选择"});
    EXPECT_EQ(f.Text_chann_total.text(), "128");
}

struct FreqCase {
    const char* typed;
    const char* text;
    bool refused;
};

TEST_F(EarlyWindow, FrequenciesAreRewrittenOnTheQuarterKilohertzGridOrReset) {
    // The accepted cases fit rounding to five decimals and then dropping to the 0.00025 MHz step
    // below: 400.0124 is 49.6 steps, giving 49 steps or 400.01225, while 400.000249 first becomes
    // 400.00025. Text above the band is refused and reset to 470.62500; text below it or not a
    // number to 400.02500.
    const std::vector<FreqCase> cases{
        {"400", "400.00000", false},        {"400.1", "400.10000", false},     {"400.005", "400.00500", false},
        {"400.00625", "400.00625", false},  {"400.0125", "400.01250", false},  {"400.01875", "400.01875", false},
        {"400.0124", "400.01225", false},   {"400.000249", "400.00025", false}, {"400.9999", "400.99975", false},
        {"400.999996", "401.00000", false}, {"471", "471.00000", false},      {"471.001", "470.62500", true},
        {"399.999", "400.02500", true},     {"abc", "400.02500", true},       {"", "400.02500", true},
        {"400.002245", "400.00225", false}, {"400.000995", "400.00100", false},
    };
    auto& f = open();
    for (auto* box : {&f.Text_Freq_a, &f.Text_Freq_b}) {
        for (const auto& c : cases) {
            rig.boxes.boxes.clear();
            retype(*box, c.typed, f.Text_menu_pwd);
            EXPECT_EQ(box->text(), c.text) << c.typed;
            EXPECT_EQ(rig.boxes.boxes.size(), c.refused ? 1u : 0u) << c.typed;
            // A refused frequency keeps the focus in its box.
            EXPECT_EQ(box->hasFocus(), c.refused) << c.typed;
        }
    }
}

TEST_F(EarlyWindow, BandEdgesFollowTheBandInForce) {
    rig.state.BandLowMHz = 66;
    rig.state.BandHighMHz = 89;
    auto& f = open();
    EXPECT_EQ(f.Text_Freq_a.text(), "66.02500");
    retype(f.Text_Freq_a, "66.5", f.Text_menu_pwd);
    EXPECT_EQ(f.Text_Freq_a.text(), "66.50000");
    retype(f.Text_Freq_b, "90", f.Text_menu_pwd);
    // 90 is above the band of 66 to 89, so B is reset to 89 - 1 + 0.625 = 88.62500.
    EXPECT_EQ(f.Text_Freq_b.text(), "88.62500");
}

TEST_F(EarlyWindow, FrequencyMessagesVfoAInChineseOnlyVfoBInTheLanguage) {
    rig.state.LanguageChinese = false;
    auto& f = open();
    retype(f.Text_Freq_a, "1", f.Text_menu_pwd);
    retype(f.Text_Freq_b, "1", f.Text_menu_pwd);
    ASSERT_EQ(rig.boxes.boxes.size(), 2u);
    // VFO A's message and title are in Chinese even with English chosen, while B's follow the
    // language.
    EXPECT_EQ(rig.boxes.boxes[0].text, "当前工作频率超出范围 ！");
    EXPECT_EQ(rig.boxes.boxes[0].title, "操作提示");
    EXPECT_EQ(rig.boxes.boxes[1].text, "Over the range of Work frequency .");
    EXPECT_EQ(rig.boxes.boxes[1].title, "Operate prompt");
    EXPECT_EQ(rig.boxes.boxes[1].icon, platform::MsgIcon::Exclamation);
}

struct PasswordCase {
    const char* typed;
    const char* message;  // nullptr: accepted
};

TEST_F(EarlyWindow, PasswordChecksNeverChangeTheText) {
    const std::vector<PasswordCase> cases{
        {"", nullptr},
        {"   ", nullptr},
        {"12345", "效验码的有效长度为 6 位 ！"},
        {" 123456 ", nullptr},
        {"000000", nullptr},
        {"5abcde", " 效验码的有效数字为 000000 - 999999 "},
        {"a12345", " 效验码的有效数字为 000000 - 999999 "},
        {"-12345", " 效验码的有效数字为 000000 - 999999 "},
    };
    auto& f = open();
    for (const auto& c : cases) {
        rig.boxes.boxes.clear();
        retype(f.Text_menu_pwd, c.typed, f.Text_chann_total);
        // The text is never rewritten, refused or not.
        EXPECT_EQ(f.Text_menu_pwd.text(), c.typed);
        EXPECT_EQ(boxTexts(), c.message ? Texts{c.message} : Texts{}) << c.typed;
        // A refused password keeps the focus.
        EXPECT_EQ(f.Text_menu_pwd.hasFocus(), c.message != nullptr) << c.typed;
    }
    // The language is read when the message is made, so switching it between checks is enough.
    rig.state.LanguageChinese = false;
    rig.boxes.boxes.clear();
    retype(f.Text_menu_pwd, "x00000", f.Text_chann_total);
    EXPECT_EQ(boxTexts(), Texts{"  Available Password from 000000 to 999999 "});
}

struct LimitCase {
    const char* name;
    Texts before;  // d0, d1, t0, t1
    int box;       // the box typed into and left
    const char* typed;
    Texts after;
    const char* message;  // nullptr: accepted
    int focus;            // -1: the focus went on
};

TEST_F(EarlyWindow, LimitChecksCascade) {
    // The band of 400 to 471 gives an upper limit of 470 by default.
    const Texts start{"400", "470", "400", "470"};
    const std::vector<LimitCase> cases{
        {"rx low below band", start, 0, "399", start, "下限接收频率不可小于本机最低工作频率", 0},
        {"rx high above band", start, 1, "471", start, "上限接收频率不可大于本机最高工作频率", 1},
        {"rx high at band top", start, 1, "470", start, nullptr, -1},
        {"rx low pulls tx low", start, 0, "420", {"420", "470", "420", "470"}, nullptr, -1},
        {"rx high pulls tx high", {"400", "470", "460", "470"}, 1, "450", {"400", "450", "460", "460"}, nullptr, -1},
        {"rx low above rx high", {"400", "430", "400", "430"}, 0, "440", {"400", "470", "400", "430"},
         "下限接收频率不可大于上限接收频率", 0},
        {"tx low below rx low", start, 2, "390", {"400", "470", "390", "470"}, "下限发射频率不可小于下限接收频率", 2},
        {"tx low above tx high", {"400", "470", "400", "450"}, 2, "460", {"400", "470", "450", "450"},
         "下限发射频率不可大于上限发射频率", 2},
        {"tx high above rx high", start, 3, "480", start, "上限发射频率不可大于上限接收频率", 3},
        {"tx high below tx low", {"400", "470", "420", "470"}, 3, "410", {"400", "470", "420", "420"},
         "上限发射频率不可小于下限发射频率", 3},
    };
    auto& f = open();
    // In the order of the before and after texts: receive low, receive high, transmit low,
    // transmit high.
    const std::array<platform::TextBox*, 4> boxes{&f.Text_pvfo_d0, &f.Text_pvfo_d1, &f.Text_pvfo_t0, &f.Text_pvfo_t1};
    for (const auto& c : cases) {
        // setText sets up the case without running the checks that leaving a box would run.
        for (int i = 0; i < 4; ++i) boxes[i]->setText(c.before[i]);
        rig.boxes.boxes.clear();
        retype(*boxes[c.box], c.typed, f.Text_menu_pwd);
        Texts after;
        for (auto* b : boxes) after.push_back(b->text());
        EXPECT_EQ(after, c.after) << c.name;
        EXPECT_EQ(boxTexts(), c.message ? Texts{c.message} : Texts{}) << c.name;
        if (c.focus >= 0) EXPECT_TRUE(boxes[c.focus]->hasFocus()) << c.name;
        else EXPECT_TRUE(f.Text_menu_pwd.hasFocus()) << c.name;
    }
}

struct EnglishCase {
    const char* name;
    int box;  // 0 count, 1 password, 2..5 the limits d0, d1, t0, t1
    const char* typed;
    const char* text;
};

TEST_F(EarlyWindow, EnglishCheckMessagesKeepTheirBlanksUnderTheirTitle) {
    const std::vector<EnglishCase> cases{
        {"count", 0, "0", "Channel select from 1 to 128 ."},
        {"rx low below band", 2, "399",
         "Receive frequency of lower limit can't less than the lowest of work frequency. "},
        {"rx high above band", 3, "471",
         "Receive frequency of upper limit can't more than the highest of work frequency. "},
        {"tx low below rx low", 4, "390",
         "Transmit frequency of lower limit can't less than receive frequency of lower limit's."},
        {"tx high above rx high", 5, "480",
         "Transmit frequency of upper limit can't more than receive frequency of upper limit."},
        {"password length", 1, "12345", "Password length is 6 digit."},
        {"password range", 1, "-12345", "  Available Password from 000000 to 999999 "},
    };
    rig.state.LanguageChinese = false;
    for (const auto& c : cases) {
        // A fresh window each time: a refused text keeps the focus.
        if (w) w->unload();
        auto& f = open();
        const std::array<platform::TextBox*, 6> boxes{&f.Text_chann_total, &f.Text_menu_pwd, &f.Text_pvfo_d0,
                                                      &f.Text_pvfo_d1,     &f.Text_pvfo_t0,  &f.Text_pvfo_t1};
        rig.boxes.boxes.clear();
        user.selectAll(*boxes[c.box]);
        user.paste(*boxes[c.box], c.typed);
        // Moving to a frequency box is what runs the check of the box just pasted into.
        user.focus(f.Text_Freq_a);
        ASSERT_FALSE(rig.boxes.boxes.empty()) << c.name;
        EXPECT_EQ(rig.boxes.boxes[0].text, c.text) << c.name;
        EXPECT_EQ(rig.boxes.boxes[0].title, "Operate Prompt") << c.name;
        EXPECT_EQ(rig.boxes.boxes[0].icon, platform::MsgIcon::Exclamation) << c.name;
    }
}

TEST_F(EarlyWindow, ARefusedBoxCancelsThePressedButton) {
    auto& f = open();
    user.selectAll(f.Text_pvfo_d0);
    user.type(f.Text_pvfo_d0, "300");
    // Leaving the refused box for the button swallows the press: no dialog opens and the focus
    // stays in the box.
    user.click(f.Command_open);
    EXPECT_EQ(boxTexts(), Texts{"下限接收频率不可小于本机最低工作频率"});
    EXPECT_FALSE(dialogs[common::FileDialogKind::OpenMenu].isLoaded());
    EXPECT_TRUE(f.Text_pvfo_d0.hasFocus());
    // The second press, with the focus already in the box, opens the dialog.
    user.click(f.Command_open);
    EXPECT_TRUE(dialogs[common::FileDialogKind::OpenMenu].isLoaded());
}

TEST_F(EarlyWindow, ActivationShowsTheChannelCountInUse) {
    auto& f = open();
    // A second form loaded in between must not stop the activation refresh.
    EarlySettingsWindow other(rig.services, rig.state, rig.link, dialogs, "frm_Adj_Tune", common::FileOwner::AdjTune);
    other.load();
    rig.state.ChannelCount = 32;
    user.activate(f);
    // Activation shows the shared count as set after load.
    EXPECT_EQ(f.Text_chann_total.text(), "32");
}

TEST_F(EarlyWindow, CloseUnloadsTheWindowAndBothMenuDialogs) {
    auto& f = open();
    user.click(f.Command_open);
    // The save dialog is shown for a different owner, yet the close still unloads it.
    dialogs[common::FileDialogKind::SaveMenu].showFor(common::FileOwner::Option);
    user.click(f.Command_close);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_FALSE(dialogs[common::FileDialogKind::OpenMenu].isLoaded());
    EXPECT_FALSE(dialogs[common::FileDialogKind::SaveMenu].isLoaded());
}

}  // namespace
}  // namespace early_test
