// Shared helpers of the engine tests: a quiet engine, a behaviour that records its steps, and a
// private temporary folder per test.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Engine.h"

namespace topten::testing {

inline EngineOptions QuietOptions() {
    EngineOptions options;
    options.consoleLog = false;
    return options;
}

// Appends "<name>.<step>" to a shared journal for every step the engine calls.
struct Recorder : Behaviour {
    Recorder(std::vector<std::string>& journal, std::string name)
        : journal(journal), name(std::move(name)) {}
    void Start() override { journal.push_back(name + ".Start"); }
    void Update() override { journal.push_back(name + ".Update"); }
    void OnEnable() override { journal.push_back(name + ".OnEnable"); }
    void OnDisable() override { journal.push_back(name + ".OnDisable"); }
    void OnPointerDown() override { journal.push_back(name + ".Down"); }
    void OnPointerUp() override { journal.push_back(name + ".Up"); }

    std::vector<std::string>& journal;
    std::string name;
};

// A fresh folder unique to the running test, removed afterwards.
class TempFolder {
  public:
    TempFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "-" + test->name() + "-" +
                           std::to_string(::getpid());
        std::replace(name.begin(), name.end(), '/', '_');  // parameterised test names
        path_ = std::filesystem::temp_directory_path() / ("topten-" + name);
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace topten::testing
