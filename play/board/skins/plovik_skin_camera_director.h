#pragma once

#include "play/board/camera_director.h"
#include "play/board/skins/skin_controllers.h"

namespace PZ {

// A camera that looks at an avatar.
class PZPlovikSkinCameraDirector : public PZCameraDirector {
  Q_OBJECT

 public:
  PZ_REF(PZPlovikSkinController, skinController)

  void AdjustCameraPosition();
};

// The view of an avatar's camera.
class PZUIPlovikSkinRenderer : public PZUICameraRenderer {
  Q_OBJECT

 public:
  PZ_REF(PZPlovikSkinCameraDirector, director)

 protected:
  PZCameraDirector* cameraDirector() const override { return director; }
  void OnActivate() override;
};

}  // namespace PZ
