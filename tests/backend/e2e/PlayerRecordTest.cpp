// The player record on a real server: uploaded after an answer is submitted, under the node of
// the installation's own guest address, so a second installation does not overwrite it; every
// start of one installation is the node's owner; a record whose upload failed reaches the server
// at the next start.
#include <filesystem>

#include "EndToEnd.h"
#include "data/GameDataManager.h"
#include "platform/Files.h"

namespace topten::test {
namespace {

std::string SubmitFirstAnswer(GameUnderTest& game) {
    return SubmitAnswer(game, 0);
}

// The tree database keeps no empty arrays.
void DropEmptyArrays(server::test::Json& value) {
    if (!value.is_object()) {
        if (value.is_array()) {
            for (server::test::Json& item : value) {
                DropEmptyArrays(item);
            }
        }
        return;
    }
    for (auto it = value.begin(); it != value.end();) {
        DropEmptyArrays(*it);
        it = it->is_array() && it->empty() ? value.erase(it) : std::next(it);
    }
}

// The server's node without the owner's id, which the upload adds to the record.
server::test::Json WithoutOwner(server::test::Json node) {
    EXPECT_TRUE(node.contains("ownerUid") && node["ownerUid"].is_string()) << node.dump();
    node.erase("ownerUid");
    return node;
}

// The player file as the server would hold it.
server::test::Json LocalRecord(const std::filesystem::path& directory) {
    server::test::Json record =
        server::test::Json::parse(ReadWholeFile(directory / "userData.txt").value_or("null"));
    DropEmptyArrays(record);
    return record;
}

TEST_F(BackendEndToEnd, EachInstallationUploadsItsRecordToItsOwnNode) {
    const std::string first = SubmitFirstAnswer(StartGame(Options("first")));
    const server::test::Json firstNode = server_.Read(RecordNode(first));
    ASSERT_TRUE(firstNode.is_object()) << firstNode.dump();
    EXPECT_EQ(firstNode["emailId"], first);
    EXPECT_EQ(firstNode["coins"], 20);

    const std::string second = SubmitFirstAnswer(StartGame(Options("second")));
    EXPECT_NE(second, first);
    EXPECT_EQ(server_.Read(RecordNode(second))["emailId"], second);
    EXPECT_EQ(server_.Read(RecordNode(first)), firstNode) << "the first node is untouched";
}

TEST_F(BackendEndToEnd, EveryStartOfOneInstallationWritesItsNode) {
    GameOptions options = Options("home");
    const std::filesystem::path home = options.dataDirectory;
    const std::string emailId = SubmitFirstAnswer(StartGame(options));
    StopLastGame();

    GameUnderTest& again = StartGame(options);
    SubmitAnswer(again, 1);
    EXPECT_EQ(again.traffic().Count("POST", "accounts:signUp"), 0u) << "the identity is kept";
    EXPECT_EQ(again.traffic().Count("POST", "/v1/token"), 1u);
    EXPECT_FALSE(again.firebase().isPlayerRecordUnsent()) << again.LogText();
    const server::test::Json node = server_.Read(RecordNode(emailId));
    EXPECT_EQ(WithoutOwner(node), LocalRecord(home));
    EXPECT_FALSE(LoggedContaining(again.engine().log(), LogLevel::Error, "not uploaded"));
}

TEST_F(BackendEndToEnd, ARecordThatFailedToUploadReachesTheServerAtTheNextStart) {
    GameOptions options = Options("home");
    const std::filesystem::path home = options.dataDirectory;
    GameOptions unreachable = options;
    unreachable.settings.databaseRoot = "http://127.0.0.1:1/";  // nothing listens there
    GameUnderTest& first = StartGame(unreachable);
    WriteCachedQuestions(home, "Cached question");
    first.engine().device().reachability = Reachability::NotReachable;
    ASSERT_TRUE(first.RunUntil([] { return GameDataManager::questionsData.has_value(); }));
    first.firebase().UpdatePlayerData();
    ASSERT_TRUE(first.Settle());
    EXPECT_TRUE(first.firebase().isPlayerRecordUnsent());
    EXPECT_TRUE(LoggedContaining(first.engine().log(), LogLevel::Error,
                                 "Player record not uploaded; it is sent again later: status 0"));
    const std::string emailId = GameDataManager::user->emailId;
    StopLastGame();

    GameUnderTest& restored = StartGame(options);
    ASSERT_TRUE(
        restored.RunUntil([&] { return restored.traffic().Count("PUT", "/UserData/") > 0; }));
    ASSERT_TRUE(restored.Settle());
    EXPECT_FALSE(restored.firebase().isPlayerRecordUnsent()) << restored.LogText();
    EXPECT_EQ(WithoutOwner(server_.Read(RecordNode(emailId))), LocalRecord(home));
}

}  // namespace
}  // namespace topten::test
