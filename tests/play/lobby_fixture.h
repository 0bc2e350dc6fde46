#pragma once

#include <gmock/gmock.h>

#include "app/core/manager.h"
#include "app/core/ui_popup.h"
#include "app/game/currency_control.h"
#include "app/game/skin_control.h"
#include "platform/engine/widgets/picture.h"
#include "play/ui/views/lobby_view.h"
#include "tests/support/online_game.h"

namespace PZ {

// The game against its back end, for tests that begin in the lobby.
class LobbyFixture : public testing::Test {
 protected:
  // Enters the lobby as Snowdrop at level 8 with eight more skins, and then whatever `sql` makes of
  // that in the back end's database.
  void EnterAsRegular(const std::string& sql = "") {
    game.EnterLobby();
    game.EditDatabase(R"(
        UPDATE players SET nickname = 'Snowdrop', level = 8;
        REPLACE INTO currencies SELECT id, column1, column2
          FROM players, (VALUES (1, 1240), (2, 40), (3, 4));
        INSERT INTO skins SELECT NULL, id, column1, column2, 0
          FROM players, (VALUES (10010, 1), (10002, 1), (10006, 1), (10009, 1), (20001, 2),
                                (20004, 2), (40002, 3), (40005, 3));)" +
                      sql);
    game.EnterLobby();
  }

  static PZUILobbyScene& lobby() { return *FindObject<PZUILobbyScene>(); }
  static PZPlayerCurrency& Holding(std::string_view name) {
    return *PZManager::currency().GetPlayerCurrency(name);
  }

  // The popup, once it has sprung in.
  template <typename Popup = PZUIPopup>
  Popup& Await(EPZPopupType popupType) {
    auto& popup = dynamic_cast<Popup&>(*game.StepUntilPopup(popupType));
    game.Wait(0.3);
    return popup;
  }

  void ClickAndAwaitAnswer(const Button* button) {
    game.Click(button);
    game.StepUntilAnswered();
  }
  void Confirm() {
    ClickAndAwaitAnswer(Await<PZUIConfirmPopup>(EPZPopupType::Confirm).confirmButton);
  }

  // Whether that picture is to be seen at or below the item.
  static bool Draws(QQuickItem* item, const QString& source) {
    return std::ranges::any_of(GetComponentsInChildren<Picture>(item), [&](const Picture* picture) {
      return picture->isVisible() && picture->source() == source;
    });
  }

  // When the motion of arriving is over.
  void SavePicture(std::string_view name) {
    game.Wait(1.4);
    game.SavePicture(name);
  }

  OnlineGame game;
};

}  // namespace PZ
