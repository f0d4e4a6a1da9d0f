/*
 * Reads and writes integer text files laid out in rows, and turns the platform's read and write
 * results into RowFileFailure values with Chinese and English messages. load reads a fixed number
 * of rows. loadCounted first reads a leading count, then that many rows from the same text. Both
 * check every value against a ValueRange and return either all the rows or a failure with a detail
 * string, never part of the rows. The save functions write through platform::writeRows;
 * saveCounted adds the count as a first line holding one value.
 */
#include "common/row_text_file.h"

#include <string_view>

#include "platform/text_file.h"

namespace common {

namespace {

// MissingFile becomes CannotOpen, NotAnInteger and Malformed both become NotANumber, and
// OutOfRange reaches the final return.
RowFileFailure fromRead(platform::ReadFailure f) {
    switch (f) {
        case platform::ReadFailure::None: return RowFileFailure::None;
        case platform::ReadFailure::MissingFile: return RowFileFailure::CannotOpen;
        case platform::ReadFailure::TooFewValues: return RowFileFailure::TooFewValues;
        case platform::ReadFailure::NotAnInteger:
        case platform::ReadFailure::Malformed: return RowFileFailure::NotANumber;
        case platform::ReadFailure::OutOfRange: break;
    }
    return RowFileFailure::OutOfRange;
}

// The result carries no rows, so a failed load hands nothing on to the caller.
RowFileData failed(RowFileFailure failure, std::string detail) {
    RowFileData d;
    d.failure = failure;
    d.detail = std::move(detail);
    return d;
}

// Splits the values after `skip` into rows, or says which value is out of range.
RowFileData split(const std::vector<std::int16_t>& values, std::size_t skip, std::size_t rows,
                  std::size_t valuesPerRow, ValueRange range) {
    RowFileData d;
    d.rows.reserve(rows);
    for (std::size_t r = 0; r < rows; ++r) {
        std::vector<std::int16_t> row;
        row.reserve(valuesPerRow);
        for (std::size_t c = 0; c < valuesPerRow; ++c) {
            // The highest index read is skip + rows*valuesPerRow - 1, so values must hold at least
            // that many entries.
            const std::int16_t v = values[skip + r * valuesPerRow + c];
            if (!range.contains(v)) {
                return failed(RowFileFailure::OutOfRange, "line " + std::to_string(r + 1) + ", value " +
                                                              std::to_string(c + 1) + ": " + std::to_string(v));
            }
            row.push_back(v);
        }
        d.rows.push_back(std::move(row));
    }
    return d;
}

// The rows of a file's text, after its count line when it has one.
RowFileData rowsFrom(std::string_view text, bool countLine, std::size_t rows, std::size_t valuesPerRow,
                     ValueRange range) {
    // Example: countLine true, 4 rows of 3 values asks parseValues for 13 values, and values[0] is
    // the count.
    const std::size_t lead = countLine ? 1 : 0;
    const platform::ReadResult read = platform::parseValues(text, lead + rows * valuesPerRow);
    if (!read.ok()) return failed(fromRead(read.failure), read.detail);
    RowFileData d = split(read.values, lead, rows, valuesPerRow, range);
    // count is set only for a counted file whose rows all passed the check.
    if (d.ok() && countLine) d.count = read.values[0];
    return d;
}

RowFileResult written(const platform::WriteResult& w) {
    if (w.ok) return {};
    return {RowFileFailure::CannotWrite, w.error};
}

}  // namespace

RowFileResult RowTextFile::save(const std::string& fileName, const std::vector<std::vector<int>>& rows) {
    return written(platform::writeRows(fileName, rows));
}

RowFileResult RowTextFile::saveCounted(const std::string& fileName, int countLine,
                                       const std::vector<std::vector<int>>& rows) {
    // The count is written as a first row holding one value, ahead of the data rows.
    std::vector<std::vector<int>> all;
    all.reserve(rows.size() + 1);
    all.push_back({countLine});
    all.insert(all.end(), rows.begin(), rows.end());
    return written(platform::writeRows(fileName, all));
}

RowFileData RowTextFile::load(const std::string& fileName, std::size_t rows, std::size_t valuesPerRow,
                              ValueRange values, bool countLine) {
    const platform::TextResult file = platform::readText(fileName);
    if (!file.ok()) return failed(fromRead(file.failure), file.detail);
    return rowsFrom(file.text, countLine, rows, valuesPerRow, values);
}

RowFileData RowTextFile::loadCounted(const std::string& fileName, std::size_t valuesPerRow, ValueRange counts,
                                     ValueRange values) {
    // The file is read once: its count and its rows come from the same
    // reading, so a file rewritten meanwhile cannot pair one with the other.
    const platform::TextResult file = platform::readText(fileName);
    if (!file.ok()) return failed(fromRead(file.failure), file.detail);
    const platform::ReadResult head = platform::parseValues(file.text, 1);
    if (!head.ok()) return failed(fromRead(head.failure), head.detail);
    const int count = head.values[0];
    // A negative count is refused even when the range allows it, because it is converted to size_t
    // below; -1 gives CountOutOfRange with the detail "-1".
    if (!counts.contains(count) || count < 0) {
        return failed(RowFileFailure::CountOutOfRange, std::to_string(count));
    }
    // The same text is parsed again from the start, this time for 1 + count*valuesPerRow values.
    return rowsFrom(file.text, true, static_cast<std::size_t>(count), valuesPerRow, values);
}

// None gives an empty string, so a caller can show a message only when one is returned.
std::string RowTextFile::failureMessage(RowFileFailure failure, bool chinese) {
    switch (failure) {
        case RowFileFailure::None: return {};
        case RowFileFailure::CannotOpen:
            return chinese ? "无法打开文件 ！" : "The file cannot be opened.";
        case RowFileFailure::CannotWrite:
            return chinese ? "无法保存文件 ！" : "The file cannot be written.";
        case RowFileFailure::TooFewValues:
            return chinese ? "文件数据不完整，未调入 ！" : "The file holds too few values; nothing was loaded.";
        case RowFileFailure::NotANumber:
            return chinese ? "文件中有无效的数据，未调入 ！" : "The file holds a value that is not a number; nothing was loaded.";
        case RowFileFailure::OutOfRange:
            return chinese ? "文件中的数值超出范围，未调入 ！" : "The file holds a value out of range; nothing was loaded.";
        case RowFileFailure::CountOutOfRange: break;
    }
    return chinese ? "文件中的数量无效，未调入 ！" : "The count in the file is out of range; nothing was loaded.";
}

}  // namespace common
