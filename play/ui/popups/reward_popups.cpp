/*
 * Presents rewards and settles what happens if the player leaves them. The new skin popup either
 * equips the skin or marks it as waiting in the stored preferences. The daily gift holds its coins
 * back from the counter until the box is opened, or until the popup is deactivated, whichever
 * comes first.
 */
#include "play/ui/popups/reward_popups.h"

#include <algorithm>

#include "app/core/manager.h"
#include "app/core/storage/pref_store.h"
#include "app/game/currency_control.h"
#include "app/game/skin_control.h"
#include "app/online/network_control.h"
#include "app/online/services/character_management_service.h"
#include "app/services/haptic_control.h"

namespace PZ {

void PZUINewSkinPopup::SetNewSkin(const std::optional<PZSkin>& newSkin) {
  if (!newSkin) return Close();
  if (newSkinInventoryItem) newSkinInventoryItem->SetSkin(&newSkin->skinTemplate);
  // Both actions hold this one flag through the shared pointer. Confirming sets it, so the close
  // action that follows does not mark a skin already put on as waiting.
  const auto isWorn = std::make_shared<bool>(false);
  SetConfirmAction([newSkin, isWorn](PZUIPopup&) {
    *isWorn = true;
    if (auto* const service = PZManager::network().characterManagementService()) {
      service->SetEquippedSkin(newSkin, true);
    }
  });
  // Put off for later, it waits in the inventory, and the skin buttons call to it.
  SetCloseAction([isWorn](PZUIPopup&) {
    if (*isWorn) return;
    PZPrefStore::Update<PZSkinPref>([](PZSkinPref& pref) { pref.isNewSkinWaiting = true; });
  });
}

void PZUINewSkinPopup::OnCreate() {
  PZUIConfirmPopup::OnCreate();
  PlayAsShown(EPZEffectSound::NewSkinPopupOpen);
}

void PZUIDailyPlayRewardPopup::SetReward(std::span<const PZCurrency> currencies,
                                         const std::optional<PZSkin>& skin) {
  const auto coins = std::ranges::find(currencies, kCoin, &PZCurrency::name);
  if (dailyCoin && coins != currencies.end()) dailyCoin->SetCurrency(*coins, /*isCost=*/false);
  // Once the gift is open nothing is held back, even if the reward is set again. Without coins
  // among the currencies the amount is 0 as well.
  heldCoins_ = coins != currencies.end() && !isOpened_ ? coins->amount : 0;
  SetActive(dailyCoin, coins != currencies.end());

  if (dailySkinInventoryItem && skin) dailySkinInventoryItem->SetSkin(&skin->skinTemplate);
  SetActive(dailySkinInventoryItem, skin.has_value());
}

void PZUIDailyPlayRewardPopup::OnActivate() {
  PZUIPopup::OnActivate();
  AddClickWhileActive(openButton, this, &PZUIDailyPlayRewardPopup::OnClickOpenButton);
}

void PZUIDailyPlayRewardPopup::OnDeactivate() {
  PZUIPopup::OnDeactivate();
  ShowCoins();  // However it went, the counters are not left short.
}

void PZUIDailyPlayRewardPopup::OnBackKey() {
  // Without an animator the box cannot open, so the back key closes the popup rather than do
  // nothing.
  if (isOpened_ || !openAnimator) return Close();
  OnClickOpenButton();
}

void PZUIDailyPlayRewardPopup::OnClickOpenButton() {
  if (!openAnimator) return;
  isOpened_ = true;
  openAnimator->SetTrigger("open");
  PZManager::Haptic().Vibrate(EPZHaptic::Success);
  ShowCoins();
}

void PZUIDailyPlayRewardPopup::ShowCoins() {
  if (auto* const coins = PZManager::currency().GetPlayerCurrency(kCoin)) {
    // The amount is handed over once: with 50 coins held, opening passes 50 and leaves 0, so the
    // call at deactivation passes 0. If the popup goes away unopened, that later call passes the
    // 50.
    coins->ShowHeldBack(std::exchange(heldCoins_, 0));
  }
}

}  // namespace PZ
