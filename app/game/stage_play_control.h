#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/core/control.h"
#include "app/core/scene.h"
#include "app/game/currency.h"
#include "protocol/messages/forward.h"

namespace PZ {

class PZPuzzlePlayRecord;

// What the MainPlay scene opens with.
struct PZMainPlaySceneOpenArgs : PZSceneOpenArgs {
  explicit PZMainPlaySceneOpenArgs(std::shared_ptr<PZPuzzlePlayRecord> record)
      : playRecord(std::move(record)) {}

  std::shared_ptr<PZPuzzlePlayRecord> playRecord;
};

// Opens main plays, applies their hints, and knows how far the player is from the treasure box.
class PZStagePlayControl : public PZControl {
 public:
  // Makes the play record of a successful start and loads the MainPlay scene with it. False, and
  // the reason logged, when the reply holds no puzzle that can be played.
  bool OpenMainPlay(const Plovik::StartMainPlayRep& reply);
  // Applies a bought hint: its cost and the hint steps, which go into the record.
  void ApplyHint(PZPuzzlePlayRecord& playRecord, const Plovik::GetMainPlayPuzzleHintRep& reply);

  std::vector<PZCurrency> GetTreasureBoxCosts() const;
  std::optional<PZCurrency> GetTreasureBoxClearDataCost() const;
  // Both are 0 when there is no such cost.
  int GetTreasureBoxProgressAmount() const;
  int GetTreasureBoxProgressGoalAmount() const;
};

}  // namespace PZ
