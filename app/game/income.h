#pragma once

#include <chrono>
#include <string>

#include "app/game/currency.h"

namespace PZ {

// A kind of periodic payout.
struct PZIncomeTemplate {
  static const PZIncomeTemplate empty;

  int id = -1;
  std::string name;
  PZCurrency payoutPerPeriod;
  std::chrono::milliseconds period{};
  std::chrono::milliseconds duration{};  // Zero when it has none. Payouts ignore it.
};

// One of the player's running incomes.
struct PZIncome {
  // Coarser than the clock's own time point, which cannot reach the years 1 and 9999. Mixing the
  // two would overflow, so ask GetTimeUntilPayout instead.
  using Date = std::chrono::sys_time<std::chrono::microseconds>;
  static constexpr Date kEarliest = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
  static constexpr Date kLatest =
      std::chrono::sys_days(std::chrono::year(10000) / 1 / 1) - Date::duration(1);

  const PZCurrency& payoutPerPeriod() const { return incomeTemplate.payoutPerPeriod; }
  std::chrono::milliseconds period() const { return incomeTemplate.period; }
  std::chrono::milliseconds duration() const { return incomeTemplate.duration; }

  // Pays the whole periods since the last payment into `holding`, up to its maximum. While the
  // holding is full the periods are saved up.
  bool TryPayout(PZPlayerCurrency* holding, std::chrono::system_clock::time_point now);
  // Negative while a payout is due.
  Date::duration GetTimeUntilPayout(std::chrono::system_clock::time_point now) const;

  PZIncomeTemplate incomeTemplate;
  Date lastPaymentDate = kLatest;  // So that nothing is paid before the back end has set it.
};

}  // namespace PZ
