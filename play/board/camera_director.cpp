/*
 * Gives a camera a texture sized like a given one and puts it into a view's image, whether the
 * camera or the view comes up first.
 */
#include "play/board/camera_director.h"

namespace PZ {

void PZCameraDirector::OnCreate() {
  if (!renderTextureToCopy) return;
  renderTexture_ = new RenderTexture(this);
  renderTexture_->size = renderTextureToCopy->size;
  // An invalid texture is neither drawn to nor announced.
  if (!renderTexture_->IsValid()) return;

  targetCamera().SetTargetTexture(renderTexture_);
  onRenderTextureCreated.Raise(renderTexture_);
}

void PZUICameraRenderer::OnActivate() {
  PZCameraDirector* const director = cameraDirector();
  if (!director) return;
  Show(director->renderTexture());
  SubscribeWhileActive(director->onRenderTextureCreated, &PZUICameraRenderer::Show);
}

void PZUICameraRenderer::Show(RenderTexture* texture) {
  if (auto* const image = GetComponent<RawImage>(this)) image->SetTexture(texture);
}

}  // namespace PZ
