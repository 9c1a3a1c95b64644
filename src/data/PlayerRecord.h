// Player record helpers: building a new record for this installation, and reaching a language's
// progress entry safely in a record read from a file or a reply.
#pragma once

#include <string>

#include "data/User.h"

namespace topten {

class Engine;

// A new player record: the wallet's balance and this installation's guest address. The address is
// the guest setting with the installation id added (see GuestAddressWithId), so installations do
// not share one database node; the id is created once and kept in the preferences.
User NewPlayerRecord(Engine& engine, const std::string& guestEmailAddress);

// The guest address with a new installation id, which replaces the stored one: a record that
// leaves an account's node starts a node of its own.
std::string NewGuestAddress(Engine& engine, const std::string& guestEmailAddress);

// "guest@host" with id "ab12" gives "guest+ab12@host"; an address without "@" gets "+ab12" at
// the end.
std::string GuestAddressWithId(const std::string& guestEmailAddress,
                               const std::string& installationId);

// The progress entry of a language. An index outside the language list counts as 0; a list
// shorter than needed is filled up with fresh entries (language name, zeros, no letters).
UserLanguageUnlockData& ProgressEntry(User& user, int languageIndex);
// The entry of the record's own `currentLanguageIndex`, by the same rules.
UserLanguageUnlockData& CurrentProgressEntry(User& user);

}  // namespace topten
