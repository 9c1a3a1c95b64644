// Shared pieces of the FakeRest tests: the settings, the sign-up reply, and finding requests.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "BackendScene.h"

namespace topten::test {

inline constexpr const char* kDatabaseRoot = "https://db.example/";
inline constexpr const char* kIdentityHost = "https://id.example";
inline constexpr const char* kApiKey = "AIzaSyUnitTestKey0000000000000000000000";
inline constexpr const char* kToken = "tok";

GameSettings FakeSettings();

// A scene on FakeRest, started by one frame, so its sign-up waits for an answer.
struct FakeSceneOptions {
    std::filesystem::path dataDirectory = {};
    int languageIndex = 0;
    bool networkReported = true;
    bool isAllLanguageUnlocked = false;
    std::string tokenHost = {};
};
std::unique_ptr<BackendScene> StartFakeScene(FakeSceneOptions options);

// Answers the waiting sign-up with the token kToken.
void AnswerSignUp(BackendScene& scene);

// The position among the waiting calls of the first one with that method and URL.
std::optional<std::size_t> WaitingCall(FakeRest& rest, const std::string& method,
                                       const std::string& url);

// A small question-data document with one level whose question is `question`.
std::string QuestionDocument(const std::string& question);

}  // namespace topten::test
