// Player record helpers: the installation's guest address and safe progress entries.
#include "data/PlayerRecord.h"

#include <cstddef>
#include <optional>

#include "data/CoinManager.h"
#include "data/GameDataManager.h"
#include "data/Languages.h"
#include "platform/Engine.h"
#include "platform/Entropy.h"

namespace topten {

namespace {

// Makes fresh player records and gives out progress entries, adding any that are absent.
// NewPlayerRecord and NewGuestAddress both take their id from InstallationId, which keeps it in
// the preferences, and both fall back to the plain address when no id can be made. The progress
// functions work on the record alone and lengthen its list when needed.
constexpr const char* kInstallationIdKey = "installationId";
constexpr std::size_t kInstallationIdBytes = 8;

// The stored id, or a new one stored now; nullopt only when the system has no entropy to give.
std::optional<std::string> InstallationId(Engine& engine) {
    Preferences& preferences = engine.prefs();
    std::string stored = preferences.GetString(kInstallationIdKey);
    if (!stored.empty()) {
        return stored;
    }
    std::optional<std::string> created = RandomHexToken(kInstallationIdBytes);
    if (!created) {
        engine.log().Error(
            "No installation id could be made; the new record keeps the plain "
            "guest address");
        return std::nullopt;
    }
    preferences.SetString(kInstallationIdKey, *created);
    return created;
}

}  // namespace

User NewPlayerRecord(Engine& engine, const std::string& guestEmailAddress) {
    int balance = 0;
    if (CoinManager::instance) {
        balance = CoinManager::instance->GetCoinValue();
    } else {
        engine.log().Error("The coin wallet has not started; the new player record gets 0 coins");
    }
    std::optional<std::string> id = InstallationId(engine);
    return User(id ? GuestAddressWithId(guestEmailAddress, *id) : guestEmailAddress, balance);
}

std::string NewGuestAddress(Engine& engine, const std::string& guestEmailAddress) {
    // InstallationId returns a stored id unchanged, so the old one must go first or the address
    // would stay the same. If no new id can be made, the key stays deleted and the next call tries
    // again.
    engine.prefs().DeleteKey(kInstallationIdKey);
    const std::optional<std::string> id = InstallationId(engine);
    return id ? GuestAddressWithId(guestEmailAddress, *id) : guestEmailAddress;
}

std::string GuestAddressWithId(const std::string& guestEmailAddress,
                               const std::string& installationId) {
    // The last "@" splits the address: "a@b@host" with id "7f" gives "a@b+7f@host".
    const std::size_t at = guestEmailAddress.rfind('@');
    if (at == std::string::npos) {
        return guestEmailAddress + "+" + installationId;
    }
    return guestEmailAddress.substr(0, at) + "+" + installationId + guestEmailAddress.substr(at);
}

UserLanguageUnlockData& ProgressEntry(User& user, int languageIndex) {
    const auto& names = GameDataManager::languageNames;
    const std::size_t index = KnownLanguageIndex(languageIndex);
    auto& entries = user.userLanguageUnlockDatas;
    // With 2 entries and index 4 this appends names 2, 3 and 4, so position keeps matching
    // language. Appending can move the vector's storage, so references to entries taken before
    // this call must not be used after it.
    while (entries.size() <= index) {
        UserLanguageUnlockData fresh;
        fresh.languageName = names[entries.size()];
        entries.push_back(std::move(fresh));
    }
    return entries[index];
}

UserLanguageUnlockData& CurrentProgressEntry(User& user) {
    return ProgressEntry(user, user.currentLanguageIndex);
}

}  // namespace topten
