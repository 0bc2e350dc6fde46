#pragma once

#include "app/core/ui_component.h"
#include "platform/engine/objects/camera.h"

namespace PZ {

// A camera with a texture of its own, so that a view can show what it sees.
class PZCameraDirector : public Camera {
  Q_OBJECT

 public:
  using OnRenderTextureCreated = Event<RenderTexture*>;

  PZ_REF(RenderTexture, renderTextureToCopy)

  Camera& targetCamera() { return *this; }
  // Null without a texture to copy.
  RenderTexture* renderTexture() const { return renderTexture_; }

  OnRenderTextureCreated onRenderTextureCreated;

 protected:
  PZCameraDirector() = default;

  void OnCreate() override;
  void OnDestroy() override { delete renderTexture_; }

 private:
  QPointer<RenderTexture> renderTexture_;
};

// Shows a director's texture in the RawImage that is its child.
class PZUICameraRenderer : public PZUIComponent {
  Q_OBJECT

 protected:
  PZUICameraRenderer() = default;

  virtual PZCameraDirector* cameraDirector() const = 0;

  void OnActivate() override;

 private:
  void Show(RenderTexture* texture);
};

}  // namespace PZ
