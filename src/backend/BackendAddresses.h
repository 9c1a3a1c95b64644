// Addresses of the backend's requests: the identity service's sign-up and the database nodes of
// question data, the language list, player records and level counters. Values that come from
// data (the player's e-mail address, the id token) are encoded so they can add no path segment,
// query or fragment; the pieces given by the game are joined as they are.
#pragma once

#include <string>
#include <string_view>

namespace topten {

// A database node name made from any text: the characters the database refuses in keys
// ('.', '$', '#', '[', ']', '/', control characters) are replaced, '.' by ',' as is usual for
// e-mail keys and the others (and '%' and ',' themselves, so no two texts meet) by %XX.
std::string DatabaseKey(std::string_view text);

struct BackendAddresses {
    std::string databaseRoot;  // ends in "/"
    std::string identityHost;
    std::string tokenHost;  // empty: the identity host serves the token refresh too

    std::string SignUp(std::string_view apiKey) const;
    std::string TokenRefresh(std::string_view apiKey) const;
    std::string AccountUpdate(std::string_view apiKey) const;
    std::string PasswordSignIn(std::string_view apiKey) const;
    // Where a linked account keeps the e-mail address its player record is filed under.
    std::string AccountNode(std::string_view localId, std::string_view idToken) const;
    std::string QuestionData(std::string_view languageName, std::string_view idToken) const;
    std::string LanguageList(std::string_view idToken) const;
    std::string PlayerRecord(std::string_view emailId, std::string_view idToken) const;
    std::string LevelRating(std::string_view languageName, int gamePack, int levelPack,
                            int levelNumber, std::string_view idToken) const;
    // The counters of an English level, as the admin reset writes them.
    std::string EnglishLevelRating(int gamePack, int levelPack, int levelNumber,
                                   std::string_view idToken) const;
};

}  // namespace topten
