/*
 * Fills a list with one item per level, highlights the current one and scrolls it towards the
 * middle of the view. The items are filled once, on creation, while the scrolling can be asked for
 * again.
 */
#include "play/ui/popups/tiklo_roadmap_popup.h"

#include <algorithm>

#include "app/core/manager.h"
#include "app/core/popup_control.h"
#include "app/game/tiklo_control.h"

namespace PZ {

void PZUITikloLevelUpRoadmapPopup::OpenAtCurrentLevel() {
  auto* const roadmap =
      PZManager::popup().Open<PZUITikloLevelUpRoadmapPopup>(EPZPopupType::TikloLevelUpRoadmap);
  if (roadmap) roadmap->ScrollToCurrentLevelItem();
}

void PZUITikloLevelUpRoadmapPopup::ScrollToCurrentLevelItem() {
  // Levels count from 1 and the content's children from 0.
  StartRoutine(DoScrollTo(PZManager::tiklo().level() - 1));
}

void PZUITikloLevelUpRoadmapPopup::OnCreate() {
  PZUIPopup::OnCreate();
  const int maxLevel = PZManager::tiklo().GetMaxLevel();
  int level = 0;
  for (PZUITikloLevelUpItem* item : levelUpItems) {
    // A missing item still uses up its level, so those after it keep theirs. Items beyond the
    // highest level are hidden.
    ++level;
    if (item && level <= maxLevel) {
      item->SetLevel(level);
      item->SetHighlight(level == PZManager::tiklo().level());
    }
    SetActive(item, level <= maxLevel);
  }
}

Routine PZUITikloLevelUpRoadmapPopup::DoScrollTo(int childIndex) {
  if (!scrollRect || !scrollRect->content || !scrollRect->viewport) co_return;
  const QList<QQuickItem*> children = scrollRect->content->childItems();
  // An index outside the children leaves the scroll position as it is.
  if (childIndex < 0 || childIndex >= children.size()) co_return;

  qreal total = 0;
  qreal middle = 0;
  for (int i = 0; i < children.size(); ++i) {
    if (i == childIndex) middle = total + children[i]->height() / 2;
    total += children[i]->height();
  }
  const qreal view = scrollRect->viewport->height();
  // Centres the child and clamps at both ends. With five children of 100 in a view of 200, child 2
  // has its middle at 250, giving (250 - 100) / (500 - 200) = 0.5, while child 0 gives a negative
  // value and stays at 0. The lower bound of 1 avoids a division by zero when the content just
  // fits.
  const auto position =
      static_cast<float>(std::clamp((middle - view / 2) / std::max(total - view, 1.0), 0.0, 1.0));

  if (scrollRect->horizontal) {
    scrollRect->SetHorizontalNormalizedPosition(position);
  } else if (scrollRect->vertical) {
    scrollRect->SetVerticalNormalizedPosition(position);
  }
}

}  // namespace PZ
