#pragma once

#include <memory>

#include "app/core/control.h"
#include "app/core/scene.h"
#include "app/core/ui_component.h"

namespace PZ {

struct PZManagerConfig;

// Loads scenes, and gives each its logic component.
class PZSceneControl : public PZControl {
 public:
  void Initialize(PZManager& manager) override;

  // Returns at once; the scene changes in the next frame. A load under way is not stopped.
  void Load(EPZSceneType sceneType, std::shared_ptr<PZSceneOpenArgs> args = nullptr);
  bool IsLoading() const { return loadRoutine_.IsRunning(); }
  PZScene* CreateSceneComponent(EPZSceneType sceneType);

  // The canvas through which every scene is seen. It outlives them all.
  static QQuickItem* camera();
  PZScene* current() const { return current_; }
  PZUIScene* currentUi() const { return current_ ? PZScene::GetUI<PZUIScene>() : nullptr; }
  // Asks the current scene to close, and tells whether there is one.
  bool TryCloseLast();

 private:
  Routine DoLoad(EPZSceneType sceneType, std::shared_ptr<PZSceneOpenArgs> args);
  void Enter(EPZSceneType sceneType, std::shared_ptr<PZSceneOpenArgs> args);

  const PZManagerConfig* config_ = nullptr;
  QPointer<PZScene> current_;
  RoutineHandle loadRoutine_;
};

}  // namespace PZ
