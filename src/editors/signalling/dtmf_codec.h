#pragma once
// The radio's DTMF area (0x0B00 to 0x0CCF): 29 records of 16 bytes. Codes
// are five digit bytes each ("0"-"9" = 0-9, "*" = 11, "#" = 12, "A"-"D" =
// 13-16, 255 none), left-aligned; records 16 to 23 hold a filler made from
// the clock's seconds, computed anew at every encode; record 27 holds the
// rights, the two timing list indexes and the group code.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "link/transfer_engine.h"

namespace editors::signalling {

inline constexpr std::uint16_t kDtmfAreaStart = 0x0B00;
inline constexpr int kDtmfRecords = 29;      // records 0..28 are written
inline constexpr int kDtmfFileRecords = 28;  // records 0..27 are read and saved
inline constexpr int kDtmfAreaBytes = kDtmfFileRecords * 16;
inline constexpr int kDtmfEncodeCodes = 15;
inline constexpr int kDtmfRights = 5;  // inspection, monitor, stun, kill, revive
inline constexpr int kDtmfCodeLength = 5;
inline constexpr std::uint8_t kNoDigit = 0xFF;
// Reply rows 2 to 8 hold the seven read blocks.
inline constexpr int kDtmfFirstReplyRow = 2;
inline constexpr int kReplyDataColumn = 5;

using DtmfRecord = std::array<std::uint8_t, 16>;
using DtmfRecords = std::array<DtmfRecord, kDtmfRecords>;
using DtmfArea = std::array<std::uint8_t, kDtmfAreaBytes>;
using DtmfCodeField = std::array<std::uint8_t, kDtmfCodeLength>;

// The digit code of one character (or of the empty text): 255 for anything
// that is no DTMF character, lower-case letters included.
std::uint8_t CharToDigit(std::string_view t);
// "0"-"9", "*", "#", "A"-"D"; the empty text for 10 and 17 and above.
std::string DigitToChar(int value);
// The characters of the five bytes joined; bytes without one drop out.
std::string DigitsToText(std::span<const std::uint8_t, kDtmfCodeLength> digits);
// A code as the window shows it: empty when the first byte is 255.
std::string codeFieldText(std::span<const std::uint8_t, kDtmfCodeLength> digits);
// A code text trimmed, padded with blanks to five characters, each
// converted: blanks and missing characters give 255.
DtmfCodeField codeField(std::string_view text);

// Byte j of filler record r at second s: j * s / r to the nearest whole
// number, halves to the even one.
std::uint8_t clockFiller(int j, int r, int seconds);

// Everything the window shows, as the codec reads and writes it.
struct DtmfValues {
    std::array<std::string, kDtmfEncodeCodes> encodeCodes;  // grid rows 1..15
    std::string inspection;                                 // Text_XC
    std::string monitor;                                    // Text_JT
    std::string alarm;                                      // Text_BJ
    std::string stun;                                       // Text_YY
    std::string kill;                                       // Text_YB
    std::string revive;                                     // Text_KJ
    std::string masterId;                                   // Text_MID
    std::string viceId;                                     // Text_SID
    std::string ani;                                        // Text_Ani
    bool rxDisabled = false;
    bool txDisabled = false;
    bool controlOnly = false;  // Check_Ctrl_En
    bool pttPress = false;
    bool pttRelease = false;
    std::array<bool, kDtmfRights> masterRights{};
    std::array<bool, kDtmfRights> viceRights{};
    // List indexes of the on-time and off-time lists; a decode gives the
    // stored byte, which the window lowers to its last item.
    int onTime = 0;
    int offTime = 0;
    std::string groupCode;  // Combo_Enc_qh's text

    bool operator==(const DtmfValues&) const = default;
};

// Records 0 to 28: every byte 255, then the codes, the filler (the seconds
// asked once per byte), the flags and record 27. A list index outside a
// byte is stored as 255.
DtmfRecords encodeDtmf(const DtmfValues& values, const std::function<int()>& seconds);
// Records 0 to 14 and 24 to 27 of the area; 15 to 23 play no part.
DtmfValues decodeDtmf(const DtmfArea& area);

// Area byte k sits in reply row 2 + k / 64, column 5 + k % 64.
DtmfArea areaFromReplyRows(const radiolink::ReplyRows& rows);
void putAreaInReplyRows(const DtmfArea& area, radiolink::ReplyRows& rows);

}  // namespace editors::signalling
