// The DTMF and 2-tone editors open side by side: whatever the DTMF editor
// does while the 2-tone editor reads or writes (opening, Default, grid edits
// that encode it at once) never reaches what the 2-tone transfer receives,
// decodes or sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/file_dialog.h"
#include "editors/signalling/frm_dtmf.h"
#include "frm_2tone_fixture.h"

namespace two_tone_test {
namespace {

using editors::signalling::frm_dtmf;
using editors::signalling::TwoToneImage;
using support::FrameKind;

constexpr int kTwoToneStart = 0x2D00;
constexpr int kTwoToneEnd = 0x3000;  // one past the area
constexpr int kDtmfStart = 0x0B00;
constexpr int kDtmfEnd = 0x0CD0;

struct SignallingIsolation : ::testing::Test, TwoToneWorld {
    common::FileDialogs dialogs{rig.services, rig.state};
    std::unique_ptr<frm_dtmf> dtmf;

    SignallingIsolation() { rig.services.clockSeconds = [] { return 37; }; }

    frm_dtmf& openDtmf() {
        if (!dtmf) dtmf = std::make_unique<frm_dtmf>(rig.services, rig.state, rig.link, dialogs);
        dtmf->load();
        return *dtmf;
    }
    // A DTMF grid edit as a person makes it: type into a code cell, then
    // leave it, which encodes the DTMF window at once.
    void editDtmfCell(int row, const std::string& code) {
        user.clickCell(dtmf->MSF_Encode, row, 1);
        user.selectAll(dtmf->Text_Encode);
        user.key(dtmf->Text_Encode, platform::keys::Delete);
        user.type(dtmf->Text_Encode, code);
        user.clickCell(dtmf->MSF_Encode, row == 15 ? 1 : row + 1, 1);
    }
    // Codes, timings, decoders and tones away from the defaults.
    void editTwoTone() {
        typeEncode(3, 1, "1234");
        typeEncode(3, 2, "2345.5");
        typeEncode(12, 1, "700");
        user.clickCell(w->MSF_Encode, 12, 0);
        user.pick(w->Combo_Enc_ys2, 40);
        user.selectTab(w->TabStrip1, 2);
        pickDecode(6, 1, "C-B");
        pickDecode(6, 3, "16");
        user.clickCell(w->MSF_Decode, 6, 0);
        typeBox(w->Text_B, "1800");
        user.focus(w->Text_A);
        user.selectTab(w->TabStrip1, 1);
    }
    void putArea(const TwoToneImage& image) {
        for (int n = 0; n < 48 * 16; ++n) rig.radio.memory[kTwoToneStart + n] = image[n / 16][n % 16];
    }
    TwoToneImage radioArea() const {
        TwoToneImage out{};
        for (int n = 0; n < 48 * 16; ++n) out[n / 16][n % 16] = rig.radio.memory[kTwoToneStart + n];
        return out;
    }
    std::vector<std::uint8_t> radioBytes(int from, int to) const {
        return {rig.radio.memory.begin() + from, rig.radio.memory.begin() + to};
    }
    // Runs the 2-tone transfer a pacer tick at a time, doing `meddle`
    // between the ticks.
    template <class F>
    void runTwoToneWith(F meddle) {
        for (long t = 0; t < 60000 && w->engine.underWay(); t += 15) {
            rig.advanceMs(15);
            if (w->engine.busy()) meddle();
        }
        rig.advanceMs(100);
    }
};

TEST_F(SignallingIsolation, OpeningDtmfAndItsDefaultDuringATwoToneReadChangeNothingItReads) {
    auto& tone = open();
    editTwoTone();
    putArea(tone.EncodeImage());
    user.click(tone.Command_def);

    // What an undisturbed read gives.
    user.click(tone.Command_read);
    runUntilIdle();
    const Texts undisturbed = snapshot();
    const auto undisturbedTones = tone.decodeToneTable();
    const radiolink::ReplyRows undisturbedRows = tone.RxBlockBuffer();
    ASSERT_EQ(enc(3, 1), "1234.0");  // the area holds the edited window
    user.click(tone.Command_def);
    rig.boxes.boxes.clear();

    user.click(tone.Command_read);
    rig.advanceMs(20);
    ASSERT_TRUE(tone.engine.busy());
    auto& f = openDtmf();  // its defaults clear reply rows 0 to 65
    int defaults = 0;
    runTwoToneWith([&] {
        user.click(f.Command_def);
        ++defaults;
    });
    ASSERT_GT(defaults, 5);

    EXPECT_EQ(boxTexts(), Texts{"从对讲机中读取数据完毕 ！"});
    EXPECT_EQ(snapshot(), undisturbed);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(tone.decodeToneTable()[i], undisturbedTones[i]) << i;
    EXPECT_EQ(tone.RxBlockBuffer(), undisturbedRows);
}

TEST_F(SignallingIsolation, DtmfGridEditsDuringATwoToneWriteChangeNothingItWrites) {
    auto& tone = open();
    editTwoTone();
    const TwoToneImage expected = tone.EncodeImage();
    const auto dtmfAreaBefore = radioBytes(kDtmfStart, kDtmfEnd);
    auto& f = openDtmf();

    user.click(tone.Command_write);
    int edits = 0;
    runTwoToneWith([&] {
        editDtmfCell(1 + edits % 15, std::to_string(10000 + 7 * edits).substr(0, 5));
        ++edits;
    });
    ASSERT_GT(edits, 20);
    ASSERT_EQ(f.WriteImage()[0][0], 1);  // the DTMF grid was encoded meanwhile

    EXPECT_EQ(boxTexts(), Texts{"向对讲机写入信令参数完毕 ！"});
    EXPECT_EQ(radioArea(), expected);
    const auto frames = rig.radio.framesOf(FrameKind::Write);
    EXPECT_EQ(frames.size(), 48u);
    for (const auto& frame : frames) {
        EXPECT_GE(frame.address, kTwoToneStart);
        EXPECT_LT(frame.address, kTwoToneEnd);
    }
    EXPECT_EQ(radioBytes(kDtmfStart, kDtmfEnd), dtmfAreaBefore);
    EXPECT_EQ(tone.writeImage(), expected);
}

}  // namespace
}  // namespace two_tone_test
