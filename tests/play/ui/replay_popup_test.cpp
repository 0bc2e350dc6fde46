#include "play/ui/popups/replay_popup.h"

#include <gtest/gtest.h>

#include "app/core/content/table_control.h"
#include "app/core/manager.h"
#include "app/core/popup_control.h"
#include "tests/play/play_test.h"

namespace PZ {
namespace {

class ReplayPopup : public PlayTest {
 protected:
  void SetUp() override { game.EnterLobby(); }

  static PZUIReplayPopup& Show(const std::shared_ptr<PZPuzzlePlayRecord>& record) {
    auto& popup = *PZManager::popup().Open<PZUIReplayPopup>(EPZPopupType::Replay);
    popup.SetPlayRecord(record);
    return popup;
  }

  // Then waits long enough for one move too many to begin.
  void StepUntilPlayed(const PZPlovikWorldController& board, std::string_view steps) {
    game.StepUntil([&] { return !board.IsPlayingEvent && board.GetSteps() == steps; }, steps);
    game.Wait(PZManager::table().config().replay.stepIntervalSeconds + 0.1);
  }

  static int MoveNumber(const PZUIReplayPopup& popup) {
    return std::stoi(popup.stepCountTmpText->text());
  }
};

TEST_F(ReplayPopup, PlaysTheStepsWithoutStarsUpToTheFirstStrayLetter) {
  const struct {
    const char* steps;
    const char* played;
    int moveNumber;
  } cases[] = {{"RDL", "RDL", 3}, {"rdul", "RDUL", 4}, {"RDXL", "RD", 2}, {"", "", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.steps);
    const auto record = MakeRecord(Plovik::MAIN_STAGE_TYPES_NORMAL, "!$.\n...\n?..");
    record->clearSteps = c.steps;
    PZUIReplayPopup& popup = Show(record);
    StepUntilPlayed(*popup.worldController, c.played);
    EXPECT_EQ(popup.worldController->GetSteps(), c.played);
    EXPECT_EQ(popup.worldController->GetNumStars(), 0);
    EXPECT_EQ(MoveNumber(popup), c.moveNumber);
    EXPECT_TRUE(popup.rewindButton->isVisible());
    EXPECT_FALSE(popup.competitorRecordToggle->isVisible());
    if (&c == cases) game.SavePicture("ReplayAlone");
    game.PressKey(Qt::Key_Escape);
  }
}

TEST_F(ReplayPopup, ACompetitionOpensOnTheRivalAndWaitsAfterAChoiceOrARewind) {
  const auto record = MakeRecord(Plovik::MAIN_STAGE_TYPES_COMPETITION);
  record->clearSteps = "R";
  record->competitionContext->clearSteps = "LR";
  PZUIReplayPopup& popup = Show(record);
  PZPlovikWorldController& board = *popup.worldController;
  StepUntilPlayed(board, "LR");
  game.SavePicture("Replay");
  EXPECT_EQ(board.GetSteps(), "LR");
  EXPECT_EQ(board.EquippedSkins.front().name(), "Crown");
  EXPECT_TRUE(game.Shows(kLongNickname));

  game.Click(popup.myRecordToggle);
  StepUntilPlayed(board, "");
  EXPECT_EQ(board.GetSteps(), "");
  EXPECT_EQ(board.EquippedSkins.front().name(), "Bobble Hat");

  game.Click(popup.playButton);
  ASSERT_TRUE(board.IsPlayingEvent);
  game.Click(popup.rewindButton);
  StepUntilPlayed(board, "");
  EXPECT_EQ(board.GetSteps(), "");
  EXPECT_EQ(MoveNumber(popup), 0);

  game.Click(popup.playButton);
  StepUntilPlayed(board, "R");
  EXPECT_EQ(board.GetSteps(), "R");
}

}  // namespace
}  // namespace PZ
