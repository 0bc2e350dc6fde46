#include "platform/engine/widgets/plate.h"

#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGImageNode>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace PZ {
namespace {

// The smallest plate whose image is cut, in pixels: in smaller ones the painter's work for each
// picture outweighs what it does for each pixel.
constexpr int kSmallestCut = 128 * 128;
// Between the edges of the Rectangles and the smoothed edges of the corners.
constexpr qreal kMarginPixels = 2;
// The renderer leaves out what lies under an opaque item, but finds where by a rounding of its own,
// which may take in a row of pixels that the item does not fill; so the Rectangles are not quite
// opaque. At this opacity a pixel differs from an opaque one by a level or two of 255.
constexpr qreal kAllButOpaque = 0.9999;

// A Rectangle, made from its template in that engine.
QQuickItem* NewRectangle(QQmlEngine& engine, QQuickItem& parent) {
  static QPointer<QQmlComponent> component;
  if (!component || component->engine() != &engine) {
    component = new QQmlComponent(&engine, &engine);
    component->setData("import QtQuick\nRectangle {}", QUrl());
  }
  auto* const rectangle = qobject_cast<QQuickItem*>(component->create());
  if (!rectangle) return nullptr;
  rectangle->setParent(&parent);
  rectangle->setParentItem(&parent);
  rectangle->setOpacity(kAllButOpaque);
  return rectangle;
}

// Holds the texture that a plate's corners share.
class Corners final : public QSGNode {
 public:
  explicit Corners(QSGTexture* texture) : texture_(texture) {}
  Corners(const Corners&) = delete;
  Corners& operator=(const Corners&) = delete;
  ~Corners() override {
    // The corners go before the texture that they show.
    while (QSGNode* const piece = firstChild()) {
      removeChildNode(piece);
      delete piece;
    }
  }

  QSGTexture* texture() const { return texture_.get(); }

 private:
  std::unique_ptr<QSGTexture> texture_;
};

}  // namespace

Plate::Plate(QQuickItem* parent) : RasterItem(parent) {
  for (const auto changed : {&Plate::colorChanged, &Plate::radiusChanged, &Plate::borderChanged}) {
    connect(this, changed, this, &Plate::Invalidate);
  }
}

QImage Plate::Render(QSize pixels) {
  LayOutCorners(pixels);
  // When cut, the image holds the corners alone: those of a plate twice a corner across.
  const QSize drawn = corner_ > 0 ? QSize(2 * corner_, 2 * corner_) : pixels;
  QImage image(drawn, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);

  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal scaleX = pixels.width() / width();
  const qreal scaleY = pixels.height() / height();
  painter.scale(scaleX, scaleY);
  painter.setBrush(color_);
  painter.setPen(borderWidth_ > 0 ? QPen(borderColor_, borderWidth_) : QPen(Qt::NoPen));

  const qreal inset = borderWidth_ / 2;
  const qreal radius = std::max(Radius() - inset, 0.0);
  const QRectF area(0, 0, drawn.width() / scaleX, drawn.height() / scaleY);
  painter.drawRoundedRect(area.adjusted(inset, inset, -inset, -inset), radius, radius);
  return image;
}

qreal Plate::Radius() const { return std::min({radius_, width() / 2, height() / 2}); }

void Plate::LayOutCorners(QSize pixels) {
  const qreal pixelsPerUnit = PixelsPerUnit();
  const int corner = static_cast<int>(std::ceil(Radius() * pixelsPerUnit + kMarginPixels));
  QQmlEngine* const engine = qmlEngine(this);
  bool isCut = color_.alpha() == 255 && borderWidth_ <= 0 && engine &&
               pixels.width() * pixels.height() >= kSmallestCut &&
               2 * corner < std::min(pixels.width(), pixels.height());
  if (isCut && !fills_) {
    // Below the other children, and scaled so that a unit of it is a pixel of the screen: the
    // Rectangles, on its whole units, meet the corners on the edges of pixels.
    fills_ = new QQuickItem(this);
    fills_->setTransformOrigin(QQuickItem::TopLeft);
    if (const QList<QQuickItem*> children = childItems(); children.front() != fills_) {
      fills_->stackBefore(children.front());
    }
  }
  if (isCut) {
    for (QPointer<QQuickItem>& rectangle : rectangles_) {
      if (!rectangle) rectangle = NewRectangle(*engine, *fills_);
      isCut = isCut && rectangle;
    }
  }
  corner_ = isCut ? corner : 0;
  if (!fills_) return;
  fills_->setVisible(isCut);
  if (!isCut) return;

  fills_->setScale(1 / pixelsPerUnit);
  fills_->setSize(pixels);
  const int width = pixels.width();
  const int height = pixels.height();
  // Across the middle, and above and below it between the corners.
  const std::array<QRect, 3> areas{QRect(0, corner, width, height - 2 * corner),
                                   QRect(corner, 0, width - 2 * corner, corner),
                                   QRect(corner, height - corner, width - 2 * corner, corner)};
  for (std::size_t i = 0; i < areas.size(); ++i) {
    QQuickItem* const rectangle = rectangles_[i];
    rectangle->setPosition(areas[i].topLeft());
    rectangle->setSize(areas[i].size());
    rectangle->setProperty("color", color_);
  }
}

QSGNode* Plate::MakeNode(QQuickWindow& window, const QImage& image, QSize pixels,
                         qreal pixelsPerUnit) {
  if (corner_ <= 0) return RasterItem::MakeNode(window, image, pixels, pixelsPerUnit);

  auto* const corners = new Corners(window.createTextureFromImage(image));
  const int right = pixels.width() - corner_;
  const int bottom = pixels.height() - corner_;
  const std::array<std::pair<QPoint, QPoint>, 4> places{{{{0, 0}, {0, 0}},
                                                         {{corner_, 0}, {right, 0}},
                                                         {{0, corner_}, {0, bottom}},
                                                         {{corner_, corner_}, {right, bottom}}}};
  for (const auto& [from, to] : places) {
    QSGImageNode* const piece = window.createImageNode();
    piece->setTexture(corners->texture());
    piece->setSourceRect(QRect(from, QSize(corner_, corner_)));
    piece->setFiltering(QSGTexture::Linear);
    piece->setRect(QRectF(QPointF(to) / pixelsPerUnit, QSizeF(corner_, corner_) / pixelsPerUnit));
    corners->appendChildNode(piece);
  }
  return corners;
}

}  // namespace PZ
