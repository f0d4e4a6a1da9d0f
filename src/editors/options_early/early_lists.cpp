/*
 * Builds, on first use, a map from each list kind to its Chinese and English item sets. Most items
 * come from the shared option lists, and a few come from fixed vectors. earlyItems looks up a kind
 * and picks one language; offsetItem and earlyItemCount both read through it. Lists made with
 * single show the same non-Chinese items in both languages, while lists made with both take the
 * Chinese set from the shared list. The tone entry holds empty sets, so its count comes from
 * kToneItemCount instead.
 */
#include "editors/options_early/early_lists.h"

#include <map>

#include "editors/options/option_lists.h"

namespace editors::options_early {

namespace {

using options::ListKind;

// The items of one list per language. The single helpers make the two vectors equal copies.
struct ItemSets {
    std::vector<std::string> zh;
    std::vector<std::string> en;
};

// Lists with one item set show the later editor's English items in both
// languages; the dual watch band list has no "OFF" here.
ItemSets single(ListKind kind) {
    // Asks the shared lists for their non-Chinese items (second argument false) and uses them for
    // both languages.
    auto items = options::listItems(kind, false);
    return {items, items};
}
ItemSets single(std::vector<std::string> items) { return {items, items}; }
ItemSets both(ListKind kind) { return {options::listItems(kind, true), options::listItems(kind, false)}; }

// A function-local static, so the map is built on the first call and then shared by every later
// lookup.
const std::map<EarlyList, ItemSets>& table() {
    static const std::map<EarlyList, ItemSets> lists{
        {EarlyList::Txp, single(ListKind::TxPower)},
        {EarlyList::Tone, {}},
        {EarlyList::Wn, single(ListKind::Bandwidth)},
        {EarlyList::SftD, single(ListKind::ShiftDirection)},
        {EarlyList::Offset, single(options::offsetItems())},
        {EarlyList::Scr, single(ListKind::Scrambler)},
        {EarlyList::Step, single(ListKind::Step)},
        {EarlyList::Optsig, single(ListKind::OptionalSignal)},
        {EarlyList::Spmute, single(ListKind::SpeakMute)},
        {EarlyList::SInfo, single(ListKind::SignalCode)},
        {EarlyList::Tot, single(options::timeoutItems())},
        {EarlyList::Sql, single(ListKind::Squelch)},
        {EarlyList::Vox, single(ListKind::Vox)},
        {EarlyList::Abr, single(ListKind::Backlight)},
        {EarlyList::Ring, single(ListKind::RingTime)},
        {EarlyList::PttLt, single(ListKind::PttDelay)},
        {EarlyList::TdrAb, single({"A Band", "B Band"})},
        {EarlyList::Voice, both(ListKind::Voice)},
        {EarlyList::Mdf, both(ListKind::DisplayMode)},
        {EarlyList::Dtmfst, both(ListKind::DtmfSideTone)},
        {EarlyList::ScRev, both(ListKind::ScanResume)},
        {EarlyList::PttId, both(ListKind::PttId)},
        {EarlyList::Save, both(ListKind::PowerSave)},
        {EarlyList::Pf1, both(ListKind::SideKey)},
        {EarlyList::Pf2, both(ListKind::TopKey)},
        {EarlyList::Led, both(ListKind::LedColour)},
    };
    return lists;
}

}  // namespace

// Goes through vector::at, so an index outside the offset list throws std::out_of_range.
const std::string& offsetItem(int i) { return earlyItems(EarlyList::Offset, false).at(static_cast<std::size_t>(i)); }

const std::vector<std::string>& earlyItems(EarlyList list, bool chinese) {
    // map::at would throw for a kind missing from the table; every EarlyList enumerator has an
    // entry.
    const ItemSets& sets = table().at(list);
    return chinese ? sets.zh : sets.en;
}

int earlyItemCount(EarlyList list) {
    // The tone entry is empty here, so its count is the shared constant rather than the vector's
    // size.
    if (list == EarlyList::Tone) return kToneItemCount;
    return static_cast<int>(earlyItems(list, false).size());
}

}  // namespace editors::options_early
