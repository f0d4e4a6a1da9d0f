/*
 * Builds the item texts of the settings lists: generated runs of offsets, tone codes, numbers and
 * timeouts, a band's range label, and fixed item sets chosen by ListKind and language. Every
 * function returns a fresh vector. Item order matters, because a list index stands for the item at
 * that position.
 */
#include "editors/options/option_lists.h"

#include <algorithm>

#include "platform/vb_text.h"

namespace editors::options {

Items offsetItems() {
    Items out;
    out.reserve(kOffsetItemCount);
    for (int i = 0; i < kOffsetItemCount; ++i) {
        // Item i is i * 50 kHz, split into whole MHz and leftover kHz, each zero-padded: i = 21
        // gives 1050 kHz, so "01" and "050" make "01.050", and i = 1999 gives "99.950".
        const int kHz = 50 * i;
        std::string mhz = std::to_string(kHz / 1000);
        if (mhz.size() < 2) mhz = "0" + mhz;
        std::string khz = std::to_string(kHz % 1000);
        khz.insert(0, 3 - khz.size(), '0');
        out.push_back(mhz + "." + khz);
    }
    return out;
}

Items toneItems(std::span<const std::string> toneCodeList, std::string_view offText) {
    // Entry 0 of the code list is replaced by offText, so index 0 is always the OFF item. A code
    // list shorter than 261 entries gives fewer items, and one with 0 or 1 entries gives only the
    // OFF item.
    Items out{std::string(offText)};
    const std::size_t end = std::min<std::size_t>(kToneItemCount, toneCodeList.size());
    for (std::size_t i = 1; i < end; ++i) out.push_back(platform::Trim(toneCodeList[i]));
    return out;
}

Items numberRun(int first, int last, const Items& head) {
    Items out = head;
    // When first is greater than last the run is empty and only head comes back.
    for (int n = first; n <= last; ++n) out.push_back(std::to_string(n));
    return out;
}

Items timeoutItems() {
    Items out;
    for (int i = 0; i < 40; ++i) out.push_back(std::to_string(15 * (i + 1)));
    return out;
}

std::string bandRangeText(int low, int high) {
    // The upper end is shown one MHz below high, with the fraction appended: 521 gives "520.9950".
    return std::to_string(low) + " - " + std::to_string(high - 1) + ".9950";
}

Items listItems(ListKind kind, bool chinese) {
    // Each call builds both candidate sets and keeps one. Lists with no Chinese variant return the
    // same items in either language, and the Scrambler head is "OFF" in both, unlike the lists
    // that use the language's off text.
    auto pick = [chinese](Items zh, Items en) { return chinese ? zh : en; };
    const std::string off = chinese ? "关" : "OFF";
    switch (kind) {
        case ListKind::TxPower: return pick({"高功率", "低功率"}, {"HIGH", "LOW"});
        case ListKind::Bandwidth: return pick({"宽带", "窄带"}, {"WIDE", "NARROR"});
        case ListKind::ShiftDirection: return pick({"关", "加频", "减频"}, {"OFF", "+", "-"});
        case ListKind::Scrambler: return numberRun(1, 8, {"OFF"});
        case ListKind::Step: return {"5.00 KHZ", "6.25 KHZ", "10.00 KHZ", "12.50 KHZ", "25.00 KHZ"};
        case ListKind::OptionalSignal: return {off, "DTMF"};
        case ListKind::SpeakMute:
            return pick({"哑音", "哑音与可选信令", "哑音或可选信令"},
                        {"QT/DQT", "QT/DQT AND OPTSIG", "QT/DQT OR OPTSIG"});
        case ListKind::SignalCode: return numberRun(1, 15);
        case ListKind::Squelch: return numberRun(0, 9);
        case ListKind::Vox: return numberRun(1, 10, {off});
        case ListKind::Backlight: return numberRun(1, 5, {off});
        case ListKind::RingTime: return numberRun(1, 10, {off});
        case ListKind::PttDelay: return numberRun(0, 30);
        case ListKind::Voice: return pick({"关", "英语", "中文"}, {"OFF", "English", "Chinese"});
        case ListKind::DisplayMode:
            return pick({"信道号", "信道名称+信道号", "频率+信道号"}, {"Channel", "Channel+Name", "Channel+Frequency"});
        case ListKind::DtmfSideTone:
            return pick({"全部关闭", "发射时按键侧音", "发射身份码侧音", "发射时按键侧音+发射身份码侧音"},
                        {"OFF All ", "KB DTMF Side Tone", "Send ANI DTMF Side Tone", "KB DTMFST + Send ANI DTMFST"});
        case ListKind::ScanResume: return pick({"时间", "载波", "搜索"}, {"TO", "CO", "SE"});
        case ListKind::PttId: return pick({"关", "按下发射", "松开发射", "两者均发"}, {"OFF", "BOT", "EOT", "BOTH"});
        case ListKind::PowerSave: return {off, "1:1", "1:2", "1:3", "1:4"};
        case ListKind::SideKey: return pick({"关", "扫描", "收音"}, {"OFF", "Scan", "FM Radio"});
        case ListKind::TopKey: return pick({"关", "报警"}, {"OFF", "Alarm"});
        case ListKind::LedColour: return pick({"关", "蓝色", "橙色", "紫色"}, {"OFF", "Blue", "Orange", "Purple"});
    }
    // An enum value outside the cases gives an empty list.
    return {};
}

}  // namespace editors::options
