/*
 * Applies a pocket's multiplier to amounts of its currency and finds pockets by index.
 */
#include "app/game/models/roulette.h"

#include <cmath>

#include "base/saturate.h"

namespace Plovik::Models {

CurrencyItem RoulettePocketTemplate::ApplyMultiple(CurrencyItem item) const {
  // A multiple of 1.5 turns 5 into 8, from 7.5 rounded up. Other currencies pass through
  // unchanged.
  if (CurrencyMultiple && CurrencyMultiple->TemplateId == item.TemplateId) {
    item.Value =
        PZ::SaturateToInt(std::ceil(CurrencyMultiple->Multiple * static_cast<float>(item.Value)));
  }
  return item;
}

std::vector<CurrencyItem> RoulettePocketTemplate::ApplyMultiple(
    std::span<const CurrencyItem> items) const {
  std::vector<CurrencyItem> multiplied;
  for (const CurrencyItem& item : items) multiplied.push_back(ApplyMultiple(item));
  return multiplied;
}

const RoulettePocketTemplate* RouletteTemplate::GetPocket(int pocketIdx) const {
  // The pointer refers into Pockets, so changing that vector can leave it dangling.
  return pocketIdx >= 0 && pocketIdx < std::ssize(Pockets) ? &Pockets[pocketIdx] : nullptr;
}

}  // namespace Plovik::Models
