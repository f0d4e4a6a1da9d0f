// The encode and decode lists of the 5-tone window: the in-cell editors, the
// code checks while typing and when a cell is left, the rules that keep an
// entry whole, and the selection of the decode entry the option boxes show.
#include "editors/common/cell_editor_commit.h"
#include "editors/signalling/five_tone_tables.h"
#include "editors/signalling/frm_5tone.h"
#include "platform/vb_text.h"

namespace editors::signalling {

namespace {

using platform::Trim;

// Title given to every code-check message in this part, from commitCode, checkCodeCharacters and
// both Change handlers.
const char* const kCodeTitle = "Operate Prompt\"";

// Decode grid columns: 2, 4, 6 and 8 take a typed code in the text box; 1, 3, 5 and 7 open a list,
// column 1 of standard names and 3, 5 and 7 of call functions.
bool isCodeColumnOfDecode(int c) { return c == 2 || c == 4 || c == 6 || c == 8; }
bool isListColumnOfDecode(int c) { return c == 1 || c == 3 || c == 5 || c == 7; }
// Each function column sits just right of its code column (3 after 2, 5 after 4, 7 after 6), which
// dropLoneFunction reads as col - 1.
bool isFunctionColumn(int c) { return c == 3 || c == 5 || c == 7; }

}  // namespace

// ---- Shared by the three grids

void frm_5tone::placeOver(platform::Grid& grid, platform::Control& editor, bool withHeight) {
    // The cell offsets are added to the grid's own top and left, so the editor lands over the
    // current cell in the window's coordinates.
    editor.setTop(grid.top() + grid.cellTop());
    editor.setLeft(grid.left() + grid.cellLeft());
    editor.setWidth(grid.cellWidth());
    // Only text boxes take the cell's height: openText passes true, openList false, so a combo
    // keeps its own height.
    if (withHeight) editor.setHeight(grid.cellHeight());
}

void frm_5tone::openList(platform::Grid& grid, platform::ComboBox& combo, const std::vector<std::string>& items) {
    // The cell's text is read before the list is cleared and refilled, so it can be set back after
    // the items load.
    const std::string cellText = grid.text();
    combo.setVisible(true);
    combo.setFocus();
    placeOver(grid, combo, false);
    combo.setText(cellText);
    combo.clear();
    for (const std::string& item : items) combo.addItem(item);
    // The standards grid's list opens on the cell's text alone; the lists
    // of the encode and decode grids select their first item before it.
    if (&combo != &Combo_edit) combo.setListIndex(0);
    // Set again after setListIndex(0), so the encode and decode lists open on what the cell held
    // rather than on their first item.
    combo.setText(cellText);
}

void frm_5tone::openText(platform::Grid& grid, platform::TextBox& box) {
    box.setVisible(true);
    box.setFocus();
    placeOver(grid, box, true);
    box.setText(grid.text());
}

// Hides all five editors, empties their text and resets the three editor records to None. A later
// LeaveCell or commitOpenEditors then finds nothing to commit.
void frm_5tone::discardEditors() {
    for (platform::ComboBox* combo : {&Combo_edit, &Combo_Encode, &Combo_Decode}) {
        combo->setVisible(false);
        combo->setText("");
    }
    for (platform::TextBox* box : {&Text_Encode, &Text_Decode}) {
        box->setVisible(false);
        box->setText("");
    }
    v.standardsEditor = {};
    v.encodeEditor = {};
    v.decodeEditor = {};
}

bool frm_5tone::commitOpenEditors() {
    // Pairs each grid with a test of whether its editor record is open. A false result makes Write
    // and Save return without encoding.
    return commitOpenCellEditors({{MSF_Chann, [this] { return v.standardsEditor.kind != EditorKind::None; }},
                                  {MSF_Encode, [this] { return v.encodeEditor.kind != EditorKind::None; }},
                                  {MSF_Decode, [this] { return v.decodeEditor.kind != EditorKind::None; }}});
}

// The length is taken on the trimmed text but the untrimmed text is stored, and only in the
// editor's own row and column. A trimmed length of 0 stores nothing, so the cell keeps its old
// text, and the box is hidden with true returned. Any other length but 5 shows the message and
// returns false with the box still open. For example "12A" is refused, while "   " leaves the cell
// as it was.
bool frm_5tone::commitCode(platform::Grid& grid, platform::TextBox& box, const CellEditor& editor, const char* zh,
                           const char* en) {
    const std::string typed = box.text();
    const long long n = platform::Len(Trim(typed));
    if (n == 5) {
        grid.setTextMatrix(editor.row, editor.col, typed);
    } else if (n != 0) {
        message(zh, en, kCodeTitle);
        // The box stays over its own cell with its text, shown again if a
        // change of tab had hidden it.
        box.setVisible(true);
        box.setFocus();
        return false;
    }
    box.setVisible(false);
    return true;
}

// Positions 1 to count of the trimmed text are checked. A position past its end gives an empty
// string and is skipped. Each bad character shows its own message, so "G1H" gives two.
void frm_5tone::checkCodeCharacters(const std::string& text, int count) {
    const std::string trimmed = Trim(text);
    for (int i = 1; i <= count; ++i) {
        const std::string ch = platform::Mid(trimmed, i, 1);
        if (!ch.empty() && five_tone::CharToDigit(ch) == kBlankDigit)
            message("码组字符只能是 0 - 9 或 A - F  ！", "Group Digits only by 0 to 9 and A to F.", kCodeTitle);
    }
}

// Copies the shared function texts into the item list for decode columns 3, 5 and 7.
std::vector<std::string> frm_5tone::functionItems() const {
    return {state_.FunctionTexts.begin(), state_.FunctionTexts.end()};
}

// ---- Encode list

void frm_5tone::ClearEncodeRow(int row) {
    // Columns 1 to 5 hold an encode entry; column 0, the row number, is kept. Both editors' texts
    // are emptied too.
    for (int c = 1; c <= 5; ++c) MSF_Encode.setTextMatrix(row, c, "");
    Text_Encode.setText("");
    Combo_Encode.setText("");
}

void frm_5tone::emptyBlankEncodeEntry(int row) {
    // An entry whose column 1 is blank after trimming loses all its cells, so no other cell
    // outlives the first. Rows outside 1 to kFiveToneEntries, the header among them, are left
    // alone.
    if (row >= 1 && row <= kFiveToneEntries && Trim(MSF_Encode.textMatrix(row, 1)).empty()) ClearEncodeRow(row);
}

void frm_5tone::PlaceEncodeCellEditor() {
    // Works from the mouse position rather than the current cell; row 0 is the header and opens
    // nothing.
    const int r = MSF_Encode.mouseRow();
    const int c = MSF_Encode.mouseCol();
    if (r < 1) return;
    MSF_Encode.setRow(r);
    MSF_Encode.setCol(c);
    // Cells right of column 1 open no editor until column 1 of that row holds text.
    if (c > 1 && MSF_Encode.textMatrix(r, 1).empty()) return;
    // Column 5 opens the list of standard names, columns 1 to 4 the text box, and column 0
    // neither.
    if (c == 5) {
        Text_Encode.setVisible(false);
        openList(MSF_Encode, Combo_Encode, {fiveToneStandardNames().begin(), fiveToneStandardNames().end()});
        v.encodeEditor = {EditorKind::List, r, c};
    } else if (c >= 1) {
        Combo_Encode.setVisible(false);
        openText(MSF_Encode, Text_Encode);
        v.encodeEditor = {EditorKind::Text, r, c};
    }
}

void frm_5tone::MSF_Encode_Click() {
    PlaceEncodeCellEditor();
    // A click on the number column opened nothing, and any editor still showing is hidden here as
    // well.
    if (MSF_Encode.mouseCol() == 0) {
        Text_Encode.setVisible(false);
        Combo_Encode.setVisible(false);
    }
}

void frm_5tone::MSF_Encode_LeaveCell() {
    // The current row may differ from the row the editor was laid over, so both rows are checked
    // for a blank entry below.
    const int r = MSF_Encode.row();
    const CellEditor e = v.encodeEditor;
    // An editor commits only to the cell it was laid over.
    if (e.kind == EditorKind::List) {
        // A list commits only while its combo is visible; a hidden combo leaves the cell
        // unchanged.
        if (Combo_Encode.visible()) MSF_Encode.setTextMatrix(e.row, e.col, Combo_Encode.text());
    } else if (e.kind == EditorKind::Text) {
        // A refused code returns before anything is hidden or reset, so the box and its record
        // stay and the next leave tries again.
        if (!commitCode(MSF_Encode, Text_Encode, e, "编码位数为 5 位 ！", "Encode Digit is 5 Bits.")) return;
    }
    // For example, clearing column 1 of row 3 and then moving to row 4 empties the whole of row 3.
    if (e.kind != EditorKind::None && e.row != r) emptyBlankEncodeEntry(e.row);
    emptyBlankEncodeEntry(r);
    Combo_Encode.setVisible(false);
    Text_Encode.setVisible(false);
    Text_Encode.setText("");
    v.encodeEditor = {};
}

void frm_5tone::MSF_Encode_DblClick() {
    const int r = MSF_Encode.mouseRow();
    // Only a double click on a row number empties the entry, and only its cells; the editors are
    // not touched.
    if (MSF_Encode.mouseCol() != 0 || r < 1) return;
    for (int c = 1; c <= 5; ++c) MSF_Encode.setTextMatrix(r, c, "");
}

void frm_5tone::Text_Encode_Change() {
    const std::string text = Text_Encode.text();
    const long long n = platform::Len(text);
    // While typing, more than 5 characters warns, exactly 5 checks each character, and shorter
    // text is not checked here.
    if (n > 5)
        message("编码位数为 5 位 ！", "Encode Digit is 5 Bits.", kCodeTitle);
    else if (n == 5)
        checkCodeCharacters(text, 5);
}

// ---- Decode list

void frm_5tone::ClearDecodeRow(int row) {
    for (int c = 1; c <= 8; ++c) MSF_Decode.setTextMatrix(row, c, "");
    Text_Decode.setText("");
    Combo_Decode.setText("");
}

void frm_5tone::emptyBlankDecodeEntry(int row) {
    if (row >= 1 && row <= kFiveToneEntries && Trim(MSF_Decode.textMatrix(row, 1)).empty()) ClearDecodeRow(row);
}

void frm_5tone::PlaceDecodeCellEditor() {
    const int r = MSF_Decode.mouseRow();
    const int c = MSF_Decode.mouseCol();
    // The header row too becomes current, so the cell left commits or
    // closes its editor; it selects no entry.
    v.movingDecodeCell = true;
    // A fresh click clears any earlier refusal, so the leave raised by this move checks the code
    // again.
    v.decodeCodeRefused = false;
    MSF_Decode.setRow(r);
    MSF_Decode.setCol(c);
    // movingDecodeCell is true only around setRow and setCol, so MSF_Decode_LeaveCell can tell
    // that a leave comes from this click's move.
    v.movingDecodeCell = false;
    if (r < 1) return;
    captionDecodeEntry(r);
    // The entry's index is zero-based: row 1 is index 0.
    v.selectedDecodeIndex = r - 1;
    // Same rule as the encode grid: cells right of column 1 open nothing until column 1 holds
    // text.
    if (!(c > 1 && MSF_Decode.textMatrix(r, 1).empty())) {
        if (isListColumnOfDecode(c)) {
            Text_Decode.setVisible(false);
            openList(MSF_Decode, Combo_Decode,
                     c == 1 ? std::vector<std::string>(fiveToneStandardNames().begin(), fiveToneStandardNames().end())
                            : functionItems());
            v.decodeEditor = {EditorKind::List, r, c};
        } else if (isCodeColumnOfDecode(c)) {
            Combo_Decode.setVisible(false);
            openText(MSF_Decode, Text_Decode);
            v.decodeEditor = {EditorKind::Text, r, c};
        }
    }
    // The option boxes follow the clicked entry even when no editor opened over the cell.
    ShowDecodeOptions(v.selectedDecodeIndex);
}

void frm_5tone::MSF_Decode_Click() {
    PlaceDecodeCellEditor();
    if (MSF_Decode.mouseCol() == 0) {
        Text_Decode.setVisible(false);
        Combo_Decode.setVisible(false);
    }
}

void frm_5tone::MSF_Decode_LeaveCell() {
    const int r = MSF_Decode.row();
    const int c = MSF_Decode.col();
    const CellEditor e = v.decodeEditor;
    if (e.kind == EditorKind::List) {
        if (Combo_Decode.visible()) MSF_Decode.setTextMatrix(e.row, e.col, Combo_Decode.text());
    } else if (e.kind == EditorKind::Text) {
        // Within one click's move, after a code has been refused, any further leave returns
        // without repeating the check or its message.
        if (v.movingDecodeCell && v.decodeCodeRefused) return;
        if (!commitCode(MSF_Decode, Text_Decode, e, "解码位数为 5 位 ！", "Decode Digit is 5 Bits.")) {
            // The refusal is remembered only inside a click's move; outside one the flag stays
            // false.
            v.decodeCodeRefused = v.movingDecodeCell;
            return;
        }
    }
    // A call function stays only beside a frame code.
    auto dropLoneFunction = [this](int row, int col) {
        // For example, picking a function in column 5 while column 4 is empty stores it and then
        // clears it again. Row 0 is never touched.
        if (row >= 1 && isFunctionColumn(col) && MSF_Decode.textMatrix(row, col - 1).empty())
            MSF_Decode.setTextMatrix(row, col, "");
    };
    if (e.kind != EditorKind::None) dropLoneFunction(e.row, e.col);
    dropLoneFunction(r, c);
    // Both the edited row and the current row lose all their cells if column 1 is blank.
    if (e.kind != EditorKind::None && e.row != r) emptyBlankDecodeEntry(e.row);
    emptyBlankDecodeEntry(r);
    Combo_Decode.setVisible(false);
    Text_Decode.setVisible(false);
    Text_Decode.setText("");
    v.decodeEditor = {};
}

void frm_5tone::MSF_Decode_DblClick() {
    const int r = MSF_Decode.mouseRow();
    if (MSF_Decode.mouseCol() != 0 || r < 1) return;
    for (int c = 1; c <= 8; ++c) MSF_Decode.setTextMatrix(r, c, "");
    // Also zeroes the entry's option bytes and shows the emptied entry's options at once.
    v.decodeOptionBytes[static_cast<std::size_t>(r - 1)] = {};
    v.selectedDecodeIndex = r - 1;
    ShowDecodeOptions(r - 1);
}

void frm_5tone::Text_Decode_Change() {
    const std::string text = Text_Decode.text();
    const long long n = platform::Len(text);
    // Unlike the encode box, every character typed so far is checked at any length up to 5.
    if (n > 5)
        message("解码位数为 5 位 ！", "Decode Digit is 5 Bits.", kCodeTitle);
    else
        checkCodeCharacters(text, static_cast<int>(n));
}

}  // namespace editors::signalling
