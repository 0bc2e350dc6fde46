#include "app/services/notification_control.h"

#include <utility>

#include "app/core/content/localization_control.h"
#include "app/core/content/table_control.h"
#include "app/core/manager.h"
#include "app/core/storage/pref_store.h"

namespace PZ {

PZNotificationControl::PZNotificationControl(std::unique_ptr<NotificationCenter> center,
                                             std::unique_ptr<PushClient> push)
    : center_(std::move(center)), push_(std::move(push)) {}

bool PZNotificationControl::useNotification() {
  return PZPrefStore::GetObject<PZNotificationPref>().useNotification;
}

void PZNotificationControl::SetUseNotification(bool value) {
  PZPrefStore::Update<PZNotificationPref>([value](auto& pref) { pref.useNotification = value; });
  // Switched off, this cancels everything and schedules nothing.
  ScheduleNotificationsAll();
}

void PZNotificationControl::LazyInit() {
  if (std::exchange(isInitialized_, true)) return;
  InitNotification();
  StartPushSetUp();
}

Routine PZNotificationControl::RequestPermission() {
  center_->RequestPermission();
  while (center_->permission() == NotificationCenter::Permission::Pending) co_await NextFrame();
}

void PZNotificationControl::InitNotification() {
  using enum NotificationCenter::Presentation;
  center_->Initialize({.id = "plovik_id",
                       .name = "Plovik notification channel",
                       .description = "Plovik notifications",
                       .presentationOptions = kAlert | kBadge | kSound | kVibrate});
}

void PZNotificationControl::ClearNotificationsAll() {
  try {
    center_->CancelAll();
  } catch (const std::exception&) {
    // A reminder too many is no reason to stop the caller.
  }
}

void PZNotificationControl::ScheduleNotificationsAll() {
  InitNotification();
  ClearNotificationsAll();
  const auto* const table = PZManager::Find<PZTableControl>();
  if (!table) return;
  for (const auto& item : table->config().notification.dailyItems) {
    ScheduleDailyNotification(PZManager::l10n().Localize(item.titleL10nKey),
                              PZManager::l10n().Localize(item.bodyL10nKey), item.dailyHour);
  }
}

void PZNotificationControl::ScheduleDailyNotification(const std::string& title,
                                                      const std::string& body, int dailyHour) {
  const PZConfigTable::Notification& window = PZManager::table().config().notification;
  if (!useNotification() || dailyHour < window.startHour || dailyHour >= window.endHour) return;
  const QDate today =
      QDateTime::fromSecsSinceEpoch(std::chrono::system_clock::to_time_t(Time::UtcNow())).date();
  center_->ScheduleDaily({.title = title, .body = body}, QDateTime(today, QTime(dailyHour, 0)));
}

void PZNotificationControl::StartPushSetUp() {
  push_->CheckAndFixDependencies([this, &push = *push_](PushDependencyStatus status) {
    if (status != PushDependencyStatus::Available) {
      Log::Error("The push client's dependencies are unavailable: {}", EnumName(status));
      return;
    }
    pushApplication_ = push.DefaultInstance();
    // The platform shows a message by itself; the game has no use for it, or for the token.
    const auto ignore = [](const std::string&) {};
    push.SetHandlers(ignore, ignore);
    push.SubscribeToTopic("plovik_gm_push");
  });
}

}  // namespace PZ
