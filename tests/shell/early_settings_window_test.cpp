// The earlier settings window in the real shell: opened by name (no menu
// leads to it), a frequency typed and a list item picked, then a read of the
// radio over a pseudo-terminal, the completion box answered; a picture of
// the filled window goes to the build folder.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "app/mdi_main.h"
#include "app/program.h"
#include "editors/options_early/early_settings_window.h"
#include "list_pick.h"
#include "pty_editor_test.h"
#include "shell/renderer.h"

namespace {

using editors::options_early::EarlySettingsWindow;

class EarlySettingsShell : public shelltest::PtyEditorTest {};

TEST_F(EarlySettingsShell, TypesPicksThenReadsTheRadioOverAPty) {
    renderer->input([this] { program->main().openWindow(app::windows::frm_Adj_Mod); });
    auto* form = dynamic_cast<EarlySettingsWindow*>(program->main().window(app::windows::frm_Adj_Mod));
    ASSERT_NE(form, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(renderer->windowOf(*form));
    ASSERT_NE(sub, nullptr) << "the window must live in the MDI area";
    ASSERT_TRUE(sub->isVisible());

    auto* freq = qobject_cast<QLineEdit*>(renderer->widgetOf(form->Text_Freq_b));
    ASSERT_NE(freq, nullptr);
    freq->selectAll();
    QTest::keyClicks(freq, "433.1");
    EXPECT_EQ(form->Text_Freq_b.text(), "433.1");
    auto* vox = qobject_cast<QComboBox*>(renderer->widgetOf(form->Combo_vox));
    ASSERT_NE(vox, nullptr);
    ASSERT_TRUE(shelltest::pickFromList(vox, 4));
    EXPECT_EQ(form->Combo_vox.text(), "4");
    // Leaving the frequency box rewrote it.
    EXPECT_EQ(form->Text_Freq_b.text(), "433.10000");
    EXPECT_TRUE(answered.empty()) << answered.front();

    std::fill(radio.memory.begin() + 0x0E20, radio.memory.begin() + 0x0F60, 0x00);
    radio.memory[0x0E20 + 8] = 6;    // VOX 6
    radio.memory[0x0E20 + 46] = 99;  // 99 channels
    const std::vector<std::uint8_t> vfo{4, 4, 6, 0, 2, 5, 0, 0};
    std::copy(vfo.begin(), vfo.end(), radio.memory.begin() + 0x0F08);

    const std::string done = "从对讲机中读取数据完毕 ！";
    ASSERT_TRUE(clickReadAndAwait(sub, form->Label_tr_count, done));
    EXPECT_EQ(answered, std::vector<std::string>{done});
    EXPECT_EQ(radio.readReplyCount(), 5);
    EXPECT_EQ(form->Combo_vox.text(), "6");
    EXPECT_EQ(form->Text_chann_total.text(), "99");
    EXPECT_EQ(form->Text_Freq_a.text(), "446.02500");
    EXPECT_EQ(form->Label_tr_count.caption(), "可选参数读出正常 ！");

    renderer->afterActivity();
    const QImage image = sub->grab().toImage();
    EXPECT_FALSE(image.isNull());
    image.save(QString(KESTRA_SHOT_DIR) + "/early_settings_read.png");
}

}  // namespace
