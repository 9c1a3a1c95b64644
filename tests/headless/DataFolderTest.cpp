// Files of the data folder that are there but cannot be read: a folder in a file's place, a file
// the game's user may not read, and one it can neither read nor move. None is taken for a fresh
// start and written over; the player's bytes stay, set aside or in place.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "HeadlessProcess.h"
#include "support/OtherUser.h"

namespace topten::headless::test {
namespace {

namespace fs = std::filesystem;

// Starts the headless game as a separate process on a data folder the test has prepared, then
// checks both sides: the error lines it logged and what is left on disk. A typical test seeds the
// questions, spoils a file, calls Start, reads the log through ErrorLines, opens a row with
// PlayMonaco and ends the game before looking at the saved bytes. The fixture hands every Start
// the same data folder, so a later game in a test finds what an earlier one left, and two live
// ones compete for it.
std::vector<std::string> ErrorLines(HeadlessProcess& game) {
    std::vector<std::string> lines;
    const Json answer = game.Send("log");
    for (const Json& line : answer["lines"]) {
        if (line["level"] == "error") {
            lines.push_back(line["text"]);
        }
    }
    return lines;
}

bool AnyLineStartsWith(const std::vector<std::string>& lines, const std::string& start) {
    return std::any_of(lines.begin(), lines.end(),
                       [&start](const std::string& line) { return line.starts_with(start); });
}

// The part after ".unreadable-" is left open, so the search goes by prefix and returns names, not
// paths; an empty result means nothing was set aside.
std::vector<std::string> SetAside(const fs::path& folder, const std::string& name) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(name + ".unreadable-")) {
            found.push_back(entry.path().filename().string());
        }
    }
    return found;
}

std::string Contents(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Opens row 1 of the seeded level and leaves.
void PlayMonaco(HeadlessProcess& game) {
    game.Send("tap closeBtn");  // the how-to-play pop-up of a first game
    // The answer is typed in lower case, one key per command; revealed counts rows from zero, so
    // index 1 is the second row.
    for (char c : std::string("monaco")) {
        game.Send(std::string("key ") + c);
    }
    EXPECT_EQ(game.Send("tap submitBtn")["ok"], true);
    EXPECT_EQ(game.State()["revealed"][1], true);
}

class DataFolderTest : public testing::Test {
  protected:
    fs::path Data() const { return dir_.Path() / "data"; }

    std::unique_ptr<HeadlessProcess> Start(const std::string& name, bool asOtherUser = false) {
        std::vector<std::string> options = OfflineOptions(Data());
        options.insert(options.end(), {"--start-level", "0,0,0"});
        // The name goes into the stderr file only, which lies beside the data folder, so two games
        // in one test keep separate output while sharing their data.
        return std::make_unique<HeadlessProcess>(options, dir_.Path() / (name + ".stderr"),
                                                 asOtherUser);
    }

    ScratchDir dir_;
};

TEST_F(DataFolderTest, AFolderInAFilesPlaceIsSetAsideAndTheGameSavesAgain) {
    SeedQuestionDocument(Data());
    const std::vector<std::string> files = {"userData.txt", "prefs.json", "identity.json",
                                            "consent.json"};
    for (const std::string& name : files) {
        // The file's own name becomes a folder with a child in it; finding the child again later
        // shows that the old content moved along and was not dropped.
        fs::create_directories(Data() / name / "kept");
    }
    auto game = Start("folders");
    const std::vector<std::string> errors = ErrorLines(*game);
    for (const std::string& name : files) {
        SCOPED_TRACE(name);
        const std::vector<std::string> moved = SetAside(Data(), name);
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_TRUE(fs::is_directory(Data() / moved[0] / "kept"));
        // Preferences report the full path, the others the bare name. For userData.txt the
        // expected start is "userData.txt is a folder; set aside as " and then the whole name
        // found on disk; for prefs.json it ends after "set aside as ".
        const std::string said =
            name == "prefs.json" ? "Preferences file " + (Data() / name).string() : name;
        EXPECT_TRUE(AnyLineStartsWith(
            errors, said + " is a folder; set aside as " + (name == "prefs.json" ? "" : moved[0])))
            << testing::PrintToString(errors);
    }
    EXPECT_FALSE(AnyLineStartsWith(errors, "File Not Found.")) << "a folder is not a missing file";
    PlayMonaco(*game);
    EXPECT_EQ(game->Send("quit")["ok"], true);
    EXPECT_EQ(game->Finish(), 0);
    EXPECT_TRUE(fs::is_regular_file(Data() / "userData.txt"));
    EXPECT_NE(Contents(Data() / "userData.txt").find("UnlockedLettersIndexList\":["),
              std::string::npos);
}

TEST_F(DataFolderTest, AFolderInPlaceOfTheQuestionDataIsSetAsideAndADownloadAskedFor) {
    fs::create_directories(Data() / "CurrentQuestionData.txt");
    auto game = Start("questions");
    const std::vector<std::string> errors = ErrorLines(*game);
    ASSERT_EQ(SetAside(Data(), "CurrentQuestionData.txt").size(), 1u);
    EXPECT_TRUE(AnyLineStartsWith(errors, "CurrentQuestionData.txt is a folder; set aside as "))
        << testing::PrintToString(errors);
    EXPECT_EQ(game->State()["questionsLoaded"], false);
}

// As root the game would read the file whatever its mode, so the game runs as another user.
TEST_F(DataFolderTest, APlayerFileTheGameMayNotReadIsSetAsideUntouched) {
    // Spelled out from topten because plain test in here would mean topten::headless::test.
    if (!topten::test::OtherUser()) {
        GTEST_SKIP() << "cannot run the game as another user here";
    }
    SeedQuestionDocument(Data());
    const std::string progress = R"({"coins":77,"emailId":"kept@player.example"})";
    std::ofstream(Data() / "userData.txt") << progress;
    topten::test::GiveToOtherUser(dir_.Path());
    // Mode 0200 lets the owner write but not read: opening the file for writing would still
    // succeed, so only the game's own handling keeps the bytes. The stream above is a temporary,
    // closed at the end of its statement, so the text is written by then.
    ASSERT_EQ(::chmod((Data() / "userData.txt").c_str(), 0200), 0);

    auto game = Start("denied", true);
    const std::vector<std::string> errors = ErrorLines(*game);
    const std::vector<std::string> moved = SetAside(Data(), "userData.txt");
    ASSERT_EQ(moved.size(), 1u) << testing::PrintToString(errors);
    EXPECT_TRUE(AnyLineStartsWith(errors,
                                  "userData.txt cannot be read: Permission denied; set "
                                  "aside as " +
                                      moved[0]))
        << testing::PrintToString(errors);
    PlayMonaco(*game);
    EXPECT_EQ(game->Send("quit")["ok"], true);
    EXPECT_EQ(game->Finish(), 0);
    EXPECT_EQ(Contents(Data() / moved[0]), progress) << "the player's bytes, as they were";
}

// A folder where the game may add files but not move another user's (the sticky bit): the file
// can be neither read nor set aside, so it is never written over and the game plays from memory.
TEST_F(DataFolderTest, AFileThatCanNeitherBeReadNorSetAsideIsNeverWrittenOver) {
    if (!topten::test::OtherUser()) {
        GTEST_SKIP() << "cannot run the game as another user here";
    }
    SeedQuestionDocument(Data());
    const std::string progress = R"({"coins":77})";
    std::ofstream(Data() / "userData.txt") << progress;
    ASSERT_EQ(::chmod((Data() / "userData.txt").c_str(), 0600), 0);
    // The questions stay readable to the other user so that a level can still be played, while
    // mode 0600 above shuts that user out of the player file.
    ASSERT_EQ(::chmod((Data() / "CurrentQuestionData.txt").c_str(), 0644), 0);
    ASSERT_EQ(::chmod(Data().c_str(), 01777), 0);

    auto game = Start("stuck", true);
    PlayMonaco(*game);
    // Leaves time after the row is opened, so that a save put off to a later frame would show up
    // in the log read next.
    game->Send("wait 3");
    const std::vector<std::string> errors = ErrorLines(*game);
    EXPECT_TRUE(AnyLineStartsWith(
        errors,
        "userData.txt cannot be read: Permission denied; it could not be set aside; "
        "play goes on, but progress cannot be saved in this run"))
        << testing::PrintToString(errors);
    EXPECT_FALSE(AnyLineStartsWith(errors, "Could not save userData.txt"))
        << "no write is even tried";
    EXPECT_EQ(game->Send("quit")["ok"], true);
    EXPECT_EQ(game->Finish(), 0);
    EXPECT_EQ(Contents(Data() / "userData.txt"), progress);
    EXPECT_TRUE(SetAside(Data(), "userData.txt").empty());
}

// Two games saving into one folder would each write over the other's answers.
TEST_F(DataFolderTest, ASecondGameOnTheSameFolderIsRefusedWhileTheFirstRuns) {
    SeedQuestionDocument(Data());
    auto first = Start("first");
    PlayMonaco(*first);
    {
        auto second = Start("second");
        EXPECT_EQ(second->Finish(), 2);
    }
    EXPECT_NE(Contents(dir_.Path() / "second.stderr")
                  .find("topten: the data folder " + Data().string() +
                        " is in use by another running game"),
              std::string::npos)
        << Contents(dir_.Path() / "second.stderr");
    EXPECT_EQ(first->State()["revealed"][1], true) << "the first plays on";
    EXPECT_EQ(first->Send("quit")["ok"], true);
    // The first process has to be gone before the next Start, or that one would be refused as the
    // second was.
    EXPECT_EQ(first->Finish(), 0);

    auto after = Start("after");
    // Nothing was played in this third run, so the open row can only come from what the first one
    // saved.
    EXPECT_EQ(after->State()["revealed"][1], true) << "the folder is free once the first is gone";
}

}  // namespace
}  // namespace topten::headless::test
