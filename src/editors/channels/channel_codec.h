#pragma once
// The channel record (16 bytes of the radio's channel area) against the
// texts of one channel grid row, and the channel numbers of read replies.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "editors/channels/frequency_text.h"
#include "editors/channels/name_codec.h"
#include "editors/channels/tone_word.h"

namespace editors::channels {

using ChannelRecord = std::array<std::uint8_t, 16>;

// Columns of a channel grid row; column 0 is the row label.
inline constexpr std::size_t kColumnBand = 1;
inline constexpr std::size_t kColumnRxFreq = 2;
inline constexpr std::size_t kColumnTxFreq = 3;
inline constexpr std::size_t kColumnRxTone = 4;
inline constexpr std::size_t kColumnTxTone = 5;
inline constexpr std::size_t kColumnPower = 6;
inline constexpr std::size_t kColumnBandwidth = 7;
inline constexpr std::size_t kColumnPttId = 8;
inline constexpr std::size_t kColumnOptSignal = 9;
inline constexpr std::size_t kColumnUnmute = 10;
inline constexpr std::size_t kColumnBusyLock = 11;
inline constexpr std::size_t kColumnScanAdd = 12;
inline constexpr std::size_t kColumnSignalCode = 13;
inline constexpr std::size_t kColumnName = 14;
inline constexpr std::size_t kChannelColumnCount = 15;

using ChannelRowTexts = std::array<std::string, kChannelColumnCount>;

// Field texts in the order of their stored values.
inline constexpr std::array<std::string_view, 4> kBandTexts{"VHF", "UHF0", "UHF1", "UHF2"};
inline constexpr std::array<std::string_view, 4> kPttIdTexts{"OFF", "BOT", "EOT", "BOTH"};
inline constexpr std::array<std::string_view, 2> kOptSignalTexts{"OFF", "DTMF"};
inline constexpr std::array<std::string_view, 3> kUnmuteTexts{"QT", "AND", "OR"};

inline constexpr std::uint8_t kEmptyByte = 0xFF;  // byte 0 (or 4): no receive (transmit) frequency

struct EncodedChannelRow {
    ChannelRecord record{};
    // The row's name as file codes; none for an empty channel, whose row in
    // the write image keeps the name codes it held.
    std::optional<NameFileCodes> nameCodes;
};

// A grid row to its record. A row whose receive frequency is empty, or not
// a frequency parseFrequencyText accepts, is an empty channel: 16 bytes
// 0xFF. A transmit frequency that is empty or not a frequency is stored as
// none (4 bytes 0xFF). A tone text that encodeToneText cannot store is
// stored as OFF; a signal code other than 1 to 15 as code 1. Cell texts are
// compared exactly after trimming, case-sensitive; texts outside a field's
// list take the field's fallback ("HIGH" is the only high power, any other
// band is VHF, any other text the zero value).
EncodedChannelRow encodeChannelRow(const ChannelRowTexts& row,
                                   std::span<const std::string> toneCodeList);

// A record to grid row texts (columns 1 to 13). An empty record empties
// columns 2 to 14 and keeps the band. Values with no text (band 4 to 15,
// optional signalling 2 to 7, unmute mode 3) leave their cells as they are;
// signal code nibble 15, frequencies with a nibble above 9 and DCS codes
// past the list give empty cells. The name (column 14) is left alone.
void renderChannelRecord(const ChannelRecord& record, ChannelRowTexts& row,
                         std::span<const std::string> toneCodeList);

// A channel file line (record and name codes) to grid row texts: as
// renderChannelRecord, then the name from its codes; an empty record shows
// no name whatever its codes hold.
void renderChannelFileRow(const ChannelRecord& record, const NameFileCodes& nameCodes,
                          ChannelRowTexts& row, std::span<const std::string> toneCodeList);

// The record label text: each byte as a decimal number after one blank.
std::string recordLabelText(std::span<const std::uint8_t> bytes);

// Read replies: 69 bytes, the block address (high, low) at bytes 2 and 3,
// four 16-byte records from byte 5.
inline constexpr std::size_t kReplyLength = 69;
inline constexpr std::size_t kReplyAddressHigh = 2;
inline constexpr std::size_t kReplyAddressLow = 3;
inline constexpr std::size_t kReplyDataOffset = 5;
inline constexpr int kRecordsPerBlock = 4;
inline constexpr std::size_t kRecordSize = 16;

// The channel of the first record of a channel-area reply: block address
// less the base, over 16, plus 1 (rounded, halves to even).
int dataReplyFirstChannel(std::uint8_t addressHigh, std::uint8_t addressLow,
                          std::uint8_t baseHigh = 0, std::uint8_t baseLow = 0);

// The same for a name-area reply (base 0x1000); nullopt when the address
// lies outside 0x1000 to 0x2FFF, which ends the decoding of names.
std::optional<int> nameReplyFirstChannel(std::uint8_t addressHigh, std::uint8_t addressLow);

}  // namespace editors::channels
