#pragma once

#include <QPointer>
#include <QQuickItem>
#include <vector>

namespace PZ {

// Placed in an item, has it fade as one picture. Each item is faded by itself, so that what lies
// under another would show through it, as the edge of a button through its face; so while the item
// is not opaque, it and all that lies in it are drawn together into one image, as large as it
// stands on the screen, and that image is faded. What lies outside the item's rectangle is left
// out of the image, so the rectangle holds all that shows of it.
class FadeAsOne : public QQuickItem {
  Q_OBJECT

 public:
  explicit FadeAsOne(QQuickItem* parent = nullptr);

  // Whether the item is drawn into one image now.
  bool IsDrawnAsOne() const;

 protected:
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  void Follow(QQuickItem* target);
  void FollowWindow(QQuickWindow* window);
  void Update();

  QPointer<QQuickItem> target_;
  std::vector<QMetaObject::Connection> connections_;
  std::vector<QMetaObject::Connection> windowConnections_;
};

}  // namespace PZ
