#pragma once

#include <QObject>
#include <QPointer>
#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/log.h"

namespace PZ {

using Action = std::function<void()>;

// A callback that does nothing once `owner` is gone.
template <typename Callback>
auto WhileAlive(const QObject* owner, Callback callback) {
  return [alive = QPointer<const QObject>(owner),
          callback = std::move(callback)](auto&&... args) mutable {
    if (alive) callback(std::forward<decltype(args)>(args)...);
  };
}

template <typename T>
concept MemberFunction = std::is_member_function_pointer_v<T>;

// The same for a member function: WhileAlive(this, &Scene::OnReply).
template <typename Owner, MemberFunction Method>
auto WhileAlive(Owner* owner, Method method) {
  return WhileAlive(owner, std::bind_front(method, owner));
}

// One handler of an event, which can be ended apart from the others of its owner. Ending it does
// nothing once the handler or the event has gone.
class EventSubscription {
 public:
  EventSubscription() = default;
  explicit EventSubscription(std::weak_ptr<QPointer<const QObject>> owner)
      : owner_(std::move(owner)) {}

  void End() {
    if (const auto owner = owner_.lock()) *owner = nullptr;
  }

 private:
  std::weak_ptr<QPointer<const QObject>> owner_;
};

// A list of handlers, each of which ends with its owner.
//
// A handler may subscribe, unsubscribe or destroy the event while it is raised: one that has been
// removed is not called any more, and a new one is first called at the next raise. What a handler
// throws is logged, and the others still run.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { Clear(); }

  EventSubscription Subscribe(const QObject* owner, Handler handler) {
    std::erase_if(subscriptions_, [](const auto& entry) { return !entry->owner; });
    const auto& entry =
        subscriptions_.emplace_back(std::make_shared<Subscription>(owner, std::move(handler)));
    return EventSubscription(std::shared_ptr<QPointer<const QObject>>(entry, &entry->owner));
  }

  template <typename Owner, MemberFunction Method>
  EventSubscription Subscribe(Owner* owner, Method method) {
    return Subscribe(owner, std::bind_front(method, owner));
  }

  // Removes every handler of that owner.
  void Unsubscribe(const QObject* owner) {
    for (const auto& entry : subscriptions_) {
      if (entry->owner == owner) entry->owner = nullptr;
    }
  }

  void Clear() {
    for (const auto& entry : subscriptions_) entry->owner = nullptr;
    subscriptions_.clear();
  }

  void Raise(Args... args) const {
    const auto subscriptions = subscriptions_;
    for (const auto& entry : subscriptions) {
      if (entry->owner) Log::Guard("an event handler", [&] { entry->handler(args...); });
    }
  }

 private:
  struct Subscription {
    Subscription(const QObject* subscriber, Handler callback)
        : owner(subscriber), handler(std::move(callback)) {}

    QPointer<const QObject> owner;
    Handler handler;
  };

  std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

}  // namespace PZ
