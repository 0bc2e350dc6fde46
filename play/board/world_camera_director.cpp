/*
 * Centres the orthographic camera on the board and sizes it to the longer side, on activation if a
 * world exists and after every initialization.
 */
#include "play/board/world_camera_director.h"

#include <algorithm>

namespace PZ {

void PZWorldCameraDirector::OnActivate() {
  if (!worldController) return;
  SubscribeWhileActive(worldController->OnWorldInitialized, [this](const auto&) { FrameBoard(); });
  // A board may have been built while it was hidden.
  if (worldController->PlayingWorld) FrameBoard();
}

void PZWorldCameraDirector::FrameBoard() {
  const QRectF box = worldController->GetBounds(offsetY);
  targetCamera().SetWorldPosition(WorldPositionOf(worldController) + QPointF(0, offsetY / 2));
  // A 6 by 8 box with a margin of 0.1 gives 8 / 2 * 1.1 = 4.4.
  targetCamera().SetOrthographicSize(std::max(box.width(), box.height()) / 2 * (1 + marginRatio));
}

}  // namespace PZ
