#pragma once
// The value lists of the settings windows: the item generators and the
// item sets both windows share, in both languages. A window whose list has
// one item set for both languages takes the English one.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace editors::options {

using Items = std::vector<std::string>;

// "00.000", "00.050", ... "99.950": 2000 items, item i naming i * 50 kHz.
inline constexpr int kOffsetItemCount = 2000;
Items offsetItems();
// `offText`, then entries 1..260 of ToneCodeList without their blanks.
inline constexpr int kToneItemCount = 261;
Items toneItems(std::span<const std::string> toneCodeList, std::string_view offText);
// `head`, then first..last as decimal digits.
Items numberRun(int first, int last, const Items& head = {});
// 15, 30, ... 600: 40 items.
Items timeoutItems();

// The VFO bands of the later window's band lists, by list index: lowest MHz
// and highest whole MHz plus one.
struct VfoBand {
    const char* name;
    int low;
    int high;
};
inline constexpr std::array<VfoBand, 4> kVfoBands{
    {{"VHF", 136, 175}, {"UHF0", 350, 391}, {"UHF1", 400, 471}, {"UHF2", 480, 521}}};
// "136 - 174.9950" for 136 and 175.
std::string bandRangeText(int low, int high);

// The lists whose items both windows give alike.
enum class ListKind {
    TxPower,       // "高功率", "低功率" / "HIGH", "LOW"
    Bandwidth,     // "宽带", "窄带" / "WIDE", "NARROR"
    ShiftDirection,
    Scrambler,     // "OFF", 1..8
    Step,
    OptionalSignal,
    SpeakMute,
    SignalCode,    // 1..15
    Squelch,       // 0..9
    Vox,           // off, 1..10
    Backlight,     // off, 1..5 (automatic backlight)
    RingTime,      // off, 1..10
    PttDelay,      // 0..30
    Voice,
    DisplayMode,
    DtmfSideTone,
    ScanResume,
    PttId,
    PowerSave,
    SideKey,
    TopKey,
    LedColour,
};
Items listItems(ListKind kind, bool chinese);

}  // namespace editors::options
