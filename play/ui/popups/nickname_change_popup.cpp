/*
 * Lets the player check a nickname with the back end and then change to it. Text is first tested
 * locally by ReadNickname, for the check and the change alike. SetCheckResultText ties the message
 * to the change button, so that only an available nickname turns it on, and any edit turns it off
 * again.
 */
#include "play/ui/popups/nickname_change_popup.h"

#include <QRegularExpression>

#include "app/core/content/localization_control.h"
#include "app/core/manager.h"
#include "app/core/popup_control.h"
#include "app/game/holdings.h"
#include "app/online/account_control.h"
#include "app/online/network_control.h"
#include "app/online/services/player_management_service.h"
#include "protocol/schema/ShopService.pb.h"

namespace PZ {

using enum EPZNicknameCheckResult;

void PZUINicknameChangePopup::SetCheckResultText(EPZNicknameCheckResult result) {
  // The enumerator's name is the localization key, so renaming one needs the matching text renamed
  // too.
  SetRichText(checkResultTmpText, PZManager::l10n().Localize(EnumName(result)));
  SetActive(checkResultTmpText, true);
  SetInteractable(changeButton, result == AvailableNickname);
}

void PZUINicknameChangePopup::SetCheckResultText(Plovik::ResultTypes result) {
  switch (result) {
    case Plovik::RESULT_TYPES_SUCCEEDED:
      return SetCheckResultText(AvailableNickname);
    case Plovik::RESULT_TYPES_RESTRICTED_NICKNAME:
      return SetCheckResultText(RestrictedNickname);
    case Plovik::RESULT_TYPES_RULE_VIOLATION:
      return SetCheckResultText(NicknameRuleViolation);
    case Plovik::RESULT_TYPES_PLAYER_NICKNAME_IN_USE:
      return SetCheckResultText(PlayerNicknameInUse);
    // Any other result, including the NO_RESULT of a failed request, asks the player to check
    // again.
    default:
      return SetCheckResultText(NeedToCheckNickname);
  }
}

// Compares with the player's own nickname only; names of others are for the back end to find.
bool PZUINicknameChangePopup::IsAlreadyInUse(std::string_view text) {
  return text == PZManager::account().nickname;
}

bool PZUINicknameChangePopup::IsRegexMatch(std::string_view text) {
  // The maximum length fills %1. An empty text fails, as does "ab_1" for its underscore.
  static const QRegularExpression rule(QRegularExpression::anchoredPattern(
      QStringLiteral("^[a-zA-Z0-9]{1,%1}$").arg(kMaxNicknameLength)));
  return rule.match(QString::fromUtf8(text)).hasMatch();
}

void PZUINicknameChangePopup::OnCreate() {
  PZUIPopup::OnCreate();
  if (inputField) {
    inputField->SetMaxLength(kMaxNicknameLength);
    inputField->onValueChanged.Subscribe(this, &PZUINicknameChangePopup::OnChangedInputButtonValue);
  }
  AddClick(checkButton, this, &PZUINicknameChangePopup::OnClickCheckButton);
  AddClick(changeButton, this, &PZUINicknameChangePopup::OnClickChangeButton);
  SetCheckResultText(NeedToCheckNickname);
}

// Gives the text only if it passes the local tests; otherwise the reason is already on screen when
// it returns nothing.
std::optional<std::string> PZUINicknameChangePopup::ReadNickname() {
  if (!inputField) return std::nullopt;
  std::string text = inputField->text();
  if (IsAlreadyInUse(text)) {
    SetCheckResultText(NicknameIsYours);
  } else if (!IsRegexMatch(text)) {
    SetCheckResultText(NicknameRuleViolation);
  } else {
    return text;
  }
  return std::nullopt;
}

void PZUINicknameChangePopup::OnChangedInputButtonValue(std::string_view /*text*/) {
  SetCheckResultText(NeedToCheckNickname);
}

void PZUINicknameChangePopup::OnClickCheckButton() {
  const std::optional<std::string> nickname = ReadNickname();
  if (!nickname) return;

  // Shared by the reply and the failure, so the check button comes back on in both cases. The
  // input field exists here, since ReadNickname returned a text.
  const auto finish = [this, nickname](Plovik::ResultTypes result) {
    SetInteractable(checkButton, true);
    // The answer says nothing about a text that has been typed since.
    if (inputField->text() == nickname) SetCheckResultText(result);
  };
  SetInteractable(checkButton, false);
  PZManager::network().playerManagementService()->IsPlayerNicknameAvailable(
      *nickname, WhileAlive(this, [finish](const auto& reply) { finish(reply.result()); }),
      WhileAlive(this, [finish] { finish(Plovik::RESULT_TYPES_NO_RESULT); }));
}

void PZUINicknameChangePopup::OnClickChangeButton() {
  const std::optional<std::string> nickname = ReadNickname();
  if (!nickname) return;
  auto* const popup = PZManager::popup().Open<PZUIConfirmPopup>(EPZPopupType::Confirm);
  if (!popup) return;
  popup->SetHeaderText(PZManager::l10n().Localize("NicknameConfirmPopupTitle"));
  popup->SetBodyText(PZManager::l10n().Localize("NicknameConfirmText", {*nickname}));
  // Keeps a copy of the nickname, so what is sent is the one shown in the confirmation.
  popup->SetConfirmAction(
      WhileAlive(this, [this, nickname](PZUIPopup&) { ChangeNickname(*nickname); }));
}

void PZUINicknameChangePopup::ChangeNickname(const std::string& nickname) {
  // The token is spent even if the player closes the popup before the reply.
  const auto onReply = [popup = QPointer(this)](const Plovik::ChangePlayerNicknameRep& reply) {
    if (reply.result() == Plovik::RESULT_TYPES_SUCCEEDED) {
      PZHoldings::ApplyChanged(reply);
      if (popup) popup->Close();
    } else if (popup) {
      // The result is never SUCCEEDED here, so the change button goes off until another check
      // passes.
      popup->SetCheckResultText(reply.result());
    }
  };
  PZManager::account().ChangeNickname(nickname, onReply);
}

}  // namespace PZ
