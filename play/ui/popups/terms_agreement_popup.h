#pragma once

#include "app/core/ui_popup.h"

namespace PZ {

// The terms, with links to their full texts. It closes only by agreeing, which needs every box
// checked.
class PZUITermsAgreementPopup : public PZUIPopup {
  Q_OBJECT

 public:
  PZ_REF(Label, contentTmpText)
  PZ_REFS(Toggle, checkToggles)
  PZ_REF(Button, agreeButton)

  void SetAgreeAction(Action action) { agreeAction = std::move(action); }
  void UpdateCheckButtoneState();
  void OnCheckToggleValueChange(bool /*isOn*/) { UpdateCheckButtoneState(); }
  void OnClickAgreeButton();
  // Opens the link at that point of the window, if there is one.
  void OnPointerClick(QPointF screenPosition);

  Action agreeAction;

 protected:
  void OnCreate() override;
  void OnActivate() override;
  bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;
};

}  // namespace PZ
