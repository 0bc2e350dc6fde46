#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <string>

#include "protocol/rpc/wire/call_options.h"

namespace Plovik::Rpc {

// Carries the replies of one call, and then its end, from the call's thread to its caller. No wait
// outlasts the deadline: when that passes, the call ends as DeadlineExceeded.
class ReplyQueue {
 public:
  explicit ReplyQueue(Deadline deadline) : deadline_(deadline) {}

  // Waits while the caller is far behind. Throws the failure of a call that has ended meanwhile.
  void Push(std::string payload);
  // Waits for the given time, as between two attempts. Throws like Push.
  void Pause(Clock::duration time);
  // Ends the call, well when there is no failure. The first end holds.
  void Close(std::exception_ptr failure);

  // Waits for the next reply. After the last it gives nothing, or throws the failure.
  std::optional<std::string> Pop();

 private:
  template <class Condition>
  void Wait(std::unique_lock<std::mutex>& lock, Clock::time_point limit, Condition isMet);
  void ThrowIfFailed() const;

  const Deadline deadline_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> payloads_;
  size_t queuedBytes_ = 0;
  bool isClosed_ = false;
  std::exception_ptr failure_;
};

}  // namespace Plovik::Rpc
