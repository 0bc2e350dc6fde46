#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/core/control.h"
#include "app/core/scene.h"
#include "app/game/currency.h"
#include "app/online/services/reply_callback.h"

namespace PZ {

class PZPuzzlePlayRecord;

// What the MainPlay scene opens with.
struct PZMainPlaySceneOpenArgs : PZSceneOpenArgs {
  explicit PZMainPlaySceneOpenArgs(std::shared_ptr<PZPuzzlePlayRecord> record)
      : playRecord(std::move(record)) {}

  std::shared_ptr<PZPuzzlePlayRecord> playRecord;
};

// Starts main plays, buys their hints, and knows how far the player is from the treasure box.
class PZStagePlayControl : public PZControl {
 public:
  // Loads the MainPlay scene with the puzzle that the back end chooses. `callback` sees Succeeded
  // only then: a reply without a puzzle that can be played reaches it as PuzzleNotFound.
  void StartMainPlay(ReplyCallback<Plovik::StartMainPlayRep> callback = {});
  // Pays for the next hint and puts it into the record. Does nothing without a record.
  void GetMainPlayPuzzleHint(std::shared_ptr<PZPuzzlePlayRecord> playRecord, bool withAd,
                             ReplyCallback<Plovik::GetMainPlayPuzzleHintRep> callback = {},
                             FailureCallback onFailure = {});

  std::vector<PZCurrency> GetTreasureBoxCosts() const;
  std::optional<PZCurrency> GetTreasureBoxClearDataCost() const;
  // Both are 0 when there is no such cost.
  int GetTreasureBoxProgressAmount() const;
  int GetTreasureBoxProgressGoalAmount() const;
};

}  // namespace PZ
