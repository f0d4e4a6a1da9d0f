// The alignment editor in the real shell: opened through its menu entry's
// handler (the entry stays hidden), all pages ticked, a read over a
// pseudo-terminal from the simulated radio answered in real time, the box
// answered, page 0 showing the radio's values; then the tuning page picked
// and a value typed, then one past 255 that the real message box refuses.
// A picture of the window goes to the build folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTest>

#include <string>
#include <vector>

#include "app/program.h"
#include "editors/alignment/frm_adj_txp.h"
#include "pty_editor_test.h"
#include "shell/renderer.h"

namespace {

using editors::alignment::frm_Adj_Txp;

class AdjWindow : public shelltest::PtyEditorTest {
protected:
    QLineEdit* valueBox(int band, int point) const {
        return qobject_cast<QLineEdit*>(renderer->widgetOf(editor->valueBox(band, point)));
    }

    frm_Adj_Txp* editor = nullptr;
};

TEST_F(AdjWindow, ReadsAllPagesOverAPtyShowsThemAndTakesATypedValue) {
    for (int a = 0x1F00; a <= 0x1FFF; ++a) radio.memory[a] = static_cast<std::uint8_t>(a & 0xFF);
    auto* group = renderer->mainWindow()->findChild<QAction*>("Adj");
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->isVisible());
    renderer->input([this] { program->main().Adj_Edit_Click(); });
    editor = dynamic_cast<frm_Adj_Txp*>(program->main().window("frm_Adj_Txp"));
    ASSERT_NE(editor, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(renderer->windowOf(*editor));
    ASSERT_NE(sub, nullptr) << "the alignment editor must live in the MDI area";
    ASSERT_TRUE(sub->isVisible());
    EXPECT_EQ(sub->windowTitle().toStdString(), "发射功率调整（高功率）");

    auto* tick = sub->findChild<QCheckBox*>("Check_WR_addr");
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(tick->text().toStdString(), "读写所有参数");
    QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(8, tick->height() / 2));
    ASSERT_EQ(editor->Check_WR_addr.value(), platform::CheckBox::Checked);

    const std::string done = "从对讲机中读取调整数据完毕 ！";
    ASSERT_TRUE(clickReadAndAwait(sub, editor->Label_tr_count, done));
    EXPECT_EQ(answered, std::vector<std::string>{done});
    EXPECT_EQ(radio.readReplyCount(), 4);
    EXPECT_EQ(editor->Label_tr_count.caption(), "调整参数读出正常 ！");
    renderer->afterActivity();
    // Page 0, band 2, point 5 is row 2, byte 5: address 0x1F25.
    ASSERT_NE(valueBox(2, 5), nullptr);
    EXPECT_EQ(valueBox(2, 5)->text().toStdString(), "37");
    EXPECT_EQ(valueBox(0, 14)->text().toStdString(), "");
    EXPECT_FALSE(valueBox(0, 14)->isEnabled());

    auto* tabs = sub->findChild<QTabBar*>("TabStrip1");
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(3).toStdString(), "接收调谐");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
    EXPECT_EQ(editor->AlignmentPage(), 3);
    EXPECT_EQ(sub->windowTitle().toStdString(), "接收调谐参数编辑");
    // Row 15, byte 3: address 0x1FF3.
    EXPECT_EQ(valueBox(3, 3)->text().toStdString(), "243");

    QLineEdit* box = valueBox(1, 2);
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, "77");
    EXPECT_EQ(editor->valueBox(1, 2).text(), "77");
    EXPECT_EQ(program->state().AlignmentTable[13][2], 77);
    EXPECT_EQ(answered.size(), 1u);
    // A third digit passes 255: the message, and the cell's default back.
    QTest::keyClick(box, Qt::Key_9);
    ASSERT_TRUE(answerer.waitForAnswer(" 输入数字范围为 0 - 255 ！", 10000));
    renderer->afterActivity();
    EXPECT_EQ(box->text().toStdString(), "65");
    EXPECT_EQ(program->state().AlignmentTable[13][2], 65);
    EXPECT_EQ(answered.size(), 2u);

    renderer->afterActivity();
    const QImage image = sub->grab().toImage();
    EXPECT_FALSE(image.isNull());
    image.save(QString(KESTRA_SHOT_DIR) + "/adj_editor_read.png");
}

}  // namespace
