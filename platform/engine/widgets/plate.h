#pragma once

#include "platform/engine/widgets/raster_item.h"

namespace PZ {

// A rounded rectangle. The software renderer gives a Rectangle ragged corners under any scale.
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

 private:
  QColor color_{Qt::white};
  qreal radius_ = 0;
  QColor borderColor_{Qt::white};
  qreal borderWidth_ = 0;
};

}  // namespace PZ
