#include "platform/engine/widgets/raster_item.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace PZ {

Zoom::Zoom(QQuickItem* parent) : QQuickItem(parent) {
  const auto recheck = [this] { RasterItem::RecheckSizesBelow(this); };
  connect(this, &QQuickItem::scaleChanged, this, recheck);
}

RasterItem::RasterItem(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

void RasterItem::RecheckSizesBelow(QQuickItem* root) {
  if (qobject_cast<RasterItem*>(root)) root->polish();
  for (QQuickItem* child : root->childItems()) RecheckSizesBelow(child);
}

void RasterItem::Invalidate() {
  stale_ = true;
  polish();
}

void RasterItem::updatePolish() {
  if (!isVisible()) return;
  const QSize pixels = (size() * PixelsPerUnit()).toSize();
  if (!stale_ && pixels == pixels_) return;

  stale_ = false;
  pixels_ = pixels;
  image_ = pixels.isEmpty() ? QImage() : Render(pixels);
  imageIsNew_ = true;
  update();
}

QSGNode* RasterItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  auto* node = static_cast<QSGImageNode*>(old);
  if (std::exchange(imageIsNew_, false) || image_.isNull()) delete std::exchange(node, nullptr);
  if (image_.isNull()) return nullptr;

  if (!node) {
    node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(image_));
    node->setOwnsTexture(true);
    node->setSourceRect(image_.rect());
    node->setFiltering(QSGTexture::Linear);
    // Exactly one pixel of the screen for each of the image's, which is both sharp and quick.
    node->setRect(QRectF(QPointF(), QSizeF(image_.size()) / PixelsPerUnit()));
  }
  return node;
}

void RasterItem::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) Invalidate();
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemVisibleHasChanged || change == ItemDevicePixelRatioHasChanged ||
      change == ItemParentHasChanged) {
    polish();
  }
}

qreal RasterItem::PixelsPerUnit() const {
  qreal scale = window() ? window()->effectiveDevicePixelRatio() : 1;
  for (const QQuickItem* item = parentItem(); item; item = item->parentItem()) {
    if (qobject_cast<const Zoom*>(item)) scale *= std::abs(item->scale());
  }
  return scale;
}

}  // namespace PZ
