// The coin wallet: the stored balance is the only authority; the record, the counter and the cache
// file follow it exactly as far as each operation promises.
#include "data/CoinManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>

#include "CacheScene.h"
#include "data/GameDataManager.h"

namespace topten {
namespace {

// Checks where a coin balance ends up after each wallet operation: in the stored preference, the
// player record, the counter on screen and the cached file. Tests start a CacheScene, work through
// its wallet, then compare these four places, which may differ on purpose. A second Start on the
// same scene plays a new run on the same data.
constexpr const char* kCoinsKey = "Coins";

TEST(CoinManagerTest, FreshInstallationShowsInitialCoinsAndStoresNothing) {
    CacheScene scene;
    scene.initialCoins = 9;
    scene.Start();
    EXPECT_EQ(CoinManager::instance, &scene.wallet());
    EXPECT_EQ(scene.wallet().GetCoinValue(), 9);
    EXPECT_EQ(scene.CounterText(), "9");
    EXPECT_EQ(GameDataManager::user->coins, 9);
    // Showing the initial coins must not store them: the key appears only once an operation
    // changes the balance.
    EXPECT_FALSE(scene.engine().prefs().HasKey(kCoinsKey));
}

struct WalletCase {
    const char* name;
    int balance;  // the fresh installation's, nothing stored yet
    std::function<std::optional<bool>(CoinManager&)> operation;
    // Empty for operations that return nothing; otherwise whether the coins could be paid.
    std::optional<bool> result;
    std::optional<int> stored;  // "Coins" afterwards; nullopt: still absent
    int recordCoins;
    std::string counter;
    // Often the starting balance, since the first frame writes the file and of these operations
    // only AddCoins writes it again.
    int fileCoins;
};

TEST(CoinManagerTest, OperationsUpdateBalanceRecordCounterAndFileAsPromised) {
    // The counter is set to "-" before each operation, so a refusal that redraws it shows.
    const WalletCase cases[] = {
        {"AddCoins rewrites the file", 5,
         [](CoinManager& w) {
             w.AddCoins(2);
             return std::nullopt;
         },
         std::nullopt, 7, 7, "7", 7},
        {"SetCoinValue leaves the file", 5,
         [](CoinManager& w) {
             w.SetCoinValue(7);
             return std::nullopt;
         },
         std::nullopt, 7, 7, "7", 5},
        {"SetCoinValue stores a negative value", 5,
         [](CoinManager& w) {
             w.SetCoinValue(-3);
             return std::nullopt;
         },
         std::nullopt, -3, -3, "-3", 5},
        {"UseCoins of the whole balance", 3, [](CoinManager& w) { return w.UseCoins(3); }, true, 0,
         0, "0", 3},
        {"UseCoins beyond the balance", 3, [](CoinManager& w) { return w.UseCoins(4); }, false,
         std::nullopt, 3, "-", 3},
        {"AddCoins stops at the largest balance", INT_MAX - 1,
         [](CoinManager& w) {
             // The balance is one below the limit, so adding 2 would overflow an int; it must stop
             // at INT_MAX in all four places.
             w.AddCoins(2);
             return std::nullopt;
         },
         std::nullopt, INT_MAX, INT_MAX, std::to_string(INT_MAX), INT_MAX},
    };
    for (const WalletCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's position serves as the tag, so each scene has its own.
        CacheScene scene(std::to_string(&c - cases));
        scene.initialCoins = c.balance;
        scene.Start();
        scene.engine().root().Find("coinValueTextTop")->text->text = std::string("-");

        EXPECT_EQ(c.operation(scene.wallet()), c.result);

        Preferences& prefs = scene.engine().prefs();
        if (c.stored) {
            // The unusual default makes a missing key show up as a wrong number.
            EXPECT_EQ(prefs.GetInt(kCoinsKey, INT_MIN), *c.stored);
        } else {
            EXPECT_FALSE(prefs.HasKey(kCoinsKey));
        }
        EXPECT_EQ(GameDataManager::user->coins, c.recordCoins);
        EXPECT_EQ(scene.CounterText(), c.counter);
        ASSERT_TRUE(scene.StoredUser());
        EXPECT_EQ(scene.StoredUser()->coins, c.fileCoins);
    }
}

TEST(CoinManagerTest, CachedRecordCoinsNeverOverrideTheStoredBalance) {
    CacheScene scene;
    scene.Start();
    scene.wallet().SetCoinValue(12);
    // Puts 100 into the record and its file while the stored balance stays 12, so the next run
    // finds two different numbers.
    GameDataManager::user->coins = 100;
    scene.cache().SaveOfflineUserData();

    scene.Start();
    // Loading leaves the record as it was cached; only the wallet and the counter follow the
    // stored balance.
    EXPECT_EQ(GameDataManager::user->coins, 100);
    EXPECT_EQ(scene.wallet().GetCoinValue(), 12);
    EXPECT_EQ(scene.CounterText(), "12");

    scene.wallet().AddCoins(1);
    // 12 + 1, not 100 + 1: the next operation starts from the stored balance and brings the record
    // and the file back in line.
    EXPECT_EQ(GameDataManager::user->coins, 13);
    EXPECT_EQ(scene.StoredUser()->coins, 13);
}

}  // namespace
}  // namespace topten
