#include "platform/engine/widgets/raster_item.h"

#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <chrono>

namespace PZ {
namespace {

// Of each frame, what a curtain may spend on drawing ahead: with the rest of a frame under a
// popup, still less than the board's frames in a move.
constexpr std::chrono::microseconds kDrawingShare{2000};

}  // namespace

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

void RasterItem::DrawAhead() {
  if (!isVisible()) return;
  const QSize pixels = Pixels();
  if (IsDue(pixels)) Draw(pixels);
}

void RasterItem::updatePolish() {
  if (!isVisible()) return;
  const QSize pixels = Pixels();
  if (!IsDue(pixels)) return;
  if (Curtain* const curtain = Curtain::Over(this)) {
    curtain->DoAhead([item = QPointer(this)] {
      if (item) item->DrawAhead();
    });
  } else {
    Draw(pixels);
  }
}

void RasterItem::Draw(QSize pixels) {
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

Curtain::Curtain(QQuickItem* parent) : SceneObject(parent) {
  setOpacity(0);
  setEnabled(false);
}

Curtain* Curtain::Over(const QQuickItem* item) {
  for (QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
    auto* const curtain = qobject_cast<Curtain*>(above);
    if (curtain && !curtain->up_) return curtain;
  }
  return nullptr;
}

void Curtain::OnCreate() {
  // Polished in the same pass as the items below it, which wait here from then on.
  polish();
}

void Curtain::updatePolish() {
  QQuickItem::updatePolish();
  laidOut_ = true;
}

void Curtain::DoAhead(std::function<void()> work) {
  if (up_) return work();
  ahead_.push_back(std::move(work));
}

void Curtain::OnUpdate() {
  if (up_ || !laidOut_) return;
  // In a frame of its own, since the first picture of all that was drawn costs one too.
  if (ahead_.empty()) return Lift();

  const auto start = std::chrono::steady_clock::now();
  do {
    const std::function<void()> work = std::move(ahead_.front());
    ahead_.pop_front();
    work();
  } while (!ahead_.empty() && std::chrono::steady_clock::now() - start < kDrawingShare);
}

void Curtain::Lift() {
  up_ = true;
  setOpacity(1);
  setEnabled(true);
  Q_EMIT upChanged();
}

}  // namespace PZ
