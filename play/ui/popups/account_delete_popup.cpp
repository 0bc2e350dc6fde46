#include "play/ui/popups/account_delete_popup.h"

#include "app/core/content/localization_control.h"
#include "app/core/manager.h"
#include "app/core/popup_control.h"
#include "app/online/account_control.h"

namespace PZ {

bool PZUIAccountDeletePopup::IsCheckTextMatch() const {
  return inputField && inputField->text() == PZManager::account().nickname;
}

void PZUIAccountDeletePopup::OnActivate() {
  PZUIPopup::OnActivate();
  SetText(nicknameTmpText, PZManager::account().nickname);
  if (inputField) {
    SubscribeWhileActive(inputField->onValueChanged,
                         &PZUIAccountDeletePopup::OnInputFieldValueChanged);
  }
  AddClickWhileActive(deleteButton, this, &PZUIAccountDeletePopup::OnClickDeleteButton);
  SetInteractable(deleteButton, false);
}

void PZUIAccountDeletePopup::OnDeactivate() {
  PZUIPopup::OnDeactivate();
  SetInteractable(deleteButton, false);
}

void PZUIAccountDeletePopup::OnInputFieldValueChanged(std::string_view /*text*/) {
  SetInteractable(deleteButton, IsCheckTextMatch());
}

void PZUIAccountDeletePopup::OnClickDeleteButton() {
  if (!IsCheckTextMatch()) return;
  auto* const popup = PZManager::popup().Open<PZUIConfirmPopup>(EPZPopupType::Confirm);
  if (!popup) return;
  popup->SetHeaderText("");
  popup->SetBodyText(PZManager::l10n().Localize("DeleteConfirmPopupContent"));
  popup->SetConfirmAction([](PZUIPopup&) { PZManager::account().DeleteAccount(); });
}

}  // namespace PZ
