#pragma once

#include <string>
#include <vector>

#include "platform/engine/motion/scheduler.h"
#include "puzzle/grid/grid_event_player.h"
#include "puzzle/grid/grid_events.h"

namespace PZ {

class Animator;
class PZPlovikWorldController;

// Shows the events of the rules on the board: it moves and replaces the scene objects, sets the
// parameters of their animators, and plays the sounds and vibrations.
//
// An event has not changed the world yet while it is shown, so an object's cell is where its
// motion starts, in either direction.
class PZPlovikEventPlayer : public Gameplays::GridSystem::PZGridEventPlayer {
 public:
  using PlayDirection = Gameplays::GridSystem::EPZPlayDirection;

  // The seconds that a slide takes for each cell.
  static constexpr float MovingDuration = 0.035F;

  explicit PZPlovikEventPlayer(PZPlovikWorldController& controller) : WorldController(controller) {}

  using PZGridEventPlayer::Play;
  Routine Play(Gameplays::GridSystem::PZGridEventPtr event, PlayDirection direction) override;
  // Waits for the slides that were left to run beside the events after them.
  Routine Settle();

  PZPlovikWorldController& WorldController;

 private:
  using Class = Gameplays::GridSystem::PZGridObjectClass;
  using Direction = Gameplays::GridSystem::EPZGridDirection;
  using Object = Gameplays::GridSystem::PZGridObjectPtr;
  using Relation = Gameplays::GridSystem::EPZGridPushRelationType;
  using Cell = Gameplays::GridSystem::PZGridVector;

  struct SideSlide {
    Object mover;
    RoutineHandle routine;
  };

  Routine PlayMove(Object mover, Direction way, Relation relation, PlayDirection direction);
  void StopSideSlideOf(const Object& mover);

  Routine MoveSceneObject(Object object, Direction way, Relation relation, PlayDirection direction);
  Routine PlayAnimation(Object object, std::string stateName);
  void ChangeClass(const Object& changer, const Class& newClass, const Class& oldClass,
                   PlayDirection direction);
  void DeactivateSceneObject(const Object& object, PlayDirection direction);
  void LastMoverStopSceneObject(const Object& object, Direction way);
  void CollisionSceneObject(const Object& object);
  void OverlapSceneObject(Gameplays::GridSystem::Events::PZGridOverlapEvent& event,
                          PlayDirection direction);
  void TeleportSceneObject(const Object& object, Cell source, Cell destination,
                           PlayDirection direction);
  void NewSceneObject(const Object& object, PlayDirection direction);
  void GameEnd(PlayDirection direction);

  static void PlayHaptic(const Object& mover, const Object& target, PlayDirection direction);
  static void PlayChangeClassHaptic(const Class& newClass, PlayDirection direction);
  static void PlaySound(const Object& mover, const Object& target);
  static void PlayChangeClassSound(const Class& newClass);

  Animator* AnimatorOf(const Object& object) const;

  std::vector<SideSlide> sideSlides_;
};

}  // namespace PZ
