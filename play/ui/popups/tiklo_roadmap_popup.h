#pragma once

#include "app/core/ui_popup.h"
#include "platform/engine/widgets/scroll_view.h"
#include "play/ui/widgets/progress/tiklo.h"

namespace PZ {

// Lists what every level of the companion brings.
class PZUITikloLevelUpRoadmapPopup : public PZUIPopup {
  Q_OBJECT

 public:
  PZ_REF(ScrollView, scrollRect)
  PZ_REFS(PZUITikloLevelUpItem, levelUpItems)  // From level 1, as the content's children are.

  static void OpenAtCurrentLevel();
  void ScrollToCurrentLevelItem();

 protected:
  void OnCreate() override;

 private:
  Routine DoScrollTo(int childIndex);
};

}  // namespace PZ
