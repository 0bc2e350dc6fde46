#pragma once

#include "platform/engine/objects/scene_object.h"

namespace PZ {

class PZManager;

// The base of the manager's controls, which live from their start-up step until the game ends.
class PZControl : public SceneObject {
 public:
  virtual void Initialize(PZManager& /*manager*/) {}
};

}  // namespace PZ
