#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/core/ui_popup.h"
#include "base/named_enum.h"
#include "platform/engine/widgets/values.h"
#include "protocol/messages/enums.h"

namespace PZ {

// A member's name is also the key of its message. The player's own nickname is in use too, but
// saying so would have them look for whoever took it.
PZ_ENUM(EPZNicknameCheckResult, NeedToCheckNickname, AvailableNickname, RestrictedNickname,
        NicknameRuleViolation, PlayerNicknameInUse, NicknameIsYours)

// Changes the nickname to one that the back end has found available, for a token.
class PZUINicknameChangePopup : public PZUIPopup {
  Q_OBJECT

 public:
  // Also all that the field takes.
  static constexpr int kMaxNicknameLength = 16;

  PZ_REF(InputField, inputField)
  PZ_REF(Button, checkButton)
  PZ_REF(Button, changeButton)
  PZ_REF(Label, checkResultTmpText)

  // Only an available nickname enables the change button.
  void SetCheckResultText(EPZNicknameCheckResult result);
  void SetCheckResultText(Plovik::ResultTypes result);

  // Whether it is the player's own.
  static bool IsAlreadyInUse(std::string_view text);
  static bool IsRegexMatch(std::string_view text);

 protected:
  void OnCreate() override;

 private:
  // What has been typed, unless a local rule refuses it, which is then shown.
  std::optional<std::string> ReadNickname();
  void OnChangedInputButtonValue(std::string_view text);
  void OnClickCheckButton();
  void OnClickChangeButton();
  void ChangeNickname(const std::string& nickname);
};

}  // namespace PZ
