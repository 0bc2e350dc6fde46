/*
 * Passes actions between threads through a deque under one mutex: RunOnMainThread appends at the
 * back, and OnUpdate takes from the front until none is left.
 */
#include "app/core/thread_safe_control.h"

namespace PZ {

void PZThreadSafeControl::RunOnMainThread(QPointer<const QObject> owner, Action action) {
  if (!owner) {
    Log::Info("zombie action detected @ ThreadSafe.Run");
    return;
  }
  const std::lock_guard lock(mutex_);
  actionQueue_.push_back({std::move(owner), std::move(action)});
}

void PZThreadSafeControl::OnUpdate() {
  // TakeOldest lets go of the lock before the action runs, so an action may call RunOnMainThread
  // without deadlock, and what it queues runs in this same loop.
  while (const std::optional<Entry> entry = TakeOldest()) {
    if (entry->owner) {
      Log::Guard("PZThreadSafeControl", entry->action);
    } else {
      Log::Info("zombie action detected @ ThreadSafe.Tick");
    }
  }
}

std::optional<PZThreadSafeControl::Entry> PZThreadSafeControl::TakeOldest() {
  const std::lock_guard lock(mutex_);
  if (actionQueue_.empty()) return std::nullopt;
  Entry oldest = std::move(actionQueue_.front());
  actionQueue_.pop_front();
  return oldest;
}

}  // namespace PZ
