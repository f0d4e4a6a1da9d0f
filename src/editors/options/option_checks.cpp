/*
 * Turns the texts typed into the settings windows into verdicts without touching any control. Each
 * check reads values with the platform's Val and returns the message to show and any replacement
 * texts; the limit check also names the box to refocus. checkText maps a CheckMessage to its
 * prompt through a fixed table. Frequencies that pass are rewritten onto a 250 Hz grid by
 * rewriteFrequency. checkFrequency then tests the rewritten value against the bounds again,
 * because rounding can push it past the upper limit.
 */
#include "editors/options/option_checks.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/vb_text.h"

namespace editors::options {

namespace {

using platform::Val;

// Pairs a message with its prompt. kMessages has one row per message with shared wording, so None
// and PwdRange have no row.
struct MessageRow {
    CheckMessage message;
    PromptText text;
};

constexpr std::array<MessageRow, 11> kMessages{{
    {CheckMessage::Count, {"信道数在 1 - 128 之间选择", "Channel select from 1 to 128 ."}},
    {CheckMessage::Freq, {"当前工作频率超出范围 ！", "Over the range of Work frequency .", "Operate prompt"}},
    {CheckMessage::PwdLen, {"效验码的有效长度为 6 位 ！", "Password length is 6 digit."}},
    {CheckMessage::RxLowBand,
     {"下限接收频率不可小于本机最低工作频率",
      "Receive frequency of lower limit can't less than the lowest of work frequency. "}},
    {CheckMessage::RxLowRxHigh,
     {"下限接收频率不可大于上限接收频率",
      "Receive frequency of lower limit can't more than receive frequency of upper limit."}},
    {CheckMessage::RxHighBand,
     {"上限接收频率不可大于本机最高工作频率",
      "Receive frequency of upper limit can't more than the highest of work frequency. "}},
    {CheckMessage::RxHighRxLow,
     {"上限接收频率不可小于下限接收频率",
      "Receive frequency of upper limit can't less than receive frequency of lower limit."}},
    {CheckMessage::TxLowTxHigh,
     {"下限发射频率不可大于上限发射频率",
      "Transmit frequency of lower limit can't more than transmit frequency of upper limit."}},
    {CheckMessage::TxLowRxLow,
     {"下限发射频率不可小于下限接收频率",
      "Transmit frequency of lower limit can't less than receive frequency of lower limit's."}},
    {CheckMessage::TxHighRxHigh,
     {"上限发射频率不可大于上限接收频率",
      "Transmit frequency of upper limit can't more than receive frequency of upper limit."}},
    {CheckMessage::TxHighTxLow,
     {"上限发射频率不可小于下限发射频率",
      "Transmit frequency of upper limit can't less than transmit frequency of lower limit. "}},
}};

// True when f is below low or past high. With highIncluded false, f equal to high is already
// outside: high 175 rejects 175.0 but passes 174.99.
bool outside(double f, const FrequencyBounds& b) {
    return f < b.low || (b.highIncluded ? f > b.high : f >= b.high);
}

}  // namespace

// Linear search over the 11 rows. The pointer refers to the static table, so it stays valid for
// the life of the program.
const PromptText* checkText(CheckMessage message) {
    for (const auto& row : kMessages)
        if (row.message == message) return &row.text;
    return nullptr;
}

bool countInRange(std::string_view text) {
    // The bounds are inclusive and apply to the raw value before any rounding, so 0.7 fails even
    // though channelCountOf would round it to 1.
    const double v = Val(text);
    return v >= 1 && v <= 128;
}

std::optional<int> channelCountOf(std::string_view text) {
    if (!countInRange(text)) return std::nullopt;
    // Half to even: "2.5" gives 2 and "3.5" gives 4.
    return static_cast<int>(platform::roundHalfEven(Val(text)));
}

PasswordVerdict checkPassword(std::string_view text) {
    const std::string t = platform::Trim(text);
    // All-blank text trims to empty and passes before the length rule applies.
    if (t.empty()) return PasswordVerdict::Ok;
    if (platform::Len(t) != 6) return PasswordVerdict::Length;
    for (char c : t)
        if (c < '0' || c > '9') return PasswordVerdict::Range;
    return PasswordVerdict::Ok;
}

std::string rewriteFrequency(std::string_view text) {
    // On the typed digits: in binary, 136.000995 × 100000 lies just below
    // the half and would round down.
    const platform::ValDigits v = platform::ValNumber(text);
    std::string fraction = v.fraction;
    // Pads the fractional digits to at least six, so "145.5" becomes 500000 and fraction[5] below
    // always exists.
    fraction.resize(std::max<std::size_t>(fraction.size(), 6), '0');
    // n: the value in 10 Hz units, a half rounded up, as decimal digits.
    std::string n = v.whole + fraction.substr(0, 5);
    // The sixth fractional digit decides the 10 Hz rounding. The carry walks left over trailing
    // 9s, and a carry out of every digit prepends a 1: "999.999995" becomes 100000000 in 10 Hz
    // units and returns "1000.00000".
    if (fraction[5] >= '5') {
        std::size_t k = n.size();
        while (k > 0 && n[k - 1] == '9') n[--k] = '0';
        if (k == 0)
            n.insert(0, 1, '1');
        else
            ++n[k - 1];
    }
    // The last five digits are the fraction in 10 Hz units and everything before them is MHz.
    // Leading zeros are stripped from the MHz part, and it is kept as "0" when nothing remains.
    const std::size_t mhzDigits = n.size() - 5;
    std::string mhz = n.substr(0, mhzDigits);
    mhz.erase(0, std::min(mhz.find_first_not_of('0'), mhz.size()));
    if (mhz.empty()) mhz = "0";
    // r is the 10 Hz count within the current kHz, rounded down to a multiple of 25 (250 Hz). For
    // "136.0199", n ends in 90, which gives "75".
    const int r = (n[n.size() - 2] - '0') * 10 + (n.back() - '0');
    const char* quarter = r < 25 ? "00" : r < 50 ? "25" : r < 75 ? "50" : "75";
    // Three kHz digits plus the two quarter digits give the five fractional places. The sign is
    // re-attached from the parsed text.
    return (v.negative ? "-" : "") + mhz + "." + n.substr(mhzDigits, 3) + quarter;
}

FrequencyVerdict checkFrequency(std::string_view text, FrequencyBounds bounds) {
    const double f = Val(text);
    // Both fallback texts are built before testing: low 136 and high 175 give "136.02500" and
    // "174.62500".
    const std::string below = platform::CStr(platform::Int(bounds.low)) + ".02500";
    const std::string above = platform::CStr(platform::Int(bounds.high) - 1) + ".62500";
    // Below is tested first, so a low value never reports Above, even though outside also covers f
    // < low.
    if (f < bounds.low) return {FrequencyVerdict::Below, below};
    if (outside(f, bounds)) return {FrequencyVerdict::Above, above};
    std::string rewritten = rewriteFrequency(text);
    // The rewrite can round up onto an excluded upper bound, so the rewritten value is checked
    // again.
    if (outside(Val(rewritten), bounds)) return {FrequencyVerdict::Above, above};
    return {FrequencyVerdict::Ok, std::move(rewritten)};
}

// Numbers are read from the incoming texts only once. A later step in the same case sees an
// earlier copy only where it re-reads v.texts, as the txLow and txHigh follow-ups do.
LimitVerdict checkLimits(LimitBox left, const LimitTexts& texts, double bandLow, double bandHigh) {
    const double rxLow = Val(texts.rxLow), rxHigh = Val(texts.rxHigh);
    const double txLow = Val(texts.txLow), txHigh = Val(texts.txHigh);
    // Starts from the incoming texts and no focus, which is the result when a check passes with
    // nothing to adjust.
    LimitVerdict v{CheckMessage::None, texts, std::nullopt};
    auto fail = [&](CheckMessage m, LimitBox focus) {
        v.message = m;
        v.focus = focus;
    };
    // Resets both receive boxes, not just the one left, to bandLow and bandHigh - 1: 136 and 174
    // for a band given as 136 and 175.
    auto resetReceive = [&] {
        v.texts.rxLow = platform::CStr(bandLow);
        v.texts.rxHigh = platform::CStr(bandHigh - 1);
    };
    switch (left) {
        case LimitBox::RxLow:
            if (rxLow < bandLow) {
                fail(CheckMessage::RxLowBand, left);
                resetReceive();
            } else if (rxHigh < rxLow) {
                fail(CheckMessage::RxLowRxHigh, left);
                resetReceive();
            } else {
                // A passing low receive limit drags the transmit limits inside it. With rxLow 140,
                // txLow 138 and txHigh 139, both transmit texts end as "140".
                if (rxLow > txLow) v.texts.txLow = v.texts.rxLow;
                if (txHigh < Val(v.texts.txLow)) v.texts.txHigh = v.texts.txLow;
            }
            break;
        case LimitBox::RxHigh:
            if (rxHigh > bandHigh - 1) {
                fail(CheckMessage::RxHighBand, left);
                resetReceive();
            } else if (rxLow > rxHigh) {
                fail(CheckMessage::RxHighRxLow, left);
                resetReceive();
            } else {
                // Mirrors the low case: txHigh is lowered to rxHigh, then raised to the original
                // txLow if that put it below. With rxHigh 150, txLow 152 and txHigh 160, txHigh
                // ends as "152".
                if (txHigh > rxHigh) v.texts.txHigh = v.texts.rxHigh;
                if (Val(v.texts.txHigh) < txLow) v.texts.txHigh = v.texts.txLow;
            }
            break;
        case LimitBox::TxLow:
            if (txHigh < txLow) {
                fail(CheckMessage::TxLowTxHigh, left);
                // The low transmit text takes the high one's text. The TxLowRxLow case below
                // reports the message without changing any text.
                v.texts.txLow = v.texts.txHigh;
            } else if (rxLow > txLow) {
                fail(CheckMessage::TxLowRxLow, left);
            }
            break;
        case LimitBox::TxHigh:
            // The receive limit is tested before the transmit low. A value failing both tests
            // reports TxHighRxHigh and takes rxHigh's text.
            if (rxHigh < txHigh) {
                fail(CheckMessage::TxHighRxHigh, left);
                v.texts.txHigh = v.texts.rxHigh;
            } else if (txLow > txHigh) {
                fail(CheckMessage::TxHighTxLow, left);
                v.texts.txHigh = v.texts.txLow;
            }
            break;
    }
    return v;
}

}  // namespace editors::options
