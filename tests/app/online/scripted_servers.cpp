/*
 * Runs one HTTPS server on localhost for both services and points the game at it through an
 * overridden config. A request passes from the handler through the dispatcher to a service method,
 * which builds a default reply and hands it to Answer, where the call is recorded, a refused token
 * is turned away and the test's script has the last word. Handlers run on the server's threads, so
 * the call list, the refused tokens and the ID token are written under one mutex. The scripts have
 * no lock: set them before the game can make the call.
 */
#include "tests/app/online/scripted_servers.h"

#include <QFile>

#include <gmock/gmock.h>

#include "protocol/rpc/wire/wire_headers.h"

namespace PZ {

using namespace Plovik;
using testing::HasSubstr;
using testing::Not;

ScriptedServers::ScriptedServers(OnlineGame& game)
    : game_(game), https_(Backend::EnsureLocalhostCertificate(game.backendDir() / "tls")) {
  AuthService::BindService(dispatcher_, this);
  PlayerManagementService::BindService(dispatcher_, this);
  https_.Post("/.*", [this](const Rpc::HttpRequest& request) {
    Rpc::HttpResponse response = dispatcher_.Dispatch(request);
    const std::optional<Rpc::Status> status = Rpc::FindStatus(response.headers);
    // A response that already has a body keeps its form; only a bare status is moved into a frame.
    if (answersInATrailerFrame && status && response.body.empty()) {
      // The wait that the server asks for goes with the status.
      std::string trailers = Rpc::FormatTrailers(*status);
      if (const auto pushback = response.headers.Get("grpc-retry-pushback-ms")) {
        trailers += fmt::format("grpc-retry-pushback-ms: {}\r\n", *pushback);
      }
      // This drops the old headers, so the status and the wait must have been copied into the
      // trailers by now.
      response = {.headers = {{"content-type", std::string(Rpc::kContentType)}}};
      Rpc::AppendFrame(response.body, Rpc::FrameType::Trailers, trailers);
    }
    return response;
  });
  https_.Start();
  // Both entries take the same address, since one dispatcher serves both services. Doubled braces
  // come out as single ones in the JSON.
  game.OverrideCdnFile("config.json",
                       fmt::format(R"({{"authServerAddress": "{0}", "gameServerAddress": "{0}"}})",
                                   https_.address()));
}

ScriptedServers::~ScriptedServers() {
  // The ID token is read below without the mutex, which relies on both sides having stopped.
  game_.Stop();
  https_.Stop();
  std::string written = game_.log.Text();
  for (const auto& record :
       std::filesystem::directory_iterator(game_.options.dataDir / "preferences")) {
    QFile file(record.path());
    EXPECT_TRUE(file.open(QFile::ReadOnly));
    written += file.readAll().toStdString();
  }
  // Access and refresh tokens both contain this text, so one search covers every number.
  EXPECT_THAT(written, Not(HasSubstr("-secret-")));
  EXPECT_THAT(written, Not(HasSubstr(idToken_)));
}

std::vector<std::string> ScriptedServers::Calls() const {
  const std::lock_guard lock(mutex_);
  return calls_;
}

void ScriptedServers::Refuse(const std::string& accessToken) {
  const std::lock_guard lock(mutex_);
  refused_.insert("Bearer " + accessToken);
}

template <class Rep>
Rep ScriptedServers::Answer(const Context& context, const Script<Rep>& script, Rep reply) {
  const std::string authorization(context.requestHeaders.Get("authorization").value_or(""));
  {
    const std::lock_guard lock(mutex_);
    // Recorded before the refusal, so refused calls are listed too.
    // "/plovik.AuthService/RefreshAccessToken" is cut to "RefreshAccessToken".
    calls_.push_back(
        fmt::format("{} {}", context.method.substr(context.method.rfind('/') + 1), authorization));
    // The auth server's calls need no token.
    if (!context.method.starts_with("/plovik.AuthService/") && refused_.contains(authorization)) {
      throw Rpc::RpcException(Rpc::StatusCode::Unauthenticated, "Revoked.");
    }
  }
  // Set before the script runs, so that a script can replace it. The lock is released by then, so
  // a script that holds its reply back does not block Calls() or other requests.
  reply.set_result(RESULT_TYPES_SUCCEEDED);
  if (script) script(reply);
  return reply;
}

SignInWithQorvAuthenticationRep ScriptedServers::SignInWithQorvAuthentication(
    const SignInWithQorvAuthenticationReq& request, Context& context) {
  {
    const std::lock_guard lock(mutex_);
    idToken_ = request.id_token();
  }
  SignInWithQorvAuthenticationRep reply;
  *reply.mutable_tokens() = NewTokens();
  return Answer(context, onSignIn, reply);
}

RefreshAccessTokenRep ScriptedServers::RefreshAccessToken(const RefreshAccessTokenReq& request,
                                                          Context& context) {
  // A mismatch fails the test, but the call is still answered.
  EXPECT_THAT(request.refresh_token(), testing::StartsWith("refresh-secret-"));
  RefreshAccessTokenRep reply;
  *reply.mutable_tokens() = NewTokens();
  return Answer(context, onRefresh, reply);
}

EnterGameRep ScriptedServers::EnterGame(const EnterGameReq& /*request*/, Context& context) {
  EnterGameRep reply;
  reply.mutable_player()->set_id(7);
  reply.mutable_player()->set_nickname("Snowdrop");
  reply.mutable_player()->set_level(1);
  return Answer(context, onEnterGame, reply);
}

RegisterPlayerRep ScriptedServers::RegisterPlayer(const RegisterPlayerReq& /*request*/,
                                                  Context& context) {
  return Answer(context, onRegister);
}

AuthTokenSetDto ScriptedServers::NewTokens() {
  // Kept in a local so that both tokens of a set share a number even when two calls overlap.
  const int number = ++tokenCount_;
  AuthTokenSetDto tokens;
  tokens.set_access_token(fmt::format("access-secret-{}", number));
  tokens.set_refresh_token(fmt::format("refresh-secret-{}", number));
  // The hour is counted from the game's own clock, which a test can set, not from the machine's.
  tokens.mutable_access_token_exp_date()->set_seconds(
      std::chrono::system_clock::to_time_t(game_.options.wallClock() + std::chrono::hours(1)));
  return tokens;
}

}  // namespace PZ
