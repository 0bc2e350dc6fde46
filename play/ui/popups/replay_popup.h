#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/core/ui_popup.h"
#include "app/game/skin.h"
#include "play/board/plovik_world_controller.h"

namespace PZ {

class PZPuzzlePlayRecord;

// Shows a finished play again on a board of its own: the player's solution, or the rival's.
class PZUIReplayPopup : public PZUIPopup {
  Q_OBJECT

 public:
  PZ_REF(Label, stepCountTmpText)
  PZ_REF(Toggle, myRecordToggle)
  PZ_REF(Label, competitorRecordTmpText)
  PZ_REF(Toggle, competitorRecordToggle)
  PZ_REF(Button, playButton)
  PZ_REF(Button, rewindButton)
  PZ_REF(PZPlovikWorldController, worldController)

  // A competition opens on the rival's solution. Does nothing without a record.
  void SetPlayRecord(const std::shared_ptr<PZPuzzlePlayRecord>& record);

  void Play();
  void Rewind();
  void StartReplay();
  void StopReplay();
  void SetStepCount(int count);

 protected:
  void OnActivate() override;

 private:
  // One player's way through the puzzle.
  struct Solution {
    std::string steps;
    std::vector<PZSkin> skins;
  };

  void Choose(const Solution& solution);
  void Offer(Toggle* toggle, Solution solution);
  void ShowButtons(bool isPlaying);
  Routine DoPlayReplay();

  std::string clearSteps_;
  RoutineHandle replayRoutine_;
  RoutineHandle movePlayerRoutine_;
};

}  // namespace PZ
