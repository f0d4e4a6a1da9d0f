// The FM station grid: the in-cell text editor and the rules that commit it,
// and the coding of a grid row into the window's write image.
#include "editors/channels/channel_codec.h"
#include "editors/common/cell_editor_commit.h"
#include "editors/fm/frm_fm.h"
#include "platform/vb_text.h"

namespace editors::fm {

// Station names and row labels follow the channel editor's rules.
using channels::kNameLength;
using channels::recordLabelText;

namespace {

constexpr int kColumnStationFrequency = 1;
constexpr int kColumnStationName = 2;

bool isStationRow(int r) { return r >= 1 && r <= kFmStations; }

}  // namespace

void frm_FM::PlaceCellEditor() {
    const int r = MSF_Chann.row();
    const int c = MSF_Chann.col();
    if (!isStationRow(r) || (c != kColumnStationFrequency && c != kColumnStationName)) return;
    Text_Edit.setLeft(MSF_Chann.left() + MSF_Chann.cellLeft());
    Text_Edit.setTop(MSF_Chann.top() + MSF_Chann.cellTop());
    Text_Edit.setWidth(MSF_Chann.cellWidth());
    Text_Edit.setHeight(MSF_Chann.cellHeight());
    Text_Edit.setText(MSF_Chann.text());
    Text_Edit.setVisible(true);
    Text_Edit.setFocus();
    v.editorRow = r;
    v.editorCol = c;
}

void frm_FM::MSF_Chann_Click() { PlaceCellEditor(); }

void frm_FM::MSF_Chann_Scroll() {
    // The text stays and is committed at the next leave.
    Text_Edit.setVisible(false);
}

void frm_FM::MSF_Chann_LostFocus() { EncodeRow(MSF_Chann.row()); }

void frm_FM::Text_Edit_KeyPress(int&) {}

void frm_FM::discardEditor() {
    Text_Edit.setVisible(false);
    Text_Edit.setText("");
    v.editorRow = 0;
    v.editorCol = 0;
}

bool frm_FM::commitOpenEditors() {
    return commitOpenCellEditors({{MSF_Chann, [this] { return v.editorRow != 0; }}});
}

void frm_FM::MSF_Chann_LeaveCell() {
    const int r = MSF_Chann.row();
    const int c = MSF_Chann.col();
    Text_Edit.setVisible(false);
    // The editor commits only to the cell it was opened for: a cell left by
    // the arrow keys or by code keeps its text.
    if (v.editorRow != r || v.editorCol != c || !isStationRow(r)) {
        discardEditor();
        return;
    }
    if (c == kColumnStationFrequency) commitFrequency(r);
    else commitName(r);
    EncodeRow(r);
    discardEditor();
}

void frm_FM::commitFrequency(int r) {
    const FmFrequencyCommit commit = commitFmFrequency(Text_Edit.text());
    switch (commit.entry) {
        case FmFrequencyEntry::Station: MSF_Chann.setTextMatrix(r, kColumnStationFrequency, commit.text); break;
        case FmFrequencyEntry::OutOfRange:
            message("接收频率超出范围 ！", "Over the range of receive frequency .");
            MSF_Chann.setTextMatrix(r, kColumnStationFrequency, kFmLowText);
            break;
        case FmFrequencyEntry::Empty: setStation(r, {}); break;
    }
}

void frm_FM::commitName(int r) {
    // Counted after the characters the radio cannot hold are dropped.
    const std::string typed = fmNameCharacters(Text_Edit.text());
    std::string name = fmStationName(typed);
    if (platform::Len(typed) > static_cast<long long>(kNameLength))
        message("信道名称的字符个数最大为 6 位 ！", "The letter of channel name max 6 bit . ", "Operate Prompt");
    if (platform::Trim(cell(r, kColumnStationFrequency)).empty()) name.clear();  // no frequency, no name
    MSF_Chann.setTextMatrix(r, kColumnStationName, platform::UCase(name));
}

void frm_FM::EncodeRow(int r) {
    if (!isStationRow(r)) return;
    auto& row = WriteImage[static_cast<std::size_t>(r - 1)];
    row = encodeFmFileRow(cell(r, kColumnStationFrequency), cell(r, kColumnStationName));
    encodeBandLimits(limitTexts(), std::span<std::uint8_t, kLimitDigits>(WriteImage[kLimitRow].data(), kLimitDigits));
    Label_chann.setCaption(recordLabelText(std::span<const std::uint8_t>(row.data(), kFmRecordSize)));
}

void frm_FM::encodeStations() {
    for (int r = 1; r <= kFmStations; ++r) EncodeRow(r);
}

void frm_FM::RenderFileRow(int i) {
    if (!isStationRow(i)) return;
    setStation(i, decodeFmFileRow(WriteImage[static_cast<std::size_t>(i - 1)]));
}

}  // namespace editors::fm
