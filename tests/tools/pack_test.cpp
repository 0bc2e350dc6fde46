/*
 * Tests the verifier, the layout's fingerprint and the generator on small boards. One sound puzzle
 * serves them all but the fingerprint: the verifier's tests spoil or repeat it, and the
 * generator's tests start from its level and pass each result back through FindFault.
 */
#include <functional>
#include <sstream>

#include <gmock/gmock.h>

#include "tools/levels/generator.h"
#include "tools/levels/layout.h"
#include "tools/levels/verifier.h"

namespace PZ::Levels {
namespace {

using testing::HasSubstr;

// D slides down to the star in the corner, R pushes the ice away and stops in its place below the
// target, and U goes up to it. The alternative reaches the same place from the right.
const Puzzle kSound{.id = 1,
                    .level = "!....\n..?..\n.....\n$.*..",
                    .steps = "DRU",
                    .tier = 3,
                    .feature = "ice",
                    .role = "normal",
                    .stars = 1,
                    .alternatives = {"RDLU"}};

TEST(Verifier, FindsEachFaultOfAPuzzle) {
  // Each change is made to a fresh copy and paired with a part of the message it must cause. The
  // first row holds level[0] to level[4], so level[4] is the top right corner, which "DRU" never
  // visits.
  const std::pair<const char*, std::function<void(Puzzle&)>> faults[] = {
      {"do not solve", [](Puzzle& p) { p.steps = "DR"; }},
      {"do not solve", [](Puzzle& p) { p.steps = "UDRU"; }},
      {"do not solve", [](Puzzle& p) { p.steps = "DRUX"; }},
      {"not proved shortest", [](Puzzle& p) { p.steps = "RDLU"; }},
      {"miss a star", [](Puzzle& p) { p.level[1] = '$'; }},
      {"number of stars", [](Puzzle& p) { p.stars = 2; }},
      {"not known yet", [](Puzzle& p) { p.tier = 2; }},
      {"may not place 'O'", [](Puzzle& p) { p.level[4] = 'O'; }},
      {"one player", [](Puzzle& p) { p.level[4] = '!'; }},
      {"rectangle", [](Puzzle& p) { p.level.pop_back(); }},
      {"no part", [](Puzzle& p) { p.level[4] = '#', p.feature = "wall"; }},
      {"not a longer solution", [](Puzzle& p) { p.alternatives = {"RDLD"}; }},
  };
  // Must hold first, or the faults below could come from the puzzle itself and not from the
  // change.
  EXPECT_EQ(FindFault(kSound), "");
  for (const auto& [fault, spoil] : faults) {
    Puzzle puzzle = kSound;
    spoil(puzzle);
    EXPECT_THAT(FindFault(puzzle), HasSubstr(fault));
  }
}

TEST(Verifier, FindsTheFaultsOfACollection) {
  // So small a pack has many more faults than these, hence a superset.
  EXPECT_THAT(VerifyPack({kSound, kSound}),
              testing::IsSupersetOf({"puzzle 1: the id is missing or taken",
                                     "puzzle 1: it is like puzzle 1",
                                     "pack: fewer than 500 puzzles", "tier 3: no boss puzzle"}));
  // Exactly one message, so the open map must pass.
  EXPECT_THAT(VerifySandbox({{"Open", "!.?"}, {"Shut", "!#?"}}),
              testing::ElementsAre("map \"Shut\": no solution was found"));
}

TEST(Layout, FingerprintsSeeThroughTurningAndMirroring) {
  const auto fingerprint = [](const char* level) { return Layout(level).Fingerprint(); };
  const std::string original = fingerprint("!rt>\nHl$P");
  // A quarter turn clockwise: the first column, '!' over 'H', becomes the top row "V!". Symbols
  // with a direction turn along, 'l' to 'k', and the star is left out.
  EXPECT_EQ(fingerprint("V!\nkR\n.T\np>"), original);
  EXPECT_EQ(fingerprint("<TR!\nP.jH"), original);
  // The cells are mirrored here but the symbols are not, which makes it a different board.
  EXPECT_NE(fingerprint(">tr!\nP.lH"), original);
}

std::string GenerateSound(const GeneratorOptions& options) {
  // The level is handed in without steps, and the result is one longer than the count because it
  // is part of the pack. The count must be set.
  const std::vector<Puzzle> pack =
      GeneratePack({{.level = kSound.level, .tier = 3, .feature = "ice"}}, options);
  EXPECT_EQ(std::ssize(pack), 1 + *options.count);
  for (const Puzzle& puzzle : pack) EXPECT_EQ(FindFault(puzzle), "") << puzzle.level;
  std::ostringstream text;
  WritePuzzles(pack, text);
  return text.str();
}

TEST(Generator, ThePackDependsOnTheSeedAndNotOnTheThreads) {
  const std::string pack = GenerateSound({.seed = 1, .jobs = 1, .tier = 1, .count = 2});
  EXPECT_EQ(GenerateSound({.seed = 1, .jobs = 2, .tier = 1, .count = 2}), pack);
  EXPECT_NE(GenerateSound({.seed = 2, .jobs = 2, .tier = 1, .count = 2}), pack);
}

TEST(Generator, ATierIsAboutTheKindThatItBringsIn) {
  // The level handed in is of ice, so only the new puzzle can bring the mirror.
  EXPECT_THAT(GenerateSound({.tier = 6, .count = 1}),
              HasSubstr(R"("role":"normal","feature":"mirror")"));
}

}  // namespace
}  // namespace PZ::Levels
