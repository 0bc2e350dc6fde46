/*
 * Redirects movers at reflectors and whirlpools. Each concrete class supplies a table from
 * incoming to outgoing direction, which LookUp reads; Turn then sends the mover on and adjusts it
 * if it is a cylinder. Reflectors also report a collision and change to their next class, whereas
 * a whirlpool is deactivated after one use.
 */
#include "puzzle/classes/reflector_classes.h"

#include "puzzle/classes/cylinder_classes.h"
#include "puzzle/classes/shared_rules.h"

namespace PZ::Gameplays::Plovik {
namespace {

using enum EPZGridDirection;

// Where a mover goes on, by the direction in which it came; nowhere from a solid side.
struct Turns {
  // A field left out of the initializer stays empty and so marks a solid side.
  std::optional<EPZGridDirection> up, down, left, right;
};

EPZGridDirection LookUp(EPZGridDirection in, const Turns& turns) {
  // The direction's number is the index, so this order has to match the values of
  // EPZGridDirection.
  const std::array outs{turns.up, turns.down, turns.left, turns.right};
  const auto index = static_cast<std::size_t>(in);
  // A negative value turns into a huge index in the cast and is caught here too.
  if (index >= outs.size())
    throw NotImplementedError("A reflector met from " + std::to_string(index));
  if (!outs[index])
    throw InvalidOperationError(std::string("A reflector entered through its solid side, going ") +
                                PZGridExtensions::ToLetter(in));
  return *outs[index];
}

void Turn(PZGridWorld& world, const PZGridObjectPtr& mover, EPZGridDirection out,
          PZGridEventList& events) {
  SendOn(world, mover, out);
  // Takes the outgoing direction, not the incoming one: a VerticalCylinder rolling right and sent
  // down has to become a HorizontalCylinder.
  TurnCylinder(mover, out, events);
}

void Reflect(PZGridWorld& world, const PZGridObjectPtr& reflector, const PZGridObjectPtr& mover,
             EPZGridDirection out, const PZGridObjectClass* nextClass, PZGridEventList& events) {
  Turn(world, mover, out, events);
  events.push_back(Collision(mover));
  events.push_back(ChangeClass(reflector, nextClass));
}

}  // namespace

void PZLineReflectorClass::OnEnter(PZGridWorld& world, const PZGridObjectPtr& object,
                                   const PZGridObjectPtr& mover, EPZGridDirection direction,
                                   PZGridEventList& events) const {
  // The direction is looked up before Reflect starts, so a mover at a solid side throws before any
  // event is added.
  Reflect(world, object, mover, GetOutDirection(direction), GetNextClass(), events);
}

void PZTriReflectorClass::OnEnter(PZGridWorld& world, const PZGridObjectPtr& object,
                                  const PZGridObjectPtr& mover, EPZGridDirection direction,
                                  PZGridEventList& events) const {
  Reflect(world, object, mover, GetOutDirection(direction), GetNextClass(), events);
}

void PZWhirlpoolClass::OnEnter(PZGridWorld& world, const PZGridObjectPtr& object,
                               const PZGridObjectPtr& mover, EPZGridDirection direction,
                               PZGridEventList& events) const {
  Turn(world, mover, GetOutDirection(direction), events);
  events.push_back(Deactivate(object));
}

EPZGridDirection PZLineReflectorAClass::GetOutDirection(EPZGridDirection in) const {
  // Acts like a mirror drawn as a backslash: right becomes down, and down becomes right. Each pair
  // works both ways, so a mover sent back retraces its path.
  return LookUp(in, {.up = Left, .down = Right, .left = Up, .right = Down});
}

EPZGridDirection PZLineReflectorBClass::GetOutDirection(EPZGridDirection in) const {
  // The mirror drawn as a forward slash: right becomes up, and up becomes right.
  return LookUp(in, {.up = Right, .down = Left, .left = Down, .right = Up});
}

EPZGridDirection PZTriReflectorAClass::GetOutDirection(EPZGridDirection in) const {
  // Half of line reflector B's table. Movers going down or right are turned; those going up or
  // left meet a solid side. TriReflectorC holds the other half, and TriReflectorB and
  // TriReflectorD share line reflector A's table in the same way.
  return LookUp(in, {.down = Left, .right = Up});
}

EPZGridDirection PZTriReflectorBClass::GetOutDirection(EPZGridDirection in) const {
  return LookUp(in, {.down = Right, .left = Up});
}

EPZGridDirection PZTriReflectorCClass::GetOutDirection(EPZGridDirection in) const {
  return LookUp(in, {.up = Right, .left = Down});
}

EPZGridDirection PZTriReflectorDClass::GetOutDirection(EPZGridDirection in) const {
  return LookUp(in, {.up = Left, .right = Down});
}

EPZGridDirection PZClockwiseWhirlpoolClass::GetOutDirection(EPZGridDirection in) const {
  // A quarter turn to the right of travel for each direction. Unlike a mirror's, these turns do
  // not undo themselves: up gives right, but right gives down.
  return LookUp(in, {.up = Right, .down = Left, .left = Up, .right = Down});
}

EPZGridDirection PZCounterclockwiseWhirlpoolClass::GetOutDirection(EPZGridDirection in) const {
  return LookUp(in, {.up = Left, .down = Right, .left = Down, .right = Up});
}

}  // namespace PZ::Gameplays::Plovik
