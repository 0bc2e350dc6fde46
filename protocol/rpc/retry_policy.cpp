#include "protocol/rpc/retry_policy.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace Plovik::Rpc {

bool RetryPolicy::AllowsRetry(int attemptsMade, StatusCode code) const {
  return attemptsMade < maxAttempts && std::ranges::count(retryableStatusCodes, code) > 0;
}

RetryPolicy::Seconds RetryPolicy::Backoff(int attemptsMade) const {
  const Seconds grown = initialBackoff * std::pow(backoffMultiplier, attemptsMade - 1);
  std::random_device random;
  return std::min(maxBackoff, grown) * std::uniform_real_distribution(0.8, 1.2)(random);
}

}  // namespace Plovik::Rpc
