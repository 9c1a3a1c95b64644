// CoinManager: every query reads the stored balance afresh, so all callers agree across restarts.
#include "data/CoinManager.h"

#include <cstdint>
#include <limits>
#include <string>

#include "data/GameDataManager.h"
#include "data/OfflineDataManager.h"
#include "platform/Engine.h"

namespace topten {

namespace {

constexpr const char* kCoinsKey = "Coins";

// The balance is a 32-bit int; a sum past its ends stops at the end instead of wrapping round.
int ClampToBalance(std::int64_t value) {
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    return static_cast<int>(value < kMin ? kMin : value > kMax ? kMax : value);
}

}  // namespace

CoinManager::~CoinManager() {
    // Only the registered wallet clears the pointer; destroying another one leaves it in place.
    if (instance == this) {
        instance = nullptr;
    }
}

void CoinManager::Start() {
    ClaimInstance(instance, this);
    UpdateCoinValues();
}

int CoinManager::GetCoinValue() const {
    // The starting amount is only a fallback for the read; nothing is stored until SetCoinValue
    // runs.
    return engine().prefs().GetInt(kCoinsKey, initialCoins);
}

void CoinManager::SetCoinValue(int value) {
    // The preference goes first: the record copy and the counter both read it back through
    // GetCoinValue and would otherwise show the old balance.
    engine().prefs().SetInt(kCoinsKey, value);
    CopyBalanceIntoRecord();
    UpdateCoinValues();
}

void CoinManager::AddCoins(int coinsToAdd) {
    // Widened to 64 bits before adding, so 2147483647 plus 1 is held at 2147483647 rather than
    // overflowing.
    SetCoinValue(ClampToBalance(std::int64_t{GetCoinValue()} + coinsToAdd));
    // Saved after SetCoinValue, so the record written already holds the new balance.
    if (OfflineDataManager::instance) {
        OfflineDataManager::instance->SaveOfflineUserData();
    }
}

bool CoinManager::UseCoins(int coinsToUse) {
    // Spending 50 of 50 leaves 0 and succeeds; spending 51 gives -1 and is refused before anything
    // is stored. A successful spend changes the record in memory but does not write the cache
    // file.
    const std::int64_t remaining = std::int64_t{GetCoinValue()} - coinsToUse;
    if (remaining < 0) {
        return false;
    }
    SetCoinValue(ClampToBalance(remaining));
    return true;
}

void CoinManager::UpdateCoinValues() {
    if (!coinValueTextTop) {
        return;
    }
    if (!coinValueTextTop->text) {
        coinValueTextTop->text.emplace();
    }
    coinValueTextTop->text->text = std::to_string(GetCoinValue());
}

void CoinManager::CopyBalanceIntoRecord() const {
    // With no record loaded there is nothing to copy to; the preference still holds the balance.
    if (GameDataManager::user) {
        GameDataManager::user->coins = GetCoinValue();
    }
}

}  // namespace topten
