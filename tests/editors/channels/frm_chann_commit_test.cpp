// Write and Save pressed while an in-cell editor is still open over its cell:
// the editor commits first, by the cell's own leave rules, and the radio and
// the file get what the grid then shows. Refills still discard the editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "common/file_request.h"
#include "frm_chann_fixture.h"
#include "support/channel_samples.h"
#include "support/temp_folder.h"

namespace chann_test {
namespace {

using common::FileOwner;
using common::FileRequest;
using common::RequestKind;
using support::channel_samples::kRecord1;
using support::channel_samples::kRow1;
using support::channel_samples::nameRecord;
using Bytes = std::vector<std::uint8_t>;
using Row = std::vector<std::string>;

constexpr const char* kBusy = "正在与对讲机进行读写操作 ！";

struct ChannCommit : ChannFixture, support::TempFolder {
    ChannCommit() : support::TempFolder("kestra_chann_commit_") { rig.state.ChannelCount = 4; }

    void runUntilIdle() {
        for (long t = 0; t < 60000 && w->engine.underWay(); t += 100) rig.advanceMs(100);
        rig.advanceMs(100);
    }
    // Save pressed and a name confirmed in its dialog: the request the poll takes.
    void pressSave(const std::string& name) {
        user.click(w->Command_save);
        FileRequest::raise(rig.state, RequestKind::ChannelSave, FileOwner::Chann, path(name));
        rig.advanceMs(600);
    }
    Bytes memory(std::size_t address) const {
        return Bytes(rig.radio.memory.begin() + static_cast<long>(address),
                     rig.radio.memory.begin() + static_cast<long>(address) + 16);
    }
    // The record the radio holds for channel 1 when it is written from `texts`.
    Bytes recordOf(const Row& texts) const {
        editors::channels::ChannelRowTexts row;
        std::copy(texts.begin(), texts.end(), row.begin() + 1);
        const auto encoded = editors::channels::encodeChannelRow(row, rig.state.ToneCodeList);
        return Bytes(encoded.record.begin(), encoded.record.end());
    }
};

// What the user does in channel 1 (a VHF channel on 145 MHz), leaving the
// editor open; what the row then shows and the messages of its commit.
struct EditCase {
    const char* name;
    int col;
    const char* typed;  // into the text editor; nullptr: `picked` from the list
    const char* picked;
    Row row;
    Row boxes;
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

Row vhf(std::size_t col, const std::string& text) {
    Row r = vhfChannel();
    r[col - 1] = text;
    return r;
}

const EditCase kEdits[] = {
    {"TransmitFrequency", 3, "147.9", nullptr, vhf(3, "147.90000"), {}},
    {"ReceiveFrequency", 2, "146.5", nullptr, vhf(2, "146.50000"), {}},
    {"Name", 14, "abc", nullptr, vhf(14, "ABC"), {}},
    {"PickedPower", 6, nullptr, "LOW", vhf(6, "LOW"), {}},
    {"PickedPttId", 8, nullptr, "BOTH", vhf(8, "BOTH"), {}},
    // Refused values: the message, then the command goes on with what the
    // grid shows after it, as a click on another cell would.
    {"TransmitOutOfRange", 3, "180", nullptr, vhf(3, "136.00000"), {"发射频率超出范围 ！"}},
    {"ReceiveOutOfRange", 2, "99", nullptr, vhf(2, "136.00000"), {"接收频率超出范围 ！"}},
    {"NameTooLong", 14, "abcdefgh", nullptr, vhf(14, "ABCDEF"), {"信道名称的字符个数最大为 6 位 ！"}},
};

class ChannEditLeftOpen : public ChannCommit, public ::testing::WithParamInterface<EditCase> {
protected:
    void edit() {
        const EditCase& c = GetParam();
        open();
        setRow(1, vhfChannel());
        if (c.typed)
            typeInto(1, c.col, c.typed);
        else
            pickIn(1, c.col, c.picked);
        ASSERT_TRUE(w->Text_Edit.visible() || w->Combo_edit.visible());
        ASSERT_TRUE(rig.boxes.boxes.empty());
    }
    Row boxesThen(const std::string& last) const {
        Row out = GetParam().boxes;
        out.push_back(last);
        return out;
    }
};

TEST_P(ChannEditLeftOpen, WriteSendsWhatTheEditorHeld) {
    edit();
    user.click(w->Command_write);
    runUntilIdle();
    EXPECT_EQ(row(1), GetParam().row);
    EXPECT_FALSE(w->Text_Edit.visible());
    EXPECT_FALSE(w->Combo_edit.visible());
    EXPECT_EQ(boxTexts(), boxesThen("向对讲机写入数据完毕 ！"));
    EXPECT_EQ(memory(0x0000), recordOf(GetParam().row));
    EXPECT_EQ(memory(0x1000), nameRecord(GetParam().row[13]));
}

TEST_P(ChannEditLeftOpen, SaveStoresWhatTheEditorHeld) {
    edit();
    pressSave("open.chann");
    EXPECT_EQ(row(1), GetParam().row);
    EXPECT_EQ(boxTexts(), boxesThen("信道参数保存完毕 ！"));
    // The same grid saved with no editor open gives the same file.
    setRow(1, GetParam().row);
    pressSave("shown.chann");
    EXPECT_EQ(read("open.chann"), read("shown.chann"));
}

INSTANTIATE_TEST_SUITE_P(Chann, ChannEditLeftOpen, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

// A Write pressed during a read with an editor open over channel 1: the busy
// message and nothing else. The editor keeps its text, the cell its own, the
// read completes and nothing is written; once it has, the edit made again
// is committed and written as above.
const EditCase kEditsDuringRead[] = {
    {"ReceiveFrequency", 2, "146.125", nullptr, vhf(2, "146.12500"), {}},
    {"TransmitOutOfRange", 3, "180", nullptr, vhf(3, "136.00000"), {"发射频率超出范围 ！"}},
};

class ChannWriteDuringRead : public ChannCommit, public ::testing::WithParamInterface<EditCase> {};

TEST_P(ChannWriteDuringRead, ShowsOnlyTheBusyMessage) {
    const EditCase& c = GetParam();
    std::copy(kRecord1.begin(), kRecord1.end(), rig.radio.memory.begin());
    const Bytes name1 = nameRecord("AB");
    std::copy(name1.begin(), name1.end(), rig.radio.memory.begin() + 0x1000);
    open();
    setRow(1, vhfChannel());
    user.click(w->Command_read);
    typeInto(1, c.col, c.typed);
    ASSERT_TRUE(w->engine.busy());
    ASSERT_TRUE(rig.boxes.boxes.empty());

    user.click(w->Command_write);
    EXPECT_EQ(boxTexts(), Row{kBusy});
    EXPECT_TRUE(w->Text_Edit.visible());
    EXPECT_EQ(w->Text_Edit.text(), c.typed);
    EXPECT_EQ(row(1), vhfChannel());

    runUntilIdle();
    EXPECT_EQ(row(1), kRow1);
    EXPECT_EQ(boxTexts(), (Row{kBusy, "从对讲机中读取数据完毕 ！"}));
    EXPECT_TRUE(rig.radio.framesOf(support::FrameKind::Write).empty());

    rig.boxes.boxes.clear();
    setRow(1, vhfChannel());
    typeInto(1, c.col, c.typed);
    user.click(w->Command_write);
    runUntilIdle();
    EXPECT_EQ(row(1), c.row);
    Row boxes = c.boxes;
    boxes.push_back("向对讲机写入数据完毕 ！");
    EXPECT_EQ(boxTexts(), boxes);
    EXPECT_EQ(memory(0x0000), recordOf(c.row));
}

INSTANTIATE_TEST_SUITE_P(Chann, ChannWriteDuringRead, ::testing::ValuesIn(kEditsDuringRead),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChannCommit, AFrequencyScrolledOutOfSightIsWrittenAsTheNextLeaveWouldCommitIt) {
    rig.state.ChannelCount = 40;
    open();
    setRow(1, vhfChannel());
    typeInto(1, 3, "147.9");
    user.scroll(w->MSF_Chann, 20);
    ASSERT_FALSE(w->Text_Edit.visible());
    user.click(w->Command_write);
    runUntilIdle();
    EXPECT_EQ(cell(1, 3), "147.90000");
    EXPECT_EQ(memory(0x0000), recordOf(vhf(3, "147.90000")));
}

TEST_F(ChannCommit, AnEditorCommitsOnceOnly) {
    // The commit leaves the cell current; a later click elsewhere finds no
    // editor to commit and changes nothing more.
    open();
    setRow(1, vhfChannel());
    typeInto(1, 14, "abcdefgh");
    user.click(w->Command_write);
    runUntilIdle();
    typeInto(2, 14, "x");
    leaveTo(2);
    EXPECT_EQ(row(1), vhf(14, "ABCDEF"));
    EXPECT_EQ(boxTexts(), (Row{"信道名称的字符个数最大为 6 位 ！", "向对讲机写入数据完毕 ！"}));
}

// A refill between the typing and the Write: the editor is discarded and
// the radio gets what the refill put into the grid.
struct RefillCase {
    const char* name;
    std::function<void(ChannCommit&)> refill;
    Row row;
};

void PrintTo(const RefillCase& c, std::ostream* os) { *os << c.name; }

const RefillCase kRefills[] = {
    {"Clear", [](ChannCommit& t) { t.user.click(t.w->Command_Clear); }, Row(14, "")},
    {"ReadCompletion",
     [](ChannCommit& t) {
         t.user.click(t.w->Command_read);
         t.runUntilIdle();
     },
     kRow1},
    {"FileLoad",
     [](ChannCommit& t) {
         FileRequest::raise(t.rig.state, RequestKind::ChannelOpen, FileOwner::Chann, t.path("one.chann"));
         t.rig.advanceMs(600);
     },
     kRow1},
};

class ChannRefill : public ChannCommit, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(ChannRefill, DiscardsTheOpenEditorBeforeWrite) {
    std::copy(kRecord1.begin(), kRecord1.end(), rig.radio.memory.begin());
    const Bytes name1 = nameRecord("AB");
    std::copy(name1.begin(), name1.end(), rig.radio.memory.begin() + 0x1000);
    open();
    setRow(1, kRow1);
    FileRequest::raise(rig.state, RequestKind::ChannelSave, FileOwner::Chann, path("one.chann"));
    rig.advanceMs(600);
    rig.boxes.boxes.clear();
    setRow(1, vhfChannel());
    typeInto(1, 3, "180");
    GetParam().refill(*this);
    EXPECT_FALSE(w->Text_Edit.visible());
    rig.boxes.boxes.clear();
    user.click(w->Command_write);
    runUntilIdle();
    EXPECT_EQ(row(1), GetParam().row);
    EXPECT_EQ(boxTexts(), Row{"向对讲机写入数据完毕 ！"});
    EXPECT_EQ(memory(0x0000), recordOf(GetParam().row));
}

INSTANTIATE_TEST_SUITE_P(Chann, ChannRefill, ::testing::ValuesIn(kRefills),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace chann_test
