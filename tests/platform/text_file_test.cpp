/*
 * Checks that writeRows turns rows of ints into blank-separated lines ending in CR LF, and that
 * readValues and parseValues read a fixed count of 16-bit values back from free-format text. Every
 * failure reports one ReadFailure reason and returns no values. File tests run in a fresh folder
 * per test; parse tests work on strings alone.
 */
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

using namespace platform;

namespace {

// Gives each test its own temp folder, named from the test name and process id so runs don't
// collide. remove_all before create clears anything left by an aborted run.
class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               (std::string("kestra_text_file_") + info->name() + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    // Binary mode keeps CR LF unchanged for comparison.
    std::string slurp(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void put(const std::string& name, const std::string& text) const {
        std::ofstream out(path(name), std::ios::binary);
        out << text;
    }

    std::filesystem::path dir_;
};

// Each value is written as a sign position (a blank, or '-'), its digits, then one blank, so 202
// becomes " 202 " and neighbours are two blanks apart. An empty row gives CR LF alone; no rows
// give an empty file.
TEST_F(TextFileTest, WritesSignPositionDigitsAndOneBlankPerValue) {
    struct Case {
        std::vector<std::vector<int>> rows;
        std::string text;
    };
    const std::vector<Case> cases{
        {{{201, 202, 203}}, " 201  202  203 \r\n"},
        {{{128}}, " 128 \r\n"},
        {{{0, -1, 255}}, " 0 -1  255 \r\n"},
        {{{1, 2}, {3}}, " 1  2 \r\n 3 \r\n"},
        {{{-32768, 32767}}, "-32768  32767 \r\n"},
        {{{}}, "\r\n"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        const WriteResult r = writeRows(path("out.menu"), c.rows);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(slurp("out.menu"), c.text);
    }
}

TEST_F(TextFileTest, WriteReplacesAnExistingFile) {
    put("old.sig", "a much longer previous content that must vanish\r\n");
    ASSERT_TRUE(writeRows(path("old.sig"), {{7}}).ok);
    EXPECT_EQ(slurp("old.sig"), " 7 \r\n");
}

TEST_F(TextFileTest, WriteFailuresAreReported) {
    const WriteResult noFolder = writeRows(path("no/such/folder/x.adj"), {{1}});
    EXPECT_FALSE(noFolder.ok);
    EXPECT_FALSE(noFolder.error.empty());

    // A value that does not fit 16 bits is refused before the file is touched.
    put("keep.adj", " 1 \r\n");
    // The out-of-range value is in the second row, after a valid first row. So all rows must be
    // checked before any byte is written, and the planted " 1 " shows the file was not truncated.
    const WriteResult wide = writeRows(path("keep.adj"), {{1, 2}, {40000}});
    EXPECT_FALSE(wide.ok);
    EXPECT_EQ(slurp("keep.adj"), " 1 \r\n");
}

// (r*16+c)*37 % 256 spreads values over 0..255, and column 3 minus 300 gives -300..-45, so both
// signs and one to four characters occur.
TEST_F(TextFileTest, WrittenRowsReadBack) {
    std::vector<std::vector<int>> rows;
    std::vector<std::int16_t> flat;
    for (int r = 0; r < 12; ++r) {
        rows.emplace_back();
        for (int c = 0; c < 16; ++c) {
            const int v = (r * 16 + c) * 37 % 256 - (c == 3 ? 300 : 0);
            rows.back().push_back(v);
            flat.push_back(static_cast<std::int16_t>(v));
        }
    }
    ASSERT_TRUE(writeRows(path("round.menu"), rows).ok);
    const ReadResult r = readValues(path("round.menu"), 192);
    ASSERT_TRUE(r.ok()) << r.detail;
    EXPECT_EQ(r.values, flat);
}

// Blanks, tabs, CR, LF and one comma all separate values. Once count values are read, the rest is
// never examined.
TEST(TextFileParse, FreeFormatReading) {
    struct Case {
        const char* text;
        std::size_t count;
        std::vector<std::int16_t> values;
    };
    const std::vector<Case> cases{
        {" 201  202  203 \r\n", 3, {201, 202, 203}},
        {"1\n2\n3\n", 3, {1, 2, 3}},                       // LF-only
        {"1,2,3", 3, {1, 2, 3}},                           // commas
        {"1 , 2\t,3", 3, {1, 2, 3}},                       // blanks around a comma
        {"1,\r\n2", 2, {1, 2}},                            // a comma at the line end
        {"   \r\n\r\n 5 \r\n\r\n6", 2, {5, 6}},            // line breaks carry no meaning
        {"1 2 3 4 5", 2, {1, 2}},                          // extra values are ignored
        {"1 2 oops ,,\"", 2, {1, 2}},                      // even when malformed
        {"-5 +7 -0 0", 4, {-5, 7, 0, 0}},                  // signs
        {"-32768 32767", 2, {-32768, 32767}},              // the 16-bit limits
        {"007 0010", 2, {7, 10}},                          // leading zeros
        {"1\r2\r3", 3, {1, 2, 3}},                         // CR alone
        {"", 0, {}},                                       // nothing asked, nothing read
    };
    for (const auto& c : cases) {
        const ReadResult r = parseValues(c.text, c.count);
        ASSERT_TRUE(r.ok()) << '"' << c.text << "\": " << r.detail;
        EXPECT_EQ(r.values, c.values) << '"' << c.text << '"';
    }
}

// Empty fields between or before commas, and quotes, are Malformed. A non-digit token is
// NotAnInteger. A number beyond int16, even one past 64 bits, is OutOfRange. Running out of text,
// including after a trailing comma, is TooFewValues.
TEST(TextFileParse, EachFailureHasItsReasonAndNoValues) {
    struct Case {
        const char* text;
        std::size_t count;
        ReadFailure failure;
    };
    const std::vector<Case> cases{
        {"", 1, ReadFailure::TooFewValues},
        {"1 2 \r\n", 3, ReadFailure::TooFewValues},
        {"1,2,", 3, ReadFailure::TooFewValues},
        {"1 2.5 3", 3, ReadFailure::NotAnInteger},
        {"1 abc 3", 3, ReadFailure::NotAnInteger},
        {"1 12a 3", 3, ReadFailure::NotAnInteger},
        {"1 - 3", 3, ReadFailure::NotAnInteger},
        {"1 &H10 3", 3, ReadFailure::NotAnInteger},
        {"1 32768", 2, ReadFailure::OutOfRange},
        {"-32769 1", 2, ReadFailure::OutOfRange},
        {"99999999999999999999", 1, ReadFailure::OutOfRange},
        {"1,,2", 2, ReadFailure::Malformed},
        {"1, ,2", 2, ReadFailure::Malformed},
        {",1 2", 2, ReadFailure::Malformed},
        {"1 \"2\" 3", 3, ReadFailure::Malformed},
        {"\"\"", 1, ReadFailure::Malformed},
    };
    for (const auto& c : cases) {
        const ReadResult r = parseValues(c.text, c.count);
        EXPECT_EQ(r.failure, c.failure) << '"' << c.text << '"';
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.values.empty()) << '"' << c.text << '"';
    }
}

// A folder path fails the same way as an absent name.
TEST_F(TextFileTest, ReadingAMissingFileOrAFolderFails) {
    const ReadResult missing = readValues(path("absent.chann"), 1);
    EXPECT_EQ(missing.failure, ReadFailure::MissingFile);
    EXPECT_TRUE(missing.values.empty());
    EXPECT_EQ(readValues(dir_.string(), 1).failure, ReadFailure::MissingFile);
}

TEST_F(TextFileTest, NamesAreExact) {
    put("abc.MENU", " 1 \r\n");
    EXPECT_TRUE(readValues(path("abc.MENU"), 1).ok());
    EXPECT_EQ(readValues(path("abc.menu"), 1).failure, ReadFailure::MissingFile);
}

// A count of 2 is followed by 2 rows of 3 values. Reading 1 or 7 values stops before the junk
// line; reading 8 reaches "junk" and fails.
TEST_F(TextFileTest, ReadsTheNeededPrefixOfAFile) {
    put("ch.chann", " 2 \r\n 1  2  3 \r\n 4  5  6 \r\n junk that is never looked at ,,\"\r\n");
    const ReadResult count = readValues(path("ch.chann"), 1);
    ASSERT_TRUE(count.ok());
    EXPECT_EQ(count.values, std::vector<std::int16_t>{2});
    const ReadResult all = readValues(path("ch.chann"), 1 + 2 * 3);
    ASSERT_TRUE(all.ok()) << all.detail;
    EXPECT_EQ(all.values, (std::vector<std::int16_t>{2, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(readValues(path("ch.chann"), 8).failure, ReadFailure::NotAnInteger);
}

}  // namespace
