#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/game/puzzle_play_record.h"
#include "play/board/plovik_world_player_input_handler.h"
#include "play/scenes/main_play_scene.h"
#include "play/ui/views/main_play_view.h"
#include "tests/support/online_game.h"

namespace PZ {

// The whole game with a player who knows the way on from every screen, and who uses nothing but
// presses and keys.
//
//   Robot game;
//   game.PlayUntilPopup(EPZPopupType::TikloLevelUp);  // From wherever the game stands.
//   game.Clear(10);                                   // Stops on the tenth result screen.
class Robot : public OnlineGame {
 public:
  using OnlineGame::OnlineGame;

  // Agrees, solves, collects and closes until the condition holds. It skips the coins' roulette and
  // stops the skins'. Throws when it finds no way on, or goes round in circles.
  void PlayUntil(const std::function<bool()>& condition, std::string_view what);
  template <typename Popup = PZUIPopup>
  Popup& PlayUntilPopup(EPZPopupType popupType) {
    PlayUntil([&] { return FindPopup(popupType) != nullptr; }, EnumName(popupType));
    return dynamic_cast<Popup&>(*FindPopup(popupType));
  }
  // Until a board waits for a move.
  void PlayUntilPuzzle() { PlayUntil(WaitsForMove, "a puzzle"); }
  // Until that many further result screens have opened.
  void Clear(int plays = 1);
  // By the shortest way that gives up nothing.
  void GoToLobby();

  // Clicks the item once it has come to rest where a press reaches it. Throws if it never does;
  // does nothing if it goes away first.
  void Press(QQuickItem* item);
  // Presses the arrow keys, and lets each move end.
  void Slide(std::string_view steps);
  void Solve();

  // Whether a press in the item's middle would reach it, and mean something.
  bool CanPress(QQuickItem* item);
  bool IsIn(EPZSceneType sceneType) { return engine().sceneName() == EnumName(sceneType); }
  static PZUIPopup* TopPopup();
  static bool WaitsForMove();

  // Of the main play.
  static PZMainPlayScene& scene() { return *FindObject<PZMainPlayScene>(); }
  static PZUIMainPlayScene& ui() { return *FindObject<PZUIMainPlayScene>(); }
  static PZPlovikWorldController& board() { return *FindObject<PZPlovikWorldController>(); }
  static bool TakesInput() { return FindObject<PZPlovikWorldPlayerInputHandler>()->isInputEnabled; }

 private:
  // Each gives the next thing to do, or nothing while the player can only wait.
  Action NextAction();
  Action InPopup(PZUIPopup& popup);
  Action InMainPlay();
  Action InResult();
  Action PressFirstOf(const std::vector<QQuickItem*>& items);

  const std::string& Solution();

  std::string solvedLevel_;
  std::string solution_;  // Empty for a level that has none.
};

}  // namespace PZ
