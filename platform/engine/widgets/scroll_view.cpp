#include "platform/engine/widgets/scroll_view.h"

#include <algorithm>

namespace PZ {

void ScrollView::SetHorizontalNormalizedPosition(float position) {
  Scroll("contentX", "width", position);
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
  Scroll("contentY", "height", position);
}

void ScrollView::Scroll(const char* offset, const char* extent, float position) {
  if (!viewport || !content) return;
  content->ensurePolished();  // A Row or Column takes its size only when it is laid out.
  const qreal range = content->property(extent).toReal() - viewport->property(extent).toReal();
  viewport->setProperty(offset, std::max(range, 0.0) * position);
}

}  // namespace PZ
