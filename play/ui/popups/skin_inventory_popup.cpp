/*
 * Lists the skins of one part at a time beside an avatar in the equipped ones. Open dresses the
 * avatar and lists the heads, and from then on a tab switched on calls SetInventoryItems for its
 * part. While the popup is active, a change of the equipped skins dresses the avatar again.
 */
#include "play/ui/popups/skin_inventory_popup.h"

#include <algorithm>

#include "app/core/manager.h"
#include "app/core/popup_control.h"
#include "app/core/storage/pref_store.h"
#include "app/game/skin_control.h"

namespace PZ {

void PZUIPlovikSkinInventoryPopup::Open() {
  auto* const popup =
      PZManager::popup().Open<PZUIPlovikSkinInventoryPopup>(EPZPopupType::PlovikSkinInventory);
  if (!popup) return;
  popup->SetEquippedSkins(PZManager::skin().GetEquippedSkins());
  popup->SetInventoryItems("PLOVIK_HEAD");
}

void PZUIPlovikSkinInventoryPopup::SetEquippedSkins(std::span<const PZSkin> skins) {
  Dress(skinController, skins);
  Dress(backgroundSkinController, skins);
}

void PZUIPlovikSkinInventoryPopup::SetInventoryItems(std::string_view partName) {
  PZSkinControl& skins = PZManager::skin();
  std::vector<const PZSkinTemplate*> list = skins.GetSkinTemplatesAll(partName);
  // Empty entries go too, since the steps below read each entry that is left.
  std::erase_if(list, [&](const auto* entry) { return !entry || entry->part.name != partName; });
  const auto isOwned = [&](const PZSkinTemplate* entry) {
    return skins.GetPlayerSkin(entry).has_value();
  };
  // Within the owned and the locked skins the order is kept: of A, B and C with only B owned, the
  // list becomes B, A, C. An empty list counts as all owned, so the hint is hidden.
  std::ranges::stable_partition(list, isOwned);
  SetActive(lockedSkinHintRect, !std::ranges::all_of(list, isOwned));

  if (inventoryItems.size() < list.size()) inventoryItems.resize(list.size());
  // The loop runs over all cells, not just the list. With 12 cells and 8 skins, cells 0 to 7 are
  // filled and cells 8 to 11 are hidden, ready for a longer part.
  for (std::size_t k = 0; k < inventoryItems.size(); ++k) {
    QPointer<PZUISkinInventoryItem>& cell = inventoryItems[k];
    if (!cell && inventoryItemHolder) {
      cell = GetComponent<PZUISkinInventoryItem>(
          Instantiate(inventoryItemTemplate, inventoryItemHolder));
    }
    if (cell && k < list.size()) cell->SetSkin(list[k]);
    SetActive(cell, k < list.size());
  }
}

void PZUIPlovikSkinInventoryPopup::OnCreate() {
  PZUIPopup::OnCreate();
  // Opening the inventory answers the call of a new skin left for later, so the mark set by the
  // new skin popup is cleared here.
  PZPrefStore::Update<PZSkinPref>([](PZSkinPref& pref) {
    ++pref.inventoryPopupOpenCounter;
    pref.isNewSkinWaiting = false;
  });
}

void PZUIPlovikSkinInventoryPopup::OnActivate() {
  PZUIPopup::OnActivate();
  PZSkinControl& skins = PZManager::skin();
  for (const ToogleItem* tab : Present(toggleItems)) {
    const std::string partName = tab->partName.toStdString();
    if (tab->toggle) {
      // The name is copied into the handler, which outlives this loop. The tab being switched off
      // reports too and is ignored, or its part could replace the one just chosen.
      SubscribeWhileActive(tab->toggle->onValueChanged, [this, partName](bool isOn) {
        if (isOn) SetInventoryItems(partName);
      });
    }
    SetRichText(tab->amountTmpText,
                fmt::format("{0}<size=35> / </size>{1}", skins.GetPlayerSkinAmount(partName),
                            skins.GetMaxSkinAmount(partName)));
  }
  SubscribeWhileActive(skins.onEquippedSkinsChanged,
                       &PZUIPlovikSkinInventoryPopup::OnEquippedSkinsChanged);
}

}  // namespace PZ
