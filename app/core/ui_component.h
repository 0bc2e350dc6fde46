#pragma once

#include "platform/engine/objects/scene_object.h"

namespace PZ {

// The base of every view and widget. Each passes over whatever its template leaves out.
class PZUIComponent : public SceneObject {
  Q_OBJECT

 protected:
  PZUIComponent() = default;
};

// The base of the scenes' views. Popups are created under the current one.
class PZUIScene : public PZUIComponent {
  Q_OBJECT

 protected:
  PZUIScene() = default;
};

}  // namespace PZ
