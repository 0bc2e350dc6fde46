#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "app/core/manager.h"
#include "app/core/popup_control.h"
#include "app/core/ui_popup.h"
#include "app/game/currency_control.h"
#include "app/game/skin_control.h"
#include "play/ui/views/lobby_view.h"
#include "tests/support/robot.h"

namespace PZ {

// The game against its back end, with short cuts to the screen that a test is about. It has not
// been started.
class PlayTest : public testing::Test {
 protected:
  static constexpr const char* kLevel =
      "..#...?\n.r..$..\n...-..P\n#.*..=.\n..!..t.\nP..H.$.\n.lll..#\n.S.>../";
  static constexpr const char* kLongNickname = "WWWWMMMMWWWWMMMM";

  // Enters the lobby as Snowdrop at level 8 with eight more skins, and then whatever `sql` makes of
  // that in the back end's database.
  void EnterAsRegular(const std::string& sql = "");
  // Stops at the scene's first frame.
  void Load(EPZSceneType sceneType, std::shared_ptr<PZSceneOpenArgs> args = nullptr);

  // A play that the back end does not know. A competition gets a rival who wears a crown.
  static std::shared_ptr<PZPuzzlePlayRecord> MakeRecord(Plovik::MainStageTypes stageType,
                                                        const std::string& level = kLevel);
  // Asks the back end for the next play, and waits until it has begun.
  void StartNextPlay();
  void StepUntilPlaying();
  // Leaves for the lobby while the request that `send` leads to goes unanswered, and waits there
  // for its reply.
  void LeaveBeforeTheReply(const std::string& request, const Action& send);

  // The popup, once it has sprung in.
  template <typename Popup = PZUIPopup>
  Popup& Await(EPZPopupType popupType) {
    auto& popup = dynamic_cast<Popup&>(*game.StepUntilPopup(popupType));
    game.Wait(0.3);
    return popup;
  }
  template <typename Popup>
  Popup& OpenPopup(EPZPopupType popupType) {
    PZManager::popup().Open(popupType);
    return Await<Popup>(popupType);
  }
  void ClickAndAwaitAnswer(const Button* button);
  void Confirm();
  // Closes it as soon as it may be, and waits for what that sends.
  void WatchAd();
  // Watches the advertisement until it has paid, lets the game run on for a frame, and then kills
  // both the game and its back end before the advertisement closes, and starts them again.
  void KillOnceTheAdHasPaid();
  // Watches the advertisement until what it paid for has sent `request`, and kills both while the
  // back end holds that request in the way of `fault` (a stall: not yet handled; a dropped reply:
  // handled, and its answer lost), before the advertisement closes; then starts them again.
  void KillWhileTheBackEndHolds(const std::string& request, OnlineGame::Fault fault);

  static PZUILobbyScene& lobby() { return *FindObject<PZUILobbyScene>(); }
  static PZPlayerCurrency& Holding(std::string_view name) {
    return *PZManager::currency().GetPlayerCurrency(name);
  }
  static PZPlayerCurrency& coins() { return Holding(kCoin); }
  // Whether that picture is to be seen at or below the item.
  static bool Draws(QQuickItem* item, const QString& source);
  // When the motion of arriving is over.
  void SaveSettledPicture(std::string_view name);

  Robot game;
};

}  // namespace PZ
