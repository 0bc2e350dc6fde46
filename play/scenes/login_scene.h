#pragma once

#include <string_view>

#include "app/core/scene.h"
#include "protocol/messages/enums.h"

namespace PZ {

class PZUILoginScene;

// The gate to the game: fetches the configuration, signs in, enters, and loads the lobby, unless
// maintenance, an old version, a ban or the terms stand in the way. Every visit does all of it.
class PZLoginScene : public PZScene {
 public:
  void Initialize(std::shared_ptr<PZSceneOpenArgs> args) override;

  static void ShowMaintenanceAnnouncementPopup(std::string_view body);
  static void OpenBlockedUserPopup();
  // Sends what is left unanswered, enters the game, or else offers the connect button.
  void Connect();

 protected:
  void OnCreate() override;

 private:
  Routine DoPrepareToConnect();
  static Routine DoFetchConfiguration();
  void ShowEnvironment();
  Routine DoFollowSignIn();
  // Leads on from a sign-in that did not succeed.
  void FollowRefusal(Plovik::ResultTypes verdict);
  void AskForTermsAgreement();
  void RegisterAndConnect();
  void EnterGame();

  QPointer<PZUILoginScene> ui_;
};

}  // namespace PZ
