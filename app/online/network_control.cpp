/*
 * Sends requests to the back end on workers and brings their outcomes to the main thread, where
 * the waiting requests, the troubles and the popup are kept without locks. Send starts a worker,
 * Run blocks there for the reply and posts its delivery or the failure, and Fail then reports it,
 * parks the request or sends it again through DoSendAgain. The channels take their credentials
 * from the token keeper, which renews them on a call's thread. InitializeServices needs the
 * fetched server addresses and must come before the service getters are used.
 */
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
#include "base/text.h"
#include "platform/device/device.h"
#include "platform/engine/motion/clock.h"
#include "protocol/rpc/client/channel.h"

namespace PZ {
namespace {

namespace Rpc = Plovik::Rpc;

// The pauses before repeated sends run 0, 0.25, 0.5, 1, 2, 4 and then 5 seconds, unless the server
// asks for longer.
constexpr double kFirstPauseSeconds = 0.25;
constexpr double kLongestPauseSeconds = 5;
// How long a request that the player waits for may fail before the player is told.
constexpr std::chrono::seconds kPatienceWithFailures{10};
// Of what a server says has failed, the popup shows at most so many letters.
constexpr std::size_t kLongestShownDetail = 160;
// Refused tokens may be old ones whose refresh failed for a moment, so they are tried a few times,
// some seconds apart.
constexpr int kTriesOfALastingFailure = 6;

std::shared_ptr<Rpc::Channel> MakeChannel(const std::string& address,
                                          Rpc::CallCredentials credentials) {
  const PZConfigTable::Network& tuning = PZManager::table().config().network;
  return std::make_shared<Rpc::Channel>(
      address,
      Rpc::ChannelOptions{
          .https = Device::Get().deployment().https(),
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

// A server's words, on one line and not too long for the popup.
std::string Shown(std::string_view detail) {
  std::string shown;
  for (const char letter : detail) {
    // Unsigned, since a char may be signed, and the bytes of UTF-8 letters above 0x7F would then
    // count as below 0x20 and be blanked.
    const auto code = static_cast<unsigned char>(letter);
    shown += code < 0x20 || code == 0x7F ? ' ' : letter;
  }
  if (shown.size() > kLongestShownDetail) {
    // The limit counts bytes, and the dots come on top of it.
    shown.resize(Utf8CutAt(shown, kLongestShownDetail));
    shown += "...";
  }
  return shown;
}

bool HasEnded(const std::future<void>& worker) {
  // A wait of zero seconds only polls. The futures come from std::launch::async; a deferred one
  // would read as not ended for ever.
  return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

enum class Blame { kConnection, kRefusal, kServer };

Blame BlameOf(const std::optional<Rpc::Status>& status) {
  using enum Rpc::StatusCode;
  if (!status) return Blame::kServer;
  switch (status->code) {
    case Unavailable:
    case DeadlineExceeded:
    case Cancelled:
      return Blame::kConnection;
    case InvalidArgument:
    case NotFound:
    case AlreadyExists:
    case PermissionDenied:
    case FailedPrecondition:
    case Aborted:
    case OutOfRange:
    case Unimplemented:
    case Unauthenticated:
      return Blame::kRefusal;
    default:
      return Blame::kServer;
  }
}

}  // namespace

// The header says who is to blame, and the body what failed: in the server's own words when it
// gave some, since only it knows, as when its disk is full.
PZNetworkControl::Trouble PZNetworkControl::Describe(const Failure& failure, bool isHalted) {
  const PZLocalizationControl& l10n = PZManager::l10n();
  const Blame blame = BlameOf(failure.status);
  Trouble trouble;
  std::string what;
  switch (blame) {
    case Blame::kConnection:
      trouble.header = l10n.Localize("NetworkRetryPopupTitle");
      what = l10n.Localize("WaitingNoConnectionContent");
      break;
    case Blame::kRefusal:
      trouble.header = l10n.Localize("WaitingRefusedTitle");
      what = l10n.Localize("WaitingRefusedContent");
      break;
    case Blame::kServer:
      trouble.header = l10n.Localize("WaitingServerFailedTitle");
      what = l10n.Localize("WaitingServerFailedContent");
      break;
  }
  // A detail that comes with a connection failure is not shown. With Aborted, the detail "Slot
  // taken" and no halt, the popup has the refusal title, and its body is "Slot taken" followed by
  // the line from WaitingGoesOnContent.
  if (blame != Blame::kConnection && failure.status && !failure.status->detail.empty()) {
    what = Shown(failure.status->detail);
  }
  trouble.body =
      what + "\n" + l10n.Localize(isHalted ? "WaitingHaltedContent" : "WaitingGoesOnContent");
  return trouble;
}

PZNetworkControl::PZNetworkControl() : tokens_(std::make_unique<TokenKeeper>()) {}

// Without the stop, destroying workers_ would block until each call ended by itself, since a
// future from std::async waits for its thread.
PZNetworkControl::~PZNetworkControl() { quitting_.request_stop(); }

void PZNetworkControl::InitializeServices() {
  // First, because the services take the channels built here. On a repeat the old services are
  // destroyed, so a pointer from a getter must not be kept across it; a request already sent works
  // on its own copy of the client.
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
  // The keeper's own calls take the deadline of any other.
  const TokenKeeper::Patience patience{
      std::chrono::duration<double>(PZManager::table().config().network.deadlineSeconds),
      quitting_.get_token()};

  // The auth channel renews refused tokens through itself, so it holds itself weakly.
  const auto authHolder = std::make_shared<std::weak_ptr<Rpc::Channel>>();
  // The credentials are handed to the channel, so a strong pointer in them would make a cycle that
  // never frees it. The holder can be filled only after the channel exists.
  authChannel_ =
      MakeChannel(config.authServerAddress,
                  [this, authHolder, patience](const Rpc::CallCredentialsContext& context,
                                               Rpc::Metadata& headers) {
                    // What renews the tokens cannot wait for a renewal.
                    if (context.refusedAttemptStart && !IsOwnCallOfTheTokens(context.method)) {
                      if (const std::shared_ptr<Rpc::Channel> channel = authHolder->lock()) {
                        OnVerdict(tokens_->Renew(Plovik::AuthService::AuthServiceClient(channel),
                                                 *context.refusedAttemptStart, patience));
                      }
                    }
                    // After the renewal, so that the headers can carry the tokens it brought.
                    tokens_->Authorize(headers);
                  });
  *authHolder = authChannel_;
  const Plovik::AuthService::AuthServiceClient auth(authChannel_);
  gameChannel_ = MakeChannel(
      config.gameServerAddress,
      [this, auth, patience](const Rpc::CallCredentialsContext& context, Rpc::Metadata& headers) {
        // A refresh outlasts the call that caused it, since the server may have replaced the
        // tokens.
        OnVerdict(context.refusedAttemptStart
                      ? tokens_->Renew(auth, *context.refusedAttemptStart, patience)
                      : tokens_->RefreshIfExpired(auth, patience));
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
  // A worker posts its outcome before it ends, so an ended one has nothing left to hand over,
  // though OnUpdate may not have removed it yet.
  return !std::ranges::all_of(workers_, HasEnded);
}

void PZNetworkControl::OnUpdate() {
  workers_.remove_if(HasEnded);
  if (troublePopup_) return;
  const auto now = Time::UtcNow();
  for (const auto& [id, trouble] : troubles_) {
    // The time starts at the first send, not the first failure: a request sent at 0 seconds that
    // first fails at 12 opens the popup on the next update. The map is ordered by first waiting
    // id, so the oldest request that is due is told of first.
    if (now - trouble.since >= kPatienceWithFailures) return OpenTroublePopup(trouble);
  }
}

void PZNetworkControl::Send(Flight flight) {
  if (flight.shouldWait) {
    if (!HasAnyWaitingRequest() && !troublePopup_) PZManager::throbber().Switch(true);
    // A new id for each send, while firstWaitingId stays and ties the sends to one entry in
    // troubles_. Zero there marks a request not sent before, since the ids start at 1.
    flight.waitingId = ++lastWaitableRequestId_;
    if (flight.firstWaitingId == 0) {
      flight.firstWaitingId = flight.waitingId;
      flight.firstSent = Time::UtcNow();
    }
    AddWaitingRequestId(flight.waitingId);
  }
  const std::chrono::duration<double> patience(PZManager::table().config().network.deadlineSeconds);
  const Rpc::CallOptions options{.deadline = Rpc::DeadlineAfter(patience),
                                 .cancellation = quitting_.get_token()};
  // The future must be kept: a dropped one would block here until the call ended.
  workers_.push_back(std::async(
      std::launch::async, [this, flight = std::move(flight), options] { Run(flight, options); }));
}

// On a worker.
void PZNetworkControl::Run(const Flight& flight, const Rpc::CallOptions& options) {
  AwaitReply awaitReply;  // Kept past the report, since the end of a call waits for its refresh.
  try {
    awaitReply = flight.start(options);
    // awaitReply() runs on the worker, while the capture is made, so a failed call throws into the
    // catch below and no delivery is posted. On the main thread the waiting ends before the
    // callback runs, so a request that the callback sends is not mixed up with this one.
    Post([this, flight, deliver = awaitReply()] {
      StopWaitingFor(flight);
      EndTrouble(flight);
      deliver();
    });
  } catch (const std::exception& failure) {
    const auto* const status = dynamic_cast<const Rpc::RpcException*>(&failure);
    const bool isLasting = status && (status->code() == Rpc::StatusCode::Unauthenticated ||
                                      status->code() == Rpc::StatusCode::FailedPrecondition);
    Failure failed{.errorMessage = ErrorMessage(flight.methodName, failure)};
    if (status) {
      failed.status = status->status();
      failed.retryPushback = status->retryPushback();
    }
    // The caught exception may end with this block, so a copy of its text travels to the main
    // thread instead.
    Post([this, flight, isLasting, cause = std::runtime_error(failure.what()),
          failed = std::move(failed)] {
      Log::Exception(cause, flight.methodName);
      // failureCount counts the failures before this one, of whatever kind: 5 earlier ones and a
      // lasting one now make 6, and the request is given up. Our own pauses up to there add up to
      // 3.75 seconds.
      if (isLasting && flight.shouldWait && flight.failureCount + 1 >= kTriesOfALastingFailure) {
        GiveUp(flight);
      } else {
        Fail(flight, failed);
      }
    });
  }
}

void PZNetworkControl::GiveUp(const Flight& flight) {
  StopWaitingFor(flight);
  EndTrouble(flight);
  // Several requests may give up together; the first raises banCount_, and the others, sent under
  // the old count, stop here without a second popup.
  if (flight.banCount != banCount_) return;
  // No call that was sent before can succeed either.
  ++banCount_;
  OpenRetryPopup([] { PZManager::scene().Load(EPZSceneType::Login); });
}

void PZNetworkControl::Fail(const Flight& flight, const Failure& failure) {
  // onFailure belongs to this branch; a request that waits is dropped or given up without it.
  if (!flight.shouldWait) {
    if (flight.showsError) OpenErrorPopup(failure.errorMessage);
    if (flight.onFailure) flight.onFailure();
    return;
  }
  // After a ban it could only fail for ever, and keep the busy indicator over the login scene.
  if (flight.banCount != banCount_) {
    StopWaitingFor(flight);
    EndTrouble(flight);
    return;
  }
  // A negative pushback is the server's asking not to be sent the request again. The request then
  // leaves the waiting ids but keeps its trouble, and the popup opens at once instead of after ten
  // seconds.
  const bool isHalted = failure.retryPushback && failure.retryPushback->count() < 0;
  // Comes before OpenTroublePopup, because the lookup with at() needs the entry made here.
  NoteTrouble(flight, failure, isHalted);
  if (isHalted) {
    StopWaitingFor(flight);
    haltedFlights_.push_back(flight);
    if (!troublePopup_) OpenTroublePopup(troubles_.at(flight.firstWaitingId));
    return;
  }
  // At the third failure failureCount is 2, which gives 0.25 * 2 = 0.5 seconds; if the server asks
  // for 2000 milliseconds, the pause becomes 2 seconds.
  double pause =
      flight.failureCount > 0
          ? std::min(std::ldexp(kFirstPauseSeconds, flight.failureCount - 1), kLongestPauseSeconds)
          : 0;
  if (failure.retryPushback) {
    pause = std::max(pause, std::chrono::duration<double>(*failure.retryPushback).count());
  }
  StartRoutine(DoSendAgain(flight, pause));
}

// Takes the flight by value, since the routine outlives the reference that Fail was given.
Routine PZNetworkControl::DoSendAgain(Flight flight, double pauseSeconds) {
  // The player's asking to try again cuts the pause short.
  const int tryAgainCount = tryAgainCount_;
  const double end = Time::Now() + pauseSeconds;
  while (pauseSeconds > 0 && Time::Now() < end && tryAgainCount == tryAgainCount_) {
    co_await NextFrame();
  }
  Flight next = flight;
  ++next.failureCount;
  if (flight.banCount == banCount_) {
    // Sent before the old id is removed below, so the set is not empty in between and the busy
    // indicator does not go off and on.
    Send(std::move(next));
  } else {
    EndTrouble(flight);
  }
  StopWaitingFor(flight);
}

void PZNetworkControl::StopWaitingFor(const Flight& flight) {
  if (!flight.shouldWait) return;
  RemoveWaitingRequestId(flight.waitingId);
  if (!HasAnyWaitingRequest()) PZManager::throbber().Switch(false);
}

void PZNetworkControl::NoteTrouble(const Flight& flight, const Failure& failure, bool isHalted) {
  Trouble described = Describe(failure, isHalted);
  const auto [entry, isNew] = troubles_.try_emplace(flight.firstWaitingId);
  // The description is replaced but the time stays, or repeated failures would keep putting off
  // the popup.
  described.since = isNew ? flight.firstSent : entry->second.since;
  entry->second = std::move(described);
  // The popup tells what fails now.
  if (troublePopup_) {
    troublePopup_->SetHeaderText(entry->second.header);
    troublePopup_->SetBodyText(entry->second.body);
  }
}

void PZNetworkControl::EndTrouble(const Flight& flight) {
  if (!flight.shouldWait || troubles_.erase(flight.firstWaitingId) == 0) return;
  // Emptied before Close, so that whatever closing sets off finds no popup. It stays open while
  // another request is in trouble.
  if (troubles_.empty() && troublePopup_) std::exchange(troublePopup_, nullptr)->Close();
}

// It stands in for the busy indicator, since the player may press it.
void PZNetworkControl::OpenTroublePopup(const Trouble& trouble) {
  troublePopup_ = PZManager::popup().Open(
      EPZPopupType::NetworkRetry,
      {trouble.header, trouble.body, [this](PZUIPopup& /*popup*/) { OnTryAgain(); }});
  if (troublePopup_) PZManager::throbber().Switch(false);
}

// The player has closed the popup: every request that waits is sent at once, and has as long
// again before the popup returns.
void PZNetworkControl::OnTryAgain() {
  troublePopup_ = nullptr;
  const auto now = Time::UtcNow();
  for (auto& [id, trouble] : troubles_) trouble.since = now;
  ++tryAgainCount_;
  // The halted requests keep their firstWaitingId and failureCount, so a renewed failure finds the
  // same trouble entry.
  std::vector<Flight> halted = std::exchange(haltedFlights_, {});
  if (HasAnyWaitingRequest() || !halted.empty()) PZManager::throbber().Switch(true);
  for (Flight& flight : halted) Send(std::move(flight));
}

void PZNetworkControl::OnBanned() {
  // Waiting requests sent under the old count are dropped at their next failure instead of being
  // sent again.
  ++banCount_;
  PZManager::scene().Load(EPZSceneType::Login);
}

void PZNetworkControl::Post(Action action) {
  PZManager::threadSafe().RunOnMainThread(this, std::move(action));
}

}  // namespace PZ
