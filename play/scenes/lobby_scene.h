#pragma once

#include <vector>

#include "app/core/scene.h"
#include "app/game/skin.h"

namespace PZ {

class PZUILobbyScene;

// The hub between plays. It sends the player back to the login when maintenance begins or an
// update falls due.
class PZLobbyScene : public PZScene {
 public:
  void Initialize(std::shared_ptr<PZSceneOpenArgs> args) override;
  // Asks whether to quit.
  void Close() override;

  // Tells whether there was an announcement, and it could be shown.
  static bool TryShowAnnouncementPopup();

 protected:
  void OnCreate() override;
  void OnActivate() override;

 private:
  Routine DoUpdate();

  void OfferPlay();
  void OnClickPlayButton();
  void OnClickSandboxButton();
  void OnClickPlovikSkinButton();
  static void OnClickOptionButton();
  void OnEquippedSkinsChanged(const std::vector<PZSkin>& equippedSkins);

  QPointer<PZUILobbyScene> ui_;
};

}  // namespace PZ
