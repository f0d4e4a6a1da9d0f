/*
 * Writes rows of 16-bit values as text and reads them back. readValues takes the whole file
 * through readText and hands the text to parseValues, so files and strings are parsed the same
 * way. Every read failure returns a ReadResult with an empty values vector and the offending token
 * or a short note in detail.
 */
#include "platform/text_file.h"

#include <filesystem>
#include <fstream>

namespace platform {

namespace {

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }

ReadResult fail(ReadFailure failure, std::string detail) {
    ReadResult r;
    r.failure = failure;
    r.detail = std::move(detail);
    return r;
}

}  // namespace

WriteResult writeRows(const std::string& path, const std::vector<std::vector<int>>& rows) {
    std::string text;
    for (const auto& row : rows) {
        for (const int v : row) {
            // The range check comes before the file is opened, so a bad value leaves an existing
            // file untouched; the row {5, -3} becomes " 5 -3 " followed by CR LF.
            if (v < -32768 || v > 32767) return {false, "value out of range: " + std::to_string(v)};
            text += v < 0 ? "" : " ";
            text += std::to_string(v);
            text += ' ';
        }
        text += "\r\n";
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return {false, "cannot create " + path};
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) return {false, "cannot write " + path};
    return {};
}

ReadResult parseValues(std::string_view text, std::size_t count) {
    std::vector<std::int16_t> values;
    values.reserve(count);
    // i walks the text once, and each value's separator run and token are consumed in turn.
    std::size_t i = 0;
    bool first = true;
    while (values.size() < count) {
        // The separator before the value: any run of blanks and line ends
        // holding at most one comma (none before the first value).
        int commas = 0;
        while (i < text.size() && isSeparator(text[i])) {
            if (text[i] == ',') ++commas;
            ++i;
        }
        // In "1,,2" the run before 2 holds two commas and fails, and in ",1" the single comma
        // fails because no comma is allowed before the first value.
        if (commas > (first ? 0 : 1)) return fail(ReadFailure::Malformed, "empty value between commas");
        // Text that ends in separators before count values were read gives TooFewValues with a
        // note such as "2 of 3 values".
        if (i >= text.size()) {
            return fail(ReadFailure::TooFewValues,
                        std::to_string(values.size()) + " of " + std::to_string(count) + " values");
        }
        const std::size_t start = i;
        while (i < text.size() && !isSeparator(text[i])) ++i;
        const std::string_view token = text.substr(start, i - start);
        // A quoted token is reported as Malformed before any digit check can call it NotAnInteger.
        if (token.find('"') != std::string_view::npos) return fail(ReadFailure::Malformed, std::string(token));

        std::size_t k = 0;
        bool negative = false;
        // The token is never empty here, because i stopped on a character that is not a separator.
        if (token[0] == '-' || token[0] == '+') {
            negative = token[0] == '-';
            k = 1;
        }
        if (k == token.size()) return fail(ReadFailure::NotAnInteger, std::string(token));
        long magnitude = 0;
        for (; k < token.size(); ++k) {
            const char c = token[k];
            if (c < '0' || c > '9') return fail(ReadFailure::NotAnInteger, std::string(token));
            // Digits beyond the point where magnitude exceeds 32768 are still checked but no
            // longer added, so a long digit string cannot overflow; "-32768" gives -32768 and is
            // kept, while "32768" or "999999" fails as OutOfRange.
            if (magnitude <= 32768) magnitude = magnitude * 10 + (c - '0');
        }
        const long value = negative ? -magnitude : magnitude;
        if (value < -32768 || value > 32767) return fail(ReadFailure::OutOfRange, std::string(token));
        values.push_back(static_cast<std::int16_t>(value));
        first = false;
    }
    ReadResult r;
    r.values = std::move(values);
    return r;
}

TextResult readText(const std::string& path) {
    TextResult r;
    std::error_code ec;
    // A directory is reported as a missing file with its path, before any attempt to read it.
    if (std::filesystem::is_directory(path, ec)) {
        r.failure = ReadFailure::MissingFile;
        r.detail = path;
        return r;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        r.failure = ReadFailure::MissingFile;
        r.detail = path;
        return r;
    }
    // A regular file's size is known: one allocation. A pipe or device has
    // none, so it is read in chunks until its end.
    const auto size = std::filesystem::is_regular_file(path, ec) ? std::filesystem::file_size(path, ec) : 0;
    // Memory is reserved only when the size is known and nonzero; an error or an empty file leaves
    // the string unreserved.
    if (!ec && size > 0) r.text.reserve(static_cast<std::size_t>(size));
    char chunk[65536];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) r.text.append(chunk, static_cast<std::size_t>(in.gcount()));
    // bad() marks a read error, not the end of the file, and the text is cleared so that no
    // partial content comes back.
    if (in.bad()) {
        r.failure = ReadFailure::MissingFile;
        r.detail = path;
        r.text.clear();
    }
    return r;
}

ReadResult readValues(const std::string& path, std::size_t count) {
    const TextResult file = readText(path);
    // A file that cannot be read passes on MissingFile with the path as detail.
    if (!file.ok()) return fail(file.failure, file.detail);
    return parseValues(file.text, count);
}

}  // namespace platform
