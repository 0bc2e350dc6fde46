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
  // A button without an action is hidden. Neither takes a burst of taps that began on the screen
  // before, such as the lobby's sandbox button, which stands where the next button does.
  void SetNextButton(Action action) {
    if (nextButton) nextButton->onlyRunsOfItsScreen = true;
    SetActionOrHide(nextButton, std::move(action));
  }
  void SetPreviousButton(Action action) {
    if (previousButton) previousButton->onlyRunsOfItsScreen = true;
    SetActionOrHide(previousButton, std::move(action));
  }
  void SetLobbyButton(Action action) { SetActionOrHide(lobbyButton, std::move(action)); }
  void SetPreviousButtonInteractable(bool interactable) {
    SetInteractable(previousButton, interactable);
  }
};

}  // namespace PZ
