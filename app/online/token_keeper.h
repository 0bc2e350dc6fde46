#pragma once

#include <chrono>
#include <mutex>
#include <stop_token>
#include <string>

#include "protocol/services/auth_service.h"

namespace PZ {

// The back end's tokens, which every call reads on a thread of its own.
class TokenKeeper {
 public:
  void Update(const Plovik::AuthTokenSetDto& tokens);
  // Adds the bearer header, whether or not the access token is still good.
  void Authorize(Plovik::Rpc::Metadata& headers) const;

  // Asks for new tokens and waits for them, if the access token has expired and no other thread is
  // asking. Gives the server's verdict, or NoResult without one.
  Plovik::ResultTypes RefreshIfExpired(const Plovik::AuthService::AuthServiceClient& auth,
                                       std::stop_token cancellation);

 private:
  struct Tokens {
    std::string accessToken;
    std::chrono::sys_seconds accessTokenExpDate = std::chrono::sys_seconds::min();
    std::string refreshToken;
  };

  Tokens Current() const;

  mutable std::mutex mutex_;
  Tokens tokens_;
  std::mutex refreshing_;  // Held through a refresh, and never waited for.
};

}  // namespace PZ
