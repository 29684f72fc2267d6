#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TestData.h"
#include "designfile/SaveDesignFiles.h"

namespace zrn {
namespace {

namespace fs = std::filesystem;

// The usual unprivileged account; root is the only one who may switch to it.
constexpr uid_t kNobody = 65534;

std::string contentsOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

mode_t modeOf(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

size_t entriesIn(const fs::path& folder) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Root may write any file, so under root the save runs in a child process
// that has become "nobody" and reports the result back through a pipe.
// Empty when the child could not drop its privileges.
std::optional<SaveFilesResult> saveAsOrdinaryUser(const fs::path& code, const fs::path& design,
                                                  const GeneratedOutput& output) {
    if (::geteuid() != 0) return saveDesignFiles(code, design, output);
    int channel[2];
    if (::pipe(channel) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(1);
        const auto result = saveDesignFiles(code, design, output);
        const std::string report = std::string(result.ok ? "1" : "0") + '\n' + result.failedPath + '\n' + result.error;
        const bool sent = ::write(channel[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    std::string report;
    char buffer[512];
    for (ssize_t count; (count = ::read(channel[0], buffer, sizeof buffer)) > 0;) report.append(buffer, count);
    ::close(channel[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    std::istringstream lines(report);
    std::string ok;
    SaveFilesResult result;
    std::getline(lines, ok);
    std::getline(lines, result.failedPath);
    std::getline(lines, result.error);
    result.ok = ok == "1";
    return result;
}

class SaveDesignFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '-');
        folder = fs::temp_directory_path() /
                 ("zrn-save-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + test);
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
    }
    fs::path folder;
    fs::path code() const { return folder / "form.bas"; }
    fs::path design() const { return folder / "form.zrn"; }
};

TEST(SaveDesignPaths, LastFourCharactersGiveWay) {
    EXPECT_EQ(designPathFor("/w/form.bas"), "/w/form.zrn");
    EXPECT_EQ(designPathFor("/w/myform"), "/w/my.zrn");
    EXPECT_EQ(designPathFor("/w/ünï.bas"), "/w/ünï.zrn");
    EXPECT_EQ(codePathFor("/w/my form.zrn"), "/w/my form.bas");
    EXPECT_EQ(codePathFor("/w/FORM.ZRN"), "/w/FORM.bas");
}

TEST_F(SaveDesignFilesTest, WritesBothFilesWithOneMoreLineEnd) {
    const GeneratedOutput output{"code line\r\n", "design line é"};
    const auto result = saveDesignFiles(code(), design(), output);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(contentsOf(code()), "code line\r\n\r\n");
    EXPECT_EQ(contentsOf(design()), "design line \xE9\r\n");
    EXPECT_EQ(entriesIn(folder), 2u);
    // New files are as readable as any other new file, not private like a temporary one.
    EXPECT_EQ(modeOf(code()), 0666 & ~currentUmask());
    EXPECT_EQ(modeOf(design()), 0666 & ~currentUmask());
}

TEST_F(SaveDesignFilesTest, ReplacedFilesKeepTheirPermissionBits) {
    ASSERT_TRUE(saveDesignFiles(code(), design(), {"old code", "old design"}).ok);
    fs::permissions(code(), fs::perms(0640));
    fs::permissions(design(), fs::perms(0604));
    const auto result = saveDesignFiles(code(), design(), {"new code", "new design"});
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(contentsOf(code()), "new code\r\n");
    EXPECT_EQ(modeOf(code()), 0640u);
    EXPECT_EQ(modeOf(design()), 0604u);
}

TEST_F(SaveDesignFilesTest, LinksStayLinksAndTheirTargetsGetTheText) {
    fs::create_directory(folder / "real");
    writeBytes(folder / "real" / "form.zrn", "old design\r\n");
    fs::create_symlink("real/form.zrn", design());                   // relative, to an existing file
    fs::create_symlink(folder / "real" / "form.bas", code());          // absolute, to a file not there yet
    const auto result = saveDesignFiles(code(), design(), {"new code", "new design"});
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(fs::is_symlink(code()));
    EXPECT_TRUE(fs::is_symlink(design()));
    EXPECT_EQ(fs::read_symlink(design()), "real/form.zrn");
    EXPECT_EQ(contentsOf(folder / "real" / "form.bas"), "new code\r\n");
    EXPECT_EQ(contentsOf(folder / "real" / "form.zrn"), "new design\r\n");
    EXPECT_EQ(entriesIn(folder / "real"), 2u);
}

TEST_F(SaveDesignFilesTest, FailureNamesTheFileAndKeepsEarlierFiles) {
    ASSERT_TRUE(saveDesignFiles(code(), design(), {"old code", "old design"}).ok);
    if (::geteuid() == 0) {
        // Root ignores folder permissions; a missing folder fails for anyone.
        const auto gone = folder / "gone" / "form.bas";
        const auto missing = saveDesignFiles(gone, designPathFor(gone), {"c", "d"});
        EXPECT_FALSE(missing.ok);
        EXPECT_EQ(missing.failedPath, gone.string());
        EXPECT_EQ(missing.error, "No such file or directory");
    } else {
        fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
        const auto result = saveDesignFiles(code(), design(), {"new code", "new design"});
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.failedPath, code().string());
        EXPECT_EQ(result.error, "Permission denied");
    }
    EXPECT_EQ(contentsOf(code()), "old code\r\n");
    EXPECT_EQ(contentsOf(design()), "old design\r\n");
}

// Something at the design file's place that no save may replace: the code
// file beside it must not be written either.
struct InTheWay {
    const char* name;
    void (*make)(const fs::path& design);
    const char* error;
};
std::ostream& operator<<(std::ostream& out, const InTheWay& row) { return out << row.name; }

class DesignFileInTheWay : public SaveDesignFilesTest, public ::testing::WithParamInterface<InTheWay> {};

TEST_P(DesignFileInTheWay, StopsTheSaveBeforeAnyWrite) {
    writeBytes(code(), "old code\r\n");
    GetParam().make(design());
    const auto result = saveDesignFiles(code(), design(), {"code", "design"});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failedPath, design().string());
    EXPECT_EQ(result.error, GetParam().error);
    EXPECT_EQ(contentsOf(code()), "old code\r\n");
    EXPECT_EQ(entriesIn(folder), 2u);  // no temporary file left behind
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesignFileInTheWay,
    ::testing::Values(InTheWay{"Folder", [](const fs::path& at) { fs::create_directory(at); }, "Is a directory"},
                      InTheWay{"LinkToItself", [](const fs::path& at) { fs::create_symlink(at.filename(), at); },
                               "Too many levels of symbolic links"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file the user may not write, in a folder the user may: careful editors
// refuse to replace it, and so must we, before writing either file.
struct Unwritable {
    const char* name;
    bool designFile;       // which of the two files it is
    mode_t mode;
    bool someoneElsesFile;
};
std::ostream& operator<<(std::ostream& out, const Unwritable& row) { return out << row.name; }

class UnwritableTarget : public SaveDesignFilesTest, public ::testing::WithParamInterface<Unwritable> {};

TEST_P(UnwritableTarget, IsRefusedAndBothFilesStayAsTheyWere) {
    const Unwritable& row = GetParam();
    const bool root = ::geteuid() == 0;
    if (row.someoneElsesFile && !root) GTEST_SKIP() << "only root can make a file that belongs to someone else";
    writeBytes(code(), "old code\r\n");
    writeBytes(design(), "old design\r\n");
    const fs::path target = row.designFile ? design() : code();
    fs::permissions(target, fs::perms(row.mode));
    // Under root the save runs as nobody, who owns the folder and, unless
    // the row says otherwise, the files.
    if (root) {
        ASSERT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0);
        for (const auto& file : {code(), design()}) {
            const uid_t owner = row.someoneElsesFile && file == target ? 0 : kNobody;
            ASSERT_EQ(::chown(file.c_str(), owner, owner), 0);
        }
    }

    const auto result = saveAsOrdinaryUser(code(), design(), {"new code", "new design"});
    if (!result) GTEST_SKIP() << "could not switch to an unprivileged user";
    EXPECT_FALSE(result->ok);
    EXPECT_EQ(result->failedPath, target.string());
    EXPECT_EQ(result->error, "Permission denied");
    EXPECT_EQ(contentsOf(code()), "old code\r\n");
    EXPECT_EQ(contentsOf(design()), "old design\r\n");
    EXPECT_EQ(modeOf(target), row.mode);
    EXPECT_EQ(entriesIn(folder), 2u);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnwritableTarget,
                         ::testing::Values(Unwritable{"ReadOnlyCode", false, 0444, false},
                                           Unwritable{"ReadOnlyDesign", true, 0444, false},
                                           Unwritable{"SomeoneElsesDesign", true, 0644, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zrn
