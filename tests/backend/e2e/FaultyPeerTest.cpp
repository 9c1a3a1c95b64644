// The game against peers that misbehave: a database that accepts connections and never answers,
// and one whose question data is not JSON, has the wrong shape or is too large. Each time the
// download takes its failure path to the cached copy and the game goes on.
#include <httplib.h>

#include <thread>

#include "EndToEnd.h"
#include "NetTestSupport.h"
#include "data/GameDataManager.h"

namespace topten::test {
namespace {

const std::string& FirstQuestion() {
    return GameDataManager::questionsData->GamePacks.at(0).Packs.at(0).Levels.at(0).Question;
}

// A database on 127.0.0.1 whose every GET answers `body` with status 200.
class FaultyDatabase {
  public:
    explicit FaultyDatabase(std::string body) : body_(std::move(body)) {
        server_.set_keep_alive_max_count(1);  // no connection outlives its reply
        server_.Get(".*", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(body_, "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~FaultyDatabase() {
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  private:
    std::string body_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// The question download fell back to the cached copy, and the game still runs.
void ExpectCacheFallback(GameUnderTest& game) {
    ASSERT_TRUE(game.RunUntil([&] {
        return game.Logged(LogLevel::Error, "Rejected. Loading Offline Questions Data");
    })) << game.LogText();
    ASSERT_TRUE(GameDataManager::questionsData.has_value());
    EXPECT_EQ(FirstQuestion(), "Cached question");
    EXPECT_FALSE(game.Logged(LogLevel::Plain, "Question Data Downloaded"));
    EXPECT_TRUE(game.Settle());
    for (int i = 0; i < 30; ++i) {
        game.Frame();
    }
}

TEST_F(BackendEndToEnd, ADatabaseThatNeverAnswersTimesOutIntoTheCache) {
    RawPeer silent("", RawPeer::After::Hold);
    GameOptions options = Options("silent");
    options.settings.databaseRoot = silent.Url("/");
    options.transport.connectTimeout = std::chrono::milliseconds(500);
    options.transport.totalTimeout = std::chrono::milliseconds(500);
    WriteCachedQuestions(options.dataDirectory, "Cached question");
    GameUnderTest& game = StartGame(options);
    const auto began = std::chrono::steady_clock::now();
    ExpectCacheFallback(game);
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(10));
}

struct FaultyReply {
    const char* what;
    std::string body;
};

class BackendFaultyReplies : public BackendEndToEnd,
                             public testing::WithParamInterface<FaultyReply> {};

TEST_P(BackendFaultyReplies, AReplyThatIsNoQuestionDataFallsBackToTheCache) {
    FaultyDatabase database(GetParam().body);
    GameOptions options = Options("faulty");
    options.settings.databaseRoot = database.Url();
    options.transport.maxReplyBytes = 64 * 1024;
    WriteCachedQuestions(options.dataDirectory, "Cached question");
    GameUnderTest& game = StartGame(options);
    ExpectCacheFallback(game);
    EXPECT_FALSE(game.Logged(LogLevel::Plain, "Language Data Downloaded."));
}

std::string Oversized() {
    std::string levels;
    for (int i = 0; i < 2000; ++i) {
        levels +=
            std::string(i ? "," : "") +
            R"({"Answers":["a","b","c"],"Question":"A question long enough","ShortQuestion":"Q"})";
    }
    return R"({"GamePacks":[{"Packs":[{"Levels":[)" + levels + "]}]}]}";
}

INSTANTIATE_TEST_SUITE_P(
    Replies, BackendFaultyReplies,
    testing::Values(FaultyReply{"NotJson", "{\"GamePacks\": [ {\"Packs\": "},
                    FaultyReply{"WrongShape", R"({"GamePacks":7,"LanguageDetails":"none"})"},
                    FaultyReply{"Oversized", Oversized()}),
    [](const testing::TestParamInfo<FaultyReply>& info) { return info.param.what; });

}  // namespace
}  // namespace topten::test
