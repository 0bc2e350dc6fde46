#pragma once

#include "platform/engine/objects/scene_object.h"

namespace PZ {

// Scrolls a template's Flickable by shares of its range: 0 is the top or the left end, 1 the other.
class ScrollView : public QQuickItem {
  Q_OBJECT

 public:
  using QQuickItem::QQuickItem;

  PZ_REF(QQuickItem, viewport)  // The Flickable.
  PZ_REF(QQuickItem, content)   // The item in it that holds the entries.
  PZ_FIELD(bool, horizontal, false)
  PZ_FIELD(bool, vertical, true)

  void SetHorizontalNormalizedPosition(float position);
  void SetVerticalNormalizedPosition(float position);

 private:
  void Scroll(const char* offset, const char* extent, float position);
};

}  // namespace PZ
