/*
 * Plays the game the way a person at the screen would: it looks at what is open, picks one press
 * or one slide, carries it out and looks again. PlayUntil is the loop that the longer journeys run
 * through. NextAction makes each choice, handing popups, boards and results to InPopup, InMainPlay
 * and InResult, and PressFirstOf turns a list of items into an action. Presses rest on CanPress,
 * which asks whether the item itself would take them. Moves on the board come from Solution, which
 * keeps the answer for the last level it solved.
 */
#include "tests/support/robot.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "platform/device/ads/house_card.h"
#include "platform/engine/window/game_window.h"
#include "play/ui/popups/reward_popups.h"
#include "play/ui/popups/terms_agreement_popup.h"
#include "play/ui/views/lobby_view.h"
#include "play/ui/views/login_view.h"
#include "play/ui/views/play_result_view.h"
#include "play/ui/views/sandbox_view.h"
#include "play/ui/widgets/settings/setting_toggle.h"
#include "tools/levels/solver.h"

namespace PZ {
namespace {

// Enough for two dozen plays.
constexpr int kMostActions = 500;

// The topmost item at or below `item` that takes a press at that point of the window.
QQuickItem* PressTaker(QQuickItem* item, QPointF point) {
  if (!item->isVisible() || !item->isEnabled()) return nullptr;
  const bool isInside = item->contains(item->mapFromScene(point));
  // Children may reach beyond an item that does not clip, so a miss rules out the whole branch
  // only for one that does.
  if (item->clip() && !isInside) return nullptr;

  // The stable sort keeps children of equal z in their own order. Walked backwards, the one drawn
  // last is asked first, as a real press would find it.
  QList<QQuickItem*> children = item->childItems();
  std::ranges::stable_sort(children, {}, &QQuickItem::z);
  for (QQuickItem* child : children | std::views::reverse) {
    if (QQuickItem* const taker = PressTaker(child, point)) return taker;
  }
  return isInside && item->acceptedMouseButtons().testFlag(Qt::LeftButton) ? item : nullptr;
}

// In the window, once the rows and columns around the item have been laid out.
QPointF MiddleOf(QQuickItem* item) {
  // A layout that still waits to be polished would give the item's old place.
  for (QQuickItem* above = item; above; above = above->parentItem()) above->ensurePolished();
  return item->mapToScene(item->boundingRect().center());
}

}  // namespace

void Robot::PlayUntil(const std::function<bool()>& condition, std::string_view what) {
  for (int count = 0; count < kMostActions; ++count) {
    // Filled only when the condition fails, so an empty action after StepUntil means that the goal
    // is reached. The condition is asked first, and nothing more is done once it holds.
    Action action;
    StepUntil([&] { return condition() || (action = NextAction()); },
              fmt::format("a way on to {}", what));
    if (!action) return;
    action();
  }
  SavePicture("stuck");
  throw std::runtime_error(fmt::format("Went round in circles on the way to {}.", what));
}

void Robot::Clear(int plays) {
  for (int count = 0; count < plays; ++count) {
    // Leaves a result screen that is already open. Without this, the same screen would be counted
    // again for every play.
    PlayUntil([this] { return !IsIn(EPZSceneType::PlayResult); }, "the next play");
    PlayUntil([this] { return IsIn(EPZSceneType::PlayResult); }, "a result");
  }
}

void Robot::GoToLobby() {
  // The scene alone is not enough: a popup may still cover the play button. This is also the test
  // by which NextAction would press that button, so PlayUntil stops here before a new play begins.
  const auto isThere = [this] {
    const auto* const lobby = FindObject<PZUILobbyScene>();
    return lobby && CanPress(lobby->playButton);
  };
  // A running play is left only while its board waits for a move; until then the robot plays on.
  PlayUntil([&] { return isThere() || (WaitsForMove() && CanPress(ui().lobbyButton)); }, "an exit");
  if (isThere()) return;
  Press(ui().lobbyButton);
  StepUntilScene(EPZSceneType::Lobby);
  PlayUntil(isThere, "the lobby");
}

void Robot::Press(QQuickItem* item) {
  if (!item) throw std::runtime_error("There is nothing to press.");
  // The item may be destroyed while the game steps, and the pointer then turns null.
  const QPointer<QQuickItem> target(item);
  std::optional<QPointF> last;
  const auto isReady = [&] {
    const QPointF middle = MiddleOf(target);
    // Ready when two checks in a row find the same middle. The first has no earlier one to compare
    // with, so at least two are needed.
    return std::exchange(last, middle) == middle && CanPress(target);
  };
  StepUntil([&] { return !target || isReady(); }, item->metaObject()->className());
  if (target) Click(CenterOf(target));
}

void Robot::Slide(std::string_view steps) {
  // In the order of the letters in "UDLR": 'L' is found at 2, which gives Key_Left. The steps may
  // hold no other letter.
  constexpr Qt::Key kArrows[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
  const QPointer<PZPlovikWorldController> played(&board());
  for (const char step : steps) {
    PressKey(kArrows[std::string_view("UDLR").find(step)]);
    // A winning move can take the board away with its scene, which ends the wait too.
    StepUntil([&] { return !played || !played->IsPlayingEvent; }, "the end of a move");
  }
}

// Counts on the steps made so far being the start of the solution: after "DR" of "DRU" it slides
// "U".
void Robot::Solve() { Slide(Solution().substr(board().GetSteps().size())); }

bool Robot::CanPress(QQuickItem* item) {
  if (!item || !item->isVisible()) return false;
  const auto* const button = qobject_cast<Button*>(item);
  if (button && !button->interactable()) return false;
  QQuickItem* const canvas = engine().window().canvas();
  const QPointF middle = MiddleOf(item);
  // The search starts at the canvas, so anything that lies over the item and takes presses makes
  // this false.
  return canvas->contains(canvas->mapFromScene(middle)) && PressTaker(canvas, middle) == item;
}

PZUIPopup* Robot::TopPopup() {
  const std::vector<PZUIPopup*> popups = FindObjects<PZUIPopup>();
  return popups.empty() ? nullptr : popups.back();
}

bool Robot::WaitsForMove() {
  // The scene has to be looked for first, since the calls after it use what they find without a
  // check for null.
  return FindObject<PZMainPlayScene>() && !FindObject<InputBlocker>() && TakesInput() &&
         scene().playRecord()->isPlaying && !board().IsPlayingEvent;
}

Action Robot::NextAction() {
  // What lies on top comes first: the card, then the popup, then the scene below them. A scene
  // that is covered could not be pressed anyway.
  if (const auto* const card = FindObject<HouseCard>()) return PressFirstOf({card->closeButton});
  if (PZUIPopup* const popup = TopPopup()) return InPopup(*popup);

  if (const auto* const login = FindObject<PZUILoginScene>()) {
    return PressFirstOf({login->connectButton});
  }
  if (const auto* const lobby = FindObject<PZUILobbyScene>()) {
    return PressFirstOf({lobby->playButton});
  }
  if (const auto* const sandbox = FindObject<PZUISandboxScene>()) {
    return PressFirstOf({sandbox->lobbyButton});
  }
  if (IsIn(EPZSceneType::MainPlay)) return InMainPlay();
  return IsIn(EPZSceneType::PlayResult) ? InResult() : nullptr;
}

Action Robot::InPopup(PZUIPopup& popup) {
  std::vector<QQuickItem*> choices;
  if (const auto* const terms = qobject_cast<PZUITermsAgreementPopup*>(&popup)) {
    // One press is made in each turn, so the boxes still off go ahead of the button. The next turn
    // lists only those that remain.
    for (Toggle* box : terms->checkToggles) {
      if (!box->isOn()) choices.push_back(box);
    }
    choices.push_back(terms->agreeButton);
  } else if (const auto* const gift = qobject_cast<PZUIDailyPlayRewardPopup*>(&popup)) {
    choices.push_back(gift->openButton);
  } else if (const auto* const newSkin = qobject_cast<PZUINewSkinPopup*>(&popup)) {
    choices.push_back(newSkin->confirmButton);
  }
  choices.insert(choices.end(), popup.closeButtons.begin(), popup.closeButtons.end());
  return PressFirstOf(choices);
}

Action Robot::InMainPlay() {
  const auto* const drawer = FindObject<PZUISettingToggle>();
  // The open drawer is closed before any move is made.
  if (drawer->settingToggle->isOn()) return PressFirstOf({drawer->closeButton});
  if (!WaitsForMove()) return nullptr;

  const std::string& solution = Solution();
  if (solution.empty()) return PressFirstOf({ui().lobbyButton});
  // The first guide has no reset button, but begins anew from the lobby.
  const std::string steps = board().GetSteps();
  // The moves made have left the solution's path, so the rest of it would no longer fit the board.
  if (!solution.starts_with(steps)) return PressFirstOf({ui().resetButton, ui().lobbyButton});
  // A single step, copied into the action: with "D" made of "DRU", it is "R". The board is then
  // looked at anew before the next.
  return [this, step = solution.substr(steps.size(), 1)] { Slide(step); };
}

Action Robot::InResult() {
  const PZUIPlayResultScene& result = *FindObject<PZUIPlayResultScene>();
  if (result.specialRouletteRects.front()->isVisible()) {
    return PressFirstOf({result.stopRoulettePointerDownHandler});
  }
  return PressFirstOf({result.skipRouletteButton});
}

// The order of the items is the order of preference. An empty action, when none can be pressed,
// makes PlayUntil wait.
Action Robot::PressFirstOf(const std::vector<QQuickItem*>& items) {
  const auto item = std::ranges::find_if(items, std::bind_front(&Robot::CanPress, this));
  if (item == items.end()) return nullptr;
  // Without Press's patience: a reply may cover the item at any moment, and a miss costs one turn.
  return [this, target = QPointer(*item), middle = MiddleOf(*item)] {
    // The step in between shows whether the item is still moving. If it has gone, CanPress gets
    // null and refuses.
    Step();
    if (CanPress(target) && MiddleOf(target) == middle) Click(CenterOf(target));
    Step(2);
  };
}

const std::string& Robot::Solution() {
  const std::string& level = scene().playRecord()->puzzle.worldString;
  // The exchange stores the new level and compares the old one, so the solver runs only when the
  // level changes, though the solution is asked for at every move.
  if (std::exchange(solvedLevel_, level) != level) solution_ = Levels::Solver(level).Steps();
  return solution_;
}

}  // namespace PZ
