#pragma once
// The one layout of every data file (.chann, .menu, .sig, .adj): rows of
// whole numbers, each written with a sign position and one blank, lines
// ending with CR LF; the channel and FM station files begin with a line
// holding only their count. Loading takes the values in order whatever the
// line breaks, and is all or nothing: either every expected value is there
// and acceptable, or the caller gets the reason and nothing to apply.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace common {

enum class RowFileFailure {
    None,
    CannotOpen,      // the file is missing or unreadable
    CannotWrite,     // the file cannot be created or written
    TooFewValues,    // the file ends before the expected values
    NotANumber,      // a text that is not a whole number, or a stray comma or quote
    OutOfRange,      // a value outside the range the caller accepts
    CountOutOfRange, // the count line of a counted file
};

// The values a caller accepts, both ends included.
struct ValueRange {
    int low;
    int high;
    bool contains(int v) const { return v >= low && v <= high; }
};

struct RowFileData {
    RowFileFailure failure = RowFileFailure::None;
    std::string detail;  // the offending text, or a short note
    int count = 0;       // the count line, for files that have one
    std::vector<std::vector<std::int16_t>> rows;  // every row full; empty on failure
    bool ok() const { return failure == RowFileFailure::None; }
};

struct RowFileResult {
    RowFileFailure failure = RowFileFailure::None;
    std::string detail;
    bool ok() const { return failure == RowFileFailure::None; }
};

class RowTextFile {
public:
    // What goes to the radio is bytes; the format itself holds 16-bit values.
    static constexpr ValueRange kByteValues{0, 255};
    static constexpr ValueRange kAnyValues{-32768, 32767};

    // Creates the file, or empties it without a question, and writes the
    // rows; with `countLine`, a first line holding only that number.
    static RowFileResult save(const std::string& fileName, const std::vector<std::vector<int>>& rows);
    static RowFileResult saveCounted(const std::string& fileName, int countLine,
                                     const std::vector<std::vector<int>>& rows);

    // `rows` × `valuesPerRow` values, each within `values`. With `countLine`
    // the first value is the file's count: returned in `count`, checked
    // against nothing, and the rows follow it.
    static RowFileData load(const std::string& fileName, std::size_t rows, std::size_t valuesPerRow,
                            ValueRange values, bool countLine = false);
    // A count within `counts`, then that many rows of `valuesPerRow` values.
    static RowFileData loadCounted(const std::string& fileName, std::size_t valuesPerRow, ValueRange counts,
                                   ValueRange values);

    // A message for the user about a failed load or save, in the language asked.
    static std::string failureMessage(RowFileFailure failure, bool chinese);

    // Rows firstRow..lastRow, columns 0..columns-1 of a table such as
    // WriteImage or AlignmentTable, as the writer takes them.
    template <typename T, std::size_t R, std::size_t C>
    static std::vector<std::vector<int>> rowsOf(const std::array<std::array<T, C>, R>& table, std::size_t firstRow,
                                                std::size_t lastRow, std::size_t columns) {
        std::vector<std::vector<int>> out;
        for (std::size_t r = firstRow; r <= lastRow && r < R; ++r) {
            std::vector<int> row;
            for (std::size_t c = 0; c < columns && c < C; ++c) row.push_back(static_cast<int>(table[r][c]));
            out.push_back(std::move(row));
        }
        return out;
    }
};

}  // namespace common
