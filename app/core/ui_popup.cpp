/*
 * Takes a popup from OnCreate, which notes it with Input and readies its sound, through its button
 * clicks to Close, which runs the close action and destroys it. The confirm popup adds a button
 * whose action runs before that same Close.
 */
#include "app/core/ui_popup.h"

#include "app/core/content/sound_control.h"
#include "app/core/manager.h"
#include "base/text.h"
#include "platform/engine/window/input.h"

namespace PZ {
namespace {

// By value, since an action may replace itself.
void Invoke(PopupAction action, PZUIPopup& popup) {
  if (action) Log::Guard("a popup's action", [&] { action(popup); });
}

}  // namespace

void PZUIPopup::SetHeaderText(std::string_view header) {
  SetText(headerTmpText, header);
  SetActive(headerRect, !IsBlank(header));
}

void PZUIPopup::Close() {
  if (!closable || isClosed_) return;
  // Set before the action runs, so that an action calling Close again returns at the check above
  // instead of recursing.
  isClosed_ = true;
  Input::Get().NoteClosedPopup();
  Invoke(std::move(closeAction), *this);
  Destroy(this);
}

void PZUIPopup::OnCreate() {
  createdTime = std::chrono::steady_clock::now();
  Input::Get().NoteOpenedPopup();
  curtain_ = GetComponentInChildren<Curtain>(this);
  PlayAsShown(EPZEffectSound::PopupOpen);
}

void PZUIPopup::PlayAsShown(EPZEffectSound effect) {
  // With no curtain, or one already up, there is nothing to wait for.
  if (!curtain_ || curtain_->up()) return PZManager::sound().PlayEffect(effect);
  curtain_->DoAhead([effect] { PZManager::sound().PrepareEffect(effect); });
  connect(curtain_, &Curtain::upChanged, this, [effect] { PZManager::sound().PlayEffect(effect); });
}

void PZUIPopup::OnActivate() {
  for (Button* button : closeButtons) {
    AddClickWhileActive(button, this, &PZUIPopup::OnClickCloseButton);
  }
}

void PZUIConfirmPopup::OnClickConfirmButton() {
  Invoke(confirmAction, *this);
  // Close reads closable only now, so a confirm action that clears it keeps the popup open.
  Close();
}

void PZUIConfirmPopup::OnActivate() {
  PZUIPopup::OnActivate();
  AddClickWhileActive(confirmButton, this, &PZUIConfirmPopup::OnClickConfirmButton);
}

}  // namespace PZ
