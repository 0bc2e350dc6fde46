#pragma once

#include "platform/engine/objects/scene_object.h"
#include "platform/engine/widgets/raster_item.h"

namespace PZ {

class Camera;

// The link from a camera to the RawImage that shows it. No pixels stand behind it: the image takes
// the camera's subtree as its own child, which is sharp at any size and costs no second pass.
class RenderTexture : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Only the proportions count.
  PZ_FIELD(QSize, size, 512, 512)
  QPointer<Camera> camera;

  bool IsValid() const { return !size.isEmpty(); }
};

// An orthographic camera on the items declared inside it, its world.
//
// World coordinates count in units of kUnit item pixels from the world's origin, with y growing
// upward. The world is drawn only where a RawImage shows the camera.
class Camera : public SceneObject {
  Q_OBJECT
  Q_PROPERTY(QQmlListProperty<QObject> content READ content)
  Q_PROPERTY(QPointF worldPosition READ worldPosition WRITE SetWorldPosition NOTIFY viewChanged)
  Q_PROPERTY(
      qreal orthographicSize READ orthographicSize WRITE SetOrthographicSize NOTIFY viewChanged)
  Q_CLASSINFO("DefaultProperty", "content")

 public:
  static constexpr qreal kUnit = 128;

  static constexpr QPointF ToPixels(QPointF world) {
    return {world.x() * kUnit, -world.y() * kUnit};
  }
  static constexpr QPointF ToUnits(QPointF pixels) {
    return {pixels.x() / kUnit, -pixels.y() / kUnit};
  }
  // Where an item's origin, and its rectangle, lie in the world that holds it. The box's y() is its
  // lowest edge.
  static QPointF WorldPositionOf(const QQuickItem* item);
  static QRectF WorldBoundsOf(const QQuickItem* item);

  explicit Camera(QQuickItem* parent = nullptr);

  QQmlListProperty<QObject> content();
  QQuickItem* world() const { return world_; }

  // The point in the middle of the view.
  QPointF worldPosition() const { return worldPosition_; }
  void SetWorldPosition(QPointF position);
  // Half the height of the view.
  qreal orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(qreal size);

  RenderTexture* targetTexture() const { return targetTexture_; }
  void SetTargetTexture(RenderTexture* texture);

  // Puts the world into `viewport` under this camera's transform, or takes it back for none.
  void ShowIn(QQuickItem* viewport);

 Q_SIGNALS:
  void viewChanged();

 private:
  Zoom* world_;
  QPointF worldPosition_;
  qreal orthographicSize_ = 1;
  QPointer<RenderTexture> targetTexture_;
};

// Shows what a camera sees, clipped to this item, whose height the camera's view fills.
class RawImage : public SceneObject {
  Q_OBJECT

 public:
  explicit RawImage(QQuickItem* parent = nullptr);

  RenderTexture* texture() const { return texture_; }
  void SetTexture(RenderTexture* texture);

 protected:
  void OnDestroy() override { SetTexture(nullptr); }
  void geometryChange(const QRectF& now, const QRectF& before) override;

 private:
  void Refresh();

  QPointer<RenderTexture> texture_;
  QPointer<Camera> camera_;
};

}  // namespace PZ
