// The DTMF editor in the real shell: the user opens it from Signal → DTMF,
// edits a code in the grid through the in-cell editor laid over the cell,
// then reads the radio over a pseudo-terminal (KESTRA_COM1 naming the pty
// on which the simulated radio answers in real time), answers the
// completion box and sees the radio's codes; a picture of the window goes
// to the build folder.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/program.h"
#include "editors/signalling/frm_dtmf.h"
#include "picture.h"
#include "pty_editor_test.h"
#include "shell/renderer.h"

namespace {

using editors::signalling::frm_dtmf;

class DtmfWindow : public shelltest::PtyEditorTest {
protected:
    QPoint cellCentre(int row, int col) const { return shelltest::cellCentre(editor->MSF_Encode, row, col); }
    void clickCell(int row, int col) { PtyEditorTest::clickCell(grid, editor->MSF_Encode, row, col); }

    frm_dtmf* editor = nullptr;
    QAbstractScrollArea* grid = nullptr;
};

TEST_F(DtmfWindow, EditsACodeThenReadsTheRadioOverAPtyAndShowsItsCodes) {
    auto* entry = renderer->mainWindow()->findChild<QAction*>("Sig_dtmf");
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    editor = dynamic_cast<frm_dtmf*>(program->main().window("frm_dtmf"));
    ASSERT_NE(editor, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(renderer->windowOf(*editor));
    ASSERT_NE(sub, nullptr) << "the DTMF editor must live in the MDI area";
    ASSERT_TRUE(sub->isVisible());
    grid = qobject_cast<QAbstractScrollArea*>(renderer->widgetOf(editor->MSF_Encode));
    ASSERT_NE(grid, nullptr);

    // Code 3 typed into the editor laid over its cell, committed by a click
    // on the next cell.
    clickCell(3, 1);
    auto* text = qobject_cast<QLineEdit*>(renderer->widgetOf(editor->Text_Encode));
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->isVisible()) << "no editor over the code cell";
    const QPoint editorCentre = text->mapTo(sub, text->rect().center());
    const QPoint cellAt = grid->viewport()->mapTo(sub, cellCentre(3, 1));
    EXPECT_LE(std::abs(editorCentre.y() - cellAt.y()), 4) << "the editor is not over its cell";
    QTest::keyClicks(text, "1A#");
    EXPECT_EQ(editor->Text_Encode.text(), "1A#");
    clickCell(4, 1);
    EXPECT_EQ(editor->MSF_Encode.textMatrix(3, 1), "1A#");
    clickCell(4, 0);
    EXPECT_FALSE(text->isVisible());
    EXPECT_TRUE(answered.empty()) << answered.front();

    // The radio holds code 2 "*0", the own ID "12345" and the group code "D".
    std::fill(radio.memory.begin() + 0x0B00, radio.memory.begin() + 0x0CD0, 0xFF);
    radio.memory[0x0B10] = 11;
    radio.memory[0x0B11] = 0;
    for (int k = 0; k < 5; ++k) radio.memory[0x0CAA + k] = static_cast<std::uint8_t>(k + 1);
    radio.memory[0x0CB4] = 16;
    radio.memory[0x0CB2] = 0;

    const std::string done = "从对讲机中读取数据完毕 ！";
    ASSERT_TRUE(clickReadAndAwait(sub, editor->Label_tr_count, done));
    EXPECT_EQ(answered, std::vector<std::string>{done});
    EXPECT_EQ(editor->Label_tr_count.caption(), "信令参数读出正常 ！");
    EXPECT_EQ(radio.readReplyCount(), 7);
    EXPECT_EQ(editor->MSF_Encode.textMatrix(2, 1), "*0");
    EXPECT_EQ(editor->MSF_Encode.textMatrix(3, 1), "");
    EXPECT_EQ(editor->Text_Ani.text(), "12345");
    EXPECT_EQ(editor->Combo_Enc_qh.text(), "D");
    EXPECT_EQ(editor->Combo_Enc_ys1.text(), "50");

    renderer->afterActivity();
    const QImage image = sub->grab().toImage();
    image.save(QString(KESTRA_SHOT_DIR) + "/dtmf_editor_read.png");
    EXPECT_GT(shelltest::sampledColours(image), 3u) << "the window's picture is blank";
}

}  // namespace
