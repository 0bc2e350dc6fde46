#include "app/online/token_keeper.h"

#include <fmt/chrono.h>

#include "platform/engine/log.h"
#include "platform/engine/motion/clock.h"
#include "protocol/rpc/wire/metadata.h"

namespace PZ {
namespace {

using Clock = std::chrono::system_clock;

std::string ToText(Clock::time_point time) {
  return fmt::format("{:%FT%TZ}", fmt::gmtime(Clock::to_time_t(time)));
}

}  // namespace

void TokenKeeper::Update(const Plovik::AuthTokenSetDto& tokens) {
  const std::chrono::seconds expiry(tokens.access_token_exp_date().seconds());
  std::string accessToken = tokens.access_token();
  Plovik::Rpc::Metadata header;
  header.Add("Authorization", "Bearer " + accessToken);
  if (!header.IsWellFormed()) {
    // Every call would fail before it is sent, and for good. Without it, the back end refuses the
    // calls, and the game signs in anew.
    Log::Warning("The access token has characters that no header may hold.");
    accessToken.clear();
  }
  const std::lock_guard lock(mutex_);
  tokens_ = {std::move(accessToken), std::chrono::sys_seconds(expiry), tokens.refresh_token()};
}

void TokenKeeper::Authorize(Plovik::Rpc::Metadata& headers) const {
  headers.Add("Authorization", "Bearer " + Current().accessToken);
}

Plovik::ResultTypes TokenKeeper::RefreshIfExpired(
    const Plovik::AuthService::AuthServiceClient& auth, std::stop_token cancellation) {
  // The expiry is read second, or a refresh that has only just ended would be repeated.
  const std::unique_lock turn(refreshing_, std::try_to_lock);
  const Tokens current = Current();
  const Clock::time_point start = Time::UtcNow();
  if (!turn || current.accessTokenExpDate > std::chrono::floor<std::chrono::seconds>(start)) {
    return Plovik::RESULT_TYPES_NO_RESULT;
  }

  Log::Info("Token updating... now: {}", ToText(start));
  Plovik::RefreshAccessTokenReq request;
  request.set_refresh_token(current.refreshToken);
  Plovik::RefreshAccessTokenRep reply;
  try {
    reply = auth.RefreshAccessToken(
        request, Plovik::Rpc::CallOptions{.cancellation = std::move(cancellation)});
  } catch (const Plovik::Rpc::RpcException& failure) {
    Log::Info("Failed to refresh token. (StatusCode: {}, Message: {})", ToString(failure.code()),
              failure.what());
    return Plovik::RESULT_TYPES_NO_RESULT;
  }

  const Clock::time_point now = Time::UtcNow();
  const double elapsed = std::chrono::duration<double>(now - start).count();
  if (reply.result() == Plovik::RESULT_TYPES_SUCCEEDED) {
    Log::Info("Token updated! now: {}, elapsed: {:.3f}s", ToText(now), elapsed);
    Update(reply.tokens());
  } else {
    Log::Error("Token update failed! now: {}, elapsed: {:.3f}s, result: {}", ToText(now), elapsed,
               Plovik::MemberName(reply.result()));
  }
  return reply.result();
}

TokenKeeper::Tokens TokenKeeper::Current() const {
  const std::lock_guard lock(mutex_);
  return tokens_;
}

}  // namespace PZ
