#pragma once

#include <span>
#include <string_view>

#include "app/core/ui_popup.h"
#include "play/board/skins/skin_controllers.h"
#include "play/ui/widgets/skin_inventory_item.h"

namespace PZ {

// The inventory's tab for one skin part.
class SkinTabRow : public QObject {
  Q_OBJECT

 public:
  PZ_FIELD(QString, partName)
  PZ_REF(Toggle, toggle)
  PZ_REF(Label, amountTmpText)
};

// Every skin, part by part, beside an avatar that wears the equipped ones.
class PZUIPlovikSkinInventoryPopup : public PZUIPopup {
  Q_OBJECT

 public:
  using ToogleItem = SkinTabRow;

  PZ_REF(PZPlovikSkinController, skinController)
  PZ_REF(PZIngameBackgroundSkinController, backgroundSkinController)  // Behind the avatar.
  PZ_REFS(SkinTabRow, toggleItems)
  PZ_REF(QQuickItem, inventoryItemHolder)
  PZ_REFS(PZUISkinInventoryItem, inventoryItems)
  PZ_REF(QQmlComponent, inventoryItemTemplate)
  PZ_REF(QQuickItem, lockedSkinHintRect)  // Says how the locked ones are won, while any is listed.

  // Opens it on the heads, with what the player wears.
  static void Open();

  void SetEquippedSkins(std::span<const PZSkin> skins);
  // Lists the skins of that part, the player's own first. Cells are added, but never removed.
  void SetInventoryItems(std::string_view partName);

 protected:
  void OnCreate() override;
  void OnActivate() override;

 private:
  void OnEquippedSkinsChanged(std::span<const PZSkin> equippedSkins) {
    SetEquippedSkins(equippedSkins);
  }
};

}  // namespace PZ
