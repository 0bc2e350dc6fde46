#pragma once

#include <memory>
#include <string>

#include "app/core/control.h"
#include "platform/device/messaging/notifications.h"
#include "platform/device/messaging/push_messaging.h"

namespace PZ {

// Schedules the daily reminders of the tuning table, and subscribes to the game's push messages.
class PZNotificationControl : public PZControl {
 public:
  explicit PZNotificationControl(
      std::unique_ptr<NotificationCenter> center = std::make_unique<LocalNotificationCenter>(),
      std::unique_ptr<PushClient> push = std::make_unique<LocalPushClient>());

  // The player's stored choice. Setting it schedules or cancels at once.
  static bool useNotification();
  void SetUseNotification(bool value);

  bool IsInitialized() const { return isInitialized_; }
  // Sets up the channel and the push messages, the first time only.
  void LazyInit();
  // Asks for the permission to notify, and ends when it has been granted or denied.
  Routine RequestPermission();

  void InitNotification();
  void ClearNotificationsAll();
  // In place of whatever was scheduled.
  void ScheduleNotificationsAll();
  // Nothing while notifications are off, or for an hour outside the tuning table's window.
  void ScheduleDailyNotification(const std::string& title, const std::string& body, int dailyHour);

  const NotificationCenter& center() const { return *center_; }
  const PushClient& push() const { return *push_; }

 private:
  void StartPushSetUp();

  bool isInitialized_ = false;
  std::unique_ptr<NotificationCenter> center_;
  std::string pushApplication_;       // Written on the push client's worker.
  std::unique_ptr<PushClient> push_;  // Last, so that its worker has ended before the rest goes.
};

}  // namespace PZ
