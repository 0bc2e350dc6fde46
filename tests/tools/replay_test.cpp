/*
 * Pins down the text that replays are told in: first the events of single moves, tick by tick,
 * then whole answers to lines of JSON, good and bad.
 */
#include "tools/levels/replay.h"

#include <sstream>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace PZ::Levels {
namespace {

// In the levels of one row a piece goes by the place where it starts, the player being 0. In "!$?"
// the first tick takes the star at 1, and the second reaches the target, which adds "end".
TEST(Replay, TellsTheEventsOfAMoveInOrder) {
  // A move to the right, with " | " between its ticks.
  const std::pair<const char*, const char*> moves[] = {
      {"!#", "stop 0 R"},
      {"!$?", "move 0 R None, deactivate 1 | move 0 R None, haptic 0 2, sound 0 2, end"},
      {"!*=",
       "move 0 R Pusher, collision 1, haptic 0 1 | "
       "collision 0, move 1 R Target, deactivate 1, class 2 + | stop 1 R"},
      {"!S-",
       "move 0 R Pusher, class 2 = | "
       "collision 0, move 1 R None, class 1 H, stop 1 R, overlap 1 1"},
      {"!S/",
       "move 0 R Pusher | "
       "collision 0, move 1 R None, deactivate 1, class 2 #, collision 2, class 1 H, stop 1 R"},
      {"!/.",
       "move 0 R Pusher, haptic 0 1, collision 1 | collision 0, move 1 R Target | "
       "stop 1 R, overlap 1 0"},
      {"!r\n..", "move 0 R None, collision 0, class 1 R | move 0 D None | stop 0 D"},
      {"!P#P.",
       "move 0 R None, class 1 O, teleport 0 3 0, class 3 O | move 0 R None | "
       "stop 0 R, class 1 p, class 3 p"},
  };
  for (const auto& [level, expected] : moves) {
    // A new world for each level, since the step changes it.
    PZPlovikWorld world(level);
    const PZGridActionResultPtr result = world.Step('R');
    std::vector<std::string> ticks;
    for (const auto& events : DescribeTicks(world, *result)) {
      ticks.push_back(fmt::to_string(fmt::join(events, ", ")));
    }
    EXPECT_EQ(fmt::to_string(fmt::join(ticks, " | ")), expected) << level;
  }
}

TEST(Replay, AnswersEachLineAndGoesOnAfterABadOne) {
  // Nested deeply enough to exhaust the stack of a parser that calls itself for each bracket; the
  // answer must be an error like the others.
  const std::string deep = std::string(300'000, '[') + std::string(300'000, ']');
  std::istringstream in(R"({"level": )" + deep + R"(, "steps": ""}
not JSON
{"level": 1, "steps": ""}
{"level": "!.", "steps": "é"}
{"level": "r!$", "steps": "LRZ"}
)");
  std::stringstream out;
  // False because some lines were bad, although the last one is answered in full.
  EXPECT_FALSE(Replay(in, out));

  std::vector<std::string> answers;
  for (std::string line; std::getline(out, line);) answers.push_back(line);
  const auto isError = testing::StartsWith(R"({"error":")");
  // In the last answer L moves nothing and gives null, R takes the star, and Z takes R back. Z
  // adds no entry to the moves, and leaves the first board, no steps and no stars.
  EXPECT_THAT(answers, testing::ElementsAre(
                           isError, isError, isError, isError,
                           R"({"moves":[null,[["move 1 R None","deactivate 2"],["stop 1 R"]]],)"
                           R"("board":"r!$","steps":"","stars":0,"ended":false})"));
}

}  // namespace
}  // namespace PZ::Levels
