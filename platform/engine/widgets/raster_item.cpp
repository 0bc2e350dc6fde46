#include "platform/engine/widgets/raster_item.h"

#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace PZ {
namespace {

// Of each frame, what a curtain may spend on drawing ahead: with the rest of a frame under a
// popup, still less than the board's frames in a move.
constexpr std::chrono::microseconds kDrawingShare{2000};
// Of a frame in which a curtain's popup waits, made ahead, and nothing of it shows: the frame has
// its own work, and the popup may never be shown.
constexpr std::chrono::microseconds kWaitingShare{1000};
// The frames that a curtain stays down at most: then it draws what is left at once.
constexpr int kMostFramesDown = 6;
// How much of what the images of a class took is still counted at the next one.
constexpr double kRemembered = 0.9;
// The images from which a class's rate is learnt: in smaller ones what every image costs, whatever
// its size, outweighs what its pixels do.
constexpr int kLearntFromPixels = 128 * 128;

// Of each class of raster item, what its images took lately and how many pixels they had.
struct DrawingCost {
  double nanoseconds = 0;
  double pixels = 0;
};

std::unordered_map<std::type_index, DrawingCost>& DrawingCosts() {
  static std::unordered_map<std::type_index, DrawingCost> costs;  // The main thread's alone.
  return costs;
}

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
    const auto draw = [item = QPointer(this)] {
      if (item) item->DrawAhead();
    };
    curtain->DoAhead(draw, ExpectedDrawing(pixels));
  } else {
    Draw(pixels);
  }
}

std::chrono::nanoseconds RasterItem::ExpectedDrawing(QSize pixels) const {
  const auto cost = DrawingCosts().find(typeid(*this));
  if (cost == DrawingCosts().end() || HasImageFor(pixels)) return {};
  return AtRate(cost->second.nanoseconds / cost->second.pixels, pixels);
}

std::chrono::nanoseconds RasterItem::AtRate(double nanosecondsPerPixel, QSize pixels) {
  return std::chrono::nanoseconds(
      std::llround(nanosecondsPerPixel * pixels.width() * pixels.height()));
}

void RasterItem::Draw(QSize pixels) {
  const auto start = std::chrono::steady_clock::now();
  const bool isLookedUp = HasImageFor(pixels);
  stale_ = false;
  pixels_ = pixels;
  image_ = pixels.isEmpty() ? QImage() : Render(pixels);
  imageIsNew_ = true;
  update();

  if (isLookedUp || pixels.width() * pixels.height() < kLearntFromPixels) return;
  const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
  DrawingCost& cost = DrawingCosts()[typeid(*this)];
  cost.nanoseconds = cost.nanoseconds * kRemembered + took.count();
  cost.pixels = cost.pixels * kRemembered + pixels.width() * pixels.height();
}

QSGNode* RasterItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  if (std::exchange(imageIsNew_, false) || image_.isNull()) delete std::exchange(old, nullptr);
  if (image_.isNull() || old) return old;
  return MakeNode(*window(), image_, pixels_, PixelsPerUnit());
}

QSGNode* RasterItem::MakeNode(QQuickWindow& window, const QImage& image, QSize /*pixels*/,
                              qreal pixelsPerUnit) {
  QSGImageNode* const node = window.createImageNode();
  node->setTexture(window.createTextureFromImage(image));
  node->setOwnsTexture(true);
  node->setSourceRect(image.rect());
  node->setFiltering(QSGTexture::Linear);
  node->setRect(QRectF(QPointF(), QSizeF(image.size()) / pixelsPerUnit));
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

qreal PixelsPerUnitOf(const QQuickItem& item) {
  qreal scale = item.window() ? item.window()->effectiveDevicePixelRatio() : 1;
  for (const QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
    if (qobject_cast<const Zoom*>(above)) scale *= std::abs(above->scale());
  }
  return scale;
}

qreal RasterItem::PixelsPerUnit() const { return PixelsPerUnitOf(*this); }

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

void Curtain::DoAhead(std::function<void()> work,
                      std::optional<std::chrono::nanoseconds> expected) {
  if (up_) return work();
  ahead_.push_back({std::move(work), expected.value_or(kDrawingShare)});
}

void Curtain::OnUpdate() {
  if (up_ || !laidOut_) return;
  // Each in a frame of its own, since the first picture of all that was drawn costs one too, and
  // what stands behind it, drawn over the whole scene, another.
  if (ahead_.empty() && !drawn_) {
    drawn_ = true;
    Q_EMIT drawnChanged();
    return;
  }
  if (ahead_.empty()) return Lift();
  DoSomeAhead(kDrawingShare, ++framesDown_ >= kMostFramesDown);
}

bool Curtain::DrawWhileWaiting() {
  if (up_ || ahead_.empty()) return false;
  DoSomeAhead(kWaitingShare, false);
  return true;
}

void Curtain::DoSomeAhead(std::chrono::nanoseconds share, bool isLast) {
  const auto start = std::chrono::steady_clock::now();
  // The dearest first, and then whatever still fits beside it.
  std::vector<Work> waiting = std::exchange(ahead_, {});
  std::ranges::stable_sort(waiting, std::ranges::greater(), &Work::expected);
  bool isFirst = true;
  for (Work& work : waiting) {
    const auto spent = std::chrono::steady_clock::now() - start;
    if (std::exchange(isFirst, false) || isLast || spent + work.expected < share) {
      work.run();
    } else {
      ahead_.push_back(std::move(work));
    }
  }
}

void Curtain::Lift() {
  up_ = true;
  setOpacity(1);
  setEnabled(true);
  Q_EMIT upChanged();
}

}  // namespace PZ
