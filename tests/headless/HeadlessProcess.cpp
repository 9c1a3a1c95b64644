// HeadlessProcess: the game started with --headless and spoken to line by line, and the shared
// fixtures.
#include "HeadlessProcess.h"

#include <chrono>
#include <fstream>

#include "support/OtherUser.h"

namespace topten::headless::test {

namespace {

// Generous, for the sanitizer build on a busy machine.
constexpr auto kAnswerTimeout = std::chrono::seconds(60);
// Bounds Finish, and through it the destructor, so a game that hangs at the end cannot hold up the
// test run for longer than this.
constexpr auto kExitTimeout = std::chrono::seconds(30);

topten::test::ChildSetup GameCommand(const std::vector<std::string>& options,
                                     const std::filesystem::path& stderrFile, bool asOtherUser) {
    // The arguments start with the binary itself, then --headless, then the caller's options in
    // their given order.
    topten::test::ChildSetup setup;
    setup.arguments = {TOPTEN_BINARY, "--headless"};
    setup.arguments.insert(setup.arguments.end(), options.begin(), options.end());
    if (asOtherUser) {
        // AsOtherUser is handed the complete command line, so the options have to be appended
        // before this step.
        setup.arguments = topten::test::AsOtherUser(std::move(setup.arguments));
    }
    setup.pipeInput = true;
    setup.errorFile = stderrFile;
    // SDL's dummy drivers let the game start on a machine with no display and no sound device.
    setup.environment = {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}};
    return setup;
}

}  // namespace

// The position is the row number the tests use: "MONACO" is revealed[1] and "TUVALU" revealed[3],
// so the order must stay.
const std::vector<std::string> kSmallestCountries{"VATICAN CITY",
                                                  "MONACO",
                                                  "NAURU",
                                                  "TUVALU",
                                                  "SAN MARINO",
                                                  "LIECHTENSTEIN",
                                                  "MARSHALL ISLANDS",
                                                  "SAINT KITTS AND NEVIS",
                                                  "MALDIVES",
                                                  "MALTA"};

void SeedQuestionDocument(const std::filesystem::path& dataDir) {
    const Json level = {{"Answers", kSmallestCountries},
                        {"Question", "The 10 smallest countries"},
                        {"ShortQuestion", "Smallest countries"}};
    // A brace list of string-keyed pairs becomes a JSON object, and the extra braces around it
    // make a one-element array. The level therefore sits at GamePacks[0], Packs[0], Levels[0],
    // which is what "--start-level 0,0,0" picks.
    const Json document = {{"GamePacks", {{{"Packs", {{{"Levels", {level}}}}}}}},
                           {"languageName", "English"}};
    std::filesystem::create_directories(dataDir);
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // caller starts the game.
    std::ofstream(dataDir / "CurrentQuestionData.txt") << document.dump();
}

std::vector<std::string> OfflineOptions(const std::filesystem::path& dataDir) {
    return {"--data-dir",
            dataDir.string(),
            "--offline",
            "--database",
            "http://127.0.0.1:1/",
            "--identity",
            "http://127.0.0.1:1",
            "--clock",
            "2024-05-01T10:00:00",
            "--seed",
            "7"};
}

HeadlessProcess::HeadlessProcess(const std::vector<std::string>& options,
                                 const std::filesystem::path& stderrFile, bool asOtherUser)
    : process_(GameCommand(options, stderrFile, asOtherUser)) {}

HeadlessProcess::~HeadlessProcess() {
    Finish();
}

std::string HeadlessProcess::SendRaw(const std::string& command) {
    // A failed write returns at once instead of waiting out the answer timeout; callers see the
    // same empty string in both cases.
    if (!process_.WriteLine(command)) {
        return "";
    }
    return process_.ReadLine(kAnswerTimeout).value_or("");
}

Json HeadlessProcess::Send(const std::string& command) {
    // With exceptions off, an empty or malformed answer parses to a discarded value. Indexing that
    // by key throws, so check is_object() first where a readable failure matters.
    return Json::parse(SendRaw(command), nullptr, false);
}

Json HeadlessProcess::State() {
    return Send("state")["state"];
}

int HeadlessProcess::Finish() {
    // The input must close before the wait, because end of input is what ends a game that got no
    // "quit". The destructor calls this again after an explicit Finish, so both steps have to bear
    // being repeated.
    process_.CloseInput();
    return process_.Wait(kExitTimeout);
}

}  // namespace topten::headless::test
