/*
 * Checks which daily notifications get scheduled and how the push topic is subscribed. One test
 * drives the game's own control through a table, the player's choice and restarts, and reads back
 * the local center's list. The other builds controls by hand around push clients of a given status
 * and counts log lines.
 */
#include <gmock/gmock.h>

#include "app/services/notification_control.h"
#include "tests/support/small_tables_test.h"

namespace PZ {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Notifications : public SmallTablesTest {
 protected:
  // Each as "hour title".
  static std::vector<std::string> Scheduled() {
    const QDate today =
        QDateTime::fromSecsSinceEpoch(std::chrono::system_clock::to_time_t(Time::UtcNow())).date();
    std::vector<std::string> lines;
    for (const auto& [notification, firstTime] :
         dynamic_cast<const LocalNotificationCenter&>(PZManager::Notification().center())
             .scheduled()) {
      EXPECT_EQ(firstTime.date(), today);
      lines.push_back(fmt::format("{} {}", firstTime.time().hour(), notification.title));
    }
    return lines;
  }
};

TEST_F(Notifications, FollowTheWindowAndThePlayersChoice) {
  // The window includes its start and excludes its end: of the hours 8, 9, 20 and 21, just 9 and
  // 20 remain.
  game.options.config.configTable =
      R"({"notification": {"startHour": 9, "endHour": 21, "dailyItems": [
      {"dailyHour": 8}, {"dailyHour": 9, "titleL10nKey": "Ok"}, {"dailyHour": 20}, {"dailyHour": 21}]}})";
  Restart();
  PZManager::Notification().ScheduleNotificationsAll();
  // A second call must not list anything twice.
  PZManager::Notification().ScheduleNotificationsAll();
  EXPECT_THAT(Scheduled(), ElementsAre("9 OK", "20 "));

  // Switching off empties the list at once, and the choice outlives a restart.
  PZManager::Notification().SetUseNotification(false);
  EXPECT_THAT(Scheduled(), IsEmpty());
  Restart();
  PZManager::Notification().ScheduleNotificationsAll();
  EXPECT_THAT(Scheduled(), IsEmpty());

  // No scheduling call follows, so switching on must fill the list itself.
  PZManager::Notification().SetUseNotification(true);
  EXPECT_THAT(Scheduled(), ElementsAre("9 OK", "20 "));
}

TEST_F(Notifications, ThePushTopicIsSubscribedOnceIfTheClientIsAvailable) {
  game.log.Allow("dependencies are unavailable");
  for (const auto status :
       {PushDependencyStatus::UnavailableDisabled, PushDependencyStatus::Available}) {
    PZNotificationControl control(std::make_unique<LocalNotificationCenter>(),
                                  std::make_unique<LocalPushClient>(status));
    control.LazyInit();
    // The second call must neither log nor subscribe again.
    control.LazyInit();
  }
  EXPECT_EQ(game.log.Count("dependencies are unavailable: UnavailableDisabled"), 1);
  EXPECT_EQ(game.log.Count("[Push] subscribed to plovik_gm_push"), 1);
}

}  // namespace
}  // namespace PZ
