// The earlier settings window's encoding and decoding, its transfer's bar,
// label and completions, and its .menu file.
#include <algorithm>

#include "common/file_request.h"
#include "common/row_text_file.h"
#include "editors/options/option_image.h"
#include "editors/options_early/early_settings_window.h"

namespace editors::options_early {

// ---- Between the controls and the image

VfoValues EarlySettingsWindow::vfoValues(const VfoControls& c) const {
    // A tone keeps both its list index and its text, so a value typed outside the list (index -1)
    // still reaches the encoder.
    const auto tone = [](const platform::ComboBox& combo) { return ToneChoice{combo.listIndex(), combo.text()}; };
    VfoValues out;
    out.frequency = c.freq.text();
    // A list with no item chosen reports -1; the offset is stored as item 0 rather than as a
    // negative index.
    out.offset = std::max(0, c.offset.listIndex());
    out.rxTone = tone(c.rxTone);
    out.txTone = tone(c.txTone);
    // The other lists pass their index unchanged, -1 included.
    out.sftD = c.sftD.listIndex();
    out.sInfo = c.sInfo.listIndex();
    out.spmute = c.spmute.listIndex();
    out.optsig = c.optsig.listIndex();
    out.step = c.step.listIndex();
    out.scr = c.scr.listIndex();
    out.txp = c.txp.listIndex();
    out.wn = c.wn.listIndex();
    return out;
}

// Gathers every control into one EarlySettings value. It only reads the controls; EncodeImage
// turns the result into image_.
EarlySettings EarlySettingsWindow::values() const {
    EarlySettings s;
    s.sql = Combo_sql_le.listIndex();
    s.tdrAb = Combo_Tdr_ab.listIndex();
    s.tot = Combo_tot.listIndex();
    s.save = Combo_save.listIndex();
    s.vox = Combo_vox.listIndex();
    s.abr = Combo_abr.listIndex();
    s.ring = Combo_ring.listIndex();
    s.dtmfst = Combo_dtmfst.listIndex();
    s.scRev = Combo_sc_rev.listIndex();
    s.pttId = Combo_ptt_id.listIndex();
    s.pttLt = Combo_ptt_lt.listIndex();
    s.mdfA = Combo_mdf_a.listIndex();
    s.mdfB = Combo_mdf_b.listIndex();
    s.wtLed = Combo_wt_led.listIndex();
    s.rxLed = Combo_rx_led.listIndex();
    s.txLed = Combo_tx_led.listIndex();
    s.voice = Combo_voice.listIndex();
    s.pf1 = Combo_pf1.listIndex();
    s.pf2 = Combo_pf2.listIndex();
    s.tdr = Check_tdr.value();
    s.beep = Check_Beep.value();
    s.ani = Check_ANI.value();
    s.bcl = Check_bcl.value();
    s.autolk = Check_Autolk.value();
    s.lock = Check_Lock.value();
    s.comp = Check_comp.value();
    s.channMenu = Check_chann_menu.value();
    s.channInit = Check_chann_init.value();
    s.alarmSound = Check_Alarm_Sound.value();
    s.radio = Check_radio.value();
    s.channSyn = Check_chann_syn.value();
    s.alarm09old = Check_alarm_09old.value();
    s.optionChann = Option_chann.value();
    s.bandB = Option_band_b.value();
    s.channTotal = Text_chann_total.text();
    s.password = Text_menu_pwd.text();
    s.pvfoD0 = Text_pvfo_d0.text();
    s.pvfoD1 = Text_pvfo_d1.text();
    s.pvfoT0 = Text_pvfo_t0.text();
    s.pvfoT1 = Text_pvfo_t1.text();
    s.vfoA = vfoValues(vfo_[0]);
    s.vfoB = vfoValues(vfo_[1]);
    return s;
}

// Rebuilds the whole image from the controls, so each write or save reflects the window as it
// stands at that moment.
void EarlySettingsWindow::EncodeImage() { image_ = encodeEarlyImage(values()); }

void EarlySettingsWindow::decodeVfo(const VfoControls& c, const VfoValues& d) {
    // A tone with an index selects that item. Otherwise the list is first deselected and then
    // given the raw text, so the text is not replaced by a list pick.
    const auto tone = [](platform::ComboBox& combo, const ToneChoice& t) {
        if (t.index >= 0) {
            combo.setListIndex(t.index);
            return;
        }
        combo.setListIndex(-1);
        combo.setText(t.text);
    };
    c.freq.setText(d.frequency);
    c.offset.setListIndex(d.offset);
    tone(c.rxTone, d.rxTone);
    tone(c.txTone, d.txTone);
    c.sftD.setListIndex(d.sftD);
    c.sInfo.setListIndex(d.sInfo);
    c.spmute.setListIndex(d.spmute);
    c.optsig.setListIndex(d.optsig);
    c.step.setListIndex(d.step);
    c.scr.setListIndex(d.scr);
    c.txp.setListIndex(d.txp);
    c.wn.setListIndex(d.wn);
}

// vfoRow picks the image row the VFO data is read from: DecodeBlocks passes kReadVfoRow after a
// read, and LoadFromFile passes kWriteVfoRow.
void EarlySettingsWindow::DecodeImage(int vfoRow) {
    const EarlySettings d = decodeEarlyImage(image_, vfoRow);
    // An Enter typed earlier must not turn a tone read back into "OFF".
    v.ToneKeyPressed = false;
    // The order decides the interlocks: dual watch before synchronous
    // display, the compander before the scramblers.
    Combo_tot.setListIndex(d.tot);
    Combo_sql_le.setListIndex(d.sql);
    Combo_voice.setListIndex(d.voice);
    Option_chann.setValue(d.optionChann);
    // The two mode buttons are set as opposites, so exactly one of them is on whatever the record
    // held.
    Option_freq.setValue(!d.optionChann);
    Text_chann_total.setText(d.channTotal);
    Option_band_b.setValue(d.bandB);
    Option_band_a.setValue(!d.bandB);
    // Any nonzero value checks the box. The box is cleared first, so it always ends at 0 or 1.
    const auto box = [](platform::CheckBox& b, int value) {
        b.setValue(0);
        if (value != 0) b.setValue(1);
    };
    box(Check_tdr, d.tdr);
    Check_chann_menu.setValue(0);
    Check_chann_init.setValue(0);
    Check_chann_syn.setValue(0);
    if (d.channMenu) Check_chann_menu.setValue(1);
    if (d.channInit) Check_chann_init.setValue(1);
    // Set after dual watch, following the order rule above. Unlike the boxes before it, the value
    // is passed straight through without being normalised to 0 or 1.
    Check_chann_syn.setValue(d.channSyn);
    Check_alarm_09old.setValue(d.alarm09old);
    Combo_mdf_a.setListIndex(d.mdfA);
    Combo_mdf_b.setListIndex(d.mdfB);
    Combo_dtmfst.setListIndex(d.dtmfst);
    Combo_vox.setListIndex(d.vox);
    Combo_abr.setListIndex(d.abr);
    Combo_ring.setListIndex(d.ring);
    Combo_sc_rev.setListIndex(d.scRev);
    Combo_ptt_id.setListIndex(d.pttId);
    Combo_ptt_lt.setListIndex(d.pttLt);
    box(Check_Lock, d.lock);
    box(Check_Autolk, d.autolk);
    box(Check_bcl, d.bcl);
    box(Check_Beep, d.beep);
    Combo_save.setListIndex(d.save);
    box(Check_comp, d.comp);
    Check_Alarm_Sound.setValue(0);
    Check_radio.setValue(0);
    if (d.alarmSound) Check_Alarm_Sound.setValue(1);
    if (d.radio) Check_radio.setValue(1);
    box(Check_ANI, d.ani);
    Combo_Tdr_ab.setListIndex(d.tdrAb);
    Combo_pf1.setListIndex(d.pf1);
    Combo_pf2.setListIndex(d.pf2);
    Combo_wt_led.setListIndex(d.wtLed);
    Combo_rx_led.setListIndex(d.rxLed);
    Combo_tx_led.setListIndex(d.txLed);
    Text_menu_pwd.setText(d.password);
    Text_pvfo_d0.setText(d.pvfoD0);
    Text_pvfo_d1.setText(d.pvfoD1);
    Text_pvfo_t0.setText(d.pvfoT0);
    Text_pvfo_t1.setText(d.pvfoT1);
    // The VFO lists, scramblers included, come last, after the compander box has been set.
    decodeVfo(vfo_[0], d.vfoA);
    decodeVfo(vfo_[1], d.vfoB);
}

void EarlySettingsWindow::DecodeBlocks() {
    // Copies the reply rows of the read into image_, so the decode sees exactly what the radio
    // returned.
    options::copyReplyBlocks(engine.replyRows(), image_);
    DecodeImage(kReadVfoRow);
}

// ---- The transfer

void EarlySettingsWindow::Command_read_Click() {
    // refuseIfBusy returns true while a transfer is under way; the click then does nothing.
    if (engine.refuseIfBusy()) return;
    engine.beginRead();
}

void EarlySettingsWindow::Command_write_Click() {
    if (engine.refuseIfBusy()) return;
    // Encodes before starting, because the rows to send are taken from image_.
    EncodeImage();
    engine.beginWrite(options::writeRowsOf(image_));
}

void EarlySettingsWindow::readCompleted(radiolink::TransferEngine& e) {
    // Decodes before showing the done message, so the controls already hold the read values when
    // it appears.
    DecodeBlocks();
    showReadDone(e, options::kReadDoneLabel, options::kReadDoneBox);
}

void EarlySettingsWindow::writeCompleted(radiolink::TransferEngine& e) {
    showWriteDone(e, options::kWriteDoneBox, options::kWriteDoneLabel);
}

// ---- The .menu file

void EarlySettingsWindow::Timer4_Timer() {
    // Polled by a timer. FileRequest hands a pending open or save request for this owner to
    // LoadFromFile or SaveToFile, and it is told whether a transfer is under way.
    common::FileRequest::poll(
        state_, common::RequestPair::Settings, owner_, engine.underWay(),
        [this](const std::string& name) { LoadFromFile(name); }, [this](const std::string& name) { SaveToFile(name); });
}

void EarlySettingsWindow::SaveToFile(const std::string& fileName) {
    EncodeImage();
    // On failure, the one message text is passed as both the Chinese and the English text.
    const common::RowFileResult result = options::saveMenuFile(fileName, image_);
    if (!result.ok()) {
        const std::string text = common::RowTextFile::failureMessage(result.failure, chinese());
        message(text, text, "Operate Prompt");
        return;
    }
    message(options::kFileSavedBox);
}

void EarlySettingsWindow::LoadFromFile(const std::string& fileName) {
    // The whole file is checked before anything changes; its VFOs are its
    // own rows 6 to 9, never rows an earlier read left further on.
    const common::RowFileData data = options::loadMenuFile(fileName, image_);
    if (!data.ok()) {
        const std::string text = common::RowTextFile::failureMessage(data.failure, chinese());
        message(text, text, "Operate Prompt");
        return;
    }
    // Decodes from the write layout's VFO row, matching the rows a file holds.
    DecodeImage(kWriteVfoRow);
    message(options::kFileLoadedBox);
    resetStatusLine();
}

}  // namespace editors::options_early
