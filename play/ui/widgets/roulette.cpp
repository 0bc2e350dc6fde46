/*
 * Swings a handle over a strip of pockets and tells which one it is on. SetFlexibleSizes sets the
 * widths and derives the running sums from them, and GetSelectedItemIndex looks the handle up in
 * those sums, so the sizes have to be set before a move can find a pocket. DoMove reports each
 * change of pocket until it is stopped, then marks the one selected.
 */
#include "play/ui/widgets/roulette.h"

#include <algorithm>
#include <utility>

#include "platform/engine/motion/tween.h"

namespace PZ {

void PZUIRouletteItem::SetFlexibleSize(float size) {
  if (layoutElement) layoutElement->SetFlexibleWidth(size);
}

void PZUIRouletteItem::SetText(std::string_view markup) {
  SetRichText(tmpText, markup);
  SetActive(tmpText, true);
}

void PZUIRouletteItem::SetSpecial(bool isSpecial) {
  if (specialSwitcher) specialSwitcher->SetActiveIndex(isSpecial ? 1 : 0);
}

void PZUIRoulette::SetFlexibleSizes(std::span<const float> sizes) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i]) items[i]->SetFlexibleSize(i < sizes.size() ? sizes[i] : 0);
  }
  // The sums are read back from the items, so this has to follow the new widths.
  PrecalculateCumulativeSizes();
}

void PZUIRoulette::SetItemTexts(std::span<const std::string> texts) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i]) items[i]->SetText(i < texts.size() ? texts[i] : "");
  }
}

void PZUIRoulette::SetSpecial(bool isSpecial) {
  for (PZUIRouletteItem* item : Present(items)) item->SetSpecial(isSpecial);
  SetBool(animator, "isSpecial", isSpecial);
}

int PZUIRoulette::GetSelectedItemIndex() const {
  if (!slider) return -1;
  // Widths of 20, 30 and 50 give sums of 20, 50 and 100. A handle at 0.35 looks for 35 and finds
  // 50, which is index 1; at 0.5 it is still index 1.
  const auto pocket = std::ranges::lower_bound(cumulativeSizes_, slider->value() * 100);
  return pocket == cumulativeSizes_.end() ? -1
                                          : static_cast<int>(pocket - cumulativeSizes_.begin());
}

void PZUIRoulette::TriggerItemAnimators() {
  const int index = GetSelectedItemIndex();
  if (index >= 0 && items[index]) items[index]->SetSelected(true);
}

void PZUIRoulette::PrecalculateCumulativeSizes() {
  cumulativeSizes_.clear();
  float sum = 0;
  for (const PZUIRouletteItem* item : items) {
    // A missing item adds no width but still gets an entry, which keeps the indices of the sums
    // equal to those of `items`.
    if (item) sum += item->GetFlexibleSize();
    cumulativeSizes_.push_back(sum);
  }
}

Routine PZUIRoulette::DoMove() {
  if (!slider) co_return;
  const Curve distance = Curve::FromTemplate(travelDistance);
  int announcedIndex = -1;
  float time = 0;
  float direction = 1;

  for (shouldStop = false; !shouldStop;) {
    slider->SetValue(distance.Evaluate(time));
    const int index = GetSelectedItemIndex();
    // The exchange stores the new index and returns the old one, so the action runs only on a
    // change. Starting from -1 makes the first pocket count as one.
    if (std::exchange(announcedIndex, index) != index && onIndexChanged) onIndexChanged(index);
    co_await NextFrame();

    time += direction * Time::Delta() / travelSeconds;
    // Beyond an end the sweep turns round and is set back onto that end: 1.03 becomes 1, and the
    // next frame counts down from there.
    if (time < 0 || time > 1) direction = -direction;
    time = std::clamp(time, 0.0F, 1.0F);
  }
  // The slider has not moved since the last frame shown, so the pocket marked is the one the
  // handle was seen on.
  TriggerItemAnimators();
}

}  // namespace PZ
