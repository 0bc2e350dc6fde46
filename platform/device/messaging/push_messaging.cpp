/*
 * Records topics under a lock, and answers a dependency check on a thread of its own with the
 * status given at construction.
 */
#include "platform/device/messaging/push_messaging.h"

#include "platform/engine/log.h"

namespace PZ {

void LocalPushClient::CheckAndFixDependencies(std::function<void(PushDependencyStatus)> onDone) {
  // Assigning over an earlier check joins its thread, so a second call waits until the first
  // callback has returned.
  check_ = std::jthread(std::move(onDone), status_);
}

void LocalPushClient::SubscribeToTopic(const std::string& topic) {
  Log::Debug("[Push] subscribed to {}", topic);
  const std::scoped_lock lock(mutex_);
  topics_.push_back(topic);
}

std::vector<std::string> LocalPushClient::topics() const {
  const std::scoped_lock lock(mutex_);
  return topics_;
}

}  // namespace PZ
