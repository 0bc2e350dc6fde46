/*
 * Fills in the authentication requests and hands them to the network control, together with the
 * client method that sends each one. The two sign-ins are sent as waiting calls and take no
 * failure callback; the other calls do not wait and pass the caller's one on. A Qorv sign-in that
 * succeeds also leaves its request with the network control.
 */
#include "app/online/services/auth_service.h"

#include "app/core/manager.h"
#include "app/online/network_control.h"
#include "platform/device/device.h"
#include "platform/device/sign_in/player_authentication.h"

namespace PZ {

void PZAuthService::SignInWithGuestMode(bool isAgreedToTerms,
                                        ReplyCallback<Plovik::SignInWithGuestModeRep> callback) {
  Plovik::SignInWithGuestModeReq request;
  request.set_guest_session_id(Device::Get().UniqueIdentifier());
  request.set_is_agreed_to_terms(isAgreedToTerms);
  // One identifier serves as guest session and as device; copying it from the first field keeps
  // the two equal.
  request.set_device_id(request.guest_session_id());
  PZManager::network().Request(service_, &Client::SignInWithGuestModeAsync, request,
                               std::move(callback), /*shouldWait=*/true);
}

void PZAuthService::SignInWithQorvAuthentication(
    bool isAgreedToTerms, ReplyCallback<Plovik::SignInWithQorvAuthenticationRep> callback) {
  Plovik::SignInWithQorvAuthenticationReq request;
  // What player authentication calls its access token travels as the ID token. It is read here,
  // when the request is built, so a token that changes later is not picked up by this request.
  request.set_id_token(Device::Get().playerAuthentication->AccessToken());
  request.set_is_agreed_to_terms(isAgreedToTerms);
  request.set_device_id(Device::Get().UniqueIdentifier());
  // The handler keeps its own copy of the request, because the local one is gone by the time a
  // reply arrives.
  auto onReply = [request, callback = std::move(callback)](const auto& reply) {
    // Remembering comes before the caller's callback, so whatever that callback starts already
    // finds this sign-in in place. A refused sign-in leaves the remembered one as it was.
    if (reply.result() == Plovik::RESULT_TYPES_SUCCEEDED) {
      PZManager::network().RememberSignIn(request);
    }
    if (callback) callback(reply);
  };
  PZManager::network().Request(service_, &Client::SignInWithQorvAuthenticationAsync, request,
                               std::move(onReply), /*shouldWait=*/true);
}

void PZAuthService::RefreshAccessToken(const std::string& refreshToken,
                                       ReplyCallback<Plovik::RefreshAccessTokenRep> callback,
                                       FailureCallback onFailure) {
  Plovik::RefreshAccessTokenReq request;
  request.set_refresh_token(refreshToken);
  PZManager::network().Request(service_, &Client::RefreshAccessTokenAsync, request,
                               std::move(callback), /*shouldWait=*/false, std::move(onFailure));
}

void PZAuthService::DeleteAccount(ReplyCallback<Plovik::DeleteAccountRep> callback,
                                  FailureCallback onFailure) {
  // The request is sent with no field set, so nothing in it names the account to delete.
  PZManager::network().Request(service_, &Client::DeleteAccountAsync, Plovik::DeleteAccountReq(),
                               std::move(callback), /*shouldWait=*/false, std::move(onFailure));
}

void PZAuthService::GetAccountInfos(const std::string& /*guestIdToken*/,
                                    const std::string& /*platformIdToken*/,
                                    ReplyCallback<Plovik::GetAccountInfosRep> callback,
                                    FailureCallback onFailure) {
  PZManager::network().Request(service_, &Client::GetAccountInfosAsync,
                               Plovik::GetAccountInfosReq(), std::move(callback),
                               /*shouldWait=*/false, std::move(onFailure));
}

}  // namespace PZ
