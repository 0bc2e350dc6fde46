#pragma once

#include <span>

#include "app/core/ui_component.h"
#include "app/game/currency.h"
#include "platform/engine/motion/animator.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/label.h"
#include "play/board/skins/skin_controllers.h"
#include "play/ui/widgets/progress/tiklo.h"

namespace PZ {

// The player's piece and companion, and the ways out of the lobby.
class PZUILobbyScene : public PZUIScene {
  Q_OBJECT

 public:
  PZ_REF(PZPlovikSkinController, plovikSkinController)
  PZ_REF(PZPlovikSkinController, plovikSkinButtonSkinController)  // The player on the skin button.
  PZ_REF(Label, playerCurrenciesTmpText)
  PZ_REF(PZUITiklo, tiklo)
  PZ_REF(PZUITikloLevelCollection, tikloLevelCollection)
  PZ_REF(Animator, plovikSkinButtonRectAnimator)
  PZ_REF(Button, playButton)
  PZ_REF(Button, sandboxButton)
  PZ_REF(Button, plovikSkinButton)
  PZ_REF(Button, optionButton)

  void SetEquippedSkins(std::span<const PZSkin> skins);
  // A line for each holding, such as "COIN#1: 100/99999(597s)".
  void SetPlayerCurrenciesText(std::span<const PZPlayerCurrency* const> currencies);
  void SetTiklo(int level);
  void SetTikloLevelCollection(int level);
  void SetPlovikSkinButtonRectAnimator(bool isEmphasized) {
    SetBool(plovikSkinButtonRectAnimator, "isEmphasized", isEmphasized);
  }

  // Without an action a button stays, but is not interactable.
  void SetPlayButton(Action action) { SetActionOrDisable(playButton, std::move(action)); }
  void SetSandboxButton(Action action) { SetActionOrDisable(sandboxButton, std::move(action)); }
  void SetPlovikSkinButton(Action action) {
    SetActionOrDisable(plovikSkinButton, std::move(action));
  }
  void SetOptionButton(Action action) { SetActionOrDisable(optionButton, std::move(action)); }
};

}  // namespace PZ
