#include "app/online/network_control.h"

#include <algorithm>
#include <cmath>

#include "app/core/content/localization_control.h"
#include "app/core/content/table_control.h"
#include "app/core/manager.h"
#include "app/core/popup_control.h"
#include "app/core/scene_control.h"
#include "app/core/thread_safe_control.h"
#include "app/core/throbber_control.h"
#include "app/online/cdn_config_control.h"
#include "app/online/services/auth_service.h"
#include "app/online/services/character_management_service.h"
#include "app/online/services/player_management_service.h"
#include "app/online/services/shop_service.h"
#include "app/online/services/stage_play_service.h"
#include "app/online/services/stat_service.h"
#include "app/online/token_keeper.h"
#include "platform/device/device.h"
#include "protocol/rpc/client/channel.h"

namespace PZ {
namespace {

namespace Rpc = Plovik::Rpc;

constexpr double kFirstPauseSeconds = 0.25;
constexpr double kLongestPauseSeconds = 5;
// Refused tokens may be old ones whose refresh failed for a moment, so they are tried a few times,
// some seconds apart.
constexpr int kTriesOfALastingFailure = 6;

std::shared_ptr<Rpc::Channel> MakeChannel(const std::string& address,
                                          Rpc::CallCredentials credentials) {
  const PZConfigTable::Network& tuning = PZManager::table().config().network;
  return std::make_shared<Rpc::Channel>(
      address,
      Rpc::ChannelOptions{
          .https = {.caFile = Device::Get().deployment().caFile},
          .credentials = std::move(credentials),
          .retryPolicy = {
              .maxAttempts = tuning.retryMaxAttempts,
              .initialBackoff = Rpc::RetryPolicy::Seconds(tuning.retryInitialBackoffSeconds),
              .maxBackoff = Rpc::RetryPolicy::Seconds(tuning.retryMaxBackoffSeconds),
              .backoffMultiplier = tuning.retryBackoffMultiplier,
              .retryableStatusCodes = {Rpc::StatusCode::Unavailable}}});
}

bool IsOwnCallOfTheTokens(std::string_view method) {
  using Service = Plovik::AuthService;
  return method == Service::Method_RefreshAccessToken.FullName() ||
         method == Service::Method_SignInWithQorvAuthentication.FullName();
}

std::string ErrorMessage(const std::string& methodName, const std::exception& failure) {
  const auto* const rpc = dynamic_cast<const Rpc::RpcException*>(&failure);
  return rpc ? fmt::format("{}\nStatusCode: {}", methodName, static_cast<int>(rpc->code()))
             : methodName + "\nUnhandled exception";
}

}  // namespace

PZNetworkControl::PZNetworkControl() : tokens_(std::make_unique<TokenKeeper>()) {}

PZNetworkControl::~PZNetworkControl() { quitting_.request_stop(); }

void PZNetworkControl::InitializeServices() {
  InitializeChannels();
  authService_ = std::make_unique<PZAuthService>(authChannel_);
  characterManagementService_ = std::make_unique<PZCharacterManagementService>(gameChannel_);
  playerManagementService_ = std::make_unique<PZPlayerManagementService>(gameChannel_);
  shopService_ = std::make_unique<PZShopService>(gameChannel_);
  stagePlayService_ = std::make_unique<PZStagePlayService>(gameChannel_);
  statService_ = std::make_unique<PZStatService>(gameChannel_);
}

void PZNetworkControl::InitializeChannels() {
  const PZCdnConfigData& config = PZManager::cdnConfig().ConfigData;
  Log::Info("gameUrl = {}", config.gameServerAddress);
  Log::Info("authURL = {}", config.authServerAddress);

  // The auth channel renews refused tokens through itself, so it holds itself weakly.
  const auto authHolder = std::make_shared<std::weak_ptr<Rpc::Channel>>();
  authChannel_ = MakeChannel(
      config.authServerAddress,
      [this, authHolder](const Rpc::CallCredentialsContext& context, Rpc::Metadata& headers) {
        // What renews the tokens cannot wait for a renewal.
        if (context.refusedAttemptStart && !IsOwnCallOfTheTokens(context.method)) {
          if (const std::shared_ptr<Rpc::Channel> channel = authHolder->lock()) {
            OnVerdict(tokens_->Renew(Plovik::AuthService::AuthServiceClient(channel),
                                     *context.refusedAttemptStart, quitting_.get_token()));
          }
        }
        tokens_->Authorize(headers);
      });
  *authHolder = authChannel_;
  const Plovik::AuthService::AuthServiceClient auth(authChannel_);
  gameChannel_ = MakeChannel(
      config.gameServerAddress,
      [this, auth](const Rpc::CallCredentialsContext& context, Rpc::Metadata& headers) {
        // A refresh outlasts the call that caused it, since the server may have replaced the
        // tokens.
        OnVerdict(context.refusedAttemptStart
                      ? tokens_->Renew(auth, *context.refusedAttemptStart, quitting_.get_token())
                      : tokens_->RefreshIfExpired(auth, quitting_.get_token()));
        tokens_->Authorize(headers);
      });
}

// On a call's thread.
void PZNetworkControl::OnVerdict(Plovik::ResultTypes verdict) {
  if (verdict == Plovik::RESULT_TYPES_BANNED) Post([this] { OnBanned(); });
}

void PZNetworkControl::UpdateAccessToken(const Plovik::AuthTokenSetDto& tokens) {
  tokens_->Update(tokens);
}

void PZNetworkControl::RememberSignIn(const Plovik::SignInWithQorvAuthenticationReq& request) {
  tokens_->RememberSignIn(request);
}

void PZNetworkControl::ForgetSignIn() { tokens_->ForgetSignIn(); }

void PZNetworkControl::OpenErrorPopup(const std::string& message) {
  PZManager::popup().Open(EPZPopupType::Simple,
                          {PZManager::l10n().Localize("ErrorPopup"), message});
}

void PZNetworkControl::OpenBlockedUserPopup() {
  PZManager::popup().Open(EPZPopupType::BlockedUser,
                          {PZManager::l10n().Localize("BlockedUserPopupTitle"),
                           PZManager::l10n().Localize("BlockedUserPopupContent"),
                           [](PZUIPopup&) { OpenBlockedUserPopup(); }});
}

void PZNetworkControl::OpenRetryPopup(Action retryAction, std::string header, std::string body) {
  PZUIPopup* const popup =
      PZManager::popup().Open(EPZPopupType::NetworkRetry, {std::move(header), std::move(body)});
  if (popup && retryAction) popup->SetCloseAction([retryAction](PZUIPopup&) { retryAction(); });
}

bool PZNetworkControl::HasAnyCallInFlight() const {
  return std::ranges::any_of(workers_, [](const std::future<void>& worker) {
    return worker.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
  });
}

void PZNetworkControl::OnUpdate() {
  workers_.remove_if([](const std::future<void>& worker) {
    return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
}

void PZNetworkControl::Send(Flight flight) {
  if (flight.shouldWait) {
    if (!HasAnyWaitingRequest()) PZManager::throbber().Switch(true);
    flight.waitingId = ++lastWaitableRequestId_;
    AddWaitingRequestId(flight.waitingId);
  }
  const std::chrono::duration<double> patience(PZManager::table().config().network.deadlineSeconds);
  const Rpc::CallOptions options{.deadline = Rpc::DeadlineAfter(patience),
                                 .cancellation = quitting_.get_token()};
  workers_.push_back(std::async(
      std::launch::async, [this, flight = std::move(flight), options] { Run(flight, options); }));
}

// On a worker.
void PZNetworkControl::Run(const Flight& flight, const Rpc::CallOptions& options) {
  AwaitReply awaitReply;  // Kept past the report, since the end of a call waits for its refresh.
  try {
    awaitReply = flight.start(options);
    Post([this, flight, deliver = awaitReply()] {
      StopWaitingFor(flight);
      deliver();
    });
  } catch (const std::exception& failure) {
    const auto* const status = dynamic_cast<const Rpc::RpcException*>(&failure);
    const bool isLasting = status && (status->code() == Rpc::StatusCode::Unauthenticated ||
                                      status->code() == Rpc::StatusCode::FailedPrecondition);
    Post([this, flight, isLasting, cause = std::runtime_error(failure.what()),
          message = ErrorMessage(flight.methodName, failure)] {
      Log::Exception(cause, flight.methodName);
      if (isLasting && flight.shouldWait && flight.failureCount + 1 >= kTriesOfALastingFailure) {
        GiveUp(flight);
      } else {
        Fail(flight, message);
      }
    });
  }
}

void PZNetworkControl::GiveUp(const Flight& flight) {
  StopWaitingFor(flight);
  if (flight.banCount != banCount_) return;
  // No call that was sent before can succeed either.
  ++banCount_;
  OpenRetryPopup([] { PZManager::scene().Load(EPZSceneType::Login); });
}

void PZNetworkControl::Fail(const Flight& flight, const std::string& errorMessage) {
  if (flight.shouldWait) {
    StartRoutine(DoSendAgain(flight));
    return;
  }
  if (flight.showsError) OpenErrorPopup(errorMessage);
  if (flight.onFailure) flight.onFailure();
}

Routine PZNetworkControl::DoSendAgain(Flight flight) {
  if (flight.failureCount > 0) {
    co_await Seconds(
        std::min(std::ldexp(kFirstPauseSeconds, flight.failureCount - 1), kLongestPauseSeconds));
  }
  Flight next = flight;
  ++next.failureCount;
  // After a ban it could only fail for ever, and keep the busy indicator over the login scene.
  if (flight.banCount == banCount_) Send(std::move(next));
  StopWaitingFor(flight);
}

void PZNetworkControl::StopWaitingFor(const Flight& flight) {
  if (!flight.shouldWait) return;
  RemoveWaitingRequestId(flight.waitingId);
  if (!HasAnyWaitingRequest()) PZManager::throbber().Switch(false);
}

void PZNetworkControl::OnBanned() {
  ++banCount_;
  PZManager::scene().Load(EPZSceneType::Login);
}

void PZNetworkControl::Post(Action action) {
  PZManager::threadSafe().RunOnMainThread(this, std::move(action));
}

}  // namespace PZ
