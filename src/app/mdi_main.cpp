#include "app/mdi_main.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "common/tables.h"
#include "link/access_values.h"

namespace app {

namespace {

constexpr const char* kStartupCaption = "拓玛电子有限公司 KESTRA 对讲机编程软件";
constexpr const char* kChineseCaption = "拓玛电子有限公司 KESTRA 对讲机编程程序";
constexpr const char* kEnglishCaption = "Velden Tolmar Electronic Co.,Ltd. KESTRA Program Software. ";

// Panel widths in percent of the screen width, panels 1 to 11.
constexpr std::array<int, 11> kPanelPercent{5, 15, 5, 6, 6, 6, 10, 11, 11, 11, 14};

// Below this screen size (1024 x 768 at 15 twips a pixel, less a margin)
// the windows do not fit.
constexpr int kMinScreenWidthTwips = 15300;
constexpr int kMinScreenHeightTwips = 11500;

struct PanelText {
    int panel;
    const char* zh;
    const char* en;
};

// The panels a language switch rewrites; 2 (link state) and 3 (port) are
// left as they are.
constexpr std::array<PanelText, 9> kPanelTexts{{
    {1, "状态", "Stat"},
    {4, "软件版本", "Version"},
    {5, "KT09001", "KT09001"},
    {6, "工作频段", "Band"},
    {7, "VHF:136-174MHZ", "VHF:136-174MHZ"},
    {8, "UHF0:350-390MHZ", "UHF0:350-390MHZ"},
    {9, "UHF1:400-470MHZ", "UHF1:400-470MHZ"},
    {10, "UHF2:480-520MHZ", "UHF2:480-520MHZ"},
    {11, "岚城拓玛电子有限公司", "Tolmar Electronic Co.,Ltd. "},
}};

struct MenuText {
    platform::MenuItem MDImain::*item;
    const char* zh;
    const char* en;
};

// The menus a language switch re-captions. fm_chann_edit is captioned by
// the English switch only (see Language_eng_Click).
const std::array<MenuText, 7> kMenuTexts{{
    {&MDImain::about, "关于", "About"},
    {&MDImain::Menu_Exit, "退出", "Exit"},
    {&MDImain::Language_Setup, "语言", "Language"},
    {&MDImain::proc_setup, "端口设置", "Communication"},
    {&MDImain::sig_edit, "信令编辑", "Signal"},
    {&MDImain::sys_edit, "可选参数", "Option"},
    {&MDImain::chann_edit, "信道编辑", "Channel"},
}};

}  // namespace

MDImain::MDImain(platform::Services& services, common::SharedState& state, radiolink::LinkContext& link)
    : platform::Form(services, "MDImain", platform::FormKind::MdiFrame),
      linkCheck(link),
      MSC(linkCheck.engine.MSC),
      Timer1(linkCheck.engine.Timer1),
      Timer2(linkCheck.engine.Timer2),
      Timer3(linkCheck.engine.Timer3),
      state_(state),
      link_(link) {
    // Design state of the menus.
    fm_chann_edit.setCaption("FM 频道编辑");
    chann_edit.setCaption("信道编辑");
    sys_edit.setCaption("可选参数");
    sig_edit.setCaption("信令编辑");
    Sig_dtmf.setCaption("DTMF");
    Sig_2tone.setCaption("2 TONE");
    Sig_5tone.setCaption("5 TONE");
    Adj.setCaption("调试参数");
    Adj_Edit.setCaption("参数编辑");
    Adj_Online.setCaption("在线测试");
    proc_setup.setCaption("端口设置");
    Language_Setup.setCaption("语言");
    Language_chn.setCaption("中文");
    Language_eng.setCaption("English");
    about.setCaption("关于");
    Menu_Exit.setCaption("退出");
    for (platform::MenuItem* hidden : {&fm_chann_edit, &Sig_2tone, &Sig_5tone, &Adj}) {
        hidden->setVisible(false);
        hidden->setEnabled(false);
    }

    chann_edit.onClick = [this] { chann_edit_Click(); };
    sys_edit.onClick = [this] { sys_edit_Click(); };
    Sig_dtmf.onClick = [this] { Sig_dtmf_Click(); };
    Sig_2tone.onClick = [this] { Sig_2tone_Click(); };
    Sig_5tone.onClick = [this] { Sig_5tone_Click(); };
    fm_chann_edit.onClick = [this] { fm_chann_edit_Click(); };
    Adj_Edit.onClick = [this] { Adj_Edit_Click(); };
    proc_setup.onClick = [this] { proc_setup_Click(); };
    about.onClick = [this] { about_Click(); };
    Menu_Exit.onClick = [this] { Menu_Exit_Click(); };
    Language_chn.onClick = [this] { Language_chn_Click(); };
    Language_eng.onClick = [this] { Language_eng_Click(); };
    // Adj_Online does nothing.

    // A good link enables the editor menus; Adj stays hidden all the same.
    linkCheck.onLinkGood = [this] {
        for (platform::MenuItem* m : {&sig_edit, &sys_edit, &chann_edit, &Adj}) m->setEnabled(true);
    };

    own(MSC);
    own(Timer1);
    own(Timer2);
    own(Timer3);
}

MDImain::~MDImain() {
    // Children go before the controls they may still refer to.
    instances_.clear();
}

// ---- Windows

void MDImain::registerWindow(const std::string& name, WindowFactory factory) {
    factories_[name] = std::move(factory);
}

common::FileDialogs& MDImain::fileDialogs() {
    if (!fileDialogs_) fileDialogs_ = std::make_unique<common::FileDialogs>(services(), state_);
    return *fileDialogs_;
}

platform::Form* MDImain::window(const std::string& name) const {
    auto it = instances_.find(name);
    return it == instances_.end() ? nullptr : it->second.get();
}

bool MDImain::isOpen(const std::string& name) const {
    const platform::Form* f = window(name);
    return f && f->isLoaded();
}

platform::Form* MDImain::openWindow(const std::string& name) {
    platform::Form* f = window(name);
    if (!f) {
        auto factory = factories_.find(name);
        if (factory == factories_.end()) return nullptr;
        auto made = factory->second(*this);
        if (!made) return nullptr;
        f = made.get();
        instances_[name] = std::move(made);
    }
    // An open window keeps its state and is not brought forward.
    f->load();
    return f;
}

void MDImain::closeWindow(const std::string& name) {
    if (platform::Form* f = window(name)) f->unload();
}

// ---- Start-up

void MDImain::MDIForm_Load() {
    common::SharedState& s = state_;
    const platform::ScreenInfo& screen = services().screen;

    // 1. The alignment group is never offered.
    Adj.setEnabled(false);
    Adj.setVisible(false);

    // 2. The opening sequence.
    for (std::size_t i = 0; i < radiolink::kHandshakeBytes.size(); ++i) s.HandshakeBytes[i] = radiolink::kHandshakeBytes[i];

    // 3. Chinese at every start.
    s.LanguageChinese = true;
    common::LoadLanguageTexts(s);

    // 4. Panel widths from the screen width.
    for (std::size_t k = 0; k < kPanelPercent.size(); ++k) {
        StatusBar1.panel(static_cast<int>(k) + 1)
            .setWidth(static_cast<int>(std::lround(kPanelPercent[k] / 100.0 * screen.widthTwips)));
    }

    // 5. The Chinese texts, with the start-up caption.
    applyLanguage(true);
    setCaption(kStartupCaption);

    // 6. As large as the screen, then shown.
    setHeight(screen.heightTwips);
    setWidth(screen.widthTwips);
    show();

    // 7. The warning exists in Chinese only.
    if (screen.heightTwips < kMinScreenHeightTwips || screen.widthTwips < kMinScreenWidthTwips) {
        services().messageBoxes.show("建议将计算机的显示模式设置为 1024 X 768 ", "操作提示",
                                     platform::MsgIcon::Exclamation);
    }

    // 8.
    if (MSC.portOpen()) MSC.setPortOpen(false);

    // 9.
    s.BandIndex = 3;
    s.ChannelCount = 128;

    // 10.
    common::BuildToneTables(s);
    common::InitOptionOffsets(s);
    common::BuildModelTable(s);

    // 11.
    s.TonePeriodUnit = common::kTonePeriodUnit;

    // 12.
    s.CommPortNumber = 1;
    StatusBar1.panel(3).setText("COM" + std::to_string(s.CommPortNumber));

    // 13. Row and column 16 of the table stay zero.
    common::FillAlignmentDefaults(s);
    for (std::size_t r = 0; r < 16; ++r)
        for (std::size_t c = 0; c < 16; ++c) s.AlignmentTable[r][c] = s.AlignmentDefaults[r][c];
}

void MDImain::Form_QueryUnload(bool& cancel) {
    // The close box ends the program as Exit does. An editor's refusal of its
    // own close box during a transfer does not hold the program open: the
    // editor warns and stops its transfer as Exit unloads it.
    cancel = true;
    Menu_Exit_Click();
}

void MDImain::Form_Unload() {
    if (onEnd) onEnd();
}

// ---- Menus

void MDImain::chann_edit_Click() { openWindow(windows::frm_chann); }

void MDImain::sys_edit_Click() { openWindow(windows::frm_option); }

void MDImain::Sig_dtmf_Click() { openWindow(windows::frm_dtmf); }

void MDImain::Sig_2tone_Click() { openWindow(windows::frm_2tone); }

void MDImain::Sig_5tone_Click() { openWindow(windows::frm_5tone); }

void MDImain::fm_chann_edit_Click() {
    // The FM editor never runs beside the channel editor; when the channel
    // editor refuses to close (it transfers), the FM editor does not open.
    if (platform::Form* chann = window(windows::frm_chann); chann && chann->isLoaded()) {
        if (!chann->queryUnload()) return;
        chann->unload();
    }
    openWindow(windows::frm_FM);
}

void MDImain::Adj_Edit_Click() { openWindow(windows::frm_Adj_Txp); }

void MDImain::proc_setup_Click() { openWindow(windows::Form_setup); }

void MDImain::about_Click() {
    // Shown as well as loaded, so a second choice brings it forward.
    if (platform::Form* f = openWindow(windows::frmAbout)) f->show();
}

void MDImain::Menu_Exit_Click() {
    for (const char* name : {windows::Form_type, windows::frm_chann, windows::frm_option, windows::frmAbout})
        closeWindow(name);
    // Unloading the frame closes the remaining children first.
    unload();
}

// ---- Language

void MDImain::applyLanguage(bool chinese) {
    Language_chn.setChecked(chinese);
    Language_eng.setChecked(!chinese);
    for (const MenuText& m : kMenuTexts) (this->*m.item).setCaption(chinese ? m.zh : m.en);
    // The FM entry is hidden; it is never captioned back to Chinese.
    if (!chinese) fm_chann_edit.setCaption("FM-Radio");
    for (const PanelText& p : kPanelTexts) StatusBar1.panel(p.panel).setText(chinese ? p.zh : p.en);
}

void MDImain::Language_chn_Click() {
    // Choosing the language in force rebuilds nothing but re-captions all the same.
    if (!state_.LanguageChinese) {
        state_.LanguageChinese = true;
        common::LoadLanguageTexts(state_);
    }
    applyLanguage(true);
    setCaption(kChineseCaption);
}

void MDImain::Language_eng_Click() {
    if (state_.LanguageChinese) {
        state_.LanguageChinese = false;
        common::LoadLanguageTexts(state_);
    }
    applyLanguage(false);
    setCaption(kEnglishCaption);
}

}  // namespace app
