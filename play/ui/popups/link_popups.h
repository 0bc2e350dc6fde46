#pragma once

#include "app/core/ui_popup.h"

// The popups that end a login, and can only point the player elsewhere.
namespace PZ {

// Tells a banned player so, and offers to write to support.
class PZUIBlockedUserPopup : public PZUIPopup {
  Q_OBJECT

 public:
  PZ_REF(Button, contactButton)

  void OnClickContactButton();

 protected:
  void OnActivate() override;
};

// Sends the player to the store for a newer version. It never closes.
class PZUIVersionUpdatePopup : public PZUIPopup {
  Q_OBJECT

 public:
  PZ_REF(Button, externalLinkButton)

  void OnClickExternalLinkButton();

 protected:
  void OnCreate() override;
  void OnActivate() override;
};

}  // namespace PZ
