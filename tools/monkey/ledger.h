// What a saved game holds of value, and the rules for how that may change in one commit.
#pragma once

#include <vector>

#include "platform/store.h"

namespace quindle {

class Ledger {
 public:
  explicit Ledger(const platform::StoreEntries& saved);

  // Whether this has less of some currency.
  bool HasPaidSince(const Ledger& earlier) const;
  // Throws a Finding when a balance or a stock has fallen below zero, or when something was paid
  // and nothing gained. `isInGame` allows the latter: a help is used up as it is bought.
  void CheckFollows(const Ledger& earlier, bool isInGame) const;

 private:
  static constexpr std::size_t kCurrencies = 3;

  // The currencies first, then everything that they can buy.
  std::vector<int> _holdings;
};

}  // namespace quindle
