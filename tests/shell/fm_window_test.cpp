// The FM editor in the real shell: opened through its (hidden) entry's
// handler, a frequency typed through the widget laid over its cell, then a
// read over a pseudo-terminal that fills the stations and the band-limit
// boxes; the completion box is answered and a picture of the filled window
// goes to the build folder.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "app/program.h"
#include "editors/fm/fm_codec.h"
#include "editors/fm/frm_fm.h"
#include "pty_editor_test.h"

namespace {

using editors::fm::frm_FM;

class FmWindow : public shelltest::PtyEditorTest {
protected:
    // Its assertions return only from this helper; the test wraps the call in
    // ASSERT_NO_FATAL_FAILURE to stop there too.
    void openEditor() {
        renderer->input([this] { program->main().fm_chann_edit_Click(); });
        editor = dynamic_cast<frm_FM*>(program->main().window("frm_FM"));
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->isLoaded());
        sub = qobject_cast<QMdiSubWindow*>(renderer->windowOf(*editor));
        ASSERT_NE(sub, nullptr) << "the FM editor must live in the MDI area";
        ASSERT_TRUE(sub->isVisible());
        grid = qobject_cast<QAbstractScrollArea*>(renderer->widgetOf(editor->MSF_Chann));
        ASSERT_NE(grid, nullptr);
    }
    void clickCell(int row, int col) { PtyEditorTest::clickCell(grid, editor->MSF_Chann, row, col); }
    // Station n is a 16-byte record starting at 0x3000, e.g. station 16 at 0x3000 + 16 × 15 =
    // 0x30F0.
    void putStation(int n, const std::string& frequency, const std::string& name) {
        const auto r = editors::fm::encodeFmStation(frequency, name);
        std::copy(r.begin(), r.end(), radio.memory.begin() + 0x3000 + 16 * (n - 1));
    }

    frm_FM* editor = nullptr;
    QMdiSubWindow* sub = nullptr;
    QAbstractScrollArea* grid = nullptr;
};

TEST_F(FmWindow, TypesAFrequencyThenReadsTheRadioOverAPty) {
    ASSERT_NO_FATAL_FAILURE(openEditor());
    clickCell(3, 1);

    auto* text = qobject_cast<QLineEdit*>(renderer->widgetOf(editor->Text_Edit));
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->isVisible()) << "no text editor over the frequency cell";
    // The editor lies over its cell inside the grid.
    const QPoint centre = grid->viewport()->mapFromGlobal(text->mapToGlobal(text->rect().center()));
    EXPECT_TRUE(grid->viewport()->rect().contains(centre));
    QTest::keyClicks(text, "101.7");
    clickCell(3, 0);
    EXPECT_FALSE(text->isVisible());
    // The typed 101.7 comes back in the grid as 101.70000 once the cell is left.
    EXPECT_EQ(editor->MSF_Chann.textMatrix(3, 1), "101.70000");
    EXPECT_TRUE(answered.empty()) << answered.front();

    radio.bandLow = 136;
    radio.bandHigh = 174;
    for (int n = 1; n <= 16; ++n) putStation(n, "", "");
    putStation(1, "87.60000", "ABC12");
    putStation(16, "107.90000", "XYZ");
    const std::vector<std::uint8_t> block{1, 3, 6, 1, 7, 4, 4, 0, 0, 4, 7, 0};
    std::copy(block.begin(), block.end(), radio.memory.begin() + 0x3F80);

    const std::string done = "从对讲机中读取数据完毕 ！";
    ASSERT_TRUE(clickReadAndAwait(sub, editor->Label_tr_count, done));
    EXPECT_EQ(answered, std::vector<std::string>{done});
    EXPECT_EQ(radio.readReplyCount(), 5);
    EXPECT_EQ(editor->MSF_Chann.textMatrix(1, 1), "87.60000");
    EXPECT_EQ(editor->MSF_Chann.textMatrix(1, 2), "ABC12");
    EXPECT_EQ(editor->MSF_Chann.textMatrix(3, 1), "");
    EXPECT_EQ(editor->MSF_Chann.textMatrix(16, 2), "XYZ");
    EXPECT_EQ(editor->Text_pvfo2_B.text(), "470.00000");
    auto* box = qobject_cast<QLineEdit*>(renderer->widgetOf(editor->Text_pvfo1_A));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text().toStdString(), "136.00000");
    EXPECT_EQ(program->main().StatusBar1.panel(8).text(), " 136-- 174 MHZ");

    // Lets the renderer catch up with the read before the filled window is pictured.
    renderer->afterActivity();
    EXPECT_TRUE(snapshot(sub, grid, "fm_editor_filled.png")) << "the filled FM editor's picture is blank";
}

}  // namespace
