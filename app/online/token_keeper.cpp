/*
 * Keeps the current tokens and the last remembered sign-in, puts the access token on outgoing
 * calls, and fetches new tokens when the old ones expire or are refused. A renewal tries the
 * refresh token first and then repeats the remembered sign-in. `mutex_` guards the stored values
 * and is held briefly, while `refreshing_` is held through the network calls so that one renewal
 * runs at a time. Where both are needed, `refreshing_` is taken first.
 */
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

// The deadline counts from this moment, so each call gets the full time. With a patience of 10
// seconds, a Renew that refreshes and then signs in may spend up to about 20 on its two calls.
Plovik::Rpc::CallOptions OptionsOf(const TokenKeeper::Patience& patience) {
  return {.deadline = Plovik::Rpc::DeadlineAfter(patience.deadline),
          .cancellation = patience.cancellation};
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
  // The tokens and the expiry are replaced under one lock, so Current cannot return a new token
  // with an old expiry. The refresh token is stored even when the access token was emptied.
  tokens_ = {std::move(accessToken), std::chrono::sys_seconds(expiry), tokens.refresh_token()};
}

void TokenKeeper::RememberSignIn(const Plovik::SignInWithQorvAuthenticationReq& request) {
  const std::lock_guard lock(mutex_);
  signIn_ = request;
}

void TokenKeeper::ForgetSignIn() {
  const std::lock_guard lock(mutex_);
  signIn_.reset();
}

void TokenKeeper::Authorize(Plovik::Rpc::Metadata& headers) const {
  // An emptied token still yields the header, with nothing after "Bearer ".
  headers.Add("Authorization", "Bearer " + Current().accessToken);
}

// Does not wait for a renewal that is already running. NO_RESULT can mean that one is under way,
// that the token has not expired, or that the refresh call got no answer.
Plovik::ResultTypes TokenKeeper::RefreshIfExpired(
    const Plovik::AuthService::AuthServiceClient& auth, const Patience& patience) {
  // The expiry is read second, or a refresh that has only just ended would be repeated.
  const std::unique_lock turn(refreshing_, std::try_to_lock);
  const Tokens current = Current();
  // The expiry second itself counts as expired. With an expiry at second 100, a time of 99.9 is
  // floored to 99 and the token is kept; at 100.0 it is refreshed.
  if (!turn ||
      current.accessTokenExpDate > std::chrono::floor<std::chrono::seconds>(Time::UtcNow())) {
    return Plovik::RESULT_TYPES_NO_RESULT;
  }
  return Refresh(auth, current.refreshToken, patience);
}

Plovik::ResultTypes TokenKeeper::Renew(const Plovik::AuthService::AuthServiceClient& auth,
                                       Plovik::Rpc::Clock::time_point refusedAttemptStart,
                                       const Patience& patience) {
  // Unlike RefreshIfExpired, this waits its turn, so that calls refused together can share the
  // outcome of one renewal.
  const std::lock_guard turn(refreshing_);
  // An attempt begun at 10 and refused finds a renewal made at 12 and returns, as it went out with
  // older tokens. One begun at 13 goes on to renew.
  if (renewed_ > refusedAttemptStart) return Plovik::RESULT_TYPES_NO_RESULT;

  Log::Info("The back end refused the access token; renewing it.");
  const Plovik::ResultTypes refreshed = Refresh(auth, Current().refreshToken, patience);
  // A ban ends the matter without a new sign-in. Other failures, a missing reply included, fall
  // through to the remembered sign-in.
  if (refreshed == Plovik::RESULT_TYPES_SUCCEEDED || refreshed == Plovik::RESULT_TYPES_BANNED) {
    return refreshed;
  }
  const Plovik::ResultTypes signedIn = SignInAnew(auth, patience);
  // Whatever came of it answers every call that was refused until now: those sent again after
  // this may ask once more.
  renewed_ = Plovik::Rpc::Clock::now();
  return signedIn;
}

// The caller must hold `refreshing_`, because `renewed_` is written here without a lock of its
// own.
Plovik::ResultTypes TokenKeeper::Refresh(const Plovik::AuthService::AuthServiceClient& auth,
                                         const std::string& refreshToken,
                                         const Patience& patience) {
  const Clock::time_point start = Time::UtcNow();
  Log::Info("Token updating... now: {}", ToText(start));
  Plovik::RefreshAccessTokenReq request;
  request.set_refresh_token(refreshToken);
  Plovik::RefreshAccessTokenRep reply;
  try {
    // Runs without `mutex_`, so other threads can still authorize calls with the present token
    // while this one waits.
    reply = auth.RefreshAccessToken(request, OptionsOf(patience));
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
    // Taken from the RPC clock rather than the system clock above, because Renew compares it with
    // the start of an attempt on that clock.
    renewed_ = Plovik::Rpc::Clock::now();
  } else {
    Log::Error("Token update failed! now: {}, elapsed: {:.3f}s, result: {}", ToText(now), elapsed,
               Plovik::MemberName(reply.result()));
  }
  return reply.result();
}

Plovik::ResultTypes TokenKeeper::SignInAnew(const Plovik::AuthService::AuthServiceClient& auth,
                                            const Patience& patience) {
  std::optional<Plovik::SignInWithQorvAuthenticationReq> request;
  {
    // The inner scope releases the lock before the network call, and before Update, which takes
    // `mutex_` itself.
    const std::lock_guard lock(mutex_);
    request = signIn_;
  }
  // Without a remembered Qorv sign-in there is nothing to repeat, and the caller gets NO_RESULT.
  if (!request) return Plovik::RESULT_TYPES_NO_RESULT;

  Log::Info("Signing in anew.");
  Plovik::SignInWithQorvAuthenticationRep reply;
  try {
    reply = auth.SignInWithQorvAuthentication(*request, OptionsOf(patience));
  } catch (const Plovik::Rpc::RpcException& failure) {
    Log::Info("Failed to sign in anew. (StatusCode: {}, Message: {})", ToString(failure.code()),
              failure.what());
    return Plovik::RESULT_TYPES_NO_RESULT;
  }
  if (reply.result() == Plovik::RESULT_TYPES_SUCCEEDED) {
    Log::Info("Signed in anew.");
    // `renewed_` is left to Renew, which sets it whether or not this sign-in succeeds.
    Update(reply.tokens());
  } else {
    Log::Error("Signing in anew failed, result: {}", Plovik::MemberName(reply.result()));
  }
  return reply.result();
}

// Returns a copy, so callers can use the tokens after the lock is released.
TokenKeeper::Tokens TokenKeeper::Current() const {
  const std::lock_guard lock(mutex_);
  return tokens_;
}

}  // namespace PZ
