#pragma once

#include <cstdint>
#include <string>

#include "app/core/control.h"
#include "app/core/storage/prefs.h"
#include "app/online/services/reply_callback.h"
#include "platform/engine/objects/event.h"
#include "protocol/messages/enums.h"

namespace PZ {

// The signed-in player, and the three stages of signing in: the phone's game platform, the
// player-authentication service, and the back end.
class PZAccountControl : public PZControl {
 public:
  using OnNicknameChanged = Event<const std::string&>;

  // Takes the next stage that is due. The outcome appears in `loginResult`.
  void SignIn();
  void SignInAnonymously();
  // Receives the outcome of the game platform's sign-in.
  void OnAuthenticated(bool isSuccess);
  Routine SignInWithGoogleAsync(std::string idToken);
  // Ends the wait for a verdict when the player-authentication service could not sign in, so that
  // the player can be told.
  void OnSignInFailed();
  void SignInWithQorvAuthentication(
      bool isAgreedToTerms, ReplyCallback<Plovik::SignInWithQorvAuthenticationRep> callback = {});

  void SetNickname(const std::string& newNickname);
  // What the change costs is in the reply, for the caller to apply.
  void ChangeNickname(const std::string& newNickname,
                      ReplyCallback<Plovik::ChangePlayerNicknameRep> callback,
                      FailureCallback onFailure = {});
  // Forgets the player, on the back end and on the device, and returns to the login scene.
  void DeleteAccount();

  OnNicknameChanged onNicknameChanged;
  std::int64_t playerId = 0;
  std::string nickname;
  std::string locationCode;
  // NoResult while a sign-in is under way.
  Plovik::ResultTypes loginResult = Plovik::RESULT_TYPES_NO_RESULT;
  // Of a sign-in that the device could not finish: the player's identity is there, but cannot be
  // read.
  bool isIdentityUnreadable = false;
  EPZAccountChannel accountChannel = EPZAccountChannel::NotAvailable;
  std::string platformId = "N/A";
};

}  // namespace PZ
