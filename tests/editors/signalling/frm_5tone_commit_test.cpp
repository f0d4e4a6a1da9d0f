// Write and Save pressed while an in-cell editor of the 5-tone grids is still
// open over its cell: the editor commits first, by the cell's own leave rule,
// and the radio gets what the grid then shows. A code of the wrong length is
// refused by its rule with the editor kept open: the command stops, as a
// click on another cell would. Refills still discard the editor.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "common/file_request.h"
#include "frm_5tone_fixture.h"
#include "support/temp_folder.h"

namespace fivetone_test {
namespace {

using common::FileOwner;
using common::FileRequest;
using common::RequestKind;
using support::FrameKind;
using Bytes = std::vector<std::uint8_t>;
using Texts = std::vector<std::string>;

constexpr const char* kBusy = "正在与对讲机进行读写操作 ！";

struct FiveToneCommit : FiveToneFixture {
    support::TempFolder folder{"kestra_5tone_commit_"};

    void runUntilIdle() {
        for (long t = 0; t < 60000 && w->engine.underWay(); t += 100) rig.advanceMs(100);
        rig.advanceMs(100);
    }
    // Save pressed (the window shows no dialog) and a name confirmed in the
    // signalling file dialog: the request the poll takes.
    void pressSave(const std::string& name) {
        user.click(w->Command_save);
        FileRequest::raise(rig.state, RequestKind::SettingsSave, FileOwner::FiveTone, folder.path(name));
        rig.advanceMs(600);
    }
    Bytes memory(std::size_t address, std::size_t n) const {
        return Bytes(rig.radio.memory.begin() + static_cast<long>(address),
                     rig.radio.memory.begin() + static_cast<long>(address + n));
    }
};

enum class Grid { Standards, Encode, Decode };

// What the user does in a cell of entry (or standard) row `row`, leaving the
// editor open: a code typed into a text editor, or an item picked from a
// list. What the cell then shows, the messages, and the bytes the radio then
// holds at `address`; a command that stops sends nothing.
struct EditCase {
    const char* name;
    Grid grid;
    int row, col;
    const char* typed;  // nullptr: `picked` from the list
    const char* picked;
    const char* cell;
    Texts boxes;
    bool stops;
    std::size_t address;
    Bytes bytes;
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

const EditCase kEdits[] = {
    {"EncodeFrame2", Grid::Encode, 1, 2, "ABCDE", nullptr, "ABCDE", {}, false, 0x2505, {10, 11, 12, 13, 14}},
    {"AcknowledgeCode", Grid::Encode, 1, 4, "98765", nullptr, "98765", {}, false, 0x2600, {9, 8, 7, 6, 5}},
    {"DecodeFrame1", Grid::Decode, 1, 2, "FEDCB", nullptr, "FEDCB", {}, false, 0x2700, {15, 14, 13, 12, 11}},
    {"ReplyCode", Grid::Decode, 1, 8, "11111", nullptr, "11111", {}, false, 0x2800, {1, 1, 1, 1, 1}},
    {"EmptiedCodeKeepsTheCell", Grid::Encode, 1, 1, "", nullptr, "12345", {}, false, 0x2500, {1, 2, 3, 4, 5}},
    {"Period", Grid::Standards, 2, 1, nullptr, "200", "200", {}, false, 0x2410, {20}},
    {"GroupTone", Grid::Standards, 3, 2, nullptr, "C", "C", {}, false, 0x2421, {12}},
    {"EncodeStandard", Grid::Encode, 1, 5, nullptr, "ZVEI1", "ZVEI1", {}, false, 0x250F,
     {static_cast<std::uint8_t>(editors::signalling::FiveToneStandardIndex("ZVEI1"))}},
    {"CallFunction", Grid::Decode, 1, 3, nullptr, "6.遥晕", "6.遥晕", {}, false, 0x2805, {6}},
    // A code of the wrong length: the message, the cell keeps its code, the
    // editor keeps the typed text and the focus, and the command stops.
    {"EncodeCodeTooShort", Grid::Encode, 1, 2, "123", nullptr, "34567", {"编码位数为 5 位 ！"}, true, 0, {}},
    {"DecodeCodeTooShort", Grid::Decode, 1, 4, "12", nullptr, "34567", {"解码位数为 5 位 ！"}, true, 0, {}},
};

class FiveToneEditLeftOpen : public FiveToneCommit, public ::testing::WithParamInterface<EditCase> {
protected:
    platform::Grid& grid() const {
        switch (GetParam().grid) {
            case Grid::Standards: return w->MSF_Chann;
            case Grid::Encode: return w->MSF_Encode;
            default: return w->MSF_Decode;
        }
    }
    platform::TextBox& textEditor() const { return GetParam().grid == Grid::Encode ? w->Text_Encode : w->Text_Decode; }
    platform::ComboBox& listEditor() const {
        switch (GetParam().grid) {
            case Grid::Standards: return w->Combo_edit;
            case Grid::Encode: return w->Combo_Encode;
            default: return w->Combo_Decode;
        }
    }
    void edit() {
        const EditCase& c = GetParam();
        open();
        user.selectTab(w->TabStrip1, c.grid == Grid::Standards ? 1 : c.grid == Grid::Encode ? 2 : 3);
        if (c.typed) {
            typeCode(grid(), textEditor(), c.row, c.col, c.typed);
            ASSERT_TRUE(textEditor().visible());
        } else {
            pickIn(grid(), listEditor(), c.row, c.col, c.picked);
            ASSERT_TRUE(listEditor().visible());
        }
        ASSERT_TRUE(rig.boxes.boxes.empty());
    }
    std::string cell() const { return grid().textMatrix(GetParam().row, GetParam().col); }
    void expectStoppedWithTheEditorOpen() {
        const EditCase& c = GetParam();
        EXPECT_EQ(boxTexts(), c.boxes);
        EXPECT_EQ(cell(), c.cell);
        EXPECT_TRUE(textEditor().visible());
        EXPECT_TRUE(textEditor().hasFocus());
        EXPECT_EQ(textEditor().text(), c.typed);
    }
    Texts boxesThen(const std::string& last) const {
        Texts out = GetParam().boxes;
        out.push_back(last);
        return out;
    }
};

TEST_P(FiveToneEditLeftOpen, WriteSendsWhatTheEditorHeldOrStopsWithIt) {
    edit();
    user.click(w->Command_write);
    runUntilIdle();
    const EditCase& c = GetParam();
    if (c.stops) {
        expectStoppedWithTheEditorOpen();
        EXPECT_TRUE(rig.radio.framesOf(FrameKind::Opening).empty());
        return;
    }
    EXPECT_EQ(cell(), c.cell);
    EXPECT_FALSE(textEditor().visible());
    EXPECT_FALSE(listEditor().visible());
    EXPECT_EQ(boxTexts(), boxesThen("向对讲机写入信令参数完毕 ！"));
    EXPECT_EQ(memory(c.address, c.bytes.size()), c.bytes);
}

TEST_P(FiveToneEditLeftOpen, SaveCommitsTheEditorFirstOrStopsWithIt) {
    // The file holds the fixed tone tables, none of the grids: what the Save
    // shows of the commit is the grid and whether the file is written.
    edit();
    pressSave("open.sig");
    const EditCase& c = GetParam();
    if (c.stops) {
        expectStoppedWithTheEditorOpen();
        EXPECT_FALSE(std::filesystem::exists(folder.path("open.sig")));
        return;
    }
    EXPECT_EQ(cell(), c.cell);
    EXPECT_EQ(boxTexts(), boxesThen("信令参数保存完毕 ！"));
    EXPECT_TRUE(std::filesystem::exists(folder.path("open.sig")));
}

INSTANTIATE_TEST_SUITE_P(FiveTone, FiveToneEditLeftOpen, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

// A Write pressed during a read with the encode editor open over code 1's
// second frame (34567): the busy message and nothing else, not even the
// length message. The editor keeps its text, the cell its own, the read
// completes and nothing is written; once it has, the edit made again is
// committed and written, or stopped, as above. The radio holds code 1 as
// 12345 54321, which a code of the wrong length then leaves in the cell.
const EditCase kEditsDuringRead[] = {
    {"WholeCode", Grid::Encode, 1, 2, "ABCDE", nullptr, "ABCDE", {}, false, 0x2505, {10, 11, 12, 13, 14}},
    {"CodeTooShort", Grid::Encode, 1, 2, "123", nullptr, "54321", {"编码位数为 5 位 ！"}, true, 0, {}},
};

class FiveToneWriteDuringRead : public FiveToneEditLeftOpen {};

TEST_P(FiveToneWriteDuringRead, ShowsOnlyTheBusyMessage) {
    const EditCase& c = GetParam();
    const Bytes code{1, 2, 3, 4, 5, 5, 4, 3, 2, 1};
    std::copy(code.begin(), code.end(), rig.radio.memory.begin() + 0x2500);
    auto& f = open();
    user.selectTab(f.TabStrip1, 2);
    user.click(f.Command_read);
    typeCode(grid(), textEditor(), c.row, c.col, c.typed);
    ASSERT_TRUE(f.engine.busy());
    ASSERT_TRUE(rig.boxes.boxes.empty());

    user.click(f.Command_write);
    EXPECT_EQ(boxTexts(), Texts{kBusy});
    EXPECT_TRUE(textEditor().visible());
    EXPECT_EQ(textEditor().text(), c.typed);
    EXPECT_EQ(cell(), "34567");

    runUntilIdle();
    EXPECT_EQ(cell(), "54321");
    EXPECT_EQ(boxTexts(), (Texts{kBusy, "从对讲机中读取数据完毕 ！"}));
    EXPECT_TRUE(rig.radio.framesOf(FrameKind::Write).empty());

    rig.boxes.boxes.clear();
    typeCode(grid(), textEditor(), c.row, c.col, c.typed);
    user.click(f.Command_write);
    runUntilIdle();
    if (c.stops) {
        expectStoppedWithTheEditorOpen();
        EXPECT_TRUE(rig.radio.framesOf(FrameKind::Write).empty());
        return;
    }
    EXPECT_EQ(cell(), c.cell);
    EXPECT_EQ(boxTexts(), boxesThen("向对讲机写入信令参数完毕 ！"));
    EXPECT_EQ(memory(c.address, c.bytes.size()), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(FiveTone, FiveToneWriteDuringRead, ::testing::ValuesIn(kEditsDuringRead),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FiveToneCommit, AStoppedWriteGoesOnOnceTheCodeIsWhole) {
    auto& f = open();
    user.selectTab(f.TabStrip1, 2);
    typeCode(f.MSF_Encode, f.Text_Encode, 1, 2, "123");
    user.click(f.Command_write);
    user.type(f.Text_Encode, "AB");
    user.click(f.Command_write);
    runUntilIdle();
    EXPECT_EQ(f.MSF_Encode.textMatrix(1, 2), "123AB");
    EXPECT_EQ(boxTexts(), (Texts{"编码位数为 5 位 ！", "向对讲机写入信令参数完毕 ！"}));
    EXPECT_EQ(memory(0x2505, 5), (Bytes{1, 2, 3, 10, 11}));
}

TEST_F(FiveToneCommit, ACodeHiddenByAChangeOfTabIsCommittedByWrite) {
    auto& f = open();
    user.selectTab(f.TabStrip1, 2);
    typeCode(f.MSF_Encode, f.Text_Encode, 1, 3, "24680");
    user.selectTab(f.TabStrip1, 1);
    ASSERT_FALSE(f.Text_Encode.visible());
    user.click(f.Command_write);
    runUntilIdle();
    EXPECT_EQ(f.MSF_Encode.textMatrix(1, 3), "24680");
    EXPECT_EQ(memory(0x250A, 5), (Bytes{2, 4, 6, 8, 0}));
}

// A refill between the typing of a code of the wrong length and the Write:
// the editor is discarded, no message comes, the write goes on, and the
// radio gets what the refill showed.
struct RefillCase {
    const char* name;
    std::function<void(FiveToneCommit&)> refill;
    const char* cell;
    Bytes bytes;
};

void PrintTo(const RefillCase& c, std::ostream* os) { *os << c.name; }

const RefillCase kRefills[] = {
    {"Default", [](FiveToneCommit& t) { t.user.click(t.w->Command_def); }, "34567", {3, 4, 5, 6, 7}},
    {"ReadCompletion",
     [](FiveToneCommit& t) {
         t.user.click(t.w->Command_read);
         t.runUntilIdle();
     },
     "54321",
     {5, 4, 3, 2, 1}},
};

class FiveToneRefill : public FiveToneCommit, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(FiveToneRefill, DiscardsTheOpenEditorBeforeWrite) {
    const Bytes code{5, 4, 3, 2, 1};
    std::copy(code.begin(), code.end(), rig.radio.memory.begin() + 0x2505);
    auto& f = open();
    user.selectTab(f.TabStrip1, 2);
    typeCode(f.MSF_Encode, f.Text_Encode, 1, 2, "123");
    GetParam().refill(*this);
    EXPECT_FALSE(f.Text_Encode.visible());
    rig.boxes.boxes.clear();
    user.click(f.Command_write);
    runUntilIdle();
    EXPECT_EQ(f.MSF_Encode.textMatrix(1, 2), GetParam().cell);
    EXPECT_EQ(boxTexts(), Texts{"向对讲机写入信令参数完毕 ！"});
    EXPECT_EQ(memory(0x2505, 5), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(FiveTone, FiveToneRefill, ::testing::ValuesIn(kRefills),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fivetone_test
