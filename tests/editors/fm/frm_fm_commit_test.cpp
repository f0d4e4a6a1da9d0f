// Write and Save pressed while the station grid's editor is still open over
// its cell: the editor commits first, by the cell's own leave rules, and the
// radio and the file get what the grid then shows. Refills still discard it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "common/file_request.h"
#include "editors/fm/fm_codec.h"
#include "frm_fm_fixture.h"
#include "support/temp_folder.h"

namespace fm_test {
namespace {

using common::FileOwner;
using common::FileRequest;
using common::RequestKind;
using editors::fm::encodeFmStation;
using Bytes = std::vector<std::uint8_t>;
using Texts = std::vector<std::string>;

constexpr const char* kBusy = "正在与对讲机进行读写操作 ！";

struct FmCommit : FmFixture, support::TempFolder {
    FmCommit() : support::TempFolder("kestra_fm_commit_") {
        rig.radio.bandLow = 136;
        rig.radio.bandHigh = 174;
        putLimitBlock({1, 3, 6, 1, 7, 4, 1, 3, 6, 1, 7, 4});
        for (int n = 1; n <= 16; ++n) putStation(n, "", "");
        putStation(1, "88.90000", "VDNEW");
    }
    void putStation(int n, const std::string& frequency, const std::string& name) {
        const auto r = encodeFmStation(frequency, name);
        std::copy(r.begin(), r.end(), rig.radio.memory.begin() + 0x3000 + 16 * (n - 1));
    }
    void runUntilIdle() {
        for (long t = 0; t < 60000 && w->engine.underWay(); t += 100) rig.advanceMs(100);
        rig.advanceMs(100);
    }
    // The window opened and read: the band limits a write needs are known.
    void openRead() {
        open();
        user.click(w->Command_read);
        runUntilIdle();
        rig.boxes.boxes.clear();
    }
    // Save pressed and a name confirmed in its dialog: the request the poll takes.
    void pressSave(const std::string& name) {
        user.click(w->Command_save);
        FileRequest::raise(rig.state, RequestKind::ChannelSave, FileOwner::FM, path(name));
        rig.advanceMs(600);
    }
    // Station 1 saved as `shown` would be with no editor open.
    std::string fileOf(const std::string& frequency, const std::string& name) {
        w->MSF_Chann.setTextMatrix(1, 1, frequency);
        w->MSF_Chann.setTextMatrix(1, 2, name);
        pressSave("shown.chann");
        return read("shown.chann");
    }
};

// What the user types into station 1 (88.90000 VDNEW), leaving the editor
// open; what the station then is and the messages of the commit.
struct EditCase {
    const char* name;
    int col;
    const char* typed;
    const char* frequency;
    const char* station;
    Texts boxes;
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

const EditCase kEdits[] = {
    {"Frequency", 1, "99.9", "99.90000", "VDNEW", {}},
    {"Name", 2, "abc", "88.90000", "ABC", {}},
    {"EmptiedFrequencyDeletesTheStation", 1, "", "", "", {}},
    // Refused values: the message, then the command goes on with what the
    // grid shows after it, as a click on another cell would.
    {"FrequencyOutOfRange", 1, "120", "87.50000", "VDNEW", {"接收频率超出范围 ！"}},
    {"NameTooLong", 2, "abcdefgh", "88.90000", "ABCDEF", {"信道名称的字符个数最大为 6 位 ！"}},
};

class FmEditLeftOpen : public FmCommit, public ::testing::WithParamInterface<EditCase> {
protected:
    void edit() {
        typeInto(1, GetParam().col, GetParam().typed);
        ASSERT_TRUE(w->Text_Edit.visible());
        ASSERT_TRUE(rig.boxes.boxes.empty());
    }
    Texts boxesThen(const std::string& last) const {
        Texts out = GetParam().boxes;
        out.push_back(last);
        return out;
    }
    std::string shown() const { return std::string(GetParam().frequency) + "|" + GetParam().station; }
};

TEST_P(FmEditLeftOpen, WriteSendsWhatTheEditorHeld) {
    openRead();
    edit();
    user.click(w->Command_write);
    runUntilIdle();
    EXPECT_EQ(stations()[0], shown());
    EXPECT_FALSE(w->Text_Edit.visible());
    EXPECT_EQ(boxTexts(), boxesThen("向对讲机写入信令参数完毕 ！"));
    const auto expected = encodeFmStation(GetParam().frequency, GetParam().station);
    EXPECT_EQ(Bytes(rig.radio.memory.begin() + 0x3000, rig.radio.memory.begin() + 0x3010),
              Bytes(expected.begin(), expected.end()));
}

TEST_P(FmEditLeftOpen, SaveStoresWhatTheEditorHeld) {
    open();
    edit();
    pressSave("open.chann");
    EXPECT_EQ(stations()[0], shown());
    EXPECT_EQ(boxTexts(), boxesThen("信道参数保存完毕 ！"));
    EXPECT_EQ(read("open.chann"), fileOf(GetParam().frequency, GetParam().station));
}

INSTANTIATE_TEST_SUITE_P(Fm, FmEditLeftOpen, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

// A Write pressed during a read with the editor open over station 1: the busy
// message and nothing else. The editor keeps its text, the cell its own, the
// read completes and nothing is written; once it has, the edit made again
// is committed and written as above.
const EditCase kEditsDuringRead[] = {
    {"Frequency", 1, "99.9", "99.90000", "VDNEW", {}},
    {"FrequencyOutOfRange", 1, "120", "87.50000", "VDNEW", {"接收频率超出范围 ！"}},
};

class FmWriteDuringRead : public FmEditLeftOpen {};

TEST_P(FmWriteDuringRead, ShowsOnlyTheBusyMessage) {
    const EditCase& c = GetParam();
    open();
    w->MSF_Chann.setTextMatrix(1, 1, "95.00000");
    user.click(w->Command_read);
    edit();
    ASSERT_TRUE(w->engine.busy());

    user.click(w->Command_write);
    EXPECT_EQ(boxTexts(), Texts{kBusy});
    EXPECT_TRUE(w->Text_Edit.visible());
    EXPECT_EQ(w->Text_Edit.text(), c.typed);
    EXPECT_EQ(cell(1, 1), "95.00000");

    runUntilIdle();
    EXPECT_EQ(stations()[0], "88.90000|VDNEW");
    EXPECT_EQ(boxTexts(), (Texts{kBusy, "从对讲机中读取数据完毕 ！"}));
    EXPECT_TRUE(rig.radio.framesOf(support::FrameKind::Write).empty());

    rig.boxes.boxes.clear();
    edit();
    user.click(w->Command_write);
    runUntilIdle();
    EXPECT_EQ(stations()[0], shown());
    EXPECT_EQ(boxTexts(), boxesThen("向对讲机写入信令参数完毕 ！"));
    const auto expected = encodeFmStation(c.frequency, c.station);
    EXPECT_EQ(Bytes(rig.radio.memory.begin() + 0x3000, rig.radio.memory.begin() + 0x3010),
              Bytes(expected.begin(), expected.end()));
}

INSTANTIATE_TEST_SUITE_P(Fm, FmWriteDuringRead, ::testing::ValuesIn(kEditsDuringRead),
                         [](const auto& info) { return std::string(info.param.name); });

// A refill between the typing of a refused frequency and the Save: the
// editor is discarded, no message comes, and the file holds the refill.
struct RefillCase {
    const char* name;
    std::function<void(FmCommit&)> refill;
    const char* station;
};

void PrintTo(const RefillCase& c, std::ostream* os) { *os << c.name; }

const RefillCase kRefills[] = {
    {"Clear", [](FmCommit& t) { t.user.click(t.w->Command_Clear); }, "|"},
    {"ReadCompletion",
     [](FmCommit& t) {
         t.user.click(t.w->Command_read);
         t.runUntilIdle();
     },
     "88.90000|VDNEW"},
    {"FileLoad",
     [](FmCommit& t) {
         FileRequest::raise(t.rig.state, RequestKind::ChannelOpen, FileOwner::FM, t.path("one.chann"));
         t.rig.advanceMs(600);
     },
     "101.10000|ONE"},
};

class FmRefill : public FmCommit, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(FmRefill, DiscardsTheOpenEditorBeforeSave) {
    open();
    w->MSF_Chann.setTextMatrix(1, 1, "101.10000");
    w->MSF_Chann.setTextMatrix(1, 2, "ONE");
    pressSave("one.chann");
    w->MSF_Chann.setTextMatrix(1, 1, "95.00000");
    rig.boxes.boxes.clear();

    typeInto(1, 1, "120");
    GetParam().refill(*this);
    EXPECT_FALSE(w->Text_Edit.visible());
    rig.boxes.boxes.clear();
    pressSave("after.chann");
    EXPECT_EQ(stations()[0], GetParam().station);
    EXPECT_EQ(boxTexts(), Texts{"信道参数保存完毕 ！"});
}

INSTANTIATE_TEST_SUITE_P(Fm, FmRefill, ::testing::ValuesIn(kRefills),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fm_test
