/*
 * Passes the player's skins, holdings and companion level on to the lobby's widgets, skipping the
 * companion widgets and the currency label where they are not set.
 */
#include "play/ui/views/lobby_view.h"

#include <cmath>

#include "app/core/manager.h"
#include "app/game/currency_control.h"

namespace PZ {

void PZUILobbyScene::SetEquippedSkins(std::span<const PZSkin> skins) {
  Dress(plovikSkinController, skins);
  Dress(plovikSkinButtonSkinController, skins);
}

void PZUILobbyScene::SetPlayerCurrenciesText(std::span<const PZPlayerCurrency* const> currencies) {
  if (!playerCurrenciesTmpText) return;
  // One time serves all lines, so their countdowns are measured from the same moment.
  const auto now = Time::UtcNow();
  std::string text;
  for (const PZPlayerCurrency* currency : currencies) {
    if (!currency) continue;
    text += fmt::format("{0}#{1}: {2}/{3}", currency->name(), currency->templateId(),
                        currency->amount(), currency->maxAmount());
    // Only a currency with an income gets a countdown. It is rounded to the nearest second, so
    // 596.6 shows as 597s and 0.4 as 0s.
    if (const PZIncome* income =
            PZManager::currency().GetFirstIncomeByCurrencyTemplateName(currency->name())) {
      const std::chrono::duration<double> left = income->GetTimeUntilPayout(now);
      text += fmt::format("({0}s)", std::llround(left.count()));
    }
    text += '\n';
  }
  // The whole text is replaced, so an empty list clears the label.
  playerCurrenciesTmpText->SetText(text);
}

void PZUILobbyScene::SetTiklo(int level) {
  if (tiklo) tiklo->SetTiklo(level);
}

void PZUILobbyScene::SetTikloLevelCollection(int level) {
  if (tikloLevelCollection) tikloLevelCollection->SetTikloLevel(level);
}

}  // namespace PZ
