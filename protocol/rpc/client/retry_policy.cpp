#include "protocol/rpc/client/retry_policy.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace Plovik::Rpc {

bool RetryPolicy::AllowsRetry(int attemptsMade, StatusCode code) const {
  return attemptsMade < maxAttempts && std::ranges::count(retryableStatusCodes, code) > 0;
}

RetryPolicy::Seconds RetryPolicy::Backoff(int backoffs) const {
  const Seconds grown = initialBackoff * std::pow(backoffMultiplier, backoffs - 1);
  std::random_device random;
  return std::min(maxBackoff, grown) * std::uniform_real_distribution(0.0, 1.0)(random);
}

}  // namespace Plovik::Rpc
