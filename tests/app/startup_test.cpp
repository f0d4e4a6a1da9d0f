/*
 * Each test starts the whole program in a fresh ProgramRig on its virtual clock and checks what
 * start-up leaves behind: the shared state's band, port, tone and text tables, the handshake
 * bytes, the alignment table, the main window's size, caption and status panels, and its menus.
 * The screen size handed to the rig decides the status panel widths and whether one warning box
 * appears. RecordingMessageBoxes records every box that is shown, so tests can count boxes, and
 * its whileOpen hook lets a test look at the window while a box is still open. start() runs before
 * any inspection, except where running() is checked on both sides of it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/tables.h"
#include "link/access_values.h"
#include "program_rig.h"

namespace {

using apptest::ProgramRig;

// Boxes are matched to this text byte for byte, trailing blank included, so only a box with
// exactly this text counts as the warning.
constexpr const char* kScreenWarning = "建议将计算机的显示模式设置为 1024 X 768 ";

// Band index 3 is the fourth model row, and BandLowMHz/BandHighMHz equal that row's BandLimits
// (400 and 471), so the start-up band agrees with the model table.
TEST(StartupTest, SharedValuesAfterStartUp) {
    ProgramRig rig;
    rig.program.start();
    const common::SharedState& s = rig.state();

    EXPECT_EQ(s.BandIndex, 3);
    EXPECT_EQ(s.BandLowMHz, 400.0);
    EXPECT_EQ(s.BandHighMHz, 471.0);
    EXPECT_EQ(s.ChannelCount, 128);
    EXPECT_EQ(s.CommPortNumber, 1);
    // Panel 3 shows the port as "COM" followed by CommPortNumber.
    EXPECT_EQ(rig.panel(3), "COM1");
    EXPECT_EQ(s.BandALow, 0.0);
    EXPECT_EQ(s.BandAHigh, 0.0);
    EXPECT_EQ(s.BandBLow, 0.0);
    EXPECT_EQ(s.BandBHigh, 0.0);
    EXPECT_FALSE(s.PortOpenFailed);
    EXPECT_TRUE(s.LanguageChinese);
    EXPECT_EQ(s.TonePeriodUnit, common::kTonePeriodUnit);

    EXPECT_EQ(s.ModelNames[3], "RT05-UHF3");
    EXPECT_EQ(s.BandLimits[3][0], 400);
    EXPECT_EQ(s.BandLimits[3][1], 471);
    EXPECT_EQ(s.ModelNames[0], "RT05-VHF1");
    EXPECT_EQ(s.ModelNames[6], "RT05-4411");

    // OFF is at index 0, then 105 codes ending in N (51 to 155), then the same 105 codes ending in
    // I (156 to 260), so D023N at 51 has its twin D023I at 51 + 105.
    EXPECT_EQ(s.ToneCodeList[0], "OFF");
    EXPECT_EQ(s.ToneCodeList[51], "D023N");
    EXPECT_EQ(s.ToneCodeList[155], "D754N");
    EXPECT_EQ(s.ToneCodeList[156], "D023I");
    EXPECT_EQ(s.ToneCodeList[260], "D754I");

    // Only both ends of OptionOffsets are checked, and each equals its own index.
    EXPECT_EQ(s.OptionOffsets[0], 0);
    EXPECT_EQ(s.OptionOffsets[60], 60);

    EXPECT_EQ(s.FunctionTexts[4], "4.巡查");
    EXPECT_EQ(s.ResponseTexts[0], "0.无");
    EXPECT_EQ(s.AboutTexts[4], "确定");
}

// std::equal reads as many bytes of hs as kHandshakeBytes holds, starting at hs[0], so hs must be
// at least that long; bytes 8 and 9 are then checked to be zero on their own.
TEST(StartupTest, OpeningSequenceIsTheRadiosAccessValue) {
    ProgramRig rig;
    rig.program.start();
    const auto& hs = rig.state().HandshakeBytes;
    EXPECT_TRUE(std::equal(radiolink::kHandshakeBytes.begin(), radiolink::kHandshakeBytes.end(), hs.begin()));
    EXPECT_EQ(hs[8], 0);
    EXPECT_EQ(hs[9], 0);
}

// The table has 17 rows and 17 columns: the 16 by 16 block is a copy of AlignmentDefaults, and the
// extra row 16 and column 16 stay zero.
TEST(StartupTest, AlignmentTableEqualsItsDefaults) {
    ProgramRig rig;
    rig.program.start();
    const common::SharedState& s = rig.state();
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) ASSERT_EQ(s.AlignmentTable[r][c], s.AlignmentDefaults[r][c]) << r << "," << c;
    EXPECT_EQ(s.AlignmentTable[0][0], 201);
    EXPECT_EQ(s.AlignmentTable[15][15], 230);
    for (int k = 0; k <= 16; ++k) {
        EXPECT_EQ(s.AlignmentTable[16][k], 0) << k;
        EXPECT_EQ(s.AlignmentTable[k][16], 0) << k;
    }
}

TEST(StartupTest, NothingGoesToTheRadio) {
    ProgramRig rig;
    rig.program.start();
    // Ten seconds of virtual time gives any started timer the chance to fire; with no timer
    // enabled and the port closed, nothing is written.
    rig.scheduler.advanceMs(10'000);
    EXPECT_TRUE(rig.radio.received.empty());
    EXPECT_FALSE(rig.main().MSC.portOpen());
    EXPECT_FALSE(rig.radio.portInUse(1));
    EXPECT_FALSE(rig.main().Timer1.enabled());
    EXPECT_FALSE(rig.main().Timer2.enabled());
    EXPECT_FALSE(rig.main().Timer3.enabled());
}

TEST(StartupTest, MainWindowFillsTheScreenAndIsShown) {
    // Sizes are in twips at 15 per pixel, so this is a 1280 by 1024 screen.
    ProgramRig rig(platform::ScreenInfo{1280 * 15, 1024 * 15});
    EXPECT_FALSE(rig.program.running());
    rig.program.start();
    EXPECT_TRUE(rig.program.running());
    EXPECT_TRUE(rig.main().visible());
    EXPECT_EQ(rig.main().width(), 1280 * 15);
    EXPECT_EQ(rig.main().height(), 1024 * 15);
    EXPECT_EQ(rig.main().caption(), "拓玛电子有限公司 KESTRA 对讲机编程软件");
}

TEST(StartupTest, StatusPanelTexts) {
    ProgramRig rig;
    rig.program.start();
    // expected[0] only fills slot 0, so that expected[k] lines up with panel k for k from 1 to 11.
    const char* expected[12] = {nullptr,          "状态",           "",
                                "COM1",           "软件版本",       "KT09001",
                                "工作频段",       "VHF:136-174MHZ", "UHF0:350-390MHZ",
                                "UHF1:400-470MHZ", "UHF2:480-520MHZ", "岚城拓玛电子有限公司"};
    for (int k = 1; k <= 11; ++k) EXPECT_EQ(rig.panel(k), expected[k]) << "panel " << k;
}

// ---- Panel widths: p % of the screen width ----

struct WidthCase {
    // In twips, the same unit as the widths.
    int screenWidth;
    // widths[k - 1] is the expected width of panel k.
    std::array<int, 11> widths;
};

class PanelWidthTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(PanelWidthTest, EachPanelTakesItsShareOfTheScreen) {
    ProgramRig rig(platform::ScreenInfo{GetParam().screenWidth, 768 * 15});
    rig.program.start();
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(rig.main().StatusBar1.panel(k).width(), GetParam().widths[k - 1]) << "panel " << k;
}

// With 10000 twips each width is the panel's share in hundredths, and the shares add to 10000. At
// 15360, 6% is 921.6 and becomes 922, while 14% is 2150.4 and becomes 2150.
INSTANTIATE_TEST_SUITE_P(
    Screens, PanelWidthTest,
    ::testing::Values(WidthCase{10000, {500, 1500, 500, 600, 600, 600, 1000, 1100, 1100, 1100, 1400}},
                      // 1024 pixels: shares that are not whole twips round to the nearest
                      WidthCase{15360, {768, 2304, 768, 922, 922, 922, 1536, 1690, 1690, 1690, 2150}}));

// ---- The screen-size warning ----

struct ScreenCase {
    // Becomes the test's name suffix through the lambda passed to INSTANTIATE_TEST_SUITE_P.
    const char* name;
    int width;
    int height;
    bool warned;
};

class ScreenWarningTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenWarningTest, WarnsOnlyOnASmallScreen) {
    const ScreenCase& c = GetParam();
    ProgramRig rig(platform::ScreenInfo{c.width, c.height});
    rig.program.start();
    // Counting the matching boxes and also all boxes shows that start-up shows no other box on any
    // of these screens.
    const auto warnings = std::count_if(rig.boxes.boxes.begin(), rig.boxes.boxes.end(),
                                        [](const platform::ShownBox& b) { return b.text == kScreenWarning; });
    EXPECT_EQ(warnings, c.warned ? 1 : 0);
    EXPECT_EQ(rig.boxes.boxes.size(), c.warned ? 1u : 0u);
}

// A warning comes when the width is below 15300 or the height is below 11500. Each side is judged
// on its own, so WideButLow (10500 twips high) warns even though it is 1920 pixels wide.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenWarningTest,
                         ::testing::Values(ScreenCase{"px1024x768", 15360, 11520, false},
                                           ScreenCase{"AtTheLimits", 15300, 11500, false},
                                           ScreenCase{"OneTwipNarrower", 15299, 11520, true},
                                           ScreenCase{"OneTwipLower", 15360, 11499, true},
                                           ScreenCase{"px800x600", 800 * 15, 600 * 15, true},
                                           ScreenCase{"WideButLow", 1920 * 15, 700 * 15, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenWarningEdgeTest, ComesAfterTheWindowIsShownInChineseWhateverFollows) {
    ProgramRig rig(platform::ScreenInfo{800 * 15, 600 * 15});
    bool shownWhenAsked = false;
    std::string portPanelWhenAsked = "unset";
    // Runs while the box is open, before start() returns, so it sees the window as it is at the
    // moment of asking.
    rig.boxes.whileOpen = [&](const platform::ShownBox&) {
        shownWhenAsked = rig.main().visible();
        portPanelWhenAsked = rig.panel(3);
    };
    rig.program.start();
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    const platform::ShownBox& box = rig.boxes.boxes[0];
    EXPECT_EQ(box.text, kScreenWarning);
    EXPECT_EQ(box.title, "操作提示");
    EXPECT_EQ(box.icon, platform::MsgIcon::Exclamation);
    EXPECT_TRUE(shownWhenAsked);
    // The port is selected only after the box is closed.
    EXPECT_EQ(portPanelWhenAsked, "");
    EXPECT_EQ(rig.panel(3), "COM1");
}

// ---- Menus as start-up leaves them ----

TEST(StartupMenuTest, MenuTreeInOrder) {
    ProgramRig rig;
    rig.program.start();
    app::MDImain& m = rig.main();
    std::vector<std::string> top;
    for (const platform::MenuItem* item : m.menus()) top.push_back(item->name());
    EXPECT_EQ(top, (std::vector<std::string>{"fm_chann_edit", "chann_edit", "sys_edit", "sig_edit", "Adj", "proc_setup",
                                             "Language_Setup", "about", "Menu_Exit"}));
    auto names = [](const platform::MenuItem& parent) {
        std::vector<std::string> out;
        for (const platform::MenuItem* item : parent.children()) out.push_back(item->name());
        return out;
    };
    EXPECT_EQ(names(m.sig_edit), (std::vector<std::string>{"Sig_dtmf", "Sig_2tone", "Sig_5tone"}));
    EXPECT_EQ(names(m.Adj), (std::vector<std::string>{"Adj_Edit", "Adj_Online"}));
    EXPECT_EQ(names(m.Language_Setup), (std::vector<std::string>{"Language_chn", "Language_eng"}));
}

// A pointer to member lets one table name each MDImain menu field; m.*c.item then picks that field
// from the live window.
struct MenuCase {
    platform::MenuItem app::MDImain::*item;
    const char* caption;
    bool offered;
};

TEST(StartupMenuTest, CaptionsAndWhatIsOffered) {
    ProgramRig rig;
    rig.program.start();
    app::MDImain& m = rig.main();
    const MenuCase cases[] = {
        {&app::MDImain::fm_chann_edit, "FM 频道编辑", false}, {&app::MDImain::chann_edit, "信道编辑", true},
        {&app::MDImain::sys_edit, "可选参数", true},          {&app::MDImain::sig_edit, "信令编辑", true},
        {&app::MDImain::Sig_dtmf, "DTMF", true},              {&app::MDImain::Sig_2tone, "2 TONE", false},
        {&app::MDImain::Sig_5tone, "5 TONE", false},          {&app::MDImain::Adj, "调试参数", false},
        {&app::MDImain::Adj_Edit, "参数编辑", false},         {&app::MDImain::Adj_Online, "在线测试", false},
        {&app::MDImain::proc_setup, "端口设置", true},        {&app::MDImain::Language_Setup, "语言", true},
        {&app::MDImain::Language_chn, "中文", true},          {&app::MDImain::Language_eng, "English", true},
        {&app::MDImain::about, "关于", true},                 {&app::MDImain::Menu_Exit, "退出", true},
    };
    for (const MenuCase& c : cases) {
        const platform::MenuItem& item = m.*c.item;
        EXPECT_EQ(item.caption(), c.caption) << item.name();
        // offered() is what the user is given; the loop below shows that a hidden entry is also
        // disabled.
        EXPECT_EQ(item.offered(), c.offered) << item.name();
    }
    // Hidden entries are stored disabled as well.
    for (const platform::MenuItem* item : {&m.fm_chann_edit, &m.Sig_2tone, &m.Sig_5tone, &m.Adj}) {
        EXPECT_FALSE(item->visible()) << item->name();
        EXPECT_FALSE(item->enabled()) << item->name();
    }
    // The checked language entry agrees with LanguageChinese being true at start-up.
    EXPECT_TRUE(m.Language_chn.checked());
    EXPECT_FALSE(m.Language_eng.checked());
}

}  // namespace
