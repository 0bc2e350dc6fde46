#pragma once

#include "puzzle/classes/plovik_class.h"

namespace PZ::Gameplays::Plovik {

// Sends a mover to the first other portal of its kind. Both then close for the rest of the move.
class PZPortalClass : public PZPlovikClass {
 public:
  void OnEnter(PZGridWorld& world, const PZGridObjectPtr& object, const PZGridObjectPtr& mover,
               EPZGridDirection direction, PZGridEventList& events) const override;
  virtual const PZGridObjectClass* GetDeadClass() const = 0;

 protected:
  constexpr PZPortalClass(EPZClassType type, char symbol)
      : PZPlovikClass(type, symbol, PZGridPassage::AllOpen) {}
};

class PZPortalAClass final : public PZPortalClass {
 public:
  constexpr PZPortalAClass() : PZPortalClass(EPZClassType::PortalA, 'P') {}

  const PZGridObjectClass* GetDeadClass() const override { return PZClass::DeadPortalA; }
};

class PZPortalBClass final : public PZPortalClass {
 public:
  constexpr PZPortalBClass() : PZPortalClass(EPZClassType::PortalB, 'p') {}

  const PZGridObjectClass* GetDeadClass() const override { return PZClass::DeadPortalB; }
};

// A closed portal. When the move is over it opens as one of the other kind.
class PZDeadPortalClass : public PZPlovikClass {
 public:
  void OnStepEnd(PZGridWorld& world, const PZGridObjectPtr& object,
                 PZGridEventList& events) const override;
  virtual const PZGridObjectClass* GetAliveClass() const = 0;

 protected:
  constexpr PZDeadPortalClass(EPZClassType type, char symbol)
      : PZPlovikClass(type, symbol, PZGridPassage::AllClose) {}
};

class PZDeadPortalAClass final : public PZDeadPortalClass {
 public:
  constexpr PZDeadPortalAClass() : PZDeadPortalClass(EPZClassType::DeadPortalA, 'O') {}

  const PZGridObjectClass* GetAliveClass() const override { return PZClass::PortalB; }
};

class PZDeadPortalBClass final : public PZDeadPortalClass {
 public:
  constexpr PZDeadPortalBClass() : PZDeadPortalClass(EPZClassType::DeadPortalB, 'o') {}

  const PZGridObjectClass* GetAliveClass() const override { return PZClass::PortalA; }
};

}  // namespace PZ::Gameplays::Plovik
