// Uploads that always arrive, on a real server: a record whose upload still hangs when the game
// ends is sent at the next start; after an outage the record reaches the server on the retry
// timer alone, with no further answer played; a rating made while the service is down waits in
// the data folder and is counted once it is back, even after the game ended meanwhile.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "EndToEnd.h"
#include "backend/RatingQueue.h"
#include "data/CoinManager.h"
#include "data/GameDataManager.h"
#include "platform/Files.h"

namespace topten::test {
namespace {

// A port that takes connections (the kernel's backlog) and never answers a byte.
class HungPort {
  public:
    HungPort() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
            ::listen(fd_, 64) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            port_ = ntohs(address.sin_port);
        }
    }
    ~HungPort() { ::close(fd_); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    bool ok() const { return port_ != 0; }

  private:
    int fd_;
    int port_ = 0;
};

bool MarkedUnsent(const std::filesystem::path& directory) {
    return ReadWholeFile(directory / "prefs.json").value_or("").find("\"playerRecordUnsent\":1") !=
           std::string::npos;
}

TEST_F(BackendEndToEnd, AnUploadStillHangingWhenTheGameEndsIsSentAtTheNextStart) {
    HungPort hung;
    ASSERT_TRUE(hung.ok());
    GameOptions options = Options("hung");
    WriteCachedQuestions(options.dataDirectory, "Cached question");
    GameOptions hanging = options;
    hanging.settings.databaseRoot = hung.Url();
    GameUnderTest& first = StartGame(hanging);
    ASSERT_TRUE(first.RunUntil([&] { return first.traffic().Count("GET", "Question") > 0; }));
    CoinManager::instance->AddCoins(41);  // 61, and the player file saved
    first.firebase().UpdatePlayerData();
    for (int frame = 0; frame < 10; ++frame) {
        first.Frame();
    }
    ASSERT_GE(first.traffic().unanswered, 1) << "the upload hangs";
    const std::string emailId = GameDataManager::user->emailId;
    StopLastGame();
    ASSERT_TRUE(MarkedUnsent(options.dataDirectory)) << "the hanging upload is not forgotten";

    GameUnderTest& second = StartGame(options);
    ASSERT_TRUE(second.RunUntil([&] { return server_.Read(RecordNode(emailId)).is_object(); }))
        << second.LogText();
    ASSERT_TRUE(second.Settle());
    EXPECT_EQ(server_.Read(RecordNode(emailId))["coins"], 61);
    EXPECT_FALSE(second.firebase().isPlayerRecordUnsent());
    EXPECT_FALSE(MarkedUnsent(options.dataDirectory));
}

// The server of its own that this test stops and starts again on the same port and data.
class Outage : public testing::Test {
  protected:
    void StartServer(int port = 0) {
        std::vector<std::string> arguments;
        if (port == 0) {
            arguments = {"--seed", TOPTEN_CONTENT_DIR};
        } else {
            arguments = {"--port", std::to_string(port)};
        }
        server_ = std::make_unique<server::test::ServerProcess>(serverData_.Path(), arguments);
        ASSERT_TRUE(server_->Started());
    }
    server::test::Json Read(const std::string& path) {
        server::test::Api api(server_->Url());
        return api.Get(server::test::At(path, server_->AdminSecret())).json;
    }
    GameOptions Options() {
        GameOptions options;
        options.dataDirectory = data_.Path();
        options.settings = SettingsFor(server_->Url());
        return options;
    }
    // Runs `seconds` of game time in frames of a second, or until `done`.
    static bool RunGameTime(
        GameUnderTest& game, double seconds,
        const std::function<bool()>& done = [] { return false; }) {
        for (double t = 0; t < seconds; t += 1) {
            game.Frame(1);
            if (done()) {
                return true;
            }
        }
        return false;
    }

    TempDirectory serverData_{"server"};
    TempDirectory data_{"data"};
    std::unique_ptr<server::test::ServerProcess> server_;
};

const char* const kFirstLevelRatings =
    "GameQuestionsData/EnglishLanguageData/GamePacks/0/Packs/0/Levels/0/Ratings";

TEST_F(Outage, TheRecordArrivesOnTheTimerAloneAndARatingWaitsForTheServiceAcrossAStart) {
    StartServer();
    const int port = server_->Port();
    const server::test::Json ratingsBefore = Read(kFirstLevelRatings);
    std::string emailId;
    {
        GameUnderTest game(Options());
        ASSERT_TRUE(game.RunUntil([] { return GameDataManager::questionsData.has_value(); }));
        ASSERT_TRUE(game.Settle());
        emailId = GameDataManager::user->emailId;

        server_->Kill();
        GameDataManager::user->coins = 42;
        game.firebase().UpdatePlayerData();
        ASSERT_TRUE(game.Settle());
        ASSERT_TRUE(game.firebase().isPlayerRecordUnsent());
        RunGameTime(game, 60);  // a minute of outage; the player does nothing more

        StartServer(port);
        EXPECT_TRUE(RunGameTime(game, 400, [&] { return !game.firebase().isPlayerRecordUnsent(); }))
            << game.LogText();
        EXPECT_EQ(Read(RecordNode(emailId))["coins"], 42);

        server_->Kill();
        game.firebase().ApplyLevelFeedback(true, 0, 0, 0);
        ASSERT_TRUE(game.Settle());
        EXPECT_EQ(game.firebase().pendingRatings(), 1u) << "kept, not thanked and dropped";
    }
    EXPECT_NE(ReadWholeFile(data_.Path() / RatingQueue::kFileName).value_or("").find("isPositive"),
              std::string::npos);

    StartServer(port);
    GameUnderTest again(Options());
    ASSERT_TRUE(again.RunUntil([&] { return again.firebase().pendingRatings() == 0; }))
        << again.LogText();
    ASSERT_TRUE(again.Settle());
    EXPECT_EQ(Read(kFirstLevelRatings)["positiveRating"],
              ratingsBefore.value("positiveRating", 0) + 1);
    EXPECT_EQ(Read(kFirstLevelRatings)["negativeRating"], ratingsBefore.value("negativeRating", 0));
}

}  // namespace
}  // namespace topten::test
