// The new player record's guest address per installation, and progress entries that stay in
// range whatever a file or a reply held.
#include "data/PlayerRecord.h"

#include <gtest/gtest.h>

#include <string>

#include "CacheScene.h"
#include "data/GameDataManager.h"

namespace topten {
namespace {

// Checks how a new player record gets its address and coins, and how progress entries are looked
// up in records with short lists or wild indices. The id goes in front of the last @, so
// "a@b@host" becomes "a@b+0a1b@host"; without an @ it is appended. Later tests start whole scenes
// to show that the address stays with the installation, then call the lookup functions directly on
// records built by hand.
TEST(PlayerRecordTest, GuestAddressCarriesTheInstallationId) {
    struct Case {
        const char* setting;
        const char* expected;
    };
    for (const Case& c :
         {Case{"guest@toptenquiz.example", "guest+0a1b@toptenquiz.example"},
          Case{"a@b@host", "a@b+0a1b@host"}, Case{"guest", "guest+0a1b"}, Case{"", "+0a1b"}}) {
        EXPECT_EQ(GuestAddressWithId(c.setting, "0a1b"), c.expected) << c.setting;
    }
}

// "guest+<16 hex digits>@toptenquiz.example"
bool IsInstallationGuestAddress(const std::string& address) {
    const std::string prefix = "guest+";
    const std::string suffix = "@toptenquiz.example";
    // Testing the exact length first, 6 + 16 + 19 = 41 characters, ensures that prefix and suffix
    // cannot overlap and that exactly 16 characters lie between them. Upper-case hex digits are
    // refused below.
    if (address.size() != prefix.size() + 16 + suffix.size() || !address.starts_with(prefix) ||
        !address.ends_with(suffix)) {
        return false;
    }
    const std::string id = address.substr(prefix.size(), 16);
    return id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST(PlayerRecordTest, EachInstallationGetsItsOwnLastingGuestAddress) {
    CacheScene first("first");
    CacheScene second("second");
    first.Start();
    // Copied, because starting the second scene replaces the shared record.
    const std::string firstAddress = GameDataManager::user->emailId;
    second.Start();
    const std::string secondAddress = GameDataManager::user->emailId;
    EXPECT_TRUE(IsInstallationGuestAddress(firstAddress)) << firstAddress;
    EXPECT_TRUE(IsInstallationGuestAddress(secondAddress)) << secondAddress;
    EXPECT_NE(firstAddress, secondAddress);

    // A restart reads the record back; a record built anew on the same installation gets the same
    // address, because the id stays in the preferences.
    first.Start();
    EXPECT_EQ(GameDataManager::user->emailId, firstAddress);
    // Removes the record but leaves the preferences, so the next start has to build a new one from
    // the stored id.
    std::filesystem::remove(first.File("userData.txt"));
    first.Start();
    EXPECT_EQ(GameDataManager::user->emailId, firstAddress);
    EXPECT_EQ(first.StoredUser()->emailId, firstAddress);
}

TEST(PlayerRecordTest, NewRecordTakesTheWalletBalance) {
    CacheScene scene;
    scene.Start();
    // Differs from the 5 coins a first start gives, so a fixed starting amount would not pass.
    scene.wallet().SetCoinValue(41);
    EXPECT_EQ(NewPlayerRecord(scene.engine(), "guest@host").coins, 41);
}

TEST(PlayerRecordTest, ProgressEntryFillsUpShortListsAndKeepsIndicesInRange) {
    struct Case {
        std::size_t entries;  // progress entries the record holds
        int languageIndex;
        std::size_t expectedIndex;
        std::size_t expectedEntries;
    };
    // A valid index grows the list just far enough: 3 entries and index 7 give 8. An index outside
    // the twelve languages falls back to entry 0 and must not cause growth, so 0 entries and index
    // 99 give 1, not 100.
    const Case cases[] = {
        {12, 5, 5, 12},  {12, 12, 0, 12}, {12, -1, 0, 12}, {0, 0, 0, 1},
        {0, 11, 11, 12}, {3, 7, 7, 8},    {0, 99, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.entries << " entries, index " << c.languageIndex);
        User user("guest@host", 0);
        // The constructor has already made twelve entries; this cuts them down to the number under
        // test.
        user.userLanguageUnlockDatas.resize(c.entries);
        for (auto& entry : user.userLanguageUnlockDatas) {
            entry.currentLevelIndex = 6;  // marks the entries that were there before
        }
        UserLanguageUnlockData& entry = ProgressEntry(user, c.languageIndex);
        ASSERT_EQ(user.userLanguageUnlockDatas.size(), c.expectedEntries);
        // Comparing addresses shows that the caller gets the element inside the record, so that
        // changes through the reference are kept.
        EXPECT_EQ(&entry, &user.userLanguageUnlockDatas[c.expectedIndex]);
        for (std::size_t i = c.entries; i < c.expectedEntries; ++i) {
            const UserLanguageUnlockData& added = user.userLanguageUnlockDatas[i];
            EXPECT_EQ(added.languageName, GameDataManager::languageNames[i]);
            EXPECT_EQ(added.currentLevelIndex, 0);
            EXPECT_TRUE(added.UnlockedLettersIndexList.empty());
        }
        for (std::size_t i = 0; i < c.entries; ++i) {
            EXPECT_EQ(user.userLanguageUnlockDatas[i].currentLevelIndex, 6);
        }
    }
    User user("guest@host", 0);
    user.userLanguageUnlockDatas.clear();
    // Index 40 combined with an empty list: the lookup must create entry 0 before returning it.
    user.currentLanguageIndex = 40;
    const UserLanguageUnlockData* current = &CurrentProgressEntry(user);
    EXPECT_EQ(current, &user.userLanguageUnlockDatas.at(0));
}

}  // namespace
}  // namespace topten
