/*
 * Guards the deletion of an account with a typed nickname and a second popup. Each change of the
 * text decides whether the delete button works and whether the hint about capitals shows; the
 * click checks the text again before asking for confirmation.
 */
#include "play/ui/popups/account_delete_popup.h"

#include <QString>

#include "app/core/content/localization_control.h"
#include "app/core/manager.h"
#include "app/core/popup_control.h"
#include "app/online/account_control.h"

namespace PZ {

bool PZUIAccountDeletePopup::IsCheckTextMatch() const {
  return inputField && inputField->text() == PZManager::account().nickname;
}

bool PZUIAccountDeletePopup::IsCheckTextMatchButForCase() const {
  // An exact match is ruled out first, so for the nickname "Fox7" typing "fox7" gives true, but
  // "Fox7" and "fox" give false.
  if (!inputField || IsCheckTextMatch()) return false;
  const QString typed = QString::fromStdString(inputField->text());
  return typed.compare(QString::fromStdString(PZManager::account().nickname),
                       Qt::CaseInsensitive) == 0;
}

void PZUIAccountDeletePopup::OnActivate() {
  PZUIPopup::OnActivate();
  SetText(nicknameTmpText, PZManager::account().nickname);
  if (inputField) {
    SubscribeWhileActive(inputField->onValueChanged,
                         &PZUIAccountDeletePopup::OnInputFieldValueChanged);
  }
  AddClickWhileActive(deleteButton, this, &PZUIAccountDeletePopup::OnClickDeleteButton);
  // Off until a change of the text brings a match.
  SetInteractable(deleteButton, false);
  SetActive(caseMismatchTmpText, false);
}

void PZUIAccountDeletePopup::OnDeactivate() {
  PZUIPopup::OnDeactivate();
  SetInteractable(deleteButton, false);
}

void PZUIAccountDeletePopup::OnInputFieldValueChanged(std::string_view /*text*/) {
  SetInteractable(deleteButton, IsCheckTextMatch());
  SetActive(caseMismatchTmpText, IsCheckTextMatchButForCase());
}

void PZUIAccountDeletePopup::OnClickDeleteButton() {
  if (!IsCheckTextMatch()) return;
  auto* const popup = PZManager::popup().Open<PZUIConfirmPopup>(EPZPopupType::Confirm);
  if (!popup) return;
  popup->SetHeaderText("");
  popup->SetBodyText(PZManager::l10n().Localize("DeleteConfirmPopupContent"));
  // Captures nothing of this popup, so confirming does not depend on it still being open.
  popup->SetConfirmAction([](PZUIPopup&) { PZManager::account().DeleteAccount(); });
}

}  // namespace PZ
