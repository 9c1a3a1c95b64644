// Reading GameSettings from the settings file: each known key overrides the base value, a key of
// the wrong type rejects the whole file, unknown keys are ignored; and handing the backend client
// its part.
#include "scene/GameSettings.h"

#include <cstdint>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "backend/FirebaseManager.h"

namespace topten {

namespace {

// Parses the settings text into a copy of the base, running each known key through a typed reader
// that checks the JSON type before assigning. The readers return true for an absent key and false
// only for a misfit, so chaining them with && stops at the first bad value, whose message is the
// one reported. ApplyBackendSettings is a separate step that copies a finished settings object
// into the backend client.
template <class T>
bool ReadField(const nlohmann::json& doc, const char* key, T& field, std::string* error) {
    auto it = doc.find(key);
    if (it == doc.end()) {
        return true;
    }
    bool typeFits = false;
    // A JSON null fits none of these branches, so it counts as a wrong type and not as a missing
    // key.
    if constexpr (std::is_same_v<T, bool>) {
        typeFits = it->is_boolean();
    } else if constexpr (std::is_same_v<T, int>) {
        // 30.0 is refused because it parses as a float, and 3000000000 because it exceeds
        // INT32_MAX, before get<int>() could narrow it.
        typeFits = it->is_number_integer() && *it >= INT32_MIN && *it <= INT32_MAX;
    } else if constexpr (std::is_same_v<T, double>) {
        // Whole numbers pass too, so a timeout may be written as 10 or 10.5.
        typeFits = it->is_number();
    } else {
        typeFits = it->is_string();
    }
    if (!typeFits) {
        if (error) {
            *error = std::string("setting \"") + key + "\" has the wrong type";
        }
        return false;
    }
    // The check has to come first: get() throws on a mismatched type and would quietly turn a
    // boolean into a number.
    field = it->get<T>();
    return true;
}

// {"Android_ID": "...", "IOS_ID": "..."}; either may be left out.
bool ReadAdID(const nlohmann::json& doc, const char* key, AdID& field, std::string* error) {
    auto it = doc.find(key);
    if (it == doc.end()) {
        return true;
    }
    if (!it->is_object()) {
        if (error) {
            *error = std::string("setting \"") + key + "\" has the wrong type";
        }
        return false;
    }
    // Each platform's ID is overridden on its own, so an object with only IOS_ID keeps the base
    // Android_ID. A misfit inside is reported under the inner key, not under `key`.
    return ReadField(*it, "Android_ID", field.Android_ID, error) &&
           ReadField(*it, "IOS_ID", field.IOS_ID, error);
}

}  // namespace

std::optional<GameSettings> GameSettings::Parse(std::string_view json, const GameSettings& base,
                                                std::string* error) {
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so fails the next check just as an array does.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_object()) {
        if (error) {
            *error = "settings are not a JSON object";
        }
        return std::nullopt;
    }
    // Fields are written one by one, so a failure can leave this copy half updated; it is then
    // dropped and `base` stays untouched.
    GameSettings s = base;
    bool ok = ReadField(doc, "databaseRoot", s.databaseRoot, error) &&
              ReadField(doc, "identityHost", s.identityHost, error) &&
              ReadField(doc, "tokenHost", s.tokenHost, error) &&
              ReadField(doc, "apiKey", s.apiKey, error) &&
              ReadField(doc, "guestEmailAddress", s.guestEmailAddress, error) &&
              ReadField(doc, "caFile", s.caFile, error) &&
              ReadField(doc, "connectTimeoutSeconds", s.connectTimeoutSeconds, error) &&
              ReadField(doc, "requestTimeoutSeconds", s.requestTimeoutSeconds, error) &&
              ReadField(doc, "isAllLanguageUnlocked", s.isAllLanguageUnlocked, error) &&
              ReadField(doc, "isAllLevelUnlocked", s.isAllLevelUnlocked, error) &&
              ReadField(doc, "initialCoins", s.initialCoins, error) &&
              ReadField(doc, "adInterval", s.adInterval, error) &&
              ReadField(doc, "timeIntervalForRewardAd", s.timeIntervalForRewardAd, error) &&
              ReadField(doc, "adAndroidAppId", s.adAndroidAppId, error) &&
              ReadField(doc, "adIOSAppId", s.adIOSAppId, error) &&
              ReadAdID(doc, "bannerAdID", s.bannerAdID, error) &&
              ReadAdID(doc, "interstitialAdID", s.interstitialAdID, error) &&
              ReadAdID(doc, "rewardedAdID", s.rewardedAdID, error) &&
              ReadField(doc, "consentTestDeviceHashedId", s.consentTestDeviceHashedId, error) &&
              ReadField(doc, "standInAdFill", s.standInAdFill, error) &&
              ReadField(doc, "standInAdLoadDelaySeconds", s.standInAdLoadDelaySeconds, error) &&
              ReadField(doc, "standInConsent", s.standInConsent, error) &&
              ReadField(doc, "splashSeconds", s.splashSeconds, error);

    if (!ok) {
        return std::nullopt;
    }
    return s;
}

// The timeouts, caFile and guestEmailAddress are not passed on here.
void ApplyBackendSettings(const GameSettings& settings, FirebaseManager& backend) {
    backend.databaseRoot = settings.databaseRoot;
    backend.identityHost = settings.identityHost;
    backend.tokenHost = settings.tokenHost;
    backend.SetApiKey(settings.apiKey);
    backend.isAllLanguageUnlocked = settings.isAllLanguageUnlocked;
    backend.isAllLevelUnlocked = settings.isAllLevelUnlocked;
}

}  // namespace topten
