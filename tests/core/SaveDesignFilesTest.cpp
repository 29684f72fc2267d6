#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TestData.h"
#include "designfile/SaveDesignFiles.h"

namespace zrn {
namespace {

namespace fs = std::filesystem;
using test::contentsOf;

// The usual unprivileged account; root is the only one who may switch to it.
constexpr uid_t kNobody = 65534;
// Someone else again, who owns nothing here but what the test gives them.
constexpr uid_t kAnotherUser = 12345;

constexpr const char* kNotAnOrdinaryFile = "it is not an ordinary file (a device, a pipe or a socket)";

void writeBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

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

// Runs a save in a child process that prepare has set up first (as another
// user, with less room to write) and reports its result back through a
// pipe. Empty when the child could not be set up.
std::optional<SaveFilesResult> saveInChild(const std::function<bool()>& prepare,
                                           const std::function<SaveFilesResult()>& save) {
    int channel[2];
    if (::pipe(channel) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        if (!prepare()) ::_exit(1);
        const auto result = save();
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

// Root may write any file, so under root the save runs in a child process
// that has become "nobody". Empty when the child could not drop its
// privileges.
std::optional<SaveFilesResult> saveAsOrdinaryUser(const fs::path& code, const fs::path& design,
                                                  const GeneratedOutput& output) {
    if (::geteuid() != 0) return saveDesignFiles(code, design, output);
    return saveInChild([] { return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0; },
                       [&] { return saveDesignFiles(code, design, output); });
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
    fs::create_symlink("real/form.zrn", design());             // relative, to an existing file
    fs::create_symlink(folder / "real" / "form.bas", code());  // absolute, to a file not there yet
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
    bool (*make)(const fs::path& design);  // false when it cannot be made here
    const char* error;
};
std::ostream& operator<<(std::ostream& out, const InTheWay& row) { return out << row.name; }

class DesignFileInTheWay : public SaveDesignFilesTest, public ::testing::WithParamInterface<InTheWay> {};

TEST_P(DesignFileInTheWay, StopsTheSaveBeforeAnyWrite) {
    writeBytes(code(), "old code\r\n");
    if (!GetParam().make(design())) GTEST_SKIP() << "only root may make a device";
    const auto typeBefore = fs::symlink_status(design()).type();
    const auto result = saveDesignFiles(code(), design(), {"code", "design"});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failedPath, design().string());
    EXPECT_EQ(result.error, GetParam().error);
    EXPECT_EQ(contentsOf(code()), "old code\r\n");
    EXPECT_EQ(fs::symlink_status(design()).type(), typeBefore);
    // No temporary file left behind, and what stood in the way still there.
    EXPECT_EQ(entriesIn(folder), static_cast<size_t>(fs::exists(folder / "in-the-way") ? 3 : 2));
    if (fs::exists(folder / "in-the-way")) {
        EXPECT_FALSE(fs::is_regular_file(folder / "in-the-way"));
    }
}

// A device of its own, never the system's: the save must not replace it.
bool makeDevice(const fs::path& at) { return ::mknod(at.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0; }

INSTANTIATE_TEST_SUITE_P(
    Cases, DesignFileInTheWay,
    ::testing::Values(InTheWay{"Folder", [](const fs::path& at) { return fs::create_directory(at); }, "Is a directory"},
                      InTheWay{"LinkToItself",
                               [](const fs::path& at) {
                                   fs::create_symlink(at.filename(), at);
                                   return true;
                               },
                               "Too many levels of symbolic links"},
                      // A pipe would hold the text until someone reads it; a device would
                      // be replaced by an ordinary file.
                      InTheWay{"Pipe", [](const fs::path& at) { return ::mkfifo(at.c_str(), 0666) == 0; },
                               kNotAnOrdinaryFile},
                      InTheWay{"LinkToAPipe",
                               [](const fs::path& at) {
                                   fs::create_symlink("in-the-way", at);
                                   return ::mkfifo((at.parent_path() / "in-the-way").c_str(), 0666) == 0;
                               },
                               kNotAnOrdinaryFile},
                      InTheWay{"Device", [](const fs::path& at) { return makeDevice(at); }, kNotAnOrdinaryFile},
                      InTheWay{"LinkToADevice",
                               [](const fs::path& at) {
                                   fs::create_symlink(at.parent_path() / "in-the-way", at);
                                   return makeDevice(at.parent_path() / "in-the-way");
                               },
                               kNotAnOrdinaryFile}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveDesignFilesTest, APipeAtTheProgramsPlaceIsRefused) {
    ASSERT_EQ(::mkfifo(code().c_str(), 0666), 0);
    const auto result = saveDesignFiles(code(), design(), {"code", "design"});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failedPath, code().string());
    EXPECT_EQ(result.error, kNotAnOrdinaryFile);
    EXPECT_TRUE(fs::is_fifo(code()));
    EXPECT_FALSE(fs::exists(design()));
    EXPECT_EQ(entriesIn(folder), 1u);
}

// A write that fails in the middle of a save, as on a disk that fills: here
// the process may not write a file beyond 1 KB, and one of the two texts is
// longer. Both texts are written before either file is replaced, so both
// files stay as they were, and no temporary file is left.
class FailedWrite : public SaveDesignFilesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FailedWrite, LeavesBothFilesAsTheyWere) {
    const bool designTooLong = GetParam();
    writeBytes(code(), "old code\r\n");
    writeBytes(design(), "old design\r\n");
    const std::string longText(4096, 'x');
    const GeneratedOutput output{designTooLong ? "new code" : longText, designTooLong ? longText : "new design"};
    const auto result = saveInChild(
        [] {
            // The signal would end the process; without it the write fails.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
            limit.rlim_cur = 1024;
            return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        },
        [&] { return saveDesignFiles(code(), design(), output); });
    ASSERT_TRUE(result) << "the save could not run with a file size limit";
    EXPECT_FALSE(result->ok);
    EXPECT_EQ(result->failedPath, (designTooLong ? design() : code()).string());
    EXPECT_EQ(result->error, "File too large");
    EXPECT_EQ(contentsOf(code()), "old code\r\n");
    EXPECT_EQ(contentsOf(design()), "old design\r\n");
    EXPECT_EQ(entriesIn(folder), 2u);
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedWrite, ::testing::Values(false, true), [](const auto& info) {
    return std::string(info.param ? "DesignFileTooLong" : "ProgramTooLong");
});

// A link someone planted in a folder that everyone may write to, pointing to
// a file of the user's: followed only when the rule of the kernel's
// fs.protected_symlinks would follow it (the link is the user's or the
// folder owner's, or the folder is not sticky).
struct PlantedLink {
    const char* name;
    uid_t linkOwner;
    mode_t folderMode;
    bool followed;
};
std::ostream& operator<<(std::ostream& out, const PlantedLink& row) { return out << row.name; }

class LinkInASharedFolder : public SaveDesignFilesTest, public ::testing::WithParamInterface<PlantedLink> {};

TEST_P(LinkInASharedFolder, IsFollowedOnlyWhenTheKernelWould) {
    const PlantedLink& row = GetParam();
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a link that belongs to another user";
    // The user (nobody, under root) has a file of their own in a folder of their own.
    const fs::path home = folder / "home";
    const fs::path profile = home / "profile";
    fs::create_directory(home);
    writeBytes(profile, "mine\r\n");
    ASSERT_EQ(::chown(home.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chown(profile.c_str(), kNobody, kNobody), 0);
    // The shared folder belongs to root, like /tmp.
    const fs::path shared = folder / "shared";
    fs::create_directory(shared);
    ASSERT_EQ(::chmod(shared.c_str(), row.folderMode), 0);
    const fs::path link = shared / "proj.zrn";
    fs::create_symlink(profile, link);
    ASSERT_EQ(::lchown(link.c_str(), row.linkOwner, row.linkOwner), 0);

    const auto result = saveAsOrdinaryUser(shared / "proj.bas", link, {"code", "design"});
    if (!result) GTEST_SKIP() << "could not switch to an unprivileged user";
    if (row.followed) {
        EXPECT_TRUE(result->ok) << result->error;
        EXPECT_EQ(contentsOf(profile), "design\r\n");
    } else {
        EXPECT_FALSE(result->ok);
        EXPECT_EQ(result->failedPath, link.string());
        EXPECT_EQ(result->error, "the symbolic link \"" + link.string() +
                                     "\" belongs to another user, in a folder that everyone may write to (\"" +
                                     shared.string() + "\"), so it is not followed");
        EXPECT_EQ(contentsOf(profile), "mine\r\n");
        EXPECT_FALSE(fs::exists(shared / "proj.bas"));
    }
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(entriesIn(home), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, LinkInASharedFolder,
                         ::testing::Values(PlantedLink{"AnotherUsersLink", kAnotherUser, 01777, false},
                                           PlantedLink{"TheUsersOwnLink", kNobody, 01777, true},
                                           PlantedLink{"TheFolderOwnersLink", 0, 01777, true},
                                           PlantedLink{"AnotherUsersLinkInAFolderNotSticky", kAnotherUser, 0777, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file the user may not write, in a folder the user may: careful editors
// refuse to replace it, and so must we, before writing either file.
struct Unwritable {
    const char* name;
    bool designFile;  // which of the two files it is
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
