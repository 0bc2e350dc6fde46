/*
 * Looks for controls that the advertising banner partly hides. The fixture switches the banner on
 * by rewriting the settings on their way to the game, then enters as a prepared player. The test
 * walks through the lobby, a list of popups, the sandbox, a main play with and without its drawer,
 * and the result scene. At each stop it lets the motion settle, saves a picture and compares the
 * controls' rectangles with the banner's on the canvas.
 */
#include <gmock/gmock.h>

#include "app/game/stage_play_control.h"
#include "app/services/ads_control.h"
#include "platform/engine/engine.h"
#include "platform/engine/window/game_window.h"
#include "play/ui/popups/skin_inventory_popup.h"
#include "play/ui/views/play_result_view.h"
#include "play/ui/widgets/settings/setting_toggle.h"
#include "play/ui/widgets/toolkit/pointer_down_handler.h"
#include "tests/play/play_test.h"

namespace PZ {
namespace {

using testing::IsEmpty;

// The banner lies above every scene and popup, so a control under it cannot be pressed there.
class Banner : public PlayTest {
 protected:
  void SetUp() override {
    // Has to be in place before the game enters, so that the settings it receives are the changed
    // ones.
    game.AlterReplies([](const std::string& request, std::string& body) {
      if (request != "adsSettings.json") return;
      const std::string off = R"("isBannerOn": false)";
      // Searching on from the same place is enough, since the text there now says true and no
      // longer matches. The match is exact, down to the one space after the colon; if nothing
      // matched, the assertion below would stop the test unless the banner was on anyway.
      for (auto at = body.find(off); at != std::string::npos; at = body.find(off, at)) {
        body.replace(at, off.size(), R"("isBannerOn": true)");
      }
    });
    EnterAsRegular();
    ASSERT_TRUE(PZManager::ads().IsBannerVisible());
  }

  // Brings items with different parents into one coordinate system, so that their rectangles can
  // be compared.
  QRectF OnCanvas(QQuickItem* item) {
    return game.engine().window().canvas()->mapRectFromItem(item, item->boundingRect());
  }

  // Every control that a press would mean something to, and that the banner lies over in part.
  // One that takes in the whole banner is a backdrop, which a press reaches all around it.
  std::vector<std::string> ControlsUnderTheBanner() {
    QQuickItem* const canvas = game.engine().window().canvas();
    QQuickItem* banner = nullptr;
    for (QQuickItem* item : game.engine().keptLayer()->childItems()) {
      if (item->objectName() == "HouseAdBanner" && item->isVisible()) banner = item;
    }
    // An entry in the list makes the test fail. An empty list would let a missing banner pass as
    // one that covers nothing.
    if (!banner) return {"no banner"};
    const QRectF bannerRect = OnCanvas(banner);

    std::vector<QQuickItem*> controls;
    // A button that cannot be pressed at the moment is left out, since the banner takes nothing
    // from it.
    for (Button* button : GetComponentsInChildren<Button>(canvas)) {
      if (button->interactable()) controls.push_back(button);
    }
    std::ranges::copy(GetComponentsInChildren<PZUIPointerDownHandler>(canvas),
                      std::back_inserter(controls));
    std::vector<std::string> covered;
    for (QQuickItem* control : controls) {
      const QRectF rect = OnCanvas(control);
      // If the banner spans y 1800 to 1920, a button within its width from 1750 to 1850 is
      // reported, one that ends at 1800 merely touches it and is not, and a backdrop over the
      // whole screen is exempt.
      if (IsSeen(control) && rect.intersects(bannerRect) && !rect.contains(bannerRect)) {
        const std::string type = control->metaObject()->className();
        // A type defined in QML gets a class name with a generated tail from "_QML" on, which is
        // cut off. Without that mark, find returns npos and the whole name stays.
        covered.push_back(
            fmt::format("{} at {}, {}", type.substr(0, type.find("_QML")), rect.x(), rect.y()));
      }
    }
    return covered;
  }

  static bool IsSeen(QQuickItem* item) {
    if (!item->isVisible()) return false;
    // Visibility in Qt Quick already takes the parents into account, but opacity() is the item's
    // own value. An item within a fully transparent parent is found out only by walking up.
    for (QQuickItem* above = item; above; above = above->parentItem()) {
      if (above->opacity() == 0) return false;
    }
    return true;
  }

  void ExpectNothingUnderTheBanner(std::string_view where) {
    // Controls still sliding or springing in would be measured in the wrong place.
    game.Wait(1.4);
    game.SavePicture(fmt::format("Banner{}", where));
    EXPECT_THAT(ControlsUnderTheBanner(), IsEmpty()) << where;
  }
};

TEST_F(Banner, CoversNoControlOfTheScenesOrPopupsUnderIt) {
  ExpectNothingUnderTheBanner("Lobby");
  using enum EPZPopupType;
  // The list is kept by hand: a new popup type is not checked until it is added here.
  for (const EPZPopupType popupType :
       {Simple, Confirm, Replay, NicknameChange, TikloLevelUp, TikloLevelUpRoadmap,
        PlovikSkinInventory, NewSkin, Option, Credit, AccountDelete, NetworkRetry, NegativeConfirm,
        CommonAnnouncement, DailyPlayReward}) {
    // The wardrobe's list of skins reaches its bottom only once it is filled.
    if (popupType == PlovikSkinInventory) PZUIPlovikSkinInventoryPopup::Open();
    // The wardrobe was opened by its own function just above, so it is looked up here and not
    // opened a second time.
    PZUIPopup* const popup = popupType == PlovikSkinInventory ? game.FindPopup(popupType)
                                                              : PZManager::popup().Open(popupType);
    ExpectNothingUnderTheBanner(EnumName(popupType));
    // The frame after closing lets the popup go before the next one is measured.
    popup->Close();
    game.Step();
  }

  game.Click(lobby().sandboxButton);
  game.StepUntilScene(EPZSceneType::Sandbox);
  ExpectNothingUnderTheBanner("Sandbox");

  // The first play of all hides its buttons.
  Load(EPZSceneType::MainPlay,
       std::make_shared<PZMainPlaySceneOpenArgs>(MakeRecord(Plovik::MAIN_STAGE_TYPES_NORMAL)));
  StepUntilPlaying();
  ExpectNothingUnderTheBanner("MainPlay");
  // Opens the drawer, whose controls are then measured over the same play.
  game.Click(FindObject<PZUISettingToggle>()->settingToggle);
  ExpectNothingUnderTheBanner("MainPlayDrawer");

  StartNextPlay();
  game.Clear();
  // Waits until the skip button can really be pressed, so that it takes part in the check.
  game.PlayUntil(
      [&] { return game.CanPress(FindObject<PZUIPlayResultScene>()->skipRouletteButton); },
      "the roulette");
  ExpectNothingUnderTheBanner("PlayResult");
}

}  // namespace
}  // namespace PZ
