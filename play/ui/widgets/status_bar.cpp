#include "play/ui/widgets/status_bar.h"

#include "app/core/manager.h"
#include "app/core/popup_control.h"
#include "app/game/currency_control.h"
#include "app/online/account_control.h"

namespace PZ {

void PZUIStatusBar::SetChangeNicknameButton() {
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
  if (playerTokens_) {
    SubscribeWhileActive(playerTokens_->onAmountChanged, &PZUIStatusBar::OnTokenAmountChanged);
  }
  SetChangeNicknameButton();
}

void PZUIStatusBar::OnClickChangeNicknameButton() {
  PZManager::popup().Open(EPZPopupType::NicknameChange);
}

}  // namespace PZ
