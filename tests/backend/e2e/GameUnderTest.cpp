// The game under test: a recording transport around CurlRest, the scene, and a bounded frame loop.
#include "GameUnderTest.h"

#include <thread>
#include <utility>

#include <nlohmann/json.hpp>

#include "CurlRest.h"
#include "data/GameDataManager.h"
#include "support/WaitUntil.h"

namespace topten::test {

namespace {

// Passes every request on and notes it, its answer and any tokens a sign-up or token refresh
// reply carries.
class RecordingRest : public Rest {
  public:
    RecordingRest(std::unique_ptr<Rest> inner, std::shared_ptr<Traffic> traffic)
        : inner_(std::move(inner)), traffic_(std::move(traffic)) {}

    void Send(RestRequest request, RestSuccess onSuccess, RestFailure onFailure) override {
        traffic_->requests.push_back(request);
        ++traffic_->unanswered;
        const bool signUp = request.url.find("accounts:signUp") != std::string::npos ||
                            request.url.find("/v1/token") != std::string::npos;
        std::shared_ptr<Traffic> traffic = traffic_;
        inner_->Send(
            std::move(request),
            [traffic, signUp, onSuccess = std::move(onSuccess)](const RestResponse& response) {
                --traffic->unanswered;
                if (signUp) {
                    const auto reply = nlohmann::json::parse(response.body, nullptr, false);
                    for (const char* key :
                         {"idToken", "refreshToken", "id_token", "refresh_token"}) {
                        if (reply.is_object() && reply.contains(key) && reply[key].is_string()) {
                            traffic->secrets.push_back(reply[key].get<std::string>());
                        }
                    }
                }
                onSuccess(response);
            },
            [traffic, onFailure = std::move(onFailure)](const RestError& error) {
                --traffic->unanswered;
                onFailure(error);
            });
    }
    void Poll() override { inner_->Poll(); }
    std::size_t Pending() const override { return inner_->Pending(); }

  private:
    std::unique_ptr<Rest> inner_;
    std::shared_ptr<Traffic> traffic_;
};

}  // namespace

std::size_t Traffic::Count(const std::string& method, const std::string& urlPart) const {
    std::size_t count = 0;
    for (const RestRequest& request : requests) {
        count += request.method == method && request.url.find(urlPart) != std::string::npos;
    }
    return count;
}

GameSettings SettingsFor(const std::string& url) {
    GameSettings settings;
    settings.databaseRoot = url;
    settings.identityHost = url.ends_with("/") ? url.substr(0, url.size() - 1) : url;
    settings.apiKey = kLocalApiKey;
    return settings;
}

GameUnderTest::GameUnderTest(GameOptions options)
    : traffic_(std::make_shared<Traffic>()), apiKey_(options.settings.apiKey) {
    auto curl = std::make_unique<CurlRest>(options.transport);
    CurlRest* transport = curl.get();
    GameRunSetup setup;
    setup.engine.dataDirectory = options.dataDirectory;
    setup.engine.rest = std::make_unique<RecordingRest>(std::move(curl), traffic_);
    setup.settings = options.settings;
    setup.prepare = [transport, &options](Engine& engine) {
        transport->SetLog(&engine.log());
        const std::string& language =
            GameDataManager::languageNames.at(static_cast<std::size_t>(options.languageIndex));
        engine.device().systemLanguage = language;
        engine.device().reachability = options.networkReported ? Reachability::ViaLocalAreaNetwork
                                                               : Reachability::NotReachable;
        engine.prefs().SetInt("CurrentLanguageIndex", options.languageIndex);
        // An installation that has picked its language before: the chosen one stays.
        engine.prefs().SetInt("isFirstRunForLang", 10);
    };
    run_.Start(std::move(setup), 1.0 / 30);
    firebase_ = FirebaseManager::instance;
}

void GameUnderTest::Frame(double dt) {
    run_.engine().Frame(dt);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

bool GameUnderTest::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    return WaitUntil(done, limit, [this] { Frame(); });
}

std::vector<std::string> GameUnderTest::SecretsInLog() const {
    std::vector<std::string> secrets = traffic_->secrets;
    secrets.push_back(apiKey_);
    std::vector<std::string> found;
    const std::string log = LogText();
    for (const std::string& secret : secrets) {
        if (!secret.empty() && log.find(secret) != std::string::npos) {
            found.push_back(secret);
        }
    }
    return found;
}

}  // namespace topten::test
