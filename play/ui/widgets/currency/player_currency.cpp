/*
 * Keeps a widget in step with one holding by two routes: the holding's change event, and a routine
 * that wakes once a second so that the countdown moves on. Both end in Refresh, which sets the
 * icon and hands the holding, or null, to the subclass's Show. SetPlayerCurrency may swap the
 * holding while the widget is active, and takes the subscription along.
 */
#include "play/ui/widgets/currency/player_currency.h"

#include <algorithm>
#include <cmath>

#include "app/core/manager.h"
#include "app/game/currency_control.h"

namespace PZ {
namespace {

std::string TimeToIncome(const PZPlayerCurrency& holding) {
  const PZIncome* income =
      PZManager::currency().GetFirstIncomeByCurrencyTemplateName(holding.name());
  // A currency without an income gives an empty string, which blanks the label.
  if (!income) return {};
  if (holding.isMax()) return "Max";

  // Whole seconds, rounded down, and a payout that is overdue counts as 0. With 125.9 seconds left
  // this gives 125, shown as 2:05.
  const auto left =
      std::chrono::floor<std::chrono::seconds>(income->GetTimeUntilPayout(Time::UtcNow()));
  const std::int64_t seconds = std::max<std::int64_t>(left.count(), 0);
  return fmt::format("{0}:{1:02}", seconds / 60, seconds % 60);
}

}  // namespace

void PZUIHolding::SetPlayerCurrency(PZPlayerCurrency* playerCurrency) {
  // Has to run while the old pointer is still held, or the old holding would go on refreshing this
  // widget.
  Unfollow();
  playerCurrency_ = playerCurrency;
  // An inactive widget subscribes later, in OnActivate.
  if (IsActive()) Follow();
  Refresh();
}

void PZUIHolding::OnCreate() {
  SetPlayerCurrency(PZManager::currency().GetPlayerCurrency(initialCurrencyName.toStdString()));
}

void PZUIHolding::OnActivate() {
  Follow();
  StartRoutine(DoRefresh());
}

void PZUIHolding::Refresh() {
  playerCurrency_ ? ShowIcon(playerCurrency_->templateId()) : ClearIcon();
  Show(playerCurrency_);
}

void PZUIHolding::Follow() {
  if (playerCurrency_) {
    SubscribeWhileActive(playerCurrency_->onAmountChanged, [this](int, int) { Refresh(); });
  }
}

void PZUIHolding::Unfollow() {
  if (playerCurrency_) playerCurrency_->onAmountChanged.Unsubscribe(this);
}

Routine PZUIHolding::DoRefresh() {
  while (true) {
    Refresh();
    co_await Seconds(1);
  }
}

void PZUIPlayerCurrency::Show(const PZPlayerCurrency* playerCurrency) {
  SetText(amountTmpText, std::to_string(playerCurrency ? playerCurrency->shownAmount() : 0));
  SetText(remainingTimeTmpText, playerCurrency ? TimeToIncome(*playerCurrency) : "");
}

void PZUIPlayerCurrencyBar::SetBarAndDescrption(int currentValue, std::optional<int> maxValue) {
  // An empty optional compares as less than 0, so it is never dereferenced. An amount of 30 with a
  // goal of 120 gives 0.25, or "25%".
  const double share = maxValue > 0 ? static_cast<double>(currentValue) / *maxValue : 1;
  SetFillAmount(barImage, static_cast<float>(share));

  // The plain amount stays for Amount, and also for Fraction when there is no goal to put after
  // the stroke.
  std::string description = std::to_string(currentValue);
  if (descriptionType == DescriptionType::None) {
    description.clear();
  } else if (descriptionType == DescriptionType::Percent) {
    description = fmt::format("{0}%", std::llround(share * 100));
  } else if (descriptionType == DescriptionType::Fraction && maxValue) {
    description = fmt::format("{0}/{1}", currentValue, *maxValue);
  }
  SetText(descriptionTmpText, description);
}

void PZUIPlayerCurrencyBar::Show(const PZPlayerCurrency* playerCurrency) {
  if (playerCurrency) {
    SetBarAndDescrption(playerCurrency->amount(), playerCurrency->GetGoalAmount());
  } else {
    SetFillAmount(barImage, 1);
    SetText(descriptionTmpText, "");
  }
}

}  // namespace PZ
