/*
 * Checks hint contexts and play records without a server, the records on the small tables. A hint
 * context built from a level, the hinted steps and a limit is asked for cells, the next marker and
 * the next cost. A record goes through start, added time and an end, and its DTO is compared with
 * the expected text.
 */
#include <set>

#include <gmock/gmock.h>

#include "app/game/puzzle_play_record.h"
#include "app/game/tiklo_control.h"
#include "protocol/messages/message.h"
#include "tests/support/small_tables_test.h"

namespace PZ {
namespace {

using Cell = PZHintContext::PZGridVector;
using testing::ElementsAre;

TEST(Hints, EachEndsWhereThePlayersStraightRunDoes) {
  // Cells are x, y with y growing downwards: R slides from 0, 0 to 2, 0, then d goes down to 2, 2
  // and L back to 0, 2. A step that cannot be followed ends the list but keeps the cells before
  // it.
  const struct {
    const char* name;
    const char* level;
    const char* steps;
    std::vector<Cell> positions;
  } cases[] = {
      {"the board carries on", "!..\n...\n?..", "RdL", {{2, 0}, {2, 2}, {0, 2}}},
      {"a strange letter ends them", "!..\n...\n?..", "RXD", {{2, 0}}},
      {"so does a bump", "!..\n...\n?..", "RUD", {{2, 0}}},
      {"so does the end of the game", "!.?\n...", "RD", {{2, 0}}},
      {"a turn ends the run", "!.r.\n....\n?...", "R", {{2, 0}}},
      {"a portal ends the run", "!P#?\n.P..", "R", {{1, 0}}},
      {"a push ends the run", "!.*...\n?.....", "R", {{2, 0}}},
      {"no player", "..?", "R", {}},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(PZHintContext(test.level, test.steps, 9).hintPositions(), test.positions)
        << test.name;
  }
}

TEST(Hints, TheMarkerShowsOnlyOnTheHintedWay) {
  const PZHintContext hints("!..\n...\n?..", "RD", 2);
  EXPECT_EQ(hints.GetNextHintPosition(""), (Cell{2, 0}));
  EXPECT_EQ(hints.GetNextHintPosition("R"), (Cell{2, 2}));
  // The played steps must be a beginning of the hinted ones: D differs from RD at its first step,
  // and RD itself leaves nothing to show.
  EXPECT_EQ(hints.GetNextHintPosition("D"), std::nullopt);
  EXPECT_EQ(hints.GetNextHintPosition("RD"), std::nullopt);
  EXPECT_TRUE(hints.isMaxHint());
}

class PlayRecord : public SmallTablesTest {
 protected:
  static PZPuzzlePlayRecord OnStage(int stageTemplateId) {
    return {77, stageTemplateId, Plovik::MAIN_STAGE_TYPES_NORMAL,
            PZPuzzle(Text<Plovik::PuzzleDto>("id: 5 map_data: '!.?'"))};
  }
};

TEST_F(PlayRecord, AHintCostsWhatItsRowOfTheTableSays) {
  // The number of steps already received picks the row: R asks for row 1, RL for row 2 and RLR for
  // row 3.
  const auto after = [](const char* steps) { return PZHintContext("!.?", steps, 9); };
  EXPECT_EQ(after("").GetNextHintCostCoin()->amount, -30);
  EXPECT_EQ(after("R").GetNextHintCosts().at(0).name(), kTikloParts);
  EXPECT_FALSE(after("R").GetNextHintCostCoin());
  EXPECT_TRUE(after("RL").GetNextHintCosts().empty()) << "a row without a product";
  EXPECT_TRUE(after("RLR").GetNextHintCosts().empty()) << "no row";
}

TEST_F(PlayRecord, NoMoreMovesThanTheRivalIsAWin) {
  const auto result = [](const char* steps, const char* rivalSteps) {
    PZPuzzlePlayRecord record = OnStage(1);
    // Without a rival there is no competition to win, so the result is a plain clear. With one,
    // three steps against three win and four against three do not.
    if (rivalSteps) record.SetCompetitionContext({.clearSteps = rivalSteps});
    record.ClearPlay(steps, 9, 0);
    return record.result;
  };
  EXPECT_EQ(result("RDL", "DRU"), Plovik::PUZZLE_PLAY_RESULT_TYPES_CLEAR_AND_WIN);
  EXPECT_EQ(result("RDLU", "DRU"), Plovik::PUZZLE_PLAY_RESULT_TYPES_CLEAR);
  EXPECT_EQ(result("R", nullptr), Plovik::PUZZLE_PLAY_RESULT_TYPES_CLEAR);
}

TEST_F(PlayRecord, CoinsAreTheGoalTheBonusAndTheStars) {
  const auto draws = [](int stage) {
    PZPuzzlePlayRecord record = OnStage(stage);
    record.gainedSubtargetCount = 3;
    std::set<int> amounts;
    // So many draws make it very likely that each amount of a random range turns up; the set sorts
    // them and drops repeats.
    for (int i = 0; i < 200; ++i) amounts.insert(record.GetRandomizedBaseCoin()->amount);
    return amounts;
  };
  Hold(1, 0);
  EXPECT_THAT(draws(1), ElementsAre(13));
  EXPECT_THAT(draws(2), ElementsAre(15));
  EXPECT_THAT(draws(3), ElementsAre(3, 4, 5));
  EXPECT_THAT(draws(99), ElementsAre(3));
}

TEST_F(PlayRecord, ReportsThePlayFromItsStartToItsEnd) {
  PZPuzzlePlayRecord left = OnStage(2);
  left.ExitPlay();
  EXPECT_EQ(left.ToPuzzlePlayInfoDto(),
            Text<Plovik::PuzzlePlayInfoDto>("puzzle_id: 5 puzzle_play_record_id: 77 result: "
                                            "PUZZLE_PLAY_RESULT_TYPES_EXIT gained_items {}"))
      << "coins are not known yet";

  for (const int id : {1, 2, 3}) Hold(id, 4);
  PZPuzzlePlayRecord record = OnStage(2);
  // Time added before the start or after the clear does not count: of 1, 2.5 and 4 just 2.5 is
  // reported.
  record.AddPlayTime(1);
  record.StartPlay();
  record.AddPlayTime(2.5);
  record.ClearPlay("R", 6, 1);
  record.AddPlayTime(4);
  EXPECT_EQ(record.ToPuzzlePlayInfoDto(), Text<Plovik::PuzzlePlayInfoDto>(R"(
    puzzle_id: 5 puzzle_play_record_id: 77 result: PUZZLE_PLAY_RESULT_TYPES_CLEAR
    play_time: 2.5 clear_steps: "R" num_total_steps: 6
    gained_items { currencies { template_id: 1 value: 12 } })"));

  // The start values still read 4 below because they were taken before these changes, while the
  // end values are read by the two Take calls.
  Hold(2, 9);
  Hold(3, 5);
  PZManager::tiklo().SetLevel(2);
  record.TakeEndLevelSnapshot();
  record.TakeEndTreasureBoxProgressAmount();
  EXPECT_THAT(*record.startLevelSnapshot, testing::FieldsAre(4, 30, 1));
  EXPECT_THAT(*record.endLevelSnapshot, testing::FieldsAre(9, 0, 2));
  EXPECT_EQ(record.startTreasureBoxProgressAmount, 4);
  EXPECT_EQ(record.endTreasureBoxProgressAmount, 5);
}

}  // namespace
}  // namespace PZ
