#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/game/call.h"

namespace Plovik::Backend {

// A player's name and progress. Changes last once they are saved.
struct Player {
  static std::optional<Player> Load(const Call& call, std::int64_t id);
  // Stores a new player, with the starter items.
  static void Create(const Call& call, std::int64_t id, const std::string& nickname);
  void Save(const Call& call) const;

  // Also queues the guide that the level brings.
  void ReachLevel(const Tables& tables, int newLevel);

  std::int64_t id = 0;
  std::string nickname;
  int level = 0;
  int stageCounter = 0;  // The place in the round of stages.
  int guideId = 0;       // The guide to play before any other stage, or 0.
  int guideProgress = 0;
  Time dailyRewardAt = 0;  // From when the next daily reward is due.
};

}  // namespace Plovik::Backend
