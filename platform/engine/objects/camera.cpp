/*
 * Displays a camera by moving its world, the subtree of its items, under the RawImage that shows
 * it. The camera enters itself in its RenderTexture, and RawImage reads it there when the texture
 * is set, so that link must come first. After that, each viewChanged and each change of the
 * image's geometry places the world anew through ShowIn.
 */
#include "platform/engine/objects/camera.h"

namespace PZ {
namespace {

// A type of its own, so that WorldOf can tell a camera's world from any other Zoom.
class World : public Zoom {
 public:
  using Zoom::Zoom;
};

const QQuickItem* WorldOf(const QQuickItem* item) {
  while (item && !dynamic_cast<const World*>(item)) item = item->parentItem();
  return item;
}

}  // namespace

QPointF Camera::WorldPositionOf(const QQuickItem* item) {
  return ToUnits(item->mapToItem(WorldOf(item), QPointF()));
}

QRectF Camera::WorldBoundsOf(const QQuickItem* item) {
  const QRectF pixels = item->mapRectToItem(WorldOf(item), item->boundingRect());
  // Turning y upward makes the bottom edge the smaller y. A box of 256 by 128 pixels at the origin
  // becomes x 0, y -1, width 2, height 1.
  return {ToUnits(pixels.bottomLeft()), ToUnits(pixels.topRight())};
}

Camera::Camera(QQuickItem* parent) : SceneObject(parent), world_(new World(this)) {
  world_->setTransformOrigin(TopLeft);
  ShowIn(nullptr);
}

QQmlListProperty<QObject> Camera::content() {
  return world_->property("data").value<QQmlListProperty<QObject>>();
}

void Camera::SetWorldPosition(QPointF position) {
  worldPosition_ = position;
  Q_EMIT viewChanged();
}

void Camera::SetOrthographicSize(qreal size) {
  orthographicSize_ = size;
  Q_EMIT viewChanged();
}

void Camera::SetTargetTexture(RenderTexture* texture) {
  targetTexture_ = texture;
  if (texture) texture->camera = this;
}

void Camera::ShowIn(QQuickItem* viewport) {
  world_->setParentItem(viewport ? viewport : this);
  // Not hidden, which would make the world's objects inactive.
  world_->setOpacity(viewport ? 1 : 0);
  if (!viewport || orthographicSize_ <= 0) return;

  // A viewport 1024 high with size 2 gives 1024 / (2 * 2 * 128) = 2. The position below then
  // centres worldPosition, which holds only with the TopLeft transform origin set in the
  // constructor.
  const qreal scale = viewport->height() / (2 * orthographicSize_ * kUnit);
  world_->setScale(scale);
  world_->setPosition(viewport->boundingRect().center() - ToPixels(worldPosition_) * scale);
}

RawImage::RawImage(QQuickItem* parent) : SceneObject(parent) { setClip(true); }

void RawImage::SetTexture(RenderTexture* texture) {
  texture_ = texture;
  Camera* const camera = texture ? texture->camera : nullptr;
  if (camera == camera_) return;

  if (camera_) {
    camera_->disconnect(this);
    camera_->ShowIn(nullptr);
  }
  camera_ = camera;
  if (camera_) connect(camera_, &Camera::viewChanged, this, &RawImage::Refresh);
  Refresh();
}

void RawImage::geometryChange(const QRectF& now, const QRectF& before) {
  SceneObject::geometryChange(now, before);
  Refresh();
}

void RawImage::Refresh() {
  if (camera_) camera_->ShowIn(this);
}

}  // namespace PZ
