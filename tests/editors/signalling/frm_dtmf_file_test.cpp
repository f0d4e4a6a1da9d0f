// The signalling file: saved and loaded through the file requests the DTMF
// editor polls, all or nothing on loading.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/file_request.h"
#include "frm_dtmf_fixture.h"
#include "support/temp_folder.h"

namespace dtmf_test {
namespace {

namespace fs = std::filesystem;
using common::FileOwner;
using common::FileRequest;
using common::RequestKind;

// save and load each raise a request and then advance the rig clock, so the editor's poll can take
// it. A raised request does nothing by itself.
struct DtmfFile : DtmfFixture, support::TempFolder {
    DtmfFile() : support::TempFolder("kestra_dtmf_") {}

    void request(RequestKind kind, const std::string& name, FileOwner owner = FileOwner::Dtmf) {
        // The request carries its owner, and the DTMF editor takes only its own (see the
        // other-editor test).
        FileRequest::raise(rig.state, kind, owner, path(name));
    }
    void save(const std::string& name) {
        request(RequestKind::SettingsSave, name);
        rig.advanceMs(600);
    }
    void load(const std::string& name) {
        request(RequestKind::SettingsOpen, name);
        rig.advanceMs(600);
    }
    // Lines of values, each written as the file layout writes it.
    static std::string lines(const std::vector<std::vector<int>>& rows, const char* end = "\r\n") {
        std::string out;
        for (const auto& row : rows) {
            for (int v : row) out += (v < 0 ? "" : " ") + std::to_string(v) + " ";
            out += end;
        }
        return out;
    }
    // A file of a changed window: a code, another ANI, the switch off.
    std::vector<std::vector<int>> changedRecords() const {
        auto r = defaultRecords();
        // The file holds 28 records; resize trims or pads the default records to that count.
        r.resize(28);
        r[9] = {9, 8, 7, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
        r[26][10] = 13;
        r[25][15] = 0;
        r[27][2] = 20;
        return r;
    }
};

// The file has one line per record. Its first 18 characters match the layout lines() writes for
// the defaults.
TEST_F(DtmfFile, SavingTheDefaultsWritesTwentyEightLinesOneRecordEach) {
    auto& f = open();
    save("defaults.sig");
    auto expected = defaultRecords();
    expected.resize(28);
    EXPECT_EQ(read("defaults.sig"), lines(expected));
    EXPECT_EQ(boxTexts(), Texts{"信令参数保存完毕 ！"});
    EXPECT_EQ(read("defaults.sig").substr(0, 18), " 2  0  2  0  2  25");

    // The same window comes back from the file.
    const auto defaults = f.values();
    // A code, Text_XC and the control switch are changed so that the values differ; the ASSERT
    // keeps a load of unchanged values from passing.
    typeIntoCell(3, "111");
    user.clickCell(f.MSF_Encode, 3, 0);
    retype(f.Text_XC, "9999");
    user.click(f.Check_Ctrl_En);
    ASSERT_NE(f.values(), defaults);
    rig.boxes.boxes.clear();
    load("defaults.sig");
    EXPECT_EQ(f.values(), defaults);
    EXPECT_EQ(boxTexts(), Texts{"信令参数从文件调入成功 ！"});
}

// The same records are written with CRLF, with LF, and as one comma-separated line. All three load
// to equal values.
TEST_F(DtmfFile, AFileLoadsTheSameWhateverItsLineBreaks) {
    const auto records = changedRecords();
    write("crlf.sig", lines(records));
    write("lf.sig", lines(records, "\n"));
    std::string oneLine;
    for (const auto& row : records)
        for (int v : row) oneLine += std::to_string(v) + ",";
    write("one.sig", oneLine + "\r\n");
    auto& f = open();
    load("crlf.sig");
    const auto fromCrlf = f.values();
    EXPECT_EQ(fromCrlf.encodeCodes[9], "987");
    EXPECT_EQ(fromCrlf.ani, "A08");
    EXPECT_FALSE(fromCrlf.controlOnly);
    EXPECT_FALSE(f.Text_MID.enabled());
    EXPECT_EQ(f.Combo_Enc_ys1.text(), "250");
    // Command_def between loads means each equality comes from the file, not from the previous
    // load.
    user.click(f.Command_def);
    load("lf.sig");
    EXPECT_EQ(f.values(), fromCrlf);
    user.click(f.Command_def);
    load("one.sig");
    EXPECT_EQ(f.values(), fromCrlf);
    EXPECT_EQ(boxTexts(), Texts(3, "信令参数从文件调入成功 ！"));
    // The loaded rows are where a read leaves them.
    EXPECT_EQ(f.RxBlockBuffer()[4][5 + 16], 9);  // record 9 starts at area byte 144
}

// Content and the expected message of a bad load; with empty content no file is written.
struct BadFileCase {
    const char* what;
    std::string content;  // empty: no file at all
    const char* message;
};
void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.what; }

class DtmfBadFile : public DtmfFile, public ::testing::WithParamInterface<BadFileCase> {};

// A bad file changes nothing: not the window values (the committed "55" included), not the image
// records, and not any byte of RxBlockBuffer rows 0 to 65, columns 0 to 70.
TEST_P(DtmfBadFile, ChangesNothingAndSaysSo) {
    const BadFileCase& c = GetParam();
    if (!c.content.empty()) write("bad.sig", c.content);
    auto& f = open();
    typeIntoCell(2, "55");
    user.clickCell(f.MSF_Encode, 2, 0);
    const auto before = f.values();
    const auto image = imageRecords(f);
    load("bad.sig");
    EXPECT_EQ(boxTexts(), Texts{c.message});
    EXPECT_EQ(f.values(), before);
    EXPECT_EQ(imageRecords(f), image);
    for (int r = 0; r <= 65; ++r)
        for (int col = 0; col <= 70; ++col) ASSERT_EQ(f.RxBlockBuffer()[r][col], 0);
}

// Writes the 28 default records with only record 20, byte 4 replaced. 256 and -1 fall outside a
// byte, and -1 is written without a leading blank.
std::string withValue(int value) {
    auto r = defaultRecords();
    r.resize(28);
    std::string text;
    for (std::size_t k = 0; k < r.size(); ++k) {
        for (std::size_t b = 0; b < 16; ++b) {
            const int v = k == 20 && b == 4 ? value : r[k][b];
            text += (v < 0 ? "" : " ") + std::to_string(v) + " ";
        }
        text += "\r\n";
    }
    return text;
}

// Nine lines of sixteen ones give too few records for this editor.
std::string nineLines() {
    std::string text;
    for (int k = 0; k < 9; ++k) {
        for (int b = 0; b < 16; ++b) text += " 1 ";
        text += "\r\n";
    }
    return text;
}

// Cases are named by index, since descriptions such as "nine lines of a tone editor" contain
// blanks, which gtest names do not accept.
INSTANTIATE_TEST_SUITE_P(Files, DtmfBadFile,
                         ::testing::Values(BadFileCase{"missing", "", "无法打开文件 ！"},
                                           BadFileCase{"nine lines of a tone editor", nineLines(),
                                                       "文件数据不完整，未调入 ！"},
                                           BadFileCase{"256", withValue(256), "文件中的数值超出范围，未调入 ！"},
                                           BadFileCase{"-1", withValue(-1), "文件中的数值超出范围，未调入 ！"},
                                           BadFileCase{"text", " 1  2  x  4 \r\n", "文件中有无效的数据，未调入 ！"}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// A read or a file load refills the grid under an open in-cell editor: the
// text typed before it must not come back over the new codes.
struct RefillCase {
    const char* what;
    bool fromFile;
};
void PrintTo(const RefillCase& c, std::ostream* os) { *os << c.what; }

class DtmfRefill : public DtmfFile, public ::testing::WithParamInterface<RefillCase> {};

// Code 987 is placed at record 2 both in radio memory and in the file, so both refills put "987"
// in row 3 under the typed "777". Later clicks must not bring "777" back, and row 8 must stay
// empty.
TEST_P(DtmfRefill, DropsAnOpenGridEdit) {
    auto records = defaultRecords();
    records[2] = {9, 8, 7, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    // Record r goes into radio memory at a 16-byte stride from the same base that reads use.
    for (std::size_t r = 0; r < records.size(); ++r)
        for (std::size_t b = 0; b < 16; ++b)
            rig.radio.memory[0x0B00 + 16 * r + b] = static_cast<std::uint8_t>(records[r][b]);
    records.resize(28);
    write("refill.sig", lines(records));
    auto& f = open();
    typeIntoCell(3, "777");
    if (GetParam().fromFile) {
        load("refill.sig");
    } else {
        user.click(f.Command_read);
        runUntilIdle();
    }
    EXPECT_FALSE(f.Text_Encode.visible());
    EXPECT_EQ(f.Text_Encode.text(), "");
    EXPECT_EQ(cell(3), "987");
    user.clickCell(f.MSF_Encode, 8, 1);
    user.clickCell(f.MSF_Encode, 9, 0);
    EXPECT_EQ(cell(3), "987");
    EXPECT_EQ(cell(8), "");
    EXPECT_EQ(cell(1), "20202");
}

INSTANTIATE_TEST_SUITE_P(Refills, DtmfRefill,
                         ::testing::Values(RefillCase{"a read", false}, RefillCase{"a file load", true}),
                         [](const auto& info) { return std::string(info.param.fromFile ? "Load" : "Read"); });

// A folder named like the file makes its creation fail: one English box, and no success box.
TEST_F(DtmfFile, AFileThatCannotBeCreatedGivesNoSuccessBox) {
    open();
    fs::create_directories(dir / "taken.sig");
    rig.state.LanguageChinese = false;
    save("taken.sig");
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    EXPECT_EQ(rig.boxes.boxes[0].text, "The file cannot be written.");
    EXPECT_EQ(rig.boxes.boxes[0].title, "Operate Prompt");
}

// Requests owned by another editor are not taken: both flags stay set, no file appears and no box
// is shown, even after 1500 ms.
TEST_F(DtmfFile, ARequestForAnotherEditorIsNotTaken) {
    write("menu.menu", lines(std::vector<std::vector<int>>(12, std::vector<int>(16, 1))));
    open();
    request(RequestKind::SettingsOpen, "menu.menu", FileOwner::Option);
    request(RequestKind::SettingsSave, "out.menu", FileOwner::Option);
    rig.advanceMs(1500);
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_TRUE(rig.state.SettingsOpenRequest);
    EXPECT_TRUE(rig.state.SettingsSaveRequest);
    EXPECT_FALSE(fs::exists(dir / "out.menu"));
}

// One silent reply makes the read retry. The save waits through the transfer and its retry pause:
// at 1300 ms the engine is idle yet no file exists, and the file appears only after the read
// completes.
TEST_F(DtmfFile, ARequestWaitsForTheTransferAndItsRetryPause) {
    rig.radio.addFault({support::FaultKind::Silence, 1});
    auto& f = open();
    user.click(f.Command_read);
    save("during.sig");
    EXPECT_FALSE(fs::exists(dir / "during.sig"));
    rig.advanceMs(1300);  // in the retry pause
    ASSERT_FALSE(f.engine.busy());
    EXPECT_FALSE(fs::exists(dir / "during.sig"));
    runUntilIdle();
    rig.advanceMs(600);
    EXPECT_TRUE(fs::exists(dir / "during.sig"));
    EXPECT_EQ(boxTexts(), (Texts{"从对讲机中读取数据完毕 ！", "信令参数保存完毕 ！"}));
}

// The 17th line (record 16) is built from `second` at each save, and with 8 it reads as shown;
// getline keeps the "\r" of the CRLF. Record 18 set to 77 changes no value on load, and with
// `second` at 0 the image equals the defaults.
TEST_F(DtmfFile, TheFillerIsComputedAtEverySaveAndIgnoredAtEveryLoad) {
    auto& f = open();
    second = 8;
    save("eight.sig");
    const std::string text = read("eight.sig");
    std::istringstream in(text);
    std::string line;
    for (int n = 1; n <= 17; ++n) std::getline(in, line);
    EXPECT_EQ(line, " 0  0  1  2  2  2  3  4  4  4  5  6  6  6  7  8 \r");
    auto records = defaultRecords();
    records.resize(28);
    for (auto& value : records[18]) value = 77;
    write("odd.sig", lines(records));
    const auto before = f.values();
    load("odd.sig");
    EXPECT_EQ(f.values(), before);
    second = 0;
    f.EncodeImage();
    EXPECT_EQ(imageRecords(f), defaultRecords());
}

}  // namespace
}  // namespace dtmf_test
