// Backend request addresses: plain joins of the game's pieces, data values encoded.
#include "backend/BackendAddresses.h"

#include <cstdio>

#include "platform/UrlEncoding.h"

namespace topten {

namespace {

// Takes unsigned char on purpose: as a signed char, the bytes of a UTF-8 letter would be negative
// and count as control characters. '.' is missing here because DatabaseKey replaces it before
// asking.
bool RefusedInKey(unsigned char c) {
    return c < 0x20 || c == 0x7F || c == '$' || c == '#' || c == '[' || c == ']' || c == '/' ||
           c == '%' || c == ',';
}

std::string AuthQuery(std::string_view idToken) {
    return ".json?auth=" + PercentEncodePathSegment(idToken);
}

// For English, 0, 3 and 7 this gives
// "GameQuestionsData/EnglishLanguageData/GamePacks/0/Packs/3/Levels/7/Ratings". The language name
// is joined unencoded, so it has to be one of the game's own.
std::string RatingPath(std::string_view languageName, int gamePack, int levelPack,
                       int levelNumber) {
    return "GameQuestionsData/" + std::string(languageName) + "LanguageData/GamePacks/" +
           std::to_string(gamePack) + "/Packs/" + std::to_string(levelPack) + "/Levels/" +
           std::to_string(levelNumber) + "/Ratings";
}

}  // namespace

std::string DatabaseKey(std::string_view text) {
    std::string key;
    key.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '.') {
            key += ',';
        } else if (RefusedInKey(byte)) {
            // Room for '%', two hex digits and the closing zero; the unsigned byte is at most FF,
            // so two digits suffice.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            key += escaped;
        } else {
            key += c;
        }
    }
    return key;
}

std::string BackendAddresses::SignUp(std::string_view apiKey) const {
    return identityHost + "/v1/accounts:signUp?key=" + PercentEncodePathSegment(apiKey);
}

std::string BackendAddresses::TokenRefresh(std::string_view apiKey) const {
    return (tokenHost.empty() ? identityHost : tokenHost) +
           "/v1/token?key=" + PercentEncodePathSegment(apiKey);
}

std::string BackendAddresses::AccountUpdate(std::string_view apiKey) const {
    return identityHost + "/v1/accounts:update?key=" + PercentEncodePathSegment(apiKey);
}

std::string BackendAddresses::PasswordSignIn(std::string_view apiKey) const {
    return identityHost + "/v1/accounts:signInWithPassword?key=" + PercentEncodePathSegment(apiKey);
}

std::string BackendAddresses::AccountNode(std::string_view localId,
                                          std::string_view idToken) const {
    // The address ends in "<localId>.json?auth=<token>", because AuthQuery brings the ".json" that
    // has to follow the node's name directly.
    return databaseRoot + "UserAccounts/" + PercentEncodePathSegment(localId) + AuthQuery(idToken);
}

std::string BackendAddresses::QuestionData(std::string_view languageName,
                                           std::string_view idToken) const {
    return databaseRoot + "GameQuestionsData/" + std::string(languageName) + "LanguageData/" +
           AuthQuery(idToken);
}

std::string BackendAddresses::LanguageList(std::string_view idToken) const {
    return databaseRoot + "LanguageManager/" + AuthQuery(idToken);
}

std::string BackendAddresses::PlayerRecord(std::string_view emailId,
                                           std::string_view idToken) const {
    // Encoded twice, for two readers. DatabaseKey makes a name the database accepts, and the
    // percent-encoding carries it through the URL: a "%2C" in the key travels as "%252C". Without
    // the second step the server would decode it to a plain comma and reach another key.
    return databaseRoot + "UserData/" +
           PercentEncodePathSegment("Android_" + DatabaseKey(emailId)) + AuthQuery(idToken);
}

std::string BackendAddresses::LevelRating(std::string_view languageName, int gamePack,
                                          int levelPack, int levelNumber,
                                          std::string_view idToken) const {
    return databaseRoot + RatingPath(languageName, gamePack, levelPack, levelNumber) +
           AuthQuery(idToken);
}

std::string BackendAddresses::EnglishLevelRating(int gamePack, int levelPack, int levelNumber,
                                                 std::string_view idToken) const {
    return LevelRating("English", gamePack, levelPack, levelNumber, idToken);
}

}  // namespace topten
