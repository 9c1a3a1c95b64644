// Shared helpers of the engine tests: a quiet engine and a behaviour that records its steps.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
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

}  // namespace topten::testing
