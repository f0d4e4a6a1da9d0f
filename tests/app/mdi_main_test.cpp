/*
 * Tests the main window through a started program rig. It covers the language menu re-captioning
 * the menus, the status panels and the window itself, how menu entries open their windows, what
 * Exit closes and in which order, how a link check changes the menus, and what the close boxes do
 * while the channel editor transfers. Window opening is observed through logging windows
 * registered by name before start, so each factory call is counted and each load and unload is
 * logged. The transfer tests catch the channel editor's read either while a request is busy or
 * while it waits to retry. They check that closing the main window stops everything, while closing
 * the editor is refused and the read goes on.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editors/channels/frm_chann.h"
#include "program_rig.h"

namespace {

using apptest::ProgramRig;
using app::MDImain;

// Expected texts indexed by panel number. nullptr marks panels that expectPanels never reads.
constexpr const char* kChinesePanels[12] = {nullptr, "状态", nullptr, nullptr, "软件版本", "KT09001", "工作频段",
                                            "VHF:136-174MHZ", "UHF0:350-390MHZ", "UHF1:400-470MHZ",
                                            "UHF2:480-520MHZ", "岚城拓玛电子有限公司"};
constexpr const char* kEnglishPanels[12] = {nullptr, "Stat", nullptr, nullptr, "Version", "KT09001", "Band",
                                            "VHF:136-174MHZ", "UHF0:350-390MHZ", "UHF1:400-470MHZ",
                                            "UHF2:480-520MHZ", "Tolmar Electronic Co.,Ltd. "};
// Panels 0, 2 and 3 are left out; the test further down shows that the switch does not touch 2 and
// 3.
constexpr int kLanguagePanels[] = {1, 4, 5, 6, 7, 8, 9, 10, 11};

class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override { rig.program.start(); }
    MDImain& m() { return rig.main(); }
    void chooseEnglish() { rig.user.chooseMenu(m().Language_eng); }
    void chooseChinese() { rig.user.chooseMenu(m().Language_chn); }
    void expectPanels(const char* const (&texts)[12]) {
        for (int k : kLanguagePanels) EXPECT_EQ(rig.panel(k), texts[k]) << "panel " << k;
    }
    ProgramRig rig;
};

struct CaptionCase {
    // A pointer to member lets one table name each entry and read it from whichever main window
    // the fixture holds.
    platform::MenuItem MDImain::*item;
    const char* zh;
    const char* en;
};

const CaptionCase kCaptions[] = {
    {&MDImain::chann_edit, "信道编辑", "Channel"},
    {&MDImain::sys_edit, "可选参数", "Option"},
    {&MDImain::sig_edit, "信令编辑", "Signal"},
    {&MDImain::proc_setup, "端口设置", "Communication"},
    {&MDImain::Language_Setup, "语言", "Language"},
    {&MDImain::about, "关于", "About"},
    {&MDImain::Menu_Exit, "退出", "Exit"},
    // Entries whose captions are the same in both languages.
    {&MDImain::Sig_dtmf, "DTMF", "DTMF"},
    {&MDImain::Sig_2tone, "2 TONE", "2 TONE"},
    {&MDImain::Sig_5tone, "5 TONE", "5 TONE"},
    {&MDImain::Adj, "调试参数", "调试参数"},
    {&MDImain::Adj_Edit, "参数编辑", "参数编辑"},
    {&MDImain::Adj_Online, "在线测试", "在线测试"},
    {&MDImain::Language_chn, "中文", "中文"},
    {&MDImain::Language_eng, "English", "English"},
};

TEST_F(LanguageTest, EnglishRecaptionsTheMainWindow) {
    chooseEnglish();
    // name() in the failure message identifies which entry failed.
    for (const CaptionCase& c : kCaptions) EXPECT_EQ((m().*c.item).caption(), c.en) << (m().*c.item).name();
    // The FM entry is not in the table because its caption stays the same English text after
    // either switch.
    EXPECT_EQ(m().fm_chann_edit.caption(), "FM-Radio");
    expectPanels(kEnglishPanels);
    EXPECT_EQ(m().caption(), "Velden Tolmar Electronic Co.,Ltd. KESTRA Program Software. ");
    EXPECT_TRUE(m().Language_eng.checked());
    EXPECT_FALSE(m().Language_chn.checked());
    EXPECT_FALSE(rig.state().LanguageChinese);
}

TEST_F(LanguageTest, BackToChineseEndsTheCaptionDifferentlyFromStartUp) {
    // The start-up caption ends differently from the one the Chinese menu sets, so these are two
    // separate texts.
    EXPECT_EQ(m().caption(), "拓玛电子有限公司 KESTRA 对讲机编程软件");
    chooseEnglish();
    chooseChinese();
    EXPECT_EQ(m().caption(), "拓玛电子有限公司 KESTRA 对讲机编程程序");
    for (const CaptionCase& c : kCaptions) EXPECT_EQ((m().*c.item).caption(), c.zh) << (m().*c.item).name();
    // The FM entry keeps its English caption.
    EXPECT_EQ(m().fm_chann_edit.caption(), "FM-Radio");
    expectPanels(kChinesePanels);
    EXPECT_TRUE(m().Language_chn.checked());
    EXPECT_FALSE(m().Language_eng.checked());
    EXPECT_TRUE(rig.state().LanguageChinese);
}

TEST_F(LanguageTest, FunctionTextFollowsTheSwitch) {
    chooseEnglish();
    EXPECT_EQ(rig.state().FunctionTexts[4], "4.Inspection ");
    EXPECT_EQ(rig.state().ResponseTexts[3], "3.Alert+Transpond");
    EXPECT_EQ(rig.state().AboutTexts[4], "Confirm");
    chooseChinese();
    EXPECT_EQ(rig.state().FunctionTexts[4], "4.巡查");
    EXPECT_EQ(rig.state().AboutTexts[4], "确定");
}

TEST_F(LanguageTest, EnglishTwiceRebuildsTheTextsOnceButRecaptionsTwice) {
    chooseEnglish();
    // Once English is in force, one state text and one caption of each kind are overwritten. The
    // second English choice restores the captions and panels but not the state text, so the texts
    // are rebuilt only when the language actually changes.
    rig.state().FunctionTexts[4] = "kept";
    m().StatusBar1.panel(1).setText("changed");
    m().about.setCaption("changed");
    m().setCaption("changed");
    chooseEnglish();
    EXPECT_EQ(rig.state().FunctionTexts[4], "kept");
    EXPECT_EQ(rig.panel(1), "Stat");
    EXPECT_EQ(m().about.caption(), "About");
    EXPECT_EQ(m().caption(), "Velden Tolmar Electronic Co.,Ltd. KESTRA Program Software. ");
}

TEST_F(LanguageTest, ChineseWhileChineseRebuildsNothingButSetsItsCaption) {
    // Chinese is already in force at start, so choosing it keeps the state text but still sets the
    // menu's version of the caption and the check mark.
    rig.state().FunctionTexts[4] = "kept";
    chooseChinese();
    EXPECT_EQ(rig.state().FunctionTexts[4], "kept");
    EXPECT_EQ(m().caption(), "拓玛电子有限公司 KESTRA 对讲机编程程序");
    EXPECT_TRUE(m().Language_chn.checked());
}

TEST_F(LanguageTest, LinkAndPortPanelsAreLeftAlone) {
    // Panels 2 and 3 carry the link and port texts, and neither switch rewrites them.
    m().StatusBar1.panel(2).setText("与对讲机数据通讯正常");
    m().StatusBar1.panel(3).setText("COM5");
    chooseEnglish();
    EXPECT_EQ(rig.panel(2), "与对讲机数据通讯正常");
    EXPECT_EQ(rig.panel(3), "COM5");
    chooseChinese();
    EXPECT_EQ(rig.panel(2), "与对讲机数据通讯正常");
    EXPECT_EQ(rig.panel(3), "COM5");
}

TEST_F(LanguageTest, PanelsAnEditorWroteAreRestored) {
    for (bool toEnglish : {true, false}) {
        // Texts an editor wrote to panels 4, 8 and 10 are replaced from the language table in both
        // directions: panel 8 returns to UHF0:350-390MHZ whatever band text was put there.
        m().StatusBar1.panel(4).setText("与对讲机通讯正常");
        m().StatusBar1.panel(8).setText(" 136-- 174 MHZ");
        m().StatusBar1.panel(10).setText(" 400-- 470 MHZ");
        if (toEnglish) {
            chooseEnglish();
            expectPanels(kEnglishPanels);
        } else {
            chooseChinese();
            expectPanels(kChinesePanels);
        }
        EXPECT_EQ(rig.panel(8), "UHF0:350-390MHZ");
        EXPECT_EQ(rig.panel(10), "UHF2:480-520MHZ");
    }
}

TEST_F(LanguageTest, HiddenEntriesStayHidden) {
    chooseEnglish();
    chooseChinese();
    // These entries are neither visible nor offered, even after switching both ways.
    for (const platform::MenuItem* item : {&m().fm_chann_edit, &m().Sig_2tone, &m().Sig_5tone, &m().Adj}) {
        EXPECT_FALSE(item->visible()) << item->name();
        EXPECT_FALSE(item->offered()) << item->name();
    }
}

// ---- Opening windows ----

// A stand-in for an editor: loads shown, as the editors do, and logs.
class StubWindow : public platform::Form {
public:
    StubWindow(MDImain& main, const std::string& name, std::vector<std::string>& log, platform::FormKind kind)
        : platform::Form(main.services(), name, kind), log_(log) {}
    int loads = 0;
    int data = 0;  // stands for what an editor holds

protected:
    void Form_Load() override {
        // Each load is counted, logged and shown, so the tests can tell a reload from a new
        // instance and can see the load order.
        ++loads;
        log_.push_back("load " + name());
        show();
    }
    void Form_Unload() override { log_.push_back("unload " + name()); }

private:
    std::vector<std::string>& log_;
};

class WindowOpeningTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every window the main window can open is registered before start so that the logging
        // windows are what gets built. Only the model dialog is top level.
        for (const char* name : {app::windows::frm_chann, app::windows::frm_FM, app::windows::frm_option,
                                 app::windows::frm_dtmf, app::windows::frm_2tone, app::windows::frm_5tone,
                                 app::windows::frm_Adj_Txp, app::windows::Form_setup, app::windows::frmAbout}) {
            add(name, platform::FormKind::MdiChild);
        }
        add(app::windows::Form_type, platform::FormKind::TopLevel);
        // onEnd logs the program's end, so Exit's log shows it after every unload.
        m().onEnd = [this] { log.push_back("end"); };
        rig.program.start();
    }
    void add(const std::string& name, platform::FormKind kind) {
        m().registerWindow(name, [this, name, kind](MDImain& main) {
            // made counts factory calls per name; a reopening that reuses the instance leaves the
            // count at 1.
            ++made[name];
            return std::make_unique<StubWindow>(main, name, log, kind);
        });
    }
    MDImain& m() { return rig.main(); }
    // The static_cast holds because every window registered here is a StubWindow. A name that was
    // never opened gives null.
    StubWindow* win(const std::string& name) { return static_cast<StubWindow*>(m().window(name)); }

    ProgramRig rig;
    std::vector<std::string> log;
    std::map<std::string, int> made;
};

struct EntryCase {
    platform::MenuItem MDImain::*item;
    const char* window;
};

TEST_F(WindowOpeningTest, EachVisibleEntryOpensItsWindow) {
    const EntryCase cases[] = {{&MDImain::chann_edit, app::windows::frm_chann},
                               {&MDImain::sys_edit, app::windows::frm_option},
                               {&MDImain::Sig_dtmf, app::windows::frm_dtmf},
                               {&MDImain::proc_setup, app::windows::Form_setup},
                               {&MDImain::about, app::windows::frmAbout}};
    for (const EntryCase& c : cases) {
        rig.user.chooseMenu(m().*c.item);
        ASSERT_NE(win(c.window), nullptr) << c.window;
        EXPECT_TRUE(win(c.window)->isLoaded()) << c.window;
        EXPECT_TRUE(win(c.window)->visible()) << c.window;
    }
    // Any number of different windows open at once.
    for (const EntryCase& c : cases) EXPECT_TRUE(m().isOpen(c.window)) << c.window;
}

TEST_F(WindowOpeningTest, ChoosingAnOpenEditorAgainDoesNothing) {
    rig.user.chooseMenu(m().chann_edit);
    // data marks the instance, so an unchanged 42 later shows it was neither rebuilt nor reset.
    win(app::windows::frm_chann)->data = 42;
    rig.user.chooseMenu(m().Sig_dtmf);
    ASSERT_EQ(rig.program.services().windows.activeChild(), win(app::windows::frm_dtmf));

    // Choosing an open editor again neither reloads it, builds it anew nor activates it, so dtmf
    // stays the active child.
    rig.user.chooseMenu(m().chann_edit);
    EXPECT_EQ(win(app::windows::frm_chann)->loads, 1);
    EXPECT_EQ(win(app::windows::frm_chann)->data, 42);
    EXPECT_EQ(made[app::windows::frm_chann], 1);
    // Not brought to the front either.
    EXPECT_EQ(rig.program.services().windows.activeChild(), win(app::windows::frm_dtmf));
}

TEST_F(WindowOpeningTest, AClosedWindowOpensAgainAsTheSameInstance) {
    rig.user.chooseMenu(m().sys_edit);
    platform::Form* first = m().window(app::windows::frm_option);
    // Unloading keeps the object, and the next choice runs its load a second time on the same
    // instance.
    first->unload();
    EXPECT_FALSE(m().isOpen(app::windows::frm_option));
    rig.user.chooseMenu(m().sys_edit);
    EXPECT_EQ(m().window(app::windows::frm_option), first);
    EXPECT_TRUE(first->isLoaded());
    EXPECT_EQ(win(app::windows::frm_option)->loads, 2);
    EXPECT_EQ(made[app::windows::frm_option], 1);
}

TEST_F(WindowOpeningTest, AboutIsBroughtForwardWhenChosenAgain) {
    rig.user.chooseMenu(m().about);
    rig.user.chooseMenu(m().Sig_dtmf);
    ASSERT_EQ(rig.program.services().windows.activeChild(), win(app::windows::frm_dtmf));
    // Unlike an editor, the about box is activated when chosen again, still without a second load.
    rig.user.chooseMenu(m().about);
    EXPECT_EQ(rig.program.services().windows.activeChild(), win(app::windows::frmAbout));
    EXPECT_EQ(win(app::windows::frmAbout)->loads, 1);
}

TEST_F(WindowOpeningTest, FmEntryClosesTheChannelEditorFirst) {
    rig.user.chooseMenu(m().chann_edit);
    log.clear();
    // The entry is never offered to the user; its handler still opens the FM editor.
    m().fm_chann_edit_Click();
    // The channel editor is unloaded before the FM editor loads, as the order of the log shows.
    EXPECT_EQ(log, (std::vector<std::string>{"unload frm_chann", "load frm_FM"}));
    EXPECT_FALSE(m().isOpen(app::windows::frm_chann));
    EXPECT_TRUE(m().isOpen(app::windows::frm_FM));
}

TEST_F(WindowOpeningTest, FmEntryWithoutChannelEditorOnlyOpensFm) {
    log.clear();
    m().fm_chann_edit_Click();
    EXPECT_EQ(log, (std::vector<std::string>{"load frm_FM"}));
    // The channel editor was never opened, so nothing was built for it and its window stays null.
    EXPECT_EQ(m().window(app::windows::frm_chann), nullptr);
}

TEST_F(WindowOpeningTest, HiddenEntriesOpenNothing) {
    for (platform::MenuItem* item : {&m().fm_chann_edit, &m().Sig_2tone, &m().Sig_5tone, &m().Adj_Edit,
                                     &m().Adj_Online}) {
        // Entries that are not offered ignore the user's choice, so no factory runs and nothing is
        // logged.
        rig.user.chooseMenu(*item);
    }
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(made.empty());
}

TEST_F(WindowOpeningTest, HiddenEditorsStillOpenFromTheirHandlers) {
    m().Sig_2tone_Click();
    m().Sig_5tone_Click();
    m().Adj_Edit_Click();
    EXPECT_TRUE(m().isOpen(app::windows::frm_2tone));
    EXPECT_TRUE(m().isOpen(app::windows::frm_5tone));
    EXPECT_TRUE(m().isOpen(app::windows::frm_Adj_Txp));
}

TEST_F(WindowOpeningTest, ExitClosesInItsOrderThenEnds) {
    rig.user.chooseMenu(m().Sig_dtmf);
    rig.user.chooseMenu(m().chann_edit);
    rig.user.chooseMenu(m().about);
    rig.user.chooseMenu(m().proc_setup);
    m().openWindow(app::windows::Form_type);
    log.clear();

    // Exit unloads in its own order, which differs from the opening order: the model dialog first,
    // then the channel, about, dtmf and port windows, and only then does the program end.
    rig.user.chooseMenu(m().Menu_Exit);
    // The settings editor was never opened, so it has nothing to close.
    EXPECT_EQ(log, (std::vector<std::string>{"unload Form_type", "unload frm_chann", "unload frmAbout",
                                             "unload frm_dtmf", "unload Form_setup", "end"}));
    EXPECT_FALSE(rig.program.running());
    // After Exit the entry is no longer offered, so it cannot run a second time.
    EXPECT_FALSE(m().Menu_Exit.offered());
}

TEST_F(WindowOpeningTest, ExitWithNothingOpenJustEnds) {
    rig.user.chooseMenu(m().Menu_Exit);
    EXPECT_EQ(log, (std::vector<std::string>{"end"}));
    EXPECT_FALSE(rig.program.running());
}

TEST(WindowRegistryTest, EntryWithoutItsWindowDoesNothing) {
    ProgramRig rig;
    rig.program.start();
    // Every visible entry has its window by now; an entry's handler opens
    // its window by name, and a name without a factory goes the same way.
    const std::string name = "frm_not_built";
    EXPECT_FALSE(rig.main().hasWindow(name));
    // openWindow returns null for an unknown name, and the program keeps running.
    EXPECT_EQ(rig.main().openWindow(name), nullptr);
    EXPECT_EQ(rig.main().window(name), nullptr);
    EXPECT_FALSE(rig.main().isOpen(name));
    EXPECT_TRUE(rig.program.running());
}

// ---- The link check's effect on the menus ----

TEST(MainLinkCheckTest, GoodLinkEnablesTheMenusButAdjStaysHidden) {
    ProgramRig rig;
    rig.program.start();
    // The check is started directly and given one simulated second; with the rig's default radio
    // it reports a good link in panel 2.
    rig.main().linkCheck.RestartLinkCheck();
    rig.scheduler.advanceMs(1000);
    EXPECT_EQ(rig.panel(2), "与对讲机数据通讯正常");
    // A good link enables Adj, yet Adj stays hidden, so its sub-entry is still not offered while
    // the channel entry is.
    EXPECT_TRUE(rig.main().Adj.enabled());
    EXPECT_FALSE(rig.main().Adj.visible());
    EXPECT_FALSE(rig.main().Adj_Edit.offered());
    EXPECT_TRUE(rig.main().chann_edit.offered());
    // The port is closed again once the check completes.
    EXPECT_FALSE(rig.main().MSC.portOpen());
}

TEST(MainLinkCheckTest, ExitStopsACheckInProgress) {
    ProgramRig rig;
    // A switched-off radio keeps the check waiting with the port open, which is the state Exit
    // must interrupt.
    rig.radio.switchedOff = true;
    rig.program.start();
    rig.main().linkCheck.RestartLinkCheck();
    rig.scheduler.advanceMs(50);
    ASSERT_TRUE(rig.main().MSC.portOpen());
    rig.user.chooseMenu(rig.main().Menu_Exit);
    EXPECT_FALSE(rig.main().MSC.portOpen());
    // Comparing the radio's received count before and after 20 simulated seconds shows that no
    // retry of the check outlives Exit.
    const auto sent = rig.radio.received.size();
    rig.scheduler.advanceMs(20'000);
    EXPECT_EQ(rig.radio.received.size(), sent);
    EXPECT_EQ(rig.panel(2), "");
}

// ---- The close box while the channel editor transfers ----

struct CloseBoxCase {
    const char* name;
    bool inRetryPause;
};

// Gives each parameter a readable name in failure messages.
void PrintTo(const CloseBoxCase& c, std::ostream* os) { *os << c.name; }

class CloseBoxDuringATransfer : public ::testing::TestWithParam<CloseBoxCase> {
protected:
    void SetUp() override {
        rig.program.start();
        rig.user.chooseMenu(rig.main().chann_edit);
        editor = dynamic_cast<editors::channels::frm_chann*>(rig.main().window(app::windows::frm_chann));
        ASSERT_NE(editor, nullptr);
        // One silent reply makes the read pause before retrying; without it the read is still busy
        // at 300 ms.
        if (GetParam().inRetryPause) rig.radio.addFault({support::FaultKind::Silence, 1});
        rig.user.click(editor->Command_read);
        rig.scheduler.advanceMs(GetParam().inRetryPause ? 1200 : 300);
        // busy is true while a request is outstanding and false in the retry pause, while underWay
        // holds in both, so each case stops the same transfer at a different point.
        ASSERT_EQ(editor->engine.busy(), !GetParam().inRetryPause);
        ASSERT_TRUE(editor->engine.underWay());
    }

    ProgramRig rig;
    editors::channels::frm_chann* editor = nullptr;
};

TEST_P(CloseBoxDuringATransfer, OfTheMainWindowWarnsStopsTheTransferAndEndsTheProgram) {
    bool ended = false;
    // The end is recorded in a local flag so the test can check that the main window's close
    // reached it.
    rig.main().onEnd = [&] { ended = true; };
    rig.user.closeBox(rig.main());
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    // One warning is shown, and the main window then ends the program anyway.
    EXPECT_EQ(rig.boxes.boxes[0].text, "正在进行读写操作,请勿关窗口 ！,");
    EXPECT_TRUE(ended);
    EXPECT_FALSE(rig.program.running());
    EXPECT_FALSE(editor->isLoaded());
    EXPECT_FALSE(editor->engine.underWay());
    // Port 1 is released and nothing more reaches the radio over 20 seconds, so neither the
    // running request nor a pending retry outlives the close.
    EXPECT_FALSE(rig.radio.portInUse(1));
    const auto sent = rig.radio.received.size();
    rig.scheduler.advanceMs(20'000);
    EXPECT_EQ(rig.radio.received.size(), sent);
}

TEST_P(CloseBoxDuringATransfer, OfTheEditorStaysRefusedAndTheTransferGoesOn) {
    // closeBox returns false when the editor refuses to close, and the warning is the same one the
    // main window shows.
    EXPECT_FALSE(rig.user.closeBox(*editor));
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    EXPECT_EQ(rig.boxes.boxes[0].text, "正在进行读写操作,请勿关窗口 ！,");
    EXPECT_TRUE(editor->isLoaded());
    // The transfer is left to finish by itself, including any retry pause. It ends with its
    // read-complete message while the program keeps running.
    rig.scheduler.runUntil([&] { return !editor->engine.underWay(); }, 60'000'000);
    EXPECT_EQ(rig.boxes.boxes.back().text, "从对讲机中读取数据完毕 ！");
    EXPECT_TRUE(rig.program.running());
}

INSTANTIATE_TEST_SUITE_P(Main, CloseBoxDuringATransfer,
                         ::testing::Values(CloseBoxCase{"while_it_runs", false},
                                           CloseBoxCase{"in_its_retry_pause", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
