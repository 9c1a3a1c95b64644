// HeadlessProcess: `topten --headless` as a child process, spoken to through pipes: one command
// line in, one answer line out, each answer awaited for a bounded time. Also the test's own data
// directory and the small question document the offline tests start from.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/ChildProcess.h"
#include "support/TempDirectory.h"

namespace topten::headless::test {

using Json = nlohmann::json;

// The test's own folder, for the game's data directory, its stderr and its screenshots.
using ScratchDir = topten::test::TempDirectory;

// The answers of level 0 of the document below, row 0 first.
extern const std::vector<std::string> kSmallestCountries;
// Writes the question cache file of one game, one pack, one level into `dataDir`.
void SeedQuestionDocument(const std::filesystem::path& dataDir);
// Options of an offline start that reaches no service (the addresses lead to a closed port).
std::vector<std::string> OfflineOptions(const std::filesystem::path& dataDir);

class HeadlessProcess {
  public:
    // Starts the game with `options` after --headless; its stderr goes to `stderrFile`. With
    // `asOtherUser` it runs as the unprivileged user of support/OtherUser.h (check that one
    // exists first).
    HeadlessProcess(const std::vector<std::string>& options,
                    const std::filesystem::path& stderrFile, bool asOtherUser = false);
    ~HeadlessProcess();  // ends the input, then waits; kills the process if it lingers
    HeadlessProcess(const HeadlessProcess&) = delete;
    HeadlessProcess& operator=(const HeadlessProcess&) = delete;

    // The answer line to `command` exactly as written; empty when none came in time.
    std::string SendRaw(const std::string& command);
    // The answer parsed; a discarded value when it was not JSON.
    Json Send(const std::string& command);
    // `state`'s object.
    Json State();
    // Closes the input and returns the exit status (-1 when it had to be killed).
    int Finish();

  private:
    topten::test::ChildProcess process_;
};

}  // namespace topten::headless::test
