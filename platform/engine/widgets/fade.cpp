/*
 * Switches the layer of the parent item on while that item is visible with an opacity strictly
 * between 0 and 1, and off otherwise. Follow ties this object to its parent and FollowWindow to
 * the parent's window; the signals of both lead to Update, which works out the state afresh.
 */
#include "platform/engine/widgets/fade.h"

#include <QQuickWindow>
#include <cmath>

#include "platform/engine/widgets/raster_item.h"

namespace PZ {
namespace {

// QQuickItem has no public C++ accessor for its layer, so it is read as a property.
QObject* LayerOf(const QQuickItem& item) { return item.property("layer").value<QObject*>(); }

}  // namespace

// The base constructor sets the parent before this class's itemChange can be called, so the first
// parent is followed here.
FadeAsOne::FadeAsOne(QQuickItem* parent) : QQuickItem(parent) { Follow(parent); }

bool FadeAsOne::IsDrawnAsOne() const {
  const QObject* const layer = target_ ? LayerOf(*target_) : nullptr;
  return layer && layer->property("enabled").toBool();
}

void FadeAsOne::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemParentHasChanged) Follow(data.item);
}

void FadeAsOne::Follow(QQuickItem* target) {
  if (target == target_) return;
  // Otherwise a former parent would go on calling Update.
  for (const QMetaObject::Connection& connection : connections_) disconnect(connection);
  connections_.clear();
  target_ = target;
  if (!target) return FollowWindow(nullptr);
  for (const auto changed : {&QQuickItem::opacityChanged, &QQuickItem::widthChanged,
                             &QQuickItem::heightChanged, &QQuickItem::visibleChanged}) {
    connections_.push_back(connect(target, changed, this, &FadeAsOne::Update));
  }
  connections_.push_back(
      connect(target, &QQuickItem::windowChanged, this, &FadeAsOne::FollowWindow));
  FollowWindow(target->window());
}

void FadeAsOne::FollowWindow(QQuickWindow* window) {
  for (const QMetaObject::Connection& connection : windowConnections_) disconnect(connection);
  windowConnections_.clear();
  if (window) {
    // A new size of the window gives the canvas a new scale, once it has been laid out anew.
    for (const auto resized : {&QWindow::widthChanged, &QWindow::heightChanged}) {
      windowConnections_.push_back(
          connect(window, resized, this, &FadeAsOne::Update, Qt::QueuedConnection));
    }
  }
  Update();
}

void FadeAsOne::Update() {
  QObject* const layer = target_ ? LayerOf(*target_) : nullptr;
  if (!layer) return;
  const bool isFaded = target_->isVisible() && target_->opacity() < 1 && target_->opacity() > 0;
  if (isFaded) {
    // Rounded up to cover every started pixel: at 1.5 pixels per unit, 101 by 50 units give 152 by
    // 75.
    const QSizeF pixels = target_->size() * PixelsPerUnitOf(*target_);
    layer->setProperty("textureSize", QSize(static_cast<int>(std::ceil(pixels.width())),
                                            static_cast<int>(std::ceil(pixels.height()))));
    layer->setProperty("smooth", true);
  }
  // Comes after the size, so that the layer is not switched on with that of an earlier fade.
  layer->setProperty("enabled", isFaded);
}

}  // namespace PZ
