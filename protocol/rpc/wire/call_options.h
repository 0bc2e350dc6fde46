#pragma once

#include <chrono>
#include <optional>
#include <stop_token>

#include "protocol/rpc/wire/metadata.h"

namespace Plovik::Rpc {

// Deadlines are on the steady clock, so that setting the device's time moves none.
using Clock = std::chrono::steady_clock;
using Deadline = std::optional<Clock::time_point>;

// The moment that lies the given time ahead.
inline Clock::time_point DeadlineAfter(std::chrono::duration<double> time) {
  return Clock::now() + std::chrono::duration_cast<Clock::duration>(time);
}

// What the caller says about one call.
struct CallOptions {
  Metadata headers;
  Deadline deadline;  // For the whole call, its retries included.
  std::stop_token cancellation;
};

}  // namespace Plovik::Rpc
