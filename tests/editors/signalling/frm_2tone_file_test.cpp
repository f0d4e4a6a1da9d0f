// The 2-tone window's side of the signalling file: the requests addressed to
// it, the nine encode codes saved and loaded, all or nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "common/file_request.h"
#include "frm_2tone_fixture.h"
#include "support/temp_folder.h"

namespace two_tone_test {
namespace {

namespace fs = std::filesystem;
using common::FileOwner;
using common::FileRequest;
using common::RequestKind;

// Save and load raise a settings request addressed to the 2-tone window for a file in the
// temporary folder. They then advance the simulated clock 600 ms so that the window's poll can
// take the request.
struct TwoToneFile : TwoToneFixture {
    support::TempFolder folder{"kestra_2tone_"};

    std::string path(const std::string& name) const { return folder.path(name); }
    void write(const std::string& name, const std::string& content) const { folder.write(name, content); }
    std::string read(const std::string& name) const { return folder.read(name); }
    void save(const std::string& name) {
        FileRequest::raise(rig.state, RequestKind::SettingsSave, FileOwner::TwoTone, path(name));
        rig.advanceMs(600);
    }
    void load(const std::string& name) {
        FileRequest::raise(rig.state, RequestKind::SettingsOpen, FileOwner::TwoTone, path(name));
        rig.advanceMs(600);
    }
    // Reads whitespace-separated integers and stops at the first token that is not one.
    static std::vector<int> numbers(const std::string& text) {
        std::istringstream in(text);
        std::vector<int> out;
        for (int v; in >> v;) out.push_back(v);
        return out;
    }
    // 144 values: encode codes 1 to 9 with the given first tones.
    static std::string fileWithFirstTones(const std::vector<int>& tones, const std::string& lineBreak = "\r\n") {
        std::string out;
        // Nine lines of sixteen values each; codes past the end of the given tones get a first
        // tone of 0.
        for (int r = 0; r < 9; ++r) {
            const int t = r < static_cast<int>(tones.size()) ? tones[r] : 0;
            for (int k = 0; k < 16; ++k) {
                // The first tone goes in as low byte then high byte, so 2000 becomes 208 then 7;
                // every other value is 0.
                const int v = k == 0 ? t % 256 : k == 1 ? t / 256 : 0;
                out += " " + std::to_string(v) + " ";
            }
            // The separator is a parameter, so loads can be tried with CRLF, LF or a plain space.
            out += lineBreak;
        }
        return out;
    }
};

TEST_F(TwoToneFile, SavesTheNineEncodeCodesAsNineLines) {
    open();
    save("defaults.sig");
    const std::string text = read("defaults.sig");
    std::vector<std::string> lines;
    std::size_t at = 0;
    // Splits on CRLF only; a file using bare LF would give no lines and fail the count.
    for (std::size_t crlf; (crlf = text.find("\r\n", at)) != std::string::npos; at = crlf + 2)
        lines.push_back(text.substr(at, crlf - at));
    ASSERT_EQ(lines.size(), 9u);
    // Nothing may follow the ninth CRLF.
    EXPECT_EQ(at, text.size());
    // Code 1's defaults: first tone 7 * 256 + 189 = 1981 and second tone 4 * 256 + 100 = 1124.
    EXPECT_EQ(numbers(lines[0]), (std::vector<int>{189, 7, 0, 0, 0, 0, 0, 0, 100, 4, 0, 0, 0, 0, 0, 0}));
    // Codes 5 to 9 save as all zeros.
    for (int l = 4; l < 9; ++l) EXPECT_EQ(numbers(lines[l]), std::vector<int>(16, 0)) << l;
    EXPECT_EQ(boxTexts(), Texts{"信令参数保存完毕 ！"});
    EXPECT_EQ(rig.boxes.boxes[0].title, "操作提示");
}

TEST_F(TwoToneFile, ALoadBringsTheEncodeCodesIntoTheGridWhateverTheLineBreaks) {
    // Each separator gets a fresh world in English, so each load starts from the default grids.
    // The caption "x" lets the test see the load clear that label.
    for (const std::string lineBreak : {"\r\n", "\n", " "}) {
        TwoToneWorld world;
        world.rig.state.LanguageChinese = false;
        auto& f = world.open();
        f.Label_tr_count.setCaption("x");
        write("codes.sig", fileWithFirstTones({2000, 299, 3000, 0, 1200, 0, 0, 0, 777}, lineBreak));
        FileRequest::raise(world.rig.state, RequestKind::SettingsOpen, FileOwner::TwoTone, path("codes.sig"));
        world.rig.advanceMs(600);
        EXPECT_EQ(world.enc(1, 1), "2000.0");
        // Tones of 299 and 0 load as empty cells, while 3000 and 777 show with one decimal.
        EXPECT_EQ(world.enc(2, 1), "");
        EXPECT_EQ(world.enc(3, 1), "3000.0");
        EXPECT_EQ(world.enc(4, 1), "");
        EXPECT_EQ(world.enc(5, 1), "1200.0");
        EXPECT_EQ(world.enc(9, 1), "777.0");
        EXPECT_EQ(world.enc(1, 2), "");
        // The file holds nine codes only, so row 12 keeps its default.
        EXPECT_EQ(world.enc(12, 1), "2200.0");  // beyond the file: untouched
        ASSERT_EQ(world.rig.boxes.boxes.size(), 1u);
        EXPECT_EQ(world.rig.boxes.boxes[0].text, "Succeed fold the Signal parameters from file.");
        EXPECT_EQ(world.rig.boxes.boxes[0].title, "Operate Prompt");
        EXPECT_FALSE(f.ProgressBar1.visible());
        EXPECT_EQ(f.Label_tr_count.caption(), "");
    }
}

TEST_F(TwoToneFile, ALoadDiscardsAnOpenEditor) {
    auto& f = open();
    typeEncode(1, 1, "2222");
    write("codes.sig", fileWithFirstTones({1500}));
    load("codes.sig");
    EXPECT_FALSE(f.Text_Encode.visible());
    // Clicking another cell would commit an editor that was still open, so 1500 here shows that
    // the load dropped the typed 2222.
    user.clickCell(f.MSF_Encode, 3, 0);
    EXPECT_EQ(enc(1, 1), "1500.0");
}

TEST_F(TwoToneFile, ExtraValuesBeyondTheFirst144AreIgnored) {
    open();
    write("long.sig", fileWithFirstTones({1500}) + " 9 9 9\r\n");
    load("long.sig");
    EXPECT_EQ(enc(1, 1), "1500.0");
    EXPECT_EQ(boxTexts(), Texts{"信令参数从文件调入成功 ！"});
}

TEST_F(TwoToneFile, ABadFileChangesNothingAndSaysSo) {
    std::string outOfRange = fileWithFirstTones({1500});
    std::string negative = outOfRange;
    // The first " 0 " in the text is the third value of code 1, because 1500 writes its bytes as
    // 220 and 5 before it.
    outOfRange.replace(outOfRange.find(" 0 "), 3, " 256 ");
    negative.replace(negative.find(" 0 "), 3, " -1 ");
    std::string eightLines = fileWithFirstTones({1500});
    // Cuts the text after the eighth CRLF, dropping the whole ninth line.
    eightLines.resize(eightLines.rfind("\r\n", eightLines.size() - 3) + 2);
    struct Case {
        const char* name;
        std::string content;  // empty: no file
        const char* message;
    };
    const std::vector<Case> cases{
        {"missing", "", "无法打开文件 ！"},
        {"eight lines", eightLines, "文件数据不完整，未调入 ！"},
        {"256", outOfRange, "文件中的数值超出范围，未调入 ！"},
        {"-1", negative, "文件中的数值超出范围，未调入 ！"},
        {"text", "abc def\r\n", "文件中有无效的数据，未调入 ！"},
    };
    auto& f = open();
    // An editor is left open before the snapshot; a failed load must neither commit it nor close
    // it.
    typeEncode(2, 1, "2100");
    const Texts before = snapshot();
    for (const auto& c : cases) {
        rig.boxes.boxes.clear();
        // Removes the file from the previous case so that the "missing" case really finds no file.
        fs::remove(path("bad.sig"));
        if (!c.content.empty()) write("bad.sig", c.content);
        load("bad.sig");
        EXPECT_EQ(boxTexts(), Texts{c.message}) << c.name;
        EXPECT_EQ(snapshot(), before) << c.name;
        EXPECT_TRUE(f.Text_Encode.visible()) << c.name;
    }
}

TEST_F(TwoToneFile, AFileThatCannotBeCreatedNeverGivesTheSuccessBox) {
    open();
    // The folder does not exist, so only the cannot-save message may appear.
    FileRequest::raise(rig.state, RequestKind::SettingsSave, FileOwner::TwoTone, path("no/such/folder/x.sig"));
    rig.advanceMs(600);
    EXPECT_EQ(boxTexts(), Texts{"无法保存文件 ！"});
}

TEST_F(TwoToneFile, RequestsForOtherEditorsAreNotTaken) {
    open();
    FileRequest::raise(rig.state, RequestKind::SettingsOpen, FileOwner::Option, path("x.menu"));
    FileRequest::raise(rig.state, RequestKind::SettingsSave, FileOwner::Dtmf, path("y.sig"));
    // Requests owned by other editors stay pending, and no file is written even after 2000 ms.
    rig.advanceMs(2000);
    EXPECT_TRUE(rig.boxes.boxes.empty());
    EXPECT_TRUE(FileRequest::pending(rig.state, RequestKind::SettingsOpen, FileOwner::Option));
    EXPECT_TRUE(FileRequest::pending(rig.state, RequestKind::SettingsSave, FileOwner::Dtmf));
    EXPECT_FALSE(fs::exists(path("y.sig")));
}

TEST_F(TwoToneFile, ARequestWaitsForTheWindowsTransferItsRetryPauseIncluded) {
    // One silent reply sends the read into a retry. At 2500 ms the engine is not busy but the
    // transfer is still under way, and the save must wait for it.
    rig.radio.addFault({support::FaultKind::Silence, 1});
    auto& f = open();
    user.click(f.Command_read);
    FileRequest::raise(rig.state, RequestKind::SettingsSave, FileOwner::TwoTone, path("later.sig"));
    rig.advanceMs(2500);  // in the retry pause
    ASSERT_FALSE(f.engine.busy());
    EXPECT_FALSE(fs::exists(path("later.sig")));
    runUntilIdle();
    // Once the read completes, one more 600 ms poll lets the save happen, so its message comes
    // second.
    rig.advanceMs(600);
    EXPECT_TRUE(fs::exists(path("later.sig")));
    EXPECT_EQ(boxTexts(), (Texts{"从对讲机中读取数据完毕 ！", "信令参数保存完毕 ！"}));
}

}  // namespace
}  // namespace two_tone_test
