#pragma once

#include <QImage>
#include <QQuickItem>

namespace PZ {

// An item whose scale is there to stay: what lies inside it is drawn anew for that scale. The scale
// of any other item is taken for a passing animation, which only stretches the pixels.
class Zoom : public QQuickItem {
  Q_OBJECT

 public:
  explicit Zoom(QQuickItem* parent = nullptr);
};

// An item that draws itself into an image once, at the size at which it stands on the screen.
class RasterItem : public QQuickItem {
  Q_OBJECT

 public:
  explicit RasterItem(QQuickItem* parent = nullptr);

  // Checks before the next picture whether the size on the screen has changed.
  static void RecheckSizesBelow(QQuickItem* root);

 protected:
  // The item's whole rectangle as an image of that size; a null image shows nothing.
  virtual QImage Render(QSize pixels) = 0;
  // Asks for Render before the next picture.
  void Invalidate();

  void updatePolish() override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  qreal PixelsPerUnit() const;

  QImage image_;
  QSize pixels_;
  bool stale_ = true;
  bool imageIsNew_ = false;
};

}  // namespace PZ
