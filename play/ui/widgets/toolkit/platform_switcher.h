#pragma once

#include "platform/engine/objects/scene_object.h"

namespace PZ {

// Is active on the chosen platforms only. The desktop, where the game is made, is the editor.
class PZPlatformSwitcher : public SceneObject {
  Q_OBJECT

 public:
  PZ_FIELD(bool, showInEditor)
  PZ_FIELD(bool, showInAndroid)
  PZ_FIELD(bool, showInIos)

 protected:
  void OnCreate() override;
};

}  // namespace PZ
