// The channel editor in the real shell: the user opens it from the menu,
// edits a row through the grid's in-cell editors, then reads the radio over
// a pseudo-terminal (the real serial port, KESTRA_COM1 naming the pty on
// which the simulated radio answers in real time), answers the completion
// box and sees the radio's channels; a picture of the filled window goes to
// the build folder.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/program.h"
#include "editors/channels/frm_chann.h"
#include "list_pick.h"
#include "pty_editor_test.h"
#include "shell/renderer.h"
#include "support/channel_samples.h"

namespace {

using editors::channels::frm_chann;
using Bytes = std::vector<std::uint8_t>;
using Row = std::vector<std::string>;

using namespace support::channel_samples;

class ChannWindow : public shelltest::PtyEditorTest {
protected:
    void put(std::uint16_t address, const Bytes& bytes) {
        std::copy(bytes.begin(), bytes.end(), radio.memory.begin() + address);
    }

    // The editor opened from its menu entry, and its sub-window.
    void openEditor() {
        auto* entry = renderer->mainWindow()->findChild<QAction*>("chann_edit");
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        editor = dynamic_cast<frm_chann*>(program->main().window("frm_chann"));
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->isLoaded());
        sub = qobject_cast<QMdiSubWindow*>(renderer->windowOf(*editor));
        ASSERT_NE(sub, nullptr) << "the channel editor must live in the MDI area";
        ASSERT_TRUE(sub->isVisible());
        grid = qobject_cast<QAbstractScrollArea*>(renderer->widgetOf(editor->MSF_Chann));
        ASSERT_NE(grid, nullptr);
    }

    void clickCell(int row, int col) { PtyEditorTest::clickCell(grid, editor->MSF_Chann, row, col); }

    // Opens the list editor's drop-down with a click on its arrow and
    // clicks the item.
    void pickFromList(const QString& item) {
        auto* box = qobject_cast<QComboBox*>(renderer->widgetOf(editor->Combo_edit));
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isVisible()) << "no list editor over the cell";
        ASSERT_TRUE(shelltest::pickFromList(box, item));
    }

    Row row(int r) const {
        Row out;
        for (int c = 1; c <= 14; ++c) out.push_back(editor->MSF_Chann.textMatrix(r, c));
        return out;
    }

    frm_chann* editor = nullptr;
    QMdiSubWindow* sub = nullptr;
    QAbstractScrollArea* grid = nullptr;
};

TEST_F(ChannWindow, EditsACellThenReadsTheRadioOverAPtyAndShowsItsChannels) {
    ASSERT_NO_FATAL_FAILURE(openEditor());

    // Band of channel 2 from the list, then its receive frequency typed.
    clickCell(2, 1);
    ASSERT_NO_FATAL_FAILURE(pickFromList("UHF1"));
    EXPECT_EQ(editor->MSF_Chann.textMatrix(2, 1), "UHF1");
    clickCell(2, 2);
    auto* text = qobject_cast<QLineEdit*>(renderer->widgetOf(editor->Text_Edit));
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->isVisible()) << "no text editor over the frequency cell";
    QTest::keyClicks(text, "433.125");
    EXPECT_EQ(editor->Text_Edit.text(), "433.125");
    clickCell(2, 0);  // leaves the cell by the row's label
    EXPECT_FALSE(text->isVisible());
    EXPECT_EQ(row(2), (Row{"UHF1", "433.12500", "433.12500", "OFF", "OFF", "HIGH", "W", "OFF", "OFF", "QT", "OFF",
                           "ON", "1", ""}));
    EXPECT_TRUE(answered.empty()) << answered.front();

    // The radio holds channels 1, 3 and 128 with names; channel 2 is empty.
    put(0x0000, kRecord1);
    put(0x0020, kRecord3);
    put(0x07F0, kRecord1);
    put(0x1000, nameRecord("AB"));
    put(0x1020, nameRecord("X1"));
    put(0x17F0, nameRecord("END"));

    const std::string done = "从对讲机中读取数据完毕 ！";
    // The limit only stops a broken read from hanging the test.
    ASSERT_TRUE(clickReadAndAwait(sub, editor->Label_tr_count, done, 120000));
    EXPECT_EQ(answered, std::vector<std::string>{done});
    EXPECT_EQ(editor->Label_tr_count.caption(), "信道数据读出正常 ！");
    EXPECT_EQ(radio.readReplyCount(), 66);

    EXPECT_EQ(row(1), kRow1);
    // The radio's empty channel 2 empties the edited row; its band cell keeps its text.
    Row empty(14, "");
    empty[0] = "UHF1";
    EXPECT_EQ(row(2), empty);
    EXPECT_EQ(row(3), kRow3);
    Row last = kRow1;
    last.back() = "END";
    EXPECT_EQ(row(128), last);

    renderer->afterActivity();
    EXPECT_TRUE(snapshot(sub, grid, "chann_editor_filled.png")) << "the filled channel editor's picture is blank";
}

}  // namespace
