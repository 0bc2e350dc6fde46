#include "play/ui/popups/tiklo_level_up_popup.h"

#include "app/core/manager.h"
#include "app/game/skin_control.h"

namespace PZ {
namespace {

void ShowLevel(PZUITikloLevelUpItem* item, int level, bool isShown = true) {
  if (item && isShown) item->SetLevel(level);
  SetActive(item, isShown);
}

}  // namespace

void PZUITikloLevelUpPopup::SetTikloLevelUp(int newLevel) {
  if (tiklo) tiklo->SetTiklo(newLevel);
  Dress(myPlovikSkinController, PZManager::skin().GetEquippedSkins());
  const bool hasNext = newLevel < PZManager::tiklo().GetMaxLevel();
  ShowLevel(nextLevelUpItem, newLevel + 1, hasNext);
  ShowLevel(currentLevelUpItem, newLevel);
  ShowLevel(previousLevelUpItem, newLevel - 1);
  SetTrigger(animator, hasNext ? "LevelUp" : "MaxLevelUp");
}

void PZUITikloLevelUpPopup::OnCreate() {
  PZUIPopup::OnCreate();
  PlayAsShown(EPZEffectSound::LevelUpPopupOpen);
}

}  // namespace PZ
