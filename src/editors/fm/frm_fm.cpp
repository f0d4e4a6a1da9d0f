/*
 * The FM station editor window. The constructor ties each control's events to its handler and lays
 * out the grid, the three range rows, the status line and six buttons. Form_Load then fills the
 * captions, the fixed FM range, the four band-limit boxes from the shared limits and the default
 * stations. Read, Write, Open and Save each start only when the engine is not busy. Write encodes
 * the grid into WriteImage, commits any open editor and checks the limits before the 17 image rows
 * go to the engine. Timer4 polls for file requests and routes them to LoadFromFile or SaveToFile.
 */
#include "editors/fm/frm_fm.h"

#include "common/file_request.h"
#include "common/prompt_box.h"
#include "platform/vb_text.h"

namespace editors::fm {

namespace {

// These are the grid's three column headers, in the column order that labelRows (column 0) and
// setStation (columns 1 and 2) write.
const char* const kHeaderChinese = "^FM 频 道 号|^  接  收  频  率 (MHZ)  |^     电    台    名    称    ";
const char* const kHeaderEnglish = "^FM  Channel|^ Receive Frequency (MHZ)|^ FM Station Name  ";

struct DefaultStation {
    int row;
    const char* frequency;
    const char* name;
};

// Only these rows get a default. Form_Load blanks every frequency cell first, so the other rows
// show no frequency, but their name cells are not touched there.
constexpr std::array<DefaultStation, 9> kDefaultStations{{
    {1, "88.90000", "VDNEW"},
    {2, "90.40000", "CCTV1"},
    {4, "92.30000", "JTZS2"},
    {6, "95.50000", "VDBBC"},
    {8, "96.90000", "CCTV4"},
    {10, "98.30000", "FJQX"},
    {12, "103.90000", "CCTV6"},
    {14, "100.70000", "DNZS3"},
    {16, "105.90000", "CCTV9"},
}};

// Each entry pairs a control with both captions, so applyTexts can set a whole group with one loop
// on the language flag.
template <typename C>
struct Caption {
    C* control;
    const char* zh;
    const char* en;
};

}  // namespace

// The window passes itself to TransferForm, and the read and write completions arrive in
// readCompleted and writeCompleted here.
frm_FM::frm_FM(platform::Services& services, common::SharedState& state, radiolink::LinkContext& link,
               common::FileDialogs& dialogs)
    : TransferForm(services, "frm_FM", link, radiolink::TransferWindow::FM, *this),
      state_(state),
      dialogs_(dialogs) {
    Command_read.onClick = [this] { Command_read_Click(); };
    Command_write.onClick = [this] { Command_write_Click(); };
    Command_Clear.onClick = [this] { Command_Clear_Click(); };
    Command_save.onClick = [this] { Command_save_Click(); };
    Command_open.onClick = [this] { Command_open_Click(); };
    Command_close.onClick = [this] { Command_close_Click(); };
    MSF_Chann.onClick = [this] { MSF_Chann_Click(); };
    MSF_Chann.onLeaveCell = [this] { MSF_Chann_LeaveCell(); };
    MSF_Chann.onLostFocus = [this] { MSF_Chann_LostFocus(); };
    MSF_Chann.onScroll = [this] { MSF_Chann_Scroll(); };
    // keyAscii is passed by reference so the handler can change or drop the key before the box
    // takes it.
    Text_Edit.onKeyPress = [this](int& keyAscii) { Text_Edit_KeyPress(keyAscii); };
    Text_pvfo1_A.onChange = [this] { Text_pvfo1_A_Change(); };
    Text_pvfo2_A.onChange = [this] { Text_pvfo2_A_Change(); };
    Text_pvfo1_B.onChange = [this] { Text_pvfo1_B_Change(); };
    Text_pvfo2_B.onChange = [this] { Text_pvfo2_B_Change(); };
    Text_pvfo1_A.onLostFocus = [this] { Text_pvfo1_A_LostFocus(); };
    Text_pvfo2_A.onLostFocus = [this] { Text_pvfo2_A_LostFocus(); };
    Text_pvfo1_B.onLostFocus = [this] { Text_pvfo1_B_LostFocus(); };
    Text_pvfo2_B.onLostFocus = [this] { Text_pvfo2_B_LostFocus(); };

    for (platform::Label* unit : {&Label1, &Label2, &Label3}) unit->setCaption("MHZ");
    // The FM range boxes only display kFmLowText and kFmHighText, which Form_Load sets, so they
    // take no input.
    Text_pvfo1_FM.setEnabled(false);
    Text_pvfo2_FM.setEnabled(false);
    Text_Edit.setVisible(false);
    ProgressBar1.setVisible(false);
    layOut();
}

// Slots read as {row, column, row span, column span}. The grid takes rows 0 to 7 of columns 0 and
// 1, and everything to its right starts at column 2.
void frm_FM::layOut() {
    // Only the window's and the grid's sizes are given: the grid on the left,
    // the three range rows and the transfer's status right of it, the rest
    // below. The in-cell editor is
    // placed over its cell by geometry.
    setWidth(12000);
    setHeight(7000);
    MSF_Chann.setGeometry(120, 120, 5800, 4760);
    MSF_Chann.setLayoutSlot({0, 0, 8, 2});
    // Each range row: its caption, and under it the two values and the unit.
    const std::array<std::array<platform::Control*, 5>, 3> rangeRows{{
        {&Lb_range, &Text_pvfo1_FM, &Lb_TO_FM, &Text_pvfo2_FM, &Label1},
        {&Label_A, &Text_pvfo1_A, &LB_TO_A, &Text_pvfo2_A, &Label2},
        {&Label_B, &Text_pvfo1_B, &LB_TO_B, &Text_pvfo2_B, &Label3},
    }};
    for (std::size_t r = 0; r < rangeRows.size(); ++r) {
        // Range row r puts its caption on row 2r and its values on row 2r+1. For r = 1, Label_A
        // sits at row 2 across columns 2 to 5, and the A boxes sit on row 3 in columns 2 to 5. The
        // three rows end at row 5, which leaves rows 6 and 7 for the status.
        const int row = 2 * static_cast<int>(r);
        rangeRows[r][0]->setLayoutSlot({row, 2, 1, 4});
        for (std::size_t c = 1; c < rangeRows[r].size(); ++c)
            rangeRows[r][c]->setLayoutSlot({row + 1, static_cast<int>(c) + 1, 1, 1});
    }
    // The transfer's status beside the grid, under the range rows.
    Label_tr_count.setLayoutSlot({6, 2, 1, 4});
    ProgressBar1.setLayoutSlot({7, 2, 1, 4});
    Label_chann.setLayoutSlot({8, 0, 1, 6});
    const std::array<platform::CommandButton*, 6> buttons{&Command_read, &Command_write, &Command_Clear,
                                                          &Command_save, &Command_open,  &Command_close};
    // Two rows of three, so the buttons ask no more width than the grid and the range rows.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setLayoutSlot({9 + static_cast<int>(i / 3), static_cast<int>(i % 3) * 2, 1, 2});
    // The status stays beside the grid; the buttons stay in sight.
    setFooter({&Command_read, &Command_write, &Command_Clear, &Command_save, &Command_open, &Command_close});
    Text_Edit.setGeometry(120, 120, 975, 255);
}

// Every caption, header and button text is taken from the language flag at the time of the call.
void frm_FM::applyTexts() {
    const bool zh = chinese();
    setCaption(zh ? "FM 收音机频道编辑" : "FM Radio Information");
    MSF_Chann.setFormatString(zh ? kHeaderChinese : kHeaderEnglish);
    const std::array<Caption<platform::Label>, 6> labels{{
        {&Lb_range, " FM 收音频率范围", "the range of FM Frequency"},
        {&Label_A, " A 段频率范围 ", "the range of A band Frequency "},
        {&Label_B, " B 段频率范围 ", "the range of B band Frequency "},
        {&Lb_TO_FM, "到", "TO"},
        {&LB_TO_A, "到", "TO"},
        {&LB_TO_B, "到", "TO"},
    }};
    // The Read button's Chinese caption has one blank, the others two.
    const std::array<Caption<platform::CommandButton>, 6> buttons{{
        {&Command_read, "读 取", "Read"},
        {&Command_write, "写  入", "Write"},
        {&Command_Clear, "清  除", "Clear"},
        {&Command_save, "保  存", "Save"},
        {&Command_open, "打  开", "Open"},
        {&Command_close, "关  闭", "Close"},
    }};
    for (const auto& c : labels) c.control->setCaption(zh ? c.zh : c.en);
    for (const auto& c : buttons) c.control->setCaption(zh ? c.zh : c.en);
}

void frm_FM::message(const std::string& zh, const std::string& en, const std::string& enTitle) {
    common::showPrompt(services().messageBoxes, chinese(), zh, en, enTitle);
}

// Clearing v drops the editor cell and limitBlockRead, so after a reset no Write passes
// limitsWritable until a new read has been done.
void frm_FM::resetFormState() {
    v = {};
    WriteImage = {};
    resetTransfer();
}

// The grid is sized after show() from the window's current measures. For example, a scale width of
// 11800 gives a grid width of 11800 / 1.95, which truncates to 6051.
void frm_FM::Form_Load() {
    applyTexts();
    centreInMain(1.7, 1.8);
    show();
    MSF_Chann.setWidth(static_cast<int>(scaleWidth() / 1.95));
    MSF_Chann.setHeight(static_cast<int>(height() / 1.47));
    Text_Edit.setVisible(false);
    labelRows();
    for (int r = 1; r <= kFmStations; ++r) MSF_Chann.setTextMatrix(r, 1, "");
    resetTransfer();
    resetStatusLine();
    Text_pvfo1_FM.setText(kFmLowText);
    Text_pvfo2_FM.setText(kFmHighText);
    // The upper limits drop by one to match bandHigh, so each box starts at the limit its range
    // check allows.
    const std::array<double, kLimitBoxes> limits{state_.BandALow, state_.BandAHigh - 1, state_.BandBLow,
                                              state_.BandBHigh - 1};
    std::array<std::string, kLimitBoxes> texts;
    for (std::size_t b = 0; b < texts.size(); ++b) texts[b] = FormatMHz(platform::CStr(limits[b]));
    setLimitTexts(texts);
    setDefaultStations();
}

void frm_FM::Form_Activate() { labelRows(); }

void frm_FM::labelRows() {
    // The grid has 17 rows: header row 0 plus one row for each of the 16 stations.
    MSF_Chann.setRows(kFmStations + 1);
    for (int r = 1; r <= kFmStations; ++r) MSF_Chann.setTextMatrix(r, 0, std::to_string(r));
}

void frm_FM::setDefaultStations() {
    for (const DefaultStation& s : kDefaultStations) setStation(s.row, {s.frequency, s.name});
}

void frm_FM::setStation(int r, const FmStationTexts& texts) {
    MSF_Chann.setTextMatrix(r, 1, texts.frequency);
    MSF_Chann.setTextMatrix(r, 2, texts.name);
}

void frm_FM::emptyStations() {
    for (int r = 1; r <= kFmStations; ++r) setStation(r, {});
}

void frm_FM::Command_read_Click() {
    if (engine.refuseIfBusy()) return;
    engine.beginRead();
}

void frm_FM::Command_write_Click() {
    // The rows are encoded before the busy test; a refused Write leaves an
    // open editor as it is. Otherwise the value the editor shows is the one to
    // write, as if the user had clicked another cell first, so the rows are
    // encoded again once it is committed.
    encodeStations();
    if (engine.refuseIfBusy()) return;
    if (!commitOpenEditors()) return;
    encodeStations();
    // This runs on freshly encoded rows. It refuses when no read has filled row 16 since the
    // reset, or when any limit box is blank or rejected.
    if (!limitsWritable()) return;
    radiolink::BlockRows rows{};
    // Each of the 17 image rows, including the band-limit row, contributes its first kFmRecordSize
    // bytes to the block rows.
    for (std::size_t k = 0; k < kFmImageRows; ++k)
        std::copy(WriteImage[k].begin(), WriteImage[k].begin() + kFmRecordSize, rows[k].begin());
    engine.beginWrite(rows);
}

void frm_FM::Command_open_Click() {
    if (engine.refuseIfBusy()) return;
    dialogs_[common::FileDialogKind::OpenChann].showFor(common::FileOwner::FM);
}

void frm_FM::Command_save_Click() {
    if (engine.refuseIfBusy()) return;
    dialogs_[common::FileDialogKind::SaveChann].showFor(common::FileOwner::FM);
}

void frm_FM::Command_Clear_Click() {
    // Clear uses busy() and its own message rather than refuseIfBusy.
    if (engine.busy()) {
        message("正在进行读写操作,请勿进行清除操作 ！,", "Read-write operating，don't clear operate .,");
        return;
    }
    resetStatusLine();
    discardEditor();
    emptyStations();
    // Clear empties the grid and the boxes but leaves WriteImage and the read flag as they are.
    // While the boxes stay blank, limitsWritable refuses a write.
    setLimitTexts({"", "", "", ""});
}

// Close is refused while a transfer is under way. The channel open and save dialogs are handed
// over along with the refusal text.
void frm_FM::Command_close_Click() {
    closeUnlessUnderWay(kCloseButtonRefused, {&dialogs_[common::FileDialogKind::OpenChann],
                                              &dialogs_[common::FileDialogKind::SaveChann]});
}

void frm_FM::Form_QueryUnload(bool& cancel) { refuseClose(cancel, kCloseRefused); }

void frm_FM::Form_Unload() { endTransferForExit(&kCloseRefused); }

// On each tick the shared request state is polled for channel files owned by FM. Whether a
// transfer is under way is passed along, with the two lambdas as the load and save actions.
void frm_FM::Timer4_Timer() {
    common::FileRequest::poll(
        state_, common::RequestPair::Channel, common::FileOwner::FM, engine.underWay(),
        [this](const std::string& name) { LoadFromFile(name); }, [this](const std::string& name) { SaveToFile(name); });
}

}  // namespace editors::fm
