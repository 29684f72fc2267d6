#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "TestData.h"
#include "designfile/SaveDesignFiles.h"

namespace zrn {
namespace {

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

class SaveDesignFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("zrn-save-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
    }
    fs::path folder;
};

TEST(SaveDesignPaths, LastFourCharactersGiveWay) {
    EXPECT_EQ(designPathFor("/w/form.bas"), "/w/form.zrn");
    EXPECT_EQ(designPathFor("/w/myform"), "/w/my.zrn");
    EXPECT_EQ(designPathFor("/w/ünï.bas"), "/w/ünï.zrn");
    EXPECT_EQ(codePathFor("/w/my form.zrn"), "/w/my form.bas");
}

TEST_F(SaveDesignFilesTest, WritesBothFilesWithOneMoreLineEnd) {
    const GeneratedOutput output{"code line\r\n", "design line é"};
    const auto result = saveDesignFiles((folder / "form.bas").string(), output);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(contentsOf(folder / "form.bas"), "code line\r\n\r\n");
    EXPECT_EQ(contentsOf(folder / "form.zrn"), "design line \xE9\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

TEST_F(SaveDesignFilesTest, FailureNamesTheFileAndKeepsEarlierFiles) {
    const auto codePath = (folder / "form.bas").string();
    ASSERT_TRUE(saveDesignFiles(codePath, {"old code", "old design"}).ok);
    if (::geteuid() == 0) {
        // Root ignores folder permissions; a missing folder fails for anyone.
        const auto missing = saveDesignFiles((folder / "gone" / "form.bas").string(), {"c", "d"});
        EXPECT_FALSE(missing.ok);
        EXPECT_EQ(missing.failedPath, (folder / "gone" / "form.bas").string());
        EXPECT_FALSE(missing.error.empty());
    } else {
        fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
        const auto result = saveDesignFiles(codePath, {"new code", "new design"});
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.failedPath, codePath);
    }
    EXPECT_EQ(contentsOf(folder / "form.bas"), "old code\r\n");
    EXPECT_EQ(contentsOf(folder / "form.zrn"), "old design\r\n");
}

TEST_F(SaveDesignFilesTest, DesignFileFailureLeavesTheCodeWritten) {
    // A folder where the design file should go cannot be replaced by a file.
    fs::create_directory(folder / "form.zrn");
    const auto result = saveDesignFiles((folder / "form.bas").string(), {"code", "design"});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failedPath, (folder / "form.zrn").string());
    EXPECT_EQ(contentsOf(folder / "form.bas"), "code\r\n");
}

}  // namespace
}  // namespace zrn
