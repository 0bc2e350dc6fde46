/*
 * Shows amounts of currency with their icons, and spreads a reward over named slots. PZUIReward
 * hands each match to the slot's PZUICurrency, which picks the icon by template id and formats the
 * number.
 */
#include "play/ui/widgets/currency/currency_views.h"

#include <algorithm>
#include <cstdlib>

#include "app/core/manager.h"
#include "app/game/currency_control.h"

namespace PZ {

void PZUICurrencyIcon::ShowIcon(int templateId) {
  if (spritePreset) SetSource(iconImage, spritePreset->iconSprites.value(templateId));
}

void PZUICurrency::SetCurrency(const std::optional<PZCurrency>& currency, bool isCost) {
  SetActive(amountTmpText, currency.has_value());
  if (!currency) {
    ClearIcon();
    return;
  }
  ShowIcon(currency->templateId());

  const std::int64_t amount = currency->amount;
  // With isAbsolute, an amount of -30 reads "30"; the check of the price below still uses the
  // signed currency.
  const std::string digits = std::to_string(isAbsolute ? std::abs(amount) : amount);
  const bool tooDear = isCost && !PZManager::currency().CanAfford(currency);
  SetRichText(amountTmpText, tooDear ? fmt::format("<color=red>{0}</color>", digits) : digits);
}

void PZUIReward::SetCurrencies(std::span<const PZCurrency> currencies) {
  for (const Item* item : Present(items)) {
    if (!item->target) continue;
    // Matches by name, so the order of the currencies does not matter. If a name occurs twice, the
    // first entry is shown and the amounts are not added up.
    const auto currency =
        std::ranges::find(currencies, item->name.toStdString(), &PZCurrency::name);
    if (currency != currencies.end()) item->target->SetCurrency(*currency, /*isCost=*/false);
    SetActive(item->target, currency != currencies.end());
  }
}

}  // namespace PZ
