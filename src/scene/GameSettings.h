// GameSettings: the scene's tuning numbers and the service addresses, read from the settings file
// (settings/game.json ships the defaults) with command-line overrides applied by the front-ends.
// No key or secret is compiled in: the API key and addresses come from the file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace topten {

class FirebaseManager;

struct GameSettings {
    // Services.
    std::string databaseRoot;  // ends in "/"
    std::string identityHost;  // the sign-up path is appended
    std::string apiKey;
    std::string guestEmailAddress = "guest@toptenquiz.example";
    std::string caFile;  // empty: the system's CA store
    double connectTimeoutSeconds = 10;
    double requestTimeoutSeconds = 30;
    bool isAllLanguageUnlocked = false;
    bool isAllLevelUnlocked = false;

    // Tuning.
    int initialCoins = 20;
    int adInterval = 4;
    int timeIntervalForRewardAd = 30;  // minutes between two rewarded ads in the store
    double splashSeconds = 1.5;        // game seconds the splash stays

    // Overwrites the fields named in a JSON object; nullopt (with the reason in *error) when the
    // text is not such an object or a value has the wrong type. Unknown keys are ignored.
    static std::optional<GameSettings> Parse(std::string_view json, const GameSettings& base,
                                             std::string* error = nullptr);
};

// Hands the backend client its scene settings: the service addresses, the key and both switches.
void ApplyBackendSettings(const GameSettings& settings, FirebaseManager& backend);

}  // namespace topten
