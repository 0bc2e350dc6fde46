/*
 * Drives the sandbox scene with key presses and clicks, and checks how it moves through its list
 * of maps. The fixture starts the game, loads the scene and finds its view and board. Tests that
 * need maps of their own replace the configured list before Open() starts the game. They then
 * follow what the screen shows, what the board records and how long a solved map stays.
 */
#include "play/scenes/sandbox_scene.h"

#include <gmock/gmock.h>

#include "app/core/manager.h"
#include "app/core/scene_control.h"
#include "play/ui/views/sandbox_view.h"
#include "tests/support/game_driver.h"

namespace PZ {
namespace {

class Sandbox : public testing::Test {
 protected:
  void Open() {
    game.StartUp();
    PZManager::scene().Load(EPZSceneType::Sandbox, nullptr);
    game.StepUntilScene(EPZSceneType::Sandbox);
    game.Wait(0.5);
    view = FindObject<PZUISandboxScene>();
    board = FindObject<PZPlovikWorldController>();
  }

  void Press(Qt::Key key) {
    game.PressKey(key);
    // Returns once the move has played out, so the next check or key meets a board at rest.
    game.StepUntil([this] { return !board->IsPlayingEvent; }, "the board");
  }

  GameDriver game;
  // A reference into the options of `game`, which must stay declared above it, since members are
  // initialised in order of declaration.
  std::vector<PZSandboxConfig::MapAsset>& maps = game.options.config.sandbox.mapAssets;
  PZUISandboxScene* view = nullptr;
  PZPlovikWorldController* board = nullptr;
};

TEST_F(Sandbox, ShowsEveryShippedMap) {
  Open();
  ASSERT_FALSE(maps.empty());
  game.SavePicture("Sandbox");
  for (const auto& map : maps) {
    EXPECT_TRUE(game.Shows(map.name));
    EXPECT_EQ(board->PlayingWorld->InitialString, map.text);
    game.Click(view->nextButton);
  }
  // One click per map has gone past the last one, so the list wraps round to its first.
  EXPECT_TRUE(game.Shows(maps.front().name));
}

TEST_F(Sandbox, ASolvedMapLeadsToTheNextAndTheFirstHasNoneBeforeIt) {
  // '!' is the player and '?' the goal, and a move slides on until something stops it. In "One",
  // Right goes from (0, 0) to (2, 0), and Down from there to the goal at (2, 1).
  maps = {{"One", "!..\n..?"}, {"Two", "?.!"}};
  Open();
  EXPECT_FALSE(view->previousButton->interactable()) << "It would take nothing back.";
  Press(Qt::Key_Right);
  EXPECT_TRUE(view->previousButton->interactable());
  // After a move the button takes that move back instead of changing the map, so "One" stays, with
  // no steps.
  game.Click(view->previousButton);
  EXPECT_TRUE(game.Shows("One"));
  EXPECT_EQ(board->GetSteps(), "");

  Press(Qt::Key_Right);
  Press(Qt::Key_Down);
  game.Wait(PZSandboxScene::kClearSeconds);
  EXPECT_TRUE(game.Shows("Two"));
  EXPECT_TRUE(view->previousButton->interactable());
  EXPECT_EQ(board->PlayingWorld->PlayerObject()->Position, (PZGridVector{2, 0}));
  Press(Qt::Key_Left);
  game.Wait(PZSandboxScene::kClearSeconds);
  EXPECT_TRUE(game.Shows("One"));
}

// The confetti of a solved map falls on it, and not on the next; the board takes no undo meanwhile.
TEST_F(Sandbox, ASolvedMapStaysForItsClear) {
  maps = {{"One", "?.!"}, {"Two", "!.?"}, {"Three", "..!\n?.."}};
  Open();
  Press(Qt::Key_Left);
  // Looks 0.2 s before the clear ends; the 0.3 s further down then carry the scene past it.
  game.Wait(PZSandboxScene::kClearSeconds - 0.2);
  EXPECT_TRUE(game.Shows("One"));
  EXPECT_TRUE(board->PlayingWorld->IsGameEnded());
  game.PressKey(Qt::Key_Z);
  game.Step();
  EXPECT_TRUE(board->PlayingWorld->IsGameEnded()) << "An undo took the player off the flag.";
  game.Wait(0.3);
  EXPECT_TRUE(game.Shows("Two"));

  // A button pressed meanwhile leads on once, and the pending move on goes with the map.
  Press(Qt::Key_Right);
  game.Click(view->nextButton);
  EXPECT_TRUE(game.Shows("Three"));
  // Longer than a whole clear, so a move on still pending from "Two" would have left "Three" by
  // now.
  game.Wait(PZSandboxScene::kClearSeconds + 0.2);
  EXPECT_TRUE(game.Shows("Three"));
  // Slides from (2, 0) to (0, 0), while the goal is at (0, 1): the map stays unsolved and keeps
  // its step.
  Press(Qt::Key_Left);
  EXPECT_FALSE(board->GetSteps().empty()) << "The board takes moves again.";
}

TEST_F(Sandbox, TheBackKeyLeadsToTheLobby) {
  Open();
  game.PressKey(Qt::Key_Escape);
  game.StepUntilScene(EPZSceneType::Lobby);
}

TEST_F(Sandbox, WithoutMapsNothingHappens) {
  maps.clear();
  Open();
  game.Click(view->nextButton);
  game.Click(view->previousButton);
  game.PressKey(Qt::Key_Left);
  EXPECT_EQ(board->PlayingWorld, nullptr);
}

TEST_F(Sandbox, EveryClassHasAPieceOfItsOwn) {
  // No character but '.' occurs twice, so two pieces that look the same are two classes that
  // cannot be told apart.
  maps = {{"Pieces",
           "#.!.*.?\n"
           "-=+.$..\n"
           "rR.tTyY\n"
           "SHV.></\n"
           "Pp.Oo..\n"
           "ikjl._&\n"
           "IKJL..."}};
  Open();
  game.SavePicture("Pieces");

  const QImage screen = game.Grab();
  std::vector<QImage> looks;
  for (QQuickItem* piece : board->GetSceneObjectsAll()) {
    const QImage look = screen.copy(piece->mapRectToScene({-40, -40, 80, 80}).toRect());
    EXPECT_THAT(looks, testing::Not(testing::Contains(look)));
    looks.push_back(look);
  }
  EXPECT_EQ(looks.size(), Gameplays::Plovik::PZClass::ClassList.size());
}

}  // namespace
}  // namespace PZ
