#include "play/board/world_bounds.h"

#include <functional>
#include <numeric>

#include "platform/engine/objects/camera.h"

namespace PZ {

std::vector<QRectF> DrawnBoxesOf(QQuickItem* root) {
  std::vector<QRectF> boxes;
  for (const QQuickItem* item : LiveItemsFrom(root)) {
    // Below a hidden root, such as a board that is not on show yet, everything counts.
    const bool shown = item->isVisible() || !root->isVisible();
    if (shown && item->flags().testFlag(QQuickItem::ItemHasContents)) {
      boxes.push_back(Camera::WorldBoundsOf(item));
    }
  }
  return boxes;
}

QRectF BoxAround(std::span<const QRectF> boxes) {
  if (boxes.empty()) return {-0.5, -0.5, 1, 1};
  return std::accumulate(boxes.begin(), boxes.end(), boxes.front(), std::bit_or());
}

}  // namespace PZ
