/*
 * Makes random boards and alters them one step at a time. Start lays out the brief's kinds, the
 * player, the target and some walls; Vary adds, removes, changes or moves one thing on its own
 * copy of a board. Both get random cells from PickCell, which loops until one fits, so every
 * caller must be sure that one exists. The brief and the random source are held by reference and
 * must outlive the Sketcher.
 */
#include "tools/levels/sketcher.h"

#include <utility>

#include "puzzle/grid/grid_movement.h"

namespace PZ::Levels {
namespace {

using Gameplays::GridSystem::PZGridMovement;
using Gameplays::GridSystem::PZGridExtensions::ToVector;

// Kinds are told apart by address, so these must refer to the same entries that KindOf and the
// brief point to.
constexpr const Kind& kWalls = *FindKind("wall");
constexpr const Kind& kPortals = *FindKind("portal");
constexpr const Kind& kRiver = *FindKind("river");  // Its symbols are in the order of directions.

constexpr int kShortestRiver = 3;
constexpr int kLongestRiver = 7;

bool IsFloor(char symbol) { return symbol == kFloor; }
bool IsPiece(char symbol) { return symbol != kFloor; }

}  // namespace

Layout Sketcher::Start() {
  Layout layout(brief_.width, brief_.height);
  for (const Kind* kind : brief_.kinds) Add(layout, *kind);
  Put(layout, kPlayer);
  Put(layout, kTarget);
  for (int wall = 0; wall < layout.Area() / 10; ++wall) Put(layout, kWall);
  return layout;
}

Layout Sketcher::Vary(Layout layout) {
  // More than half the board must be floor, so the one or two cells that Add may need are there.
  if (random_.OneIn(5) && layout.Count({&kFloor, 1}) > layout.Area() / 2) {
    Add(layout, brief_.kinds.empty() || random_.OneIn(2) ? kWalls : *random_.Pick(brief_.kinds));
    return layout;
  }

  const PZGridVector cell = PickCell(layout, IsPiece);
  const Kind* kind = KindOf(layout[cell]);
  const bool standsAlone = kind && !IsOneWhole(*kind);
  if (kind == &kRiver) {
    // Moving a single cell would break the stream, so the whole river is drawn anew.
    DrawRiver(layout);
  } else if (standsAlone && (kind == &kWalls || layout.Count(kind->symbols) > 1) &&
             random_.OneIn(4)) {
    // Walls may all go, but the last piece of any other kind stays: with two left one can be
    // removed, with one left it can only change or move.
    layout[cell] = kFloor;
  } else {
    if (standsAlone) layout[cell] = random_.Pick(kind->symbols);
    Move(layout, cell);
  }
  return layout;
}

PZGridVector Sketcher::PickCell(const Layout& layout, bool (*accepts)(char symbol)) {
  while (true) {
    const PZGridVector cell = layout.Cell(random_.Below(layout.Area()));
    if (accepts(layout[cell])) return cell;
  }
}

void Sketcher::Put(Layout& layout, char symbol) { layout[PickCell(layout, IsFloor)] = symbol; }

void Sketcher::Add(Layout& layout, const Kind& kind) {
  if (&kind == &kRiver) return DrawRiver(layout);
  const char symbol = random_.Pick(kind.symbols);
  if (&kind == &kPortals) {
    // The old pair goes first, and the two calls of Put then place the same symbol twice.
    layout = layout.Replaced(kind.symbols, kFloor);
    Put(layout, symbol);
  }
  Put(layout, symbol);
}

void Sketcher::Move(Layout& layout, PZGridVector cell) {
  PZGridVector to = cell + ToVector(random_.Pick(PZGridMovement::Directions));
  if (!layout.Contains(to) || !IsFloor(layout[to]) || random_.OneIn(2)) {
    // Taken when the neighbour is off the board or occupied, and half the time even when it is
    // free.
    to = PickCell(layout, IsFloor);
  }
  std::swap(layout[cell], layout[to]);
}

void Sketcher::DrawRiver(Layout& layout) {
  const Layout dry = layout.Replaced(kRiver.symbols, kFloor);
  for (int attempt = 0; attempt < 50; ++attempt) {
    int flow = random_.Below(4);
    PZGridVector cell = PickCell(dry, IsFloor);
    const auto downstream = [&flow] { return ToVector(PZGridMovement::Directions[flow]); };
    // Swapping X and Y turns a step along one axis into a step along the other. Both sides must be
    // on the board, so the river does not start out along an edge.
    const PZGridVector bank{downstream().Y, downstream().X};
    if (!dry.Contains(cell + bank) || !dry.Contains(cell - bank)) continue;
    while (dry.Contains(cell - downstream())) cell = cell - downstream();

    Layout wet = dry;
    const int length = kShortestRiver + random_.Below(kLongestRiver - kShortestRiver + 1);
    const int bend = 1 + random_.Below(2 * length);  // Most rivers end before it.
    for (int i = 0; i < length && wet.Contains(cell) && IsFloor(wet[cell]); ++i) {
      // The flow switches between indices 0-1 and 2-3. With length 3 only a bend of 1 takes
      // effect, out of the values 1 to 6.
      if (i == bend && i < length - 1) flow = (flow < 2 ? 2 : 0) + random_.Below(2);
      wet[cell] = kRiver.symbols[flow];
      cell = cell + downstream();
    }
    // A stream cut short by a piece or the edge still counts if it has three cells. When all 50
    // attempts fail, the layout keeps what it had, including any old river.
    if (wet.Count(kRiver.symbols) >= kShortestRiver) {
      layout = wet;
      return;
    }
  }
}

}  // namespace PZ::Levels
