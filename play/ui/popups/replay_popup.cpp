/*
 * Replays a solution, a string with one letter per move, on the popup's own board. SetPlayRecord
 * picks the first solution and ties each toggle to one. Choosing another rewinds the board, and
 * Play then starts a routine that feeds it one move at a time. The play and rewind buttons take
 * turns, following whether a replay has been started.
 */
#include "play/ui/popups/replay_popup.h"

#include <algorithm>

#include "app/core/content/localization_control.h"
#include "app/core/content/table_control.h"
#include "app/core/manager.h"
#include "app/game/puzzle_play_record.h"
#include "app/game/skin_control.h"
#include "puzzle/grid/grid_direction.h"

namespace PZ {
namespace {

// Turns each '$' into '.', so "#$." becomes "#..". The length stays the same, and with it the
// place of every other character.
std::string WithoutStars(std::string levelText) {
  std::ranges::replace(levelText, '$', '.');
  return levelText;
}

}  // namespace

void PZUIReplayPopup::SetPlayRecord(const std::shared_ptr<PZPuzzlePlayRecord>& record) {
  if (!record) return;
  const PZCompetitionContext* const rival = record->GetCompetitionContext();
  const Solution own{record->clearSteps, PZManager::skin().GetEquippedSkins()};
  // Without a rival the player's own solution comes first, and the rival's label and toggle are
  // hidden below.
  const Solution first = rival ? Solution{rival->clearSteps, rival->skins} : own;

  Choose(first);
  if (worldController) worldController->SetWorld(WithoutStars(record->puzzle.worldString));

  Offer(myRecordToggle, own);
  if (rival) {
    SetText(competitorRecordTmpText, rival->player.nickname);
    Offer(competitorRecordToggle, first);
  }
  SetActive(competitorRecordTmpText, rival != nullptr);
  SetActive(competitorRecordToggle, rival != nullptr);

  ShowButtons(/*isPlaying=*/false);
  if (PZManager::table().config().replay.autoStart) Play();
}

void PZUIReplayPopup::Play() {
  ShowButtons(/*isPlaying=*/true);
  StartReplay();
}

void PZUIReplayPopup::Rewind() {
  // The routines stop before the count and the board are reset, or a replay still running could
  // move the piece again after the reset.
  ShowButtons(/*isPlaying=*/false);
  StopReplay();
  SetStepCount(0);
  if (worldController) worldController->ResetWorld();
}

void PZUIReplayPopup::StartReplay() {
  // Ends a replay under way, so that two never drive the same board.
  StopReplay();
  replayRoutine_ = StartRoutine(DoPlayReplay());
}

void PZUIReplayPopup::StopReplay() {
  // The move runs as a routine with its own handle, so both handles are stopped.
  replayRoutine_.Stop();
  movePlayerRoutine_.Stop();
}

void PZUIReplayPopup::SetStepCount(int count) {
  SetRichText(stepCountTmpText, PZManager::l10n().LocalizeCount("MoveCountStacked", count));
}

void PZUIReplayPopup::OnActivate() {
  PZUIPopup::OnActivate();
  AddClickWhileActive(playButton, this, &PZUIReplayPopup::Play);
  AddClickWhileActive(rewindButton, this, &PZUIReplayPopup::Rewind);
  // Both buttons stay hidden until SetPlayRecord shows the one that applies.
  SetActive(playButton, false);
  SetActive(rewindButton, false);
}

void PZUIReplayPopup::Choose(const Solution& solution) {
  if (worldController) worldController->SetEquippedSkins(solution.skins);
  clearSteps_ = solution.steps;
}

void PZUIReplayPopup::Offer(Toggle* toggle, Solution solution) {
  if (!toggle) return;
  // A second record would otherwise leave the former handler in place, and the toggle would choose
  // the old solution as well.
  toggle->onValueChanged.Unsubscribe(this);
  SubscribeWhileActive(toggle->onValueChanged, [this, solution = std::move(solution)](bool on) {
    // The toggle being switched off reports too, and only the one switched on may choose.
    if (!on) return;
    Choose(solution);
    Rewind();
  });
}

void PZUIReplayPopup::ShowButtons(bool isPlaying) {
  SetActive(playButton, !isPlaying);
  SetActive(rewindButton, isPlaying);
}

Routine PZUIReplayPopup::DoPlayReplay() {
  const float interval = PZManager::table().config().replay.stepIntervalSeconds;
  for (int i = 0; worldController && i < std::ssize(clearSteps_); ++i) {
    const auto direction = Gameplays::GridSystem::PZGridExtensions::FromLetter(clearSteps_[i]);
    // A letter that stands for no direction ends the replay there. The rewind button stays up, as
    // it does after the last move.
    if (!direction) break;
    // The count includes the move about to be made, so the first one, at index 0, shows 1.
    SetStepCount(i + 1);
    movePlayerRoutine_ = StartRoutine(worldController->DoMovePlayer(*direction));
    // The next step waits for the move to finish and then for the interval, so moves never
    // overlap.
    co_await movePlayerRoutine_.Finished();
    co_await Seconds(interval);
  }
}

}  // namespace PZ
