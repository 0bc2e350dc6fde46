#include "app/game/income.h"

#include <algorithm>
#include <cstdint>

#include "base/saturate.h"

namespace PZ {

const PZIncomeTemplate PZIncomeTemplate::empty;

bool PZIncome::TryPayout(PZPlayerCurrency* holding, std::chrono::system_clock::time_point now) {
  const PZCurrency& payout = payoutPerPeriod();
  if (!holding || holding->templateId() != payout.templateId() || holding->isMax()) return false;
  if (payout.amount == 0 || period() <= period().zero()) return false;

  const std::int64_t periods =
      (std::chrono::floor<Date::duration>(now) - lastPaymentDate) / period();
  if (periods < 1) return false;

  // This many periods cross the whole range of an amount, and the product still fits.
  constexpr std::int64_t kEnoughPeriods = UINT32_MAX;
  const std::int64_t total = payout.amount * std::min(periods, kEnoughPeriods);
  const std::int64_t paid = std::min<std::int64_t>(holding->amount() + total, holding->maxAmount());

  // The date moves first, so that whoever hears of the new amount reads the new countdown.
  lastPaymentDate += period() * periods;
  holding->ChangeAmount(SaturateToInt(static_cast<double>(paid)));
  return true;
}

PZIncome::Date::duration PZIncome::GetTimeUntilPayout(
    std::chrono::system_clock::time_point now) const {
  return lastPaymentDate + period() - std::chrono::floor<Date::duration>(now);
}

}  // namespace PZ
