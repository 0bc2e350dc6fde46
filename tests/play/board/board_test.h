#pragma once

#include <gmock/gmock.h>

#include "platform/engine/motion/animator.h"
#include "platform/engine/objects/camera.h"
#include "play/board/plovik_world_player_input_handler.h"
#include "tests/support/game_driver.h"

namespace PZ {

// A board alone on the screen, as the game's templates build it.
class BoardTest : public testing::Test {
 protected:
  BoardTest() {
    game.StartUp();
    view = game.Load("Board { x: 30; y: 300; width: 1020; height: 1320 }");
    board = FindObject<PZPlovikWorldController>();
    input = FindObject<PZPlovikWorldPlayerInputHandler>();
    // Start-up is over sooner than a double tap.
    game.Wait(0.3);
  }

  void StepUntilIdle() {
    game.StepUntil([this] { return !board->IsPlayingEvent; }, "the board");
  }

  // U, D, L and R move and Z undoes, each to its end.
  void Play(std::string_view steps) {
    for (const char step : steps) {
      if (step == 'Z') {
        board->Undo();
      } else {
        board->MovePlayer(static_cast<EPZGridDirection>(std::string_view("UDLR").find(step)));
      }
      StepUntilIdle();
    }
  }

  QQuickItem* PieceAt(PZGridVector cell) const {
    return board->FindSceneObject(board->PlayingWorld->FindObjects(cell).at(0));
  }
  Animator& Player() const { return *GetComponent<Animator>(board->FindPlayerSceneObject()); }
  // In cells, with y growing downward.
  static QPointF PlaceOf(const QQuickItem* piece) { return piece->position() / Camera::kUnit; }

  GameDriver game;
  QQuickItem* view;
  PZPlovikWorldController* board;
  PZPlovikWorldPlayerInputHandler* input;
};

}  // namespace PZ
