// The 5-tone editor against the simulated radio on the virtual clock: the
// read of 0x2400-0x28FF, the write of 0x2000-0x28FF, the long reply, time-outs,
// retries, the busy guard and closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>

#include "editors/signalling/five_tone_codec.h"
#include "frm_5tone_fixture.h"

namespace fivetone_test {
namespace {

using support::FaultKind;
using support::FrameKind;
using Bytes = platform::Bytes;
using Texts = std::vector<std::string>;

// Records each new caption of Label_tr_count and each new value of the progress bar while it is
// visible. A value equal to the one just recorded is skipped, so the lists show changes only.
struct FiveToneTransfer : FiveToneFixture {
    Texts counter;
    std::vector<int> progress;

    frm_5tone& openRecording() {
        auto& f = open();
        f.Label_tr_count.onModelChanged = [this] {
            if (counter.empty() || counter.back() != w->Label_tr_count.caption()) counter.push_back(w->Label_tr_count.caption());
        };
        f.ProgressBar1.onModelChanged = [this] {
            if (w->ProgressBar1.visible() && (progress.empty() || progress.back() != w->ProgressBar1.value()))
                progress.push_back(w->ProgressBar1.value());
        };
        return f;
    }
    std::vector<std::uint16_t> addresses(FrameKind kind) const {
        std::vector<std::uint16_t> out;
        for (const auto& f : rig.radio.framesOf(kind)) out.push_back(f.address);
        return out;
    }
    // Steps 100 ms at a time while the engine is under way, up to ms (60 s by default). One more
    // step follows, so the work done as the engine stops has happened before the checks.
    void runUntilIdle(long ms = 60000) {
        for (long t = 0; t < ms && w->engine.underWay(); t += 100) rig.advanceMs(100);
        rig.advanceMs(100);
    }
    // Copies n bytes starting at address; address + n must stay within the radio's memory.
    Bytes memory(std::uint16_t address, std::size_t n) const {
        return Bytes(rig.radio.memory.begin() + address, rig.radio.memory.begin() + address + n);
    }
};

// For example, addressRun(0x2400, 0x40, 3) gives 0x2400, 0x2440 and 0x2480. Each sum is cast to 16
// bits.
std::vector<std::uint16_t> addressRun(std::uint16_t first, std::uint16_t step, int count) {
    std::vector<std::uint16_t> out;
    for (int k = 0; k < count; ++k) out.push_back(static_cast<std::uint16_t>(first + step * k));
    return out;
}

TEST_F(FiveToneTransfer, ReadFetchesTheSettingsPagesAndFillsTheWindow) {
    // Standard ZVEI1: period 50 ms, group tone B; encode entry 3; decode entry 2
    // with functions; delays and timing bytes.
    rig.radio.memory[0x2400 + 16 * 3] = 5;
    rig.radio.memory[0x2400 + 16 * 3 + 1] = 11;
    const Bytes encode3{7, 7, 7, 7, 7, 1, 2, 255, 255, 255, 15, 15, 15, 15, 15, 9};
    // 0x2520 is the third 16-byte line of page 0x2500, shown as MSF_Encode row 3.
    std::copy(encode3.begin(), encode3.end(), rig.radio.memory.begin() + 0x2520);
    const Bytes delays{10, 150, 0, 5};
    std::copy(delays.begin(), delays.end(), rig.radio.memory.begin() + 0x26F0);
    rig.radio.memory[0x2710 + 15] = 13;
    const Bytes action2{0, 0, 0, 0, 0, 3, 8, 255, 9, 17, 0, 0, 0, 0};
    std::copy(action2.begin(), action2.end(), rig.radio.memory.begin() + 0x2810);
    const Bytes timing{200, 1, 2, 3};
    std::copy(timing.begin(), timing.end(), rig.radio.memory.begin() + 0x28F0);
    rig.radio.longBands = {136, 174, 400, 470};
    rig.radio.longText2 = "091234";

    auto& f = openRecording();
    user.click(f.Command_read);
    EXPECT_EQ(f.Label_tr_count.caption(), "正在与对讲机联络 ！");
    runUntilIdle();

    // There are 20 requests of 0x40 bytes: 20 × 64 = 0x500 bytes, covering 0x2400 to 0x28FF.
    EXPECT_EQ(addresses(FrameKind::ReadRequest), addressRun(0x2400, 0x40, 20));
    // After the leading acknowledgement 0x06 come 0x53, the address 0x2400 as a high byte and a
    // low byte, and the length 0x40.
    EXPECT_EQ(rig.radio.framesOf(FrameKind::ReadRequest)[0].bytes, (Bytes{0x06, 0x53, 0x24, 0x00, 0x40}));
    // Every reply acknowledged at once: the acknowledgement leads the next
    // request, and the last stands alone.
    EXPECT_EQ(rig.radio.framesOf(FrameKind::ReadRequest)[1].bytes, (Bytes{0x06, 0x53, 0x24, 0x40, 0x40}));
    EXPECT_EQ(rig.radio.framesOf(FrameKind::Ack).size(), 1u);
    // RxBlockBuffer rows 2 to 21 hold the 20 replies. Bytes 2 and 3 of each are the address, high
    // byte first; row 3 gives 0x2440.
    for (int r = 2; r <= 21; ++r)
        EXPECT_EQ((f.RxBlockBuffer()[r][2] << 8) | f.RxBlockBuffer()[r][3], 0x2400 + 64 * (r - 2)) << r;

    // The bar starts at 0, then shows n × 100 / 21 for n = 3 to 21: 14 for n = 3 and 100 for n =
    // 21. The labels count the same blocks.
    std::vector<int> bar{0};
    Texts labels{"正在与对讲机联络 ！"};
    for (int n = 3; n <= 21; ++n) {
        bar.push_back(n * 100 / 21);
        labels.push_back("正在读取 " + std::to_string(n) + " 数据块");
    }
    labels.push_back("信令参数读出正常 ！");
    EXPECT_EQ(progress, bar);
    EXPECT_EQ(counter, labels);
    EXPECT_EQ(boxTexts(), (Texts{"从对讲机中读取数据完毕 ！"}));

    EXPECT_EQ(rig.panels[8], " 136-- 174 MHZ");
    EXPECT_EQ(rig.panels[10], " 400-- 470 MHZ");
    EXPECT_EQ(rig.panels[2], "KESTRA");
    EXPECT_EQ(rig.panels[6], "09.12.3.4");
    EXPECT_EQ(rig.panels[4], "240315--000001--KS01");
    // Each stored high value is one above the upper limit shown: 174 is stored as 175, and 470 as
    // 471.
    EXPECT_EQ(rig.state.BandAHigh, 175);
    EXPECT_EQ(rig.state.BandBHigh, 471);
    EXPECT_EQ(rig.state.BandLowMHz, 136);
    EXPECT_EQ(rig.state.BandHighMHz, 175);

    EXPECT_EQ(f.MSF_Chann.textMatrix(4, 0), "ZVEI1");
    EXPECT_EQ(f.MSF_Chann.textMatrix(4, 1), "50");
    EXPECT_EQ(f.MSF_Chann.textMatrix(4, 2), "B");
    EXPECT_EQ(f.MSF_Chann.textMatrix(1, 1), "2550");  // an erased byte reads as it is
    EXPECT_EQ(f.MSF_Encode.textMatrix(3, 1), "77777");
    // Digits 1 and 2, then the erased bytes 255 shown as spaces, padding the text to five
    // characters.
    EXPECT_EQ(f.MSF_Encode.textMatrix(3, 2), "12   ");
    EXPECT_EQ(f.MSF_Encode.textMatrix(3, 3), "FFFFF");
    EXPECT_EQ(f.MSF_Encode.textMatrix(3, 5), "EEA");
    EXPECT_EQ(f.MSF_Encode.textMatrix(1, 5), "");
    EXPECT_EQ((Texts{f.Combo_Enc_ys1.text(), f.Combo_Enc_ys2.text(), f.Combo_enc_ys3.text(), f.Combo_Enc_ys4.text()}),
              (Texts{"100", "1000", "0", "50"}));
    EXPECT_EQ(f.MSF_Decode.textMatrix(2, 1), "NATEL");
    EXPECT_EQ(f.MSF_Decode.textMatrix(2, 3), "3.监听");
    EXPECT_EQ(f.MSF_Decode.textMatrix(2, 5), "8.开机");
    EXPECT_EQ(f.MSF_Decode.textMatrix(2, 7), "");
    // Bytes 8 to 13 of the decode entry at 0x2810 (9, 17, 0, 0, 0, 0) become option row 1.
    EXPECT_EQ(f.DecodeOptionBytes()[1], (editors::signalling::DecodeOptionRow{9, 17, 0, 0, 0, 0}));
    EXPECT_EQ(f.SelectedDecodeIndex(), 0);
    EXPECT_EQ(f.Frame_Dec_xx.caption(), "1 信息码各组编码成功解码后执行操作");
    EXPECT_EQ(f.Combo_Dec_Res_Time.text(), "8000");
    EXPECT_EQ(f.Check_Dec_back.value(), 1);
    EXPECT_EQ(f.Check_Dec_Bcl.value(), 1);
    EXPECT_TRUE(f.Check_Dec_Bcl.enabled());
    EXPECT_TRUE(f.Combo_Dec_Back_Time.enabled());
    EXPECT_EQ(f.Combo_Dec_Back_Time.text(), "800");
    EXPECT_FALSE(f.MSC.portOpen());
}

// Text_Encode is open over a cell when the read completes. The read hides it and shows the blank
// code of an erased radio.
TEST_F(FiveToneTransfer, ACompletedReadDiscardsAnOpenEditor) {
    auto& f = open();
    user.selectTab(f.TabStrip1, 2);
    typeCode(f.MSF_Encode, f.Text_Encode, 1, 1, "99999");
    user.click(f.Command_read);
    runUntilIdle();
    EXPECT_FALSE(f.Text_Encode.visible());
    EXPECT_EQ(f.MSF_Encode.textMatrix(1, 1), "     ");  // as read from an erased radio
    clickCell(f.MSF_Encode, 4, 0);
    // Leaving the blank entry empties it; the old text commits nowhere.
    EXPECT_EQ(f.MSF_Encode.textMatrix(1, 1), "");
}

// There are 144 frames of 16 bytes: 0x900 bytes, from 0x2000 to 0x28FF.
TEST_F(FiveToneTransfer, WriteSendsAllRowsEachAfterTheLastAcknowledgement) {
    auto& f = openRecording();
    user.click(f.Command_write);
    runUntilIdle();
    const auto writes = rig.radio.framesOf(FrameKind::Write);
    ASSERT_EQ(writes.size(), 144u);
    EXPECT_EQ(addresses(FrameKind::Write), addressRun(0x2000, 0x10, 144));
    // Each frame follows the radio's acknowledgement of the one before.
    std::vector<platform::Micros> acks;
    // Collects the time of every 0x06 byte the radio delivered. Write k must not be sent before
    // acknowledgement k − 1.
    for (const auto& b : rig.radio.delivered)
        if (b.byte == 0x06) acks.push_back(b.time);
    ASSERT_GE(acks.size(), 144u);
    for (std::size_t k = 1; k < writes.size(); ++k) EXPECT_GE(writes[k].time, acks[k - 1]) << k;

    // The expected bar records k × 100 / 144 for k = 2 to 143, each time it changes. It ends at
    // 143 × 100 / 144 = 99 and never reaches 100.
    std::vector<int> bar{0};
    for (int k = 2; k <= 143; ++k)
        if (k * 100 / 144 != bar.back()) bar.push_back(k * 100 / 144);
    EXPECT_EQ(progress, bar);
    EXPECT_EQ(progress.back(), 99);
    EXPECT_EQ(f.ProgressBar1.value(), 99);
    EXPECT_EQ(counter[counter.size() - 2], "正在写入  142  数据块");
    EXPECT_EQ(counter.back(), "信令参数写入完毕 ！");
    EXPECT_EQ(boxTexts(), (Texts{"向对讲机写入信令参数完毕 ！"}));
    // The box follows the 144th acknowledgement.
    EXPECT_GE(rig.boxes.boxes[0].time, acks[143]);
    // The tone tables and the defaults arrived.
    EXPECT_EQ(memory(0x2000, 3), (Bytes{189, 100, 173}));
    EXPECT_EQ(memory(0x2400, 3), (Bytes{10, 10, 14}));
    // With no read, the settings start from these default bytes.
    EXPECT_EQ(memory(0x28F0, 4), (Bytes{59, 0, 0, 5}));
}

TEST_F(FiveToneTransfer, ARoundTripChangesOnlyTheEditedBytes) {
    std::mt19937 random(11);
    // The seed is fixed, so the random fill is the same on every run; each value is cut to its low
    // byte.
    for (int a = 0x2000; a < 0x2900; ++a) rig.radio.memory[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(random());
    // Values the window can show and give back unchanged.
    for (int s = 0; s < 15; ++s) {
        const auto line = static_cast<std::size_t>(0x2400 + 16 * s);
        rig.radio.memory[line] = static_cast<std::uint8_t>(2 + s);
        rig.radio.memory[line + 1] = static_cast<std::uint8_t>(s);
        rig.radio.memory[line + 2] = static_cast<std::uint8_t>(15 - s);
    }
    for (int e = 0; e < 15; ++e) {
        for (const int page : {0x2500, 0x2700}) {
            const auto line = static_cast<std::size_t>(page + 16 * e);
            // (e + b) % 16 keeps every code byte in the range 0 to 15.
            for (std::size_t b = 0; b < 15; ++b) rig.radio.memory[line + b] = static_cast<std::uint8_t>((e + b) % 16);
            rig.radio.memory[line + 15] = static_cast<std::uint8_t>(e);
        }
        const auto ack = static_cast<std::size_t>(0x2600 + 16 * e);
        for (std::size_t b = 0; b < 5; ++b) rig.radio.memory[ack + b] = static_cast<std::uint8_t>(b + 3);
        const auto action = static_cast<std::size_t>(0x2800 + 16 * e);
        for (std::size_t b = 0; b < 5; ++b) rig.radio.memory[action + b] = static_cast<std::uint8_t>(b);
        for (std::size_t b = 5; b < 8; ++b) rig.radio.memory[action + b] = static_cast<std::uint8_t>((e + b) % 9);
        for (std::size_t b = 8; b < 14; ++b)
            rig.radio.memory[action + b] = static_cast<std::uint8_t>(b % 2 == 0 ? (e + b) % 16 : (e * b) % 32);
    }
    const Bytes delays{12, 34, 56, 78};
    std::copy(delays.begin(), delays.end(), rig.radio.memory.begin() + 0x26F0);
    const Bytes timing{33, 1, 2, 7};
    std::copy(timing.begin(), timing.end(), rig.radio.memory.begin() + 0x28F0);
    // A snapshot taken before the read; only the five edits may differ from it after the write.
    const auto before = rig.radio.memory;

    auto& f = open();
    user.click(f.Command_read);
    runUntilIdle();
    // Edit a period, a code, a function, an option box and a delay.
    pickIn(f.MSF_Chann, f.Combo_edit, 2, 1, "200");
    clickCell(f.MSF_Chann, 1, 0);
    user.selectTab(f.TabStrip1, 2);
    typeCode(f.MSF_Encode, f.Text_Encode, 5, 2, "ABCDE");
    clickCell(f.MSF_Encode, 5, 0);
    user.pick(f.Combo_Enc_ys2, 3);
    user.selectTab(f.TabStrip1, 3);
    pickIn(f.MSF_Decode, f.Combo_Decode, 7, 5, "6.遥晕");
    clickCell(f.MSF_Decode, 7, 0);
    user.click(f.Check_Kz[1]);
    rig.boxes.boxes.clear();
    user.click(f.Command_write);
    runUntilIdle();
    ASSERT_EQ(boxTexts(), (Texts{"向对讲机写入信令参数完毕 ！"}));

    auto expected = before;
    // The period 200 picked in row 2 is stored as 20.
    expected[0x2410] = 20;
    const Bytes code{10, 11, 12, 13, 14};
    std::copy(code.begin(), code.end(), expected.begin() + 0x2545);
    // Item 3 of Combo_Enc_ys2 becomes the second delay byte.
    expected[0x26F1] = 3;
    expected[0x2866] = 6;
    // Clicking Check_Kz[1] flips the bit of value 4 in byte 0x286A.
    expected[0x286A] = static_cast<std::uint8_t>(expected[0x286A] ^ 4);
    for (int a = 0x2400; a < 0x2900; ++a)
        EXPECT_EQ(rig.radio.memory[static_cast<std::size_t>(a)], expected[static_cast<std::size_t>(a)])
            << std::hex << a;
    // The tone tables are written afresh.
    EXPECT_EQ(memory(0x2000, 3), (Bytes{189, 100, 173}));
    // The last line of the tone-table area goes out as zeros, not as the random fill.
    EXPECT_EQ(memory(0x23F0, 16), Bytes(16, 0));
}

TEST_F(FiveToneTransfer, AReopenedWindowWritesWhatAFreshOneWritesWhateverWasReadBeforeClose) {
    const auto fillArea = [this] {
        std::fill(rig.radio.memory.begin() + 0x2000, rig.radio.memory.begin() + 0x2900, std::uint8_t{0x5A});
    };
    const auto writtenArea = [this] { return memory(0x2000, 0x900); };

    // A window never read writes the bytes no control holds as 0.
    fillArea();
    open();
    user.click(w->Command_write);
    runUntilIdle();
    ASSERT_EQ(boxTexts(), (Texts{"向对讲机写入信令参数完毕 ！"}));
    const Bytes fresh = writtenArea();
    // A window that never read sends 0 for these bytes, even though the radio held 0x5A.
    for (const std::uint16_t a : {0x2403, 0x24F0, 0x260F, 0x280E}) EXPECT_EQ(fresh[a - 0x2000u], 0) << std::hex << a;

    // Another window object: read, so those bytes would go back as read, then Close.
    w.reset();
    rig.boxes.boxes.clear();
    fillArea();
    auto& f = open();
    user.click(f.Command_read);
    runUntilIdle();
    ASSERT_EQ(boxTexts(), (Texts{"从对讲机中读取数据完毕 ！"}));
    f.EncodeImage();
    // Row 64 of the image is 0x2000 + 64 × 16 = 0x2400, so [64][3] is byte 0x2403, kept as read.
    ASSERT_EQ(f.writeImage()[64][3], 0x5A);
    user.click(f.Command_close);
    ASSERT_FALSE(f.isLoaded());

    // Opened again, it writes without reading what a fresh window writes.
    fillArea();
    open();
    // After Close and reopening, the image equals a default-built one, so nothing read earlier is
    // kept.
    EXPECT_EQ(w->writeImage(), editors::signalling::FiveToneAreaImage{});
    user.click(w->Command_write);
    runUntilIdle();
    EXPECT_EQ(rig.boxes.boxes.back().text, "向对讲机写入信令参数完毕 ！");
    const Bytes reopened = writtenArea();
    for (const std::uint16_t a : {0x2403, 0x24F0, 0x260F, 0x280E})
        EXPECT_EQ(reopened[a - 0x2000u], 0) << std::hex << a;
    // All 0x900 bytes match those sent by the fresh window.
    EXPECT_EQ(reopened, fresh);
}

TEST_F(FiveToneTransfer, SilenceGivesFourAttemptsThenTheFailure) {
    // The radio never answers, so each opening ends in a time-out.
    rig.radio.switchedOff = true;
    auto& f = openRecording();
    user.click(f.Command_read);
    runUntilIdle();
    const auto openings = rig.radio.framesOf(FrameKind::Opening);
    ASSERT_EQ(openings.size(), 4u);
    for (std::size_t k = 1; k < openings.size(); ++k) {
        const auto gap = openings[k].time - openings[k - 1].time;
        EXPECT_GE(gap, 4000000);  // 1000 ms time-out and the 3000 ms pause
        EXPECT_LT(gap, 4100000);
    }
    EXPECT_EQ(boxTexts(), (Texts{"与对讲机联络失败 ！"}));
    // The failure leaves the bar showing at 0.
    EXPECT_TRUE(f.ProgressBar1.visible());
    EXPECT_EQ(f.ProgressBar1.value(), 0);
    EXPECT_EQ(f.Label_tr_count.caption(), "与对讲机通讯故障 ！");
    EXPECT_EQ(f.MSF_Encode.textMatrix(1, 1), "12345");  // a failed read changes nothing
}

TEST_F(FiveToneTransfer, ALongReplyWithANonDigitBandByteIsNoReply) {
    // The long reply is refused, so the band values given here must stay as they are.
    rig.radio.longIdentBytes[5] = 0x37;  // the character "7", not the digit value 7
    rig.state.BandLowMHz = 400;
    rig.state.BandHighMHz = 471;
    auto& f = open();
    user.click(f.Command_read);
    runUntilIdle();
    EXPECT_EQ(rig.radio.framesOf(FrameKind::Opening).size(), 4u);
    EXPECT_TRUE(rig.radio.framesOf(FrameKind::ReadRequest).empty());
    EXPECT_EQ(boxTexts(), (Texts{"与对讲机联络失败 ！"}));
    EXPECT_EQ(rig.state.BandLowMHz, 400);
    EXPECT_EQ(rig.state.BandHighMHz, 471);
    // BandAHigh stays at 0 and panel 8 is never set.
    EXPECT_EQ(rig.state.BandAHigh, 0);
    EXPECT_EQ(rig.panels.count(8), 0u);
    EXPECT_EQ(f.MSF_Encode.textMatrix(1, 1), "12345");
}

TEST_F(FiveToneTransfer, ADroppedAcknowledgementSendsEveryRowAgainAsTakenAtWrite) {
    // The acknowledgement of the 60th frame is dropped. The retry then sends all 144 frames,
    // starting again at 0x2000.
    rig.radio.addFault({FaultKind::DropAck, 60});
    auto& f = open();
    user.click(f.Command_write);
    // By 1500 ms the dropped acknowledgement has passed and the engine is still working.
    rig.advanceMs(1500);
    ASSERT_TRUE(f.engine.underWay());
    // An edit after Write reaches neither this write nor its retry.
    user.selectTab(f.TabStrip1, 2);
    user.pick(f.Combo_Enc_ys1, 99);
    runUntilIdle();
    const auto writes = rig.radio.framesOf(FrameKind::Write);
    ASSERT_EQ(writes.size(), 60u + 144u);
    EXPECT_EQ(writes[60].address, 0x2000);
    EXPECT_EQ(writes.back().address, 0x28F0);
    // 0x26F0 holds the delay taken when Write was clicked, not the later pick of item 99.
    EXPECT_EQ(rig.radio.memory[0x26F0], 40);
    EXPECT_EQ(boxTexts(), (Texts{"向对讲机写入信令参数完毕 ！"}));
}

TEST_F(FiveToneTransfer, ACutReplyMidReadRetriesFromTheStart) {
    // The sixth reply is cut. A second opening begins the read again, and it then succeeds.
    rig.radio.addFault({FaultKind::CutReply, 6});
    auto& f = open();
    user.click(f.Command_read);
    runUntilIdle();
    EXPECT_EQ(rig.radio.framesOf(FrameKind::Opening).size(), 2u);
    EXPECT_EQ(boxTexts(), (Texts{"从对讲机中读取数据完毕 ！"}));
    EXPECT_EQ(f.Label_tr_count.caption(), "信令参数读出正常 ！");
}

TEST_F(FiveToneTransfer, APortHeldByAnotherWindowStartsNothing) {
    radiolink::TransferClient otherClient;
    // A TwoTone engine holds the port. Write shows an error in English, and the bar and label stay
    // untouched.
    radiolink::TransferEngine other(rig.link, radiolink::engineParams(radiolink::TransferWindow::TwoTone), otherClient);
    other.OpenCommPort();
    ASSERT_TRUE(other.MSC.portOpen());
    setLanguage(false);
    auto& f = open();
    user.click(f.Command_write);
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    EXPECT_EQ(rig.boxes.boxes[0].text, "Communication Port Open Error ！");
    EXPECT_EQ(rig.boxes.boxes[0].title, "Operate Prompt");
    EXPECT_FALSE(f.engine.underWay());
    EXPECT_FALSE(f.ProgressBar1.visible());
    EXPECT_EQ(f.Label_tr_count.caption(), "");
    // Releases the port held by the other engine.
    other.closePort();
}

TEST_F(FiveToneTransfer, EveryButtonAndTheCloseBoxAreRefusedDuringATransfer) {
    auto& f = open();
    user.click(f.Command_read);
    // 30 ms into the read, the engine is busy. Six button clicks and the close box give seven busy
    // boxes, and the read carries on with a single opening.
    rig.advanceMs(30);
    ASSERT_TRUE(f.engine.busy());
    for (platform::CommandButton* b : {&f.Command_read, &f.Command_write, &f.Command_def, &f.Command_open,
                                       &f.Command_save, &f.Command_close})
        user.click(*b);
    EXPECT_FALSE(user.closeBox(f));
    EXPECT_EQ(boxTexts(), Texts(7, "正在与对讲机进行读写操作 ！"));
    EXPECT_TRUE(f.isLoaded());
    runUntilIdle();
    EXPECT_EQ(rig.radio.framesOf(FrameKind::Opening).size(), 1u);
    EXPECT_EQ(rig.boxes.boxes.back().text, "从对讲机中读取数据完毕 ！");
}

TEST_F(FiveToneTransfer, CloseIsRefusedInTheRetryPause) {
    rig.radio.switchedOff = true;
    auto& f = open();
    user.click(f.Command_write);
    // 1500 ms is past the 1000 ms time-out and inside the 3000 ms pause. The engine is not busy
    // but still under way, so both the button and the box refuse to close.
    rig.advanceMs(1500);
    ASSERT_FALSE(f.engine.busy());
    ASSERT_TRUE(f.engine.underWay());
    user.click(f.Command_close);
    EXPECT_FALSE(user.closeBox(f));
    EXPECT_TRUE(f.isLoaded());
    EXPECT_EQ(boxTexts(), Texts(2, "正在与对讲机进行读写操作 ！"));
    runUntilIdle();
    EXPECT_EQ(rig.boxes.boxes.back().text, "与对讲机联络失败 ！");
    user.click(f.Command_close);
    EXPECT_FALSE(f.isLoaded());
}

// Unloading during a write stops the engine. In the next 20 s the radio receives nothing more, and
// COM1 is left free.
TEST_F(FiveToneTransfer, UnloadingStopsTheTransferAndThePort) {
    auto& f = open();
    user.click(f.Command_write);
    rig.advanceMs(100);
    ASSERT_TRUE(f.MSC.portOpen());
    f.unload();
    EXPECT_FALSE(f.engine.underWay());
    const auto sent = rig.radio.received.size();
    rig.advanceMs(20000);
    EXPECT_EQ(rig.radio.received.size(), sent);
    EXPECT_FALSE(rig.radio.portInUse(1));
}

}  // namespace
}  // namespace fivetone_test
