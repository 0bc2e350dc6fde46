#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/ui_component.h"
#include "platform/engine/motion/animator.h"
#include "platform/engine/widgets/label.h"
#include "platform/engine/widgets/values.h"
#include "play/ui/widgets/toolkit/switcher.h"

namespace PZ {

// One pocket of the roulette.
class PZUIRouletteItem : public PZUIComponent {
  Q_OBJECT

 public:
  PZ_REF(LayoutElement, layoutElement)
  PZ_REF(Animator, animator)
  PZ_REF(Label, tmpText)
  PZ_REF(PZUISwitcher, specialSwitcher)  // The normal look, then the special one.

  float GetFlexibleSize() const { return layoutElement ? layoutElement->flexibleWidth() : 0; }
  void SetFlexibleSize(float size);
  void SetText(std::string_view markup);
  void SetSpecial(bool isSpecial);
  void SetSelected(bool isSelected) { SetBool(animator, "isSelected", isSelected); }
};

// A strip of pockets, each as wide as its chance in percent, and a handle that swings along it
// until it is stopped.
class PZUIRoulette : public PZUIComponent {
  Q_OBJECT

 public:
  using IndexAction = std::function<void(int)>;

  PZ_REF(Animator, animator)
  PZ_REF(Slider, slider)
  PZ_REFS(PZUIRouletteItem, items)   // From left to right.
  PZ_FIELD(float, travelSeconds, 1)  // From one end to the other.
  // The keys of a Curve from a sweep's time to the handle's place: slow at the ends, and three
  // times the even speed in the middle.
  PZ_FIELD(QVariantList, travelDistance, QVariantList{0, 0, 0, 0}, QVariantList{0.5, 0.5, 3, 3},
           QVariantList{1, 1, 0, 0})

  // An item beyond the end of a list gets no width, or no text.
  void SetFlexibleSizes(std::span<const float> sizes);
  void SetItemTexts(std::span<const std::string> texts);
  void SetSpecial(bool isSpecial);
  void SetIndexChangedAction(IndexAction action) { onIndexChanged = std::move(action); }

  // The pocket under the handle, the left one on a border; -1 where there is none.
  int GetSelectedItemIndex() const;
  void TriggerItemAnimators();

  void Move() { RestartRoutine(moveRoutine_, DoMove()); }
  // The handle stays where the player last saw it.
  void Stop() { shouldStop = true; }

  bool shouldStop = true;
  IndexAction onIndexChanged;

 private:
  void PrecalculateCumulativeSizes();
  Routine DoMove();

  std::vector<float> cumulativeSizes_;
  RoutineHandle moveRoutine_;
};

}  // namespace PZ
