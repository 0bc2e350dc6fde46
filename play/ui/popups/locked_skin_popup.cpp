/*
 * Fills a popup with a locked skin's picture and a text that contains its name.
 */
#include "play/ui/popups/locked_skin_popup.h"

#include "app/core/content/localization_control.h"
#include "app/core/manager.h"
#include "app/core/popup_control.h"

namespace PZ {

void PZUILockedSkinPopup::SetLockedSkin(const PZSkinTemplate& skinTemplate) {
  if (lockedSkinInventoryItem) lockedSkinInventoryItem->SetSkin(&skinTemplate);
  SetBodyText(PZManager::l10n().Localize("LockedSkinPopupContent", {skinTemplate.name}));
}

PZUILockedSkinPopup* PZUILockedSkinPopup::Open(const PZSkinTemplate& skinTemplate) {
  auto* const popup = PZManager::popup().Open<PZUILockedSkinPopup>(EPZPopupType::LockedSkin);
  // The skin is set only on a popup that did open; callers must expect null.
  if (popup) popup->SetLockedSkin(skinTemplate);
  return popup;
}

}  // namespace PZ
