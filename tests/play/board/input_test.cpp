/*
 * Sends key presses, mouse presses and touches to a board and reads back the string of steps it
 * has recorded. The fixture's board is three open rows with the player in the top left corner, so
 * a string such as "RD" tells which commands got through and in what order. The gesture tests
 * share helpers that act by mouse or by finger, depending on the test's parameter. The checks wait
 * for the board to come to rest first, as a command may still be waiting behind a move.
 */
#include <QtMath>

#include "app/core/content/table_control.h"
#include "app/core/manager.h"
#include "tests/play/board/board_test.h"

namespace PZ {
namespace {

constexpr QPointF kStart{540, 1750};  // Off the board: a swipe works anywhere.

class BoardInput : public BoardTest {
 protected:
  BoardInput() { board->SetWorld("!........\n.........\n........."); }

  // Waits long enough for the short moves here, and a command kept behind them, to finish before
  // the steps are read.
  std::string StepsAtRest() {
    game.Wait(0.6);
    return board->GetSteps();
  }

  const PZConfigTable::Input& tuning = PZManager::table().config().input;
};

TEST(Swipe, GoesToTheNearestDirectionAndADiagonalMostlyUpOrDown) {
  using enum EPZCommand;
  // The cases lie close to both sides of the borders: 135.4 is still Up and 135.6 is Left. Of the
  // exact diagonals listed, 45 goes to Up but -135 to Left.
  const std::pair<double, EPZCommand> cases[] = {
      {0, Right},  {44.4, Right}, {45, Up},       {135.4, Up},   {135.6, Left},
      {180, Left}, {-135, Left},  {-134.4, Down}, {-44.6, Down}, {-44.4, Right},
  };
  for (const auto& [degrees, command] : cases) {
    // Here y grows upward, so a positive sine means Up. On the screen y grows downward, which is
    // why the drag by (-20, 60) further down gives a D.
    const QPointF direction(qCos(qDegreesToRadians(degrees)), qSin(qDegreesToRadians(degrees)));
    EXPECT_EQ(PZPlovikWorldPlayerInputHandler::GetMoveCommandFromDirection(direction), command)
        << degrees;
  }
}

TEST_F(BoardInput, KeysMoveUndoAndResetUnlessDisabled) {
  // The strings are the whole history after the key: Z takes the last step off "RDLU", and R
  // empties it.
  const std::pair<Qt::Key, std::string> presses[] = {
      {Qt::Key_Right, "R"}, {Qt::Key_Down, "RD"}, {Qt::Key_Left, "RDL"}, {Qt::Key_Up, "RDLU"},
      {Qt::Key_Z, "RDL"},   {Qt::Key_R, ""},      {Qt::Key_Down, "D"},
  };
  for (const auto& [key, steps] : presses) {
    game.PressKey(key);
    EXPECT_EQ(StepsAtRest(), steps);
  }

  // Both switches are turned back on before the steps are read, so "D" also shows that neither key
  // was kept for later.
  input->DisableCommand(EPZCommand::Undo);
  game.PressKey(Qt::Key_Z);
  input->EnableCommand(EPZCommand::Undo);
  input->isInputEnabled = false;
  game.PressKey(Qt::Key_Right);
  input->isInputEnabled = true;
  EXPECT_EQ(StepsAtRest(), "D");
}

TEST_F(BoardInput, OnlyTheNewestFreshCommandOutlastsAMove) {
  // Right starts at once, Left waits behind it, and Down takes the place of Left: "RD".
  for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Down}) game.PressKey(key);
  EXPECT_EQ(StepsAtRest(), "RD");

  // A row of 71 cells draws the first move out, so the key behind it grows stale.
  board->SetWorld("!" + std::string(70, '.') + "\n.");
  for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down}) game.PressKey(key);
  StepUntilIdle();
  EXPECT_EQ(StepsAtRest(), "R") << "the second key has expired";

  for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Down}) game.PressKey(key);
  board->ResetWorld();
  EXPECT_EQ(StepsAtRest(), "") << "a build drops what waits";
}

TEST_F(BoardInput, AMousePressFromBeforeInputWasEnabledDoesNothing) {
  Play("R");
  input->isInputEnabled = false;
  game.Wait(tuning.resetDurationSeconds);
  // The press falls while input is off and the release while it is on. It must not count as a tap
  // or a hold, so the R stays.
  game.MouseDown(kStart);
  input->isInputEnabled = true;
  game.Step(2);
  game.MouseUp(kStart);
  EXPECT_EQ(StepsAtRest(), "R");
}

enum class Pointer { Mouse, Finger };

class Gestures : public BoardInput, public testing::WithParamInterface<Pointer> {
 protected:
  void Down() { GetParam() == Pointer::Mouse ? game.MouseDown(kStart) : game.TouchDown(kStart); }
  void Up(QPointF offset = {}) {
    GetParam() == Pointer::Mouse ? game.MouseUp(kStart + offset) : game.TouchUp(kStart + offset);
  }
  // The pointer does not move in between: it lifts at the offset three frames later. A zero offset
  // makes a tap.
  void Drag(QPointF offset) {
    Down();
    game.Step(3);
    Up(offset);
  }
};

TEST_P(Gestures, ASwipeMovesAndADoubleTapUndoes) {
  Drag({30, 0});
  EXPECT_EQ(StepsAtRest(), "");

  // Four swipes a second are still swipes.
  for (const QPointF offset : {QPointF(60, 20), QPointF(-20, 60)}) {
    Drag(offset);
    game.Step(10);
  }
  EXPECT_EQ(StepsAtRest(), "RD");

  Drag({});
  // Waiting for rest also parts this tap from the next two, which are close enough to make the
  // pair.
  EXPECT_EQ(StepsAtRest(), "RD");
  Drag({});
  game.Step(5);
  Drag({});
  EXPECT_EQ(StepsAtRest(), "R");
}

TEST_P(Gestures, ALongHoldShowsItsProgressAndResetsOnce) {
  Play("R");
  float progress = 0;
  int resets = 0;
  input->OnResetProgress.Subscribe(view, [&](float value) { progress = value; });
  board->OnResetTriggered.Subscribe(view, [&] { ++resets; });

  Down();
  EXPECT_LT(progress, 0);
  // Halfway between threshold and duration the progress is one half. With a threshold of 0.2 and a
  // duration of 1, say, the wait is 0.6 and (0.6 - 0.2) / (1 - 0.2) = 0.5. Before the threshold it
  // is negative.
  game.Wait((tuning.resetProgressThresholdSeconds + tuning.resetDurationSeconds) / 2);
  EXPECT_NEAR(progress, 0.5, 0.05);
  EXPECT_EQ(resets, 0);
  // The pointer stays down for two more durations, so a hold that fired repeatedly would be
  // counted more than once.
  game.Wait(2 * tuning.resetDurationSeconds);
  Up();
  EXPECT_EQ(StepsAtRest(), "");
  EXPECT_EQ(resets, 1);
}

INSTANTIATE_TEST_SUITE_P(Board, Gestures, testing::Values(Pointer::Mouse, Pointer::Finger));

}  // namespace
}  // namespace PZ
