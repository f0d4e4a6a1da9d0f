/*
 * Converts channel names between text and two byte forms. The first is the file codes of a channel
 * file, where digits, capital letters, '?' and '+' get codes 0 to 37. The second is the radio's
 * name record, which holds the character codes of digits and capital letters. Encoding walks the
 * trimmed UTF-8 text one character per position, so a multi-byte character uses one position and
 * stores nothing. Any position not filled keeps kNoNameCharacter.
 */
#include "editors/channels/name_codec.h"

#include "platform/vb_text.h"

namespace editors::channels {

namespace {

// Calls visit(position, character) for the first six characters of a UTF-8
// text; a character outside ASCII (or a stray byte) still takes a position
// and is passed as 0.
template <typename Visit>
void forEachNamePosition(std::string_view name, Visit visit) {
    std::size_t i = 0;
    for (std::size_t position = 0; position < kNameLength && i < name.size(); ++position) {
        const auto lead = static_cast<unsigned char>(name[i]);
        std::size_t length = 1;
        // The lead byte alone gives the expected sequence length; other bytes at or above 0x80
        // stay at length 1.
        if (lead >= 0xF0 && lead <= 0xF4) length = 4;
        else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
        else if (lead >= 0xC2 && lead < 0xE0) length = 2;
        // A sequence cut off by the end of the text, or with a continuation byte not of the form
        // 10xxxxxx, is stepped over one byte at a time, each byte taking its own position.
        bool wellFormed = lead < 0x80 || (length > 1 && i + length <= name.size());
        for (std::size_t k = 1; wellFormed && k < length; ++k) {
            wellFormed = (static_cast<unsigned char>(name[i + k]) & 0xC0) == 0x80;
        }
        if (!wellFormed) length = 1;
        // Passing 0 makes every caller's tests fail, so the position keeps its fill value.
        visit(position, lead < 0x80 ? static_cast<char>(lead) : '\0');
        i += length;
    }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

NameFileCodes nameToFileCodes(std::string_view name) {
    NameFileCodes codes;
    codes.fill(kNoNameCharacter);
    forEachNamePosition(platform::Trim(name), [&](std::size_t position, char c) {
        // Capitals map from 10: "CH1" gives 12, 17, 1, and the remaining positions keep
        // kNoNameCharacter. Lower-case letters are not converted.
        if (isDigit(c)) codes[position] = static_cast<std::uint8_t>(c - '0');
        else if (isUpper(c)) codes[position] = static_cast<std::uint8_t>(c - 'A' + 10);
        else if (c == '?') codes[position] = 36;
        else if (c == '+') codes[position] = 37;
    });
    return codes;
}

std::string fileCodesToName(const NameFileCodes& codes) {
    std::string name;
    for (const auto code : codes) {
        // Codes above 37 add nothing, so the name shrinks rather than showing blanks.
        if (code <= 9) name += static_cast<char>('0' + code);
        else if (code <= 35) name += static_cast<char>('A' + code - 10);
        else if (code == 36) name += '?';
        else if (code == 37) name += '+';
    }
    return name;
}

ChannelNameRecord nameToRecord(std::string_view name) {
    ChannelNameRecord record;
    record.fill(kNoNameCharacter);
    forEachNamePosition(platform::Trim(name), [&](std::size_t position, char c) {
        // Unlike the file codes, the record stores the character's own code, and '?' and '+' are
        // not kept.
        if (isDigit(c) || isUpper(c)) record[position] = static_cast<std::uint8_t>(c);
    });
    return record;
}

std::string nameRecordToText(std::span<const std::uint8_t, kNameLength> bytes) {
    std::string name;
    // A record whose first byte is kNoNameCharacter is no name at all, whatever the later bytes
    // hold.
    if (bytes[0] == kNoNameCharacter) return name;
    for (const unsigned b : bytes) {
        // Small codes are read too: 0 to 9 as digits, and 17 to 37 plus 48 give 65 to 85, the
        // capitals A to U.
        if (b <= 9) name += static_cast<char>('0' + b);
        else if (b >= 17 && b <= 37) name += static_cast<char>(b + 48);
        else if (b >= 48 && b <= 250) name += platform::Chr(static_cast<int>(b));  // the code page's character
        else if (b == 251) name += '+';
        else if (b == 253) name += '-';
    }
    return name;
}

}  // namespace editors::channels
