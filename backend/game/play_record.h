#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/game/call.h"
#include "backend/game/dealer.h"
#include "protocol/schema/StagePlayService.pb.h"

namespace Plovik::Backend {

// One play from its start to its claim. It has its own copy of the puzzle, so that it outlives a
// change of the pack. Changes last once they are saved.
struct PlayRecord {
  // Never another player's.
  static std::optional<PlayRecord> Load(const Call& call, std::int64_t playerId, std::int64_t id);
  static std::optional<PlayRecord> LoadLatest(const Call& call, std::int64_t playerId);
  static PlayRecord Create(const Call& call, std::int64_t playerId, Deal deal);
  void Save(const Call& call) const;

  std::string Hints() const { return solution.substr(0, hintCount); }

  std::int64_t id = 0;
  std::string solution;
  int hintCount = 0;
  int baseCoins = 0;  // Earned at the end, and paid by the claim.
  StartMainPlayRep start;
  std::optional<EndMainPlayRep> end;
  std::optional<ClaimMainPlayRouletteRewardRep> claim;
};

}  // namespace Plovik::Backend
