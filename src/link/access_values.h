#pragma once
// The radio's access values: the opening sequences that make it answer with
// its identification reply, and the marks of the long identification reply.
// They live here and nowhere else; the README lists them.
#include <array>
#include <cstdint>

namespace radiolink {

// Sent by the channel, settings, DTMF and alignment editors and the link check.
inline constexpr std::array<std::uint8_t, 8> kHandshakeBytes{0x4B, 0x54, 0x50, 0x52, 0x4F, 0x47, 0x52, 0x4D};
// Sent by the FM, 2-tone and 5-tone editors and the earlier settings editors.
inline constexpr std::array<std::uint8_t, 8> kBandHandshakeBytes{0x4B, 0x54, 0x50, 0x52, 0x4F, 0x47, 0x42, 0x44};

// Identification replies.
inline constexpr std::uint8_t kIdentLead = 0xAA;
inline constexpr std::uint8_t kIdentCheck = 0xDD;      // byte 7 of the plain reply
inline constexpr std::uint8_t kBandIdentCheck = 0xBB;  // byte 7 of the band-carrying reply
// The long reply is 50 bytes: accepted when byte 0 is kIdentLead, bytes 1 to
// 12 (the band limits) are digit values 0 to 9 and byte 49 is kLongIdentEnd.
inline constexpr std::uint8_t kLongIdentEnd = 0x55;

// Data bytes 0 to 11 of the block the alignment editor writes to 0x0CF0
// before the alignment rows.
inline constexpr std::uint16_t kPreambleAddress = 0x0CF0;
inline constexpr std::array<std::uint8_t, 12> kPreambleBytes{0x4B, 0x54, 0x41, 0x44, 0x4A, 0x55,
                                                              0x53, 0x54, 0x01, 0x00, 0x5A, 0xA5};

inline constexpr std::uint8_t kAckByte = 0x06;
inline constexpr std::uint8_t kReadCommand = 0x53;   // "S"
inline constexpr std::uint8_t kWriteCommand = 0x58;  // "X"
inline constexpr std::uint8_t kBlockLength = 0x40;   // the 64 bytes a read request asks for

}  // namespace radiolink
