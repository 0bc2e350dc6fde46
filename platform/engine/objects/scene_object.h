#pragma once

#include <QQmlComponent>
#include <QQuickItem>
#include <string>
#include <vector>

#include "platform/engine/motion/clock.h"
#include "platform/engine/motion/scheduler.h"
#include "platform/engine/objects/event.h"
#include "platform/engine/objects/fields.h"

namespace PZ {

// An item with a life cycle and routines. It is active while it and all its ancestors are visible.
//
// A component is either the root of what it controls (a view), or a child of the item that it
// belongs to (an Animator on a piece); GetComponent finds both.
class SceneObject : public QQuickItem {
  Q_OBJECT

 public:
  explicit SceneObject(QQuickItem* parent = nullptr) : QQuickItem(parent) { ++liveCount_; }
  ~SceneObject() override;

  // How many exist, from construction to deletion, whether or not the engine knows of them: what a
  // test of leaks counts.
  static int LiveCount() { return liveCount_; }

  bool IsActive() const { return active_; }
  bool IsDestroyed() const { return destroyed_; }

  // Runs the routine's first step at once. It ends when this object becomes inactive or is
  // destroyed.
  RoutineHandle StartRoutine(Routine routine);
  // Stops the routine that `handle` names, and puts the new one in its place.
  void RestartRoutine(RoutineHandle& handle, Routine routine);
  void StopAllRoutines();

  // Subscribes this object to the event until it next becomes inactive or is destroyed, as a
  // routine ends, so that OnDeactivate need not undo what OnActivate did.
  template <typename... Args, typename Handler>
  void SubscribeWhileActive(Event<Args...>& event, Handler handler) {
    if (!destroyed_) activeSubscriptions_.push_back(event.Subscribe(this, std::move(handler)));
  }
  // The same for a member function: SubscribeWhileActive(button->onClick, &Popup::OnClick).
  template <typename... Args, typename Owner, typename Method>
  void SubscribeWhileActive(Event<Args...>& event, Method Owner::*method) {
    if (!destroyed_) {
      activeSubscriptions_.push_back(event.Subscribe(static_cast<Owner*>(this), method));
    }
  }

 protected:
  // Once, with the template's fields set, before the creator gets the object; children first.
  virtual void OnCreate() {}
  // Right after OnCreate for an active object, and whenever it becomes active again.
  virtual void OnActivate() {}
  // Once, before the first OnUpdate.
  virtual void OnStart() {}
  // Every frame while active.
  virtual void OnUpdate() {}
  // Whenever the object becomes inactive, and before OnDestroy when it was active.
  virtual void OnDeactivate() {}
  virtual void OnDestroy() {}

  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  friend class Engine;

  void Awaken();
  void FollowVisibility();
  void Tick();
  void Doom();
  void Retire();
  void Run(void (SceneObject::*step)());
  void EndActiveSubscriptions();

  static inline int liveCount_ = 0;  // Made and deleted on the main thread alone.

  std::vector<RoutineHandle> routines_;
  std::vector<EventSubscription> activeSubscriptions_;
  bool enlisted_ = false;  // Known to the engine: OnCreate has begun.
  bool created_ = false;
  bool started_ = false;
  bool active_ = false;
  bool destroyed_ = false;
};

// A QML component from which scene objects are made.
using ObjectTemplate = QQmlComponent;

// Creates a copy of the template as the last child of `parent`. Null for no template, and for a
// faulty one, which is logged.
QQuickItem* Instantiate(ObjectTemplate* objectTemplate, QQuickItem* parent);

// Takes over an item made in C++: puts it under `parent` and runs its creation steps.
void Adopt(QQuickItem* item, QQuickItem* parent);

template <typename T, typename... Args>
T* Create(QQuickItem* parent, Args&&... args) {
  T* const item = new T(std::forward<Args>(args)...);
  Adopt(item, parent);
  return item;
}

// Removes the item and all below it at the end of the frame. From now on they take no input, run no
// routine or update, and are not found.
void Destroy(QQuickItem* item);
void DestroyChildren(QQuickItem* parent);

// Lifts the item out of its scene, to lie above every scene until the game ends. It must not be
// declared inside the scene's template, whose end would also be that of its bindings.
void KeepAcrossScenes(QQuickItem* item);

// Shows or hides an item that a template may have left out.
inline void SetActive(QQuickItem* item, bool active) {
  if (item) item->setVisible(active);
}

// The item itself or its first direct child that is a T.
template <typename T>
T* GetComponent(QQuickItem* item) {
  if (!item) return nullptr;
  if (T* const itself = dynamic_cast<T*>(item)) return itself;
  for (QQuickItem* child : item->childItems()) {
    if (T* const component = dynamic_cast<T*>(child)) return component;
  }
  return nullptr;
}

// The item and all below it, parents first, without those that have been destroyed.
std::vector<QQuickItem*> LiveItemsFrom(QQuickItem* root);

// Every T at or below the item, active or not.
template <typename T>
std::vector<T*> GetComponentsInChildren(QQuickItem* root) {
  std::vector<T*> found;
  for (QQuickItem* item : LiveItemsFrom(root)) {
    if (T* const component = dynamic_cast<T*>(item)) found.push_back(component);
  }
  return found;
}

template <typename T>
T* GetComponentInChildren(QQuickItem* root) {
  const std::vector<T*> found = GetComponentsInChildren<T>(root);
  return found.empty() ? nullptr : found.front();
}

// Every active scene object, oldest first.
std::vector<SceneObject*> ActiveObjects();

template <typename T>
std::vector<T*> FindObjects() {
  std::vector<T*> found;
  for (SceneObject* object : ActiveObjects()) {
    if (T* const match = dynamic_cast<T*>(object)) found.push_back(match);
  }
  return found;
}

template <typename T>
T* FindObject() {
  const std::vector<T*> found = FindObjects<T>();
  return found.empty() ? nullptr : found.front();
}

}  // namespace PZ
