/*
 * Defines the states of a river cell as classes that an object swaps between. A live flow becomes
 * its dead twin when it sends a cylinder on, and the twin turns back at the end of the step. A
 * flow that swallows a piece becomes RiverTrap or FilledRiver instead, and neither of these leads
 * back to a flow. The class objects hold no state of a single cell, so the current state is just
 * the class that the cell's object points to.
 */
#pragma once

#include "puzzle/classes/plovik_class.h"

namespace PZ::Gameplays::Plovik {

// A cell of a river. It stops the player, swallows ice and traps, and carries a cylinder on to the
// last cell of the river, which the cylinder fills.
class PZRiverFlowClass : public PZPlovikClass {
 public:
  // The incoming direction plays no part: a cylinder leaves along FlowDirection from whichever
  // side it came. A mover that is not a loose piece raises NotImplementedError.
  void OnEnter(PZGridWorld& world, const PZGridObjectPtr& object, const PZGridObjectPtr& mover,
               EPZGridDirection direction, PZGridEventList& events) const override;
  // Must name the twin whose GetAliveClass leads back to this class, or the river would flow
  // another way after the move.
  virtual const PZGridObjectClass* GetDeadClass() const = 0;

  // Used both to look for open water ahead and to send the cylinder on, so the cell checked is the
  // cell entered next.
  const EPZGridDirection FlowDirection;

 protected:
  constexpr PZRiverFlowClass(EPZClassType type, char symbol, EPZGridDirection flowDirection)
      : PZPlovikClass(type, symbol, kLoosePiecesOnly), FlowDirection(flowDirection) {}
};

class PZRiverFlowUpsideClass final : public PZRiverFlowClass {
 public:
  constexpr PZRiverFlowUpsideClass()
      : PZRiverFlowClass(EPZClassType::RiverFlowUpside, 'i', EPZGridDirection::Up) {}

  // A full cycle runs from 'i' to 'I' when a cylinder is sent on, and back to 'i' at the step end.
  // The other three pairs also use a small letter for the live cell and its capital for the dead
  // one.
  const PZGridObjectClass* GetDeadClass() const override { return PZClass::DeadRiverFlowUpside; }
};

class PZRiverFlowDownsideClass final : public PZRiverFlowClass {
 public:
  constexpr PZRiverFlowDownsideClass()
      : PZRiverFlowClass(EPZClassType::RiverFlowDownside, 'k', EPZGridDirection::Down) {}

  const PZGridObjectClass* GetDeadClass() const override { return PZClass::DeadRiverFlowDownside; }
};

class PZRiverFlowLeftsideClass final : public PZRiverFlowClass {
 public:
  constexpr PZRiverFlowLeftsideClass()
      : PZRiverFlowClass(EPZClassType::RiverFlowLeftside, 'j', EPZGridDirection::Left) {}

  const PZGridObjectClass* GetDeadClass() const override { return PZClass::DeadRiverFlowLeftside; }
};

class PZRiverFlowRightsideClass final : public PZRiverFlowClass {
 public:
  constexpr PZRiverFlowRightsideClass()
      : PZRiverFlowClass(EPZClassType::RiverFlowRightside, 'l', EPZGridDirection::Right) {}

  const PZGridObjectClass* GetDeadClass() const override { return PZClass::DeadRiverFlowRightside; }
};

// A river cell that has carried a cylinder, and is closed until the move is over.
class PZDeadRiverFlowClass : public PZPlovikClass {
 public:
  // Queues the change back without any condition, so a dead class does not outlast the step end at
  // which this runs.
  void OnStepEnd(PZGridWorld& world, const PZGridObjectPtr& object,
                 PZGridEventList& events) const override;
  // The way back is fixed by the class alone, which is why each direction needs a dead class of
  // its own.
  virtual const PZGridObjectClass* GetAliveClass() const = 0;

 protected:
  constexpr PZDeadRiverFlowClass(EPZClassType type, char symbol)
      : PZPlovikClass(type, symbol, PZGridPassage::AllClose) {}
};

class PZDeadRiverFlowUpsideClass final : public PZDeadRiverFlowClass {
 public:
  constexpr PZDeadRiverFlowUpsideClass()
      : PZDeadRiverFlowClass(EPZClassType::DeadRiverFlowUpside, 'I') {}

  const PZGridObjectClass* GetAliveClass() const override { return PZClass::RiverFlowUpside; }
};

class PZDeadRiverFlowDownsideClass final : public PZDeadRiverFlowClass {
 public:
  constexpr PZDeadRiverFlowDownsideClass()
      : PZDeadRiverFlowClass(EPZClassType::DeadRiverFlowDownside, 'K') {}

  const PZGridObjectClass* GetAliveClass() const override { return PZClass::RiverFlowDownside; }
};

class PZDeadRiverFlowLeftsideClass final : public PZDeadRiverFlowClass {
 public:
  constexpr PZDeadRiverFlowLeftsideClass()
      : PZDeadRiverFlowClass(EPZClassType::DeadRiverFlowLeftside, 'J') {}

  const PZGridObjectClass* GetAliveClass() const override { return PZClass::RiverFlowLeftside; }
};

class PZDeadRiverFlowRightsideClass final : public PZDeadRiverFlowClass {
 public:
  constexpr PZDeadRiverFlowRightsideClass()
      : PZDeadRiverFlowClass(EPZClassType::DeadRiverFlowRightside, 'L') {}

  const PZGridObjectClass* GetAliveClass() const override { return PZClass::RiverFlowRightside; }
};

// A river cell in which a trap has sunk. The next piece to enter fills it.
class PZRiverTrapClass final : public PZPlovikClass {
 public:
  // Has no FlowDirection, because nothing is carried on from here: a cylinder sent in from
  // upstream is swallowed like any other loose piece.
  constexpr PZRiverTrapClass() : PZPlovikClass(EPZClassType::RiverTrap, '&', kLoosePiecesOnly) {}

  void OnEnter(PZGridWorld& world, const PZGridObjectPtr& object, const PZGridObjectPtr& mover,
               EPZGridDirection direction, PZGridEventList& events) const override;
};

// A filled river cell: floor that the player can cross.
class PZFilledRiverClass final : public PZPlovikClass {
 public:
  // Not among the open-water classes, so it acts as the new end of the river: the next cylinder
  // stops one cell earlier and fills that one.
  constexpr PZFilledRiverClass()
      : PZPlovikClass(EPZClassType::FilledRiver, '_', PZGridPassage::AllOpen) {}
};

}  // namespace PZ::Gameplays::Plovik
