// Damaged files of the data folder met by a game on a real server: a damaged identity is set
// aside byte for byte before a new one is made; lost preferences take the wallet from the player
// record, which then reaches the server with its coins.
#include <filesystem>

#include "EndToEnd.h"
#include "data/CoinManager.h"
#include "data/GameDataManager.h"
#include "platform/Files.h"
#include "platform/JsonRecord.h"

namespace topten::test {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> SetAside(const fs::path& folder, const std::string& name) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(name + ".unreadable-")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

TEST_F(BackendEndToEnd, ADamagedIdentityIsSetAsideByteForByteBeforeANewOneIsMade) {
    GameOptions options = Options("identity");
    const std::string damaged = std::string("{\"localId\":\"old\",\"refreshTok\0\xff", 31);
    ASSERT_TRUE(WriteFileAtomically(options.dataDirectory / "identity.json", damaged));
    GameUnderTest& game = StartGame(options);
    ASSERT_TRUE(game.RunUntil([] { return GameDataManager::questionsData.has_value(); }));
    ASSERT_TRUE(game.Settle());

    const std::vector<fs::path> moved = SetAside(options.dataDirectory, "identity.json");
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(ReadWholeFile(moved[0]), damaged);
    EXPECT_TRUE(game.Logged(LogLevel::Error,
                            "identity.json cannot serve; set aside as " +
                                moved[0].filename().string() +
                                "; the earlier identity's copy on the server can no longer be "
                                "reached from here; signing up anew"))
        << game.LogText();
    EXPECT_EQ(game.traffic().Count("POST", "accounts:signUp"), 1u);
    const std::string stored = ReadWholeFile(options.dataDirectory / "identity.json").value_or("");
    EXPECT_NE(stored.find("\"refreshToken\":\""), std::string::npos) << "the new identity is kept";
}

// The balance lives in prefs.json; a damaged one must not reset a wallet the record still holds.
TEST_F(BackendEndToEnd, TruncatedPreferencesTakeTheCoinsFromTheRecordAndUploadThem) {
    GameOptions options = Options("wallet");
    User record("wallet@player.example", 99999);
    ASSERT_TRUE(WriteFileAtomically(options.dataDirectory / "userData.txt", WriteJson(record)));
    ASSERT_TRUE(WriteFileAtomically(options.dataDirectory / "prefs.json", "{\"Coins\":999"));
    GameUnderTest& game = StartGame(options);
    ASSERT_EQ(SetAside(options.dataDirectory, "prefs.json").size(), 1u);
    EXPECT_EQ(CoinManager::instance->GetCoinValue(), 99999);
    EXPECT_EQ(game.engine().prefs().GetInt("Coins"), 99999);

    const std::string emailId = SubmitAnswer(game, 0);
    EXPECT_EQ(server_.Read(RecordNode(emailId))["coins"], 99999) << game.LogText();

    StopLastGame();
    // A later start reads the repaired preferences and leaves them alone.
    StartGame(options);
    EXPECT_EQ(CoinManager::instance->GetCoinValue(), 99999);
    EXPECT_EQ(SetAside(options.dataDirectory, "prefs.json").size(), 1u);
}

}  // namespace
}  // namespace topten::test
