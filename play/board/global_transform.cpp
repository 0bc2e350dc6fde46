#include "play/board/global_transform.h"

#include "platform/engine/widgets/raster_item.h"

namespace PZ {

void PZGlobalTransform::OnCreate() {
  // A camera's world and the canvas are both zooms.
  const QQuickItem* world = parentItem();
  for (; world && !qobject_cast<const Zoom*>(world); world = world->parentItem()) {
    setRotation(rotation() - world->rotation());
    if (world->scale() != 0) setScale(scale() / world->scale());
  }
  const QPointF pivot = transformOriginPoint();
  setPosition(parentItem()->mapFromItem(world, position() + pivot) - pivot);
}

}  // namespace PZ
