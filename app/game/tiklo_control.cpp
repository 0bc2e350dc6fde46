/*
 * Holds the companion's level and derives the rest on demand: the highest level and the next
 * level's price from the upgrade table, the experience from the player's stock of kTikloParts.
 * Nothing derived is cached, so a changed table or stock shows at the next call. The level-up
 * popup hangs on one flag, which preparing only reads and a successful opening clears.
 */
#include "app/game/tiklo_control.h"

#include <algorithm>
#include <utility>

#include "app/core/manager.h"
#include "app/core/popup_control.h"
#include "app/core/ui_popup.h"
#include "app/game/currency_control.h"
#include "app/game/server_config_control.h"
#include "base/saturate.h"

namespace PZ {

void PZTikloControl::SetLevel(int newLevel) {
  // The level is stored before the event is raised, so a handler that calls level() gets the new
  // one.
  const int oldLevel = std::exchange(level_, newLevel);
  if (oldLevel != newLevel) onLevelChanged.Raise(oldLevel, newLevel);
}

int PZTikloControl::GetMaxLevel() const {
  const auto& upgrades = PZManager::serverConfig().config().TikloUpgradeTemplates();
  if (upgrades.empty()) return 1;
  // The rows need not be sorted: levels 2, 5 and 3 give 5.
  return std::ranges::max(upgrades, {}, &Models::TikloUpgradeTemplate::Level)->Level;
}

Models::Handle<Models::TikloUpgradeTemplate> PZTikloControl::FindUpgradeTemplate(int level) const {
  return PZManager::serverConfig().config().GetTikloUpgradeTemplateByLevel(level);
}

std::optional<PZCurrency> PZTikloControl::GetUpgradeCost() const {
  const auto upgrade = FindUpgradeTemplate(SaturatingAdd(level_, 1));
  if (!upgrade || upgrade->Price().empty()) return std::nullopt;
  // Only the first price item counts; further ones are ignored.
  const Models::CurrencyItem& price = upgrade->Price().front();
  const PZCurrencyTemplate* currency = PZManager::currency().GetCurrencyTemplate(price.TemplateId);
  if (!currency) return std::nullopt;
  return PZCurrency{*currency, price.Value};
}

int PZTikloControl::GetExp() const {
  const PZPlayerCurrency* parts = PZManager::currency().GetPlayerCurrency(kTikloParts);
  return parts ? parts->amount() : 0;
}

int PZTikloControl::GetNextExp() const {
  const std::optional<PZCurrency> cost = GetUpgradeCost();
  return cost ? AmountDue(*cost) : 0;
}

bool PZTikloControl::TryOpenLevelUpPopup(std::function<void()> chainedAction) {
  PZUIPopup* popup =
      shouldOpenLevelUpPopup ? PZManager::popup().Open(EPZPopupType::TikloLevelUp) : nullptr;
  auto* view = dynamic_cast<PZTikloLevelUpView*>(popup);
  // Nothing pending and a popup that did not open both end here. The flag is left as it was, so a
  // pending popup can be tried again.
  if (!view) {
    if (chainedAction) chainedAction();
    return false;
  }
  view->SetTikloLevelUp(level_);
  popup->closeAction = [chainedAction = std::move(chainedAction)](PZUIPopup&) {
    if (chainedAction) chainedAction();
  };
  shouldOpenLevelUpPopup = false;
  return true;
}

void PZTikloControl::PrepareLevelUpPopup() {
  if (!shouldOpenLevelUpPopup) return;
  // The level is copied now; TryOpenLevelUpPopup passes the current one again when it opens the
  // popup.
  PZManager::popup().Prepare(EPZPopupType::TikloLevelUp, [level = level_](PZUIPopup& popup) {
    if (auto* const view = dynamic_cast<PZTikloLevelUpView*>(&popup)) view->ShowTikloLevel(level);
  });
}

}  // namespace PZ
