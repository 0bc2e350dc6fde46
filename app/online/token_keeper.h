#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>

#include "protocol/rpc/wire/call_options.h"
#include "protocol/services/auth_service.h"

namespace PZ {

// The back end's tokens, which every call reads on a thread of its own.
class TokenKeeper {
 public:
  void Update(const Plovik::AuthTokenSetDto& tokens);
  // The sign-in that gave the tokens, to be sent again when they are refused and cannot be
  // refreshed. It holds the player's secret.
  void RememberSignIn(const Plovik::SignInWithQorvAuthenticationReq& request);
  void ForgetSignIn();
  // Adds the bearer header, whether or not the access token is still good.
  void Authorize(Plovik::Rpc::Metadata& headers) const;

  // How long each of the keeper's own calls may take, and what gives them up.
  struct Patience {
    std::chrono::duration<double> deadline;
    std::stop_token cancellation;
  };

  // Asks for new tokens and waits for them, if the access token has expired and no other thread is
  // asking. Gives the server's verdict, or NoResult without one: a refresh that fails, or that
  // misses its deadline, is asked again by the next call that finds the token expired.
  Plovik::ResultTypes RefreshIfExpired(const Plovik::AuthService::AuthServiceClient& auth,
                                       const Patience& patience);
  // Gets new tokens in place of ones that the server refused on an attempt that set out at
  // `refusedAttemptStart`: by a refresh, or where that is refused, by signing in anew. Tokens got
  // after that moment serve all the calls that were refused meanwhile, and one that waits for them
  // asks for no others. Gives the last verdict, or NoResult without one.
  Plovik::ResultTypes Renew(const Plovik::AuthService::AuthServiceClient& auth,
                            Plovik::Rpc::Clock::time_point refusedAttemptStart,
                            const Patience& patience);

 private:
  struct Tokens {
    std::string accessToken;
    std::chrono::sys_seconds accessTokenExpDate = std::chrono::sys_seconds::min();
    std::string refreshToken;
  };

  Tokens Current() const;
  // While refreshing_ is held.
  Plovik::ResultTypes Refresh(const Plovik::AuthService::AuthServiceClient& auth,
                              const std::string& refreshToken, const Patience& patience);
  Plovik::ResultTypes SignInAnew(const Plovik::AuthService::AuthServiceClient& auth,
                                 const Patience& patience);

  mutable std::mutex mutex_;
  Tokens tokens_;
  std::optional<Plovik::SignInWithQorvAuthenticationReq> signIn_;
  // Held through a refresh or a renewal. A call that finds its token expired never waits for it.
  std::mutex refreshing_;
  Plovik::Rpc::Clock::time_point renewed_;  // When tokens last came, under refreshing_.
};

}  // namespace PZ
