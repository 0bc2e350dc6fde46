/*
 * Shows one skin and lets it be clicked in one of two ways. SetSkin looks up the player's own
 * copy, and whether there is one decides the dimming and which button gets an action. A click on
 * the equip button only sends a request; the mark is redrawn when the equipped skins change.
 */
#include "play/ui/widgets/skin_inventory_item.h"

#include "app/core/manager.h"
#include "app/game/skin_control.h"
#include "app/online/network_control.h"
#include "app/online/services/character_management_service.h"
#include "play/ui/popups/locked_skin_popup.h"

namespace PZ {

void PZUISkinInventoryItem::SetSkin(const PZSkinTemplate* skinTemplate) {
  if (!skinTemplate) return;
  // Kept as a copy, so a later click does not depend on how long the caller's template lives.
  cachedSkinTemplate_ = *skinTemplate;
  cachedPlayerSkin_ = PZManager::skin().GetPlayerSkin(skinTemplate);

  SetThumbnailImage(FindThumbnail(skinTemplate->id));
  SetEquipMark(PZManager::skin().IsEquippedSkin(cachedPlayerSkin_));
  SetDim(!cachedPlayerSkin_);
  // Both buttons are set at each call, so an entry given another skin does not keep the action of
  // the last one.
  SetEquipButton(cachedPlayerSkin_ ? Action([this] { OnClickEquipButton(); }) : nullptr);
  SetActionOrDisable(lockedButton,
                     cachedPlayerSkin_ ? nullptr : Action([this] { OnClickLockedButton(); }));
}

void PZUISkinInventoryItem::OnActivate() {
  SubscribeWhileActive(PZManager::skin().onEquippedSkinsChanged,
                       &PZUISkinInventoryItem::OnEquippedSkinsChanged);
}

QString PZUISkinInventoryItem::FindThumbnail(int templateId) const {
  for (const PZSkinTemplatePreset* preset : Present(skinTemplatePresets)) {
    // The first preset that has the id wins; if none has it, the name is empty.
    if (const auto* row = preset->FindSkinTemplate(templateId)) return row->thumbnailSprite;
  }
  return {};
}

void PZUISkinInventoryItem::OnClickEquipButton() {
  // Before the game server is reached there is nothing to wear a skin through.
  auto* const service = PZManager::network().characterManagementService();
  // What is worn is asked at the click, so the request is the reverse of the state at that moment.
  if (service)
    service->SetEquippedSkin(cachedPlayerSkin_,
                             !PZManager::skin().IsEquippedSkin(cachedPlayerSkin_));
}

void PZUISkinInventoryItem::OnClickLockedButton() {
  if (cachedSkinTemplate_) PZUILockedSkinPopup::Open(*cachedSkinTemplate_);
}

void PZUISkinInventoryItem::OnEquippedSkinsChanged(const std::vector<PZSkin>& /*equippedSkins*/) {
  // A skin the player does not own keeps the mark that SetSkin gave it.
  if (cachedPlayerSkin_) SetEquipMark(PZManager::skin().IsEquippedSkin(cachedPlayerSkin_));
}

}  // namespace PZ
