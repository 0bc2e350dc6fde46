#pragma once

#include <QDateTime>
#include <optional>
#include <string>
#include <vector>

namespace PZ {

// The platform's scheduler of notifications that need no server.
class NotificationCenter {
 public:
  enum Presentation { kAlert = 1, kBadge = 2, kSound = 4, kVibrate = 8 };
  enum class Permission { NotRequested, Pending, Granted, Denied };

  struct Channel {
    std::string id;
    std::string name;
    std::string description;
    int presentationOptions = 0;
  };

  struct Notification {
    std::string title;
    std::string body;
  };

  virtual ~NotificationCenter() = default;

  virtual void Initialize(const Channel& channel) = 0;
  // The answer is Pending while the player thinks about it.
  virtual void RequestPermission() = 0;
  virtual Permission permission() const = 0;
  // Every day at the time of day of `firstTime`, which may have passed.
  virtual void ScheduleDaily(const Notification& notification, const QDateTime& firstTime) = 0;
  virtual void CancelAll() = 0;
};

// Keeps and logs what it is given, and shows nothing; so it asks nobody for permission.
class LocalNotificationCenter final : public NotificationCenter {
 public:
  struct Scheduled {
    Notification notification;
    QDateTime firstTime;
  };

  void Initialize(const Channel& channel) override { channel_ = channel; }
  void RequestPermission() override { permission_ = Permission::Granted; }
  Permission permission() const override { return permission_; }
  void ScheduleDaily(const Notification& notification, const QDateTime& firstTime) override;
  void CancelAll() override;

  const std::optional<Channel>& channel() const { return channel_; }
  const std::vector<Scheduled>& scheduled() const { return scheduled_; }

 private:
  std::optional<Channel> channel_;
  Permission permission_ = Permission::NotRequested;
  std::vector<Scheduled> scheduled_;
};

}  // namespace PZ
