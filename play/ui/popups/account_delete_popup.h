#pragma once

#include <string_view>

#include "app/core/ui_popup.h"
#include "platform/engine/widgets/values.h"

namespace PZ {

// Deletes the account once the player has typed their nickname and confirmed.
class PZUIAccountDeletePopup : public PZUIPopup {
  Q_OBJECT

 public:
  PZ_REF(InputField, inputField)
  PZ_REF(Button, deleteButton)
  PZ_REF(Label, nicknameTmpText)      // What is to be typed, since the popup covers the status bar.
  PZ_REF(Label, caseMismatchTmpText)  // Shown while the text differs from it only in capitals.

  bool IsCheckTextMatch() const;
  // Whether the text would match, but for its capitals.
  bool IsCheckTextMatchButForCase() const;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void OnInputFieldValueChanged(std::string_view text);
  void OnClickDeleteButton();
};

}  // namespace PZ
