/*
 * Tests the board by giving SetWorld a level string, playing moves and undoes by call or by key,
 * and comparing the scene with the world behind it. Play steps frames until the board is idle,
 * whereas the tests of movement step frame by frame and measure places in cells. The last test
 * mixes random moves, undoes, resets and routines broken off midway, and checks the whole board in
 * each idle frame.
 */
#include <QRandomGenerator>

#include "platform/engine/window/game_window.h"
#include "play/board/plovik_event_player.h"
#include "play/board/world_camera_director.h"
#include "tests/play/board/board_test.h"

namespace PZ {
namespace {

using namespace Gameplays::Plovik;
using testing::ElementsAre;
using testing::IsEmpty;

using Board = BoardTest;

TEST_F(Board, AnnouncesWhatHappensAndCountsOnlyRealMoves) {
  std::vector<std::string> heard;
  const auto hear = [&](const char* what) {
    return [&heard, what](const auto&...) { heard.push_back(what); };
  };
  board->OnWorldInitialized.Subscribe(view, hear("built"));
  board->OnWorldUpdated.Subscribe(view, hear("updated"));
  board->OnUndoTriggered.Subscribe(view, hear("undo"));
  board->OnResetTriggered.Subscribe(view, hear("reset"));
  // Returns what was heard since the last call and empties the list, so after("") tells what
  // SetWorld or ResetWorld caused. An undo with nothing to take back is announced but brings no
  // update.
  const auto after = [&](std::string_view steps) {
    Play(steps);
    return std::exchange(heard, {});
  };

  board->SetWorld("!$.\n..?");
  EXPECT_THAT(after(""), ElementsAre("built", "updated"));
  EXPECT_THAT(after("Z"), ElementsAre("undo"));
  EXPECT_THAT(after("L"), ElementsAre("updated"));
  EXPECT_EQ(Player().CurrentState(), "CanNotMove");
  // The index of L in "UDLR", which Play casts to the direction.
  EXPECT_EQ(Player().GetInteger("CanNotMoveDirection"), 2);
  EXPECT_EQ(board->TotalStepCount, 0);

  EXPECT_THAT(after("RZ"), ElementsAre("updated", "undo", "updated"));
  EXPECT_THAT(after("RD"), ElementsAre("updated", "updated"));
  EXPECT_TRUE(Player().GetBool("IsClear"));
  EXPECT_EQ(board->GetNumStars(), 1);
  EXPECT_THAT(after("U"), IsEmpty());

  // A QPointer turns null when its object is destroyed, which is how the last line sees that the
  // reset removed both.
  const QPointer<QQuickItem> hint = board->CreateHintObject({2, 0});
  const QPointer<QQuickItem> highlight = board->HighlightTarget();
  EXPECT_EQ(PlaceOf(highlight), QPointF(2, 1));
  board->ResetWorld();
  game.Step();
  EXPECT_THAT(after(""), ElementsAre("built", "updated", "reset"));
  EXPECT_EQ(Player().CurrentState(), "OnReset");
  // R, R and D count; the blocked L, the undo and the U after the level is clear do not. A reset
  // empties the steps but keeps this count.
  EXPECT_EQ(board->TotalStepCount, 3);
  EXPECT_EQ(board->GetSteps(), "");
  EXPECT_FALSE(hint || highlight);
}

TEST_F(Board, AKeyMovesThePieceInTheNextFrameAndAnUndoRetracesTheWay) {
  board->SetWorld("!.");
  // The share of a cell that a piece covers in one frame. PressKey takes a frame itself, so the
  // piece is already that far when it returns.
  const double perFrame = GameDriver::kFrameSeconds / PZPlovikEventPlayer::MovingDuration;
  game.PressKey(Qt::Key_Right);
  EXPECT_NEAR(PlaceOf(&Player()).x(), perFrame, 1e-4);
  // Called while the move still plays, this undo changes nothing: the step R stays.
  board->Undo();
  StepUntilIdle();
  EXPECT_EQ(board->GetSteps(), "R");
  EXPECT_EQ(Player().GetInteger("DeltaX"), 0);

  game.PressKey(Qt::Key_Z);
  game.Step();  // The stop has a frame of its own.
  EXPECT_NEAR(PlaceOf(&Player()).x(), 1 - perFrame, 1e-4);
  // The piece slides left, yet DeltaX is 1 and not -1.
  EXPECT_EQ(Player().GetInteger("DeltaX"), 1);
}

TEST_F(Board, BothPiecesOfAPushSlideTogetherAndNeverPassEachOther) {
  board->SetWorld("!*.");
  const QQuickItem* const ice = PieceAt({1, 0});
  for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Z}) {
    bool together = false;
    for (game.PressKey(key); board->IsPlayingEvent; game.Step()) {
      const double pusher = PlaceOf(&Player()).x();
      const double pushed = PlaceOf(ice).x();
      // One frame with both pieces between cells is enough for this, while the gap is checked in
      // every frame.
      together |= pusher > 0 && pusher < 1 && pushed > 1 && pushed < 2;
      EXPECT_GT(pushed - pusher, 0.5);
    }
    EXPECT_TRUE(together) << key;
  }
}

TEST_F(Board, ALogTurnedBackOntoAHoleLiesOverItAgain) {
  board->SetWorld("!V=#");
  Play("R");
  const PZGridObjectPtr log = board->PlayingWorld->Objects.at(1);
  const auto liesOver = [&] {
    return GetComponent<Animator>(board->FindSceneObject(log))->GetBool("IsOverlap");
  };
  ASSERT_EQ(log->Position, (PZGridVector{2, 0}));
  EXPECT_TRUE(liesOver());

  // The change is played and reverted by the event player alone, without a step of the world. The
  // log is still at (2, 0), so the overlap has to be back afterwards; the real undo then takes it
  // off the hole.
  const auto turn =
      std::make_shared<Events::PZGridChangeClassEvent>(log, PZClass::HorizontalCylinder);
  board->StartRoutine(board->EventPlayer->Play(turn));
  board->StartRoutine(board->EventPlayer->Revert(turn));
  EXPECT_TRUE(liesOver());
  Play("Z");
  EXPECT_FALSE(liesOver());
}

TEST_F(Board, RiversHaveNoFloorAndTheCameraFramesTheRest) {
  EXPECT_EQ(board->GetBounds(0.5F), QRectF(-0.5, -0.5, 1, 1));
  board->SetWorld("!l..\n.L_&\n....");
  EXPECT_EQ(board->FloorBoundsList.size(), 11);
  EXPECT_EQ(board->GetBounds(0.5F), QRectF(-2, -1.5, 4, 3.5));

  const auto* const camera = FindObject<PZWorldCameraDirector>();
  // The 2 is half the bounds' width of 4; their height of 3.5 would give only 1.75.
  EXPECT_NEAR(camera->orthographicSize(), 2 * (1 + camera->marginRatio), 1e-6);
}

TEST_F(Board, EveryShapeOfBoardFillsItsFrameAndTheFrameItsRoom) {
  const auto open = [](int columns, int rows) {
    std::string level;
    for (int row = 0; row < rows; ++row) level += std::string(columns, '.') + '\n';
    return level;
  };
  for (const std::string& level :
       {open(3, 3), open(9, 11), open(3, 11), open(9, 3), std::string("lll\n...\n...\n...")}) {
    SCOPED_TRACE(level);
    board->SetWorld(level);
    const QSizeF cells = QSizeF(board->boardSize()) * Camera::kUnit;
    // The holder's origin is the middle of the first cell, so the cells begin 64 units, half a
    // cell, above and to the left of it.
    const QRectF shown = board->GridHolder->mapRectToItem(view, {QPointF(-64, -64), cells});
    const QRectF frame = view->property("frame").toRectF();
    EXPECT_LT((shown.center() - frame.center()).manhattanLength(), 1);
    EXPECT_NEAR(frame.width() - shown.width(), 2 * view->property("rim").toReal(), 1);
    EXPECT_TRUE(view->boundingRect().contains(frame));
    // The larger of the two shares is taken, since a board of 9 by 3 can fill the width but not
    // the height.
    EXPECT_GT(std::max(frame.width() / view->width(), frame.height() / view->height()), 0.96);
  }
}

TEST_F(Board, IsNotDrawnAgainWhileThePlayerThinks) {
  board->SetWorld("!$.r.\n.P.*.\n>ll-P\n/.H.?");
  board->HighlightTarget();
  board->CreateHintObject({3, 1});
  int pictures = 0;
  QObject::connect(&game.engine().window(), &QQuickWindow::afterRendering, view,
                   [&pictures] { ++pictures; });
  Play("R");
  game.Wait(4);
  // Pictures drawn during the move show that the counter works, and the exchange sets it back to 0
  // for the ten quiet seconds.
  ASSERT_GT(std::exchange(pictures, 0), 0);
  game.Wait(10);
  EXPECT_EQ(pictures, 0);
  Destroy(view);
  game.Step();
}

// Only what has changed is drawn again, which must not open the seams between the cells.
TEST_F(Board, AMoveAndItsUndoLeaveNoTraceInAWindowOfAnySize) {
  for (const QSize size : {QSize(540, 960), QSize(547, 972), QSize(500, 900)}) {
    game.engine().window().resize(size);
    board->SetWorld("!....\nH....\nlll..\n.....");
    game.Wait(0.5);
    const QImage before = game.Grab();
    // The undo brings the world back to where it was, so the two pictures must match once all has
    // settled. A pixel counts as a trace if its red differs by more than 40 levels.
    Play("DZ");
    game.Wait(0.5);
    const QImage after = game.Grab();

    int traces = 0;
    for (int y = 0; y < after.height(); ++y) {
      for (int x = 0; x < after.width(); ++x) {
        traces += std::abs(qRed(before.pixel(x, y)) - qRed(after.pixel(x, y))) > 40;
      }
    }
    EXPECT_EQ(traces, 0) << size.width();
  }
}

// Between them these have every class, and moves that push, sink, turn and jump.
constexpr const char* kCrowdedLevels[] = {
    "#.r.$.P\n.*.=..T\nt.!.H.-\n.S./..p\nP.V.*.>\np<.$y.?",
    "..$.R..\n.H.V.*.\nk.!./.i\nkS.H..i\nll&_jjY\n+-=.O.O\nIKJLo.o",
    "t...T\n.-*-.\n.!S=.\nP/H.P\nY.$.y",
};

class Monkey : public BoardTest, public testing::WithParamInterface<const char*> {
 protected:
  // What tells the template of one class from that of another.
  static QStringList LookOf(QQuickItem* piece) {
    // A property that a template lacks reads as an empty string, so one list of names serves all
    // classes. The class name is cut at its first underscore, where QML adds a generated suffix.
    QStringList look;
    for (const char* name : {"source", "angle", "kind", "closed", "clockwise"}) {
      look << piece->property(name).toString();
    }
    return look << QString(piece->metaObject()->className()).section('_', 0, 0);
  }

  void ExpectBoardShowsWorld() {
    const PZPlovikWorld& world = *board->PlayingWorld;
    // A fresh world that is fed only the steps still on record must come out the same, which
    // catches an undo that restores too little.
    PZPlovikWorld replayed(world.InitialString);
    for (const char step : world.GetSteps()) replayed.Step(step);
    ASSERT_EQ(world.ToString(), replayed.ToString());

    ASSERT_EQ(board->SceneObjectsByGridObject.size(), world.Objects.size());
    for (const PZGridObjectPtr& object : world.Objects) {
      SCOPED_TRACE(object->Class->Character);
      QQuickItem* const piece = board->FindSceneObject(object);
      ASSERT_EQ(PlaceOf(piece), QPointF(object->Position.X, object->Position.Y));
      ASSERT_EQ(GetComponent<Animator>(piece)->GetBool("IsActive"), object->IsActive);
      ASSERT_EQ(LookOf(piece), looks.at(object->Class->ID));
    }
  }

  // Indexed by class ID, in the order of templatesByClassID, and filled before the first
  // comparison.
  std::vector<QStringList> looks;
};

TEST_P(Monkey, LeavesTheBoardShowingItsWorldWheneverItIsIdle) {
  board->SetWorld(GetParam());
  for (ObjectTemplate* objectTemplate : board->defaultArtPreset->templatesByClassID) {
    looks.push_back(LookOf(board->CreateObject(objectTemplate, PZGridVector{})));
  }
  board->ResetWorld();
  // Drawing would take most of the time, and other tests draw every piece.
  game.engine().window().hide();

  // Moves started on this object and not on the board can be broken off midway by its
  // StopAllRoutines. The board must still come to rest in step with its world.
  auto* const stranger = Create<SceneObject>(view);
  QRandomGenerator random(7);
  int idleFrames = 0;
  for (int frame = 0; frame < 2500; ++frame) {
    // Of the 400 values, 3 reset, 1 sets the level again, 8 break off and 38 undo. If the board is
    // idle, 20 more undo and 180 move through the stranger. The other 150 do nothing.
    const int roll = random.bounded(400);
    const auto direction = static_cast<EPZGridDirection>(random.bounded(4));
    if (roll < 3) {
      board->ResetWorld();
    } else if (roll < 4) {
      board->SetWorld(GetParam());
    } else if (roll < 12) {
      stranger->StopAllRoutines();
    } else if (roll < 50) {
      board->Undo();
    } else if (roll < 250 && !board->IsPlayingEvent) {
      const bool undoes = roll < 70;
      stranger->StartRoutine(undoes ? board->DoUndo() : board->DoMovePlayer(direction));
    }
    // Frames of every length, from a fast screen's to a stall's.
    game.engine().Step(random.bounded(10) == 0 ? 0.06 : 0.008 + random.bounded(0.02));
    QCoreApplication::processEvents();

    if (board->IsPlayingEvent) continue;
    ++idleFrames;
    // An ASSERT in a helper leaves only the helper, so its failure is passed on here to end the
    // test. The count of idle frames keeps a board that is hardly ever idle from passing
    // unchecked.
    ASSERT_NO_FATAL_FAILURE(ExpectBoardShowsWorld()) << "frame " << frame;
  }
  EXPECT_GT(idleFrames, 100);
}

INSTANTIATE_TEST_SUITE_P(Board, Monkey, testing::ValuesIn(kCrowdedLevels));

}  // namespace
}  // namespace PZ
