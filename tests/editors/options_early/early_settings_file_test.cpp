// The earlier settings window's .menu file, saved and loaded through the
// file requests the window polls; all or nothing on loading.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "common/file_request.h"
#include "early_settings_fixture.h"
#include "editors/options_early/early_codec.h"

namespace early_test {
namespace {

namespace fs = std::filesystem;
using common::FileOwner;
using common::FileRequest;
using common::RequestKind;
using Texts = std::vector<std::string>;

// Each test gets a folder in the temp directory named after the process id and test name. The
// folder is cleared before use and removed afterwards.
struct EarlyFile : EarlyFixture {
    fs::path dir;

    EarlyFile() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->name());
        // Characters other than letters and digits become "_" so the test name works as a folder
        // name.
        for (auto& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        dir = fs::temp_directory_path() / ("kestra_early_" + std::to_string(::getpid()) + "_" + name);
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~EarlyFile() override { fs::remove_all(dir); }

    std::string path(const std::string& name) const { return (dir / name).string(); }
    void write(const std::string& name, const std::string& content) const {
        std::ofstream(path(name), std::ios::binary) << content;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Raises a file request in the shared state. AdjMod is the owner the tests open this window
    // with.
    void request(RequestKind kind, const std::string& name, FileOwner owner = FileOwner::AdjMod) {
        FileRequest::raise(rig.state, kind, owner, path(name));
    }
    // Advances the rig 600 ms so the window's poll handles the request before the test checks it.
    void save(const std::string& name) {
        request(RequestKind::SettingsSave, name);
        rig.advanceMs(600);
    }
    void load(const std::string& name) {
        request(RequestKind::SettingsOpen, name);
        rig.advanceMs(600);
    }
    // The file's text of 192 values, `perLine` to a line.
    static std::string fileOf(const std::vector<int>& values, std::size_t perLine) {
        std::string out;
        for (std::size_t i = 0; i < values.size(); ++i) {
            out += " " + std::to_string(values[i]) + " ";
            if ((i + 1) % perLine == 0) out += "\r\n";
        }
        return out;
    }
    // The first twelve rows, 192 values, are what a file holds.
    static std::vector<int> valuesOf(const editors::options_early::EarlyImage& image) {
        std::vector<int> out;
        for (int r = 0; r < 12; ++r) out.insert(out.end(), image[r].begin(), image[r].end());
        return out;
    }
    // What the window shows, as the encoder takes it.
    std::vector<int> shown() const { return valuesOf(editors::options_early::encodeEarlyImage(w->values())); }
};

// Sixteen values a line over 192 values give twelve CRLF lines. The first four values are record
// bytes 0–3 of the defaults.
TEST_F(EarlyFile, ADefaultSaveHoldsTheDefaultEncodingAsTwelveLines) {
    open();
    save("a.menu");
    const std::string text = read("a.menu");
    const auto expected = valuesOf(editors::options_early::encodeEarlyImage(
        editors::options_early::earlyDefaults(400, 471, 128)));
    EXPECT_EQ(text, fileOf(expected, 16));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 12);
    EXPECT_EQ(text.substr(0, 12), " 5  0  0  1 ");
    EXPECT_EQ(boxTexts(), Texts{"可选参数保存完毕 ！"});
}

TEST_F(EarlyFile, SaveAndLoadGiveTheSameWindow) {
    // A band from 66 MHz lets VFO A take 99.125.
    rig.state.BandLowMHz = 66;
    rig.state.BandHighMHz = 471;
    auto& f = open();
    retype(f.Text_Freq_a, "99.125", f.Text_menu_pwd);
    user.selectAll(f.Combo_r_ctdcs_b);
    user.paste(f.Combo_r_ctdcs_b, "123.4", false);
    pickItem(f.Combo_t_ctdcs_a, "D023I");
    pickItem(f.Combo_Offset_A, "05.250");
    pickItem(f.Combo_step_b, "25.00 KHZ");
    pickItem(f.Combo_txp_b, "LOW");
    user.click(f.Check_comp);
    user.click(f.Check_alarm_09old);
    user.click(f.Option_chann);
    user.click(f.Option_band_b);
    pickItem(f.Combo_pf2, "关");
    const std::vector<int> before = shown();
    save("b.menu");
    // Resetting to defaults first proves the load, not the earlier state, restores the values.
    user.click(f.Command_def);
    ASSERT_NE(shown(), before);
    load("b.menu");
    EXPECT_EQ(shown(), before);
    // The loaded frequency shows padded to five decimals, and the typed tone text stays as text.
    EXPECT_EQ(f.Text_Freq_a.text(), "99.12500");
    EXPECT_EQ(f.Combo_r_ctdcs_b.text(), "123.4");
    EXPECT_EQ(f.Combo_t_ctdcs_a.text(), "D023I");
    EXPECT_EQ(f.Check_comp.value(), 1);
    EXPECT_EQ(boxTexts(), (Texts{"可选参数保存完毕 ！", "可选参数从文件调入成功 ！"}));
    EXPECT_FALSE(f.ProgressBar1.visible());
    EXPECT_EQ(f.Label_tr_count.caption(), "");
}

// The same 192 values load alike at 192, 8 or 16 values a line. Defaults are set before each load
// so a stale window cannot pass.
TEST_F(EarlyFile, TheValuesLoadAlikeWhateverTheLineBreaks) {
    auto& f = open();
    user.click(f.Check_bcl);
    pickItem(f.Combo_ring, "9");
    const std::vector<int> values = shown();
    user.click(f.Command_def);
    for (std::size_t perLine : {192u, 8u, 16u}) {
        user.click(f.Command_def);
        write("c.menu", fileOf(values, perLine) + " 7 7 7\r\n");  // values after the 192nd are not read
        load("c.menu");
        EXPECT_EQ(shown(), values) << perLine;
    }
}

// A file case for the load-failure test.
struct BadFile {
    const char* name;
    std::string content;  // empty: no file
    const char* message;
};

// Each bad text replaces the leading "0" of an all-zero file, at index 1 after the first space.
TEST_F(EarlyFile, ABadFileChangesNothingAndSaysSo) {
    std::vector<int> good(192, 0);
    std::string outOfRange = fileOf(good, 16);
    outOfRange.replace(1, 1, "256");
    std::string negative = fileOf(good, 16);
    negative.replace(1, 1, "-1");
    std::string word = fileOf(good, 16);
    word.replace(1, 1, "x");
    const std::vector<BadFile> cases{
        {"missing", "", "无法打开文件 ！"},
        {"short", fileOf(std::vector<int>(191, 0), 16), "文件数据不完整，未调入 ！"},
        {"out of range", outOfRange, "文件中的数值超出范围，未调入 ！"},
        {"negative", negative, "文件中的数值超出范围，未调入 ！"},
        {"not a number", word, "文件中有无效的数据，未调入 ！"},
    };
    auto& f = open();
    pickItem(f.Combo_vox, "3");
    const std::vector<int> before = shown();
    for (const auto& c : cases) {
        // Boxes are cleared so each case checks only its own message.
        rig.boxes.boxes.clear();
        if (!c.content.empty()) write("bad.menu", c.content);
        else fs::remove(path("bad.menu"));
        load("bad.menu");
        EXPECT_EQ(boxTexts(), Texts{c.message}) << c.name;
        EXPECT_EQ(shown(), before) << c.name;
    }
}

// The folder does not exist, so the write fails and only the failure box appears.
TEST_F(EarlyFile, ASaveThatCannotWriteSaysSoAndNeverReportsSuccess) {
    open();
    request(RequestKind::SettingsSave, "no_such_folder/x.menu");
    rig.advanceMs(600);
    EXPECT_EQ(boxTexts(), Texts{"无法保存文件 ！"});
}

// A request owned by Option stays pending and shows no box in this window.
TEST_F(EarlyFile, RequestsOfAnotherOwnerStayAndOpenAndSaveRunInOneTick) {
    auto& f = open();
    request(RequestKind::SettingsOpen, "x.menu", FileOwner::Option);
    rig.advanceMs(600);
    EXPECT_TRUE(FileRequest::pending(rig.state, RequestKind::SettingsOpen, FileOwner::Option));
    EXPECT_TRUE(rig.boxes.boxes.empty());

    pickItem(f.Combo_abr, "1");
    save("d.menu");
    pickItem(f.Combo_abr, "5");
    // The load runs first; the save in the same tick writes what was loaded.
    request(RequestKind::SettingsOpen, "d.menu");
    request(RequestKind::SettingsSave, "e.menu");
    rig.advanceMs(600);
    EXPECT_EQ(f.Combo_abr.text(), "1");
    EXPECT_EQ(read("e.menu"), read("d.menu"));
}

// The read keeps failing against a switched-off radio, so the engine stays busy past 5 s. The save
// waits until the engine is idle and a later poll runs.
TEST_F(EarlyFile, ARequestWaitsWhileTheWindowTransfers) {
    auto& f = open();
    rig.radio.switchedOff = true;  // four attempts and their pauses
    user.click(f.Command_read);
    rig.advanceMs(100);
    request(RequestKind::SettingsSave, "f.menu");
    rig.advanceMs(5000);
    ASSERT_TRUE(f.engine.underWay());
    EXPECT_FALSE(fs::exists(path("f.menu")));
    runUntilIdle();
    rig.advanceMs(600);
    EXPECT_TRUE(fs::exists(path("f.menu")));
}

// The radio's 0x0F00–0x0F3F bytes are zeroed except two. After a read the window holds those
// bytes, and a load must replace them with the file's values.
TEST_F(EarlyFile, ALoadTakesTheVfosFromTheFileAloneNeverFromEarlierReadRows) {
    // An earlier read left scramblers in the rows a read keeps VFOs in.
    for (int a = 0x0F00; a <= 0x0F3F; ++a) rig.radio.memory[a] = 0x00;
    rig.radio.memory[0x0F1E] = 0x35;
    rig.radio.memory[0x0F3E] = 0x37;
    auto& f = open();
    user.click(f.Command_read);
    runUntilIdle();
    user.click(f.Command_def);
    user.click(f.Check_comp);
    const std::vector<int> values = shown();
    write("g.menu", fileOf(values, 16));
    user.click(f.Command_def);
    load("g.menu");
    EXPECT_EQ(f.Check_comp.value(), 1);
    EXPECT_EQ(shown(), values);
}

// Byte 16 * 9 + 14 is row 9 column 14, VFO B's step and scrambler byte, with the scrambler in the
// low nibble. Loading a scrambler from the file clears the compander check.
TEST_F(EarlyFile, AScramblerInTheFileClearsTheCompanderItCarries) {
    auto& f = open();
    user.click(f.Check_comp);
    std::vector<int> values = shown();
    ASSERT_EQ(values[editors::options_early::kCompanderOffset], 1);
    values[16 * 9 + 14] |= 0x04;  // VFO B's scrambler code 4
    write("s.menu", fileOf(values, 16));
    user.click(f.Command_def);
    load("s.menu");
    EXPECT_EQ(f.Combo_scr_b.text(), "4");
    EXPECT_EQ(f.Check_comp.value(), 0);
}

// Byte 46 is the channel total. A file value of 0 brings the range message, then the success
// message, and the text box shows 128.
TEST_F(EarlyFile, AFileChannelCountOutsideTheRangeWarnsThenTheLoadSucceeds) {
    open();
    std::vector<int> values = shown();
    values[46] = 0;
    write("h.menu", fileOf(values, 16));
    load("h.menu");
    EXPECT_EQ(boxTexts(), (Texts{"信道数在 1 - 128 之间选择", "可选参数从文件调入成功 ！"}));
    EXPECT_EQ(w->Text_chann_total.text(), "128");
}

// With LanguageChinese false, the save and the load each show one English box.
TEST_F(EarlyFile, FileTextsInEnglish) {
    rig.state.LanguageChinese = false;
    open();
    save("i.menu");
    load("i.menu");
    ASSERT_EQ(rig.boxes.boxes.size(), 2u);
    EXPECT_EQ(rig.boxes.boxes[0].text, "Complete storing optional parameters.");
    EXPECT_EQ(rig.boxes.boxes[0].title, "Operate Prompt");
    EXPECT_EQ(rig.boxes.boxes[1].text, "Succeed fold the optional parameters from file.");
}

}  // namespace
}  // namespace early_test
