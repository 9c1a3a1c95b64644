// TempDirectory: naming, creating and removing a test's own directory.
#include "support/TempDirectory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <string>

namespace topten::test {

namespace {

std::string RunningTestName() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        test ? std::string(test->test_suite_name()) + "-" + test->name() : std::string("no-test");
    std::replace(name.begin(), name.end(), '/', '_');  // parameterised test names
    return name;
}

}  // namespace

TempDirectory::TempDirectory(std::string_view label) {
    static std::atomic<int> made{0};
    path_ = std::filesystem::temp_directory_path() /
            ("topten-" + std::string(label) + "-" + RunningTestName() + "-" +
             std::to_string(getpid()) + "-" + std::to_string(made++));
    std::filesystem::remove_all(path_);  // left by an earlier process of the same id
    std::filesystem::create_directories(path_);
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace topten::test
