/*
 * Waits for player authentication to start, then ties four of its events to the static handlers. A
 * completed or failed sign-in goes on to the account control, while a sign-out and an expiry are
 * logged here and go no further.
 */
#include "app/online/qorv_service_control.h"

#include "app/core/manager.h"
#include "app/online/account_control.h"
#include "platform/device/device.h"
#include "platform/device/sign_in/player_authentication.h"

namespace PZ {

Routine PZQorvServiceControl::InitializeAsync() {
  PlayerAuthentication& authentication = *Device::Get().playerAuthentication;
  // The handlers are subscribed after this wait, so on a first run an event raised during it does
  // not reach them.
  co_await authentication.Initialize();

  const auto subscribeOnce = [this](auto& event, auto handler) {
    // Dropping this object's earlier subscription first keeps a second run of InitializeAsync from
    // making one event call its handler twice.
    event.Unsubscribe(this);
    event.Subscribe(this, handler);
  };
  subscribeOnce(authentication.onSignedIn, OnSignedIn);
  subscribeOnce(authentication.onSignInFailed, OnSignInFailed);
  subscribeOnce(authentication.onSignedOut, OnSignedOut);
  subscribeOnce(authentication.onExpired, OnExpired);
}

void PZQorvServiceControl::OnSignedIn() {
  const PlayerAuthentication& authentication = *Device::Get().playerAuthentication;
  Log::Info("[AccountLinking] AccountChannel={}", EnumName(PZManager::account().accountChannel));
  Log::Info("[AccountLinking] PlayerID: {}", authentication.PlayerId());
  Log::Info("[AccountLinking] IsExpired?: {}", authentication.IsExpired() ? "True" : "False");
  PZManager::account().SignIn();
}

void PZQorvServiceControl::OnSignInFailed(const std::string& failure) {
  Log::Info("[AccountLinking] SignInFailed : {}", failure);
  PZManager::account().OnSignInFailed();
}

void PZQorvServiceControl::OnSignedOut() { Log::Info("[AccountLinking] Player signed out."); }

void PZQorvServiceControl::OnExpired() {
  Log::Info("[AccountLinking] Player session could not be refreshed and expired.");
}

}  // namespace PZ
