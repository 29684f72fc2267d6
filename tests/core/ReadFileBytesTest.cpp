// Reading a design file or a program refuses, before anything is read, what
// would never end (a pipe, a device) or take far too long (a huge file).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "PipeFeeder.h"
#include "designfile/DesignFileReader.h"
#include "designfile/FileIo.h"

namespace zrn {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNotAnOrdinaryFile = "it is not an ordinary file (a device, a pipe or a socket)";

class ReadFileBytesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '-');
        folder = fs::temp_directory_path() /
                 ("zrn-read-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + test);
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

void expectRefused(const FileReadResult& result, const std::string& why) {
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.refused);
    EXPECT_FALSE(result.missing);
    EXPECT_EQ(result.error, why);
    EXPECT_TRUE(result.bytes.empty());
}

TEST_F(ReadFileBytesTest, AnOrdinaryFileIsReadWhole) {
    std::ofstream(folder / "form.zrn", std::ios::binary) << "line\r\n";
    const auto result = readFileBytes(folder / "form.zrn");
    EXPECT_TRUE(result.ok);
    EXPECT_FALSE(result.refused);
    EXPECT_EQ(result.bytes, "line\r\n");
}

TEST_F(ReadFileBytesTest, APipeIsNeverOpened) {
    PipeFeeder pipe(folder / "fifo.zrn");
    ASSERT_TRUE(pipe.made());
    expectRefused(readFileBytes(folder / "fifo.zrn"), kNotAnOrdinaryFile);
    fs::create_symlink("fifo.zrn", folder / "link.zrn");
    expectRefused(readFileBytes(folder / "link.zrn"), kNotAnOrdinaryFile);
    EXPECT_EQ(pipe.readers(), 0);
}

TEST_F(ReadFileBytesTest, ADeviceIsRefused) {
    expectRefused(readFileBytes("/dev/null"), kNotAnOrdinaryFile);
    fs::create_symlink("/dev/null", folder / "null.bas");
    expectRefused(readFileBytes(folder / "null.bas"), kNotAnOrdinaryFile);
}

TEST_F(ReadFileBytesTest, SixteenMegabytesAtMost) {
    const fs::path largest = folder / "largest.bas";
    std::ofstream(largest, std::ios::binary).close();
    fs::resize_file(largest, kLargestReadableBytes);
    const auto read = readFileBytes(largest);
    EXPECT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.bytes.size(), kLargestReadableBytes);

    fs::resize_file(largest, kLargestReadableBytes + 1);
    expectRefused(readFileBytes(largest), "it holds 17 MB, more than any design file or program (16 MB at most)");
    fs::resize_file(largest, 40 << 20);
    expectRefused(readFileBytes(largest), "it holds 40 MB, more than any design file or program (16 MB at most)");
}

TEST_F(ReadFileBytesTest, MissingFilesAndFoldersAreNotRefusedButFail) {
    const auto missing = readFileBytes(folder / "none.zrn");
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.missing);
    EXPECT_FALSE(missing.refused);
    EXPECT_EQ(missing.error, "No such file or directory");
    const auto inMissingFolder = readFileBytes(folder / "none" / "form.zrn");
    EXPECT_TRUE(inMissingFolder.missing);
    const auto directory = readFileBytes(folder);
    EXPECT_FALSE(directory.ok);
    EXPECT_FALSE(directory.missing);
    EXPECT_FALSE(directory.refused);
    EXPECT_EQ(directory.error, "Is a directory");
}

// Open, the command line, a dropped file and zrn-gen all read a design
// through readDesignFile.
TEST_F(ReadFileBytesTest, ADesignThatIsAPipeIsUnreadable) {
    PipeFeeder pipe(folder / "fifo.zrn", "0/0/0/0/0/0/\r\n7350/4245\r\nFed/window/Arial/\r\n");
    ASSERT_TRUE(pipe.made());
    Design design;
    design.caption = "Before";
    const auto result = readDesignFile(folder / "fifo.zrn", design);
    EXPECT_EQ(result.status, DesignReadResult::Status::Unreadable);
    EXPECT_EQ(result.error, kNotAnOrdinaryFile);
    EXPECT_EQ(design.caption, "Before");
}

}  // namespace
}  // namespace zrn
