#pragma once

// The rows about players and their progress. The back end acts on them; the client carries them.

#include <limits>
#include <string>
#include <vector>

#include "app/game/models/items.h"

namespace Plovik::Models {

// What a new player starts with.
struct PlayerTemplate {
  int Id = 0;
  std::string Name;
  std::string NicknameRegex;
  int InitRating = 1100;
  int MinRating = 500;
  int MaxRating = 10000;
  int InitLevel = 1;
  std::string InitMainPlayMatchPool;
  std::vector<CurrencyItem> InitPayoutCurrencies;
  std::vector<TicketItem> InitPayoutTickets;
  std::vector<IncomeItem> InitPayoutIncomes;
  std::vector<SkinItem> InitPayoutSkins;
};

// The experience that a player level needs.
struct PlayerLevelExpTemplate {
  int Level = 0;
  int Exp = 0;
};

// A goal, measured by a statistic.
struct AchievementTemplate {
  int Id = 0;
  std::string Name;
  int ProgressStatTemplateId = 0;
  int ProgressStatMinValue = 0;
  int ProgressStatMaxValue = 0;
  bool CanSetByClient = false;
};

// A number that the back end keeps for each player.
struct StatTemplate {
  int Id = 0;
  std::string Name;
  std::string Description;
  bool IsIncrementalOnly = true;
  int DefaultValue = 0;
  int MinValue = 0;
  int MaxValue = std::numeric_limits<int>::max();
};

}  // namespace Plovik::Models
