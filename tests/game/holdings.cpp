/*
 * Reads a player's holdings from two sides, the managers of the running game and a fresh sign-in
 * at the back end, into one comparable struct. ExpectTrueHoldings waits for open calls, compares
 * the two sides, and then holds the widgets' texts against the back end's copy. It returns that
 * copy, so the amounts that tests reckon with are the back end's and not the game's.
 */
#include "tests/game/holdings.h"

#include <fmt/ranges.h>

#include "app/core/manager.h"
#include "app/game/currency_control.h"
#include "app/game/skin_control.h"
#include "app/game/tiklo_control.h"
#include "app/online/account_control.h"
#include "platform/device/sign_in/player_authentication.h"
#include "play/ui/widgets/currency/player_currency.h"
#include "play/ui/widgets/status_bar.h"
#include "tests/backend/test_client.h"

namespace PZ {

Holdings Holdings::OfGame() {
  Holdings holdings{PZManager::account().nickname, PZManager::tiklo().level()};
  for (const PZPlayerCurrency* currency : PZManager::currency().GetPlayerCurrenciesAll()) {
    holdings.currencies[currency->name()] = currency->amount();
  }
  const PZSkinControl& skins = PZManager::skin();
  for (const PZSkin& skin : skins.GetPlayerSkins()) holdings.skins.insert(skin.templateId());
  for (const PZSkin& skin : skins.GetEquippedSkins()) holdings.wornSkins.insert(skin.templateId());
  return holdings;
}

Holdings Holdings::OfBackend(OnlineGame& game) {
  Plovik::Backend::TestClient client(game.backend());
  client.SignIn(Device::Get().playerAuthentication->AccessToken(), /*agrees=*/false);
  const Plovik::EnterGameRep entry = client.Enter();

  Holdings holdings{entry.player().nickname(), entry.player().level()};
  for (const auto& currency : entry.items().currencies()) {
    // The back end lists a currency by template id, and the tables turn the id into the name that
    // OfGame uses as its key. Without that the two maps could never be equal.
    holdings.currencies[Plovik::Backend::GameTables().Currency(currency.template_id()).name()] =
        currency.current_value();
  }
  for (const auto& skin : entry.items().skins()) {
    holdings.skins.insert(skin.template_id());
    if (skin.is_equipped()) holdings.wornSkins.insert(skin.template_id());
  }
  return holdings;
}

std::ostream& operator<<(std::ostream& out, const Holdings& holdings) {
  return out << fmt::format("{} at level {} with {}, owning {} and wearing {}", holdings.nickname,
                            holdings.level, holdings.currencies, holdings.skins,
                            holdings.wornSkins);
}

Holdings ExpectTrueHoldings(OnlineGame& game) {
  game.StepUntilAnswered();
  Holdings truth = Holdings::OfBackend(game);
  if (Holdings::OfGame() != truth) {
    // The game pays an income up to a second after it has fallen due.
    game.Wait(1.1);
    // The first truth may be older than the income, so both sides are brought up to date before
    // the comparison that counts.
    game.StepUntilAnswered();
    truth = Holdings::OfBackend(game);
  }
  EXPECT_EQ(Holdings::OfGame(), truth);

  const auto amountFor = [&](const PZUIHolding* widget) {
    return std::to_string(truth.currencies.at(widget->initialCurrencyName.toStdString()));
  };
  for (const auto* pill : FindObjects<PZUIPlayerCurrency>()) {
    EXPECT_EQ(pill->amountTmpText->text(), amountFor(pill));
  }
  for (const auto* bar : FindObjects<PZUIPlayerCurrencyBar>()) {
    const std::string fraction = bar->descriptionTmpText->text();
    // Only the part before the slash is an amount: "20/30" gives "20". A text without a slash is
    // compared whole.
    EXPECT_EQ(fraction.substr(0, fraction.find('/')), amountFor(bar));
  }
  for (const auto* bar : FindObjects<PZUIStatusBar>()) {
    EXPECT_EQ(bar->nicknameTmpText->text(), truth.nickname);
  }
  return truth;
}

}  // namespace PZ
