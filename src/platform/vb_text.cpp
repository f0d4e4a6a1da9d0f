/*
 * Text and number helpers over UTF-8 strings, where every index and count is in code points.
 * offsetOf turns a character index into a byte offset by stepping over continuation bytes, and
 * Mid, Left and Right all cut through it. Val parses through ValNumber, which collects the digit
 * strings, then rebuilds a plain decimal text for std::from_chars. CStr formats a double from
 * printf's 15-significant-digit scientific form. The narrowing helpers round with std::nearbyint
 * before their range check, so they round half to even under the default rounding mode.
 */
#include "platform/vb_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace platform {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// A byte of the form 10xxxxxx continues a UTF-8 sequence; Len and offsetOf count only the other
// bytes.
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte offset of the character with 0-based index `index`, or s.size().
std::size_t offsetOf(std::string_view s, long long index) {
    std::size_t pos = 0;
    // Each pass moves past one lead byte and its continuation bytes. An index past the last
    // character stops at s.size(). Example: in "a中b" (中 is 3 bytes), index 2 gives offset 4.
    while (index > 0 && pos < s.size()) {
        ++pos;
        while (pos < s.size() && isContinuation(s[pos])) ++pos;
        --index;
    }
    return pos;
}

}  // namespace

ValDigits ValNumber(std::string_view s) {
    ValDigits n;
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < s.size() && isBlank(s[i])) ++i;
    };
    skipBlanks();
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        n.negative = s[i] == '-';
        ++i;
    }
    bool point = false;
    for (;;) {
        // Blanks are skipped between digits too, and right after the sign, so "- 1 28" reads as
        // -128.
        skipBlanks();
        if (i >= s.size()) break;
        const char c = s[i];
        if (isDigit(c)) {
            (point ? n.fraction : n.whole) += c;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        ++i;
    }
    // A sign with no digits, such as "-", gives a plain, unsigned zero.
    if (n.whole.empty() && n.fraction.empty()) n.negative = false;
    return n;
}

double Val(std::string_view s) {
    const ValDigits n = ValNumber(s);
    if (n.whole.empty() && n.fraction.empty()) return 0.0;
    std::string number = n.negative ? "-" : "";
    // ".5" is rebuilt as "0.5".
    number += n.whole.empty() ? "0" : n.whole;
    if (!n.fraction.empty()) number += "." + n.fraction;
    double value = 0.0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    // Adding +0.0 turns -0.0 (from "-0") into +0.0.
    return value + 0.0;  // no "-0"
}

double Int(double x) { return std::floor(x); }

double roundHalfEven(double x) { return std::nearbyint(x); }

std::string StrNum(long long n) { return n >= 0 ? " " + std::to_string(n) : std::to_string(n); }

std::string CStr(long long n) { return std::to_string(n); }

std::string CStr(double x) {
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x > 0 ? "Inf" : "-Inf";
    if (x == 0.0) return "0";
    // 15 significant digits, correctly rounded, as d.dddddddddddddde+XX.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(x));
    const std::string text(buf);
    const std::size_t e = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    const int exponent = std::stoi(text.substr(e + 1));
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = x < 0 ? "-" : "";
    // 1e20 gives "1E+20" and 0.000015 gives "1.5E-05". The exponent always has at least two
    // digits.
    if (exponent >= 15 || exponent < -4) {
        // Too large or too small to write out: mantissa and exponent.
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out + exp;
    }
    // 0.0012 has exponent -3, so two zeros follow "0." before the digits "12".
    if (exponent < 0) return out + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    // 1200 has digits "12" and 4 whole places, so it is padded to "1200".
    if (digits.size() <= whole) return out + digits + std::string(whole - digits.size(), '0');
    return out + digits.substr(0, whole) + "." + digits.substr(whole);
}

std::string LTrim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

std::string RTrim(std::string_view s) {
    const std::size_t last = s.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(s.substr(0, last + 1));
}

std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

std::string Mid(std::string_view s, long long start, long long length) {
    // Mid("abcdef", 2, 3): from is byte 1, and 3 characters of "bcdef" give "bcd". A start past
    // the end leaves an empty rest.
    if (start < 1) start = 1;
    const std::size_t from = offsetOf(s, start - 1);
    if (length < 0) return std::string(s.substr(from));
    const std::string_view rest = s.substr(from);
    return std::string(rest.substr(0, offsetOf(rest, length)));
}

std::string Left(std::string_view s, long long length) { return Mid(s, 1, length < 0 ? 0 : length); }

std::string Right(std::string_view s, long long length) {
    if (length <= 0) return {};
    const long long n = Len(s);
    if (length >= n) return std::string(s);
    // Keeps the last `length` characters by skipping the first n - length of them.
    return std::string(s.substr(offsetOf(s, n - length)));
}

long long Len(std::string_view s) {
    long long n = 0;
    for (const char c : s)
        if (!isContinuation(c)) ++n;
    return n;
}

std::string UCase(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

int Asc(std::string_view s) {
    if (s.empty()) return 0;
    const auto b0 = static_cast<unsigned char>(s[0]);
    if (b0 < 0x80) return b0;
    int extra = 0;
    int code = 0;
    // The lead byte gives the sequence length and its payload bits. Example: C3 A9 gives (0x03 <<
    // 6) | 0x29 = 0xE9.
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        code = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        code = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        code = b0 & 0x07;
    } else {
        return 0xFFFD;
    }
    // A truncated sequence, a bad lead byte or a bad continuation byte all give U+FFFD.
    if (s.size() < static_cast<std::size_t>(extra) + 1) return 0xFFFD;
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) return 0xFFFD;
        code = (code << 6) | (b & 0x3F);
    }
    return code;
}

std::string Chr(int code) {
    if (code >= 0 && code < 0x80) return std::string(1, static_cast<char>(code));
    // The UTF-8 encoding of U+FFFD.
    return "\xEF\xBF\xBD";
}

std::optional<std::int16_t> toInt16(long long n) {
    if (n < std::numeric_limits<std::int16_t>::min() || n > std::numeric_limits<std::int16_t>::max()) return std::nullopt;
    return static_cast<std::int16_t>(n);
}

std::optional<std::int16_t> toInt16(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    // Rounds before the range check, so 32767.4 is accepted, while 32767.5 rounds to 32768 and is
    // refused.
    const double r = std::nearbyint(x);
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<std::int16_t>(r);
}

std::optional<std::uint8_t> toByte(long long n) {
    if (n < 0 || n > 255) return std::nullopt;
    return static_cast<std::uint8_t>(n);
}

std::optional<std::uint8_t> toByte(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    // -0.4 rounds to -0, which passes the r < 0.0 test and gives 0. 255.5 rounds to 256 and is
    // refused.
    const double r = std::nearbyint(x);
    if (r < 0.0 || r > 255.0) return std::nullopt;
    return static_cast<std::uint8_t>(r);
}

}  // namespace platform
