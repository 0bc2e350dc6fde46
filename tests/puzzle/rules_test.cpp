/*
 * Plays short levels written as text and compares the board, the recorded steps, the stars and the
 * end of the game with the expected ones. Each case is a row of a table that goes to Check, which
 * builds a new world for it, so no row depends on another.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "puzzle/plovik_world.h"

namespace PZ::Gameplays::Plovik {
namespace {

// Rows are separated by '|'. Of two objects in a cell, the board shows the earlier in the level.
struct Rule {
  const char* name;
  const char* level;
  const char* steps;
  const char* board;
  // Null expects the record to equal the steps, while an empty text expects that nothing was
  // recorded.
  const char* recorded = nullptr;  // If not all the steps.
  int stars = 0;
  bool ended = false;
};

std::string Rows(std::string text) {
  std::ranges::replace(text, '|', '\n');
  return text;
}

void Check(std::initializer_list<Rule> rules) {
  for (const Rule& rule : rules) {
    // All rows fail on the same few lines below, so the trace has to say which rule it was.
    SCOPED_TRACE(rule.name);
    PZPlovikWorld world(Rows(rule.level));
    for (const char letter : std::string_view(rule.steps)) world.Step(letter);
    EXPECT_EQ(world.ToString(), Rows(rule.board));
    EXPECT_EQ(world.GetSteps(), rule.recorded ? rule.recorded : rule.steps);
    EXPECT_EQ(world.GetCollectedSubTargetCount(), rule.stars);
    EXPECT_EQ(world.IsGameEnded(), rule.ended);
  }
}

// clang-format off
TEST(Rules, SlidingAndPushing) {
  // In the third row the first R takes the star and stops on the target, one cell short of the
  // edge. The second R finds the game ended, so only one R is recorded.
  Check({
    {"the edge and a wall stop a slide", "!..|...|..#", "RD", "...|..!|..#"},
    {"a bump is no move", "!#.", "RLU", "!#.", ""},
    {"the target ends the slide and the game", "!$.?.", "RR", "...!.", "R", 1, true},
    {"the pusher takes the place of the ice", "!.*..", "R", "..!.*"},
    {"ice hands the push on", "!*.*..", "R", ".!.*.*"},
    {"a row of two cannot be pushed", "!.**.", "R", ".!**."},
    {"ice leaves a star and stops at the target", "!*$.?", "R", ".!$*?"},
  });
}

TEST(Rules, CracksAndHoles) {
  // In the fourth row R slides from cell 0 to 3 and the crack at 1 becomes a hole behind the
  // player, so L stops at 2.
  Check({
    {"a hole stops the player", "!.=.", "R", ".!=."},
    {"ice fills a hole", "#!*.=.#", "R", "#.!.+.#"},
    {"a filled hole is floor", "!*=.", "RR", "..+!"},
    {"a crack breaks once it is left", "!-..", "RL", ".=!."},
    {"ice that stops on a crack fills it", "!*.-", "R", ".!.+"},
    {"ice that pushes from a crack sinks into it", "!*-*..", "R", ".!+..*"},
    {"ice breaks the crack that it crosses", "!*-.*..", "R", ".!=.*.*"},
  });
}

TEST(Rules, Turning) {
  Check({
    {"a mirror turns and flips", "...|!r.|...", "R", "...|.R.|.!."},
    {"and then turns the other way", "...|!r.|...", "RU", "...|.r!|..."},
    {"nothing rests on a mirror", "!.r|..#", "R", ".!r|..#"},
    {"a move that is taken back whole is none", "!r", "R", "!r", ""},
    {"a wedge goes round", "...|!t.|...", "RDLU", "...|!t.|..."},
    {"a wedge has a solid back", "!.T.|....", "R", ".!T.|...."},
    {"a whirlpool turns once", "!>.|...", "RU", ".!.|..."},
    {"one may rest where a whirlpool was", "!<.", "R", ".!."},
  });
}

TEST(Rules, Portals) {
  // In the third row the player enters the portal in the middle going right. The first other
  // portal in the level is the one at the top left, so the player comes out there, still going
  // right, and slides to the end of the top row.
  Check({
    {"a pair changes its kind when used", "!P#P..", "R", ".p#p.!"},
    {"a lone portal is floor", "!P.p.", "R", ".P.p!"},
    {"the twin is the first other one", "P..|!P.|P..", "R", "p.!|.p.|P.."},
    {"a used portal is closed until the move ends", "P.!P", "R", "p.!p"},
    {"a blocked exit takes the jump back", "!.P#P#", "R", ".!P#P#"},
    {"a standing cylinder steps out and falls", "!SP#P..", "R", ".!p#pH."},
    {"a bump opens what the level closed", "!OoIKJL", "R", "!pPikjl", ""},
  });
}

TEST(Rules, Cylinders) {
  // In the fourth row the first R tips the cylinder over the hole, where it lies as H. U and R
  // bring the player above it, and D then moves nothing, so it is missing from the record.
  Check({
    {"it rolls across its axis", "!V..", "R", ".!.V"},
    {"and blocks along it", "!.H.", "R", ".!H."},
    {"it rolls over holes and breaks cracks", "!V=-.", "R", ".!==V"},
    {"over a hole it is out of reach", "...#|!S=.|....", "RURD", "..!#|..H.|....", "RUR"},
    {"a standing one falls along the push", "!S..", "RR", ".!H.", "R"},
    {"a mirror lays it across its new way", "!Sr|...|...", "R", ".!R|...|..H"},
  });
}

TEST(Rules, RiversAndTraps) {
  // In the fourth row the cylinder is carried right, down and left, and the last cell would send
  // it up into the cell where its ride began, so it fills that last cell.
  Check({
    {"a river stops the player", "!.l.", "R", ".!l."},
    {"ice fills the cell that it meets", "!*ll", "R", ".!_l"},
    {"a cylinder rides to the end", "!Vk.|..lk|...k", "R", ".!k.|..lk|..._"},
    {"a ring ends before its first cell", "!Vlk|..ij", "R", ".!lk|.._j"},
    {"a trap sinks and waits", "!/ll", "R", ".!&l"},
    {"what it catches fills the cell", "!Vl&l", "R", ".!l_l"},
    {"ice runs into a trap", "!*./.", "R", ".!.#."},
    {"a trap runs into ice", "!/.*.", "R", ".!.#."},
    {"a trap runs into a cylinder", "!/.H.", "R", ".!.#."},
    {"a trap swallows a standing cylinder", "!S/.", "R", ".!#."},
    {"a trap crosses holes and breaks the crack under it", "!/=.-", "RR", ".!=./", "R"},
  });
}
// clang-format on

}  // namespace
}  // namespace PZ::Gameplays::Plovik
