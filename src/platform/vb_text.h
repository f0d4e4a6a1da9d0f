#pragma once
// The number conversions and string functions the windows were written
// against, with their exact rules. Text is UTF-8; every count and cut is in
// characters (code points), so a Chinese character counts as one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The number at the start of the text: an optional sign, digits, optionally
// "." and more digits. Blanks and tabs are skipped wherever they stand
// ("1 28" is 128). Stops at the first character that cannot continue the
// number; a text without a number gives 0. No exponent, no "&H" prefix.
double Val(std::string_view s);
// The same number as its decimal digits, for arithmetic that must be exact
// where a binary double is not ("136.000995" is no double).
struct ValDigits {
    bool negative = false;
    std::string whole;     // the digits before the point, as typed
    std::string fraction;  // the digits after it
};
ValDigits ValNumber(std::string_view s);

// The floor, for negatives too: Int(-2.5) = -3.
double Int(double x);
// To the nearest whole number, halves to the even one: 12.5 -> 12, 13.5 -> 14.
double roundHalfEven(double x);

// A whole number with its sign position: " 5", " 0", "-5".
std::string StrNum(long long n);
// A number as text without a sign position: at most 15 significant digits,
// no trailing zeros, "0" before a leading point ("0.5", "146.01875", "88.5").
std::string CStr(double x);
std::string CStr(long long n);
inline std::string CStr(int n) { return CStr(static_cast<long long>(n)); }

// Remove U+0020 only; tabs and full-width blanks stay.
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);

// Characters counted from 1. At most `length` characters from `start`; ""
// past the end. A negative length means "to the end"; a start below 1 is
// taken as 1.
std::string Mid(std::string_view s, long long start, long long length = -1);
std::string Left(std::string_view s, long long length);
std::string Right(std::string_view s, long long length);
// Number of characters.
long long Len(std::string_view s);
// a-z to A-Z; every other character unchanged.
std::string UCase(std::string_view s);

// The code of the first character (its code point); 0 for an empty text.
int Asc(std::string_view s);
// The character of a byte code: 0..127 as themselves, anything else as
// U+FFFD, which the windows refuse at entry.
std::string Chr(int code);

// Checked narrowing. A fractional value rounds half to even first, as an
// assignment to a whole-number variable does; out of range (or not a
// number) gives nullopt.
std::optional<std::int16_t> toInt16(double x);
std::optional<std::int16_t> toInt16(long long n);
std::optional<std::uint8_t> toByte(double x);
std::optional<std::uint8_t> toByte(long long n);
inline std::optional<std::int16_t> toInt16(int n) { return toInt16(static_cast<long long>(n)); }
inline std::optional<std::uint8_t> toByte(int n) { return toByte(static_cast<long long>(n)); }

}  // namespace platform
