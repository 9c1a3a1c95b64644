// The game's scene on the libcurl transport, pointed at services a test chooses, with every
// request and sign-up reply recorded so a test can count requests and look for secrets in the log.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BackendScene.h"
#include "CurlRestOptions.h"
#include "backend/FirebaseManager.h"
#include "platform/Engine.h"
#include "scene/GameSettings.h"
#include "scene/Scene.h"
#include "support/GameRun.h"

namespace topten::test {

inline constexpr const char* kLocalApiKey = "AIzaSyTopTenQuizLocalStandInKey00000000";

// What crossed the transport: requests in order, and the secrets the identity service handed out.
struct Traffic {
    std::vector<RestRequest> requests;
    std::vector<std::string> secrets;  // id and refresh tokens of sign-up replies
    int unanswered = 0;                // requests whose callback has not run yet

    std::size_t Count(const std::string& method, const std::string& urlPart) const;
};

struct GameOptions {
    std::filesystem::path dataDirectory;
    GameSettings settings;
    int languageIndex = 0;
    bool networkReported = true;
    CurlRestOptions transport = {};
};

// The settings that point the game at a server on `url` ("http://127.0.0.1:PORT/").
GameSettings SettingsFor(const std::string& url);

class GameUnderTest {
  public:
    explicit GameUnderTest(GameOptions options);
    GameUnderTest(const GameUnderTest&) = delete;
    GameUnderTest& operator=(const GameUnderTest&) = delete;

    Engine& engine() { return run_.engine(); }
    // The scene's backend client; set by the first frame.
    FirebaseManager& firebase() { return *firebase_; }
    const Traffic& traffic() const { return *traffic_; }

    // One frame of `dt` game seconds, with a short real pause so replies can arrive.
    void Frame(double dt = 1.0 / 30);
    // Frames until `done` holds; false when it has not within `limit` of real time.
    bool RunUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds limit = std::chrono::seconds(20));
    // Frames until every request has been answered.
    bool Settle() {
        return RunUntil([this] { return traffic_->unanswered == 0; });
    }

    bool Logged(LogLevel level, const std::string& text) const {
        return test::Logged(run_.engine().log(), level, text);
    }
    std::string LogText() const { return test::LogText(run_.engine().log()); }
    // The API key and each token handed out, when found in the log; empty when none is.
    std::vector<std::string> SecretsInLog() const;

  private:
    std::shared_ptr<Traffic> traffic_;
    std::string apiKey_;
    GameRun run_;
    FirebaseManager* firebase_ = nullptr;
};

}  // namespace topten::test
