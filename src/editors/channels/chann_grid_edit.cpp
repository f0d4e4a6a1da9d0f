// The channel grid's in-cell editors and the rules that commit them.
#include <array>
#include <cmath>
#include <span>
#include <string_view>
#include <vector>

#include "editors/channels/frequency_text.h"
#include "editors/channels/frm_chann.h"
#include "editors/common/cell_editor_commit.h"
#include "platform/vb_text.h"

namespace editors::channels {

namespace {

using platform::Trim;

struct BandRange {
    std::string_view band;
    int low;
    int high;
};

// The range a frequency of each band may take, upper end included; an empty
// band cell counts as VHF.
constexpr std::array<BandRange, 5> kBandRanges{{
    {"", 136, 175},
    {"VHF", 136, 175},
    {"UHF0", 350, 391},
    {"UHF1", 400, 471},
    {"UHF2", 480, 521},
}};

// The fixed picks that PlaceCellEditor offers in the list editor, one array per column; kBandItems
// has no empty entry, so a band is cleared only through an empty receive frequency or by leaving
// the band cell with an empty combo.
const std::array<std::string, 4> kBandItems{"VHF", "UHF0", "UHF1", "UHF2"};
const std::array<std::string, 2> kPowerItems{"HIGH", "LOW"};
const std::array<std::string, 2> kBandwidthItems{"W", "N"};
const std::array<std::string, 4> kPttIdItems{"OFF", "BOT", "EOT", "BOTH"};
const std::array<std::string, 2> kOptSignalItems{"OFF", "DTMF"};
const std::array<std::string, 3> kUnmuteItems{"QT", "AND", "OR"};
const std::array<std::string, 2> kOffOnItems{"OFF", "ON"};
const std::array<std::string, 15> kSignalCodeItems{"1", "2", "3", "4", "5", "6", "7", "8",
                                                   "9", "10", "11", "12", "13", "14", "15"};

// 10 Hz steps of a limit in MHz.
long long unitsOf(double mhz) { return std::llround(mhz * kUnitsPerMHz); }

}  // namespace

// Row 0 never gets an editor (PlaceCellEditor returns for r < 1), so editing always starts from
// row 1.
std::string frm_chann::cell(int row, int col) const { return MSF_Chann.textMatrix(row, col); }

void frm_chann::setCell(int row, int col, const std::string& text) { MSF_Chann.setTextMatrix(row, col, text); }

// Whitespace counts as empty: a cell holding "  " is not filled.
bool frm_chann::filled(int row, int col) const { return !Trim(cell(row, col)).empty(); }

ChannelRowTexts frm_chann::rowTexts(int row) const {
    ChannelRowTexts texts;
    for (std::size_t c = 0; c < kChannelColumnCount; ++c) texts[c] = cell(row, static_cast<int>(c));
    return texts;
}

// Starts at column 1, so column 0 keeps whatever the grid already shows there.
void frm_chann::setRowTexts(int row, const ChannelRowTexts& texts) {
    for (std::size_t c = 1; c < kChannelColumnCount; ++c) setCell(row, static_cast<int>(c), texts[c]);
}

// Unknown text leaves the previous limits in state_ untouched; an empty band gets VHF's 136 to
// 175, and "UHF1" gives 400 to 471.
void frm_chann::setBandLimits(const std::string& bandText) {
    for (const BandRange& b : kBandRanges) {
        if (b.band == bandText) {
            state_.BandLowMHz = b.low;
            state_.BandHighMHz = b.high;
            return;
        }
    }
}

// Fills the grid's current row, not a given one, so callers must have the cursor on the row they
// mean; band, frequencies and the transmit tone are left alone.
void frm_chann::FillRowDefaults() {
    const int r = MSF_Chann.row();
    setCell(r, kColumnRxTone, "OFF");
    setCell(r, kColumnPower, "HIGH");
    setCell(r, kColumnBandwidth, "W");
    setCell(r, kColumnPttId, "OFF");
    setCell(r, kColumnOptSignal, "OFF");
    setCell(r, kColumnUnmute, "QT");
    setCell(r, kColumnBusyLock, "OFF");
    setCell(r, kColumnScanAdd, "ON");
    setCell(r, kColumnSignalCode, "1");
    setCell(r, kColumnName, "");
}

// Empties the band and every column from kColumnRxTone through kColumnName, leaving the frequency
// columns.
void frm_chann::ClearRowSettings(int row) {
    setCell(row, kColumnBand, "");
    for (int c = kColumnRxTone; c <= static_cast<int>(kColumnName); ++c) setCell(row, c, "");
}

// Keeps the band, so the row can take a new frequency in the same band.
void frm_chann::ClearRowData(int row) {
    for (int c = kColumnRxFreq; c <= static_cast<int>(kColumnName); ++c) setCell(row, c, "");
}

// Cell positions are relative to the grid, so the grid's own top and left are added; the list
// editor keeps its own height.
void frm_chann::placeOver(platform::Control& editor, bool withHeight) {
    editor.setTop(MSF_Chann.top() + MSF_Chann.cellTop());
    editor.setLeft(MSF_Chann.left() + MSF_Chann.cellLeft());
    editor.setWidth(MSF_Chann.cellWidth());
    if (withHeight) editor.setHeight(MSF_Chann.cellHeight());
}

// The cell text is set again after the list is cleared and refilled, so the combo ends up showing
// the cell's value.
void frm_chann::openListEditor(const std::string& cellText, std::span<const std::string> items) {
    Text_Edit.setVisible(false);
    Combo_edit.setVisible(true);
    placeOver(Combo_edit, false);
    Combo_edit.setText(cellText);
    Combo_edit.setFocus();
    Combo_edit.clear();
    for (const std::string& item : items) Combo_edit.addItem(item);
    Combo_edit.setText(cellText);
    v.editor = CellEditor::List;
}

void frm_chann::openTextEditor(const std::string& cellText) {
    Combo_edit.setVisible(false);
    Text_Edit.setVisible(true);
    placeOver(Text_Edit, true);
    Text_Edit.setText(cellText);
    Text_Edit.setFocus();
    v.editor = CellEditor::Text;
}

// With the editor set to None, a later LeaveCell commits nothing.
void frm_chann::discardEditors() {
    Text_Edit.setVisible(false);
    Combo_edit.setVisible(false);
    Text_Edit.setText("");
    Combo_edit.setText("");
    v.editor = CellEditor::None;
}

// SaveToFile stops when this returns false.
bool frm_chann::commitOpenEditors() {
    return commitOpenCellEditors({{MSF_Chann, [this] { return v.editor != CellEditor::None; }}});
}

// Records the cell and its text before anything else, and leaves the editor None until one opens,
// so an early return means the next leave commits nothing; the row's band limits are loaded here
// so the frequency commits check against them.
void frm_chann::PlaceCellEditor() {
    const int r = MSF_Chann.row();
    const int c = MSF_Chann.col();
    v.editRow = r;
    v.editCol = c;
    const std::string text = MSF_Chann.text();
    v.savedComboText = text;
    v.editor = CellEditor::None;
    v.editorRow = r;
    v.editorCol = c;
    if (r < 1) return;
    setBandLimits(Trim(cell(r, kColumnBand)));

    if (c == static_cast<int>(kColumnBand)) {
        openListEditor(text, kBandItems);
        return;
    }
    if (c == static_cast<int>(kColumnRxFreq) || c == static_cast<int>(kColumnTxFreq) ||
        c == static_cast<int>(kColumnName)) {
        openTextEditor(text);
        return;
    }
    // Columns outside the tone-to-signal-code span, other than band, frequencies and name, get no
    // editor.
    if (c < static_cast<int>(kColumnRxTone) || c > static_cast<int>(kColumnSignalCode)) return;
    if (!filled(r, kColumnRxFreq)) return;  // no editor until the channel has a frequency
    switch (c) {
        // A transmit tone needs a transmit frequency; without one both editors are hidden and
        // nothing is opened.
        case kColumnTxTone:
            if (!filled(r, kColumnTxFreq)) {
                Text_Edit.setVisible(false);
                Combo_edit.setVisible(false);
                return;
            }
            [[fallthrough]];
        case kColumnRxTone: {
            std::vector<std::string> items;
            // Tone texts are trimmed so the picks match trimmed cell text.
            for (const auto& t : toneList()) items.push_back(Trim(t));
            openListEditor(text, items);
            break;
        }
        case kColumnPower: openListEditor(text, kPowerItems); break;
        case kColumnBandwidth: openListEditor(text, kBandwidthItems); break;
        case kColumnPttId: openListEditor(text, kPttIdItems); break;
        case kColumnOptSignal: openListEditor(text, kOptSignalItems); break;
        case kColumnUnmute: openListEditor(text, kUnmuteItems); break;
        case kColumnBusyLock:
        case kColumnScanAdd: openListEditor(text, kOffOnItems); break;
        case kColumnSignalCode: openListEditor(text, kSignalCodeItems); break;
        default: break;
    }
}

void frm_chann::MSF_Chann_Click() { PlaceCellEditor(); }

void frm_chann::MSF_Chann_Scroll() {
    // The text stays and is committed at the next leave.
    Text_Edit.setVisible(false);
}

// Writes the row's current texts into WriteImage when the grid loses focus.
void frm_chann::MSF_Chann_LostFocus() {
    EncodeRow(MSF_Chann.row());  // passes over a row that is no channel
}

// This is the text Combo_edit_Change puts back after typing.
void frm_chann::Combo_edit_GotFocus() { v.savedComboText = Combo_edit.text(); }

void frm_chann::Combo_edit_Change() {
    // Only picks from the list count: typing is undone.
    if (!Combo_edit.visible()) return;
    // Focus is taken first, and then the saved text replaces anything typed.
    Combo_edit.setFocus();
    Combo_edit.setText(v.savedComboText);
}

// A pick from the list commits the band at once, but only when the list editor was opened over
// this row's band cell.
void frm_chann::Combo_edit_Click() {
    if (MSF_Chann.col() != static_cast<int>(kColumnBand)) return;
    if (v.editor != CellEditor::List || v.editorRow != MSF_Chann.row() ||
        v.editorCol != static_cast<int>(kColumnBand))
        return;
    commitBand(MSF_Chann.row(), Combo_edit.text());
}

// Same band, by trimmed text, keeps the row; "VHF" to "UHF0" clears the frequencies and settings
// and sets limits 350 to 391; an empty band also clears the data after the band is written.
void frm_chann::commitBand(int r, std::string band) {
    // Another band, or none, voids the row's frequencies and settings.
    if (Trim(band) != Trim(cell(r, kColumnBand))) ClearRowData(r);
    setCell(r, kColumnBand, band);
    setBandLimits(Trim(band));
    if (Trim(band).empty()) ClearRowData(r);
}

void frm_chann::Text_Edit_KeyPress(int& keyAscii) {
    // The check runs before the key is added: at 8 trimmed characters a ninth is still accepted,
    // and from then on only Backspace gets through.
    if (platform::Len(Trim(Text_Edit.text())) > 8 && keyAscii != platform::keys::Back) keyAscii = 0;
}

// Writes the band's lower limit into the cell; a whole number from 10 to 999, such as 136, is
// written through formatFrequency as whole MHz, any other value as plain text, and the return
// tells which was done.
bool frm_chann::resetToLowerLimit(int row, int col) {
    const double low = state_.BandLowMHz;
    const long long whole = static_cast<long long>(low);
    const std::string digits = platform::CStr(low);
    const bool twoOrThree = static_cast<double>(whole) == low && whole >= 10 && whole <= 999;
    setCell(row, col, twoOrThree ? formatFrequency(static_cast<std::uint32_t>(whole) * kUnitsPerMHz) : digits);
    return twoOrThree;
}

namespace {

// A typed frequency the band accepts, in 10 Hz steps; nullopt for a text
// that is not a plain decimal number or lies outside the band's range.
std::optional<std::uint32_t> inBand(const std::string& text, double lowMHz, double highMHz) {
    // Both limits are rounded to 10 Hz steps and both ends count: 391 MHz itself is accepted in
    // UHF0, anything above it is not.
    const auto units = parseFrequencyText(text);
    if (!units) return std::nullopt;
    if (static_cast<long long>(*units) < unitsOf(lowMHz) || static_cast<long long>(*units) > unitsOf(highMHz))
        return std::nullopt;
    return units;
}

}  // namespace

// Four outcomes: no band clears the row's data, an in-band value is stored, a non-empty
// out-of-band value warns and resets to the lower limit, and an empty text removes the channel.
void frm_chann::commitReceiveFrequency(int r) {
    const std::string e = Text_Edit.text();
    if (!filled(r, kColumnBand)) {
        // A frequency needs a band first: the row's data goes, silently.
        ClearRowData(r);
        discardEditors();
        return;
    }
    if (const auto units = inBand(e, state_.BandLowMHz, state_.BandHighMHz)) {
        // Defaults go in only on the row's first receive frequency, so a changed frequency keeps
        // its settings.
        if (!filled(r, kColumnRxFreq)) FillRowDefaults();  // the channel's first entry
        setCell(r, kColumnRxFreq, formatFrequency(*units));
        // A channel with no transmit frequency yet gets the receive one, with its transmit tone
        // off.
        if (!filled(r, kColumnTxFreq)) {
            setCell(r, kColumnTxFreq, cell(r, kColumnRxFreq));
            setCell(r, kColumnTxTone, "OFF");
            MSF_Chann.setFocus();
        }
    } else if (!Trim(e).empty()) {
        message("接收频率超出范围 ！", "Over the range of receive frequency .");
        // The defaults are filled only when the formatted lower limit was written.
        if (resetToLowerLimit(r, kColumnRxFreq)) FillRowDefaults();
    } else {
        // An empty receive frequency clears the band too, leaving a blank row.
        setCell(r, kColumnBand, "");
        setCell(r, kColumnRxFreq, "");
        ClearRowSettings(r);
    }
    discardEditors();
}

void frm_chann::commitTransmitFrequency(int r) {
    const std::string e = Text_Edit.text();
    // With no band, a typed transmit frequency is refused with a message and the cell keeps its
    // old text.
    if (!filled(r, kColumnBand) && !Trim(e).empty()) {
        message("请先输入接收频率 ！", "Please input the receive frequency in advance.");
    } else if (const auto units = inBand(e, state_.BandLowMHz, state_.BandHighMHz)) {
        setCell(r, kColumnTxFreq, formatFrequency(*units));
    } else if (!Trim(e).empty()) {
        message("发射频率超出范围 ！", "Over the range of transmit frequency .");
        // An out-of-range transmit frequency is reset to the lower limit and its tone turned off.
        resetToLowerLimit(r, kColumnTxFreq);
        setCell(r, kColumnTxTone, "OFF");
    } else {
        // An empty text clears both the transmit frequency and its tone.
        setCell(r, kColumnTxFreq, "");
        setCell(r, kColumnTxTone, "");
    }
    discardEditors();
}

// The text editor is hidden first; the receive and transmit commits return early because they
// discard the editors themselves.
void frm_chann::MSF_Chann_LeaveCell() {
    const int r = MSF_Chann.row();
    const int c = MSF_Chann.col();
    Text_Edit.setVisible(false);
    // An editor commits only to the cell it was placed over: a cell left by
    // the keyboard or by code, with no editor of its own, keeps its text.
    const bool ownEditor = v.editor != CellEditor::None && v.editorRow == r && v.editorCol == c && r >= 1;
    if (!ownEditor) {
        discardEditors();
        return;
    }
    if (c == static_cast<int>(kColumnBand)) {
        commitBand(r, Combo_edit.text());
    } else if (c == static_cast<int>(kColumnRxFreq)) {
        commitReceiveFrequency(r);
        return;
    } else if (c == static_cast<int>(kColumnTxFreq)) {
        commitTransmitFrequency(r);
        return;
    } else if (c >= static_cast<int>(kColumnRxTone) && c <= static_cast<int>(kColumnSignalCode)) {
        // Every list column from RxTone to SignalCode takes the combo's text as it stands.
        setCell(r, c, Combo_edit.text());
    } else if (c == static_cast<int>(kColumnName)) {
        // Over-long names are warned about and then cut: trimmed, cut to kNameLength and
        // upper-cased, so " abcdefgh" becomes "ABCDEF" if the length is 6; a row without a receive
        // frequency gets an empty name.
        std::string e = Text_Edit.text();
        if (platform::Len(Trim(e)) > static_cast<long long>(kNameLength))
            message("信道名称的字符个数最大为 6 位 ！", "The letter of channel name max 6 bit . ", "Operate Prompt");
        if (!filled(r, kColumnRxFreq)) e.clear();
        setCell(r, kColumnName, platform::UCase(platform::Left(Trim(e), static_cast<long long>(kNameLength))));
    }
    discardEditors();
}

}  // namespace editors::channels
