#pragma once

#include <QPointer>
#include <array>

#include "platform/engine/widgets/raster_item.h"

namespace PZ {

// A rounded rectangle. The software renderer gives a Rectangle ragged corners under any scale.
//
// Under a passing scale, as a popup's card springs in, every pixel of a picture is filtered anew in
// each frame. So a large plate of one opaque colour and no border has an image of its corners
// alone, and the rest is three plain Rectangles, below its other children, which the renderer fills
// as it draws the image's edges: unsmoothed, so that they meet without a seam.
class Plate : public RasterItem {
  Q_OBJECT
  Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)
  Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY radiusChanged)
  Q_PROPERTY(QColor borderColor MEMBER borderColor_ NOTIFY borderChanged)
  Q_PROPERTY(qreal borderWidth MEMBER borderWidth_ NOTIFY borderChanged)

 public:
  explicit Plate(QQuickItem* parent = nullptr);

 Q_SIGNALS:
  void colorChanged();
  void radiusChanged();
  void borderChanged();

 protected:
  QImage Render(QSize pixels) override;
  QSGNode* MakeNode(QQuickWindow& window, const QImage& image, QSize pixels,
                    qreal pixelsPerUnit) override;

 private:
  // As drawn: no more than half the plate's width or height.
  qreal Radius() const;
  // Finds the corners for an image of that size, and lays the Rectangles between them.
  void LayOutCorners(QSize pixels);

  int corner_ = 0;  // The side of each corner, in pixels; 0 when the image is drawn whole.
  QPointer<QQuickItem> fills_;  // The Rectangles' parent.
  std::array<QPointer<QQuickItem>, 3> rectangles_;

  QColor color_{Qt::white};
  qreal radius_ = 0;
  QColor borderColor_{Qt::white};
  qreal borderWidth_ = 0;
};

}  // namespace PZ
