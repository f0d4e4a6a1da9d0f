/*
 * Fills the main window's factory table. Each entry pairs a name from app::windows with a lambda
 * that builds that window from the main window's services, shared state, link context and shared
 * file dialogs. The main window runs a lambda when it first opens that name, so the windows are
 * made only when first needed. Every editor that takes file dialogs gets the same FileDialogs set.
 * All twelve names in app::windows get a factory here. The table is keyed by name, so the order of
 * the calls does not matter.
 */
#include "app/window_registry.h"

#include <memory>

#include "app/form_setup.h"
#include "app/form_type.h"
#include "app/frm_about.h"
#include "app/mdi_main.h"
#include "editors/alignment/frm_adj_txp.h"
#include "editors/channels/frm_chann.h"
#include "editors/fm/frm_fm.h"
#include "editors/options/frm_option.h"
#include "editors/options_early/early_settings_window.h"
#include "editors/signalling/frm_2tone.h"
#include "editors/signalling/frm_5tone.h"
#include "editors/signalling/frm_dtmf.h"

namespace app {

void registerWindows(MDImain& main) {
    // Each window: main.registerWindow(windows::<name>, [](MDImain& m) { return std::make_unique<Window>(m...); });
    main.registerWindow(windows::Form_setup, [](MDImain& m) { return std::make_unique<Form_setup>(m); });
    main.registerWindow(windows::frmAbout, [](MDImain& m) { return std::make_unique<frmAbout>(m); });
    main.registerWindow(windows::Form_type, [](MDImain& m) { return std::make_unique<Form_type>(m); });
    main.registerWindow(windows::frm_chann, [](MDImain& m) {
        return std::make_unique<editors::channels::frm_chann>(m.services(), m.state(), m.linkContext(),
                                                              m.fileDialogs());
    });
    // frm_Adj_Mod and frm_Adj_Tune are two instances of one class. Only their form name and
    // FileOwner differ, so each one takes only the file requests addressed to it.
    main.registerWindow(windows::frm_Adj_Mod, [](MDImain& m) {
        return std::make_unique<editors::options_early::EarlySettingsWindow>(
            m.services(), m.state(), m.linkContext(), m.fileDialogs(), windows::frm_Adj_Mod, common::FileOwner::AdjMod);
    });
    main.registerWindow(windows::frm_Adj_Tune, [](MDImain& m) {
        return std::make_unique<editors::options_early::EarlySettingsWindow>(
            m.services(), m.state(), m.linkContext(), m.fileDialogs(), windows::frm_Adj_Tune, common::FileOwner::AdjTune);
    });
    main.registerWindow(windows::frm_option, [](MDImain& m) {
        return std::make_unique<editors::options::frm_option>(m.services(), m.state(), m.linkContext(), m.fileDialogs());
    });
    // The two-tone and five-tone windows get no file dialogs. frm_dtmf does.
    main.registerWindow(windows::frm_2tone, [](MDImain& m) {
        return std::make_unique<editors::signalling::frm_2tone>(m.services(), m.state(), m.linkContext());
    });
    main.registerWindow(windows::frm_dtmf, [](MDImain& m) {
        return std::make_unique<editors::signalling::frm_dtmf>(m.services(), m.state(), m.linkContext(),
                                                               m.fileDialogs());
    });
    main.registerWindow(windows::frm_Adj_Txp, [](MDImain& m) { return std::make_unique<editors::alignment::frm_Adj_Txp>(m.services(), m.state(), m.linkContext(), m.fileDialogs()); });
    main.registerWindow(windows::frm_FM, [](MDImain& m) {
        return std::make_unique<editors::fm::frm_FM>(m.services(), m.state(), m.linkContext(), m.fileDialogs());
    });
    main.registerWindow(windows::frm_5tone, [](MDImain& m) { return std::make_unique<editors::signalling::frm_5tone>(m.services(), m.state(), m.linkContext()); });
}

}  // namespace app
