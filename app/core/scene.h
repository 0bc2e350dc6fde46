#pragma once

#include <memory>

#include "base/named_enum.h"
#include "platform/engine/objects/scene_object.h"

namespace PZ {

// A member's name is also the name of the scene's template.
PZ_ENUM(EPZSceneType, Startup, Login, Sandbox, Lobby, MainPlay, PlayResult)

// The base of what one scene hands to the next.
struct PZSceneOpenArgs {
  virtual ~PZSceneOpenArgs() = default;
};

// The logic of a scene. It is created when the scene's view stands, and goes away with it.
class PZScene : public SceneObject {
 public:
  EPZSceneType sceneType() const {
    return ParseEnum<EPZSceneType>(objectName().toStdString()).value();
  }

  // The arguments may be null.
  virtual void Initialize(std::shared_ptr<PZSceneOpenArgs> args) = 0;
  // The back key, when no popup is open.
  virtual void Close() {}

  template <typename View>
  static View* GetUI() {
    return FindObject<View>();
  }
};

}  // namespace PZ
