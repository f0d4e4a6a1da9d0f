/*
 * Converts between the two-byte tone word and the text of its grid cell. renderToneWord tells OFF,
 * a DCS entry of the tone list and a CTCSS value in tenths apart by their bytes. encodeToneText
 * searches the list's DCS entries before it reads any number, so a list entry always wins over a
 * numeric reading. Both use the same offset of 50 between list position and stored code, and the
 * encoder turns away words that the renderer would read back differently.
 */
#include "editors/channels/tone_word.h"

#include <algorithm>

#include "platform/vb_text.h"

namespace editors::channels {

std::string renderToneWord(ToneWord word, std::span<const std::string> toneCodeList) {
    if ((word.low == 0 && word.high == 0) || word.low == 0xFF || word.high == 0xFF) return "OFF";
    if (word.high == 0) {
        // A stored code of 1 maps to list position 51, the first DCS entry.
        const std::size_t position = word.low + kDcsPositionOffset;
        if (position > kLastTonePosition || position >= toneCodeList.size()) return {};
        return platform::Trim(toneCodeList[position]);
    }
    // High byte 0x02 and low byte 0x9E give 0x29E = 670 tenths, shown as "67.0".
    const unsigned tenths = static_cast<unsigned>(word.high) << 8 | word.low;
    if (tenths > kMaxCtcssTenths) return "OFF";
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::optional<ToneWord> encodeToneText(std::string_view text,
                                       std::span<const std::string> toneCodeList) {
    const std::string trimmed = platform::Trim(text);
    // The search ends at position 260 or at the list's end, whichever comes first, so a short list
    // cannot be overrun.
    const std::size_t end = std::min(kLastTonePosition + 1, toneCodeList.size());
    for (std::size_t position = kFirstDcsPosition; position < end; ++position) {
        if (platform::Trim(toneCodeList[position]) == trimmed) {
            return ToneWord{static_cast<std::uint8_t>(position - kDcsPositionOffset), 0};
        }
    }
    if (trimmed.empty() || trimmed == "OFF") return ToneWord{};
    // Tenths of a hertz, cut to 15 significant digits first so that 254.1
    // gives 2541 and not the binary neighbour below it.
    const double scaled = 10 * platform::Val(trimmed);
    // The negated comparison also turns away a NaN. "3276.8" gives 32768, which is not below
    // 32768, so it is refused.
    if (!(scaled >= 0 && scaled < kMaxCtcssTenths + 1)) return std::nullopt;
    const double tenths = platform::roundHalfEven(platform::Val(platform::CStr(scaled)));
    // Rounding can still reach the limit: 32767.5 rounds half to even to 32768 and is refused
    // here.
    if (tenths > kMaxCtcssTenths) return std::nullopt;
    const auto value = static_cast<unsigned>(tenths);
    // A number that rounds to zero, such as "0.04", stores OFF rather than a tone.
    if (value == 0) return ToneWord{};
    // A zero high byte would read back as a DCS code, a low byte 0xFF as OFF.
    const ToneWord word{static_cast<std::uint8_t>(value & 0xFF),
                        static_cast<std::uint8_t>(value >> 8)};
    if (word.high == 0 || word.low == 0xFF) return std::nullopt;
    return word;
}

}  // namespace editors::channels
