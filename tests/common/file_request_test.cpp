/*
 * Tests FileRequest, which passes a file name picked in a dialog to the editor that showed it,
 * using flags and ChosenFileName in a SharedState. raise stores a name for a request kind and an
 * owner, writes ChosenFileName and sets that kind's flag. take returns the name only to the
 * matching owner, and only when that owner is not busy. It lowers the flag once no request of that
 * kind is left. pending reports a waiting request, and poll handles the open and save kinds of one
 * pair in a fixed order through the load and save callbacks it is given. Requests are kept per
 * owner, so a later dialog with the same kind does not redirect an earlier one, and a request
 * waits while a message box is open.
 */
#include "common/file_request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/shared_state.h"
#include "platform/message_box.h"

namespace common {
namespace {

using K = RequestKind;
using O = FileOwner;

// Each kind is raised in a fresh state. The four flags are then added up as integers, so a total
// of 1 together with the kind's own flag being true shows that raise sets that flag and no other.
TEST(FileRequestTest, RaiseSetsTheNameAndTheFlagOfItsKindOnly) {
    struct Case {
        K kind;
        // A pointer to a bool member, read with .* so that one loop checks a different flag for
        // each case.
        bool SharedState::*flag;
    };
    const Case cases[] = {
        {K::SettingsOpen, &SharedState::SettingsOpenRequest},
        {K::SettingsSave, &SharedState::SettingsSaveRequest},
        {K::ChannelOpen, &SharedState::ChannelOpenRequest},
        {K::ChannelSave, &SharedState::ChannelSaveRequest},
    };
    for (const auto& c : cases) {
        SharedState s;
        FileRequest::raise(s, c.kind, O::Option, "a.menu");
        EXPECT_EQ(s.ChosenFileName, "a.menu");
        // Each bool counts as 0 or 1. Raising ChannelOpen, for example, gives 0 + 0 + 1 + 0 = 1.
        const int raised = s.SettingsOpenRequest + s.SettingsSaveRequest + s.ChannelOpenRequest + s.ChannelSaveRequest;
        EXPECT_EQ(raised, 1);
        EXPECT_TRUE(s.*c.flag);
        // flag(s, kind) must read the same member that the table points to for that kind.
        EXPECT_TRUE(FileRequest::flag(s, c.kind));
    }
}

TEST(FileRequestTest, OnlyTheEditorThatShowedTheDialogTakesTheRequest) {
    SharedState s;
    FileRequest::raise(s, K::SettingsOpen, O::Option, "set.menu");
    // Every other editor watching the settings pair polls first and leaves it.
    for (O other : {O::Dtmf, O::TwoTone, O::FiveTone, O::AdjMod, O::AdjTune}) {
        // The last argument is the asking editor's busy state. A foreign owner gets an empty
        // optional even when idle, and the flag stays raised for the owner.
        EXPECT_FALSE(FileRequest::take(s, K::SettingsOpen, other, false).has_value());
        EXPECT_TRUE(s.SettingsOpenRequest);
    }
    // The owner gets the name back, and the flag drops because no request of this kind is left.
    EXPECT_EQ(FileRequest::take(s, K::SettingsOpen, O::Option, false), "set.menu");
    EXPECT_FALSE(s.SettingsOpenRequest);
    // Taken once only.
    EXPECT_FALSE(FileRequest::take(s, K::SettingsOpen, O::Option, false).has_value());
}

// AdjTxp and FM ask with the same ChannelOpen kind but are refused, because the request belongs to
// Chann.
TEST(FileRequestTest, AChannelFileRequestIsNeverTakenAsAnAlignmentTable) {
    SharedState s;
    FileRequest::raise(s, K::ChannelOpen, O::Chann, "radio.chann");
    EXPECT_FALSE(FileRequest::take(s, K::ChannelOpen, O::AdjTxp, false).has_value());
    EXPECT_FALSE(FileRequest::take(s, K::ChannelOpen, O::FM, false).has_value());
    EXPECT_EQ(FileRequest::take(s, K::ChannelOpen, O::Chann, false), "radio.chann");
}

// Passing true as the busy state makes take return nothing on every tick, while the flag and
// pending both still report the request. The first idle take gets the name.
TEST(FileRequestTest, ARequestForABusyEditorWaitsUntilItIsIdle) {
    SharedState s;
    FileRequest::raise(s, K::ChannelSave, O::Chann, "out.chann");
    for (int tick = 0; tick < 3; ++tick) {
        EXPECT_FALSE(FileRequest::take(s, K::ChannelSave, O::Chann, true).has_value());
        EXPECT_TRUE(s.ChannelSaveRequest);
        EXPECT_TRUE(FileRequest::pending(s, K::ChannelSave, O::Chann));
    }
    EXPECT_EQ(FileRequest::take(s, K::ChannelSave, O::Chann, false), "out.chann");
    EXPECT_FALSE(s.ChannelSaveRequest);
}

TEST(FileRequestTest, ARequestWaitsWhileAMessageBoxIsOpen) {
    platform::Scheduler scheduler;
    platform::RecordingMessageBoxes boxes(scheduler);
    SharedState s;
    // FileRequest reads this pointer to learn whether a box is open, so the recorder must be
    // attached before any poll.
    s.fileRequests.boxes = &boxes;
    FileRequest::raise(s, K::ChannelOpen, O::Chann, "a.chann");
    std::vector<std::string> loaded;
    // Only a load callback is passed; nothing on the save side is raised in this test.
    const auto poll = [&] {
        FileRequest::poll(
            s, RequestPair::Channel, O::Chann, false, [&](const std::string& n) { loaded.push_back(n); }, nullptr);
    };
    // Nested boxes: the request waits until the outer one has closed too.
    boxes.whileOpen = [&](const platform::ShownBox& box) {
        // The hook runs for each shown box. For the outer box it first opens the inner one, so
        // every poll made from the hook runs while at least one box is still open.
        if (box.text == "outer") boxes.show("inner", "", platform::MsgIcon::Exclamation);
        poll();
    };
    boxes.show("outer", "", platform::MsgIcon::Exclamation);
    EXPECT_TRUE(loaded.empty());
    EXPECT_TRUE(s.ChannelOpenRequest);
    // show returns only after every box it opened has closed, so the next poll is the first one
    // made with no box open.
    EXPECT_EQ(boxes.openBoxes(), 0);
    poll();
    EXPECT_EQ(loaded, std::vector<std::string>{"a.chann"});
}

TEST(FileRequestTest, ASecondDialogDoesNotRedirectTheFirstRequest) {
    SharedState s;
    // Channel editor confirms a save; before its poll, the alignment editor's
    // save dialog raises the same flag with another name.
    FileRequest::raise(s, K::ChannelSave, O::Chann, "first.chann");
    FileRequest::raise(s, K::ChannelSave, O::AdjTxp, "second.adj");
    // ChosenFileName holds the name from the latest raise, whoever the owner was.
    EXPECT_EQ(s.ChosenFileName, "second.adj");

    // Each owner still takes its own name. The flag stays up after the first take because the
    // other owner's request is still waiting.
    EXPECT_EQ(FileRequest::take(s, K::ChannelSave, O::Chann, false), "first.chann");
    // The alignment editor's request still waits, so the flag stays raised.
    EXPECT_TRUE(s.ChannelSaveRequest);
    EXPECT_EQ(FileRequest::take(s, K::ChannelSave, O::AdjTxp, false), "second.adj");
    EXPECT_FALSE(s.ChannelSaveRequest);
}

TEST(FileRequestTest, TheSameEditorConfirmingAgainReplacesItsName) {
    SharedState s;
    FileRequest::raise(s, K::ChannelOpen, O::FM, "old.chann");
    // A second raise by the same owner replaces its stored name instead of queuing a second
    // request, so only one take succeeds.
    FileRequest::raise(s, K::ChannelOpen, O::FM, "new.chann");
    EXPECT_EQ(FileRequest::take(s, K::ChannelOpen, O::FM, false), "new.chann");
    EXPECT_FALSE(FileRequest::take(s, K::ChannelOpen, O::FM, false).has_value());
    EXPECT_FALSE(s.ChannelOpenRequest);
}

// The Option raise wrote theirs.menu into ChosenFileName. take writes the taken name back, so code
// that reads ChosenFileName after a take sees its own file.
TEST(FileRequestTest, TakingPutsTheRequestsOwnNameIntoChosenFileName) {
    SharedState s;
    FileRequest::raise(s, K::SettingsSave, O::Dtmf, "mine.sig");
    FileRequest::raise(s, K::SettingsSave, O::Option, "theirs.menu");
    ASSERT_EQ(FileRequest::take(s, K::SettingsSave, O::Dtmf, false), "mine.sig");
    EXPECT_EQ(s.ChosenFileName, "mine.sig");
}

TEST(FileRequestTest, PollLoadsBeforeItSavesInTheSameTick) {
    struct Case {
        RequestPair pair;
        K open;
        K save;
    };
    for (const Case& c : {Case{RequestPair::Settings, K::SettingsOpen, K::SettingsSave},
                          Case{RequestPair::Channel, K::ChannelOpen, K::ChannelSave}}) {
        SharedState s;
        // Raised save first: the order of the tick does not follow the order of raising.
        FileRequest::raise(s, c.save, O::Dtmf, "b.sig");
        FileRequest::raise(s, c.open, O::Dtmf, "a.sig");
        std::vector<std::string> done;
        FileRequest::poll(
            s, c.pair, O::Dtmf, false,
            [&](const std::string& n) {
                // The open flag is cleared before the load runs.
                EXPECT_FALSE(FileRequest::flag(s, c.open));
                done.push_back("load " + n);
            },
            [&](const std::string& n) {
                EXPECT_FALSE(FileRequest::flag(s, c.save));
                done.push_back("save " + n);
            });
        EXPECT_EQ(done, (std::vector<std::string>{"load a.sig", "save b.sig"}));
    }
}

// Three polls must be no-ops: the owner marked busy, a foreign owner, and the right owner on the
// wrong pair. The flags stay up until an idle, matching poll runs both callbacks, giving two
// calls.
TEST(FileRequestTest, PollOfABusyOrForeignEditorDoesNothing) {
    SharedState s;
    FileRequest::raise(s, K::ChannelOpen, O::Chann, "a.chann");
    FileRequest::raise(s, K::ChannelSave, O::Chann, "b.chann");
    int calls = 0;
    auto count = [&](const std::string&) { ++calls; };
    FileRequest::poll(s, RequestPair::Channel, O::Chann, true, count, count);
    FileRequest::poll(s, RequestPair::Channel, O::AdjTxp, false, count, count);
    FileRequest::poll(s, RequestPair::Settings, O::Chann, false, count, count);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(s.ChannelOpenRequest);
    EXPECT_TRUE(s.ChannelSaveRequest);
    FileRequest::poll(s, RequestPair::Channel, O::Chann, false, count, count);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace common
