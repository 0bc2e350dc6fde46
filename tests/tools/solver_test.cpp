/*
 * Checks the solver against a plain search that tries every string of steps on the real world, and
 * then its outcomes and detours on boards small enough to follow by hand.
 */
#include "tools/levels/solver.h"

#include <random>

#include <gmock/gmock.h>

#include "puzzle/plovik_world.h"

namespace PZ::Levels {
namespace {

using Gameplays::Plovik::PZPlovikWorld;

// How many step strings of exactly this length solve the puzzle, by trying them all.
int CountSolutions(PZPlovikWorld& world, int length) {
  if (length == 0) return world.IsGameEnded();
  int count = 0;
  for (const char letter : {'U', 'D', 'L', 'R'}) {
    // A step that cannot be taken back has moved nothing, so it is skipped without an Unstep.
    // Every other one is undone before the next letter.
    if (!PZPlovikWorld::CanUnstep(world.Step(letter))) continue;
    count += CountSolutions(world, length - 1);
    world.Unstep();
  }
  return count;
}

TEST(Solver, AgreesWithTryingEverything) {
  constexpr int kDepth = 6;
  // The fixed seed gives the same boards in every run.
  std::mt19937 random(3);
  int solved = 0;
  for (int board = 0; board < 150; ++board) {
    std::string level = "!....\n.....\n.....\n...?.\n.....";
    for (char& cell : level) {
      // About one free cell in four gets a piece; '*' and 'P' stand twice in the list and so come
      // twice as often.
      if (cell == '.' && random() % 4 == 0) cell = "#**-=rt$SHV>PPkl/"[random() % 17];
    }
    SCOPED_TRACE(level);
    PZPlovikWorld world(level);
    int length = 0;
    int count = 0;
    while (count == 0 && length < kDepth) count = CountSolutions(world, ++length);

    const Solver solver(level, {.moves = kDepth});
    // Both count only the shortest solutions, and both give 0 when six moves are not enough.
    ASSERT_EQ(solver.SolutionCount(), count);
    if (count == 0) continue;
    ++solved;
    EXPECT_EQ(std::ssize(solver.Steps()), length);
    for (const char letter : solver.Steps()) world.Step(letter);
    EXPECT_TRUE(world.IsGameEnded());
  }
  // Keeps the test from passing on boards that mostly have no solution.
  EXPECT_GT(solved, 30);
}

TEST(Solver, TellsUnsolvableFromTooLarge) {
  const std::string level = "!*...\n.*.*.\n...##\n...#?";
  EXPECT_EQ(Solver(level).GetOutcome(), Solver::Outcome::Unsolvable);
  // The same board, but the search stops before it has seen every position, so it may not call the
  // level unsolvable.
  EXPECT_EQ(Solver(level, {.positions = 10}).GetOutcome(), Solver::Outcome::LimitReached);
  EXPECT_EQ(Solver("").GetOutcome(), Solver::Outcome::Unsolvable);
}

TEST(Solver, DetoursNeverComeBackToAPosition) {
  const Solver solver("!..\n...\n.?.", {.slack = 3});
  EXPECT_EQ(solver.Steps(), "DR");
  // "DURDL" reaches the target too, but its second move returns to the start.
  EXPECT_THAT(solver.Detours(), testing::ElementsAre("RDL"));
}

}  // namespace
}  // namespace PZ::Levels
