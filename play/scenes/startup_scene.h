#pragma once

#include "app/core/manager.h"
#include "app/core/scene_control.h"

namespace PZ {

// Waits until the manager has added every control, and moves on to the login.
class PZStartupScene : public PZScene {
 public:
  void Initialize(std::shared_ptr<PZSceneOpenArgs> /*args*/) override { StartRoutine(DoLogin()); }

 private:
  static Routine DoLogin() {
    while (!PZManager::hasInitialized()) co_await NextFrame();
    PZManager::scene().Load(EPZSceneType::Login);
  }
};

}  // namespace PZ
