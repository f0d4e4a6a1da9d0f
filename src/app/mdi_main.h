#pragma once
// The main window: the frame that holds the editors, its menus, the
// eleven-panel status bar every window writes to, the language switch, and
// the serial control and timers of the link check.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "common/file_dialog.h"
#include "common/shared_state.h"
#include "link/link_check.h"
#include "link/transfer_engine.h"
#include "platform/comm_control.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/services.h"
#include "platform/timer.h"

namespace app {

// The names the main window opens its windows by.
namespace windows {
inline constexpr const char* frm_chann = "frm_chann";
inline constexpr const char* frm_FM = "frm_FM";
inline constexpr const char* frm_option = "frm_option";
inline constexpr const char* frm_dtmf = "frm_dtmf";
inline constexpr const char* frm_2tone = "frm_2tone";
inline constexpr const char* frm_5tone = "frm_5tone";
inline constexpr const char* frm_Adj_Txp = "frm_Adj_Txp";
inline constexpr const char* frm_Adj_Mod = "frm_Adj_Mod";
inline constexpr const char* frm_Adj_Tune = "frm_Adj_Tune";
inline constexpr const char* Form_setup = "Form_setup";
inline constexpr const char* frmAbout = "frmAbout";
inline constexpr const char* Form_type = "Form_type";
}  // namespace windows

class MDImain;

// Makes the one instance of a window, at its first opening. The instance
// lives for the rest of the run; later openings load it again.
using WindowFactory = std::function<std::unique_ptr<platform::Form>(MDImain&)>;

class MDImain : public platform::Form {
public:
    MDImain(platform::Services& services, common::SharedState& state, radiolink::LinkContext& link);
    ~MDImain() override;

    common::SharedState& state() { return state_; }
    radiolink::LinkContext& linkContext() { return link_; }

    // ---- Windows opened from here
    // Registers the factory of a window; a later registration replaces it.
    void registerWindow(const std::string& name, WindowFactory factory);
    bool hasWindow(const std::string& name) const { return factories_.count(name) != 0; }
    // The window's instance once made, else nullptr.
    platform::Form* window(const std::string& name) const;
    // Loaded (open) now.
    bool isOpen(const std::string& name) const;
    // Makes the window if needed and loads it; loading an open window does
    // nothing. Returns the instance, or nullptr when no factory is registered.
    platform::Form* openWindow(const std::string& name);
    // Unloads the window when it is open.
    void closeWindow(const std::string& name);
    // The eight file dialogs, one instance each, shared by the editors.
    common::FileDialogs& fileDialogs();

    // Called once the main window has unloaded: the program ends.
    std::function<void()> onEnd;

    // ---- Menus, left to right, in their nesting
    platform::MenuItem fm_chann_edit{*this, "fm_chann_edit"};
    platform::MenuItem chann_edit{*this, "chann_edit"};
    platform::MenuItem sys_edit{*this, "sys_edit"};
    platform::MenuItem sig_edit{*this, "sig_edit"};
    platform::MenuItem Sig_dtmf{sig_edit, "Sig_dtmf"};
    platform::MenuItem Sig_2tone{sig_edit, "Sig_2tone"};
    platform::MenuItem Sig_5tone{sig_edit, "Sig_5tone"};
    platform::MenuItem Adj{*this, "Adj"};
    platform::MenuItem Adj_Edit{Adj, "Adj_Edit"};
    platform::MenuItem Adj_Online{Adj, "Adj_Online"};
    platform::MenuItem proc_setup{*this, "proc_setup"};
    platform::MenuItem Language_Setup{*this, "Language_Setup"};
    platform::MenuItem Language_chn{Language_Setup, "Language_chn"};
    platform::MenuItem Language_eng{Language_Setup, "Language_eng"};
    platform::MenuItem about{*this, "about"};
    platform::MenuItem Menu_Exit{*this, "Menu_Exit"};

    platform::StatusBar StatusBar1{*this, "StatusBar1", 11};

    // The link check runs on the main window's own serial control and timers.
    radiolink::LinkCheck linkCheck;
    platform::CommControl& MSC;
    platform::Timer& Timer1;
    platform::Timer& Timer2;
    platform::Timer& Timer3;

    // ---- Handlers
    void MDIForm_Load();
    void chann_edit_Click();
    void sys_edit_Click();
    void Sig_dtmf_Click();
    void Sig_2tone_Click();
    void Sig_5tone_Click();
    void fm_chann_edit_Click();
    void Adj_Edit_Click();
    void proc_setup_Click();
    void about_Click();
    void Menu_Exit_Click();
    void Language_chn_Click();
    void Language_eng_Click();

protected:
    void Form_Load() override { MDIForm_Load(); }
    void Form_QueryUnload(bool& cancel) override;
    void Form_Unload() override;

private:
    // Check marks, menu captions and panels 1 and 4 to 11 of one language.
    void applyLanguage(bool chinese);

    common::SharedState& state_;
    radiolink::LinkContext& link_;
    std::map<std::string, WindowFactory> factories_;
    std::map<std::string, std::unique_ptr<platform::Form>> instances_;
    std::unique_ptr<common::FileDialogs> fileDialogs_;
};

}  // namespace app
