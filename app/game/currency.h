#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/objects/event.h"

namespace PZ {

// The currencies that the client knows by name.
inline constexpr std::string_view kCoin = "COIN";
inline constexpr std::string_view kTikloParts = "TIKLO_PARTS";
inline constexpr std::string_view kClearData = "CLEAR_DATA";

// A kind of currency.
struct PZCurrencyTemplate {
  static const PZCurrencyTemplate empty;

  int id = -1;
  std::string name;
  int maxAmount = 0;
};

// An amount of one currency. A cost is negative.
struct PZCurrency {
  static const PZCurrency empty;

  int templateId() const { return currencyTemplate.id; }
  const std::string& name() const { return currencyTemplate.name; }
  int maxAmount() const { return currencyTemplate.maxAmount; }

  PZCurrencyTemplate currencyTemplate;
  int amount = 0;
};

// What the player holds of one currency.
class PZPlayerCurrency {
 public:
  using OnAmountChanged = Event<int /*oldAmount*/, int /*newAmount*/>;

  explicit PZPlayerCurrency(PZCurrencyTemplate currencyTemplate)
      : template_(std::move(currencyTemplate)) {}

  const PZCurrencyTemplate& currencyTemplate() const { return template_; }
  int templateId() const { return template_.id; }
  const std::string& name() const { return template_.name; }
  int amount() const { return amount_; }
  int maxAmount() const { return overriddenMaxAmount_.value_or(template_.maxAmount); }
  bool isMax() const { return amount_ >= maxAmount(); }

  void ChangeAmount(int newAmount);
  void AddAmount(int addedAmount);
  void OverrideMaxAmount(int value) { overriddenMaxAmount_ = value; }

  // The amount that a bar of this currency fills up to; nothing for the companion's parts at its
  // highest level.
  std::optional<int> GetGoalAmount() const;

  // What has been granted but not yet shown where it came from, such as the coins of a gift not yet
  // opened: the counters leave it out until it is shown. Each raises onAmountChanged.
  void HoldBack(int amount);
  void ShowHeldBack(int amount);
  void ShowAllHeldBack() { ShowHeldBack(heldBack_); }
  int shownAmount() const { return std::max(amount_ - heldBack_, 0); }

  OnAmountChanged onAmountChanged;

 private:
  PZCurrencyTemplate template_;
  int amount_ = 0;
  int heldBack_ = 0;
  std::optional<int> overriddenMaxAmount_;
};

// The positive amount that a cost asks for.
int AmountDue(const PZCurrency& cost);

}  // namespace PZ
