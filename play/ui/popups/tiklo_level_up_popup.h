#pragma once

#include <optional>
#include <vector>

#include "app/core/ui_popup.h"
#include "app/game/tiklo_control.h"
#include "play/board/skins/skin_controllers.h"
#include "play/ui/widgets/progress/tiklo.h"

namespace PZ {

// Presents the companion at its new level, and what that level and its neighbours bring.
class PZUITikloLevelUpPopup : public PZUIPopup, public PZTikloLevelUpView {
  Q_OBJECT

 public:
  PZ_REF(PZUITiklo, tiklo)
  PZ_REF(PZPlovikSkinController, myPlovikSkinController)
  PZ_REF(PZUITikloLevelUpItem, nextLevelUpItem)
  PZ_REF(PZUITikloLevelUpItem, currentLevelUpItem)
  PZ_REF(PZUITikloLevelUpItem, previousLevelUpItem)
  PZ_REF(Animator, animator)

  void SetTikloLevelUp(int newLevel) override;
  // Showing again what is shown, the same level in the same skins, does nothing: what was drawn
  // ahead stays.
  void ShowTikloLevel(int level) override;

 protected:
  void OnCreate() override;

 private:
  struct Shown {
    int level = 0;
    std::vector<int> skinTemplateIds;
    bool operator==(const Shown&) const = default;
  };
  std::optional<Shown> shown_;
};

}  // namespace PZ
