// The settings editor in the real shell: the user opens it from the menu,
// picks a band, types a frequency, then reads the radio over a
// pseudo-terminal (COM1 naming the pty on which the simulated radio answers
// in real time), answers the completion box and sees the radio's settings;
// a picture of the window goes to the build folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "app/program.h"
#include "editors/options/frm_option.h"
#include "list_pick.h"
#include "picture.h"
#include "pty_editor_test.h"
#include "shell/renderer.h"

namespace {

using editors::options::frm_option;

class OptionWindow : public shelltest::PtyEditorTest {
protected:
    void pick(platform::ComboBox& list, const QString& item) {
        ASSERT_TRUE(shelltest::pickFromList(qobject_cast<QComboBox*>(renderer->widgetOf(list)), item));
    }
    QLineEdit* edit(platform::Control& box) { return qobject_cast<QLineEdit*>(renderer->widgetOf(box)); }
};

TEST_F(OptionWindow, PicksABandTypesAFrequencyThenReadsTheRadioOverAPty) {
    auto* entry = renderer->mainWindow()->findChild<QAction*>("sys_edit");
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    auto* editor = dynamic_cast<frm_option*>(program->main().window("frm_option"));
    ASSERT_NE(editor, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(renderer->windowOf(*editor));
    ASSERT_NE(sub, nullptr) << "the settings editor must live in the MDI area";
    ASSERT_TRUE(sub->isVisible());
    EXPECT_EQ(qobject_cast<QComboBox*>(renderer->widgetOf(editor->Combo_offset_b))->count(), 2000);

    ASSERT_NO_FATAL_FAILURE(pick(editor->Combo_Band_A, "UHF0"));
    EXPECT_EQ(editor->Text_Freq_a.text(), "350.02500");
    EXPECT_EQ(editor->Text_Range_A.text(), "350 - 390.9950");
    QLineEdit* freq = edit(editor->Text_Freq_a);
    ASSERT_NE(freq, nullptr);
    QTest::mouseClick(freq, Qt::LeftButton);
    freq->selectAll();
    QTest::keyClick(freq, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(freq, Qt::Key_Delete);
    QTest::keyClicks(freq, "351.5");
    QTest::mouseClick(edit(editor->Text_Freq_b), Qt::LeftButton);
    EXPECT_EQ(editor->Text_Freq_a.text(), "351.50000");
    EXPECT_TRUE(answered.empty()) << answered.front();

    // The radio's record: time-out 120 s, VFO B at 145.52500 in VHF.
    radio.memory[0x0E20 + 5] = 7;
    radio.memory[0x0E20 + 46] = 100;
    const std::vector<std::uint8_t> freqB{0, 0, 0, 0, 0, 0, 0, 0, 1, 4, 5, 5, 2, 5, 0, 0};
    std::copy(freqB.begin(), freqB.end(), radio.memory.begin() + 0x0F20);
    radio.memory[0x0F30 + 10] = 0;
    const std::string done = "从对讲机中读取数据完毕 ！";
    ASSERT_TRUE(clickReadAndAwait(sub, editor->Label_tr_count, done));
    EXPECT_EQ(answered, std::vector<std::string>{done});
    EXPECT_EQ(editor->Combo_tot.text(), "120");
    EXPECT_EQ(editor->Text_chann_total.text(), "100");
    EXPECT_EQ(editor->Text_Freq_b.text(), "145.52500");
    EXPECT_EQ(editor->Combo_Band_B.text(), "VHF");
    EXPECT_EQ(qobject_cast<QComboBox*>(renderer->widgetOf(editor->Combo_tot))->currentText(), "120");

    renderer->afterActivity();
    const QImage image = sub->grab().toImage();
    image.save(QString(KESTRA_SHOT_DIR) + "/option_editor_read.png");
    EXPECT_GT(shelltest::sampledColours(image), 3u) << "the settings editor's picture is blank";
}

}  // namespace
