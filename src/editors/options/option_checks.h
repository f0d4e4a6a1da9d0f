#pragma once
// The entry checks of the settings windows as pure decisions: each takes the
// boxes' texts and the limits in force and says what to show, which texts to
// set and where the focus goes. The windows show the message first, then set
// the texts, then move the focus.
#include <optional>
#include <string>
#include <string_view>

#include "editors/options/option_texts.h"

namespace editors::options {

enum class CheckMessage {
    None,
    Count,
    Freq,
    PwdLen,
    PwdRange,  // worded by each window
    RxLowBand,
    RxLowRxHigh,
    RxHighBand,
    RxHighRxLow,
    TxLowTxHigh,
    TxLowRxLow,
    TxHighRxHigh,
    TxHighTxLow,
};
// The message of a check; nullptr for None and PwdRange.
const PromptText* checkText(CheckMessage message);

// ---------------------------------------------------------------- channel count
inline constexpr const char* kCountResetText = "128";
// 1 <= value <= 128 (0.5 and 128.4 are out).
bool countInRange(std::string_view text);
// The count a good text gives ChannelCount: its value rounded half to even.
std::optional<int> channelCountOf(std::string_view text);

// ---------------------------------------------------------------- password
enum class PasswordVerdict { Ok, Length, Range };
// Without surrounding blanks: empty is accepted; not six characters is
// Length; six characters that are not all decimal digits is Range.
PasswordVerdict checkPassword(std::string_view text);

// ---------------------------------------------------------------- frequency
struct FrequencyBounds {
    double low;           // lowest MHz
    double high;          // the upper limit as the window keeps it
    bool highIncluded;    // f == high passes (else f >= high is out)
};
struct FrequencyVerdict {
    enum Kind { Ok, Below, Above } kind = Ok;
    // Ok: the rewritten text; Below: Int(low) & ".02500"; Above:
    // Int(high) - 1 & ".62500".
    std::string text;
};
// A value inside the bounds is rewritten on the 250 Hz grid; one whose
// rewritten text falls outside them (174.999996 -> 175.00000 with 175
// excluded) counts as outside.
FrequencyVerdict checkFrequency(std::string_view text, FrequencyBounds bounds);
// The text's value to the nearest 10 Hz, a half up, then the last two
// digits down to a quarter kHz: "136.0199" -> "136.01975", "145.5" ->
// "145.50000", "136.000995" -> "136.00100". Exact on the typed digits.
std::string rewriteFrequency(std::string_view text);

// ---------------------------------------------------------------- limits
enum class LimitBox { RxLow, RxHigh, TxLow, TxHigh };  // Text_pvfo_d0, d1, t0, t1
struct LimitTexts {
    std::string rxLow, rxHigh, txLow, txHigh;
    bool operator==(const LimitTexts&) const = default;
};
struct LimitVerdict {
    CheckMessage message = CheckMessage::None;
    LimitTexts texts;                // the four texts afterwards
    std::optional<LimitBox> focus;   // the box that takes the focus back
};
// The check of the box just left, against the band (bandHigh is the upper
// limit plus one). Resets write bandLow and bandHigh - 1; copies take the
// other box's text unchanged.
LimitVerdict checkLimits(LimitBox left, const LimitTexts& texts, double bandLow, double bandHigh);

}  // namespace editors::options
