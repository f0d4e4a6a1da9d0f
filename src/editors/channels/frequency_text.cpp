/*
 * Parses and formats channel frequencies as counts of 10 Hz steps, and converts them to and from
 * the four packed BCD bytes of a record. Text and BCD meet through the same unit count. A valid
 * BCD value shown by Cov_Freq therefore parses back to the same units, and so to the same bytes.
 */
#include "editors/channels/frequency_text.h"

#include "platform/vb_text.h"

namespace editors::channels {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<std::uint32_t> parseFrequencyText(std::string_view text) {
    const std::string trimmed = platform::Trim(text);
    std::uint64_t whole = 0;
    std::uint32_t fraction = 0;
    int decimals = 0;
    int digits = 0;
    bool point = false;
    for (char c : trimmed) {
        if (c == '.') {
            if (point) return std::nullopt;
            point = true;
        } else if (isDigit(c)) {
            ++digits;
            if (point) {
                // More than five decimals would be finer than one unit, so the text is rejected
                // rather than rounded.
                if (++decimals > 5) return std::nullopt;
                fraction = fraction * 10 + static_cast<std::uint32_t>(c - '0');
            } else {
                whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
                // Checked after every digit, so whole never exceeds 999 and cannot overflow,
                // however long the text.
                if (whole > kMaxFrequencyUnits / kUnitsPerMHz) return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) return std::nullopt;
    // Pads the fraction to five digits: "145.525" has fraction 525 with three decimals, so it
    // becomes 52500, giving 14552500 units.
    for (int i = decimals; i < 5; ++i) fraction *= 10;
    return static_cast<std::uint32_t>(whole) * kUnitsPerMHz + fraction;
}

std::string formatFrequency(std::uint32_t units) {
    std::string fraction = std::to_string(units % kUnitsPerMHz);
    // Left-pads to five digits: a remainder of 500 becomes "00500".
    fraction.insert(0, 5 - fraction.size(), '0');
    return std::to_string(units / kUnitsPerMHz) + "." + fraction;
}

std::optional<FrequencyBcd> frequencyToBcd(std::uint32_t units) {
    if (units > kMaxFrequencyUnits) return std::nullopt;
    FrequencyBcd bcd{};
    for (auto& byte : bcd) {
        const auto low = units % 10;
        units /= 10;
        const auto high = units % 10;
        units /= 10;
        // The lowest two digits fill byte 0: 14552500 gives bytes 0x00, 0x25, 0x55, 0x14.
        byte = static_cast<std::uint8_t>(high << 4 | low);
    }
    return bcd;
}

std::optional<std::uint32_t> bcdToFrequency(const FrequencyBcd& bcd) {
    std::uint32_t units = 0;
    // Reads from byte 3, the most significant pair, adding two digits per byte; eight digits
    // always fit a uint32.
    for (auto it = bcd.rbegin(); it != bcd.rend(); ++it) {
        const unsigned high = *it >> 4;
        const unsigned low = *it & 0x0F;
        if (high > 9 || low > 9) return std::nullopt;
        units = units * 100 + high * 10 + low;
    }
    return units;
}

std::string Cov_Freq(std::uint8_t m_freq0, std::uint8_t m_freq1, std::uint8_t m_freq2,
                     std::uint8_t m_freq3) {
    const auto units = bcdToFrequency({m_freq0, m_freq1, m_freq2, m_freq3});
    return units ? formatFrequency(*units) : std::string();
}

}  // namespace editors::channels
