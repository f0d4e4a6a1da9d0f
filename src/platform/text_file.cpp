#include "platform/text_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>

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
        if (commas > (first ? 0 : 1)) return fail(ReadFailure::Malformed, "empty value between commas");
        if (i >= text.size()) {
            return fail(ReadFailure::TooFewValues,
                        std::to_string(values.size()) + " of " + std::to_string(count) + " values");
        }
        const std::size_t start = i;
        while (i < text.size() && !isSeparator(text[i])) ++i;
        const std::string_view token = text.substr(start, i - start);
        if (token.find('"') != std::string_view::npos) return fail(ReadFailure::Malformed, std::string(token));

        std::size_t k = 0;
        bool negative = false;
        if (token[0] == '-' || token[0] == '+') {
            negative = token[0] == '-';
            k = 1;
        }
        if (k == token.size()) return fail(ReadFailure::NotAnInteger, std::string(token));
        long magnitude = 0;
        for (; k < token.size(); ++k) {
            const char c = token[k];
            if (c < '0' || c > '9') return fail(ReadFailure::NotAnInteger, std::string(token));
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

ReadResult readValues(const std::string& path, std::size_t count) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return fail(ReadFailure::MissingFile, path);
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(ReadFailure::MissingFile, path);
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return fail(ReadFailure::MissingFile, path);
    return parseValues(text.str(), count);
}

}  // namespace platform
