#pragma once

#include "app/core/scene.h"
#include "play/board/plovik_world_controller.h"
#include "play/board/plovik_world_player_input_handler.h"

namespace PZ {

class PZUISandboxScene;

// Plays the maps that ship with the game one after another, without the back end.
class PZSandboxScene : public PZScene {
 public:
  void Initialize(std::shared_ptr<PZSceneOpenArgs> /*args*/) override { SetWorldByMapIndex(0); }
  // The back key leads to the lobby, as the lobby button does.
  void Close() override { OnClickLobbyButton(); }

  // An index that no map has changes nothing.
  void SetWorldByMapIndex(int index);
  // The last map is followed by the first, but the first has none before it.
  void SetNextWorld();
  void SetPreviousWorld();

  int currentMapIndex() const { return currentMapIndex_; }

  // How long a solved map stays, its confetti falling, before the next one comes.
  static constexpr double kClearSeconds = 1.4;

 protected:
  void OnCreate() override;
  void OnActivate() override;

 private:
  void OnWorldUpdated(const PZPlovikWorld& world);
  Routine DoMoveOnAfterTheClear();
  void HoldTheBoard(bool isHeld);
  void ShowWhetherThereIsAWayBack();
  static void OnClickLobbyButton();

  QPointer<PZUISandboxScene> ui_;
  QPointer<PZPlovikWorldController> worldController_;
  QPointer<PZPlovikWorldPlayerInputHandler> inputHandler_;
  int currentMapIndex_ = -1;
  RoutineHandle moveOnRoutine_;
};

}  // namespace PZ
