#pragma once

#include <QPointer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <type_traits>
#include <vector>

#include "app/core/control.h"
#include "app/core/ui_popup.h"
#include "app/online/services/reply_callback.h"
#include "protocol/rpc/client/client_call.h"
#include "protocol/rpc/wire/call_options.h"
#include "protocol/rpc/wire/status.h"

namespace Plovik::Rpc {
class Channel;
}

namespace PZ {

class PZAuthService;
class PZCharacterManagementService;
class PZPlayerManagementService;
class PZShopService;
class PZStagePlayService;
class PZStatService;
class TokenKeeper;

// The client's only way to the back end: the channels, the tokens, and the services on them.
class PZNetworkControl : public PZControl {
 public:
  // The asynchronous form of a generated client's call.
  template <class Client, class Req, class Rep>
  using Call = Plovik::Rpc::AsyncUnaryCall<Rep> (Client::*)(const Req&,
                                                            const Plovik::Rpc::CallOptions&) const;

  PZNetworkControl();
  // Cancels the calls that are under way.
  ~PZNetworkControl() override;

  // Builds the channels to the servers that the content-delivery configuration names, and new
  // services on them. A call that is under way stays on its old channel.
  void InitializeServices();
  void InitializeChannels();
  void UpdateAccessToken(const Plovik::AuthTokenSetDto& tokens);
  // The sign-in that gave the tokens: when the back end refuses them and their refresh, the calls
  // sign in with it again. Forgotten with the account.
  void RememberSignIn(const Plovik::SignInWithQorvAuthenticationReq& request);
  void ForgetSignIn();

  // Null until InitializeServices.
  PZAuthService* authService() const { return authService_.get(); }
  PZCharacterManagementService* characterManagementService() const {
    return characterManagementService_.get();
  }
  PZPlayerManagementService* playerManagementService() const {
    return playerManagementService_.get();
  }
  PZShopService* shopService() const { return shopService_.get(); }
  PZStagePlayService* stagePlayService() const { return stagePlayService_.get(); }
  PZStatService* statService() const { return statService_.get(); }

  // Makes the call on a worker, and hands its reply to `callback` on the main thread.
  //
  // A request that waits keeps the busy indicator on, and is sent again until it is answered, after
  // the pause that the server asks for if it is longer than our own. When it has failed for some
  // seconds, the retry popup says what fails, while it goes on being sent; the popup closes by
  // itself once the request is answered. A server that asks not to be sent it again stops it
  // until the player tries again. When the tokens are refused although renewed, or the server's
  // address is unusable, again and again, the retry popup leads back to the login scene. When a
  // request that does not wait fails, the error popup opens, unless `showsError` is false, and
  // `onFailure` runs.
  template <class Client, class Req, class Rep>
  void Request(const Client& client, Call<Client, Req, Rep> call, const Req& request,
               std::type_identity_t<ReplyCallback<Rep>> callback, bool shouldWait,
               FailureCallback onFailure = {}, bool showsError = true) {
    const auto start = [=](const Plovik::Rpc::CallOptions& options) -> AwaitReply {
      const auto running =
          std::make_shared<Plovik::Rpc::AsyncUnaryCall<Rep>>((client.*call)(request, options));
      return [running, callback]() -> Action {
        return [reply = running->Get(), callback] {
          if (callback) callback(reply);
        };
      };
    };
    Send({Rep::descriptor()->name(), start, shouldWait, showsError, std::move(onFailure),
          banCount_});
  }

  // Whether a call is on the wire, waited for or not.
  bool HasAnyRunningCall() const { return !workers_.empty(); }
  // Whether some call has yet to hand its outcome to the main thread.
  bool HasAnyCallInFlight() const;
  bool HasAnyWaitingRequest() const { return !waitingRequestIds_.empty(); }
  void AddWaitingRequestId(std::int64_t id) { waitingRequestIds_.insert(id); }
  void RemoveWaitingRequestId(std::int64_t id) { waitingRequestIds_.erase(id); }

  static void OpenErrorPopup(const std::string& message);
  // It opens again whenever it is closed.
  static void OpenBlockedUserPopup();
  // A blank header or body keeps the popup's own, which blame the network.
  static void OpenRetryPopup(Action retryAction, std::string header = {}, std::string body = {});

 protected:
  void OnUpdate() override;

 private:
  // Blocks until a started call has ended. Gives the delivery of its reply, or throws.
  using AwaitReply = std::function<Action()>;

  // A request, whatever its types.
  struct Flight {
    std::string methodName;
    std::function<AwaitReply(const Plovik::Rpc::CallOptions&)> start;
    bool shouldWait;
    bool showsError;
    FailureCallback onFailure;
    int banCount;  // When it was first sent; also counts the calls given up.
    int failureCount = 0;
    std::int64_t waitingId = 0;
    std::int64_t firstWaitingId = 0;  // The same for every send of a request that waits.
    std::chrono::system_clock::time_point firstSent;
  };

  // How one send failed.
  struct Failure {
    std::string errorMessage;
    std::optional<Plovik::Rpc::Status> status;  // None when no status came.
    std::optional<std::chrono::milliseconds> retryPushback;
  };

  // What the player is told of a request that waits and keeps failing.
  struct Trouble {
    std::chrono::system_clock::time_point since;
    std::string header;
    std::string body;
  };

  void Send(Flight flight);
  void Run(const Flight& flight, const Plovik::Rpc::CallOptions& options);
  void Fail(const Flight& flight, const Failure& failure);
  void GiveUp(const Flight& flight);
  Routine DoSendAgain(Flight flight, double pauseSeconds);
  void StopWaitingFor(const Flight& flight);
  static Trouble Describe(const Failure& failure, bool isHalted);
  void NoteTrouble(const Flight& flight, const Failure& failure, bool isHalted);
  void EndTrouble(const Flight& flight);
  void OpenTroublePopup(const Trouble& trouble);
  void OnTryAgain();
  void OnVerdict(Plovik::ResultTypes verdict);
  void OnBanned();
  void Post(Action action);

  std::unique_ptr<PZAuthService> authService_;
  std::unique_ptr<PZCharacterManagementService> characterManagementService_;
  std::unique_ptr<PZPlayerManagementService> playerManagementService_;
  std::unique_ptr<PZShopService> shopService_;
  std::unique_ptr<PZStagePlayService> stagePlayService_;
  std::unique_ptr<PZStatService> statService_;
  std::unique_ptr<TokenKeeper> tokens_;
  std::shared_ptr<Plovik::Rpc::Channel> gameChannel_;
  std::shared_ptr<Plovik::Rpc::Channel> authChannel_;
  std::int64_t lastWaitableRequestId_ = 0;
  std::set<std::int64_t> waitingRequestIds_;
  // By the first waiting id of each request that waits and has failed since it was last answered.
  std::map<std::int64_t, Trouble> troubles_;
  std::vector<Flight> haltedFlights_;  // Whose server asked not to be sent them again.
  QPointer<PZUIPopup> troublePopup_;
  int tryAgainCount_ = 0;  // How often the player has asked to try again at once.
  int banCount_ = 0;
  std::stop_source quitting_;
  std::list<std::future<void>> workers_;  // Last, so that they end while the rest still stands.
};

}  // namespace PZ
