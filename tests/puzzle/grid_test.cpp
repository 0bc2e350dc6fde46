/*
 * Checks two building blocks of the grid without a world: the arithmetic of cell vectors, in which
 * Up is negative Y, and the replacing of a class's passage after its construction.
 */
#include <gtest/gtest.h>

#include "puzzle/grid/grid_object_class.h"

namespace PZ::Gameplays::GridSystem {
namespace {

using enum EPZGridDirection;

TEST(Grid, VectorsCountCellsByComponent) {
  constexpr PZGridVector kJump{1, 2};
  EXPECT_EQ(PZGridVector::Up + PZGridVector::Down, PZGridVector::Zero);
  EXPECT_EQ(-PZGridVector::Left, PZGridVector::Right);
  EXPECT_EQ(PZGridVector::Right * 3, (PZGridVector{3, 0}));
  EXPECT_EQ(3 * PZGridVector::Up, (PZGridVector{0, -3}));
  // The sign binds first: (-1, -2) * 2 is (-2, -4), and taking (1, 2) away leaves (-3, -6).
  EXPECT_EQ(-kJump * 2 - kJump, (PZGridVector{-3, -6}));
}

TEST(Grid, AClassCanTakeANewPassage) {
  PZGridObjectClass gate(40, 'g', PZGridPassage::AllOpen);
  gate.ChangePassage({.Directions = {Down, Right}});
  EXPECT_TRUE(gate.Passage.CanPass(Down, 7));
  EXPECT_TRUE(gate.Passage.CanPass(Right, 26));
  EXPECT_FALSE(gate.Passage.CanPass(Up, 7));
  EXPECT_FALSE(gate.Passage.CanPass(Left, 26));
}

}  // namespace
}  // namespace PZ::Gameplays::GridSystem
