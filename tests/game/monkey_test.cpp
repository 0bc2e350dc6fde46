#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/core/curl.h"
#include "app/core/manager.h"
#include "app/core/ui_popup.h"
#include "app/online/network_control.h"
#include "platform/device/ads/house_card.h"
#include "play/ui/views/lobby_view.h"
#include "tests/support/opened_links.h"
#include "tests/support/robot.h"
#include "tools/levels/solver.h"

namespace PZ {
namespace {

using testing::IsSupersetOf;

constexpr std::uint32_t kSeed = 20261229;
constexpr std::int64_t kFrames = 100'000;
// Drawing is most of the cost of a frame, and the other tests picture every screen.
constexpr int kDrawInterval = 200;

// How often the monkey looks for a way on, and how long it may look in vain. The busy indicator
// and an advertisement's lock are the longest waits that take every press away.
constexpr int kFramesBetweenLooks = 500;
constexpr int kMostFramesWithoutWayOn = 1'800;
// A screen on which a thousand or so presses, swipes and keys change nothing is stuck as well.
constexpr int kMostFramesUnchanged = 12'000;

// At each return to the lobby, so many more objects or routines than at the first are no leak:
// what the player has won may show there. A leak of one a play soon outgrows it.
constexpr int kObjectSlack = 10;
constexpr int kRoutineSlack = 4;
constexpr int kFewestLobbyVisits = 15;

// The percentage of turns on a board that the monkey, and not chance, plays well: enough to reach
// the results and what they bring.
constexpr int kKnowsTheWay = 40;

constexpr Qt::Key kKeys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left,  Qt::Key_Right,
                             Qt::Key_Z,  Qt::Key_R,    Qt::Key_Escape};

struct Census {
  int objects = 0;
  int routines = 0;

  static Census Now() { return {SceneObject::LiveCount(), Routine::LiveCount()}; }
};

std::ostream& operator<<(std::ostream& out, const Census& census) {
  return out << census.objects << " objects and " << census.routines << " routines";
}

// A player who presses anything, favouring what is there to be pressed, and sometimes knows the
// way through a puzzle; who closes the game now and then, and opens it again.
class Monkey : public testing::Test {
 protected:
  // The log is allowed no warning: a press, a key or a restart in any state is the player's right,
  // and none of them is a fault for the game to report.
  Monkey() { game.drawInterval = kDrawInterval; }

  std::int64_t Frames() { return framesBefore_ + game.engine().time().frame; }
  void Idle(int frames) {
    int count = 0;
    game.StepUntil([&] { return count++ >= frames; });
  }
  // On the canvas, which a finger cannot leave, with a margin for rounding to the window's pixels.
  static QPointF OnScreen(QPointF point) {
    return {std::clamp(point.x(), 0.0, 1078.0), std::clamp(point.y(), 0.0, 1918.0)};
  }
  QPointF AnyPoint() { return OnScreen({random.bounded(1080.0), random.bounded(1920.0)}); }

  void Restart() {
    framesBefore_ = Frames();
    game.Start();
    scene_.clear();
    ++starts;
  }

  // Counts what lives at each return to the lobby.
  void FollowScene() {
    const std::string& now = game.engine().sceneName();
    if (scene_ != now) ++entries[now];
    if (std::exchange(scene_, now) != now && now == EnumName(EPZSceneType::Lobby)) TakeCensus();
  }

  // What is in sight for a press: what the monkey favours, and what must not run out.
  std::vector<Button*> Pressable() {
    std::vector<Button*> found;
    for (Button* button : FindObjects<Button>()) {
      if (game.CanPress(button)) found.push_back(button);
    }
    return found;
  }
  static bool BoardTakesInput() {
    const auto* const input = FindObject<PZPlovikWorldPlayerInputHandler>();
    return input && input->isInputEnabled && !FindObject<InputBlocker>();
  }

  // Whatever a press can change.
  std::string Screen(const std::vector<Button*>& pressable) {
    std::string screen = game.engine().sceneName();
    for (const PZUIPopup* popup : FindObjects<PZUIPopup>()) {
      screen += " " + popup->objectName().toStdString();
    }
    if (const auto* const board = FindObject<PZPlovikWorldController>()) {
      screen += " " + board->GetSteps();
    }
    for (const Button* button : pressable) {
      const auto* const toggle = qobject_cast<const Toggle*>(button);
      screen += fmt::format(" {}{}", static_cast<const void*>(button), toggle && toggle->isOn());
    }
    return screen;
  }

  void Look() {
    const std::int64_t now = Frames();
    const std::vector<Button*> pressable = Pressable();
    if (!pressable.empty() || BoardTakesInput()) lastWayOn_ = now;
    if (now - lastWayOn_ > kMostFramesWithoutWayOn) game.SavePicture("stuck");
    ASSERT_LE(now - lastWayOn_, kMostFramesWithoutWayOn)
        << "No way on from " << Screen(pressable) << "; see screens/stuck.png";

    std::string screen = Screen(pressable);
    if (screen != lastScreen_) {
      lastScreen_ = std::move(screen);
      lastChange_ = now;
    }
    if (now - lastChange_ > kMostFramesUnchanged) game.SavePicture("stuck");
    ASSERT_LE(now - lastChange_, kMostFramesUnchanged)
        << "Nothing changes on " << lastScreen_ << "; see screens/stuck.png";
  }

  void Note() {
    met.insert(game.engine().sceneName());
    if (const PZUIPopup* popup = Robot::TopPopup()) met.insert(popup->objectName().toStdString());
    if (FindObject<HouseCard>()) met.insert("HouseCard");
  }

  // Once the lobby has settled, as a player would wait for it, counts what lives.
  void TakeCensus() {
    const auto isSettled = [this] {
      const auto* const lobby = FindObject<PZUILobbyScene>();
      return lobby && game.CanPress(lobby->playButton) && !Robot::TopPopup() &&
             !FindObject<HouseCard>() && !FindObject<PZCurl>() &&
             !PZManager::network().HasAnyRunningCall() &&
             !PZManager::network().HasAnyWaitingRequest();
    };
    int frames = 0;
    game.StepUntil([&] { return isSettled() || frames++ > 600; }, "the lobby");
    if (!isSettled()) return;
    game.Wait(2);  // The last animations of the way in.
    if (!isSettled()) return;
    censuses.push_back(Census::Now());
  }

  // The next step of a shortest solution, or a fresh start when the board has strayed from it.
  void KnowTheWay() {
    const PZPlovikWorldController& board = Robot::board();
    const std::string& level = board.PlayingWorld->InitialString;
    if (std::exchange(solvedLevel_, level) != level) solution_ = Levels::Solver(level).Steps();
    const std::string steps = board.GetSteps();
    if (!solution_.starts_with(steps) || steps.size() == solution_.size()) {
      game.PressKey(Qt::Key_R);
      return;
    }
    const char step = solution_[steps.size()];
    game.PressKey(kKeys[std::string_view("UDLR").find(step)]);
  }

  void Down(QPointF point, bool byTouch) {
    if (byTouch) {
      game.TouchDown(point);
    } else {
      game.MouseDown(point);
    }
  }
  void Up(QPointF point, bool byTouch) {
    if (byTouch) {
      game.TouchUp(point);
    } else {
      game.MouseUp(point);
    }
  }
  void Press(QPointF point, bool byTouch) {
    Down(point, byTouch);
    Up(point, byTouch);
  }

  void Swipe(bool byTouch) {
    const QPointF from = AnyPoint();
    const double angle = random.bounded(2 * std::numbers::pi);
    const QPointF to =
        OnScreen(from + QPointF(std::cos(angle), std::sin(angle)) * random.bounded(50, 600));
    Down(from, byTouch);
    Idle(random.bounded(1, 12));
    Up(to, byTouch);
  }

  // Long enough, at times, to start the puzzle over.
  void Hold(bool byTouch) {
    const QPointF point = AnyPoint();
    Down(point, byTouch);
    Idle(random.bounded(30, 120));
    Up(point, byTouch);
  }

  // One turn: a press on a control in sight, or anywhere; a swipe, a hold or a double tap; a key; a
  // rest; or, seldom, the game closed and opened again. Then a few frames go by.
  void Act() {
    const bool byTouch = random.bounded(2) == 0;
    const int roll = random.bounded(1000);
    const bool isOnBoard = game.IsIn(EPZSceneType::MainPlay) || game.IsIn(EPZSceneType::Sandbox);
    if (isOnBoard && BoardTakesInput() && !Robot::board().IsPlayingEvent &&
        random.bounded(100) < kKnowsTheWay) {
      KnowTheWay();
    } else if (roll < 450) {
      std::vector<Button*> candidates;
      for (Button* button : FindObjects<Button>()) {
        if (button->isVisible() && button->interactable()) candidates.push_back(button);
      }
      // A few tries, since a button that is covered or off the screen takes no press.
      for (int tries = 0; tries < 4 && !candidates.empty(); ++tries) {
        Button* const button = candidates[random.bounded(static_cast<int>(candidates.size()))];
        if (game.CanPress(button)) {
          Press(game.CenterOf(button), byTouch);
          break;
        }
      }
    } else if (roll < 550) {
      Press(AnyPoint(), byTouch);
    } else if (roll < 650) {
      Swipe(byTouch);
    } else if (roll < 670) {
      Hold(byTouch);
    } else if (roll < 690) {
      const QPointF point = AnyPoint();
      Press(point, byTouch);
      Idle(random.bounded(1, 10));
      Press(point, byTouch);
    } else if (roll < 800) {
      game.PressKey(kKeys[random.bounded(6)]);
    } else if (roll < 820) {
      game.PressKey(Qt::Key_Escape);
    } else if (roll < 999) {
      Idle(random.bounded(10, 300));
    } else {
      Restart();
    }
    Idle(random.bounded(1, 20));
  }

  Robot game;
  OpenedLinks links;
  QRandomGenerator random{kSeed};
  std::set<std::string> met;
  std::vector<Census> censuses;
  std::map<std::string, int> entries;
  int starts = 1;
  int most = 0;  // Objects at once.

 private:
  std::int64_t framesBefore_ = 0;
  std::int64_t lastWayOn_ = 0;
  std::int64_t lastChange_ = 0;
  std::string lastScreen_;
  std::string scene_;
  std::string solvedLevel_;
  std::string solution_;
};

TEST_F(Monkey, FindsAWayOnFromEveryScreenAndLeavesNothingBehindFromPlayToPlay) {
  game.Start();
  std::int64_t nextLook = 0;
  while (Frames() < kFrames && !HasFatalFailure()) {
    Act();
    // A player who agreed to quit opens the game again.
    if (game.engine().IsQuitting()) Restart();
    Note();
    most = std::max(most, SceneObject::LiveCount());
    FollowScene();
    if (Frames() >= nextLook) {
      Look();
      nextLook = Frames() + kFramesBetweenLooks;
    }
  }

  EXPECT_THAT(met, IsSupersetOf({"Startup", "Login", "TermsAgreement", "Lobby", "MainPlay",
                                 "PlayResult", "Sandbox", "Option", "Confirm"}));
  ASSERT_GE(censuses.size(), kFewestLobbyVisits);
  for (const Census& census : censuses) {
    EXPECT_LE(census.objects, censuses.front().objects + kObjectSlack) << census;
    EXPECT_LE(census.routines, censuses.front().routines + kRoutineSlack) << census;
  }

  // For whoever reads the report of the run.
  std::string counts;
  for (const Census& census : censuses)
    counts += fmt::format("{}/{} ", census.objects, census.routines);
  std::string scenes;
  for (const auto& [name, count] : entries) scenes += fmt::format("{}={} ", name, count);
  RecordProperty("frames", std::to_string(Frames()));
  RecordProperty("starts", starts);
  RecordProperty("mostObjects", most);
  RecordProperty("objectsAndRoutinesInTheLobby", counts);
  RecordProperty("scenesEntered", scenes);
}

}  // namespace
}  // namespace PZ
