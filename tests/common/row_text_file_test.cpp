/*
 * Tests RowTextFile, which writes rows of signed 16-bit values as text and reads them back. save
 * writes each value after a sign position (a blank, or '-' for negatives) and follows it with one
 * blank, and each row ends with CRLF. saveCounted first writes a line holding the row count. load
 * reads rows times columns values whatever the separators are, with an optional leading count.
 * loadCounted reads the count, checks it against a range and reads that many rows. Results come
 * back in a RowFileData holding rows, count, failure kind and detail, and failureMessage turns a
 * failure into text in either language. rowsOf copies an inclusive block of rows from a fixed 2-D
 * array into vectors.
 */
#include "common/row_text_file.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/shared_state.h"

namespace common {
namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary folder. Its name carries the test name and a random number so
// runs don't share files, and any leftover folder of that name is cleared before it is created.
class RowTextFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               (std::string("kestra_rowfile_") + info->name() + "_" + std::to_string(std::random_device{}()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    // Binary mode writes the text byte for byte, so the CR and LF bytes in a case reach the file
    // unchanged. The full path is returned for passing to load.
    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream out(path(name), std::ios::binary);
        out << text;
        return path(name);
    }
    // Read in binary so CRLF line ends are compared literally.
    std::string read(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path dir_;
};

// Worked: 0 becomes " 0 ", -5 becomes "-5 " and 32767 becomes " 32767 ". Joined, they give " 0 -5
// 32767 -32768 " followed by CRLF, which is why a double blank appears only before non-negative
// values.
TEST_F(RowTextFileTest, EachValueHasASignPositionAndOneBlankAndEachLineEndsWithCrLf) {
    ASSERT_TRUE(RowTextFile::save(path("a.menu"), {{201, 202, 203}, {0, -5, 32767, -32768}}).ok());
    EXPECT_EQ(read("a.menu"), " 201  202  203 \r\n 0 -5  32767 -32768 \r\n");
}

TEST_F(RowTextFileTest, ACountedFileBeginsWithItsCountLine) {
    // The count line uses the same format as a row: " 2 " then CRLF.
    ASSERT_TRUE(RowTextFile::saveCounted(path("a.chann"), 2, {{1, 2}, {3, 4}}).ok());
    EXPECT_EQ(read("a.chann"), " 2 \r\n 1  2 \r\n 3  4 \r\n");
}

TEST_F(RowTextFileTest, ASavedFullChannelFileHas129LinesAndLoadsBackIdentical) {
    SharedState s;
    // Rows 1..128 and columns 0..21 are filled with (r*7 + c*13) % 256 so every value fits a byte.
    // For example, r=1, c=0 gives 7. Row 0 is left out of the file.
    for (std::size_t r = 1; r <= 128; ++r)
        for (std::size_t c = 0; c < 22; ++c) s.WriteImage[r][c] = static_cast<std::int16_t>((r * 7 + c * 13) % 256);
    ASSERT_TRUE(RowTextFile::saveCounted(path("all.chann"), 128, RowTextFile::rowsOf(s.WriteImage, 1, 128, 22)).ok());

    const std::string text = read("all.chann");
    std::size_t lines = 0;
    // Counts CRLF pairs: one count line plus 128 rows gives 129.
    for (std::size_t i = 0; (i = text.find("\r\n", i)) != std::string::npos; i += 2) ++lines;
    EXPECT_EQ(lines, 129u);
    // rfind with start position 0 is a starts-with check on the count line.
    EXPECT_EQ(text.rfind(" 128 \r\n", 0), 0u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);  // no bare LF

    // Loaded rows are numbered from 0, while the image rows started at 1, so row r is compared
    // with WriteImage[r + 1].
    const RowFileData d = RowTextFile::loadCounted(path("all.chann"), 22, {1, 128}, RowTextFile::kByteValues);
    ASSERT_TRUE(d.ok()) << d.detail;
    EXPECT_EQ(d.count, 128);
    ASSERT_EQ(d.rows.size(), 128u);
    for (std::size_t r = 0; r < 128; ++r)
        for (std::size_t c = 0; c < 22; ++c) ASSERT_EQ(d.rows[r][c], s.WriteImage[r + 1][c]) << r << "," << c;
}

// Blanks, tabs, line breaks and single commas all separate values, and a leading '+' is accepted.
// The loader stops after 2 x 3 values, so the trailing 7, 8 and junk in the fifth text are never
// read.
TEST_F(RowTextFileTest, TheSameValuesOnOtherLineBreaksOrWithCommasLoadTheSame) {
    const std::vector<std::vector<std::int16_t>> expected{{1, 2, 3}, {4, 5, 6}};
    const std::string texts[] = {
        " 1  2  3 \r\n 4  5  6 \r\n",
        "1 2 3 4 5 6",
        "1\n2\n3\n4\n5\n6\n",
        "1,2,3,\r\n4,5,6\r\n",
        "\t1 , 2 ,3\r\n\r\n4 5\r\n6 7 8 junk after the last value",
        "+1 2 3 4 5 6",
    };
    for (const auto& t : texts) {
        const RowFileData d = RowTextFile::load(write("x.sig", t), 2, 3, RowTextFile::kByteValues);
        ASSERT_TRUE(d.ok()) << "text: " << t << " detail: " << d.detail;
        EXPECT_EQ(d.rows, expected) << t;
    }
}

TEST_F(RowTextFileTest, ACountLineIsReturnedApartFromTheRows) {
    // The final true makes the first value a count, returned in d.count. Only the two rows asked
    // for are read; the third row in the file is left unread, and 128 is returned as it stands.
    const RowFileData d = RowTextFile::load(write("fm.chann", " 128 \r\n 9  8 \r\n 7  6 \r\n 5  4 \r\n"), 2, 2,
                                            RowTextFile::kByteValues, true);
    ASSERT_TRUE(d.ok());
    EXPECT_EQ(d.count, 128);
    EXPECT_EQ(d.rows, (std::vector<std::vector<std::int16_t>>{{9, 8}, {7, 6}}));
}

TEST_F(RowTextFileTest, ABadFileLoadsNothingAndSaysWhy) {
    struct Case {
        const char* what;
        const char* text;  // nullptr: no file at all
        RowFileFailure failure;
    };
    // Counted file, two values a row, counts 1..3, byte values.
    const Case cases[] = {
        {"missing", nullptr, RowFileFailure::CannotOpen},
        {"empty", "", RowFileFailure::TooFewValues},
        {"short", " 2 \r\n 1  2 \r\n 3 \r\n", RowFileFailure::TooFewValues},
        {"count 0", " 0 \r\n", RowFileFailure::CountOutOfRange},
        {"count 4", " 4 \r\n 1  2 \r\n 1  2 \r\n 1  2 \r\n 1  2 \r\n", RowFileFailure::CountOutOfRange},
        {"count 300", " 300 \r\n", RowFileFailure::CountOutOfRange},
        {"negative count", "-1 \r\n", RowFileFailure::CountOutOfRange},
        {"value 256", " 1 \r\n 1  256 \r\n", RowFileFailure::OutOfRange},
        {"value -1", " 1 \r\n-1  2 \r\n", RowFileFailure::OutOfRange},
        {"beyond 16 bits", " 1 \r\n 1  40000 \r\n", RowFileFailure::OutOfRange},
        {"text", " 1 \r\n 1  abc \r\n", RowFileFailure::NotANumber},
        {"decimal", " 1 \r\n 1  2.5 \r\n", RowFileFailure::NotANumber},
        {"two commas", " 1 \r\n 1,,2 \r\n", RowFileFailure::NotANumber},
        {"text count", "abc 1 2\r\n", RowFileFailure::NotANumber},
    };
    // The file is empty, or has too few values, so the result is TooFewValues rather than
    // CannotOpen. The count is checked against 1..3 before its rows are read, so count 4 fails
    // even with four full rows, and -1 as a count is CountOutOfRange rather than OutOfRange. 40000
    // is out of range rather than not a number, while "2.5", "1,,2" and a text count are
    // NotANumber.
    for (const auto& c : cases) {
        const std::string p = c.text ? write("bad.chann", c.text) : path("none.chann");
        // Two values per row, count allowed from 1 to 3, and values limited to 0..255.
        const RowFileData d = RowTextFile::loadCounted(p, 2, {1, 3}, RowTextFile::kByteValues);
        EXPECT_EQ(d.failure, c.failure) << c.what;
        EXPECT_FALSE(d.ok()) << c.what;
        EXPECT_TRUE(d.rows.empty()) << c.what;
        fs::remove(path("bad.chann"));
    }
}

TEST_F(RowTextFileTest, TheFullSixteenBitRangeIsAcceptedWhenTheCallerAsks) {
    // kAnyValues accepts the full signed 16-bit range. The same file read with kByteValues fails
    // because it holds values outside 0..255.
    const RowFileData d = RowTextFile::load(write("a.adj", "-32768 32767 300"), 1, 3, RowTextFile::kAnyValues);
    ASSERT_TRUE(d.ok());
    EXPECT_EQ(d.rows, (std::vector<std::vector<std::int16_t>>{{-32768, 32767, 300}}));
    EXPECT_EQ(RowTextFile::load(path("a.adj"), 1, 3, RowTextFile::kByteValues).failure, RowFileFailure::OutOfRange);
}

TEST_F(RowTextFileTest, ASaveThatCannotCreateTheFileSaysSo) {
    // A folder sitting at the target path and a path whose parent folders don't exist both give
    // CannotWrite. Loading the folder gives CannotOpen.
    fs::create_directories(path("folder.menu"));
    EXPECT_EQ(RowTextFile::save(path("folder.menu"), {{1}}).failure, RowFileFailure::CannotWrite);
    EXPECT_EQ(RowTextFile::save(path("no/such/folder/a.menu"), {{1}}).failure, RowFileFailure::CannotWrite);
    EXPECT_EQ(RowTextFile::load(path("folder.menu"), 1, 1, RowTextFile::kAnyValues).failure,
              RowFileFailure::CannotOpen);
}

TEST_F(RowTextFileTest, ASaveReplacesAnExistingFileWhole) {
    // The 1000-byte file must shrink to the five bytes of the new text, so save truncates the file
    // instead of writing over its start.
    write("a.menu", std::string(1000, 'x'));
    ASSERT_TRUE(RowTextFile::save(path("a.menu"), {{7}}).ok());
    EXPECT_EQ(read("a.menu"), " 7 \r\n");
}

// Six failures in two languages must give 12 distinct, non-empty messages. None gives an empty
// message.
TEST(RowTextFileMessageTest, EveryFailureHasItsOwnMessageInBothLanguages) {
    const RowFileFailure all[] = {RowFileFailure::CannotOpen,   RowFileFailure::CannotWrite,
                                  RowFileFailure::TooFewValues, RowFileFailure::NotANumber,
                                  RowFileFailure::OutOfRange,   RowFileFailure::CountOutOfRange};
    std::set<std::string> texts;
    for (bool chinese : {true, false}) {
        for (auto f : all) {
            const std::string m = RowTextFile::failureMessage(f, chinese);
            EXPECT_FALSE(m.empty());
            texts.insert(m);
        }
    }
    EXPECT_EQ(texts.size(), 12u);
    EXPECT_TRUE(RowTextFile::failureMessage(RowFileFailure::None, true).empty());
}

TEST(RowTextFileRowsTest, RowsOfCutsTheRowsAndColumnsAsked) {
    SharedState s;
    s.AlignmentTable[0][0] = 1;
    s.AlignmentTable[0][15] = 2;
    s.AlignmentTable[0][16] = 99;
    s.AlignmentTable[15][3] = 4;
    // The row bounds 0 and 15 are both inclusive, giving 16 rows. The 16 columns stop before
    // column 16, so the 99 stored there is not copied.
    const auto rows = RowTextFile::rowsOf(s.AlignmentTable, 0, 15, 16);
    ASSERT_EQ(rows.size(), 16u);
    ASSERT_EQ(rows[0].size(), 16u);
    EXPECT_EQ(rows[0][0], 1);
    EXPECT_EQ(rows[0][15], 2);
    EXPECT_EQ(rows[15][3], 4);
}

// If loadCounted opened the file once for the count and again for the rows, the second opening
// would get " 128 " with no rows and the load would fail. Success with count 1 and the row {7, 8}
// shows that both come from one reading.
TEST_F(RowTextFileTest, ACountedFileIsReadOnceSoItsCountAndRowsComeFromTheSameReading) {
    // A pipe answers each opening with another text, as a file rewritten
    // between two readings would: the first a count of 1 and its row, the
    // next a count of 128 without rows.
    const std::string fifo = path("changing.chann");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::thread writer([&] {
        const std::string texts[] = {" 1 \r\n 7  8 \r\n", " 128 \r\n"};
        for (int k = 0; k < 2; ++k) {
            int fd = -1;
            // The first opening waits for the reader; a second one is served
            // only if the reader opens the file again soon.
            for (int tries = 0; fd < 0 && tries < (k == 0 ? 1 : 50); ++tries) {
                fd = open(fifo.c_str(), k == 0 ? O_WRONLY : O_WRONLY | O_NONBLOCK);
                if (fd < 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            if (fd < 0) return;
            ASSERT_EQ(::write(fd, texts[k].data(), texts[k].size()), static_cast<ssize_t>(texts[k].size()));
            close(fd);
        }
    });
    const RowFileData d = RowTextFile::loadCounted(fifo, 2, {1, 128}, RowTextFile::kByteValues);
    // Joined before checking, so the writer has finished with the pipe before the results are
    // examined and TearDown deletes the folder.
    writer.join();
    ASSERT_TRUE(d.ok()) << d.detail;
    EXPECT_EQ(d.count, 1);
    EXPECT_EQ(d.rows, (std::vector<std::vector<std::int16_t>>{{7, 8}}));
}

}  // namespace
}  // namespace common
