// The 5-tone editor in the real shell: opened through its menu entry's
// handler, a period picked from the standards grid's list, an encode code
// typed over its cell, then a read of the radio over a pseudo-terminal;
// pictures of the window go to the build folder.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <string>
#include <vector>

#include "app/program.h"
#include "editors/signalling/frm_5tone.h"
#include "link/access_values.h"
#include "list_pick.h"
#include "pty_editor_test.h"
#include "qt_wait.h"
#include "shell/renderer.h"

namespace {

using editors::signalling::frm_5tone;
using tools::waitFor;

class FiveToneShell : public shelltest::PtyEditorTest {
protected:
    // The reply form is set ahead of PtyEditorTest::SetUp so it is already in place for anything
    // that setup starts.
    void SetUp() override {
        radio.setReplyForm(radiolink::kBandHandshakeBytes, support::ReplyForm::LongIdent);
        PtyEditorTest::SetUp();
    }

    // Gives null when the grid has no widget or its widget is not a scroll area.
    QAbstractScrollArea* gridView(const platform::Grid& g) {
        return qobject_cast<QAbstractScrollArea*>(renderer->widgetOf(g));
    }
    // The assertion returns only from this helper, not from the test that calls it.
    void clickCell(platform::Grid& g, int row, int col) {
        QAbstractScrollArea* view = gridView(g);
        ASSERT_NE(view, nullptr);
        PtyEditorTest::clickCell(view, g, row, col);
    }
    // index counts from 1 while tabRect counts from 0, so selectTab(2) clicks the centre of the
    // second tab.
    void selectTab(int index) {
        auto* bar = qobject_cast<QTabBar*>(renderer->widgetOf(editor->TabStrip1));
        ASSERT_NE(bar, nullptr);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index - 1).center());
    }
    // Picks an item of a shown list as a person does (list_pick.h).
    void pickFromList(platform::ComboBox& combo, const QString& item) {
        auto* box = qobject_cast<QComboBox*>(renderer->widgetOf(combo));
        ASSERT_NE(box, nullptr);
        // The list must be on screen for the person-like pick to land on it.
        ASSERT_TRUE(box->isVisible()) << "no list shown";
        ASSERT_TRUE(shelltest::pickFromList(box, item));
    }

    frm_5tone* editor = nullptr;
};

TEST_F(FiveToneShell, PicksAPeriodTypesACodeThenReadsTheRadioOverAPty) {
    // The menu handler runs inside renderer->input, as it would from a menu click.
    renderer->input([this] { program->main().Sig_5tone_Click(); });
    editor = dynamic_cast<frm_5tone*>(program->main().window("frm_5tone"));
    ASSERT_NE(editor, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(renderer->windowOf(*editor));
    ASSERT_NE(sub, nullptr);
    ASSERT_TRUE(sub->isVisible());

    ASSERT_NO_FATAL_FAILURE(pickFromList(editor->Combo_stxh, "EIA"));
    EXPECT_EQ(editor->Label_freq[0].caption(), "600.0");
    clickCell(editor->MSF_Chann, 2, 1);
    ASSERT_NO_FATAL_FAILURE(pickFromList(editor->Combo_edit, "150"));
    clickCell(editor->MSF_Chann, 3, 0);
    EXPECT_EQ(editor->MSF_Chann.textMatrix(2, 1), "150");
    EXPECT_EQ(editor->Combo_stxh.text(), "PCCIR");  // the click on the row picked its standard

    selectTab(2);
    ASSERT_TRUE(editor->Frame_encode.visible());
    clickCell(editor->MSF_Encode, 1, 2);
    auto* text = qobject_cast<QLineEdit*>(renderer->widgetOf(editor->Text_Encode));
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->isVisible()) << "no code editor over the cell";
    // Selecting everything first makes the typed code replace the cell's old text instead of
    // joining it.
    text->selectAll();
    QTest::keyClicks(text, "9876A");
    // Leaving by the row's label commits the typed code to the cell.
    clickCell(editor->MSF_Encode, 1, 0);
    EXPECT_EQ(editor->MSF_Encode.textMatrix(1, 2), "9876A");
    EXPECT_TRUE(answered.empty()) << answered.front();

    // The radio's memory is written only after the edits, so that the read that follows brings it
    // back.
    const std::vector<std::uint8_t> code{4, 4, 3, 3, 2, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 12};
    std::copy(code.begin(), code.end(), radio.memory.begin() + 0x2500);
    auto* read = sub->findChild<QPushButton*>("Command_read");
    ASSERT_NE(read, nullptr);
    QTest::mouseClick(read, Qt::LeftButton);
    // The fixture's answerer watches for the box with this text and answers it; the 60 s limit
    // only guards against a hang.
    ASSERT_TRUE(answerer.waitForAnswer("从对讲机中读取数据完毕 ！", 60000))
        << "no completion box; counter: " << editor->Label_tr_count.caption();
    EXPECT_EQ(radio.readReplyCount(), 20);
    EXPECT_EQ(editor->MSF_Encode.textMatrix(1, 1), "44332");
    EXPECT_EQ(editor->MSF_Encode.textMatrix(1, 5), "CCITT");
    EXPECT_EQ(editor->Label_tr_count.caption(), "信令参数读出正常 ！");
    EXPECT_EQ(program->main().StatusBar1.panel(2).text(), "KESTRA");
    // Lets the renderer bring the widgets up to date with the read before the window is pictured.
    renderer->afterActivity();
    EXPECT_TRUE(snapshot(sub, gridView(editor->MSF_Encode), "five_tone_read.png"))
        << "the read encode list's picture is blank";
}

}  // namespace
