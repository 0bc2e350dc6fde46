/*
 * Carries a player through sign-in one stage at a time and applies what the back end answers.
 * SignIn looks at the present state to choose between the back end, an anonymous sign-in and the
 * game platform, whose outcome arrives in OnAuthenticated and leads to a Google or an anonymous
 * sign-in. Once the authentication service has a valid session, the next SignIn goes to the back
 * end, whose reply sets `loginResult`. The stored PZAccountPref steers later attempts, and
 * nickname changes and account deletion also take effect here only after a successful reply.
 */
#include "app/online/account_control.h"

#include "app/core/manager.h"
#include "app/core/scene_control.h"
#include "app/core/storage/pref_store.h"
#include "app/online/network_control.h"
#include "app/online/services/auth_service.h"
#include "app/online/services/shop_service.h"
#include "platform/device/device.h"
#include "platform/device/sign_in/game_platform.h"
#include "platform/device/sign_in/player_authentication.h"

namespace PZ {
namespace {

PlayerAuthentication& Authentication() { return *Device::Get().playerAuthentication; }
GamePlatform& ThePlatform() { return *Device::Get().gamePlatform; }

void SignOutIfSignedIn() {
  if (Authentication().IsSignedIn()) Authentication().SignOut(/*clearCredentials=*/true);
}

// Kept in the preference store, so the choice outlasts this control and steers later calls of
// SignIn.
void SetForceSignInAnonymously(bool isForced) {
  PZPrefStore::Update<PZAccountPref>(
      [&](PZAccountPref& pref) { pref.isForceSignInAnonymously = isForced; });
}

}  // namespace

// All but the first case end in the signed-in event, on which PZQorvServiceControl calls again.
void PZAccountControl::SignIn() {
  // Cleared first, so that a verdict left from an earlier attempt is not taken for the outcome of
  // this one.
  loginResult = Plovik::RESULT_TYPES_NO_RESULT;
  isIdentityUnreadable = false;
  // An expired session does not count as signed in: it falls through to the cases below, which
  // obtain a new one.
  if (Authentication().IsSignedIn() && !Authentication().IsExpired()) {
    SignInWithQorvAuthentication(/*isAgreedToTerms=*/false);
  } else if (PZPrefStore::GetObject<PZAccountPref>().isForceSignInAnonymously) {
    SignInAnonymously();
  } else if (ThePlatform().localUser().authenticated) {
    // The platform already knows its player, so activation and its sign-in are skipped.
    OnAuthenticated(true);
  } else {
    // The id token must be requested here, because OnAuthenticated hands it on to the
    // authentication service.
    ThePlatform().Activate({.requestIdToken = true, .debugLog = true});
    StartRoutine(
        ThePlatform().Authenticate([this](bool isSuccess) { OnAuthenticated(isSuccess); }));
  }
}

void PZAccountControl::SignInAnonymously() {
  accountChannel = EPZAccountChannel::QorvAnonymous;
  platformId = "N/A";
  StartRoutine(Authentication().SignInAnonymously());
}

void PZAccountControl::OnAuthenticated(bool isSuccess) {
  if (isSuccess) {
    StartRoutine(SignInWithGoogleAsync(ThePlatform().localUser().idToken));
    return;
  }
  // From now on SignIn goes straight to the anonymous case, without asking the platform again,
  // until DeleteAccount resets this.
  SetForceSignInAnonymously(true);
  // Only the platform's player is forgotten. An anonymous one comes this way when the record has
  // been lost, and must not lose the account with it.
  if (PZPrefStore::GetObject<PZAccountPref>().lastAccountChannel == EPZAccountChannel::GPGS) {
    Authentication().ClearSessionToken();
  }
  SignOutIfSignedIn();
  SignInAnonymously();
}

// What this throws is logged by the scheduler.
Routine PZAccountControl::SignInWithGoogleAsync(std::string idToken) {
  // Ends any session still open, an anonymous one included, before the Google identity takes over.
  SignOutIfSignedIn();
  accountChannel = EPZAccountChannel::GPGS;
  platformId = ThePlatform().localUser().id;
  // Recorded before the sign-in is awaited, so the channel reads GPGS even if that sign-in then
  // fails; OnAuthenticated relies on it to decide whether to clear the session token.
  PZPrefStore::Update<PZAccountPref>([this](PZAccountPref& pref) {
    pref.lastAccountChannel = accountChannel;
    pref.lastPlatformId = platformId;
  });
  co_await Authentication().SignInWithIdToken(std::move(idToken));
}

void PZAccountControl::OnSignInFailed() {
  // Anything but NoResult ends the wait, as that value means a sign-in is still under way.
  loginResult = Plovik::RESULT_TYPES_INTERNAL_CLIENT_ERROR;
  isIdentityUnreadable = Authentication().IsIdentityUnreadable();
}

void PZAccountControl::SignInWithQorvAuthentication(
    bool isAgreedToTerms, ReplyCallback<Plovik::SignInWithQorvAuthenticationRep> callback) {
  PZManager::network().authService()->SignInWithQorvAuthentication(
      isAgreedToTerms, [this, callback = std::move(callback)](const auto& reply) {
        // Tokens, location and verdict are all stored before the callback runs, so it can rely on
        // them. A refusal leaves the earlier tokens and location in place.
        if (reply.result() == Plovik::RESULT_TYPES_SUCCEEDED) {
          PZManager::network().UpdateAccessToken(reply.tokens());
          locationCode = reply.location_code();
        }
        // A reply that tells no verdict must still end the wait for one.
        loginResult = reply.result() == Plovik::RESULT_TYPES_NO_RESULT
                          ? Plovik::RESULT_TYPES_INTERNAL_CLIENT_ERROR
                          : reply.result();
        if (callback) callback(reply);
      });
}

void PZAccountControl::SetNickname(const std::string& newNickname) {
  nickname = newNickname;
  // Raised even when the name is the same as before.
  onNicknameChanged.Raise(nickname);
}

void PZAccountControl::ChangeNickname(const std::string& newNickname,
                                      ReplyCallback<Plovik::ChangePlayerNicknameRep> callback,
                                      FailureCallback onFailure) {
  // The name is copied into the handler, since the caller's string may be gone when the reply
  // comes.
  auto onReply = [this, newNickname, callback = std::move(callback)](const auto& reply) {
    if (reply.result() == Plovik::RESULT_TYPES_SUCCEEDED) SetNickname(newNickname);
    if (callback) callback(reply);
  };
  PZManager::network().shopService()->ChangePlayerNickname(newNickname, std::move(onReply),
                                                           std::move(onFailure));
}

void PZAccountControl::DeleteAccount() {
  PZManager::network().authService()->DeleteAccount([](const auto& reply) {
    // Any other result leaves the device's records and session untouched, so the player stays
    // signed in.
    if (reply.result() != Plovik::RESULT_TYPES_SUCCEEDED) return;
    SetForceSignInAnonymously(false);
    PZManager::network().ForgetSignIn();
    PZPrefStore::DeleteAll();
    Authentication().SignOut(/*clearCredentials=*/true);
    // Last, so that the login scene starts with the stored preferences and credentials already
    // gone.
    PZManager::scene().Load(EPZSceneType::Login);
  });
}

}  // namespace PZ
