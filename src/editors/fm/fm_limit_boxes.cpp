// The FM editor's four band-limit boxes: a length check on every change, a
// range and order check when a box is left, and whether the limits may be
// written to the radio.
#include "editors/fm/frm_fm.h"
#include "platform/vb_text.h"

namespace editors::fm {

// The table is built again on each call and points at this window's boxes. Its order (A lower, A
// upper, B lower, B upper) is also the order of limitTexts and setLimitTexts and the index each
// LostFocus handler picks, so all of them must change together.
std::array<frm_FM::LimitBox, kLimitBoxes> frm_FM::limitBoxes() {
    return {{
        {&Text_pvfo1_A, &Text_pvfo2_A, true, true, " A 段下限频率超出范围 ！",
         "Over the range of A band lower limit frequency ."},
        {&Text_pvfo2_A, &Text_pvfo1_A, true, false, " A 段上限频率超出范围 ！",
         "Over the range of A band upper limit frequency ."},
        {&Text_pvfo1_B, &Text_pvfo2_B, false, true, " B 段下限频率超出范围 ！",
         "Over the range of B band lower limit frequency ."},
        {&Text_pvfo2_B, &Text_pvfo1_B, false, false, " B 段上限频率超出范围 ！",
         "Over the range of B band upper limit frequency ."},
    }};
}

std::array<std::string, kLimitBoxes> frm_FM::limitTexts() const {
    return {Text_pvfo1_A.text(), Text_pvfo2_A.text(), Text_pvfo1_B.text(), Text_pvfo2_B.text()};
}

void frm_FM::setLimitTexts(const std::array<std::string, kLimitBoxes>& texts) {
    const auto boxes = limitBoxes();
    for (std::size_t b = 0; b < boxes.size(); ++b) boxes[b].box->setText(texts[b]);
}

// The shared upper limits are kept plus one: Hi is the reported limit.
double frm_FM::bandLow(bool bandA) const { return bandA ? state_.BandALow : state_.BandBLow; }
// If the shared BandAHigh holds 521, Hi is 520. That is the upper bound the checks test and the
// value Form_Load puts in the box.
double frm_FM::bandHigh(bool bandA) const { return (bandA ? state_.BandAHigh : state_.BandBHigh) - 1; }

// Only the length is judged here. A trimmed text of up to 9 characters returns at once. A longer
// one shows the band's Lo to Hi range and puts focus back in the box, and the text is left as
// typed.
void frm_FM::lengthCheck(platform::TextBox& box, bool bandA) {
    if (platform::Len(platform::Trim(box.text())) <= 9) return;
    const std::string lo = FormatMHz(platform::CStr(bandLow(bandA)));
    const std::string hi = FormatMHz(platform::CStr(bandHigh(bandA)));
    const std::string band = bandA ? "A" : "B";
    message(band + " 段频率的有效范围从 " + lo + "MHZ 到 " + hi + "MHZ   ",
            "The availability range of  " + band + " band frequency is from  " + lo + "MHZ to " + hi + "MHZ   ");
    box.setFocus();
}

// This runs when a box is left. A value outside Lo to Hi, or one that crosses its partner box, is
// replaced by the box's own limit. With Lo 400 and Hi 470, a lower box holding 480 becomes 400,
// and so does a lower box of 450 against an upper box of 440.
void frm_FM::rangeCheck(const LimitBox& b) {
    const double lo = bandLow(b.bandA);
    const double hi = bandHigh(b.bandA);
    const std::string limit = platform::CStr(b.lower ? lo : hi);
    const double value = platform::Val(b.box->text());
    const double other = platform::Val(b.partner->text());
    if (value < lo || value > hi) {
        message(b.rangeZh, b.rangeEn);
        b.box->setText(limit);
    } else if (b.lower ? other < value : other > value) {
        if (b.lower)
            message("下限频率不可大于上限频率！", "The lower limit frequency can not bigger than the upper limit .");
        else
            message("上限频率不可小于下限频率！", "The upper limit frequency can not small than the upper limit .");
        b.box->setText(limit);
    }
    // Formatting runs on every path, so an accepted value is rewritten in the same MHz form as a
    // reset one.
    b.box->setText(FormatMHz(b.box->text()));
}

void frm_FM::Text_pvfo1_A_Change() { lengthCheck(Text_pvfo1_A, true); }
void frm_FM::Text_pvfo2_A_Change() { lengthCheck(Text_pvfo2_A, true); }
void frm_FM::Text_pvfo1_B_Change() { lengthCheck(Text_pvfo1_B, false); }
void frm_FM::Text_pvfo2_B_Change() { lengthCheck(Text_pvfo2_B, false); }
void frm_FM::Text_pvfo1_A_LostFocus() { rangeCheck(limitBoxes()[0]); }
void frm_FM::Text_pvfo2_A_LostFocus() { rangeCheck(limitBoxes()[1]); }
void frm_FM::Text_pvfo1_B_LostFocus() { rangeCheck(limitBoxes()[2]); }
void frm_FM::Text_pvfo2_B_LostFocus() { rangeCheck(limitBoxes()[3]); }

// The tests run in a fixed order. The read flag comes first, then each box in limitBoxes order,
// and the first box that fails shows its own range message and ends the test.
bool frm_FM::limitsWritable() {
    // Limits this window has not read would overwrite the radio's own.
    if (!v.limitBlockRead) {
        message("请先读取对讲机的频段范围 ！", "Please read the band limits from the transceiver first.");
        return false;
    }
    for (const LimitBox& b : limitBoxes()) {
        // A blank box fails before boxLimit is asked about its text.
        if (platform::Trim(b.box->text()).empty() || !boxLimit(b.box->text())) {
            message(b.rangeZh, b.rangeEn);
            return false;
        }
    }
    return true;
}

}  // namespace editors::fm
