#pragma once

#include <optional>
#include <span>

#include "app/core/ui_popup.h"
#include "platform/engine/motion/animator.h"
#include "play/ui/widgets/currency/currency_views.h"
#include "play/ui/widgets/skin_inventory_item.h"

// The popups that present what the player has won.
namespace PZ {

// A skin just won, which the confirm button puts on.
class PZUINewSkinPopup : public PZUIConfirmPopup {
  Q_OBJECT

 public:
  PZ_REF(PZUISkinInventoryItem, newSkinInventoryItem)

  // Without a skin the popup closes.
  void SetNewSkin(const std::optional<PZSkin>& newSkin);

 protected:
  void OnCreate() override;
};

// The gift for the day's first clear, in a box for the player to open.
class PZUIDailyPlayRewardPopup : public PZUIPopup {
  Q_OBJECT

 public:
  PZ_REF(Animator, openAnimator)
  PZ_REF(PZUICurrency, dailyCoin)
  PZ_REF(PZUISkinInventoryItem, dailySkinInventoryItem)
  PZ_REF(Button, openButton)

  // Of the currencies it shows the coins. The counters leave them out until the gift is opened.
  void SetReward(std::span<const PZCurrency> currencies, const std::optional<PZSkin>& skin);
  // The back key opens a gift that is still shut.
  void OnBackKey() override;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void OnClickOpenButton();
  void ShowCoins();

  bool isOpened_ = false;
  int heldCoins_ = 0;  // Granted with the play, and left out of the counters until opened.
};

}  // namespace PZ
