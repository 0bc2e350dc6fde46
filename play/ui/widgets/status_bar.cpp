/*
 * Keeps the nickname label and the change button in step with the account and the player's tokens.
 * Creation fills the label and looks up the token currency; activation subscribes to both sources,
 * so later changes reach the label and the button by themselves. A tap on the name joins the
 * button's path while tokens are held, and otherwise explains the wait.
 */
#include "play/ui/widgets/status_bar.h"

#include "app/core/content/localization_control.h"
#include "app/core/manager.h"
#include "app/core/popup_control.h"
#include "app/game/currency_control.h"
#include "app/online/account_control.h"
#include "platform/engine/motion/clock.h"

namespace PZ {

void PZUIStatusBar::SetChangeNicknameButton() {
  // Without a currency control there is no token pointer, and the button is off just as with an
  // amount of 0.
  SetActive(changeNicknameButton, playerTokens_ && playerTokens_->amount() > 0);
}

void PZUIStatusBar::OnCreate() {
  if (const auto* account = PZManager::Find<PZAccountControl>()) SetNicknameText(account->nickname);
  if (auto* const currency = PZManager::Find<PZCurrencyControl>()) {
    playerTokens_ = currency->GetPlayerCurrency("NICKNAME_CHANGE_TOKEN");
  }
}

void PZUIStatusBar::OnActivate() {
  if (auto* const account = PZManager::Find<PZAccountControl>()) {
    SubscribeWhileActive(account->onNicknameChanged, &PZUIStatusBar::OnNicknameChanged);
  }
  AddClickWhileActive(changeNicknameButton, this, OnClickChangeNicknameButton);
  AddClickWhileActive(nicknameButton, this, &PZUIStatusBar::OnClickNicknameButton);
  if (playerTokens_) {
    SubscribeWhileActive(playerTokens_->onAmountChanged, &PZUIStatusBar::OnTokenAmountChanged);
  }
  // The subscription above tells only of later changes, so the present amount has to be applied
  // here.
  SetChangeNicknameButton();
}

void PZUIStatusBar::OnClickChangeNicknameButton() {
  PZManager::popup().Open(EPZPopupType::NicknameChange);
}

void PZUIStatusBar::OnClickNicknameButton() {
  if (playerTokens_ && playerTokens_->amount() > 0) return OnClickChangeNicknameButton();
  // The tokens are the currency control's, so it is there when they are.
  const PZIncome* const income =
      playerTokens_
          ? PZManager::currency().GetFirstIncomeByCurrencyTemplateName(playerTokens_->name())
          : nullptr;
  const PZLocalizationControl& l10n = PZManager::l10n();
  // Null both when there are no tokens to ask about and when no income pays them.
  if (!income) {
    PZManager::popup().OpenSimple(l10n.Localize("NicknameNoTicketComing"), nullptr);
    return;
  }
  // A payout that is due comes with the next second's check.
  const auto left =
      std::chrono::ceil<std::chrono::seconds>(income->GetTimeUntilPayout(Time::UtcNow()));
  // The wait was rounded up, so 0.2 s left reads as 1 s and not as 0.
  PZManager::popup().OpenSimple(l10n.Localize("NicknameNoTicket", {l10n.LocalizeDuration(left)}),
                                nullptr);
}

}  // namespace PZ
