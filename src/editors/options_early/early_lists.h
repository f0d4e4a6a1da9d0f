#pragma once
// The value lists of the earlier settings window: their items in order (the
// record stores most of them as the item's index) and the window's defaults.
#include <string>
#include <vector>

#include "editors/options/option_lists.h"

namespace editors::options_early {

// Each kind of list; a VFO list exists once per VFO with the same items.
enum class EarlyList {
    Txp,
    Tone,
    Wn,
    SftD,
    Offset,
    Scr,
    Step,
    Optsig,
    Spmute,
    SInfo,
    Tot,
    Sql,
    Vox,
    Abr,
    Ring,
    PttLt,
    TdrAb,
    Voice,
    Mdf,
    Dtmfst,
    ScRev,
    PttId,
    Save,
    Pf1,
    Pf2,
    Led,
};

// The items of a list in a language. The tone list is the tone code list's
// 261 entries without their blanks; only the window fills it (from the
// shared table), so here it is empty.
const std::vector<std::string>& earlyItems(EarlyList list, bool chinese);
// Item counts, the tone list's included (261).
int earlyItemCount(EarlyList list);

// Item i of the offset lists: i x 50 kHz as "MM.kkk".
const std::string& offsetItem(int i);

inline constexpr int kToneItemCount = options::kToneItemCount;
inline constexpr int kOffsetItemCount = options::kOffsetItemCount;
inline constexpr int kDefaultOffsetIndex = 12;  // "00.600"
inline constexpr int kDefaultStepIndex = 3;     // "12.50 KHZ"
inline constexpr const char* kDefaultPassword = "583160";

}  // namespace editors::options_early
