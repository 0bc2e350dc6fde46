#pragma once

#include <chrono>
#include <vector>

#include "protocol/rpc/wire/status.h"

namespace Plovik::Rpc {

// When a failed call is tried again, as gRPC's service configuration defines it. A call whose
// reply has begun to arrive is committed and never repeated; a status before any message is not.
struct RetryPolicy {
  using Seconds = std::chrono::duration<double>;

  int maxAttempts = 1;  // The first attempt counts.
  Seconds initialBackoff{1};
  Seconds maxBackoff{5};
  double backoffMultiplier = 1.5;
  std::vector<StatusCode> retryableStatusCodes = {StatusCode::Unavailable};

  bool AllowsRetry(int attemptsMade, StatusCode code) const;
  // The wait before the retry that follows so many backoffs (the first is 1): at random between
  // none and the grown backoff, so that clients which failed together do not return together.
  Seconds Backoff(int backoffs) const;
};

}  // namespace Plovik::Rpc
