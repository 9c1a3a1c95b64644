// Shared pieces of the FakeRest tests.
#include "FakeBackend.h"

#include <gtest/gtest.h>

namespace topten::test {

GameSettings FakeSettings() {
    GameSettings settings;
    settings.databaseRoot = kDatabaseRoot;
    settings.identityHost = kIdentityHost;
    settings.apiKey = kApiKey;
    return settings;
}

std::unique_ptr<BackendScene> StartFakeScene(FakeSceneOptions options) {
    BackendSceneSetup setup;
    setup.dataDirectory = options.dataDirectory;
    setup.settings = FakeSettings();
    setup.settings.isAllLanguageUnlocked = options.isAllLanguageUnlocked;
    setup.settings.tokenHost = options.tokenHost;
    setup.languageIndex = options.languageIndex;
    setup.networkReported = options.networkReported;
    auto scene = std::make_unique<BackendScene>(std::move(setup));
    scene->Frame();
    return scene;
}

void AnswerSignUp(BackendScene& scene) {
    FakeRest& rest = scene.fakeRest();
    std::optional<std::size_t> signUp = WaitingCall(
        rest, "POST", std::string(kIdentityHost) + "/v1/accounts:signUp?key=" + kApiKey);
    ASSERT_TRUE(signUp.has_value());
    rest.Succeed(std::string(R"({"kind":"identitytoolkit#SignupNewUserResponse","idToken":")") +
                     kToken + R"(","refreshToken":"refresh-secret","expiresIn":"3600",)" +
                     R"("localId":"player-1"})",
                 200, *signUp);
}

std::optional<std::size_t> WaitingCall(FakeRest& rest, const std::string& method,
                                       const std::string& url) {
    for (std::size_t i = 0; i < rest.Calls().size(); ++i) {
        const RestRequest& request = rest.Calls()[i].request;
        if (request.method == method && request.url == url) {
            return i;
        }
    }
    return std::nullopt;
}

std::string QuestionDocument(const std::string& question) {
    return R"({"GamePacks":[{"Packs":[{"Levels":[{"Answers":["A","B"],"Question":")" + question +
           R"(","ShortQuestion":"Q","Ratings":{"positiveRating":1,"negativeRating":0}}]}]}],)" +
           R"("languageName":"German","staticDataValues":{"Play":"Spielen"}})";
}

}  // namespace topten::test
