/*
 * Tracks the amount held of a currency and tells listeners of changes through onAmountChanged.
 * What is held back stays part of amount_ and is taken off only in shownAmount. Sums saturate
 * instead of wrapping.
 */
#include "app/game/currency.h"

#include <utility>

#include "app/core/manager.h"
#include "app/game/stage_play_control.h"
#include "app/game/tiklo_control.h"
#include "base/saturate.h"

namespace PZ {

const PZCurrencyTemplate PZCurrencyTemplate::empty;
const PZCurrency PZCurrency::empty;

void PZPlayerCurrency::ChangeAmount(int newAmount) {
  const int oldAmount = std::exchange(amount_, newAmount);
  if (oldAmount != newAmount) onAmountChanged.Raise(oldAmount, newAmount);
}

void PZPlayerCurrency::AddAmount(int addedAmount) {
  ChangeAmount(SaturatingAdd(amount_, addedAmount));
}

void PZPlayerCurrency::HoldBack(int amount) {
  if (amount <= 0) return;
  heldBack_ = SaturatingAdd(heldBack_, amount);
  // Both arguments are the same since amount_ has not moved, but shownAmount may have, and
  // listeners learn of that only through this event.
  onAmountChanged.Raise(amount_, amount_);
}

void PZPlayerCurrency::ShowHeldBack(int amount) {
  if (amount <= 0 || heldBack_ == 0) return;
  // Showing more than is held back ends at 0: with 30 held back, 50 gives max(-20, 0).
  heldBack_ = std::max(heldBack_ - amount, 0);
  onAmountChanged.Raise(amount_, amount_);
}

std::optional<int> PZPlayerCurrency::GetGoalAmount() const {
  if (name() == kClearData) {
    const std::optional<PZCurrency> cost = PZManager::stagePlay().GetTreasureBoxClearDataCost();
    return cost ? AmountDue(*cost) : maxAmount();
  }
  if (name() == kTikloParts) {
    const std::optional<PZCurrency> cost = PZManager::tiklo().GetUpgradeCost();
    return cost ? std::optional(AmountDue(*cost)) : std::nullopt;
  }
  return maxAmount();
}

// A cost of -30 gives 30. The sign is turned in double because negating the lowest int,
// -2147483648, would overflow an int.
int AmountDue(const PZCurrency& cost) { return SaturateToInt(-static_cast<double>(cost.amount)); }

}  // namespace PZ
