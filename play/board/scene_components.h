#pragma once

#include "platform/engine/scene_object.h"

// Two components that any template may wrap around its items.
namespace PZ {

// Takes the position, rotation and scale that its template gives it as those in the world (or on
// the canvas), whatever its parents' are when it is created.
class PZGlobalTransform : public SceneObject {
  Q_OBJECT

 protected:
  void OnCreate() override;
};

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
