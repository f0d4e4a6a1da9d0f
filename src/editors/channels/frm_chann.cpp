/*
 * Builds and runs the channel editor window. It wires control events to handlers, lays out the
 * controls, sets texts for the chosen language, and sizes and labels the grid from the shared
 * channel count. Read and Write first ask the transfer engine whether it is busy, then fix the
 * number of channels to transfer from the grid. Write also commits an open cell editor and
 * snapshots the grid rows before the engine starts. Clear, Open, Save and Close are refused while
 * a transfer is under way, and a timer polls the shared state for file requests.
 */
#include "editors/channels/frm_chann.h"

#include <algorithm>

#include "common/file_request.h"
#include "common/prompt_box.h"
#include "platform/vb_text.h"

namespace editors::channels {

namespace {

// Fifteen column headings, one per grid column from the row label to the name, in the order of the
// kColumn constants.
const char* const kHeaderChinese =
    "^信道号|^工作频段|^接收频率(MHZ)|^发射频率(MHZ)|^QT/DQT 解码|^QT/DQT 编码|^发射功率|^信道带宽|^PTT-ID|"
    "可选信令|^静音方式|^繁忙锁定|^扫描添加|^信令码|^信道名称";
const char* const kHeaderEnglish =
    "^Channel|^ Band |^RX Frequency|^TX Frequency|^CTCSS/DCS Dec|^CTCSS/DCS Enc|^TX Power|^ W/N |^PTT-ID|"
    "^ OptSingal |^SPUnmute|^BusyLock|^Scan_Add|^SigCode|^ CH-Name ";

// Left, top, width and height of a control in twips, in the order setGeometry takes them.
struct Geometry {
    int left, top, width, height;
};

}  // namespace

frm_chann::frm_chann(platform::Services& services, common::SharedState& state, radiolink::LinkContext& link,
                     common::FileDialogs& dialogs)
    : TransferForm(services, "frm_chann", link, radiolink::TransferWindow::Chann, *this),
      state_(state),
      dialogs_(dialogs) {
    // Handlers are attached once here. The controls are members of the form, so the captured this
    // stays valid for as long as they exist.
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
    Combo_edit.onGotFocus = [this] { Combo_edit_GotFocus(); };
    Combo_edit.onChange = [this] { Combo_edit_Change(); };
    Combo_edit.onClick = [this] { Combo_edit_Click(); };
    Combo_edit.onKeyPress = [](int&) {};
    Text_Edit.onKeyPress = [this](int& keyAscii) { Text_Edit_KeyPress(keyAscii); };

    // The range frame's texts are the same in both languages.
    Label1.setCaption("VHF");
    Label2.setCaption("UHF0");
    Label3.setCaption("UHF1");
    Label4.setCaption("UHF2");
    Text1.setText("136 - 174.9875 MHZ");
    Text2.setText("350 - 390.9875 MHZ");
    Text3.setText("400 - 470.9875 MHZ");
    Text4.setText("480 - 520.9875 MHZ");
    Combo_edit.setVisible(false);
    Text_Edit.setVisible(false);
    ProgressBar1.setVisible(false);
    layOut();
}

void frm_chann::layOut() {
    // Design positions in twips; only the window's size and the grid's width
    // change at run time.
    setWidth(13800);
    setHeight(9300);
    Frame1.setGeometry(120, 0, 13455, 615);
    Label_Range.setGeometry(240, 240, 2055, 255);
    const std::array<platform::Label*, 4> labels{&Label1, &Label2, &Label3, &Label4};
    const std::array<platform::TextBox*, 4> boxes{&Text1, &Text2, &Text3, &Text4};
    const std::array<Geometry, 4> labelAt{{{2400, 240, 480, 255}, {4920, 240, 600, 255}, {7560, 240, 600, 255},
                                           {10320, 240, 720, 255}}};
    const std::array<int, 4> boxLeft{2880, 5520, 8160, 11040};
    // Each label sits just left of its text box; all four boxes share top 240 and a 1935 by 285
    // size.
    for (std::size_t i = 0; i < 4; ++i) {
        labels[i]->setGeometry(labelAt[i].left, labelAt[i].top, labelAt[i].width, labelAt[i].height);
        boxes[i]->setGeometry(boxLeft[i], 240, 1935, 285);
    }
    Label_chann.setGeometry(120, 6240, 9855, 255);
    // The grid spans the form's inner width; Form_Load sets that width again after show.
    MSF_Chann.setGeometry(0, 720, scaleWidth(), 6615);
    Combo_edit.setGeometry(0, 720, 975, 300);
    Text_Edit.setGeometry(0, 720, 975, 255);
    ProgressBar1.setGeometry(120, 7440, 9855, 495);
    Label_tr_count.setGeometry(10200, 7560, 2415, 255);
    const std::array<platform::CommandButton*, 6> buttons{&Command_read, &Command_write, &Command_Clear,
                                                          &Command_save, &Command_open,  &Command_close};
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setGeometry(1080 + 1680 * static_cast<int>(i), 8160, 855, 495);
    setFooter({&ProgressBar1, &Label_tr_count, &Command_read, &Command_write, &Command_Clear, &Command_save,
               &Command_open, &Command_close});
}

void frm_chann::applyTexts() {
    // Every caption follows the shared language flag, so calling this again after a language
    // change relabels the window.
    const bool zh = chinese();
    setCaption(zh ? "信道参数编辑" : "Channel Information");
    MSF_Chann.setFormatString(zh ? kHeaderChinese : kHeaderEnglish);
    Command_read.setCaption(zh ? "读 取" : "Read");
    Command_write.setCaption(zh ? "写 入" : "Write");
    Command_Clear.setCaption(zh ? "清 除" : "Clear");
    Command_save.setCaption(zh ? "保 存" : "Save");
    Command_open.setCaption(zh ? "打 开" : "Open");
    Command_close.setCaption(zh ? "关 闭" : "Close");
    Label_Range.setCaption(zh ? "本机工作频率范围" : "Frequency Range");
}

void frm_chann::message(const std::string& zh, const std::string& en, const std::string& enTitle) {
    common::showPrompt(services().messageBoxes, chinese(), zh, en, enTitle);
}

std::span<const std::string> frm_chann::toneList() const {
    // first() needs ToneCodeList to hold at least kLastTonePosition + 1 entries; later entries are
    // never offered to the codec.
    return std::span<const std::string>(state_.ToneCodeList).first(kLastTonePosition + 1);
}

void frm_chann::resetFormState() {
    // Resets the editor variables, including pressedRows and transferCount, before the transfer
    // state.
    v = {};
    resetTransfer();
}

void frm_chann::Form_Load() {
    applyTexts();
    centreInMain(1.12, 1.2);
    show();
    // Once shown, the grid takes the form's inner width and its rows. The engine is stopped and
    // left out of write mode, then the receive buffers and channel cells start empty.
    MSF_Chann.setWidth(scaleWidth());
    Combo_edit.setVisible(false);
    Text_Edit.setVisible(false);
    labelRows();
    engine.stop();
    engine.WriteMode = false;
    resetStatusLine();
    fillReceiveBuffers();
    emptyChannelCells();
}

void frm_chann::Form_Activate() {
    // The grid keeps the size of a running transfer: the transfer encodes and
    // decodes the rows it started with.
    if (engine.underWay()) return;
    labelRows();
}

int frm_chann::gridChannels() const {
    // Clamped as in labelRows, then capped by the grid's channel rows. If ChannelCount rises
    // during a transfer, Form_Activate skips labelRows, so the grid may hold fewer rows than the
    // count asks.
    const int wanted = std::clamp<int>(state_.ChannelCount, 1, kMaxChannels);
    return std::min(wanted, MSF_Chann.rows() - 1);
}

void frm_chann::labelRows() {
    const int count = std::clamp<int>(state_.ChannelCount, 1, kMaxChannels);
    // One row per channel plus the heading row: a count of 200 is clamped to 128 and gives 129
    // rows, labelled 0 to 127.
    MSF_Chann.setRows(count + 1);
    MSF_Chann.setCol(0);
    for (int n = 1; n <= count; ++n) {
        MSF_Chann.setRow(n);
        MSF_Chann.setText(std::to_string(n - 1));
    }
}

void frm_chann::fillReceiveBuffers() {
    // Rows 0 to 65 of both reply buffers are set to 0xFF, so ReplyRows must hold at least 66 rows.
    for (int r = 0; r <= 65; ++r) {
        engine.replyRows()[static_cast<std::size_t>(r)].fill(0xFF);
        rxNameBuffer_[static_cast<std::size_t>(r)].fill(0xFF);
    }
}

void frm_chann::emptyChannelCells() {
    // Starts at row 1 and column 1, keeping the headings and the channel labels.
    for (int r = 1; r < MSF_Chann.rows(); ++r)
        for (int c = 1; c < MSF_Chann.cols(); ++c) MSF_Chann.setTextMatrix(r, c, "");
}

void frm_chann::Command_read_Click() {
    // A busy engine refuses the read, leaving transferCount and NamePhase untouched.
    if (engine.refuseIfBusy()) return;
    // The count is fixed here, when the read is pressed, from the grid as it is now.
    v.transferCount = gridChannels();
    engine.beginRead();
    // NamePhase is reset only when PortOpenFailed is false after beginRead has run.
    if (!state_.PortOpenFailed) state_.NamePhase = false;
}

void frm_chann::Command_write_Click() {
    // A refused Write leaves an open editor as it is. Otherwise the value it
    // shows is the one to write, as if the user had clicked another cell first.
    if (engine.refuseIfBusy()) return;
    // A false result stops the write before any rows are taken, so nothing is sent.
    if (!commitOpenEditors()) return;
    v.transferCount = gridChannels();
    // The snapshot is taken after the editors commit and before the engine starts, so the write
    // sends the rows shown at the press.
    takePressedRows();
    engine.beginOwnWrite();
    if (!state_.PortOpenFailed) state_.NamePhase = false;
}

void frm_chann::Command_open_Click() {
    if (engine.refuseIfBusy()) return;
    dialogs_[common::FileDialogKind::OpenChann].showFor(common::FileOwner::Chann);
}

void frm_chann::Command_save_Click() {
    if (engine.refuseIfBusy()) return;
    dialogs_[common::FileDialogKind::SaveChann].showFor(common::FileOwner::Chann);
}

void frm_chann::Command_Clear_Click() {
    // Refused in a retry pause too: the retry goes on with the rows of its press.
    if (engine.underWay()) {
        message("正在进行读写操作,请勿进行清除操作 ！,", "Read-write operating，don't clear operate .,");
        return;
    }
    // Open editors are discarded first, so none is left over an emptied cell.
    discardEditors();
    resetStatusLine();
    // Same reset as Form_Load for the status line, receive buffers and cells; the grid's row count
    // and labels stay.
    fillReceiveBuffers();
    emptyChannelCells();
}

void frm_chann::Command_close_Click() {
    closeUnlessUnderWay(kCloseButtonRefused, {&dialogs_[common::FileDialogKind::OpenChann],
                                              &dialogs_[common::FileDialogKind::SaveChann]});
}

void frm_chann::Form_QueryUnload(bool& cancel) { refuseClose(cancel, kCloseRefused); }

void frm_chann::Form_Unload() { endTransferForExit(&kCloseRefused); }

void frm_chann::Timer4_Timer() {
    // The lambdas call LoadFromFile or SaveToFile with the name poll supplies for this window's
    // channel request pair; whether a transfer is under way is passed along.
    common::FileRequest::poll(
        state_, common::RequestPair::Channel, common::FileOwner::Chann, engine.underWay(),
        [this](const std::string& name) { LoadFromFile(name); }, [this](const std::string& name) { SaveToFile(name); });
}

}  // namespace editors::channels
