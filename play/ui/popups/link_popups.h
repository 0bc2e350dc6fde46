#pragma once

#include <functional>
#include <string_view>

#include "app/core/ui_popup.h"

namespace PZ {

// Hands the address to the system. Where a program took it, `onOpened` runs; where none did, the
// player is told so and shown the address, to open it elsewhere. Either may come a moment later.
// A link is asked for once in a run of taps, and not again while its program has not answered.
void OpenLink(std::string_view url, std::function<void()> onOpened = {});

// The popups that end a login, and can only point the player elsewhere.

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
