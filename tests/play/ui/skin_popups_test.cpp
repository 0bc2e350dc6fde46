#include "app/core/popup_control.h"
#include "play/ui/popups/locked_skin_popup.h"
#include "play/ui/popups/reward_popups.h"
#include "play/ui/popups/skin_inventory_popup.h"
#include "tests/play/play_test.h"

namespace PZ {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Inventory = PZUIPlovikSkinInventoryPopup;
using Cell = PZUISkinInventoryItem;

class SkinPopups : public PlayTest {
 protected:
  Inventory& OpenInventory() {
    game.Click(lobby().plovikSkinButton);
    return Await<Inventory>(EPZPopupType::PlovikSkinInventory);
  }

  // The ids of the listed skins whose cells show that item.
  static std::vector<int> Listed(const Inventory& inventory,
                                 QPointer<QQuickItem> Cell::*item = {}) {
    std::vector<int> ids;
    for (const Cell* cell : inventory.inventoryItems) {
      if ((item ? (cell->*item).data() : cell)->isVisible()) {
        ids.push_back(cell->cachedSkinTemplate()->id);
      }
    }
    return ids;
  }

  static std::optional<PZSkin> Owned(int templateId) {
    return PZManager::skin().GetPlayerSkin(PZManager::skin().GetSkinTemplate(templateId));
  }
  static PZCurrency Amount(std::string_view name, int amount) {
    return {Holding(name).currencyTemplate(), amount};
  }
};

TEST_F(SkinPopups, EachTabListsTheOwnedSkinsFirst) {
  EnterAsRegular();
  Inventory& inventory = OpenInventory();
  EXPECT_THAT(Listed(inventory), ElementsAre(10000, 10002, 10006, 10009, 10010, 10001, 10003, 10004,
                                             10005, 10007, 10008, 10011));
  EXPECT_EQ(Listed(inventory, &Cell::dimRect).size(), 7);
  EXPECT_TRUE(game.Shows("Win locked skins in treasures and daily gifts."));
  for (const Cell* cell : inventory.inventoryItems) {
    EXPECT_NE(cell->equipButton->interactable(), cell->dimRect->isVisible());
  }
  for (const char* count : {"5 / 12", "3 / 8", "3 / 6"}) EXPECT_TRUE(game.Shows(count)) << count;
  SaveSettledPicture("PlovikSkinInventory");

  game.Click(inventory.toggleItems[2]->toggle);
  EXPECT_THAT(Listed(inventory), ElementsAre(40000, 40002, 40005, 40001, 40003, 40004));
  EXPECT_THAT(Listed(inventory, &Cell::equipMarkRect), ElementsAre(40000));
  EXPECT_EQ(inventory.inventoryItems.size(), 12);
  ClickAndAwaitAnswer(inventory.inventoryItems[1]->equipButton);
  EXPECT_TRUE(Draws(&inventory, "backgrounds/sunset_bay"));
  SaveSettledPicture("PlovikSkinInventoryScenery");

  game.Click(inventory.toggleItems[1]->toggle);
  EXPECT_THAT(Listed(inventory, &Cell::dimRect), ElementsAre(20002, 20003, 20005, 20006, 20007));
  EXPECT_EQ(inventory.inventoryItems[2]->thumbnailImage->source(), "thumbnails/20004");
}

TEST_F(SkinPopups, ALockedSkinShowsItselfAndHowItIsWon) {
  EnterAsRegular();
  Inventory& inventory = OpenInventory();
  const Cell* sprout = inventory.inventoryItems[5];
  ASSERT_EQ(sprout->cachedSkinTemplate()->id, 10001);
  ASSERT_TRUE(sprout->dimRect->isVisible());
  EXPECT_FALSE(inventory.inventoryItems[0]->lockedButton->isVisible()) << "It is owned.";

  game.Click(sprout->lockedButton);
  auto& popup = Await<PZUILockedSkinPopup>(EPZPopupType::LockedSkin);
  EXPECT_TRUE(game.Shows("Sprout is won in the treasure roulette or in a daily gift."));
  EXPECT_EQ(popup.lockedSkinInventoryItem->thumbnailImage->source(), "thumbnails/10001");
  SaveSettledPicture("LockedSkin");
  game.PressKey(Qt::Key_Escape);
  game.Wait(0.3);
  EXPECT_EQ(game.RequestCount("EquipSkinItem"), 0);
  EXPECT_NE(game.FindPopup(EPZPopupType::PlovikSkinInventory), nullptr);
}

TEST_F(SkinPopups, AClickWearsASkinOrTakesItOffOnceTheBackEndAgrees) {
  EnterAsRegular();
  Inventory& inventory = OpenInventory();
  const Button* antlers = inventory.inventoryItems[2]->equipButton;

  game.log.Allow("EquipSkinItemRep");
  game.FailNext("EquipSkinItem");
  ClickAndAwaitAnswer(antlers);
  EXPECT_THAT(Listed(inventory, &Cell::equipMarkRect), ElementsAre(10000));
  game.PressKey(Qt::Key_Escape);  // The error's popup.

  ClickAndAwaitAnswer(antlers);
  EXPECT_THAT(Listed(inventory, &Cell::equipMarkRect), ElementsAre(10006));
  EXPECT_TRUE(Draws(inventory.skinController, "heads/antlers"));
  EXPECT_TRUE(Draws(lobby().plovikSkinController, "heads/antlers"));

  ClickAndAwaitAnswer(antlers);
  EXPECT_THAT(Listed(inventory, &Cell::equipMarkRect), IsEmpty());
  EXPECT_FALSE(Draws(inventory.skinController, "heads/antlers"));
  for (QQuickItem* avatar : {&*inventory.skinController, &*lobby().plovikSkinController}) {
    EXPECT_FALSE(Draws(avatar, "heads/bobble_hat")) << "No hat is worn, and none shows.";
  }
}

TEST_F(SkinPopups, TheLobbyCallsForTheInventoryUntilItHasBeenOpened) {
  const auto isCalling = [] {
    return lobby().plovikSkinButtonRectAnimator->GetBool("isEmphasized");
  };
  game.EnterLobby();
  EXPECT_TRUE(isCalling());
  OpenInventory();
  EXPECT_FALSE(isCalling());
  game.EnterLobby();
  EXPECT_FALSE(isCalling());

  // A skin won and put off for later calls again, until the inventory has shown it.
  auto& later = OpenPopup<PZUINewSkinPopup>(EPZPopupType::NewSkin);
  later.SetNewSkin(PZManager::skin().GetPlayerSkins().front());
  game.Click(later.closeButtons[0]);
  game.EnterLobby();
  EXPECT_TRUE(isCalling());
  OpenInventory();
  game.EnterLobby();
  EXPECT_FALSE(isCalling());

  auto& worn = OpenPopup<PZUINewSkinPopup>(EPZPopupType::NewSkin);
  worn.SetNewSkin(PZManager::skin().GetPlayerSkins().front());
  ClickAndAwaitAnswer(worn.confirmButton);
  game.EnterLobby();
  EXPECT_FALSE(isCalling());
}

TEST_F(SkinPopups, ANewSkinIsWornOnlyWhenConfirmed) {
  EnterAsRegular();
  auto& declined = OpenPopup<PZUINewSkinPopup>(EPZPopupType::NewSkin);
  declined.SetNewSkin(Owned(10009));
  EXPECT_TRUE(Draws(&declined, "thumbnails/10009"));
  SaveSettledPicture("NewSkin");
  ClickAndAwaitAnswer(declined.closeButtons[0]);
  EXPECT_EQ(game.RequestCount("EquipSkinItem"), 0);

  auto& accepted = OpenPopup<PZUINewSkinPopup>(EPZPopupType::NewSkin);
  accepted.SetNewSkin(Owned(20004));
  ClickAndAwaitAnswer(accepted.confirmButton);
  EXPECT_TRUE(PZManager::skin().IsEquippedSkin(Owned(20004)));
  EXPECT_FALSE(game.FindPopup(EPZPopupType::NewSkin));

  auto& empty = OpenPopup<PZUINewSkinPopup>(EPZPopupType::NewSkin);
  empty.SetNewSkin(std::nullopt);
  EXPECT_TRUE(empty.isClosed());
}

TEST_F(SkinPopups, TheDailyGiftOpensOnWhatItHolds) {
  EnterAsRegular();
  auto& gift = OpenPopup<PZUIDailyPlayRewardPopup>(EPZPopupType::DailyPlayReward);
  gift.SetReward(std::vector{Amount(kTikloParts, 5)}, std::nullopt);
  EXPECT_FALSE(gift.dailyCoin->isVisible());
  EXPECT_FALSE(gift.dailySkinInventoryItem->isVisible());

  gift.SetReward(std::vector{Amount(kTikloParts, 5), Amount(kCoin, 80), Amount(kCoin, 1)},
                 Owned(20001));
  SaveSettledPicture("DailyPlayRewardClosed");
  game.Click(gift.openButton);
  EXPECT_EQ(gift.openAnimator->CurrentState(), "open");
  game.Wait(0.8);
  game.SavePicture("DailyPlayReward");
  EXPECT_TRUE(game.Shows("80"));
  EXPECT_TRUE(Draws(&gift, "thumbnails/20001"));

  game.Click(gift.closeButtons[0]);
  EXPECT_FALSE(game.FindPopup(EPZPopupType::DailyPlayReward));
}

}  // namespace
}  // namespace PZ
