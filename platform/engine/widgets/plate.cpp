#include "platform/engine/widgets/plate.h"

#include <QPainter>
#include <algorithm>

namespace PZ {

Plate::Plate(QQuickItem* parent) : RasterItem(parent) {
  for (const auto changed : {&Plate::colorChanged, &Plate::radiusChanged, &Plate::borderChanged}) {
    connect(this, changed, this, &Plate::Invalidate);
  }
}

QImage Plate::Render(QSize pixels) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);

  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(pixels.width() / width(), pixels.height() / height());
  painter.setBrush(color_);
  painter.setPen(borderWidth_ > 0 ? QPen(borderColor_, borderWidth_) : QPen(Qt::NoPen));

  const qreal inset = borderWidth_ / 2;
  const qreal radius = std::max(std::min({radius_, width() / 2, height() / 2}) - inset, 0.0);
  painter.drawRoundedRect(boundingRect().adjusted(inset, inset, -inset, -inset), radius, radius);
  return image;
}

}  // namespace PZ
