#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace zrn::test {

// A GoogleTest fixture that gives each test a fresh folder of its own in the
// temporary folder, named after the test and the process, and removes it
// afterwards.
class FolderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name =
            "zrn-" + std::string(test->test_suite_name()) + "-" + std::to_string(::getpid()) + "-" + test->name();
        // Parameterised tests are named "Cases/Suite" and "Test/0": one folder, not nested ones.
        std::replace(name.begin(), name.end(), '/', '-');
        folder = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    std::string path(const std::string& name) const { return (folder / name).string(); }

    std::filesystem::path folder;
};

}  // namespace zrn::test
