// The 2-tone window's grids and their in-cell editors.
#include <algorithm>

#include "editors/common/cell_editor_commit.h"
#include "editors/signalling/frm_2tone.h"
#include "platform/vb_text.h"

namespace editors::signalling {

namespace {

// The preset item of each decode column kind for an empty cell.
int presetIndex(DecodeColumn kind) { return kind == DecodeColumn::Response ? 2 : 0; }

}  // namespace

// Nothing the editors hold is written to the cells here. The leave handlers are the only place
// where editor text is committed.
void frm_2tone::discardEditors() {
    Text_Encode.setVisible(false);
    Text_Encode.setText("");
    Combo_Decode.setVisible(false);
    v.encodeEditorCell = {};
    v.decodeEditorCell = {};
}

// A grid counts as having an open editor while its recorded cell differs from the empty {0, 0}.
// The shared helper receives each grid with that test.
bool frm_2tone::commitOpenEditors() {
    return commitOpenCellEditors({{MSF_Encode, [this] { return v.encodeEditorCell != Cell{}; }},
                                  {MSF_Decode, [this] { return v.decodeEditorCell != Cell{}; }}});
}

// ---- Encode grid

void frm_2tone::MSF_Encode_Click() { PlaceEncodeCellEditor(); }

// The clicked cell is made current first, so that LeaveCell later reports it. A click on the
// header row or the code column opens no editor. The editor covers the cell exactly, offset by the
// grid's own position, and starts with the cell's text.
void frm_2tone::PlaceEncodeCellEditor() {
    const int r = MSF_Encode.mouseRow();
    const int c = MSF_Encode.mouseCol();
    MSF_Encode.setRow(r);
    MSF_Encode.setCol(c);
    if (r == 0 || c == 0) return;
    Text_Encode.setVisible(true);
    Text_Encode.setFocus();
    Text_Encode.setGeometry(MSF_Encode.left() + MSF_Encode.cellLeft(), MSF_Encode.top() + MSF_Encode.cellTop(),
                            MSF_Encode.cellWidth(), MSF_Encode.cellHeight());
    Text_Encode.setText(MSF_Encode.text());
    v.encodeEditorCell = {r, c};
}

// A value in range is written in its committed form. A non-blank value out of range raises the
// message and leaves the cell as it was, and a blank one also leaves it unchanged. The editor is
// hidden, emptied and forgotten in every case.
void frm_2tone::MSF_Encode_LeaveCell() {
    const Cell leaving{MSF_Encode.row(), MSF_Encode.col()};
    // The editor's text belongs to the cell it was opened for, and to no other.
    if (leaving.col > 0 && leaving == v.encodeEditorCell) {
        const double value = platform::Val(Text_Encode.text());
        if (toneInRange(value)) {
            MSF_Encode.setTextMatrix(leaving.row, leaving.col, committedCellText(value));
        } else if (!platform::Trim(Text_Encode.text()).empty()) {
            message("频率范围在 300.0 HZ - 3000.0 HZ 之间  ！", "Frequency range 300Hz to 3000Hz", "Operate Prompt\"");
            Text_Encode.setText("");
        }
    }
    Text_Encode.setVisible(false);
    Text_Encode.setText("");
    v.encodeEditorCell = {};
}

// Only a double-click in the code column of a code row acts, and it clears both tones of that
// code.
void frm_2tone::MSF_Encode_DblClick() {
    const int r = MSF_Encode.mouseRow();
    if (MSF_Encode.mouseCol() != 0 || r < 1 || r > kTwoToneCodes) return;
    MSF_Encode.setTextMatrix(r, 1, "");
    MSF_Encode.setTextMatrix(r, 2, "");
}

// ---- Decode grid

void frm_2tone::MSF_Decode_Click() { PlaceDecodeCellEditor(); }

// Any row below the header selects its code (row r is index r − 1). In the code column that only
// shows the code's tones; in any other column it also opens the list editor.
void frm_2tone::PlaceDecodeCellEditor() {
    const int r = MSF_Decode.mouseRow();
    const int c = MSF_Decode.mouseCol();
    MSF_Decode.setRow(r);
    MSF_Decode.setCol(c);
    if (r == 0) return;
    selectDecodeCode(r - 1);
    if (c > 0) openDecodeEditor(r, c);
}

void frm_2tone::openDecodeEditor(int row, int col) {
    Combo_Decode.setVisible(true);
    Combo_Decode.setFocus();
    Combo_Decode.setGeometry(MSF_Decode.left() + MSF_Decode.cellLeft(), MSF_Decode.top() + MSF_Decode.cellTop(),
                             MSF_Decode.cellWidth(), Combo_Decode.height());
    // Pair columns list the pair texts, response columns list the response texts of the current
    // language, and the other columns list "1" to "16".
    const DecodeColumn kind = decodeColumnKind(col);
    Combo_Decode.clear();
    switch (kind) {
        case DecodeColumn::Pair:
            for (const auto& t : kPairTexts) Combo_Decode.addItem(t);
            break;
        case DecodeColumn::Response:
            for (const auto& t : state_.ResponseTexts) Combo_Decode.addItem(t);
            break;
        default:
            for (int n = 1; n <= 16; ++n) Combo_Decode.addItem(std::to_string(n));
            break;
    }
    v.decodeEditorCell = {row, col};
    // A filled cell opens on its own value, so a click that only selects the
    // code changes nothing; an empty one on the column's preset.
    const std::string cell = platform::Trim(MSF_Decode.textMatrix(row, col));
    // An empty response cell preselects item 2, and an empty cell of any other kind preselects
    // item 0.
    int index = cell.empty() ? presetIndex(kind) : -1;
    if (!cell.empty()) {
        for (int i = 0; i < Combo_Decode.listCount(); ++i) {
            // Responses are matched through ResponseTextToCode rather than by their exact text.
            const bool same = kind == DecodeColumn::Response
                                  ? ResponseTextToCode(Combo_Decode.list(i)) == ResponseTextToCode(cell)
                                  : Combo_Decode.list(i) == cell;
            if (same) {
                index = i;
                break;
            }
        }
    }
    if (index >= 0) {
        Combo_Decode.setListIndex(index);
        return;
    }
    // A value the list does not offer (an alert of 0 read from the radio) stays as it is.
    v.savedComboText = cell;
    Combo_Decode.setText(cell);
}

// The list text is written back only while the editor is visible and was opened for the cell being
// left.
void frm_2tone::MSF_Decode_LeaveCell() {
    const Cell leaving{MSF_Decode.row(), MSF_Decode.col()};
    if (leaving.col > 0 && Combo_Decode.visible() && leaving == v.decodeEditorCell)
        MSF_Decode.setTextMatrix(leaving.row, leaving.col, Combo_Decode.text());
    // A response or an alert exists only beside a pair.
    const DecodeColumn kind = decodeColumnKind(leaving.col);
    if (leaving.row > 0 && (kind == DecodeColumn::Response || kind == DecodeColumn::Alert)) {
        // A response sits one column right of its pair and an alert two columns right. Leaving the
        // alert in column 3 therefore checks the pair in column 1.
        const int pairCol = leaving.col - (kind == DecodeColumn::Response ? 1 : 2);
        if (MSF_Decode.textMatrix(leaving.row, pairCol).empty()) MSF_Decode.setTextMatrix(leaving.row, leaving.col, "");
    }
    Combo_Decode.setVisible(false);
    v.decodeEditorCell = {};
}

// A double-click in the code column clears every decoder column of that code and zeroes its four
// tones. The boxes are then refilled from the table for that code.
void frm_2tone::MSF_Decode_DblClick() {
    const int r = MSF_Decode.mouseRow();
    if (MSF_Decode.mouseCol() != 0 || r < 1 || r > kTwoToneCodes) return;
    for (int c = 1; c <= kDecodeColumns; ++c) MSF_Decode.setTextMatrix(r, c, "");
    v.tones[static_cast<std::size_t>(r - 1)].fill(0);
    ShowDecodeTones(r - 1);
}

}  // namespace editors::signalling
