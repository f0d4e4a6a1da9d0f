// Write and Save pressed while an in-cell editor of the 2-tone grids is still
// open over its cell: the editor commits first, by the cell's own leave rule,
// and the radio and the file get what the grid then shows. Refills still
// discard it.
#include <gtest/gtest.h>

#include <functional>

#include "common/file_request.h"
#include "editors/signalling/two_tone_codec.h"
#include "frm_2tone_fixture.h"
#include "platform/vb_text.h"
#include "support/temp_folder.h"

namespace two_tone_test {
namespace {

using common::FileOwner;
using common::FileRequest;
using common::RequestKind;
using editors::signalling::AlertTextToCode;
using editors::signalling::DecodeColumn;
using editors::signalling::decodeColumnKind;
using editors::signalling::PairTextToCode;
using editors::signalling::ResponseTextToCode;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kArea = 0x2D00;
constexpr std::size_t kFirstDecodeRecord = 16;
constexpr const char* kBusy = "正在与对讲机进行读写操作 ！";

struct TwoToneCommit : TwoToneFixture {
    support::TempFolder folder{"kestra_2tone_commit_"};

    // Save pressed (the window shows no dialog) and a name confirmed in the
    // signalling file dialog: the request the poll takes.
    void pressSave(const std::string& name) {
        user.click(w->Command_save);
        FileRequest::raise(rig.state, RequestKind::SettingsSave, FileOwner::TwoTone, folder.path(name));
        rig.advanceMs(600);
    }
    std::uint8_t radioByte(std::size_t address) const { return rig.radio.memory[address]; }
    // The tone word of an encode cell as the radio holds it.
    int radioTone(int row, int col) const {
        const std::size_t at = kArea + 16 * static_cast<std::size_t>(row - 1) + (col == 1 ? 0 : 8);
        return radioByte(at) | radioByte(at + 1) << 8;
    }
};

enum class Grid { Encode, Decode };

// What the user does in a cell, leaving the editor open: a text typed into
// the encode grid's editor or an item picked from the decode grid's list.
// What the cell then shows (nullptr: the item picked) and the messages.
struct EditCase {
    const char* name;
    Grid grid;
    int row, col;
    const char* typed;
    int pickedIndex;
    const char* cell;
    Texts boxes;
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

const EditCase kEdits[] = {
    {"FirstTone", Grid::Encode, 4, 1, "1000", 0, " 1000.0", {}},
    {"SecondToneRoundedHalfUp", Grid::Encode, 4, 2, "2000.5", 0, " 2001.0", {}},
    {"EmptiedToneKeepsTheCell", Grid::Encode, 4, 1, "", 0, "1540.0", {}},
    // A refused tone: the message, and the command goes on with the cell's
    // previous tone, which the grid shows, as a click on another cell would.
    {"ToneOutOfRange", Grid::Encode, 4, 1, "5000", 0, "1540.0", {"频率范围在 300.0 HZ - 3000.0 HZ 之间  ！"}},
    {"PairOfAnEmptyCode", Grid::Decode, 3, 1, nullptr, 1, "A-C", {}},
    {"ResponseBesideAPair", Grid::Decode, 1, 5, nullptr, 0, nullptr, {}},
    {"AlertBesideAPair", Grid::Decode, 1, 3, nullptr, 4, "5", {}},
};

class TwoToneEditLeftOpen : public TwoToneCommit, public ::testing::WithParamInterface<EditCase> {
protected:
    void edit() {
        const EditCase& c = GetParam();
        open();
        if (c.grid == Grid::Encode) {
            typeEncode(c.row, c.col, c.typed);
            ASSERT_TRUE(w->Text_Encode.visible());
            expectedCell_ = c.cell;
        } else {
            user.selectTab(w->TabStrip1, 2);
            user.clickCell(w->MSF_Decode, c.row, c.col);
            user.pick(w->Combo_Decode, c.pickedIndex);
            ASSERT_TRUE(w->Combo_Decode.visible());
            expectedCell_ = c.cell ? c.cell : w->Combo_Decode.list(c.pickedIndex);
        }
        ASSERT_TRUE(rig.boxes.boxes.empty());
    }
    std::string shown() const {
        const EditCase& c = GetParam();
        return c.grid == Grid::Encode ? enc(c.row, c.col) : dec(c.row, c.col);
    }
    Texts boxesThen(const std::string& last) const {
        Texts out = GetParam().boxes;
        out.push_back(last);
        return out;
    }
    // The radio holds the cell's text in the area's coding.
    void expectRadioHoldsTheCell() const {
        const EditCase& c = GetParam();
        if (c.grid == Grid::Encode) {
            EXPECT_EQ(radioTone(c.row, c.col), static_cast<int>(platform::Val(expectedCell_)));
            return;
        }
        const std::uint8_t stored =
            radioByte(kArea + 16 * (kFirstDecodeRecord + static_cast<std::size_t>(c.row - 1)) +
                      static_cast<std::size_t>(c.col - 1));
        switch (decodeColumnKind(c.col)) {
            case DecodeColumn::Pair: EXPECT_EQ(stored, PairTextToCode(expectedCell_)); break;
            case DecodeColumn::Response: EXPECT_EQ(stored, ResponseTextToCode(expectedCell_)); break;
            default: EXPECT_EQ(stored, AlertTextToCode(expectedCell_)); break;
        }
    }

    std::string expectedCell_;
};

TEST_P(TwoToneEditLeftOpen, WriteSendsWhatTheEditorHeld) {
    edit();
    user.click(w->Command_write);
    runUntilIdle();
    EXPECT_EQ(shown(), expectedCell_);
    EXPECT_FALSE(w->Text_Encode.visible());
    EXPECT_FALSE(w->Combo_Decode.visible());
    EXPECT_EQ(boxTexts(), boxesThen("向对讲机写入信令参数完毕 ！"));
    expectRadioHoldsTheCell();
}

TEST_P(TwoToneEditLeftOpen, SaveStoresWhatTheEditorHeld) {
    edit();
    pressSave("open.sig");
    EXPECT_EQ(shown(), expectedCell_);
    EXPECT_EQ(boxTexts(), boxesThen("信令参数保存完毕 ！"));
    // The same grids saved with no editor open give the same file (which
    // holds encode codes 1 to 9 only).
    const EditCase& c = GetParam();
    (c.grid == Grid::Encode ? w->MSF_Encode : w->MSF_Decode).setTextMatrix(c.row, c.col, expectedCell_);
    pressSave("shown.sig");
    EXPECT_EQ(folder.read("open.sig"), folder.read("shown.sig"));
}

INSTANTIATE_TEST_SUITE_P(TwoTone, TwoToneEditLeftOpen, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

// A Write pressed during a read with the encode editor open over code 4's
// first tone (1540 Hz): the busy message and nothing else. The editor keeps
// its text, the cell its own, the read completes and nothing is written;
// once it has, the edit made again is committed and written as above. The
// radio holds 2000 Hz there, which a refused tone then leaves in the cell.
const EditCase kEditsDuringRead[] = {
    {"FirstTone", Grid::Encode, 4, 1, "1000", 0, " 1000.0", {}},
    {"ToneOutOfRange", Grid::Encode, 4, 1, "5000", 0, "2000.0", {"频率范围在 300.0 HZ - 3000.0 HZ 之间  ！"}},
};

class TwoToneWriteDuringRead : public TwoToneCommit, public ::testing::WithParamInterface<EditCase> {};

TEST_P(TwoToneWriteDuringRead, ShowsOnlyTheBusyMessage) {
    const EditCase& c = GetParam();
    rig.radio.memory[kArea + 48] = 0xD0;  // code 4's first tone: 2000 Hz
    rig.radio.memory[kArea + 49] = 0x07;
    open();
    user.click(w->Command_read);
    typeEncode(c.row, c.col, c.typed);
    ASSERT_TRUE(w->engine.busy());
    ASSERT_TRUE(rig.boxes.boxes.empty());

    user.click(w->Command_write);
    EXPECT_EQ(boxTexts(), Texts{kBusy});
    EXPECT_TRUE(w->Text_Encode.visible());
    EXPECT_EQ(w->Text_Encode.text(), c.typed);
    EXPECT_EQ(enc(c.row, c.col), "1540.0");

    runUntilIdle();
    EXPECT_EQ(enc(c.row, c.col), "2000.0");
    EXPECT_EQ(boxTexts(), (Texts{kBusy, "从对讲机中读取数据完毕 ！"}));
    EXPECT_TRUE(rig.radio.framesOf(support::FrameKind::Write).empty());

    rig.boxes.boxes.clear();
    typeEncode(c.row, c.col, c.typed);
    user.click(w->Command_write);
    runUntilIdle();
    EXPECT_EQ(enc(c.row, c.col), c.cell);
    Texts boxes = c.boxes;
    boxes.push_back("向对讲机写入信令参数完毕 ！");
    EXPECT_EQ(boxTexts(), boxes);
    EXPECT_EQ(radioTone(c.row, c.col), static_cast<int>(platform::Val(c.cell)));
}

INSTANTIATE_TEST_SUITE_P(TwoTone, TwoToneWriteDuringRead, ::testing::ValuesIn(kEditsDuringRead),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TwoToneCommit, EditorsOpenInBothGridsAreCommittedBoth) {
    // The encode editor is hidden with its text by the change of tab; the
    // next leave of its grid, or a Write, commits it.
    open();
    typeEncode(4, 1, "1000");
    user.selectTab(w->TabStrip1, 2);
    pickDecode(3, 1, "B-D");
    user.click(w->Command_write);
    runUntilIdle();
    EXPECT_EQ(enc(4, 1), " 1000.0");
    EXPECT_EQ(dec(3, 1), "B-D");
    EXPECT_EQ(radioTone(4, 1), 1000);
    EXPECT_EQ(radioByte(kArea + 16 * (kFirstDecodeRecord + 2)), PairTextToCode("B-D"));
}

// A refill between the typing of a refused tone and the Write: the editor is
// discarded, no message comes, and the radio gets what the refill showed.
struct RefillCase {
    const char* name;
    std::function<void(TwoToneCommit&)> refill;
    int tone;
};

void PrintTo(const RefillCase& c, std::ostream* os) { *os << c.name; }

const RefillCase kRefills[] = {
    {"Default", [](TwoToneCommit& t) { t.user.click(t.w->Command_def); }, 1540},
    {"ReadCompletion",
     [](TwoToneCommit& t) {
         t.user.click(t.w->Command_read);
         t.runUntilIdle();
     },
     2000},
    {"FileLoad",
     [](TwoToneCommit& t) {
         FileRequest::raise(t.rig.state, RequestKind::SettingsOpen, FileOwner::TwoTone, t.folder.path("one.sig"));
         t.rig.advanceMs(600);
     },
     1200},
};

class TwoToneRefill : public TwoToneCommit, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(TwoToneRefill, DiscardsTheOpenEditorBeforeWrite) {
    rig.radio.memory[kArea + 48] = 0xD0;  // code 4's first tone: 2000 Hz
    rig.radio.memory[kArea + 49] = 0x07;
    open();
    w->MSF_Encode.setTextMatrix(4, 1, "1200.0");
    pressSave("one.sig");
    w->MSF_Encode.setTextMatrix(4, 1, "800.0");

    typeEncode(4, 1, "5000");
    GetParam().refill(*this);
    EXPECT_FALSE(w->Text_Encode.visible());
    rig.boxes.boxes.clear();
    user.click(w->Command_write);
    runUntilIdle();
    EXPECT_EQ(static_cast<int>(platform::Val(enc(4, 1))), GetParam().tone);
    EXPECT_EQ(boxTexts(), Texts{"向对讲机写入信令参数完毕 ！"});
    EXPECT_EQ(radioTone(4, 1), GetParam().tone);
}

INSTANTIATE_TEST_SUITE_P(TwoTone, TwoToneRefill, ::testing::ValuesIn(kRefills),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace two_tone_test
