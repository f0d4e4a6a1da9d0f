// The 5-tone window's file: saved and loaded only on requests addressed to
// it; a load is checked whole and changes no control.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "common/file_request.h"
#include "frm_5tone_fixture.h"

namespace fivetone_test {
namespace {

namespace fs = std::filesystem;
using common::FileOwner;
using common::FileRequest;
using common::RequestKind;

// Each test gets its own temporary folder, named from the process id and the test's suite and
// name. The folder is emptied before the test and removed after it, so one test's files never
// reach another.
struct FiveToneFile : FiveToneFixture {
    fs::path dir;

    FiveToneFile() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        // Turns every character that is not a letter or digit into '_', so the name is always a
        // single path component; for example, a '/' in a parameterised test name becomes '_'.
        for (auto& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        dir = fs::temp_directory_path() / ("kestra_5tone_" + std::to_string(::getpid()) + "_" + name);
        // Clears anything left over from an earlier run that had the same process id and test
        // name.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~FiveToneFile() override { fs::remove_all(dir); }

    std::string path(const std::string& name) const { return (dir / name).string(); }
    // Binary mode keeps the "\r\n" line ends exactly as given, with no newline translation by the
    // stream.
    void write(const std::string& name, const std::string& content) const {
        std::ofstream(path(name), std::ios::binary) << content;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // After raising the request, 600 ms of virtual time pass, so the window's polling can act on
    // it before the test checks the outcome.
    void request(RequestKind kind, const std::string& name, FileOwner owner = FileOwner::FiveTone) {
        FileRequest::raise(rig.state, kind, owner, path(name));
        rig.advanceMs(600);
    }
    // Splits on "\r\n" only. Text after the last "\r\n" is dropped, so an empty text, or one with
    // no "\r\n", gives no lines.
    std::vector<std::string> lines(const std::string& text) const {
        std::vector<std::string> out;
        std::size_t start = 0;
        for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
            out.push_back(text.substr(start, at - start));
        return out;
    }
    // A file of 144 values, each as the layout prints it.
    static std::string goodFile(int value = 7) {
        std::string out;
        // Nine rows of sixteen values, each row ending in "\r\n". A value of 7 gives rows of " 7
        // 7 … 7 ".
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 16; ++c) out += " " + std::to_string(value) + " ";
            out += "\r\n";
        }
        return out;
    }
};

// The saved file holds nine rows whatever the controls show. Changing a delay and pressing
// Command_def leave b.sig byte for byte equal to a.sig.
TEST_F(FiveToneFile, SaveWritesTheFirstNineToneTableRowsWhateverTheEdits) {
    auto& f = open();
    user.selectTab(f.TabStrip1, 2);
    user.pick(f.Combo_Enc_ys1, 3);
    request(RequestKind::SettingsSave, "a.sig");
    const auto saved = lines(read("a.sig"));
    ASSERT_EQ(saved.size(), 9u);
    // An rfind at position 0 equal to 0 means the first row starts with these three values.
    EXPECT_EQ(saved[0].rfind(" 189  100  173 ", 0), 0u) << saved[0];
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"信令参数保存完毕 ！"}));
    // Once handled, the request flag in the shared state is cleared.
    EXPECT_FALSE(rig.state.SettingsSaveRequest);
    const std::string first = read("a.sig");
    user.click(f.Command_def);
    request(RequestKind::SettingsSave, "b.sig");
    EXPECT_EQ(read("b.sig"), first);
}

// A load shows up only in writeImage. The progress bar is hidden, the label is emptied and the
// grids keep their starting texts.
TEST_F(FiveToneFile, AGoodFileLoadsAndChangesNoControl) {
    auto& f = open();
    write("good.sig", goodFile());
    f.ProgressBar1.setVisible(true);
    f.Label_tr_count.setCaption("x");
    request(RequestKind::SettingsOpen, "good.sig");
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"信令参数从文件调入成功 ！"}));
    EXPECT_EQ(f.writeImage()[8][15], 7);
    EXPECT_FALSE(f.ProgressBar1.visible());
    EXPECT_EQ(f.Label_tr_count.caption(), "");
    EXPECT_EQ(f.MSF_Encode.textMatrix(1, 1), "12345");
    EXPECT_EQ(f.MSF_Chann.textMatrix(1, 1), "100");
    // The next write encodes the window afresh.
    user.click(f.Command_write);
    // Waits up to 200 × 100 ms of virtual time for the write to finish.
    for (int t = 0; t < 200 && f.engine.underWay(); ++t) rig.advanceMs(100);
    // The radio gets 189, the value the saved file starts with, and not the loaded 7.
    EXPECT_EQ(rig.radio.memory[0x2000], 189);
}

// After a good file of 9s, each bad case must give exactly one box, in English, with no success
// text, and must leave all nine rows of writeImage at 9.
TEST_F(FiveToneFile, BadFilesChangeNothingAndSaySo) {
    struct Case {
        const char* name;
        std::string content;
    };
    std::string out256 = goodFile();
    // Replaces the first " 7 " with " 256 ", a value one past the byte range.
    out256.replace(out256.find(" 7 "), 3, " 256 ");
    const Case cases[] = {
        {"missing.sig", ""},
        {"short.sig", goodFile().substr(0, goodFile().size() / 2)},
        {"big.sig", out256},
        {"text.sig", "hello world\r\n"},
    };
    auto& f = open();
    write("good.sig", goodFile(9));
    request(RequestKind::SettingsOpen, "good.sig");
    // English texts, so the title can be compared with "Operate Prompt".
    setLanguage(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the box count covers this load alone.
        rig.boxes.boxes.clear();
        // An empty content writes no file, so "missing.sig" does not exist.
        if (!c.content.empty()) write(c.name, c.content);
        request(RequestKind::SettingsOpen, c.name);
        ASSERT_EQ(rig.boxes.boxes.size(), 1u);
        EXPECT_NE(rig.boxes.boxes[0].text, "Succeed fold the Signal parameters from file.");
        EXPECT_EQ(rig.boxes.boxes[0].title, "Operate Prompt");
        for (int r = 0; r <= 8; ++r)
            for (int col = 0; col < 16; ++col)
                EXPECT_EQ(f.writeImage()[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)], 9);
    }
}

TEST_F(FiveToneFile, AFileThatCannotBeWrittenGivesNoSuccess) {
    open();
    // The folder does not exist, so opening the file fails.
    request(RequestKind::SettingsSave, "no/such/folder.sig");
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    EXPECT_NE(rig.boxes.boxes[0].text, "信令参数保存完毕 ！");
}

// A request owned by Dtmf is still pending 2.6 s later, and no box appears.
TEST_F(FiveToneFile, RequestsForOtherEditorsAreNeverTakenHere) {
    open();
    write("dtmf.sig", goodFile());
    request(RequestKind::SettingsOpen, "dtmf.sig", FileOwner::Dtmf);
    rig.advanceMs(2000);
    EXPECT_TRUE(FileRequest::pending(rig.state, RequestKind::SettingsOpen, FileOwner::Dtmf));
    EXPECT_TRUE(rig.boxes.boxes.empty());
}

TEST_F(FiveToneFile, ARequestWaitsForTheTransfer) {
    // Slow replies keep the read running across several polls. The save request stays pending
    // until the engine stops, and 600 ms later it is handled.
    rig.radio.byteMicros = 1042;  // a read at line speed lasts longer than a poll
    auto& f = open();
    user.click(f.Command_read);
    request(RequestKind::SettingsSave, "later.sig");
    EXPECT_TRUE(FileRequest::pending(rig.state, RequestKind::SettingsSave, FileOwner::FiveTone));
    for (int t = 0; t < 200 && f.engine.underWay(); ++t) rig.advanceMs(100);
    rig.advanceMs(600);
    EXPECT_EQ(lines(read("later.sig")).size(), 9u);
}

}  // namespace
}  // namespace fivetone_test
