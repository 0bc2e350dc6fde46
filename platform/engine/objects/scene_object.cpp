/*
 * Leads a scene object from completion to removal. Awaken runs OnCreate, and from then on
 * visibility decides between OnActivate and OnDeactivate; going inactive also stops the routines
 * and ends the active subscriptions. Tick runs OnStart once and then OnUpdate while the object is
 * active, and Retire winds everything down. The flags shared by these methods keep a step from
 * running out of turn. The free functions below mostly pass their work on to Engine.
 */
#include "platform/engine/objects/scene_object.h"

#include "platform/engine/engine.h"

namespace PZ {
namespace {

void CollectLive(QQuickItem* item, std::vector<QQuickItem*>& items) {
  if (Engine::Get().IsDoomed(item)) return;
  items.push_back(item);
  for (QQuickItem* child : item->childItems()) CollectLive(child, items);
}

}  // namespace

SceneObject::~SceneObject() {
  StopAllRoutines();
  EndActiveSubscriptions();
  --liveCount_;
}

RoutineHandle SceneObject::StartRoutine(Routine routine) {
  // A hook that still runs after Doom, such as OnDestroy, gets an empty handle here and can leave
  // no routine behind.
  if (destroyed_) return {};
  return Engine::Get().scheduler().Start(std::move(routine), routines_);
}

void SceneObject::RestartRoutine(RoutineHandle& handle, Routine routine) {
  handle.Stop();
  handle = StartRoutine(std::move(routine));
}

void SceneObject::StopAllRoutines() {
  // The list is emptied first, so a call that leads back here cannot change the one being walked.
  for (RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

void SceneObject::componentComplete() {
  QQuickItem::componentComplete();
  Engine::Get().NoteCompleted(this);
}

void SceneObject::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemVisibleHasChanged) FollowVisibility();
}

void SceneObject::Awaken() {
  Run(&SceneObject::OnCreate);
  created_ = true;
  // Changes of visibility before OnCreate were ignored, so the present state is caught up with
  // here.
  FollowVisibility();
}

void SceneObject::FollowVisibility() {
  if (!created_ || destroyed_ || active_ == isVisible()) return;
  // Set before the hook runs, so that a hook which changes the visibility again is handled as a
  // new change.
  active_ = isVisible();
  if (!active_) StopAllRoutines();
  Run(active_ ? &SceneObject::OnActivate : &SceneObject::OnDeactivate);
  if (!active_) EndActiveSubscriptions();
}

void SceneObject::Tick() {
  // The exchange comes last, so started_ is set only when OnStart really runs. The next line asks
  // again, since OnStart may hide or destroy the object.
  if (active_ && !destroyed_ && !std::exchange(started_, true)) Run(&SceneObject::OnStart);
  if (active_ && !destroyed_) Run(&SceneObject::OnUpdate);
}

void SceneObject::Doom() {
  destroyed_ = true;
  StopAllRoutines();
}

void SceneObject::Retire() {
  Doom();
  // An object that never ran OnCreate gets no OnDestroy, and a second call ends here.
  if (!std::exchange(created_, false)) return;
  if (std::exchange(active_, false)) Run(&SceneObject::OnDeactivate);
  EndActiveSubscriptions();
  Run(&SceneObject::OnDestroy);
}

void SceneObject::EndActiveSubscriptions() {
  for (EventSubscription& subscription : std::exchange(activeSubscriptions_, {})) {
    subscription.End();
  }
}

void SceneObject::Run(void (SceneObject::*step)()) {
  // Every object runs a step in each frame, so its class is looked up only for an exception.
  Log::Guard([this] { return metaObject()->className(); }, [&] { (this->*step)(); });
}

QQuickItem* Instantiate(ObjectTemplate* objectTemplate, QQuickItem* parent) {
  return objectTemplate ? Engine::Get().Instantiate(*objectTemplate, parent) : nullptr;
}

void Adopt(QQuickItem* item, QQuickItem* parent) { Engine::Get().Adopt(item, parent); }

void Destroy(QQuickItem* item) {
  if (item) Engine::Get().Destroy(item);
}

void DestroyChildren(QQuickItem* parent) {
  if (!parent) return;
  const QList<QQuickItem*> children = parent->childItems();
  std::for_each(children.rbegin(), children.rend(), Destroy);
}

void KeepAcrossScenes(QQuickItem* item) {
  QQuickItem* const kept = Engine::Get().keptLayer();
  // The QObject parent decides the lifetime and the parent item the place on screen, so both must
  // leave the old scene.
  item->setParent(kept);
  item->setParentItem(kept);
}

std::vector<QQuickItem*> LiveItemsFrom(QQuickItem* root) {
  std::vector<QQuickItem*> items;
  if (root) CollectLive(root, items);
  return items;
}

std::vector<SceneObject*> ActiveObjects() {
  std::vector<SceneObject*> active;
  for (SceneObject* object : Engine::Get().objects()) {
    if (object && object->IsActive() && !object->IsDestroyed()) active.push_back(object);
  }
  return active;
}

}  // namespace PZ
