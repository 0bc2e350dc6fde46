#pragma once

#include "platform/engine/widgets/raster_item.h"

namespace PZ {

// A rounded rectangle. The software renderer gives a Rectangle ragged corners under any scale.
//
// The painter draws only a pattern: the four corners, and one row and one column of the edges
// between them, which plates of one look share. The edges are laid out from it, pixel for pixel as
// one image of the whole plate would show them, around a middle of the colour alone. So a popup of
// many plates comes up without a whole image drawn for each, and what lies under a middle that is
// opaque is not drawn at all.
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
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

 private:
  QColor color_{Qt::white};
  qreal radius_ = 0;
  QColor borderColor_{Qt::white};
  qreal borderWidth_ = 0;
  // The pixels of each corner across and down in the last pattern; empty for a plate of one image.
  QSize corner_;
};

}  // namespace PZ
