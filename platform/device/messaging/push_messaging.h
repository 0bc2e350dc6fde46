#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/named_enum.h"

namespace PZ {

PZ_ENUM(PushDependencyStatus, Available, UnavailableDisabled, UnavailableUpdateRequired,
        UnavailableOther)

// The client of a push-message service. Any thread may call it.
class PushClient {
 public:
  using Handler = std::function<void(const std::string&)>;

  // Waits for a check that is under way.
  virtual ~PushClient() = default;

  // Answers on a worker thread.
  virtual void CheckAndFixDependencies(std::function<void(PushDependencyStatus)> onDone) = 0;
  // The name under which the service knows this application.
  virtual std::string DefaultInstance() const = 0;
  virtual void SetHandlers(Handler onTokenReceived, Handler onMessageReceived) = 0;
  virtual void SubscribeToTopic(const std::string& topic) = 0;
};

// Keeps and logs its topics, and sends nothing; so no token or message ever arrives.
class LocalPushClient final : public PushClient {
 public:
  explicit LocalPushClient(PushDependencyStatus status = PushDependencyStatus::Available)
      : status_(status) {}

  void CheckAndFixDependencies(std::function<void(PushDependencyStatus)> onDone) override;
  std::string DefaultInstance() const override { return "local"; }
  void SetHandlers(Handler, Handler) override {}
  void SubscribeToTopic(const std::string& topic) override;

  std::vector<std::string> topics() const;

 private:
  const PushDependencyStatus status_;
  mutable std::mutex mutex_;
  std::vector<std::string> topics_;
  std::jthread check_;  // Last, so that it has ended before the rest goes.
};

}  // namespace PZ
