// The alignment file: saved and loaded through the file requests the
// editor polls, checked whole before anything changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/file_request.h"
#include "support/temp_folder.h"
#include "editors/channels/frm_chann.h"
#include "frm_adj_txp_fixture.h"

namespace adj_test {
namespace {

namespace fs = std::filesystem;
using common::FileOwner;
using common::FileRequest;
using common::RequestKind;
using Texts = std::vector<std::string>;

// save and load raise a request and then advance the virtual clock 600 ms, so the editor's polling
// has time to serve it.
struct AdjFile : AdjFixture {
    support::TempFolder folder{"kestra_adj_"};

    std::string path(const std::string& name) const { return folder.path(name); }
    void write(const std::string& name, const std::string& content) const { folder.write(name, content); }
    std::string read(const std::string& name) const { return folder.read(name); }
    // The owner picks which editor serves the request; AdjTxp is this one.
    void request(RequestKind kind, const std::string& name, FileOwner owner = FileOwner::AdjTxp) {
        FileRequest::raise(rig.state, kind, owner, path(name));
    }
    void save(const std::string& name) {
        request(RequestKind::ChannelSave, name);
        rig.advanceMs(600);
    }
    void load(const std::string& name) {
        request(RequestKind::ChannelOpen, name);
        rig.advanceMs(600);
    }
    // 256 values separated as `separator` says, a line break every `perLine`.
    static std::string values(const std::vector<int>& v, const std::string& separator, std::size_t perLine) {
        // A line break replaces the separator after every perLine-th value. perLine 16 gives 16
        // lines of 16; perLine 256 puts all values on one line ending in a break.
        std::string out;
        for (std::size_t k = 0; k < v.size(); ++k) {
            out += std::to_string(v[k]);
            out += (k + 1) % perLine == 0 ? "\r\n" : separator;
        }
        return out;
    }
    // 7 shares no factor with 256, so (7k + 3) % 256 gives every byte 0 to 255 exactly once.
    static std::vector<int> sample() {
        std::vector<int> v;
        for (int k = 0; k < 256; ++k) v.push_back((k * 7 + 3) % 256);
        return v;
    }
    // The table is row-major: cell (r, c) must hold sample value 16r + c.
    void expectSample() {
        const auto v = sample();
        for (int r = 0; r < 16; ++r)
            for (int c = 0; c < 16; ++c)
                ASSERT_EQ(cell(r, c), v[static_cast<std::size_t>(16 * r + c)]) << r << "," << c;
    }
};

// At start-up row 0 holds 201 + c. After the save overwrites every cell with 1, the load restores
// the saved table and, unlike the save, resets the progress bar and the label.
TEST_F(AdjFile, ASaveAfterStartUpHasSixteenLinesAndLoadsBackIdentical) {
    auto& f = open();
    cell(0, 14) = 42;  // band 0's point without frequency
    f.ProgressBar1.setVisible(true);
    f.Label_tr_count.setCaption("x");
    save("a.adj");
    EXPECT_EQ(boxTexts(), Texts{"调整参数保存完毕 ！"});
    EXPECT_EQ(rig.boxes.boxes[0].icon, platform::MsgIcon::Exclamation);
    // A save leaves the status line as it was.
    EXPECT_TRUE(f.ProgressBar1.visible());
    EXPECT_EQ(f.Label_tr_count.caption(), "x");
    const std::string text = read("a.adj");
    std::string first;
    // Each value is written as a space, the number, and a space, and each row ends with a line
    // break.
    for (int c = 0; c < 16; ++c) first += " " + std::to_string(c == 14 ? 42 : 201 + c) + " ";
    EXPECT_EQ(text.substr(0, first.size() + 2), first + "\r\n");
    std::size_t lines = 0;
    // Counts the line break pairs: exactly 16, one per row, with nothing after the last.
    for (std::size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 2)) ++lines;
    EXPECT_EQ(lines, 16u);
    // The file ends with cell (15, 15), which holds 230 at start-up.
    EXPECT_EQ(text.substr(text.size() - 7), " 230 \r\n");
    // After the save, column 15 of the write image matches the table.
    for (std::size_t r = 0; r < 16; ++r) EXPECT_EQ(f.writeImage()[r][15], cell(static_cast<int>(r), 15));

    const Table saved = table();
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) cell(r, c) = 1;
    rig.boxes.boxes.clear();
    load("a.adj");
    EXPECT_EQ(boxTexts(), Texts{"调整参数从文件调入成功 ！"});
    EXPECT_TRUE(table() == saved);
    // The load refreshes the value boxes as well as the table.
    EXPECT_EQ(box(0, 0), "201");
    EXPECT_FALSE(f.ProgressBar1.visible());
    EXPECT_EQ(f.ProgressBar1.value(), 0);
    EXPECT_EQ(f.Label_tr_count.caption(), "");
}

// Single spaces on one line, commas 16 to a line, and double spaces 5 to a line (a last line with
// one value) must all read as the same 256 values.
TEST_F(AdjFile, ValuesOnOneLineOrWithCommasLoadTheSame) {
    rig.state.LanguageChinese = false;
    open();
    for (const auto& content : {values(sample(), " ", 256), values(sample(), ",", 16), values(sample(), "  ", 5)}) {
        // Zeroing first means expectSample proves the load wrote every cell.
        Table zero{};
        table() = zero;
        rig.boxes.boxes.clear();
        write("b.adj", content);
        load("b.adj");
        EXPECT_EQ(boxTexts(), Texts{"Succeed fold the optional parameters from file."});
        EXPECT_EQ(rig.boxes.boxes[0].title, "Operate Prompt");
        expectSample();
    }
}

TEST_F(AdjFile, ABadFileChangesNothingAndSaysWhy) {
    struct Case {
        const char* what;
        std::string content;  // empty: no file
        const char* message;
    };
    // with(k, text) is the sample with value k replaced by text.
    auto v = sample();
    auto with = [&](std::size_t k, const std::string& text) {
        std::string out;
        for (std::size_t i = 0; i < v.size(); ++i) out += (i == k ? text : std::to_string(v[i])) + " ";
        return out;
    };
    const std::vector<int> short255(v.begin(), v.end() - 1);
    auto& f = open();
    user.selectTab(f.TabStrip1, 3);
    const Table before = table();
    // A missing file, one value short, a non-number, above 255 and negative each give their own
    // message, and each leaves the table and the box on show untouched.
    for (const Case& c : {Case{"missing", "", "无法打开文件 ！"},
                          Case{"255 values", values(short255, " ", 16), "文件数据不完整，未调入 ！"},
                          Case{"a text", with(100, "x1"), "文件中有无效的数据，未调入 ！"},
                          Case{"256", with(255, "256"), "文件中的数值超出范围，未调入 ！"},
                          Case{"-1", with(3, "-1"), "文件中的数值超出范围，未调入 ！"}}) {
        rig.boxes.boxes.clear();
        // Removing the file first means the "missing" case finds nothing and no case sees an
        // earlier case's file.
        fs::remove(path("c.adj"));
        if (!c.content.empty()) write("c.adj", c.content);
        load("c.adj");
        EXPECT_EQ(boxTexts(), Texts{c.message}) << c.what;
        EXPECT_TRUE(table() == before) << c.what;
        EXPECT_EQ(box(0, 0), "51") << c.what;
    }
}

// The folder does not exist, so the write fails and only the failure message appears.
TEST_F(AdjFile, AFileThatCannotBeWrittenGivesItsMessageOnly) {
    rig.state.LanguageChinese = false;
    open();
    request(RequestKind::ChannelSave, "no_such_folder/d.adj");
    rig.advanceMs(600);
    EXPECT_EQ(boxTexts(), Texts{"The file cannot be written."});
    EXPECT_EQ(rig.boxes.boxes[0].title, "Operate Prompt");
}

// Both requests wait for the same 500 ms tick. The open is served first, so the save writes the
// loaded values, and both request flags end cleared.
TEST_F(AdjFile, AnOpenAndASaveWaitingTogetherAreServedInOneTickLoadFirst) {
    write("in.adj", values(sample(), " ", 16));
    open();
    request(RequestKind::ChannelOpen, "in.adj");
    request(RequestKind::ChannelSave, "out.adj");
    rig.advanceMs(500);
    EXPECT_EQ(boxTexts(), (Texts{"调整参数从文件调入成功 ！", "调整参数保存完毕 ！"}));
    expectSample();
    // The save wrote what the load brought.
    const auto v = sample();
    std::string first;
    for (int c = 0; c < 16; ++c) first += " " + std::to_string(v[static_cast<std::size_t>(c)]) + " ";
    EXPECT_EQ(read("out.adj").substr(0, first.size()), first);
    EXPECT_FALSE(rig.state.ChannelOpenRequest);
    EXPECT_FALSE(rig.state.ChannelSaveRequest);
}

// Each editor takes only the request whose owner is its own. The order of the two messages is not
// fixed, so they are sorted before comparing.
TEST_F(AdjFile, WithTheChannelEditorOpenEachRequestGoesToItsOwnEditor) {
    common::BuildToneTables(rig.state);
    editors::channels::frm_chann chann(rig.services, rig.state, rig.link, dialogs);
    chann.load();
    write("e.adj", values(sample(), " ", 16));
    // A count line of 1 followed by one line of 22 values.
    write("e.chann", " 1 \r\n" + values(std::vector<int>(22, 255), " ", 22));
    open();
    request(RequestKind::ChannelOpen, "e.adj");
    request(RequestKind::ChannelOpen, "e.chann", FileOwner::Chann);
    rig.advanceMs(600);
    Texts shown = boxTexts();
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (Texts{"信道参数从文件调入成功 ！", "调整参数从文件调入成功 ！"}));
    expectSample();
    EXPECT_EQ(rig.state.ChannelCount, 1);
    EXPECT_FALSE(rig.state.ChannelOpenRequest);
}

TEST_F(AdjFile, ARequestConfirmedDuringAReadWaitsForItsEnd) {
    // Filling the radio with 0x11 makes the read's values differ from the sample. So expectSample
    // passing shows the load was served after the read.
    for (int a = 0x1F00; a <= 0x1FFF; ++a) rig.radio.memory[a] = 0x11;
    write("f.adj", values(sample(), " ", 16));
    auto& f = open();
    user.click(f.Check_WR_addr);
    user.click(f.Command_read);
    request(RequestKind::ChannelOpen, "f.adj");
    // 200 ms is past a poll, yet the request stays raised and no box appears while the engine is
    // busy.
    rig.advanceMs(200);
    ASSERT_TRUE(f.engine.busy());
    EXPECT_TRUE(rig.state.ChannelOpenRequest);
    EXPECT_TRUE(rig.boxes.boxes.empty());
    runUntilIdle(10000);
    rig.advanceMs(600);
    EXPECT_EQ(boxTexts(), (Texts{"从对讲机中读取调整数据完毕 ！", "调整参数从文件调入成功 ！"}));
    expectSample();
}

TEST_F(AdjFile, OpenShowsTheAlignmentDialogWhoseNameReachesThisEditor) {
    write("g.adj", values(sample(), " ", 16));
    // The dialog hands on a bare name, opened in the working folder.
    const fs::path previous = fs::current_path();
    // The dialog passes a bare name, so the working folder is moved to the temp folder, then
    // restored once the request is served.
    fs::current_path(folder.dir);
    auto& f = open();
    user.click(f.Command_open);
    auto& dialog = dialogs[common::FileDialogKind::OpenAdj];
    ASSERT_TRUE(dialog.isLoaded());
    EXPECT_EQ(dialog.Text1.text(), "*.adj");
    dialog.Text1.setText("g.adj");
    user.click(dialog.Command_enter);
    EXPECT_FALSE(dialog.isLoaded());
    rig.advanceMs(600);
    fs::current_path(previous);
    EXPECT_EQ(boxTexts(), Texts{"调整参数从文件调入成功 ！"});
    expectSample();
}

}  // namespace
}  // namespace adj_test
