/*
 * The alignment window: a tab strip picks one of four pages, and each page shows four bands of up
 * to fifteen value boxes bound to four rows of the shared AlignmentTable. Each box change writes
 * through to the table by way of entryCheck. The buttons start reads and writes through the
 * transfer engine, restore the defaults, or open file dialogs; the chosen names arrive later
 * through Timer4's poll, which calls LoadFromFile or SaveToFile. v holds the state of one opening
 * (the page and the write plan), and points_ is worked out once in the constructor.
 */
#include "editors/alignment/frm_adj_txp.h"

#include "common/file_request.h"
#include "common/prompt_box.h"
#include "common/tables.h"
#include "platform/window_manager.h"

namespace editors::alignment {

namespace {

// One entry per page, in tab order; TabStrip1_Click finds a page by matching its key.
struct PageText {
    const char* tab;
    const char* key;
    const char* title;  // the window's and Frame_Frame's caption
};

const std::array<PageText, kPages> kPageTexts{{
    {"高功率", "Adj_Txp_High", "发射功率调整（高功率）"},
    {"低功率", "Adj_Txp_Low", "发射功率调整（低功率）"},
    {"话音调制", "Adj_Mod", "话音调制度参数编辑"},
    {"接收调谐", "Adj_Rece_Tune", "接收调谐参数编辑"},
}};

// The entry check's message is Chinese in both languages.
const char* const kEntryMessage = " 输入数字范围为 0 - 255 ！";


// Design positions in twips. The rows of points stand close enough that
// the window, buttons and all, fits a 768-pixel screen.
constexpr int kBandFrameWidth = 2940;
constexpr int kPointPitch = 420;
// The heights chain from the inside out: band frame 6780, page frame 7260, tab strip 7920, bar at
// 8160, buttons at 8580. The window is 10300 twips high.
constexpr int kBandFrameHeight = 330 + kPointsShown * kPointPitch + 150;
constexpr int kPageFrameHeight = 300 + kBandFrameHeight + 180;
constexpr int kTabStripHeight = 480 + kPageFrameHeight + 180;
constexpr int kBarTop = 120 + kTabStripHeight + 120;
constexpr int kButtonsTop = kBarTop + 420;

}  // namespace

frm_Adj_Txp::frm_Adj_Txp(platform::Services& services, common::SharedState& state, radiolink::LinkContext& link,
                         common::FileDialogs& dialogs)
    : TransferForm(services, "frm_Adj_Txp", link, radiolink::TransferWindow::AdjTxp, *this),
      state_(state),
      dialogs_(dialogs) {
    // The band ranges are fixed, so points_ never changes after this; entryCheck and
    // ShowFreqPoints both rely on it.
    for (std::size_t b = 0; b < kBands; ++b) points_[b] = bandPoints(kBandRanges[b]);

    TabStrip1.onClick = [this] { TabStrip1_Click(); };
    for (int i = 0; i < kPointsShown; ++i) {
        // i is captured by value, so each box reports its own point index.
        Text1[static_cast<std::size_t>(i)].onChange = [this, i] { Text1_Change(i); };
        Text2[static_cast<std::size_t>(i)].onChange = [this, i] { Text2_Change(i); };
        Text3[static_cast<std::size_t>(i)].onChange = [this, i] { Text3_Change(i); };
        Text4[static_cast<std::size_t>(i)].onChange = [this, i] { Text4_Change(i); };
    }
    Command_read.onClick = [this] { Command_read_Click(); };
    Command_write.onClick = [this] { Command_write_Click(); };
    Command_def.onClick = [this] { Command_def_Click(); };
    Command_save.onClick = [this] { Command_save_Click(); };
    Command_open.onClick = [this] { Command_open_Click(); };
    Command_close.onClick = [this] { Command_close_Click(); };

    // The captions are Chinese in both languages; the design caption is
    // page 0's title, so every opening shows it.
    setCaption(kPageTexts[0].title);
    // Tabs are added in kPageTexts order, so the tab at position p selects page p.
    for (const PageText& p : kPageTexts) TabStrip1.tabs().add(p.tab, p.key);
    Frame_Frame.setCaption(kPageTexts[0].title);
    Check_WR_addr.setCaption("读写所有参数");
    Command_read.setCaption("读  取");
    Command_write.setCaption("写  入");
    Command_def.setCaption("默认值");
    Command_save.setCaption("保  存");
    Command_open.setCaption("打  开");
    Command_close.setCaption("关  闭");
    ProgressBar1.setVisible(false);
    layOut();
}

void frm_Adj_Txp::layOut() {
    setWidth(13000);
    setHeight(kButtonsTop + 1720);
    TabStrip1.setGeometry(120, 120, 12480, kTabStripHeight);
    Frame_Frame.setGeometry(240, 600, 12240, kPageFrameHeight);
    for (int b = 0; b < kBands; ++b) {
        // Band frames sit side by side, 3000 twips apart; the fourth ends at 12060, inside the
        // 12240-wide page frame.
        Frame_B0[static_cast<std::size_t>(b)].setGeometry(120 + b * (kBandFrameWidth + 60), 300, kBandFrameWidth,
                                                          kBandFrameHeight);
        for (int i = 0; i < kPointsShown; ++i) {
            const int top = 330 + i * kPointPitch;
            pointLabel(b, i).setGeometry(120, top + 30, 1260, 255);
            valueBox(b, i).setGeometry(1500, top, 1200, 315);
        }
    }
    ProgressBar1.setGeometry(240, kBarTop, 7800, 300);
    Label_tr_count.setGeometry(8280, kBarTop + 30, 4200, 255);
    const std::array<platform::CommandButton*, 6> buttons{&Command_read, &Command_write, &Command_def,
                                                          &Command_save, &Command_open,  &Command_close};
    // Six buttons 1440 twips apart; the check box takes the seventh slot, at 8880.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setGeometry(240 + 1440 * static_cast<int>(i), kButtonsTop, 1200, 495);
    Check_WR_addr.setGeometry(240 + 1440 * 6, kButtonsTop + 60, 2640, 375);
    setFooter({&ProgressBar1, &Label_tr_count, &Command_read, &Command_write, &Command_def, &Command_save,
               &Command_open, &Command_close, &Check_WR_addr});
}

// No range check is made: callers pass band 0..3 and point 0..14.
platform::TextBox& frm_Adj_Txp::valueBox(int band, int point) {
    std::deque<platform::TextBox>* boxes[kBands]{&Text1, &Text2, &Text3, &Text4};
    return (*boxes[band])[static_cast<std::size_t>(point)];
}

platform::Label& frm_Adj_Txp::pointLabel(int band, int point) {
    std::deque<platform::Label>* labels[kBands]{&Label1, &Label2, &Label3, &Label4};
    return (*labels[band])[static_cast<std::size_t>(point)];
}

void frm_Adj_Txp::message(const std::string& zh, const std::string& en, const std::string& enTitle) {
    common::showPrompt(services().messageBoxes, chinese(), zh, en, enTitle);
}

void frm_Adj_Txp::resetFormState() {
    // Clearing v puts the page back to 0 and empties the write plan.
    v = {};
    resetTransfer();
}

void frm_Adj_Txp::Form_Load() {
    v.AlignmentPage = 0;
    centreInMain(1.48, 1.2);
    show();
    resetTransfer();
    // The window's own reply rows; the other windows' are not touched.
    for (int r = 0; r <= 65; ++r) engine.replyRows()[static_cast<std::size_t>(r)].fill(0);
    ProgressBar1.setVisible(false);
    // ShowPage follows the resets, so the boxes show the shared table from page 0.
    ShowPage();
}

// ---- The page on show

void frm_Adj_Txp::ShowPage() {
    const int page = v.AlignmentPage;
    // Each setText fires a change event and so an entryCheck. A value within 0..255 is stored back
    // unchanged, so redrawing never alters the table.
    for (int b = 0; b < kBands; ++b)
        for (int i = 0; i < kPointsShown; ++i)
            valueBox(b, i).setText(std::to_string(
                state_.AlignmentTable[static_cast<std::size_t>(alignmentRow(page, b))][static_cast<std::size_t>(i)]));
    // This call must come after the boxes are filled: it blanks the unused boxes last, and their
    // checks leave the cells alone.
    ShowFreqPoints();
}

void frm_Adj_Txp::ShowFreqPoints() {
    for (int b = 0; b < kBands; ++b)
        Frame_B0[static_cast<std::size_t>(b)].setCaption(points_[static_cast<std::size_t>(b)].frameCaption);
    for (int b = 0; b < kBands; ++b)
        for (int i = 0; i < kPointsShown; ++i) pointLabel(b, i).setCaption("");
    for (int b = 0; b < kBands; ++b) {
        const BandPoints& p = points_[static_cast<std::size_t>(b)];
        for (int i = 0; i < kPointsShown; ++i) {
            platform::TextBox& box = valueBox(b, i);
            if (p.unused(i)) {
                // No frequency here: an empty box that takes nothing.
                box.setText("");
                box.setEnabled(false);
                box.setBackColor(platform::BackColor::ButtonFace);
                continue;
            }
            pointLabel(b, i).setVisible(true);
            pointLabel(b, i).setCaption(p.captions[static_cast<std::size_t>(i)]);
            // Only the box of the point showing the high limit gets the highlight colour.
            if (p.lastPoint == i) {
                box.setVisible(true);
                box.setBackColor(platform::BackColor::HighlightText);
            }
        }
    }
}

void frm_Adj_Txp::TabStrip1_Click() {
    const std::string key = TabStrip1.selectedKey();
    // An unknown key leaves the page unchanged, but the page is still redrawn.
    for (int p = 0; p < kPages; ++p) {
        if (key != kPageTexts[static_cast<std::size_t>(p)].key) continue;
        v.AlignmentPage = p;
        setCaption(kPageTexts[static_cast<std::size_t>(p)].title);
        Frame_Frame.setCaption(kPageTexts[static_cast<std::size_t>(p)].title);
    }
    ShowPage();
}

// ---- The entry check, run on every change of a value box

void frm_Adj_Txp::Text1_Change(int Index) { entryCheck(0, Index); }
void frm_Adj_Txp::Text2_Change(int Index) { entryCheck(1, Index); }
void frm_Adj_Txp::Text3_Change(int Index) { entryCheck(2, Index); }
void frm_Adj_Txp::Text4_Change(int Index) { entryCheck(3, Index); }

void frm_Adj_Txp::entryCheck(int band, int point) {
    // A point without frequency is never shown, so its blank box must not
    // overwrite the value the radio or a file gave its cell.
    if (points_[static_cast<std::size_t>(band)].unused(point)) return;
    platform::TextBox& box = valueBox(band, point);
    auto& cell = state_.AlignmentTable[static_cast<std::size_t>(alignmentRow(v.AlignmentPage, band))]
                                      [static_cast<std::size_t>(point)];
    // A rejected value is not stored; the cell gets the default instead.
    const EntryVerdict verdict = checkEntry(box.text());
    if (verdict.accepted) {
        cell = verdict.value;
        return;
    }
    services().messageBoxes.show(kEntryMessage, "操作提示", platform::MsgIcon::Information);
    box.setFocus();
    // The default is the AlignmentDefaults cell at the same row and point as the rejected entry.
    const std::int16_t fallback =
        state_.AlignmentDefaults[static_cast<std::size_t>(alignmentRow(v.AlignmentPage, band))]
                                [static_cast<std::size_t>(point)];
    // The reset is a change of its own: its check stores the default.
    box.setText(std::to_string(fallback));
    cell = fallback;
}

// ---- Buttons

void frm_Adj_Txp::Command_def_Click() {
    if (engine.refuseIfBusy()) return;
    resetStatusLine();
    // The channel count is the channel editor's: the defaults leave it alone.
    common::FillAlignmentDefaults(state_);
    // All 16 rows are copied, including the hidden column 15 and the pages not on show.
    for (std::size_t r = 0; r < kRows; ++r)
        for (std::size_t c = 0; c < kColumns; ++c) state_.AlignmentTable[r][c] = state_.AlignmentDefaults[r][c];
    ShowPage();
}

void frm_Adj_Txp::Command_open_Click() {
    if (engine.refuseIfBusy()) return;
    // The dialog only records which editor asked; the load itself happens when Timer4's poll picks
    // up the confirmed name.
    dialogs_[common::FileDialogKind::OpenAdj].showFor(common::FileOwner::AdjTxp);
}

void frm_Adj_Txp::Command_save_Click() {
    if (engine.refuseIfBusy()) return;
    dialogs_[common::FileDialogKind::SaveAdj].showFor(common::FileOwner::AdjTxp);
}

void frm_Adj_Txp::Command_close_Click() {
    // Also refused in the retry pause: closing then would abandon a
    // half-done write.
    closeUnlessUnderWay(kCloseRefused, {&dialogs_[common::FileDialogKind::OpenAdj],
                                        &dialogs_[common::FileDialogKind::SaveAdj]});
}

void frm_Adj_Txp::Form_QueryUnload(bool& cancel) { refuseClose(cancel, kCloseRefused); }

void frm_Adj_Txp::Form_Unload() { endTransferForExit(&kCloseRefused); }

// The poll is given whether a transfer is under way, plus the two calls that carry a confirmed
// open or save to this window.
void frm_Adj_Txp::Timer4_Timer() {
    common::FileRequest::poll(
        state_, common::RequestPair::Channel, common::FileOwner::AdjTxp, engine.underWay(),
        [this](const std::string& name) { LoadFromFile(name); }, [this](const std::string& name) { SaveToFile(name); });
}

}  // namespace editors::alignment
