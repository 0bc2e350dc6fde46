/*
 * Draws the companion, the player's avatar and the neighbouring levels, then triggers the
 * animation. ShowTikloLevel can be called ahead to draw the popup, and SetTikloLevelUp then finds
 * nothing to redraw and only starts the animation.
 */
#include "play/ui/popups/tiklo_level_up_popup.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "app/core/manager.h"
#include "app/game/skin_control.h"

namespace PZ {
namespace {

bool HasNextLevel(int level) { return level < PZManager::tiklo().GetMaxLevel(); }

void ShowLevel(PZUITikloLevelUpItem* item, int level, bool isShown = true) {
  if (item && isShown) item->SetLevel(level);
  SetActive(item, isShown);
}

}  // namespace

void PZUITikloLevelUpPopup::SetTikloLevelUp(int newLevel) {
  ShowTikloLevel(newLevel);
  // With a highest level of 10, reaching 9 triggers "LevelUp" and reaching 10 "MaxLevelUp".
  SetTrigger(animator, HasNextLevel(newLevel) ? "LevelUp" : "MaxLevelUp");
}

void PZUITikloLevelUpPopup::ShowTikloLevel(int level) {
  const std::vector<PZSkin> skins = PZManager::skin().GetEquippedSkins();
  Shown now{level, {}};
  std::ranges::transform(skins, std::back_inserter(now.skinTemplateIds), &PZSkin::templateId);
  // The exchange stores a copy and returns what was shown before. At first that is empty and
  // equals nothing, so the first call draws.
  if (std::exchange(shown_, now) == now) return;

  if (tiklo) tiklo->SetTiklo(level);
  Dress(myPlovikSkinController, skins);
  // At the highest level this item is hidden and is not given a level beyond it.
  ShowLevel(nextLevelUpItem, level + 1, HasNextLevel(level));
  ShowLevel(currentLevelUpItem, level);
  ShowLevel(previousLevelUpItem, level - 1);
}

void PZUITikloLevelUpPopup::OnCreate() {
  PZUIPopup::OnCreate();
  PlayAsShown(EPZEffectSound::LevelUpPopupOpen);
}

}  // namespace PZ
