#pragma once

#include "platform/engine/objects/scene_object.h"

namespace PZ {

// Takes the position, rotation and scale that its template gives it as those in the world (or on
// the canvas), whatever its parents' are when it is created.
class PZGlobalTransform : public SceneObject {
  Q_OBJECT

 protected:
  void OnCreate() override;
};

}  // namespace PZ
