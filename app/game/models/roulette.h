#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/game/models/shop.h"

namespace Plovik::Models {

// One outcome of a roulette.
struct RoulettePocketTemplate {
  int Rate = 0;  // Its weight.
  std::optional<CurrencyItemMultiple> CurrencyMultiple;
  std::string ProductId;
  Handle<ShopProductTemplate> Product;

  // What the item is worth after this pocket, rounded up.
  CurrencyItem ApplyMultiple(CurrencyItem item) const;
  std::vector<CurrencyItem> ApplyMultiple(std::span<const CurrencyItem> items) const;
};

// A roulette that multiplies the reward of a play.
struct RouletteTemplate {
  int Id = 0;
  std::string Name;
  bool IsSpecial = false;
  std::vector<RoulettePocketTemplate> Pockets;

  // Null outside Pockets.
  const RoulettePocketTemplate* GetPocket(int pocketIdx) const;
};

}  // namespace Plovik::Models
