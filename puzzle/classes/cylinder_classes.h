#pragma once

#include "puzzle/classes/plovik_class.h"

namespace PZ::Gameplays::Plovik {

// Moves one cell when pushed, and falls over so that it lies along the push.
class PZStandingCylinderClass final : public PZPlovikClass {
 public:
  constexpr PZStandingCylinderClass()
      : PZPlovikClass(EPZClassType::StandingCylinder, 'S', PZGridPassage::AllClose,
                      PZGridMovement(EPZGridMovementType::Step)) {}

  void OnEnter(PZGridWorld& world, const PZGridObjectPtr& object, const PZGridObjectPtr& mover,
               EPZGridDirection direction, PZGridEventList& events) const override;
  void OnMoverStopped(PZGridWorld& world, const PZGridObjectPtr& object, EPZGridDirection direction,
                      PZGridEventList& events) const override;
  // Appends what makes the cylinder roll on in `direction`.
  void GetOutboundEvents(const PZGridObjectPtr& mover, EPZGridDirection direction,
                         PZGridEventList& events) const;
};

// A lying cylinder. It rolls across its axis, over holes too, and is a wall along it.
class PZCylinderClass : public PZPlovikClass {
 public:
  void OnEnter(PZGridWorld& world, const PZGridObjectPtr& object, const PZGridObjectPtr& mover,
               EPZGridDirection direction, PZGridEventList& events) const override;
  void OnMoverStopped(PZGridWorld& world, const PZGridObjectPtr& object, EPZGridDirection direction,
                      PZGridEventList& events) const override;
  void OnStepEnd(PZGridWorld& world, const PZGridObjectPtr& object,
                 PZGridEventList& events) const override;
  // Appends what makes the cylinder roll on in `direction`.
  virtual void GetOutboundEvents(const PZGridObjectPtr& mover, EPZGridDirection direction,
                                 PZGridEventList& events) const = 0;

 protected:
  constexpr PZCylinderClass(EPZClassType type, char symbol, PZGridMovement movement)
      : PZPlovikClass(type, symbol, kTrapsOnly, movement) {}
};

// Lies from left to right, and rolls up and down.
class PZHorizontalCylinderClass final : public PZCylinderClass {
 public:
  constexpr PZHorizontalCylinderClass()
      : PZCylinderClass(EPZClassType::HorizontalCylinder, 'H',
                        {{EPZGridDirection::Up, EPZGridMovementType::Slide},
                         {EPZGridDirection::Down, EPZGridMovementType::Slide}}) {}

  void GetOutboundEvents(const PZGridObjectPtr& mover, EPZGridDirection direction,
                         PZGridEventList& events) const override;
};

// Lies from top to bottom, and rolls left and right.
class PZVerticalCylinderClass final : public PZCylinderClass {
 public:
  constexpr PZVerticalCylinderClass()
      : PZCylinderClass(EPZClassType::VerticalCylinder, 'V',
                        {{EPZGridDirection::Left, EPZGridMovementType::Slide},
                         {EPZGridDirection::Right, EPZGridMovementType::Slide}}) {}

  void GetOutboundEvents(const PZGridObjectPtr& mover, EPZGridDirection direction,
                         PZGridEventList& events) const override;
};

// Appends the outbound events of `mover` if it is a cylinder of any kind, and otherwise none.
void TurnCylinder(const PZGridObjectPtr& mover, EPZGridDirection direction,
                  PZGridEventList& events);

}  // namespace PZ::Gameplays::Plovik
