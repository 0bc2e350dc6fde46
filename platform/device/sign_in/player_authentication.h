#pragma once

#include <filesystem>
#include <string>

#include "base/routine.h"
#include "platform/device/preferences.h"
#include "platform/engine/objects/event.h"

namespace PZ {

// The service that vouches for the player to the back end.
//
// A sign-in ends on a later frame, in onSignedIn or onSignInFailed. One that is asked for before
// Initialize has ended goes on after it.
class PlayerAuthentication {
 public:
  virtual ~PlayerAuthentication() = default;

  // Throws when the service cannot be brought up.
  virtual Routine Initialize() = 0;

  // As the player of the stored session token, or else as a new one.
  virtual Routine SignInAnonymously() = 0;
  // With an ID token of the game platform.
  virtual Routine SignInWithIdToken(std::string idToken) = 0;
  virtual void SignOut(bool clearCredentials) = 0;
  virtual void ClearSessionToken() = 0;

  virtual bool IsSignedIn() const = 0;
  virtual bool IsExpired() const = 0;
  // Both are empty while nobody is signed in. The token is a secret.
  virtual std::string PlayerId() const = 0;
  virtual std::string AccessToken() const = 0;
  // Whether the last sign-in failed on an identity that the device holds but cannot read, which
  // space alone would not mend.
  virtual bool IsIdentityUnreadable() const = 0;

  Event<> onSignedIn;
  Event<const std::string& /*failure*/> onSignInFailed;
  Event<> onSignedOut;
  Event<> onExpired;
};

// Authentication without a service: a player is a random secret, made on first use and kept in
// files that only their owner can read. That secret is the access token, and never expires.
class LocalPlayerAuthentication : public PlayerAuthentication {
 public:
  explicit LocalPlayerAuthentication(std::filesystem::path folder) : store_(std::move(folder)) {}

  Routine Initialize() override;
  Routine SignInAnonymously() override;
  Routine SignInWithIdToken(std::string idToken) override;
  void SignOut(bool clearCredentials) override;
  void ClearSessionToken() override;

  bool IsSignedIn() const override { return !accessToken_.empty(); }
  bool IsExpired() const override { return false; }
  std::string PlayerId() const override;
  std::string AccessToken() const override { return accessToken_; }
  bool IsIdentityUnreadable() const override { return isIdentityUnreadable_; }

 private:
  Routine UntilReady() const;
  void FinishSignIn(std::string accessToken, const std::string& failureWithoutOne);

  Preferences store_;
  bool isInitialized_ = false;
  bool isIdentityUnreadable_ = false;
  std::string accessToken_;
};

}  // namespace PZ
