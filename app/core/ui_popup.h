#pragma once

#include <chrono>
#include <functional>
#include <string_view>

#include "app/core/content/sounds.h"
#include "app/core/ui_component.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/label.h"
#include "platform/engine/widgets/raster_item.h"

namespace PZ {

class PZUIPopup;
using PopupAction = std::function<void(PZUIPopup&)>;

// The base of every popup. Its texts may come from outside, and are shown letter for letter.
class PZUIPopup : public PZUIComponent {
  Q_OBJECT

 public:
  PZ_REF(QQuickItem, headerRect)
  PZ_REF(Label, headerTmpText)
  PZ_REF(Label, bodyTmpText)
  PZ_REF(Label, closeButtonTmpText)
  PZ_REFS(Button, closeButtons)

  void SetHeaderText(std::string_view header);
  void SetBodyText(std::string_view body) { SetText(bodyTmpText, body); }
  void SetCloseButtonText(std::string_view text) { SetText(closeButtonTmpText, text); }
  void SetCloseAction(PopupAction action) { closeAction = std::move(action); }

  // Runs the close action and destroys the popup: once, and only while it is closable.
  void Close();
  void OnClickCloseButton() { Close(); }
  // The back key, when this is the newest popup.
  virtual void OnBackKey() { Close(); }
  bool isClosed() const { return isClosed_; }

  bool closable = true;
  // On a clock that cannot be set back, since it decides which popup the back key closes.
  std::chrono::steady_clock::time_point createdTime;
  PopupAction closeAction;

 protected:
  void OnCreate() override;
  void OnActivate() override;

  // Plays the effect as the card shows, decoded while the card is drawn.
  void PlayAsShown(EPZEffectSound effect);

 private:
  QPointer<Curtain> curtain_;  // What keeps the card from view until it is drawn.
  bool isClosed_ = false;
};

// A popup with a second button, which does something before it closes.
class PZUIConfirmPopup : public PZUIPopup {
  Q_OBJECT

 public:
  PZ_REF(Label, confirmButtonTmpText)
  PZ_REF(Button, confirmButton)

  void SetConfirmButtonText(std::string_view text) { SetText(confirmButtonTmpText, text); }
  void SetConfirmAction(PopupAction action) { confirmAction = std::move(action); }
  void OnClickConfirmButton();

  PopupAction confirmAction;

 protected:
  void OnActivate() override;
};

}  // namespace PZ
