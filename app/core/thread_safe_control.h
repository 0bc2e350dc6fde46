#pragma once

#include <deque>
#include <mutex>
#include <optional>

#include "app/core/control.h"

namespace PZ {

// The way back from a worker to the main thread: actions run there once a frame, in their order.
class PZThreadSafeControl : public PZControl {
 public:
  // From any thread. The action is dropped when its owner is gone, now or when its turn comes.
  void RunOnMainThread(QPointer<const QObject> owner, Action action);

 protected:
  void OnUpdate() override;

 private:
  struct Entry {
    QPointer<const QObject> owner;
    Action action;
  };

  std::optional<Entry> TakeOldest();

  std::mutex mutex_;
  std::deque<Entry> actionQueue_;
};

}  // namespace PZ
