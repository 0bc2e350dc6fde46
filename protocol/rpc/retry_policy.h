#pragma once

#include <chrono>
#include <vector>

#include "protocol/rpc/status.h"

namespace Plovik::Rpc {

// When a failed call is tried again, as gRPC's service configuration defines it. A call that has
// received a reply is never repeated.
struct RetryPolicy {
  using Seconds = std::chrono::duration<double>;

  int maxAttempts = 1;  // The first attempt counts.
  Seconds initialBackoff{1};
  Seconds maxBackoff{5};
  double backoffMultiplier = 1.5;
  std::vector<StatusCode> retryableStatusCodes = {StatusCode::Unavailable};

  bool AllowsRetry(int attemptsMade, StatusCode code) const;
  // The wait after that many attempts, moved at random by up to a fifth either way so that clients
  // which failed together do not return together.
  Seconds Backoff(int attemptsMade) const;
};

}  // namespace Plovik::Rpc
