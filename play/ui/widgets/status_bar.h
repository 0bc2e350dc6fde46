#pragma once

#include <string_view>

#include "app/core/ui_component.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/label.h"

namespace PZ {

class PZPlayerCurrency;

// The player's nickname, with a button to change it while they hold a token for that. A tap on the
// name does the same, or says when the next token comes.
class PZUIStatusBar : public PZUIComponent {
  Q_OBJECT

 public:
  PZ_REF(Label, nicknameTmpText)
  PZ_REF(Button, changeNicknameButton)
  PZ_REF(Button, nicknameButton)

  void SetNicknameText(std::string_view nickname) { SetText(nicknameTmpText, nickname); }
  void SetChangeNicknameButton();

 protected:
  void OnCreate() override;
  void OnActivate() override;

 private:
  static void OnClickChangeNicknameButton();
  void OnClickNicknameButton();
  void OnTokenAmountChanged(int /*oldAmount*/, int /*newAmount*/) { SetChangeNicknameButton(); }
  void OnNicknameChanged(std::string_view newNickname) { SetNicknameText(newNickname); }

  PZPlayerCurrency* playerTokens_ = nullptr;
};

}  // namespace PZ
