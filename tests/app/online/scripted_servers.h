#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "backend/https/https_server.h"
#include "protocol/services/auth_service.h"
#include "protocol/services/player_management_service.h"
#include "tests/support/online_game.h"

namespace PZ {

// Both servers, in place of the local back end's, answering as a test tells them to. Left alone
// they know the player. Their tokens last for an hour: "access-secret-1", "refresh-secret-1", and
// so on.
class ScriptedServers : Plovik::AuthService::AuthServiceBase,
                        Plovik::PlayerManagementService::PlayerManagementServiceBase {
 public:
  // Changes a reply before it is sent, holds it back, or throws a status. On the server's threads.
  template <class Rep>
  using Script = std::function<void(Rep&)>;

  explicit ScriptedServers(OnlineGame& game);
  // Fails the test if a token has reached the log or a stored record.
  ~ScriptedServers() override;

  // Each call so far, as "EnterGame Bearer access-secret-1".
  std::vector<std::string> Calls() const;
  // From now on the game server answers a call that carries this access token as Unauthenticated.
  void Refuse(const std::string& accessToken);

  // From now on a status before any reply goes in a body of one trailer frame, with the wait that
  // the server asks for, as many servers and proxies send it, rather than in headers alone, as our
  // back end does.
  std::atomic<bool> answersInATrailerFrame = false;

  Script<Plovik::SignInWithQorvAuthenticationRep> onSignIn;
  Script<Plovik::RefreshAccessTokenRep> onRefresh;
  Script<Plovik::EnterGameRep> onEnterGame;
  Script<Plovik::RegisterPlayerRep> onRegister;

 private:
  using Context = Plovik::Rpc::ServerCallContext;

  Plovik::SignInWithQorvAuthenticationRep SignInWithQorvAuthentication(
      const Plovik::SignInWithQorvAuthenticationReq& request, Context& context) override;
  Plovik::RefreshAccessTokenRep RefreshAccessToken(const Plovik::RefreshAccessTokenReq& request,
                                                   Context& context) override;
  Plovik::EnterGameRep EnterGame(const Plovik::EnterGameReq& request, Context& context) override;
  Plovik::RegisterPlayerRep RegisterPlayer(const Plovik::RegisterPlayerReq& request,
                                           Context& context) override;

  template <class Rep>
  Rep Answer(const Context& context, const Script<Rep>& script, Rep reply = {});
  Plovik::AuthTokenSetDto NewTokens();

  OnlineGame& game_;
  std::atomic<int> tokenCount_ = 0;
  mutable std::mutex mutex_;
  std::vector<std::string> calls_;
  std::set<std::string> refused_;
  std::string idToken_ = "-secret-";
  Plovik::Rpc::Dispatcher dispatcher_;
  Plovik::Backend::HttpsServer https_;
};

// A script that only sets the result.
inline auto Answers(Plovik::ResultTypes result) {
  return [result](auto& reply) { reply.set_result(result); };
}

// A script that fails the call with a status that the channel does not retry.
inline constexpr auto kFails = [](auto& /*reply*/) {
  throw Plovik::Rpc::RpcException(Plovik::Rpc::StatusCode::Internal, "As scripted.");
};

}  // namespace PZ
