// Write and Save pressed while the encode grid's editor is still open over
// its cell: the editor commits first, by the cell's own leave rule, and the
// radio and the file get what the grid then shows. Refills still discard it.
#include <gtest/gtest.h>

#include <functional>

#include "common/file_request.h"
#include "frm_dtmf_fixture.h"
#include "support/temp_folder.h"

namespace dtmf_test {
namespace {

using common::FileOwner;
using common::FileRequest;
using common::RequestKind;
using Record = std::vector<int>;

constexpr const char* kBusy = "正在与对讲机进行读写操作 ！";

struct DtmfCommit : DtmfFixture, support::TempFolder {
    DtmfCommit() : support::TempFolder("kestra_dtmf_commit_") {}

    // Save pressed and a name confirmed in its dialog: the request the poll takes.
    void pressSave(const std::string& name) {
        user.click(w->Command_save);
        FileRequest::raise(rig.state, RequestKind::SettingsSave, FileOwner::Dtmf, path(name));
        rig.advanceMs(600);
    }
    Record radioRecord(int code) const {
        const auto at = rig.radio.memory.begin() + 0x0B00 + 16 * (code - 1);
        return Record(at, at + 16);
    }
};

// A code record: its digits, then 255.
Record digits(std::initializer_list<int> d) {
    Record r(d);
    r.resize(16, 255);
    return r;
}

// What the user types into the editor over code `row`, leaving it open; the
// messages while typing, the cell then and the record the radio gets.
struct EditCase {
    const char* name;
    int row;
    const char* typed;
    Texts typingBoxes;
    const char* cell;
    Record record;
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

const EditCase kEdits[] = {
    {"NewCode", 2, "999", {}, "999", digits({9, 9, 9})},
    {"ShortCode", 3, "12", {}, "12", digits({1, 2})},
    {"ReplacedCode", 1, "*#0D", {}, "*#0D", digits({11, 12, 0, 16})},
    {"EmptiedCodeIsRemoved", 1, "", {}, "", digits({})},
    // A refused character empties the editor as it is typed: the empty
    // editor is what the user sees, and what the cell gets.
    {"RefusedCharacter", 1, "1a", {"码组字符只能是 0 - 9 或 * # A B C D  ！"}, "", digits({})},
};

class DtmfEditLeftOpen : public DtmfCommit, public ::testing::WithParamInterface<EditCase> {
protected:
    void edit() {
        open();
        typeIntoCell(GetParam().row, GetParam().typed);
        ASSERT_TRUE(w->Text_Encode.visible());
        ASSERT_EQ(boxTexts(), GetParam().typingBoxes);
    }
    Texts boxesThen(const std::string& last) const {
        Texts out = GetParam().typingBoxes;
        out.push_back(last);
        return out;
    }
};

TEST_P(DtmfEditLeftOpen, WriteSendsWhatTheEditorHeld) {
    edit();
    user.click(w->Command_write);
    runUntilIdle();
    EXPECT_EQ(cell(GetParam().row), GetParam().cell);
    EXPECT_FALSE(w->Text_Encode.visible());
    EXPECT_EQ(boxTexts(), boxesThen("向对讲机写入信令参数完毕 ！"));
    EXPECT_EQ(radioRecord(GetParam().row), GetParam().record);
}

TEST_P(DtmfEditLeftOpen, SaveStoresWhatTheEditorHeld) {
    edit();
    pressSave("open.sig");
    EXPECT_EQ(cell(GetParam().row), GetParam().cell);
    EXPECT_EQ(boxTexts(), boxesThen("信令参数保存完毕 ！"));
    // The same grid saved with no editor open gives the same file.
    w->MSF_Encode.setTextMatrix(GetParam().row, 1, GetParam().cell);
    pressSave("shown.sig");
    EXPECT_EQ(read("open.sig"), read("shown.sig"));
}

INSTANTIATE_TEST_SUITE_P(Dtmf, DtmfEditLeftOpen, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

// A Write pressed during a read with the editor open: the busy message and
// nothing else. The editor keeps its text, the cell its own, the read
// completes and nothing is written; once it has, the edit made again is
// committed and written as above.
const EditCase kEditsDuringRead[] = {
    {"NewCode", 2, "999", {}, "999", digits({9, 9, 9})},
    {"RefusedCharacter", 1, "1a", {"码组字符只能是 0 - 9 或 * # A B C D  ！"}, "", digits({})},
};

class DtmfWriteDuringRead : public DtmfEditLeftOpen {};

TEST_P(DtmfWriteDuringRead, ShowsOnlyTheBusyMessage) {
    const EditCase& c = GetParam();
    const Record code456 = digits({4, 5, 6});
    std::copy(code456.begin(), code456.end(), rig.radio.memory.begin() + 0x0B00 + 16 * (c.row - 1));
    open();
    user.click(w->Command_read);
    typeIntoCell(c.row, c.typed);
    ASSERT_TRUE(w->engine.busy());
    ASSERT_EQ(boxTexts(), c.typingBoxes);
    const std::string editorText = w->Text_Encode.text();
    const std::string cellText = cell(c.row);

    user.click(w->Command_write);
    EXPECT_EQ(boxTexts(), boxesThen(kBusy));
    EXPECT_TRUE(w->Text_Encode.visible());
    EXPECT_EQ(w->Text_Encode.text(), editorText);
    EXPECT_EQ(cell(c.row), cellText);

    runUntilIdle();
    EXPECT_EQ(cell(c.row), "456");
    Texts afterRead = boxesThen(kBusy);
    afterRead.push_back("从对讲机中读取数据完毕 ！");
    EXPECT_EQ(boxTexts(), afterRead);
    EXPECT_TRUE(rig.radio.framesOf(support::FrameKind::Write).empty());

    rig.boxes.boxes.clear();
    typeIntoCell(c.row, c.typed);
    user.click(w->Command_write);
    runUntilIdle();
    EXPECT_EQ(cell(c.row), c.cell);
    EXPECT_EQ(boxTexts(), boxesThen("向对讲机写入信令参数完毕 ！"));
    EXPECT_EQ(radioRecord(c.row), c.record);
}

INSTANTIATE_TEST_SUITE_P(Dtmf, DtmfWriteDuringRead, ::testing::ValuesIn(kEditsDuringRead),
                         [](const auto& info) { return std::string(info.param.name); });

// A refill between the typing and the Write: the editor is discarded and the
// radio gets what the refill put into the grid.
struct RefillCase {
    const char* name;
    std::function<void(DtmfCommit&)> refill;
    const char* cell;
    Record record;
};

void PrintTo(const RefillCase& c, std::ostream* os) { *os << c.name; }

const RefillCase kRefills[] = {
    {"Default", [](DtmfCommit& t) { t.user.click(t.w->Command_def); }, "", digits({})},
    {"ReadCompletion",
     [](DtmfCommit& t) {
         t.user.click(t.w->Command_read);
         t.runUntilIdle();
     },
     "456", digits({4, 5, 6})},
    {"FileLoad",
     [](DtmfCommit& t) {
         FileRequest::raise(t.rig.state, RequestKind::SettingsOpen, FileOwner::Dtmf, t.path("one.sig"));
         t.rig.advanceMs(600);
     },
     "789", digits({7, 8, 9})},
};

class DtmfRefillBeforeWrite : public DtmfCommit, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(DtmfRefillBeforeWrite, DiscardsTheOpenEditor) {
    const Record code456 = digits({4, 5, 6});
    std::copy(code456.begin(), code456.end(), rig.radio.memory.begin() + 0x0B10);
    open();
    w->MSF_Encode.setTextMatrix(2, 1, "789");
    pressSave("one.sig");
    w->MSF_Encode.setTextMatrix(2, 1, "");

    typeIntoCell(2, "123");
    GetParam().refill(*this);
    EXPECT_FALSE(w->Text_Encode.visible());
    rig.boxes.boxes.clear();
    user.click(w->Command_write);
    runUntilIdle();
    EXPECT_EQ(cell(2), GetParam().cell);
    EXPECT_EQ(boxTexts(), Texts{"向对讲机写入信令参数完毕 ！"});
    EXPECT_EQ(radioRecord(2), GetParam().record);
}

INSTANTIATE_TEST_SUITE_P(Dtmf, DtmfRefillBeforeWrite, ::testing::ValuesIn(kRefills),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dtmf_test
