#pragma once

#include "play/board/camera_director.h"
#include "play/board/plovik_world_controller.h"

namespace PZ {

// The board's camera. It frames the floor anew at every build.
class PZWorldCameraDirector : public PZCameraDirector {
  Q_OBJECT

 public:
  PZ_REF(PZPlovikWorldController, worldController)
  // The margin around the floor, as a share of its half extent.
  PZ_FIELD(float, marginRatio, 0.1F)
  // The room above the floor for what stands on its first row, in tiles.
  PZ_FIELD(float, offsetY, 0.5F)

 protected:
  void OnActivate() override;

 private:
  void FrameBoard();
};

// The view of the board's camera.
class PZUIWorldRenderer : public PZUICameraRenderer {
  Q_OBJECT

 public:
  PZ_REF(PZWorldCameraDirector, director)

 protected:
  PZCameraDirector* cameraDirector() const override { return director; }
};

}  // namespace PZ
