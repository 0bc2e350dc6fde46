#pragma once

#include <string_view>

#include "app/core/ui_component.h"
#include "platform/engine/widgets/button.h"
#include "play/ui/widgets/toolkit/text.h"

namespace PZ {

// The sandbox's view: the map's title, and the buttons that lead away from it.
class PZUISandboxScene : public PZUIScene {
  Q_OBJECT

 public:
  PZ_REF(PZUIText, mapTitleText)
  PZ_REF(Button, nextButton)
  PZ_REF(Button, previousButton)
  PZ_REF(Button, lobbyButton)

  void SetMapTitle(std::string_view title) {
    if (mapTitleText) mapTitleText->SetText(title);
  }
  // A button without an action is hidden.
  void SetNextButton(Action action) { SetActionOrHide(nextButton, std::move(action)); }
  void SetPreviousButton(Action action) { SetActionOrHide(previousButton, std::move(action)); }
  void SetLobbyButton(Action action) { SetActionOrHide(lobbyButton, std::move(action)); }
  void SetPreviousButtonInteractable(bool interactable) {
    SetInteractable(previousButton, interactable);
  }
};

}  // namespace PZ
