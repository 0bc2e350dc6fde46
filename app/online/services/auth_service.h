/*
 * Declares the calls that sign a player in, renew the access token, and delete or describe the
 * account, all made through one client. Results come back through callbacks, as the methods return
 * nothing.
 */
#pragma once

#include <memory>
#include <string>

#include "app/online/services/reply_callback.h"
#include "protocol/services/auth_service.h"

namespace PZ {

// The calls to the authentication server.
class PZAuthService {
 public:
  explicit PZAuthService(std::shared_ptr<Plovik::Rpc::CallInvoker> channel)
      : service_(std::move(channel)) {}

  void SignInWithGuestMode(bool isAgreedToTerms,
                           ReplyCallback<Plovik::SignInWithGuestModeRep> callback);
  void SignInWithQorvAuthentication(
      bool isAgreedToTerms, ReplyCallback<Plovik::SignInWithQorvAuthenticationRep> callback);
  // A caller that leaves `onFailure` out is not told when no reply came, and `callback` does not
  // run then either.
  void RefreshAccessToken(const std::string& refreshToken,
                          ReplyCallback<Plovik::RefreshAccessTokenRep> callback,
                          FailureCallback onFailure = {});
  void DeleteAccount(ReplyCallback<Plovik::DeleteAccountRep> callback,
                     FailureCallback onFailure = {});
  // Asks about the account that is signed in; neither token is sent.
  void GetAccountInfos(const std::string& guestIdToken, const std::string& platformIdToken,
                       ReplyCallback<Plovik::GetAccountInfosRep> callback,
                       FailureCallback onFailure = {});

 private:
  using Client = Plovik::AuthService::AuthServiceClient;

  // Bound to the channel given at construction and not rebound here, so another channel needs
  // another service object.
  Client service_;
};

}  // namespace PZ
