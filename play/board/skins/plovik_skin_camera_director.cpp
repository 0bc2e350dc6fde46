/*
 * Aims a camera at the middle of an avatar's bounds when the view that shows it is activated.
 */
#include "play/board/skins/plovik_skin_camera_director.h"

namespace PZ {

void PZPlovikSkinCameraDirector::AdjustCameraPosition() {
  if (skinController) targetCamera().SetWorldPosition(WorldBoundsOf(skinController).center());
}

void PZUIPlovikSkinRenderer::OnActivate() {
  PZUICameraRenderer::OnActivate();
  if (director) director->AdjustCameraPosition();
}

}  // namespace PZ
