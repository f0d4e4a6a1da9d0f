// The settings editor's .menu files: the requests its dialogs raise, the
// save, the load and every way a file can be bad.
#include <gtest/gtest.h>

#include "common/file_request.h"
#include "frm_option_fixture.h"
#include "support/temp_folder.h"

namespace option_test {
namespace {

// Joins the window fixture to a temporary folder prefixed "kestra_option_", so path(), read() and
// write() work with names inside a folder that belongs to this test alone.
struct OptionFile : OptionFixture, support::TempFolder {
    OptionFile() : support::TempFolder("kestra_option_") {}

    void request(common::RequestKind kind, const std::string& name) {
        // Raises the request on the shared state for the Option owner only. The 500 ms advance
        // gives the window's polling time to take the request and finish it before the test checks
        // the result.
        common::FileRequest::raise(rig.state, kind, common::FileOwner::Option, path(name));
        rig.advanceMs(500);
    }
    void save(const std::string& name) { request(common::RequestKind::SettingsSave, name); }
    void load(const std::string& name) { request(common::RequestKind::SettingsOpen, name); }
};

// Builds the exact text a save should produce: each value has a space on both sides and each row
// ends in CR LF, so the row {5, 0} gives " 5  0 \r\n".
std::string fileText(const Rows& rows) {
    std::string out;
    for (const auto& row : rows) {
        for (int v : row) out += " " + std::to_string(v) + " ";
        out += "\r\n";
    }
    return out;
}

TEST_F(OptionFile, AFreshWindowSavesTheDefaultFileInEitherLanguage) {
    // Runs once in each language. Clearing the boxes and resetting w makes open() build a new
    // window that reads the current LanguageChinese flag.
    for (bool zh : {true, false}) {
        rig.state.LanguageChinese = zh;
        rig.boxes.boxes.clear();
        w.reset();
        open();
        save("default.menu");
        // The streamed flag shows which language pass failed.
        EXPECT_EQ(read("default.menu"), fileText(kDefaultRows)) << zh;
        ASSERT_EQ(rig.boxes.boxes.size(), 1u);
        EXPECT_EQ(rig.boxes.boxes[0].text, zh ? "可选参数保存完毕 ！" : "Complete storing optional parameters.");
        EXPECT_EQ(rig.boxes.boxes[0].title, zh ? "操作提示" : "Operate Prompt");
    }
}

// Sets controls in several ways, including direct setValue, setListIndex and setText calls that
// reach hidden controls. It then saves, resets to defaults and loads the file back.
TEST_F(OptionFile, SaveThenLoadGivesEveryControlBackHiddenOnesToo) {
    auto& f = open();
    pickItem(f.Combo_sql_le, "9");
    user.click(f.Option_chann);
    user.click(f.Check_chann_syn);
    pickItem(f.Combo_wt_led, "紫色");
    f.Check_alarm_09old.setValue(1);
    f.Combo_scr_a.setListIndex(3);
    f.Text_pvfo_t1.setText("450");
    pickItem(f.Combo_Band_A, "UHF2");
    f.Text_Freq_a.setText("512.33750");
    pickItem(f.Combo_r_ctdcs_a, "67.0");
    pickItem(f.Combo_Offset_A, "05.250");
    pickItem(f.Combo_S_info_b, "15");
    pickItem(f.Combo_wn_b, "窄带");
    const auto saved = controlState(f);
    save("a.menu");
    user.click(f.Command_def);
    // Default has to change the state; otherwise the later comparison could not show that the load
    // restored anything.
    EXPECT_NE(controlState(f), saved);
    rig.boxes.boxes.clear();
    load("a.menu");
    expectSameState(controlState(f), saved);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"可选参数从文件调入成功 ！"});
    // A file load shows one success box and leaves the progress bar hidden and the transfer
    // counter blank.
    EXPECT_FALSE(f.ProgressBar1.visible());
    EXPECT_EQ(f.Label_tr_count.caption(), "");
}

TEST_F(OptionFile, ABadFileChangesNothingAndSaysSo) {
    std::string tail;
    // 191 zeros plus the leading value make 192 values, as many as 12 rows of 16 hold. The first
    // value, 256 or -1, is the only one out of range.
    for (int i = 0; i < 191; ++i) tail += " 0 ";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {{"short.menu", " 1  2  3 \r\n"},
                 {"text.menu", "abc def\r\n"},
                 {"big.menu", " 256 " + tail},
                 {"negative.menu", "-1 " + tail}};
    auto& f = open();
    // Moves one setting off its default, so a failed load that reset the window would also be
    // caught.
    pickItem(f.Combo_tot, "600");
    const auto before = controlState(f);
    for (const auto& c : cases) {
        write(c.name, c.text);
        rig.boxes.boxes.clear();
        load(c.name);
        EXPECT_EQ(controlState(f), before) << c.name;
        ASSERT_EQ(rig.boxes.boxes.size(), 1u) << c.name;
        EXPECT_NE(rig.boxes.boxes[0].text, "可选参数从文件调入成功 ！") << c.name;
    }
    rig.boxes.boxes.clear();
    // A missing file is refused as well: the state stays the same and exactly one box appears.
    load("missing.menu");
    EXPECT_EQ(controlState(f), before);
    EXPECT_EQ(rig.boxes.boxes.size(), 1u);

    rig.boxes.boxes.clear();
    // Raised directly because path() takes a single name. A save into folders that do not exist
    // must produce one box that is not the success text.
    common::FileRequest::raise(rig.state, common::RequestKind::SettingsSave, common::FileOwner::Option,
                               (dir / "no" / "such" / "x.menu").string());
    rig.advanceMs(500);
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    EXPECT_NE(rig.boxes.boxes[0].text, "可选参数保存完毕 ！");
}

TEST_F(OptionFile, ARequestWaitsWhileTheWindowTransfersAndAnotherOwnersRequestStays) {
    auto& f = open();
    save("a.menu");
    pickItem(f.Combo_tot, "600");
    // A radio that never answers: the transfer and its retries last seconds.
    rig.radio.switchedOff = true;
    // The read starts before any file request, so both requests arrive while the window is busy.
    user.click(f.Command_read);
    rig.advanceMs(20);
    ASSERT_TRUE(f.engine.busy());
    rig.boxes.boxes.clear();
    common::FileRequest::raise(rig.state, common::RequestKind::SettingsOpen, common::FileOwner::Option, path("a.menu"));
    // A request for the Dtmf owner, which this window must leave in place.
    common::FileRequest::raise(rig.state, common::RequestKind::SettingsSave, common::FileOwner::Dtmf, path("b.sig"));
    // Five seconds of polling while the transfer is still running; the Option request must stay
    // pending the whole time.
    for (int i = 0; i < 10; ++i) rig.advanceMs(500);
    ASSERT_TRUE(f.engine.underWay());
    EXPECT_TRUE(common::FileRequest::pending(rig.state, common::RequestKind::SettingsOpen, common::FileOwner::Option));
    runUntilIdle();
    // After the transfer ends, one more poll lets the window take its own request.
    rig.advanceMs(500);
    EXPECT_FALSE(common::FileRequest::pending(rig.state, common::RequestKind::SettingsOpen, common::FileOwner::Option));
    EXPECT_TRUE(common::FileRequest::pending(rig.state, common::RequestKind::SettingsSave, common::FileOwner::Dtmf));
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"可选参数从文件调入成功 ！"});
    // The file was saved before Combo_tot was set to 600, so loading it brings back "60".
    EXPECT_EQ(f.Combo_tot.text(), "60");
}

TEST_F(OptionFile, OpenAndSaveShowTheMenuDialogsForThisWindow) {
    auto& f = open();
    // Open and Save each load the menu dialog of their own kind; closing the window unloads both
    // dialogs.
    user.click(f.Command_open);
    EXPECT_TRUE(dialogs[common::FileDialogKind::OpenMenu].isLoaded());
    user.click(f.Command_save);
    EXPECT_TRUE(dialogs[common::FileDialogKind::SaveMenu].isLoaded());
    user.click(f.Command_close);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_FALSE(dialogs[common::FileDialogKind::OpenMenu].isLoaded());
    EXPECT_FALSE(dialogs[common::FileDialogKind::SaveMenu].isLoaded());
}

}  // namespace
}  // namespace option_test
