#pragma once

#include "app/core/scene.h"
#include "play/board/plovik_world_controller.h"

namespace PZ {

class PZUISandboxScene;

// Plays the maps that ship with the game one after another, without the back end.
class PZSandboxScene : public PZScene {
 public:
  void Initialize(std::shared_ptr<PZSceneOpenArgs> /*args*/) override { SetWorldByMapIndex(0); }

  // An index that no map has changes nothing.
  void SetWorldByMapIndex(int index);
  // The last map is followed by the first, but the first has none before it.
  void SetNextWorld();
  void SetPreviousWorld();

  int currentMapIndex() const { return currentMapIndex_; }

 protected:
  void OnCreate() override;
  void OnActivate() override;

 private:
  void OnWorldUpdated(const PZPlovikWorld& world);
  void ShowWhetherThereIsAWayBack();
  static void OnClickLobbyButton();

  QPointer<PZUISandboxScene> ui_;
  QPointer<PZPlovikWorldController> worldController_;
  int currentMapIndex_ = -1;
};

}  // namespace PZ
