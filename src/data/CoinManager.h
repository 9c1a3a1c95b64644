// CoinManager: the coin wallet. The balance lives only in the preference "Coins"; the player
// record's `coins` is a copy written after every change, and the counter at the top shows it.
#pragma once

#include "platform/Behaviour.h"

namespace topten {

class View;

class CoinManager : public Behaviour {
  public:
    static inline CoinManager* instance = nullptr;

    // Scene settings.
    int initialCoins = 0;              // balance of a fresh installation
    View* coinValueTextTop = nullptr;  // its text label shows the balance

    ~CoinManager() override;

    void Start() override;

    int GetCoinValue() const;
    // Stores any value; copies it into the player record and the counter, not into the cache file.
    void SetCoinValue(int value);
    // As SetCoinValue, and saves the player record to the cache.
    void AddCoins(int coinsToAdd);
    // Spends only when the balance covers it; false and nothing changed otherwise.
    bool UseCoins(int coinsToUse);
    void UpdateCoinValues();

  private:
    void CopyBalanceIntoRecord() const;
};

}  // namespace topten
