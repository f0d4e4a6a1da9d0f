// The FM station file: saved and loaded through the .chann requests the
// editor polls, checked whole before anything changes.
#include <gtest/gtest.h>

#include <sstream>

#include "common/file_request.h"
#include "frm_fm_fixture.h"
#include "support/temp_folder.h"

namespace fm_test {
namespace {

using common::FileOwner;
using common::FileRequest;
using common::RequestKind;
using Texts = std::vector<std::string>;

// save and load raise a request owned by FM for a file in the temp folder. They then advance 600
// ms so the open window's poll takes it.
struct FmFile : FmFixture {
    support::TempFolder folder{"kestra_fm_"};

    std::string path(const std::string& name) const { return folder.path(name); }
    void write(const std::string& name, const std::string& content) const { folder.write(name, content); }
    std::string read(const std::string& name) const { return folder.read(name); }
    void save(const std::string& name) {
        FileRequest::raise(rig.state, RequestKind::ChannelSave, FileOwner::FM, path(name));
        rig.advanceMs(600);
    }
    void load(const std::string& name) {
        FileRequest::raise(rig.state, RequestKind::ChannelOpen, FileOwner::FM, path(name));
        rig.advanceMs(600);
    }
    // A station file whose values are all `value` after a count line.
    static std::string uniform(int count, int value, int values = 16 * 22) {
        std::string text = " " + std::to_string(count) + " \r\n";
        for (int i = 0; i < values; ++i) text += " " + std::to_string(value) + " ";
        return text + "\r\n";
    }
};

std::size_t lines(const std::string& s) {
    std::size_t n = 0;
    // Counts CRLF pairs, resuming the search just past each one.
    for (std::size_t p = s.find("\r\n"); p != std::string::npos; p = s.find("\r\n", p + 2)) ++n;
    return n;
}

TEST_F(FmFile, SavesSeventeenLinesAndLoadsThemBack) {
    auto& f = open();
    enter(3, 1, "101.5");
    enter(3, 2, "ab?+1");
    save("fm.chann");
    const std::string text = read("fm.chann");
    // One count line plus one line per station.
    EXPECT_EQ(lines(text), 17u);
    EXPECT_EQ(text.substr(0, 6), " 16 \r\n");
    // Station 2, the default "90.40000" named "CCTV1".
    const std::size_t second = text.find("\r\n", 6) + 2;
    EXPECT_EQ(text.substr(second, text.find("\r\n", second) + 2 - second),
              " 0  9  0  4  0  0  0  0  255  67  67  84  86  49  255  255  12  12  29  31  1  255 \r\n");
    EXPECT_EQ(boxTexts(), Texts{"信道参数保存完毕 ！"});
    EXPECT_EQ(f.Label_tr_count.caption(), "");
    EXPECT_FALSE(f.ProgressBar1.visible());

    const Texts saved = stations();
    user.click(f.Command_Clear);
    rig.boxes.boxes.clear();
    load("fm.chann");
    EXPECT_EQ(boxTexts(), Texts{"信道参数从文件调入成功 ！"});
    EXPECT_EQ(stations(), saved);
    EXPECT_EQ(cell(3, 2), "AB?+1");

    // The same values on other line breaks load the same.
    std::string oneLine, lfOnly;
    // Rebuilding the text from whitespace-separated tokens drops every line break. lfOnly drops
    // only the CRs. Both must load the same stations.
    std::istringstream values(text);
    for (std::string v; values >> v;) oneLine += v + " ";
    for (const char ch : text)
        if (ch != '\r') lfOnly += ch;
    for (const auto& [name, content] : std::vector<std::pair<std::string, std::string>>{
             {"one.chann", oneLine}, {"lf.chann", lfOnly}}) {
        write(name, content);
        user.click(f.Command_Clear);
        load(name);
        EXPECT_EQ(stations(), saved) << name;
    }
}

TEST_F(FmFile, TheFileLosesOnlyWhatItsCodesCannotHold) {
    // With the language set to English, the boxes and their title come in English.
    rig.state.LanguageChinese = false;
    open();
    enter(1, 2, "a-b.c");
    EXPECT_EQ(cell(1, 2), "A-B.C");
    save("fm.chann");
    EXPECT_EQ(boxTexts(), Texts{"Complete storing channel parameter."});
    EXPECT_EQ(rig.boxes.boxes[0].title, "Operate prompt");
    rig.boxes.boxes.clear();
    load("fm.chann");
    EXPECT_EQ(boxTexts(), Texts{"Succeed fold the channel parameter from file."});
    // "-" and "." have no file code, so the name comes back "ABC".
    EXPECT_EQ(cell(1, 2), "ABC");
    EXPECT_EQ(cell(1, 1), "88.90000");
}

TEST_F(FmFile, ABadFileChangesNothingAndSaysWhy) {
    std::string channelFile = " 16 \r\n";
    for (int n = 0; n < 16; ++n)
        channelFile += " 0  37  85  20  0  37  85  20  0  0  0  0  0  0  0  64  10  11  255  255  255  255 \r\n";
    std::string text = uniform(16, 0);
    // Replaces the second value after the count line with a non-number.
    text.replace(text.find(" 0 ", 8), 3, " x ");
    // In order: one value missing, counts of 0 and 128, a value of 256, a non-number, and a file
    // of 22-value rows holding other values. The expected list matches this order.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"short.chann", uniform(16, 0, 16 * 22 - 1)},
        {"zero.chann", uniform(0, 0)},
        {"many.chann", uniform(128, 0, 128 * 22)},
        {"byte.chann", uniform(16, 256)},
        {"text.chann", text},
        {"channels.chann", channelFile},
    };
    const Texts expected{"文件数据不完整，未调入 ！", "文件中的数量无效，未调入 ！", "文件中的数量无效，未调入 ！",
                         "文件中的数值超出范围，未调入 ！", "文件中有无效的数据，未调入 ！",
                         "文件中的数值超出范围，未调入 ！"};
    auto& f = open();
    // Opens an editor. After every refused or missing file it must still be visible.
    clickCell(2, 1);  // an editor open over a cell stays as it was
    for (std::size_t i = 0; i < cases.size(); ++i) {
        write(cases[i].first, cases[i].second);
        rig.boxes.boxes.clear();
        load(cases[i].first);
        EXPECT_EQ(boxTexts(), Texts{expected[i]}) << cases[i].first;
        EXPECT_EQ(stations(), defaultStations()) << cases[i].first;
    }
    rig.boxes.boxes.clear();
    load("missing.chann");
    EXPECT_EQ(boxTexts(), Texts{"无法打开文件 ！"});
    EXPECT_EQ(stations(), defaultStations());
    EXPECT_TRUE(f.Text_Edit.visible());
}

TEST_F(FmFile, AnUnwritableFileGivesNoSuccessBox) {
    open();
    rig.boxes.boxes.clear();
    // The folder does not exist, so the save fails and no success box or count appears.
    FileRequest::raise(rig.state, RequestKind::ChannelSave, FileOwner::FM, path("no/such/x.chann"));
    rig.advanceMs(600);
    EXPECT_EQ(boxTexts(), Texts{"无法保存文件 ！"});
    EXPECT_EQ(w->Label_tr_count.caption(), "");
}

TEST_F(FmFile, ALoadDiscardsTheOpenEditorAndLeavesTheLimitBlockAlone) {
    putLimitBlock({1, 3, 6, 1, 7, 4, 1, 3, 6, 1, 7, 4, 9, 8, 7, 6});
    rig.radio.bandLow = 136;
    rig.radio.bandHigh = 174;
    auto& f = open();
    user.click(f.Command_read);
    rig.advanceMs(5000);
    write("fm.chann", uniform(16, 0));
    // Typed into station 4 and left open when the load arrives.
    typeInto(4, 1, "99");
    load("fm.chann");
    EXPECT_FALSE(f.Text_Edit.visible());
    leaveTo(4);
    EXPECT_EQ(stations(), Texts(16, "|"));
    // Station 16's name codes are no band limits.
    rig.boxes.boxes.clear();
    user.click(f.Command_write);
    rig.advanceMs(5000);
    EXPECT_EQ(boxTexts(), Texts{"向对讲机写入信令参数完毕 ！"});
    // The write puts back the 16 limit bytes read from 0x3F80, including the trailing 9,8,7,6,
    // unchanged by the loaded file.
    EXPECT_EQ(platform::Bytes(rig.radio.memory.begin() + 0x3F80, rig.radio.memory.begin() + 0x3F90),
              (platform::Bytes{1, 3, 6, 1, 7, 4, 1, 3, 6, 1, 7, 4, 9, 8, 7, 6}));
}

TEST_F(FmFile, ARequestDuringAReadWaitsForItsEnd) {
    putLimitBlock({1, 3, 6, 1, 7, 4, 1, 3, 6, 1, 7, 4});
    write("fm.chann", uniform(16, 0));
    auto& f = open();
    user.click(f.Command_read);
    // Raised while the read runs: the request stays pending until the engine is idle, and only
    // then is it taken. So the read's box comes before the load's.
    FileRequest::raise(rig.state, RequestKind::ChannelOpen, FileOwner::FM, path("fm.chann"));
    rig.advanceMs(80);
    ASSERT_TRUE(f.engine.busy());
    EXPECT_TRUE(FileRequest::pending(rig.state, RequestKind::ChannelOpen, FileOwner::FM));
    rig.advanceMs(5000);
    EXPECT_FALSE(FileRequest::pending(rig.state, RequestKind::ChannelOpen, FileOwner::FM));
    EXPECT_EQ(boxTexts(), (Texts{"从对讲机中读取数据完毕 ！", "信道参数从文件调入成功 ！"}));
    EXPECT_EQ(stations(), Texts(16, "|"));
}

TEST_F(FmFile, ARequestLeftByAClosedWindowIsTakenWhenItOpensAgain) {
    write("fm.chann", uniform(16, 0));
    auto& f = open();
    ASSERT_TRUE(user.closeBox(f));
    // No open window polls, so the request waits. It is taken within 600 ms of reopening.
    FileRequest::raise(rig.state, RequestKind::ChannelOpen, FileOwner::FM, path("fm.chann"));
    rig.advanceMs(1000);
    EXPECT_TRUE(FileRequest::pending(rig.state, RequestKind::ChannelOpen, FileOwner::FM));
    open();
    rig.advanceMs(600);
    EXPECT_FALSE(FileRequest::pending(rig.state, RequestKind::ChannelOpen, FileOwner::FM));
    EXPECT_EQ(boxTexts(), Texts{"信道参数从文件调入成功 ！"});
    EXPECT_EQ(stations(), Texts(16, "|"));
}

TEST_F(FmFile, TheChannelEditorsRequestIsNotTaken) {
    write("fm.chann", uniform(16, 0));
    open();
    // The request is owned by the channel editor, so the FM window leaves it pending and its
    // stations unchanged.
    FileRequest::raise(rig.state, RequestKind::ChannelOpen, FileOwner::Chann, path("fm.chann"));
    rig.advanceMs(1000);
    EXPECT_TRUE(FileRequest::pending(rig.state, RequestKind::ChannelOpen, FileOwner::Chann));
    EXPECT_EQ(stations(), defaultStations());
}

}  // namespace
}  // namespace fm_test
