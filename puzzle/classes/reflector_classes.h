#pragma once

#include "puzzle/classes/plovik_class.h"

namespace PZ::Gameplays::Plovik {

// A diagonal mirror that flips to the other diagonal after each use.
class PZLineReflectorClass : public PZPlovikClass {
 public:
  void OnEnter(PZGridWorld& world, const PZGridObjectPtr& object, const PZGridObjectPtr& mover,
               EPZGridDirection direction, PZGridEventList& events) const override;
  virtual EPZGridDirection GetOutDirection(EPZGridDirection in) const = 0;
  virtual const PZGridObjectClass* GetNextClass() const = 0;

 protected:
  constexpr PZLineReflectorClass(EPZClassType type, char symbol)
      : PZPlovikClass(type, symbol, PZGridPassage::AllOpen) {}
};

// From top left to bottom right.
class PZLineReflectorAClass final : public PZLineReflectorClass {
 public:
  constexpr PZLineReflectorAClass() : PZLineReflectorClass(EPZClassType::LineReflectorA, 'r') {}

  EPZGridDirection GetOutDirection(EPZGridDirection in) const override;
  const PZGridObjectClass* GetNextClass() const override { return PZClass::LineReflectorB; }
};

// From bottom left to top right.
class PZLineReflectorBClass final : public PZLineReflectorClass {
 public:
  constexpr PZLineReflectorBClass() : PZLineReflectorClass(EPZClassType::LineReflectorB, 'R') {}

  EPZGridDirection GetOutDirection(EPZGridDirection in) const override;
  const PZGridObjectClass* GetNextClass() const override { return PZClass::LineReflectorA; }
};

// A mirror with a solid back, which turns a quarter clockwise after each use.
class PZTriReflectorClass : public PZPlovikClass {
 public:
  void OnEnter(PZGridWorld& world, const PZGridObjectPtr& object, const PZGridObjectPtr& mover,
               EPZGridDirection direction, PZGridEventList& events) const override;
  virtual EPZGridDirection GetOutDirection(EPZGridDirection in) const = 0;
  virtual const PZGridObjectClass* GetNextClass() const = 0;

 protected:
  constexpr PZTriReflectorClass(EPZClassType type, char symbol, PZGridPassage passage)
      : PZPlovikClass(type, symbol, passage) {}
};

// Open at the top and on the left.
class PZTriReflectorAClass final : public PZTriReflectorClass {
 public:
  constexpr PZTriReflectorAClass()
      : PZTriReflectorClass(EPZClassType::TriReflectorA, 't',
                            {.Directions = {EPZGridDirection::Down, EPZGridDirection::Right}}) {}

  EPZGridDirection GetOutDirection(EPZGridDirection in) const override;
  const PZGridObjectClass* GetNextClass() const override { return PZClass::TriReflectorB; }
};

// Open at the top and on the right.
class PZTriReflectorBClass final : public PZTriReflectorClass {
 public:
  constexpr PZTriReflectorBClass()
      : PZTriReflectorClass(EPZClassType::TriReflectorB, 'T',
                            {.Directions = {EPZGridDirection::Down, EPZGridDirection::Left}}) {}

  EPZGridDirection GetOutDirection(EPZGridDirection in) const override;
  const PZGridObjectClass* GetNextClass() const override { return PZClass::TriReflectorC; }
};

// Open at the bottom and on the right.
class PZTriReflectorCClass final : public PZTriReflectorClass {
 public:
  constexpr PZTriReflectorCClass()
      : PZTriReflectorClass(EPZClassType::TriReflectorC, 'y',
                            {.Directions = {EPZGridDirection::Up, EPZGridDirection::Left}}) {}

  EPZGridDirection GetOutDirection(EPZGridDirection in) const override;
  const PZGridObjectClass* GetNextClass() const override { return PZClass::TriReflectorD; }
};

// Open at the bottom and on the left.
class PZTriReflectorDClass final : public PZTriReflectorClass {
 public:
  constexpr PZTriReflectorDClass()
      : PZTriReflectorClass(EPZClassType::TriReflectorD, 'Y',
                            {.Directions = {EPZGridDirection::Up, EPZGridDirection::Right}}) {}

  EPZGridDirection GetOutDirection(EPZGridDirection in) const override;
  const PZGridObjectClass* GetNextClass() const override { return PZClass::TriReflectorA; }
};

// Turns one mover a quarter, and is gone.
class PZWhirlpoolClass : public PZPlovikClass {
 public:
  void OnEnter(PZGridWorld& world, const PZGridObjectPtr& object, const PZGridObjectPtr& mover,
               EPZGridDirection direction, PZGridEventList& events) const override;
  virtual EPZGridDirection GetOutDirection(EPZGridDirection in) const = 0;

 protected:
  constexpr PZWhirlpoolClass(EPZClassType type, char symbol)
      : PZPlovikClass(type, symbol, PZGridPassage::AllOpen) {}
};

// Turns a mover to its right.
class PZClockwiseWhirlpoolClass final : public PZWhirlpoolClass {
 public:
  constexpr PZClockwiseWhirlpoolClass() : PZWhirlpoolClass(EPZClassType::ClockwiseWhirlpool, '>') {}

  EPZGridDirection GetOutDirection(EPZGridDirection in) const override;
};

// Turns a mover to its left.
class PZCounterclockwiseWhirlpoolClass final : public PZWhirlpoolClass {
 public:
  constexpr PZCounterclockwiseWhirlpoolClass()
      : PZWhirlpoolClass(EPZClassType::CounterclockwiseWhirlpool, '<') {}

  EPZGridDirection GetOutDirection(EPZGridDirection in) const override;
};

}  // namespace PZ::Gameplays::Plovik
