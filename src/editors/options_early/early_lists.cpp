#include "editors/options_early/early_lists.h"

#include <array>
#include <cstdio>
#include <map>

namespace editors::options_early {

namespace {

std::vector<std::string> run(int first, int last, int step = 1, const char* lead = nullptr) {
    std::vector<std::string> out;
    if (lead) out.emplace_back(lead);
    for (int v = first; v <= last; v += step) out.push_back(std::to_string(v));
    return out;
}

std::vector<std::string> offsets() {
    std::vector<std::string> out;
    out.reserve(kOffsetItemCount);
    for (int i = 0; i < kOffsetItemCount; ++i) out.push_back(offsetItem(i));
    return out;
}

struct ItemSets {
    std::vector<std::string> zh;
    std::vector<std::string> en;
};

ItemSets same(std::vector<std::string> items) { return {items, items}; }

const std::map<EarlyList, ItemSets>& table() {
    static const std::map<EarlyList, ItemSets> lists{
        {EarlyList::Txp, same({"HIGH", "LOW"})},
        {EarlyList::Tone, {}},
        {EarlyList::Wn, same({"WIDE", "NARROR"})},
        {EarlyList::SftD, same({"OFF", "+", "-"})},
        {EarlyList::Offset, same(offsets())},
        {EarlyList::Scr, same(run(1, 8, 1, "OFF"))},
        {EarlyList::Step, same({"5.00 KHZ", "6.25 KHZ", "10.00 KHZ", "12.50 KHZ", "25.00 KHZ"})},
        {EarlyList::Optsig, same({"OFF", "DTMF"})},
        {EarlyList::Spmute, same({"QT/DQT", "QT/DQT AND OPTSIG", "QT/DQT OR OPTSIG"})},
        {EarlyList::SInfo, same(run(1, 15))},
        {EarlyList::Tot, same(run(15, 600, 15))},
        {EarlyList::Sql, same(run(0, 9))},
        {EarlyList::Vox, same(run(1, 10, 1, "OFF"))},
        {EarlyList::Abr, same(run(1, 5, 1, "OFF"))},
        {EarlyList::Ring, same(run(1, 10, 1, "OFF"))},
        {EarlyList::PttLt, same(run(0, 30))},
        {EarlyList::TdrAb, same({"A Band", "B Band"})},
        {EarlyList::Voice, {{"关", "英语", "中文"}, {"OFF", "English", "Chinese"}}},
        {EarlyList::Mdf,
         {{"信道号", "信道名称+信道号", "频率+信道号"}, {"Channel", "Channel+Name", "Channel+Frequency"}}},
        {EarlyList::Dtmfst,
         {{"全部关闭", "发射时按键侧音", "发射身份码侧音", "发射时按键侧音+发射身份码侧音"},
          {"OFF All ", "KB DTMF Side Tone", "Send ANI DTMF Side Tone", "KB DTMFST + Send ANI DTMFST"}}},
        {EarlyList::ScRev, {{"时间", "载波", "搜索"}, {"TO", "CO", "SE"}}},
        {EarlyList::PttId, {{"关", "按下发射", "松开发射", "两者均发"}, {"OFF", "BOT", "EOT", "BOTH"}}},
        {EarlyList::Save, {{"关", "1:1", "1:2", "1:3", "1:4"}, {"OFF", "1:1", "1:2", "1:3", "1:4"}}},
        {EarlyList::Pf1, {{"关", "扫描", "收音"}, {"OFF", "Scan", "FM Radio"}}},
        {EarlyList::Pf2, {{"关", "报警"}, {"OFF", "Alarm"}}},
        {EarlyList::Led, {{"关", "蓝色", "橙色", "紫色"}, {"OFF", "Blue", "Orange", "Purple"}}},
    };
    return lists;
}

}  // namespace

std::string offsetItem(int i) {
    const int khz = 50 * i;
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%03d", khz / 1000, khz % 1000);
    return text;
}

const std::vector<std::string>& earlyItems(EarlyList list, bool chinese) {
    const ItemSets& sets = table().at(list);
    return chinese ? sets.zh : sets.en;
}

int earlyItemCount(EarlyList list) {
    if (list == EarlyList::Tone) return kToneItemCount;
    return static_cast<int>(earlyItems(list, true).size());
}

}  // namespace editors::options_early
