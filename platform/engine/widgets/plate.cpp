#include "platform/engine/widgets/plate.h"

#include <QCache>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace PZ {
namespace {

// A pattern is a few kilobytes; this holds some hundreds of them.
constexpr qsizetype kCacheBytes = 2 << 20;

// A row of the plate from a row of its pattern: the pattern's middle pixel along the middle.
void Widen(const QImage& pattern, int patternRow, QImage& to, int row, int corner) {
  const auto* const from = reinterpret_cast<const QRgb*>(pattern.constScanLine(patternRow));
  auto* const pixels = reinterpret_cast<QRgb*>(to.scanLine(row));
  const int width = to.width();
  std::copy_n(from, corner, pixels);
  std::fill(pixels + corner, pixels + width - corner, from[corner]);
  std::copy_n(from + corner + 1, corner, pixels + width - corner);
}

QRectF InUnits(const QRect& pixels, qreal pixelsPerUnit) {
  return {QPointF(pixels.topLeft()) / pixelsPerUnit, QSizeF(pixels.size()) / pixelsPerUnit};
}

// A plate of one image, or of its four edges, each drawn pixel for pixel as the whole image would
// be, around a middle of the colour alone. Owns the images that its children draw.
class PlateNode : public QSGNode {
 public:
  PlateNode(QQuickWindow& window, const QImage& image, QSize pixels, QSize corner,
            const QColor& color, qreal pixelsPerUnit)
      : window_(window), pixelsPerUnit_(pixelsPerUnit) {
    if (corner.isEmpty()) {
      AddPart(Texture(image), image.rect(), image.rect());
      return;
    }
    const int across = corner.width();
    const int down = corner.height();
    const int middle = pixels.height() - 2 * down;

    QImage rows(pixels.width(), 2 * down, QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < down; ++row) {
      Widen(image, row, rows, row, across);
      Widen(image, down + 1 + row, rows, down + row, across);
    }
    QImage sides(2 * across, middle, QImage::Format_ARGB32_Premultiplied);
    const auto* const side = reinterpret_cast<const QRgb*>(image.constScanLine(down));
    for (int row = 0; row < middle; ++row) {
      auto* const to = reinterpret_cast<QRgb*>(sides.scanLine(row));
      std::copy_n(side, across, to);
      std::copy_n(side + across + 1, across, to + across);
    }

    if (color.alpha() > 0) {
      // A pixel more on each side, under the edges: where the painter rounds two edges apart, the
      // colour shows between them rather than what lies beneath.
      QSGRectangleNode* const fill = window.createRectangleNode();
      fill->setRect(InUnits(
          QRect(across - 1, down - 1, pixels.width() - 2 * across + 2, middle + 2), pixelsPerUnit));
      fill->setColor(color);
      appendChildNode(fill);
    }
    QSGTexture* const edges = Texture(rows);
    AddPart(edges, QRect(0, 0, pixels.width(), down), QRect(0, 0, pixels.width(), down));
    AddPart(edges, QRect(0, down, pixels.width(), down),
            QRect(0, pixels.height() - down, pixels.width(), down));
    QSGTexture* const columns = Texture(sides);
    AddPart(columns, QRect(0, 0, across, middle), QRect(0, down, across, middle));
    AddPart(columns, QRect(across, 0, across, middle),
            QRect(pixels.width() - across, down, across, middle));
  }
  // The parts go before the textures that they draw.
  ~PlateNode() override {
    while (QSGNode* const part = firstChild()) delete part;
  }

 private:
  QSGTexture* Texture(const QImage& image) {
    return textures_.emplace_back(window_.createTextureFromImage(image)).get();
  }

  void AddPart(QSGTexture* texture, const QRect& source, const QRect& target) {
    QSGImageNode* const part = window_.createImageNode();
    part->setTexture(texture);
    part->setOwnsTexture(false);
    part->setSourceRect(source);
    part->setRect(InUnits(target, pixelsPerUnit_));
    part->setFiltering(QSGTexture::Linear);
    appendChildNode(part);
  }

  QQuickWindow& window_;
  qreal pixelsPerUnit_;
  std::vector<std::unique_ptr<QSGTexture>> textures_;
};

}  // namespace

Plate::Plate(QQuickItem* parent) : RasterItem(parent) {
  for (const auto changed : {&Plate::colorChanged, &Plate::radiusChanged, &Plate::borderChanged}) {
    connect(this, changed, this, &Plate::Invalidate);
  }
}

QImage Plate::Render(QSize pixels) {
  const qreal across = pixels.width() / width();
  const qreal down = pixels.height() / height();
  const qreal inset = borderWidth_ / 2;
  const qreal radius = std::max(std::min({radius_, width() / 2, height() / 2}) - inset, 0.0);
  // A corner holds all of the curve and of the border's width, and a pixel to spare: past it, each
  // edge is the same all along, and the middle is the colour. The middle's fill reaches under the
  // edges, which a colour that is seen through would show; such a plate is one image.
  const qreal curve = std::max(radius + inset, borderWidth_);
  const auto cornerOf = [curve](qreal perUnit, int whole) {
    const int corner = static_cast<int>(std::ceil(curve * perUnit)) + 1;
    return 2 * corner + 1 < whole ? corner : 0;
  };
  corner_ = QSize(cornerOf(across, pixels.width()), cornerOf(down, pixels.height()));
  if (corner_.isEmpty() || (color_.alpha() != 0 && color_.alpha() != 255)) corner_ = QSize();
  const QSize size = corner_.isEmpty() ? pixels : corner_ * 2 + QSize(1, 1);

  static QCache<QString, QImage> cache(kCacheBytes);
  const QString key =
      QString::asprintf("%dx%d %a %a %a %a %08x %08x", size.width(), size.height(), across, down,
                        radius, borderWidth_, color_.rgba(), borderColor_.rgba());
  if (const QImage* const cached = cache.object(key)) return *cached;

  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(across, down);
  painter.setBrush(color_);
  painter.setPen(borderWidth_ > 0 ? QPen(borderColor_, borderWidth_) : QPen(Qt::NoPen));
  const QRectF shape(0, 0, size.width() / across, size.height() / down);
  painter.drawRoundedRect(shape.adjusted(inset, inset, -inset, -inset), radius, radius);
  painter.end();
  if (!corner_.isEmpty()) cache.insert(key, new QImage(image), image.sizeInBytes());
  return image;
}

QSGNode* Plate::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  auto* node = static_cast<PlateNode*>(old);
  if (TakeNewImage() || image().isNull()) delete std::exchange(node, nullptr);
  if (image().isNull()) return nullptr;
  if (!node) node = new PlateNode(*window(), image(), pixels(), corner_, color_, PixelsPerUnit());
  return node;
}

}  // namespace PZ
