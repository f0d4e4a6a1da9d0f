#pragma once
// Sequential text files of whole numbers: the layout every data file of the
// program uses. Writing puts each value as a sign position, its digits and
// one blank, each line ending with CR LF. Reading takes values in free
// format and either delivers all the values asked for or says why not;
// it never hands back a partial result.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct WriteResult {
    bool ok = true;
    std::string error;  // why the file could not be written
};

// Creates or empties the file, then writes one line per row. Values must
// fit 16 bits; a row holding one that does not is refused before the file
// is touched.
WriteResult writeRows(const std::string& path, const std::vector<std::vector<int>>& rows);

enum class ReadFailure {
    None,
    MissingFile,   // cannot be opened
    TooFewValues,  // the file ends before `count` values
    NotAnInteger,  // a token that is not an optional sign and decimal digits
    OutOfRange,    // outside -32768..32767
    Malformed,     // two commas in one separator, a leading comma, or a quote
};

struct ReadResult {
    ReadFailure failure = ReadFailure::None;
    std::string detail;                // the offending token or a short note
    std::vector<std::int16_t> values;  // exactly `count` values on success, empty otherwise
    bool ok() const { return failure == ReadFailure::None; }
};

struct TextResult {
    ReadFailure failure = ReadFailure::None;  // None or MissingFile
    std::string detail;
    std::string text;  // the whole file, read once
    bool ok() const { return failure == ReadFailure::None; }
};

// The whole file in one string, its memory about the file's size once.
TextResult readText(const std::string& path);

// Values are separated by blanks, tabs, commas, CR and LF in any mix and
// number (one comma at most between two values); line breaks carry no
// meaning. Only the first `count` values are looked at; what follows is
// ignored.
ReadResult readValues(const std::string& path, std::size_t count);
// The same on text already in memory.
ReadResult parseValues(std::string_view text, std::size_t count);

}  // namespace platform
