// Scenarios as data: every tests/scenarios/*.txt is a session of the automation protocol run
// against the real `topten --headless`, so a tester writes a new case without C++.
//
//   # a comment                      blank lines and comments are skipped
//   @server [FOLDER]                 a topten-server seeded with FOLDER (beside the scenario;
//                                    the shipped content when none), the game pointed at it;
//                                    without one the game starts offline, reaching no service
//   @questions FILE                  FILE (beside the scenario) as the data folder's question cache
//   @options ARGS...                 more start options (before the first command)
//   > COMMAND                        one protocol line; $DIR stands for the test's own folder
//   {JSON}                           what its answer must hold; without one the answer must be
//                                    {"ok": true}
//
// An answer holds a fragment when every member of a fragment's object is in the answer's object
// and holds its value there; arrays, numbers, strings and the rest must be equal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "HeadlessProcess.h"
#include "ServerHarness.h"

namespace topten::headless::test {
namespace {

const std::filesystem::path kScenarios = TOPTEN_SCENARIO_DIR;

bool Holds(const Json& answer, const Json& fragment) {
    if (!fragment.is_object()) {
        return answer == fragment;
    }
    if (!answer.is_object()) {
        return false;
    }
    for (const auto& [key, value] : fragment.items()) {
        if (!answer.contains(key) || !Holds(answer[key], value)) {
            return false;
        }
    }
    return true;
}

struct Step {
    int line = 0;
    std::string command;
    Json expected = {{"ok", true}};
};

struct Scenario {
    std::optional<std::string> server;  // the seed folder; empty for the shipped content
    std::optional<std::filesystem::path> questions;
    std::vector<std::string> options;
    std::vector<Step> steps;
};

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// The scenario in `file`; a line it cannot read fails the test with the line's number.
Scenario Read(const std::filesystem::path& file) {
    Scenario scenario;
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        const std::vector<std::string> words = Words(line);
        if (line.starts_with("> ")) {
            scenario.steps.push_back({number, line.substr(2)});
        } else if (line.starts_with('{')) {
            const Json fragment = Json::parse(line, nullptr, false);
            EXPECT_FALSE(fragment.is_discarded() || scenario.steps.empty())
                << file.filename() << ":" << number << ": not a fragment after a command";
            if (!fragment.is_discarded() && !scenario.steps.empty()) {
                scenario.steps.back().expected = fragment;
            }
        } else if (words.front() == "@server") {
            scenario.server = words.size() > 1 ? words[1] : "";
        } else if (words.front() == "@questions" && words.size() == 2) {
            scenario.questions = file.parent_path() / words[1];
        } else if (words.front() == "@options") {
            scenario.options.insert(scenario.options.end(), words.begin() + 1, words.end());
        } else {
            ADD_FAILURE() << file.filename() << ":" << number << ": cannot read \"" << line << "\"";
        }
    }
    return scenario;
}

std::vector<std::string> ScenarioNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kScenarios)) {
        if (entry.path().extension() == ".txt") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

class ScenarioTest : public testing::TestWithParam<std::string> {};

TEST_P(ScenarioTest, EveryAnswerHoldsWhatTheScenarioExpects) {
    const std::filesystem::path file = kScenarios / (GetParam() + ".txt");
    const Scenario scenario = Read(file);
    ScratchDir dir;
    const std::filesystem::path data = dir.Path() / "data";
    std::filesystem::create_directories(data);
    if (scenario.questions) {
        std::filesystem::copy_file(*scenario.questions, data / "CurrentQuestionData.txt");
    }
    std::vector<std::string> options;
    std::unique_ptr<server::test::ServerProcess> server;
    if (scenario.server) {
        const std::filesystem::path seed =
            scenario.server->empty() ? TOPTEN_CONTENT_DIR : kScenarios / *scenario.server;
        server = std::make_unique<server::test::ServerProcess>(
            dir.Path() / "server", std::vector<std::string>{"--seed", seed.string()});
        ASSERT_TRUE(server->Started());
        std::string identity = server->Url();
        identity.pop_back();  // the identity host is named without its slash
        options = {"--data-dir",  data.string(), "--database",
                   server->Url(), "--identity",  identity};
    } else {
        options = OfflineOptions(data);
    }
    options.insert(options.end(), scenario.options.begin(), scenario.options.end());
    HeadlessProcess game(options, dir.Path() / "stderr");
    for (const Step& step : scenario.steps) {
        std::string command = step.command;
        for (std::size_t at; (at = command.find("$DIR")) != std::string::npos;) {
            command.replace(at, 4, dir.Path().string());
        }
        const Json answer = game.Send(command);
        EXPECT_TRUE(Holds(answer, step.expected))
            << file.filename().string() << ":" << step.line << ": " << command << "\n  answered "
            << answer.dump() << "\n  expected " << step.expected.dump();
    }
    EXPECT_EQ(game.Finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioTest, testing::ValuesIn(ScenarioNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char c) {
                                     return !std::isalnum(static_cast<unsigned char>(c));
                                 },
                                 '_');
                             return name;
                         });

}  // namespace
}  // namespace topten::headless::test
