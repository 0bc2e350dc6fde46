#include "protocol/rpc/client/reply_queue.h"

#include <algorithm>
#include <utility>

#include "protocol/rpc/wire/status.h"

namespace Plovik::Rpc {
namespace {

constexpr size_t kMaxQueuedBytes = 1 << 20;
constexpr Clock::time_point kNever = Clock::time_point::max();

// Empty messages take room too.
size_t Footprint(const std::string& payload) { return sizeof payload + payload.size(); }

}  // namespace

// Returns when the condition is met, the limit is reached or the call has ended.
template <class Condition>
void ReplyQueue::Wait(std::unique_lock<std::mutex>& lock, Clock::time_point limit,
                      Condition isMet) {
  const Clock::time_point deadline = deadline_.value_or(kNever);
  if (changed_.wait_until(lock, std::min(limit, deadline), [&] { return isClosed_ || isMet(); }) ||
      limit < deadline) {
    return;
  }
  isClosed_ = true;
  failure_ =
      std::make_exception_ptr(RpcException(StatusCode::DeadlineExceeded, "The request timed out."));
  changed_.notify_all();
}

void ReplyQueue::ThrowIfFailed() const {
  if (failure_) std::rethrow_exception(failure_);
}

void ReplyQueue::Push(std::string payload) {
  std::unique_lock lock(mutex_);
  Wait(lock, kNever, [this] { return queuedBytes_ < kMaxQueuedBytes; });
  ThrowIfFailed();
  queuedBytes_ += Footprint(payload);
  payloads_.push_back(std::move(payload));
  changed_.notify_all();
}

void ReplyQueue::Pause(Clock::duration time) {
  std::unique_lock lock(mutex_);
  Wait(lock, Clock::now() + time, [] { return false; });
  ThrowIfFailed();
}

void ReplyQueue::Close(std::exception_ptr failure) {
  const std::lock_guard lock(mutex_);
  if (std::exchange(isClosed_, true)) return;
  failure_ = std::move(failure);
  changed_.notify_all();
}

std::optional<std::string> ReplyQueue::Pop() {
  std::unique_lock lock(mutex_);
  Wait(lock, kNever, [this] { return !payloads_.empty(); });
  if (payloads_.empty()) {
    ThrowIfFailed();
    return std::nullopt;
  }
  std::string payload = std::move(payloads_.front());
  payloads_.pop_front();
  queuedBytes_ -= Footprint(payload);
  changed_.notify_all();
  return payload;
}

}  // namespace Plovik::Rpc
