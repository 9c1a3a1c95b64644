// GameSettings: the scene's tuning numbers and the service addresses, read from the settings file
// (settings/game.json ships the defaults) with command-line overrides applied by the front-ends.
// No key or secret is compiled in: the API key and addresses come from the file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rewards/AdTypes.h"

namespace topten {

class FirebaseManager;

struct GameSettings {
    // Services.
    std::string databaseRoot;  // ends in "/"
    std::string identityHost;  // the sign-up path is appended
    // Where tokens are refreshed (the "/v1/token" path is appended); empty: the identity host.
    std::string tokenHost;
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

    // Advertising: the ad network's application and ad-unit identifiers, in its own format; the
    // defaults are its published sample identifiers, which only ever serve test advertisements.
    std::string adAndroidAppId = "ca-app-pub-3940256099942544~3347511713";
    std::string adIOSAppId = "ca-app-pub-3940256099942544~1458002511";
    AdID bannerAdID{"ca-app-pub-3940256099942544/6300978111",
                    "ca-app-pub-3940256099942544/2934735716"};
    AdID interstitialAdID{"ca-app-pub-3940256099942544/1033173712",
                          "ca-app-pub-3940256099942544/4411468910"};
    AdID rewardedAdID{"ca-app-pub-3940256099942544/5224354917",
                      "ca-app-pub-3940256099942544/1712485313"};
    std::string consentTestDeviceHashedId = "33BE2250B43518CCDA7DE426D04EE231";
    // The desktop stand-ins of the ad network and the consent service.
    bool standInAdFill = true;
    double standInAdLoadDelaySeconds = 1;
    std::string standInConsent = "not-required";  // "required", "not-required" or "obtained"

    // Overwrites the fields named in a JSON object; nullopt (with the reason in *error) when the
    // text is not such an object or a value has the wrong type. Unknown keys are ignored.
    static std::optional<GameSettings> Parse(std::string_view json, const GameSettings& base,
                                             std::string* error = nullptr);
};

// Hands the backend client its scene settings: the service addresses, the key and both switches.
void ApplyBackendSettings(const GameSettings& settings, FirebaseManager& backend);

}  // namespace topten
