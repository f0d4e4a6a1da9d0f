// The channel editor window: what it shows when it opens, its rows and
// labels, Clear, Close and the busy checks of its buttons.
#include <gtest/gtest.h>

#include "editors/channels/frm_chann.h"
#include "frm_chann_fixture.h"
#include "platform/user_input.h"

namespace chann_test {
namespace {

using ChannWindow = ChannFixture;

// Runs once per language; w.reset drops the previous window so that open builds it again with that
// language's texts.
TEST_F(ChannWindow, OpensWithCaptionsHeaderAndOneLabelledEmptyRowPerChannel) {
    struct Case {
        bool chinese;
        const char* caption;
        const char* header1;
        const char* header9;
        const char* read;
        const char* close;
        const char* range;
    };
    for (const Case c : {Case{true, "信道参数编辑", "工作频段", "可选信令", "读 取", "关 闭", "本机工作频率范围"},
                         Case{false, "Channel Information", " Band ", " OptSingal ", "Read", "Close", "Frequency Range"}}) {
        rig.state.LanguageChinese = c.chinese;
        w.reset();
        auto& f = open();
        EXPECT_EQ(f.caption(), c.caption);
        EXPECT_EQ(f.MSF_Chann.cols(), 15);
        EXPECT_EQ(f.MSF_Chann.textMatrix(0, 1), c.header1);
        EXPECT_EQ(f.MSF_Chann.textMatrix(0, 9), c.header9);
        EXPECT_EQ(f.Command_read.caption(), c.read);
        EXPECT_EQ(f.Command_close.caption(), c.close);
        EXPECT_EQ(f.Label_Range.caption(), c.range);
        // The range texts are the same in both languages.
        EXPECT_EQ(f.Text1.text(), "136 - 174.9875 MHZ");
        EXPECT_EQ(f.Text4.text(), "480 - 520.9875 MHZ");
        EXPECT_EQ(f.MSF_Chann.rows(), 129);
        // Row labels count from zero.
        EXPECT_EQ(cell(1, 0), "0");
        EXPECT_EQ(cell(128, 0), "127");
        EXPECT_EQ(cell(64, 2), "");
        EXPECT_FALSE(f.ProgressBar1.visible());
        EXPECT_FALSE(f.Text_Edit.visible());
        EXPECT_FALSE(f.Combo_edit.visible());
        // Both receive buffers start filled with 0xFF.
        EXPECT_EQ(f.RxBlockBuffer()[65][70], 0xFF);
        EXPECT_EQ(f.RxNameBuffer()[0][0], 0xFF);
        f.unload();
    }
}

TEST_F(ChannWindow, ButtonsAndGridHaveTheirDesignPlaces) {
    auto& f = open();
    // Fixed design coordinates; the grid spans the form's inner width.
    EXPECT_EQ(f.Command_read.left(), 1080);
    EXPECT_EQ(f.Command_close.left(), 9480);
    EXPECT_EQ(f.Command_close.top(), 8160);
    EXPECT_EQ(f.MSF_Chann.top(), 720);
    EXPECT_EQ(f.MSF_Chann.width(), f.scaleWidth());
    EXPECT_EQ(f.Text3.left(), 8160);
    EXPECT_EQ(f.Text3.width(), 1935);
    // The range frame holds one line.
    const std::vector<const platform::Control*> line{&f.Label_Range, &f.Label1, &f.Text1, &f.Label4, &f.Text4};
    for (const platform::Control* c : line) EXPECT_EQ(c->top(), 240) << c->name();
}

TEST_F(ChannWindow, ActivationFollowsAChannelCountChangedElsewhere) {
    auto& f = open();
    rig.state.ChannelCount = 50;
    // The channel count is taken when the window opens, so the test closes it and opens it again.
    f.unload();
    open();
    EXPECT_EQ(f.MSF_Chann.rows(), 51);
    EXPECT_EQ(cell(50, 0), "49");
}

TEST_F(ChannWindow, ClearBlanksEveryChannelCellAndKeepsLabelsAndTheRecordLabel) {
    auto& f = open();
    setRow(1, vhfChannel());
    setRow(128, vhfChannel("150.00000"));
    clickCell(1, 2);
    leaveTo(1);  // the grid's loss of focus encodes row 1 into the record label
    const std::string label = f.Label_chann.caption();
    ASSERT_FALSE(label.empty());
    // Snapshots taken before Clear: Clear changes only the grid cells, not the record label or the
    // bytes row 1 would write.
    const auto image = f.writeImageRow(1);
    user.click(f.Command_Clear);
    for (int r : {1, 128}) {
        for (int c = 1; c <= 14; ++c) EXPECT_EQ(cell(r, c), "") << r << "," << c;
    }
    EXPECT_EQ(cell(1, 0), "0");
    EXPECT_EQ(cell(128, 0), "127");
    EXPECT_EQ(f.Label_chann.caption(), label);
    EXPECT_EQ(f.writeImageRow(1), image);
    // Clear asks nothing while idle.
    EXPECT_TRUE(rig.boxes.boxes.empty());
}

TEST_F(ChannWindow, ClearDiscardsAnOpenEditorSoItCannotRefillTheRow) {
    auto& f = open();
    setRow(3, vhfChannel());
    typeInto(3, 14, "ab");
    user.click(f.Command_Clear);
    // Clicking another cell would commit an open editor; after Clear the typed "ab" must not come
    // back.
    clickCell(5, 2);
    EXPECT_EQ(cell(3, 14), "");
    EXPECT_EQ(cell(3, 2), "");
}

TEST_F(ChannWindow, CloseWhileIdleClosesTheWindowAndAnOpenFileDialog) {
    auto& f = open();
    user.click(f.Command_open);
    // The file dialogs are shared and looked up by kind.
    auto& dialog = dialogs[common::FileDialogKind::OpenChann];
    ASSERT_TRUE(dialog.isLoaded());
    user.click(f.Command_close);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_FALSE(dialog.isLoaded());
    EXPECT_FALSE(f.MSC.portOpen());
}

struct BusyCase {
    const char* name;
    bool chinese;
    // A pointer to the button under test, so one test body covers every button.
    platform::CommandButton frm_chann::*button;
    const char* text;
};

class BusyButtons : public ChannFixture, public ::testing::WithParamInterface<BusyCase> {};

TEST_P(BusyButtons, RefuseWithTheirMessageWhileAWriteRuns) {
    const BusyCase c = GetParam();
    rig.state.LanguageChinese = c.chinese;
    auto& f = open();
    rig.radio.switchedOff = true;  // the write waits for its identification
    user.click(f.Command_write);
    ASSERT_TRUE(f.engine.WriteBusy);
    rig.boxes.boxes.clear();
    // Clicked while the write waits for its identification.
    user.click(f.*c.button);
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    EXPECT_EQ(rig.boxes.boxes[0].text, c.text);
    EXPECT_EQ(rig.boxes.boxes[0].title, c.chinese ? "操作提示" : "Operate prompt");
    EXPECT_TRUE(f.isLoaded());
    EXPECT_TRUE(f.engine.WriteBusy);
    // A refused click leaves the write's retries untouched at 3.
    EXPECT_EQ(f.engine.RetriesLeft, 3);
    // Neither Open nor Save brings up its file dialog while busy.
    EXPECT_FALSE(dialogs[common::FileDialogKind::OpenChann].isLoaded());
    EXPECT_FALSE(dialogs[common::FileDialogKind::SaveChann].isLoaded());
}

INSTANTIATE_TEST_SUITE_P(
    Chann, BusyButtons,
    ::testing::Values(BusyCase{"ReadZh", true, &frm_chann::Command_read, "正在与对讲机进行读写操作 ！"},
                      BusyCase{"ReadEn", false, &frm_chann::Command_read, "Read-write operating with transceiver ."},
                      BusyCase{"WriteZh", true, &frm_chann::Command_write, "正在与对讲机进行读写操作 ！"},
                      BusyCase{"OpenZh", true, &frm_chann::Command_open, "正在与对讲机进行读写操作 ！"},
                      BusyCase{"SaveEn", false, &frm_chann::Command_save, "Read-write operating with transceiver ."},
                      BusyCase{"ClearZh", true, &frm_chann::Command_Clear, "正在进行读写操作,请勿进行清除操作 ！,"},
                      BusyCase{"ClearEn", false, &frm_chann::Command_Clear, "Read-write operating，don't clear operate .,"},
                      BusyCase{"CloseZh", true, &frm_chann::Command_close, "正在进行读写操作,请勿关窗口 ！,"},
                      BusyCase{"CloseEn", false, &frm_chann::Command_close,
                               "Read-write operating，don't close the window. ,"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChannWindow, TheCloseBoxIsRefusedDuringATransferAndClosesWhenIdle) {
    rig.state.LanguageChinese = false;
    auto& f = open();
    rig.radio.switchedOff = true;
    user.click(f.Command_read);
    ASSERT_TRUE(f.engine.ReadBusy);
    EXPECT_FALSE(user.closeBox(f));
    EXPECT_TRUE(f.isLoaded());
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    EXPECT_EQ(rig.boxes.boxes[0].text, "Read-write operating，don't close the window.,");
    // The transfer goes on to its end (four attempts, then the fault text).
    rig.advanceMs(15000);
    EXPECT_FALSE(f.engine.busy());
    EXPECT_EQ(rig.panels[2], "Communication fault.");
    EXPECT_TRUE(user.closeBox(f));
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(ChannWindow, UnloadedDuringATransferTheWindowWarnsAndStopsItsTransfer) {
    auto& f = open();
    rig.radio.switchedOff = true;
    user.click(f.Command_read);
    ASSERT_TRUE(f.engine.ReadBusy);
    // Unloading cannot be refused: the warning shows, yet the window unloads and the port closes.
    f.unload();  // the program's exit
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"正在进行读写操作,请勿关窗口 ！,"});
    EXPECT_FALSE(f.MSC.portOpen());
    const auto sent = rig.radio.received.size();
    rig.advanceMs(15000);
    // Nothing more goes to the radio once the window has unloaded.
    EXPECT_EQ(rig.radio.received.size(), sent);
    // The stopped transfer never writes status panel 2.
    EXPECT_EQ(rig.panels.count(2), 0u);
    // The next opening starts idle.
    open();
    EXPECT_FALSE(f.engine.busy());
}

TEST_F(ChannWindow, ReadWithAPortThatCannotOpenShowsThePortErrorAndLeavesTheStatusLine) {
    rig.state.LanguageChinese = false;
    auto& f = open();
    // With the port absent, Read fails at once and shows a box.
    rig.radio.setPortAbsent(1);
    user.click(f.Command_read);
    EXPECT_EQ(boxTexts(),
              std::vector<std::string>{"Communication port is error, please setting right communication port . ！"});
    EXPECT_TRUE(rig.state.PortOpenFailed);
    EXPECT_FALSE(f.ProgressBar1.visible());
    // The counter label is never set.
    EXPECT_EQ(f.Label_tr_count.caption(), "");
    EXPECT_FALSE(f.engine.busy());
}

}  // namespace
}  // namespace chann_test
