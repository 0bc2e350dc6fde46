/*
 * Collects daily notifications in a list and logs each one; nothing is shown, and the list grows
 * until CancelAll empties it.
 */
#include "platform/device/messaging/notifications.h"

#include "platform/engine/log.h"

namespace PZ {

void LocalNotificationCenter::ScheduleDaily(const Notification& notification,
                                            const QDateTime& firstTime) {
  scheduled_.push_back({notification, firstTime});
  Log::Debug("[Notification] daily at {}: {}", firstTime.toString(u"HH:mm").toStdString(),
             notification.title);
}

void LocalNotificationCenter::CancelAll() {
  // Logged before the clear, while the count still stands.
  Log::Debug("[Notification] cancelled {}", scheduled_.size());
  scheduled_.clear();
}

}  // namespace PZ
