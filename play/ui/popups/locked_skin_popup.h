#pragma once

#include "app/core/ui_popup.h"
#include "app/game/skin.h"
#include "play/ui/widgets/skin_inventory_item.h"

namespace PZ {

// A skin that the player does not own yet, and how it is won.
class PZUILockedSkinPopup : public PZUIPopup {
  Q_OBJECT

 public:
  PZ_REF(PZUISkinInventoryItem, lockedSkinInventoryItem)

  void SetLockedSkin(const PZSkinTemplate& skinTemplate);
  // Opens the popup on that skin; null when it could not be opened.
  static PZUILockedSkinPopup* Open(const PZSkinTemplate& skinTemplate);
};

}  // namespace PZ
