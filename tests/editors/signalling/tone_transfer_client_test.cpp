// The transfer steps the 2-tone and 5-tone windows share, on a bare window
// with the 2-tone parameters against the simulated radio.
#include "editors/signalling/tone_transfer_client.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/access_values.h"
#include "platform/form.h"
#include "support/test_rig.h"

namespace {

using radiolink::TransferEngine;
using support::FrameKind;

// A bare window that is both the form the engine reports to and its client: the engine member is
// built with *this, so the shared tone-transfer steps set the bar and label below and call
// decodeReadReplies here, and the tests watch all three through their change hooks.
struct ToneWindow : platform::Form, editors::signalling::ToneTransferClient {
    explicit ToneWindow(support::TestRig& rig)
        : Form(rig.services, "tone_window"),
          engine(rig.link, radiolink::engineParams(radiolink::TransferWindow::TwoTone), *this) {
        // The bar starts hidden, so the read test can see beginRead make it visible.
        ProgressBar1.setVisible(false);
    }
    platform::ProgressBar ProgressBar1{*this, "ProgressBar1"};
    platform::Label Label_tr_count{*this, "Label_tr_count"};
    // Declared after the bar and label, so both exist before the engine is built with this window
    // as its client.
    TransferEngine engine;
    std::vector<std::string> events;
    radiolink::ReplyRows decoded{};

    platform::ProgressBar& transferBar() override { return ProgressBar1; }
    platform::Label& transferLabel() override { return Label_tr_count; }
    // Logs the decode step among the bar, label and box events, so its place in that order can be
    // checked. It also copies the reply rows, so a test can see exactly what the decoder was
    // handed.
    void decodeReadReplies(TransferEngine& e) override {
        events.push_back("decode");
        decoded = e.replyRows();
    }
    using ToneTransferClient::resetStatusLine;
    using ToneTransferClient::refuseWhileUnderWay;
};

struct ToneClient : ::testing::Test {
    support::TestRig rig;
    ToneWindow w{rig};

    ToneClient() {
        // The radio answers the band handshake bytes with the long identification form, which is
        // the form these 2-tone transfers are run against.
        rig.radio.setReplyForm(radiolink::kBandHandshakeBytes, support::ReplyForm::LongIdent);
        // Each bar change is logged with its value, plus a hidden mark when the bar is not
        // visible, so a sequence such as "bar 0" followed by a fault label can be checked in
        // order.
        w.ProgressBar1.onModelChanged = [this] {
            w.events.push_back("bar " + std::to_string(w.ProgressBar1.value()) +
                               (w.ProgressBar1.visible() ? "" : " hidden"));
        };
        w.Label_tr_count.onModelChanged = [this] { w.events.push_back("label " + w.Label_tr_count.caption()); };
        // Boxes are logged while they are open, so their place among the bar and label events
        // shows what the user sees before and after dismissing them.
        rig.boxes.whileOpen = [this](const platform::ShownBox& b) {
            w.events.push_back("box " + b.text + " | " + b.title);
        };
    }
    // The events from the first one starting with `prefix`.
    std::vector<std::string> from(const std::string& prefix) const {
        // rfind(prefix, 0) == 0 is a starts-with test. The function returns an empty list when no
        // event has the prefix.
        for (std::size_t i = 0; i < w.events.size(); ++i)
            if (w.events[i].rfind(prefix, 0) == 0) return {w.events.begin() + static_cast<long>(i), w.events.end()};
        return {};
    }
    std::vector<std::string> labelsStarting(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& e : w.events)
            if (e.rfind("label " + prefix, 0) == 0) out.push_back(e.substr(6));
        return out;
    }
    std::vector<int> barValuesWhile(const std::string& labelPrefix) const {
        // The bar value set next to each progress label.
        std::vector<int> out;
        // Starts at 1 because each match pairs a label with the event just before it. A label that
        // does not directly follow a bar event gives no value.
        for (std::size_t i = 1; i < w.events.size(); ++i)
            if (w.events[i].rfind("label " + labelPrefix, 0) == 0 && w.events[i - 1].rfind("bar ", 0) == 0)
                out.push_back(std::stoi(w.events[i - 1].substr(4)));
        return out;
    }
};

TEST_F(ToneClient, ReadShowsEachBlockThenDecodesAndCompletesInOrder) {
    // Byte n holds n*7 truncated to a byte, so each byte's place in the reply rows can be checked.
    for (int n = 0; n < 0x300; ++n) rig.radio.memory[0x2D00 + n] = static_cast<std::uint8_t>(n * 7);
    w.engine.beginRead();
    EXPECT_EQ(w.Label_tr_count.caption(), "正在与对讲机联络 ！");
    EXPECT_TRUE(w.ProgressBar1.visible());
    rig.advanceMs(20000);

    std::vector<std::uint16_t> requests;
    for (const auto& f : rig.radio.framesOf(FrameKind::ReadRequest)) requests.push_back(f.address);
    std::vector<std::uint16_t> expected;
    for (int n = 0; n < 12; ++n) expected.push_back(static_cast<std::uint16_t>(0x2D00 + 64 * n));
    // 0x300 bytes in 64-byte blocks make 12 requests, from 0x2D00 to 0x2EC0.
    EXPECT_EQ(requests, expected);

    std::vector<std::string> labels;
    for (int b = 3; b <= 13; ++b) labels.push_back("正在读取 " + std::to_string(b) + " 数据块");
    EXPECT_EQ(labelsStarting("正在读取"), labels);
    // Label number b comes with bar b*100/13 rounded down: 3 gives 23, 4 gives 30 and 13 gives
    // 100. The area's twelve replies fill rows 2 to 13.
    EXPECT_EQ(barValuesWhile("正在读取"), (std::vector<int>{23, 30, 38, 46, 53, 61, 69, 76, 84, 92, 100}));
    // On a read, completion runs decode first, then sets the bar to 100, then shows the success
    // label and finally the box.
    EXPECT_EQ(from("decode"), (std::vector<std::string>{"decode", "bar 100", "label 信令参数读出正常 ！",
                                                        "box 从对讲机中读取数据完毕 ！ | 操作提示"}));
    // The decoder saw the whole area in rows 2 to 13.
    for (int n = 0; n < 0x300; ++n) ASSERT_EQ(w.decoded[2 + n / 64][5 + n % 64], static_cast<std::uint8_t>(n * 7)) << n;
    // Once the box is handled, the port is closed and nothing is under way.
    EXPECT_FALSE(w.engine.MSC.portOpen());
    EXPECT_FALSE(w.engine.underWay());
}

TEST_F(ToneClient, WriteSendsFortyEightFramesAndKeepsTheBarAtNinetySeven) {
    radiolink::BlockRows rows{};
    // Row r holds r+1 in every byte, so radio byte n must read n/16+1.
    for (int r = 0; r < 48; ++r) rows[r].fill(static_cast<std::uint8_t>(r + 1));
    w.engine.beginWrite(rows);
    rig.advanceMs(30000);

    const auto frames = rig.radio.framesOf(FrameKind::Write);
    ASSERT_EQ(frames.size(), 48u);
    EXPECT_EQ(frames.front().address, 0x2D00);
    EXPECT_EQ(frames.back().address, 0x2FF0);
    for (int n = 0; n < 0x300; ++n) ASSERT_EQ(rig.radio.memory[0x2D00 + n], n / 16 + 1) << n;

    std::vector<std::string> labels;
    std::vector<int> bars;
    // Frame k, counted from 1, shows label k-1 and bar k*100/48 rounded down. Only 47 steps are
    // shown, so the bar never reaches 100: 1 gives 2 and 47 gives 97.
    for (int k = 1; k <= 47; ++k) {
        labels.push_back("正在写入  " + std::to_string(k - 1) + "  数据块");
        bars.push_back(k * 100 / 48);
    }
    EXPECT_EQ(labelsStarting("正在写入"), labels);
    EXPECT_EQ(barValuesWhile("正在写入"), bars);
    EXPECT_EQ(bars.front(), 2);
    EXPECT_EQ(bars.back(), 97);
    // On a write the box comes before the completion label, which is the reverse of a read.
    EXPECT_EQ(from("box"),
              (std::vector<std::string>{"box 向对讲机写入信令参数完毕 ！ | 操作提示", "label 信令参数写入完毕 ！"}));
    EXPECT_EQ(w.ProgressBar1.value(), 97);
    EXPECT_FALSE(w.engine.MSC.portOpen());
}

TEST_F(ToneClient, SilentRadioGivesTheFailureBoxAfterFourAttemptsThenBarZeroAndTheFaultText) {
    rig.radio.switchedOff = true;
    w.engine.beginRead();
    rig.advanceMs(30000);
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    // With the radio silent, four attempts pass before the box appears, at 16060 ms on the
    // scheduler clock.
    EXPECT_EQ(rig.boxes.boxes[0].time, platform::msToMicros(16060));
    EXPECT_EQ(rig.radio.framesOf(FrameKind::Opening).size(), 4u);
    // After the failure box the bar drops to 0 but stays visible, and the fault text follows it.
    EXPECT_EQ(from("box"),
              (std::vector<std::string>{"box 与对讲机联络失败 ！ | 操作提示", "bar 0", "label 与对讲机通讯故障 ！"}));
    EXPECT_TRUE(w.ProgressBar1.visible());
    EXPECT_FALSE(w.engine.underWay());
}

struct EnglishCase {
    const char* name;
    bool silent;
    bool write;
    std::vector<std::string> tail;  // from the first box on
};

TEST_F(ToneClient, EnglishTextsAndTitles) {
    const std::vector<EnglishCase> cases{
        {"read", false, false, {"box Complete reading the data from transceiver. | Operate Prompt"}},
        {"write",
         false,
         true,
         {"box Complete writing Signal parameters to the transceiver. | Operate Prompt",
          "label Complete writing Signal parameters "}},
        {"failure",
         true,
         false,
         {"box Fail connect with transceiver. | Operate prompt", "bar 0", "label Communication fault."}},
    };
    // Each case gets a fresh rig and window, so events and boxes from one case cannot reach the
    // next.
    for (const auto& c : cases) {
        support::TestRig r;
        r.state.LanguageChinese = false;
        r.radio.setReplyForm(radiolink::kBandHandshakeBytes, support::ReplyForm::LongIdent);
        r.radio.switchedOff = c.silent;
        ToneWindow win(r);
        std::vector<std::string> events;
        win.ProgressBar1.onModelChanged = [&] { events.push_back("bar " + std::to_string(win.ProgressBar1.value())); };
        win.Label_tr_count.onModelChanged = [&] { events.push_back("label " + win.Label_tr_count.caption()); };
        r.boxes.whileOpen = [&](const platform::ShownBox& b) { events.push_back("box " + b.text + " | " + b.title); };
        if (c.write)
            win.engine.beginWrite(radiolink::BlockRows{});
        else
            win.engine.beginRead();
        // The connecting text is set as soon as the transfer begins, before any time passes.
        EXPECT_EQ(win.Label_tr_count.caption(), "Connecting with transceiver. ") << c.name;
        r.advanceMs(30000);
        std::vector<std::string> tail;
        for (std::size_t i = 0; i < events.size(); ++i)
            if (events[i].rfind("box", 0) == 0) {
                tail.assign(events.begin() + static_cast<long>(i), events.end());
                break;
            }
        EXPECT_EQ(tail, c.tail) << c.name;
        // The window's own event list gets only decode entries here, because in this test the
        // local hooks log bars, labels and boxes instead.
        if (!c.silent && !c.write) {
            EXPECT_EQ(win.Label_tr_count.caption(), "Read Signal parameters in gear. ");
            EXPECT_EQ(win.events, std::vector<std::string>{"decode"});
        }
    }
}

TEST_F(ToneClient, CloseIsRefusedThroughoutTheTransferItsRetryPauseIncluded) {
    // Only the first attempt goes unanswered; the retry then succeeds.
    rig.radio.addFault({support::FaultKind::Silence, 1});
    w.engine.beginWrite(radiolink::BlockRows{});
    rig.advanceMs(500);
    ASSERT_TRUE(w.engine.busy());
    // A close is refused while an attempt is in flight.
    EXPECT_TRUE(w.refuseWhileUnderWay(w.engine));
    rig.advanceMs(1500);  // the first attempt timed out at 1015 ms: in the pause
    ASSERT_FALSE(w.engine.busy());
    // The close is still refused with nothing busy, because the transfer stays under way until its
    // retry has ended.
    EXPECT_TRUE(w.refuseWhileUnderWay(w.engine));
    ASSERT_EQ(rig.boxes.boxes.size(), 2u);
    for (const auto& b : rig.boxes.boxes) {
        EXPECT_EQ(b.text, "正在与对讲机进行读写操作 ！");
        EXPECT_EQ(b.title, "操作提示");
    }
    rig.advanceMs(30000);  // the retry completes the write
    EXPECT_EQ(rig.radio.framesOf(FrameKind::Write).size(), 48u);
    // After completion the close goes through, and no busy box is added.
    EXPECT_FALSE(w.refuseWhileUnderWay(w.engine));
    EXPECT_EQ(rig.boxes.boxes.size(), 3u);  // the completion box only
}

TEST_F(ToneClient, ClearingTheDisplayHidesTheBarAtZeroAndEmptiesTheStatusLine) {
    // The bar is set to 61 and the caption to "x" first, so the reset has visible values to clear.
    w.setProgress(61);
    w.setCounterText("x");
    w.resetStatusLine();
    EXPECT_FALSE(w.ProgressBar1.visible());
    EXPECT_EQ(w.ProgressBar1.value(), 0);
    EXPECT_EQ(w.Label_tr_count.caption(), "");
}

}  // namespace
