#pragma once
// Channel frequencies as the grid shows them and as the radio stores them.
// A frequency is carried as a whole number of 10 Hz steps, so no binary
// fraction ever reaches a cell text or a BCD digit.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace editors::channels {

// Four packed BCD bytes, byte 0 first: byte 0 holds the hundreds and tens of
// Hz, byte 3 the hundreds and tens of MHz (high nibble first in each byte).
using FrequencyBcd = std::array<std::uint8_t, 4>;

inline constexpr std::uint32_t kUnitsPerMHz = 100'000;         // 10 Hz steps
inline constexpr std::uint32_t kMaxFrequencyUnits = 99'999'999;  // 999.99999 MHz, 8 digits

// A typed or stored frequency: blanks around it are ignored; otherwise only
// digits with at most one decimal point and at most 5 decimals, at least one
// digit, up to 999.99999 MHz. "0145" is 145 MHz. Anything else: nullopt.
std::optional<std::uint32_t> parseFrequencyText(std::string_view text);

// MHz with five decimals from the value's own digits: 145.52500, 88.50000,
// 5.00000 (below 10 MHz the text simply has fewer integer digits).
std::string formatFrequency(std::uint32_t units);

// nullopt above 999.99999 MHz: eight digits is all a record holds.
std::optional<FrequencyBcd> frequencyToBcd(std::uint32_t units);

// nullopt when a nibble is above 9.
std::optional<std::uint32_t> bcdToFrequency(const FrequencyBcd& bcd);

// The grid text of four record bytes, byte 0 first; an empty text when a
// nibble lies outside BCD.
std::string Cov_Freq(std::uint8_t m_freq0, std::uint8_t m_freq1, std::uint8_t m_freq2,
                     std::uint8_t m_freq3);

}  // namespace editors::channels
