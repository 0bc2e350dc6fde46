#pragma once

#include <QCache>

#include "platform/engine/widgets/raster_item.h"

namespace PZ {

// An SVG file, as large as fits this item, in its middle.
class Picture : public RasterItem {
  Q_OBJECT
  // The file's path under assets/art/ without ".svg", such as "icons/home"; empty for none.
  Q_PROPERTY(QString source READ source WRITE SetSource NOTIFY sourceChanged)
  // When set, the whole shape is filled with this colour.
  Q_PROPERTY(QColor tint MEMBER tint_ NOTIFY tintChanged)

 public:
  explicit Picture(QQuickItem* parent = nullptr);

  const QString& source() const { return source_; }
  void SetSource(const QString& source);

  // The size of the file's own drawing, in its units; empty, with the fault in the log, for a file
  // that cannot be read.
  static QSizeF NaturalSize(const QString& source);

 Q_SIGNALS:
  void sourceChanged();
  void tintChanged();

 protected:
  QImage Render(QSize pixels) override;
  bool HasImageFor(QSize pixels) const override;
  // From what its file took the last time, when it has been drawn.
  std::chrono::nanoseconds ExpectedDrawing(QSize pixels) const override;

 private:
  // The images drawn lately, by file, size and tint, shared by every picture.
  static QCache<QString, QImage>& Cache();
  QString CacheKey(QSize pixels) const;

  QString source_;
  QColor tint_;
};

inline void SetSource(Picture* picture, const QString& source) {
  if (picture) picture->SetSource(source);
}

}  // namespace PZ
