#pragma once
// Two channels as the radio holds them and as the channel editor shows
// them, for the tests that read them from a simulated radio.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace support::channel_samples {

// Channel 1: 145.52500 both ways, 67.0 / D023N, signal code 3, DTMF, AND,
// LOW, W, scan add, BOT; name AB. Channel 3: 88.50000 without transmit
// frequency, everything else off; name X1.
inline const std::vector<std::uint8_t> kRecord1{0x00, 0x25, 0x55, 0x14, 0x00, 0x25, 0x55, 0x14,
                                                0x9E, 0x02, 0x01, 0x00, 0x02, 0x11, 0x01, 0x45};
inline const std::vector<std::string> kRow1{"VHF", "145.52500", "145.52500", "67.0", "D023N", "LOW", "W",
                                            "BOT", "DTMF",      "AND",       "OFF",  "ON",    "3",   "AB"};
inline const std::vector<std::uint8_t> kRecord3{0x00, 0x00, 0x85, 0x08, 0xFF, 0xFF, 0xFF, 0xFF,
                                                0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40};
inline const std::vector<std::string> kRow3{"VHF", "88.50000", "", "OFF", "", "HIGH", "W",
                                            "OFF", "OFF",      "QT", "OFF", "OFF", "1", "X1"};

// A name record: the name's bytes, the rest 0xFF (names up to 16 bytes).
inline std::vector<std::uint8_t> nameRecord(const std::string& name) {
    std::vector<std::uint8_t> b(16, 0xFF);
    std::copy(name.begin(), name.end(), b.begin());
    return b;
}

}  // namespace support::channel_samples
