// The channel file: saved and loaded through the file requests the editor
// polls, all or nothing on loading.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "common/file_request.h"
#include "frm_chann_fixture.h"
#include "support/temp_folder.h"

namespace chann_test {
namespace {

namespace fs = std::filesystem;
using common::FileOwner;
using common::FileRequest;
using common::RequestKind;
using Row = std::vector<std::string>;

// Each test gets its own temporary folder, named from the given prefix, and paths given to the
// helpers below resolve inside it. The editor takes file requests by polling, so a request only
// has an effect once the rig's clock has advanced past a poll.
struct ChannFile : ChannFixture, support::TempFolder {
    ChannFile() : support::TempFolder("kestra_chann_") {}

    // Only raises the request and does not advance the clock, so a test can act before the poll
    // takes it, for example typing into a cell or raising a second request in the same tick.
    void request(RequestKind kind, const std::string& name) {
        FileRequest::raise(rig.state, kind, FileOwner::Chann, path(name));
    }
    // The 600 ms advance lets the editor's poll take the request; every save and load in these
    // tests relies on that span.
    void save(const std::string& name) {
        request(RequestKind::ChannelSave, name);
        rig.advanceMs(600);
    }
    void load(const std::string& name) {
        request(RequestKind::ChannelOpen, name);
        rig.advanceMs(600);
    }
    // Walks rows 1 to rows() - 1, which is ChannelCount rows, since 128 channels give 129 grid
    // rows. It reads columns 0 to 14, so column 0, the label that leaveTo clicks, is compared as
    // well.
    std::vector<Row> grid() const {
        std::vector<Row> out;
        for (int r = 1; r < w->MSF_Chann.rows(); ++r) {
            Row texts;
            for (int c = 0; c <= 14; ++c) texts.push_back(cell(r, c));
            out.push_back(texts);
        }
        return out;
    }
    // A varied 128-channel grid.
    void fillGrid() {
        // bands and bases share the index n % 4, so each receive frequency lies in its own band.
        // For example, n = 6 gives UHF1 and "433" + ".0" + "6" + "125" = "433.06125". When n % 3
        // == 0, the transmit frequency and transmit tone are blank, and every seventh name is
        // "A?+1".
        const Row bands{"VHF", "UHF0", "UHF1", "UHF2"};
        const Row bases{"145", "360", "433", "490"};
        for (int n = 1; n <= 128; ++n) {
            // Every fifth channel is left as the grid already had it, so empty rows sit among
            // filled ones through the save and load.
            if (n % 5 == 0) continue;  // some channels empty
            const std::string rx = bases[n % 4] + ".0" + std::to_string(n % 10) + "125";
            setRow(n, {bands[n % 4], rx, n % 3 ? rx : "", n % 2 ? "67.0" : "D023I", n % 3 ? "254.1" : "",
                       n % 2 ? "LOW" : "HIGH", n % 2 ? "N" : "W", n % 4 ? "BOTH" : "OFF", n % 2 ? "DTMF" : "OFF",
                       n % 3 == 1 ? "OR" : "QT", "ON", "OFF", std::to_string(n % 15 + 1),
                       n % 7 ? "CH" + std::to_string(n) : "A?+1"});
        }
    }
};

// Counts CRLF pairs only, so a file with LF line ends counts 0. The search resumes two characters
// past each hit, so "\r\n\r\n" counts 2.
std::size_t lines(const std::string& s) {
    std::size_t n = 0;
    for (std::size_t p = s.find("\r\n"); p != std::string::npos; p = s.find("\r\n", p + 2)) ++n;
    return n;
}

// 129 lines are one count line plus one line per channel, and the count line is the count between
// blanks.
TEST_F(ChannFile, A128ChannelSaveHas129LinesAndLoadsBackIdentical) {
    auto& f = open();
    fillGrid();
    const auto saved = grid();
    save("all.chann");
    const std::string text = read("all.chann");
    EXPECT_EQ(lines(text), 129u);
    EXPECT_EQ(text.substr(0, 7), " 128 \r\n");
    EXPECT_EQ(boxTexts(), Row{"信道参数保存完毕 ！"});
    EXPECT_EQ(f.Label_tr_count.caption(), "");
    EXPECT_FALSE(f.ProgressBar1.visible());

    user.click(f.Command_Clear);
    rig.state.ChannelCount = 128;
    rig.boxes.boxes.clear();
    load("all.chann");
    EXPECT_EQ(boxTexts(), Row{"信道参数从文件调入成功 ！"});
    EXPECT_EQ(rig.state.ChannelCount, 128);
    EXPECT_EQ(grid(), saved);
    // Saved again, the file is the same.
    save("again.chann");
    EXPECT_EQ(read("again.chann"), text);
}

// A load must not happen while a commit's message box is open, even if polls come due during that
// time.
TEST_F(ChannFile, AFileRequestWaitsWhileACellCommitShowsItsMessage) {
    // A four-channel file.
    rig.state.ChannelCount = 4;
    open();
    // Rows 1 to 4 get receive frequencies 141.00000 to 144.00000, so the saved four-channel grid
    // differs from the default grid.
    for (int n = 1; n <= 4; ++n) setRow(n, vhfChannel("14" + std::to_string(n) + ".00000"));
    save("four.chann");
    const auto saved = grid();
    // Unloading and reopening with 128 channels gives 129 rows. The four-channel file would give 5
    // rows, which is how the check inside the box hook tells whether the load ran.
    w->unload();
    rig.state.ChannelCount = 128;
    open();
    rig.boxes.boxes.clear();

    // The open dialog is confirmed, and at once a too long name is typed
    // into row 8 and its row label clicked: the commit's message stays open
    // across several polls of the file request.
    setRow(8, vhfChannel());
    request(RequestKind::ChannelOpen, "four.chann");
    typeInto(8, 14, "136136136");
    // The hook runs while a box is shown. Only for the name-length message does it advance 1600
    // ms, which is more than two 600 ms polls, and then check that the row count is still 129.
    rig.boxes.whileOpen = [&](const platform::ShownBox& box) {
        if (box.text != "信道名称的字符个数最大为 6 位 ！") return;
        rig.advanceMs(1600);
        EXPECT_EQ(w->MSF_Chann.rows(), 129) << "the file was loaded while the box was open";
    };
    leaveTo(8);
    rig.boxes.whileOpen = nullptr;
    // The name is cut to its first six characters, which here are "136136".
    EXPECT_EQ(cell(8, 14), "136136");
    EXPECT_EQ(boxTexts(), Row{"信道名称的字符个数最大为 6 位 ！"});

    // Once the click has been handled, the next poll loads the file whole.
    rig.advanceMs(600);
    EXPECT_EQ(boxTexts(), (Row{"信道名称的字符个数最大为 6 位 ！", "信道参数从文件调入成功 ！"}));
    // The loaded count replaces the 128 the editor was opened with.
    EXPECT_EQ(rig.state.ChannelCount, 4);
    EXPECT_EQ(grid(), saved);
}

TEST_F(ChannFile, TheSameValuesOnOtherLineBreaksLoadTheSame) {
    auto& f = open();
    fillGrid();
    rig.state.ChannelCount = 128;
    save("all.chann");
    const auto saved = grid();
    const std::string text = read("all.chann");
    // oneLine joins every whitespace-separated value with single blanks on one line, oneValueALine
    // puts each value on its own CRLF line, and lfOnly drops every CR. All three must load to the
    // same grid.
    std::string oneLine, lfOnly, oneValueALine;
    std::istringstream values(text);
    for (std::string v; values >> v;) {
        oneLine += v + " ";
        oneValueALine += v + "\r\n";
    }
    for (char ch : text)
        if (ch != '\r') lfOnly += ch;
    for (const auto& [name, content] : std::vector<std::pair<std::string, std::string>>{
             {"one.chann", oneLine}, {"lf.chann", lfOnly}, {"each.chann", oneValueALine}}) {
        write(name, content);
        // Clear empties the rows before each load, so each comparison can only pass if that load
        // refilled the grid.
        user.click(f.Command_Clear);
        load(name);
        EXPECT_EQ(grid(), saved) << name;
    }
}

TEST_F(ChannFile, LoadingSetsTheChannelCountAndTheRows) {
    auto& f = open();
    // A count of 3 is followed by three identical lines of 22 values. The test checks only the
    // displayed results and does not interpret the individual values.
    std::string text = " 3 \r\n";
    const std::string channel = " 0  37  85  20  0  37  85  20  0  0  0  0  0  0  0  64  10  11  255  255  255  255 \r\n";
    text += channel + channel + channel;
    write("three.chann", text);
    load("three.chann");
    EXPECT_EQ(rig.state.ChannelCount, 3);
    // Three channels give four grid rows, because row 0 is included in rows().
    EXPECT_EQ(f.MSF_Chann.rows(), 4);
    EXPECT_EQ(cell(3, 0), "2");
    EXPECT_EQ(cell(3, 2), "145.52500");
    EXPECT_EQ(cell(3, 14), "AB");
}

struct BadFile {
    const char* name;
    // content == nullptr means no file is written, so the load meets a missing file. chinese is
    // the one message the load must show.
    const char* content;  // nullptr: no file
    const char* chinese;
};

class BadChannelFiles : public ChannFile, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadChannelFiles, ChangeNothingAndSaySo) {
    const BadFile c = GetParam();
    auto& f = open();
    fillGrid();
    // Row 1 is encoded first, so its write image matches the grid. Comparing that image afterwards
    // shows the refused load changed neither the grid nor what a write would send.
    f.EncodeRow(1);
    const auto before = grid();
    const auto image = f.writeImageRow(1);
    if (c.content) write("bad.chann", c.content);
    load("bad.chann");
    EXPECT_EQ(boxTexts(), Row{c.chinese});
    EXPECT_EQ(rig.state.ChannelCount, 128);
    EXPECT_EQ(grid(), before);
    EXPECT_EQ(f.writeImageRow(1), image);
}

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// 22 values per channel line, as in the well-formed files further down.
const std::string kLine = repeat(" 1 ", 22) + "\r\n";
const std::string kMissing = "missing";
// The count says 2, but the second line stops one value short, at 21 values.
const std::string kShort = " 2 \r\n" + kLine + repeat(" 1 ", 21);
const std::string kCount0 = " 0 \r\n" + kLine;
// Count 129 is refused even though 129 full lines follow, so the limit is the count itself and not
// the amount of data. Count 300 has only 260 lines.
const std::string kCount129 = " 129 \r\n" + repeat(kLine, 129);
const std::string kCount300 = " 300 \r\n" + repeat(kLine, 260);
// A value of 256 is refused as out of range, while 255 appears in files that load.
const std::string kValue256 = " 1 \r\n 256 " + repeat(" 1 ", 21) + "\r\n";
const std::string kText = " 1 \r\n abc " + repeat(" 1 ", 21) + "\r\n";

INSTANTIATE_TEST_SUITE_P(
    Chann, BadChannelFiles,
    ::testing::Values(BadFile{"Missing", nullptr, "无法打开文件 ！"},
                      BadFile{"Short", kShort.c_str(), "文件数据不完整，未调入 ！"},
                      BadFile{"Count0", kCount0.c_str(), "文件中的数量无效，未调入 ！"},
                      BadFile{"Count129", kCount129.c_str(), "文件中的数量无效，未调入 ！"},
                      BadFile{"Count300", kCount300.c_str(), "文件中的数量无效，未调入 ！"},
                      BadFile{"Value256", kValue256.c_str(), "文件中的数值超出范围，未调入 ！"},
                      BadFile{"Text", kText.c_str(), "文件中有无效的数据，未调入 ！"}),
    [](const auto& info) { return std::string(info.param.name); });

// English messages are turned on. The folder does not exist, so the file cannot be created, and
// the save must report that failure instead of success.
TEST_F(ChannFile, ASaveThatCannotBeWrittenSaysSoAndNotSuccess) {
    rig.state.LanguageChinese = false;
    open();
    save("no/such/folder/x.chann");
    EXPECT_EQ(boxTexts(), Row{"The file cannot be written."});
}

// With both requests pending in one poll, the load runs first. The saved file then equals the
// loaded one byte for byte, and the single channel gives two grid rows.
TEST_F(ChannFile, BothRequestsInOneTickLoadFirstThenSave) {
    auto& f = open();
    std::string text = " 1 \r\n 0  37  85  20  255  255  255  255  0  0  0  0  0  0  0  0  10  255  255  255  255  255 \r\n";
    write("in.chann", text);
    request(RequestKind::ChannelOpen, "in.chann");
    request(RequestKind::ChannelSave, "out.chann");
    rig.advanceMs(600);
    EXPECT_EQ(boxTexts(), (Row{"信道参数从文件调入成功 ！", "信道参数保存完毕 ！"}));
    EXPECT_EQ(f.MSF_Chann.rows(), 2);
    EXPECT_EQ(read("out.chann"), text);
}

// During a read, the request stays pending: after one poll the file is still absent. Once the
// engine is idle, the next poll performs the save, and its message follows the read's message.
TEST_F(ChannFile, ARequestWaitsWhileTheEditorTransfers) {
    auto& f = open();
    setRow(1, vhfChannel());
    user.click(f.Command_read);
    rig.advanceMs(100);
    ASSERT_TRUE(f.engine.ReadBusy);
    request(RequestKind::ChannelSave, "later.chann");
    rig.advanceMs(600);
    EXPECT_FALSE(fs::exists(path("later.chann")));
    while (f.engine.busy()) rig.advanceMs(100);
    rig.advanceMs(600);
    EXPECT_TRUE(fs::exists(path("later.chann")));
    EXPECT_EQ(boxTexts(), (Row{"从对讲机中读取数据完毕 ！", "信道参数保存完毕 ！"}));
}

// The loop waits for both the engine and Timer3. The load stays pending through a failed attempt
// and its pause, and it is only served once neither is running.
TEST_F(ChannFile, ALoadWaitsThroughTheRetryPauseOfAFailedAttempt) {
    rig.state.ChannelCount = 8;
    auto& f = open();
    for (int n = 1; n <= 8; ++n) setRow(n, vhfChannel("14" + std::to_string(n) + ".00000"));
    write("one.chann", " 1 \r\n" + std::string(" 0  0  0  21  255  255  255  255  0  0  0  0  0  0  0  0 ") +
                           " 255  255  255  255  255  255 \r\n");
    // Channel 3's record gets no acknowledgement: the write times out, pauses
    // and starts again from channel 1.
    rig.radio.addFault({support::FaultKind::DropAck, 5, 1});
    user.click(f.Command_write);
    rig.advanceMs(100);
    request(RequestKind::ChannelOpen, "one.chann");
    while (f.engine.busy() || f.Timer3.enabled()) rig.advanceMs(100);
    rig.advanceMs(600);
    EXPECT_EQ(boxTexts(), (Row{"向对讲机写入数据完毕 ！", "信道参数从文件调入成功 ！"}));
    // The retry wrote the grid that was there when the write started.
    for (int n = 1; n <= 8; ++n) {
        // Each channel record is 16 bytes long, starting at (n - 1) * 16. For n = 3, the third
        // expected byte is 3 << 4 = 0x30.
        const auto at = rig.radio.memory.begin() + (n - 1) * 16;
        EXPECT_EQ((std::vector<std::uint8_t>(at, at + 4)),
                  (std::vector<std::uint8_t>{0x00, 0x00, static_cast<std::uint8_t>(n << 4), 0x14}))
            << n;
    }
    // The retried write used the eight-channel grid, and only the later load set the count to 1.
    EXPECT_EQ(rig.state.ChannelCount, 1);
}

TEST_F(ChannFile, TheSaveDialogHandsItsNameToTheEditorWhichSavesInTheWorkingFolder) {
    // The working directory is restored when the scope ends, even if an ASSERT returns early. The
    // dialog's relative name resolves against the working directory, which is why it points at the
    // temporary folder.
    struct Cwd {
        fs::path old = fs::current_path();
        ~Cwd() { fs::current_path(old); }
    } restore;
    fs::current_path(dir);
    auto& f = open();
    setRow(1, vhfChannel());
    user.click(f.Command_save);
    auto& dialog = dialogs[common::FileDialogKind::SaveChann];
    ASSERT_TRUE(dialog.isLoaded());
    // Selecting all and typing replaces whatever name the dialog started with.
    user.selectAll(dialog.Text1);
    user.type(dialog.Text1, "mine.chann");
    user.click(dialog.Command_enter);
    rig.advanceMs(600);
    EXPECT_EQ(boxTexts(), Row{"信道参数保存完毕 ！"});
    // 129 lines with only row 1 filled: the save writes all 128 channels the fixture set.
    EXPECT_EQ(lines(read("mine.chann")), 129u);
}

TEST_F(ChannFile, AFileWhoseNameIsNotUtf8IsListedPickedAndOpenedByItsOwnBytes) {
    struct Cwd {
        fs::path old = fs::current_path();
        ~Cwd() { fs::current_path(old); }
    } restore;
    fs::current_path(dir);
    auto& f = open();
    setRow(1, vhfChannel());
    save("plain.chann");
    const std::string gbkName = "\xB1\xA3\xB4\xE6.chann";  // "保存.chann" in GBK
    fs::rename(dir / "plain.chann", dir / gbkName);
    // Row 1 is changed to 146 MHz, so the check for 145.00000 afterwards can only pass if the
    // renamed file was loaded.
    setRow(1, vhfChannel("146.00000", "146.00000"));
    ASSERT_EQ(cell(1, 2), "146.00000");

    user.click(f.Command_open);
    auto& dialog = dialogs[common::FileDialogKind::OpenChann];
    dialog.File1.setPath(dir.string());
    ASSERT_EQ(dialog.File1.files(), std::vector<std::string>{gbkName});
    // The list item is clicked inside a gesture, so the dialog sees it as a user action.
    user.gesture([&] { dialog.File1.userClick(0); });
    user.click(dialog.Command_enter);
    EXPECT_FALSE(dialog.isLoaded());
    rig.advanceMs(600);
    EXPECT_EQ(boxTexts().back(), "信道参数从文件调入成功 ！");
    EXPECT_EQ(cell(1, 2), "145.00000");
}

}  // namespace
}  // namespace chann_test
