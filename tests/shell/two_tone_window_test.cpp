// The 2-tone editor in the real shell, opened in code as its menu entry is
// hidden: the user types a tone into the encode grid, then reads the radio
// over a pseudo-terminal (the radio answering the band opening sequence with
// its long reply), answers the completion box and sees the radio's codes on
// both tabs; pictures of both go to the build folder.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QImage>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>
#include <string>
#include <vector>

#include "app/program.h"
#include "editors/signalling/frm_2tone.h"
#include "link/access_values.h"
#include "pty_editor_test.h"
#include "shell/renderer.h"

namespace {

using editors::signalling::frm_2tone;

class TwoToneWindow : public shelltest::PtyEditorTest {
protected:
    void SetUp() override {
        radio.setReplyForm(radiolink::kBandHandshakeBytes, support::ReplyForm::LongIdent);
        PtyEditorTest::SetUp();
    }

    void clickCell(const platform::Grid& g, int row, int col) {
        auto* area = qobject_cast<QAbstractScrollArea*>(renderer->widgetOf(g));
        ASSERT_NE(area, nullptr);
        PtyEditorTest::clickCell(area, g, row, col);
    }
    void shoot(const QString& name) {
        renderer->afterActivity();
        const QImage image = sub->grab().toImage();
        EXPECT_FALSE(image.isNull());
        image.save(QString(KESTRA_SHOT_DIR) + "/" + name);
    }

    frm_2tone* editor = nullptr;
    QWidget* sub = nullptr;
};

TEST_F(TwoToneWindow, EditsACellThenReadsTheRadioOverAPty) {
    renderer->input([this] { program->main().Sig_2tone_Click(); });
    editor = dynamic_cast<frm_2tone*>(program->main().window("frm_2tone"));
    ASSERT_NE(editor, nullptr);
    sub = renderer->windowOf(*editor);
    ASSERT_NE(qobject_cast<QMdiSubWindow*>(sub), nullptr) << "the 2-tone editor must live in the MDI area";
    ASSERT_TRUE(sub->isVisible());

    clickCell(editor->MSF_Encode, 5, 1);
    auto* text = qobject_cast<QLineEdit*>(renderer->widgetOf(editor->Text_Encode));
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->isVisible()) << "no editor over the tone cell";
    QTest::keyClicks(text, "1000.5");
    clickCell(editor->MSF_Encode, 5, 0);
    EXPECT_FALSE(text->isVisible());
    EXPECT_EQ(editor->MSF_Encode.textMatrix(5, 1), " 1001.0");
    EXPECT_TRUE(answered.empty());

    radio.memory.fill(0);
    radio.memory[0x2D00 + 16 * 6] = 0xD0;  // code 7: 2000 Hz and 1500 Hz
    radio.memory[0x2D01 + 16 * 6] = 0x07;
    radio.memory[0x2D08 + 16 * 6] = 0xDC;
    radio.memory[0x2D09 + 16 * 6] = 0x05;
    radio.memory[0x2E00] = 6;  // decode code 1: C-A, 1.提醒, 5
    radio.memory[0x2E01] = 1;
    radio.memory[0x2E02] = 5;
    radio.memory[0x2F00] = 0x4C;  // its tone A: 1100 Hz
    radio.memory[0x2F01] = 0x04;

    const std::string done = "从对讲机中读取数据完毕 ！";
    ASSERT_TRUE(clickReadAndAwait(sub, editor->Label_tr_count, done));
    EXPECT_EQ(answered, std::vector<std::string>{done});
    EXPECT_EQ(editor->Label_tr_count.caption(), "信令参数读出正常 ！");
    EXPECT_EQ(radio.readReplyCount(), 12);
    EXPECT_EQ(editor->MSF_Encode.textMatrix(5, 1), "");
    EXPECT_EQ(editor->MSF_Encode.textMatrix(7, 1), "2000.0");
    EXPECT_EQ(editor->MSF_Encode.textMatrix(7, 2), "1500.0");
    EXPECT_EQ(editor->Combo_Enc_ys1.text(), "0");
    shoot("two_tone_encode_read.png");

    renderer->input([this] { editor->TabStrip1.setSelectedIndex(2); });
    EXPECT_TRUE(editor->Frame_Decode.visible());
    EXPECT_EQ(editor->MSF_Decode.textMatrix(1, 1), "C-A");
    EXPECT_EQ(editor->MSF_Decode.textMatrix(1, 2), "1.提醒");
    EXPECT_EQ(editor->MSF_Decode.textMatrix(1, 3), "5");
    EXPECT_EQ(editor->Text_A.text(), "1100.0");
    shoot("two_tone_decode_read.png");
}

}  // namespace
