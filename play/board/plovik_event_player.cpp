/*
 * Turns grid events into changes of scene objects and animators, sounds and vibrations. Play picks
 * a handler by the event's dynamic type: moves run over several frames, changes of class, haptics,
 * sounds and the game's end hold the caller for no frame, and the others hold it for one. The
 * first slide of a push is left running in sideSlides_, so whoever plays a list of events has to
 * await Settle after the last one. Scene objects are looked up through WorldController, which also
 * runs the routines that nobody awaits.
 */
#include "play/board/plovik_event_player.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "app/core/content/sound_control.h"
#include "app/core/manager.h"
#include "app/services/haptic_control.h"
#include "platform/engine/motion/animator.h"
#include "platform/engine/objects/camera.h"
#include "play/board/grid_push_relation_curve_set.h"
#include "play/board/plovik_world_controller.h"

namespace PZ {
namespace {

using namespace Gameplays::Plovik;
using namespace Events;

// The movers beside the player whose collisions are heard and, when played forward, felt.
constexpr auto kLoosePieces = [] {
  using enum EPZClassType;
  return ClassIDs(Ice, Trap, HorizontalCylinder, VerticalCylinder);
}();

constexpr auto kReflectors = [] {
  using enum EPZClassType;
  return ClassIDs(LineReflectorA, LineReflectorB, TriReflectorA, TriReflectorB, TriReflectorC,
                  TriReflectorD);
}();

// Beside the reflectors, the classes whose coming is felt.
constexpr auto kFeltClasses = [] {
  using enum EPZClassType;
  return ClassIDs(Hole, HoleWithIce, HorizontalCylinder, VerticalCylinder, Wall, RiverTrap,
                  FilledRiver, DeadPortalA, DeadPortalB);
}();

// Throws for a value outside the two known ones, so that a bad direction does not pass for
// Backward.
bool IsForward(EPZPlayDirection direction) {
  if (direction == EPZPlayDirection::Forward) return true;
  if (direction == EPZPlayDirection::Backward) return false;
  throw InvalidOperationError("A play direction of " + std::to_string(static_cast<int>(direction)));
}

QPointF PixelsOf(PZGridVector cell) {
  return Camera::ToPixels(PZPlovikWorldController::LocalPositionOf(cell));
}

// Tells the animator the way of a slide when it starts, and zero when it finishes or is stopped.
void SetDelta(QQuickItem* sceneObject, PZGridVector delta) {
  auto* const animator = GetComponent<Animator>(sceneObject);
  SetInteger(animator, "DeltaX", delta.X);
  SetInteger(animator, "DeltaY", delta.Y);
}

}  // namespace

// The event is taken by value, so that the coroutine keeps its own pointer across the frames it
// waits for. A null or invalid event ends at once and costs no frame.
Routine PZPlovikEventPlayer::Play(PZGridEventPtr event, PlayDirection direction) {
  if (!event || !event->IsValid()) co_return;
  PZGridEvent* const any = event.get();

  if (const auto* move = dynamic_cast<PZGridMoveEvent*>(any)) {
    co_await PlayMove(move->Mover, move->Direction, move->PushRelationType, direction);
  } else if (const auto* change = dynamic_cast<PZGridChangeClassEvent*>(any)) {
    ChangeClass(change->Changer, *change->NewClass, *change->OldClass, direction);
  } else if (dynamic_cast<PZGridGameEndEvent*>(any)) {
    GameEnd(direction);
  } else if (const auto* haptic = dynamic_cast<PZGridHapticEvent*>(any)) {
    PlayHaptic(haptic->Mover, haptic->Target, direction);
  } else if (const auto* sound = dynamic_cast<PZGridSoundEvent*>(any)) {
    PlaySound(sound->Mover, sound->Target);
  } else {
    // Each of the others has a frame to itself.
    if (const auto* deactivation = dynamic_cast<PZGridDeactivateEvent*>(any)) {
      DeactivateSceneObject(deactivation->Target, direction);
    } else if (const auto* stop = dynamic_cast<PZGridLastMoverStopEvent*>(any)) {
      LastMoverStopSceneObject(stop->Mover, stop->Direction);
    } else if (const auto* collision = dynamic_cast<PZGridCollisionEvent*>(any)) {
      CollisionSceneObject(collision->Mover);
    } else if (auto* overlap = dynamic_cast<PZGridOverlapEvent*>(any)) {
      OverlapSceneObject(*overlap, direction);
    } else if (const auto* jump = dynamic_cast<PZGridTeleportEvent*>(any)) {
      TeleportSceneObject(jump->Mover, jump->Source, jump->Destination, direction);
    } else if (const auto* arrival = dynamic_cast<PZGridNewObjectEvent*>(any)) {
      NewSceneObject(arrival->NewObject, direction);
    } else {
      throw InvalidOperationError(std::string("An event that no scene object shows: ") +
                                  typeid(*any).name());
    }
    co_await NextFrame();
  }
}

// Finished slides stay in the list until this clears it, which is why StopSideSlideOf asks whether
// a slide still runs.
Routine PZPlovikEventPlayer::Settle() {
  const auto runs = [](const SideSlide& slide) { return slide.routine.IsRunning(); };
  while (std::ranges::any_of(sideSlides_, runs)) co_await NextFrame();
  sideSlides_.clear();
}

Routine PZPlovikEventPlayer::PlayMove(Object mover, Direction way, Relation relation,
                                      PlayDirection direction) {
  if (relation != Relation::None && relation != Relation::Pusher && relation != Relation::Target) {
    throw NotImplementedError("A move of relation " + std::to_string(static_cast<int>(relation)));
  }
  StopSideSlideOf(mover);

  // Of the two slides of a push, the first is left running so that they overlap.
  Routine slide = MoveSceneObject(mover, way, relation, direction);
  // Forward, the pusher's slide runs aside while the target's is awaited. Backward, the events
  // come in reverse order, so the target's slide comes first and is the one to run aside.
  if (relation == (IsForward(direction) ? Relation::Pusher : Relation::Target)) {
    // Started on the controller, so that its StopAllRoutines ends this slide too when the board is
    // rebuilt.
    sideSlides_.push_back({mover, WorldController.StartRoutine(std::move(slide))});
  } else {
    co_await slide;
  }
}

// Or it would go on to drag the piece back to a cell that it has left.
void PZPlovikEventPlayer::StopSideSlideOf(const Object& mover) {
  for (SideSlide& slide : sideSlides_) {
    if (slide.mover != mover || !slide.routine.IsRunning()) continue;
    slide.routine.Stop();
    SetDelta(WorldController.FindSceneObject(mover), PZGridVector::Zero);
  }
}

Routine PZPlovikEventPlayer::MoveSceneObject(Object object, Direction way, Relation relation,
                                             PlayDirection direction) {
  // The item may be deleted while this routine waits for a frame; the QPointer then turns null
  // instead of dangling.
  const QPointer<QQuickItem> sceneObject = WorldController.FindSceneObject(object);
  if (!sceneObject) co_return;

  const PZGridVector delta = PZGridExtensions::ToVector(way);
  SetDelta(sceneObject, delta);
  const QPointF source = PixelsOf(object->Position);
  // A piece in column 3 whose event moves it by +1 slides to column 4 forward, and to column 2
  // backward.
  const QPointF destination = PixelsOf(object->Position + (IsForward(direction) ? delta : -delta));
  const float duration =
      MovingDuration * (relation == Relation::None ? 1 : WorldController.pushDurationMultiplier);

  const auto* const curves = GetComponent<PZGridPushRelationCurveSet>(sceneObject);
  // Starts at one frame's time, so that the first frame already shows motion. At 60 frames a
  // second a plain move of 0.035 seconds shows shares of about 0.48 and 0.95, and lands in the
  // third frame. A frame longer than the whole duration skips the loop and places the piece at
  // once.
  for (float elapsed = Time::Delta(); elapsed < duration; elapsed += Time::Delta()) {
    const float time = elapsed / duration;
    const float share = curves ? curves->Evaluate(relation, time, direction) : time;
    // An easing that overshoots is cut off at the destination, while a share below 0 still draws
    // the piece back behind its start.
    sceneObject->setPosition(source + (destination - source) * std::min(share, 1.0F));
    co_await NextFrame();
    // A change of class has replaced it with one that stands on the destination.
    if (!sceneObject) co_return;
  }
  // The loop ends before a time share of 1 is shown, so the exact cell is set here.
  sceneObject->setPosition(destination);
  SetDelta(sceneObject, PZGridVector::Zero);
}

void PZPlovikEventPlayer::ChangeClass(const Object& changer, const Class& newClass,
                                      const Class& oldClass, PlayDirection direction) {
  const bool forward = IsForward(direction);
  // Without a scene object there is nothing to replace or animate, but the sound and the vibration
  // below still come.
  if (WorldController.FindSceneObject(changer)) {
    // No event would tell a log that is turned back onto a hole that it lies over one.
    const Animator* const before = AnimatorOf(changer);
    const bool overlaps = before && before->GetBool("IsOverlap");
    // This builds a new scene object with an animator of its own, so the flag is read before it
    // and set again after it, and the old animator must not be used from here on.
    WorldController.ChangeClass(changer, forward ? newClass : oldClass);
    if (overlaps) SetBool(AnimatorOf(changer), "IsOverlap", true);

    // Neither awaited nor kept in sideSlides_, so the events that follow and Settle do not wait
    // for this animation.
    WorldController.StartRoutine(
        PlayAnimation(changer, forward ? "ChangeClass_Forward" : "ChangeClass_Backward"));
  }
  PlayChangeClassSound(newClass);
  PlayChangeClassHaptic(newClass, direction);
}

// Object and name are taken by value because the routine outlives the call that starts it;
// references to the arguments of ChangeClass could dangle.
Routine PZPlovikEventPlayer::PlayAnimation(Object object, std::string stateName) {
  const QPointer<Animator> animator = AnimatorOf(object);
  SetTrigger(animator, stateName);
  // An animator enters a trigger's state at once, or never.
  while (animator && animator->CurrentState() == stateName) co_await NextFrame();
}

void PZPlovikEventPlayer::DeactivateSceneObject(const Object& object, PlayDirection direction) {
  const bool active = !IsForward(direction);
  // With an animator only its IsActive flag changes, and the scene object itself is not switched
  // off. Without one the object is switched directly.
  if (Animator* const animator = AnimatorOf(object)) {
    animator->SetBool("IsActive", active);
  } else {
    SetActive(WorldController.FindSceneObject(object), active);
  }
  if (object && object->Class == PZClass::SubTarget) {
    PZManager::sound().PlayEffect(EPZEffectSound::GetCoin);
  }
}

void PZPlovikEventPlayer::LastMoverStopSceneObject(const Object& object, Direction way) {
  // Set before the trigger, so that the state it enters finds the direction of this stop and not
  // of an earlier one.
  SetInteger(AnimatorOf(object), "LastMoverStopDirection", static_cast<int>(way));
  SetTrigger(AnimatorOf(object), "LastMoverStop");
}

void PZPlovikEventPlayer::CollisionSceneObject(const Object& object) {
  SetTrigger(AnimatorOf(object), "OnCollision");
}

void PZPlovikEventPlayer::OverlapSceneObject(PZGridOverlapEvent& event, PlayDirection direction) {
  Animator* const animator = AnimatorOf(event.Mover);
  if (!animator) return;
  // WasOverlap is read here before the next line overwrites it. Say the animator holds false and
  // IsOverlap is true: forward saves false in the event and sets true, and backward then takes the
  // saved false back. Backward thus relies on a forward showing that came before it.
  const bool overlaps = IsForward(direction) ? event.IsOverlap : event.WasOverlap;
  event.WasOverlap = animator->GetBool("IsOverlap");
  animator->SetBool("IsOverlap", overlaps);
}

void PZPlovikEventPlayer::TeleportSceneObject(const Object& object, Cell source, Cell destination,
                                              PlayDirection direction) {
  // A slide still running would set its own position again in the next frame and undo the jump.
  StopSideSlideOf(object);
  if (QQuickItem* const sceneObject = WorldController.FindSceneObject(object)) {
    sceneObject->setPosition(PixelsOf(IsForward(direction) ? destination : source));
  }
}

// Backward also removes the object's entry from the controller's map, without which showing the
// event forward again would make CreateObject throw.
void PZPlovikEventPlayer::NewSceneObject(const Object& object, PlayDirection direction) {
  if (IsForward(direction)) {
    WorldController.CreateObject(object);
  } else {
    WorldController.DestroyObject(object);
  }
}

void PZPlovikEventPlayer::GameEnd(PlayDirection direction) {
  SetBool(GetComponent<Animator>(WorldController.FindPlayerSceneObject()), "IsClear",
          IsForward(direction));
}

void PZPlovikEventPlayer::PlayHaptic(const Object& mover, const Object& target,
                                     PlayDirection direction) {
  if (!IsForward(direction)) return;
  const bool byPlayer = mover->Class == PZClass::Player;
  // Tested before the general case, which would also match the player and give the goal a mere
  // Light.
  if (byPlayer && target->Class == PZClass::Target) {
    PZManager::Haptic().Vibrate(EPZHaptic::Success);
  } else if (byPlayer || kLoosePieces.Contains(mover->Class->ID)) {
    PZManager::Haptic().Vibrate(EPZHaptic::Light);
  }
}

void PZPlovikEventPlayer::PlayChangeClassHaptic(const Class& newClass, PlayDirection direction) {
  const bool felt = kReflectors.Contains(newClass.ID) || kFeltClasses.Contains(newClass.ID);
  if (felt && IsForward(direction)) PZManager::Haptic().Vibrate(EPZHaptic::Light);
}

// The target's class is read only when the player is the mover. A mover that is neither the player
// nor a loose piece makes no sound.
void PZPlovikEventPlayer::PlaySound(const Object& mover, const Object& target) {
  if (mover->Class == PZClass::Player) {
    PZManager::sound().PlayEffect(target->Class == PZClass::Target
                                      ? EPZEffectSound::GoalIn
                                      : EPZEffectSound::PlayerGimickCrash);
  } else if (kLoosePieces.Contains(mover->Class->ID)) {
    PZManager::sound().PlayEffect(EPZEffectSound::GimickGimickCrash);
  }
}

// A change to a class that is in none of these cases is silent.
void PZPlovikEventPlayer::PlayChangeClassSound(const Class& newClass) {
  if (kReflectors.Contains(newClass.ID)) {
    PZManager::sound().PlayEffect(EPZEffectSound::GimickReflector);
  } else if (newClass == *PZClass::Hole) {
    PZManager::sound().PlayEffect(EPZEffectSound::GimickCrackToHole);
  } else if (newClass == *PZClass::HoleWithIce) {
    PZManager::sound().PlayEffect(EPZEffectSound::GimickHoleWithIce);
  }
}

// Looked up anew at each call, because a change of class replaces the scene object and its
// animator with it.
Animator* PZPlovikEventPlayer::AnimatorOf(const Object& object) const {
  return GetComponent<Animator>(WorldController.FindSceneObject(object));
}

}  // namespace PZ
