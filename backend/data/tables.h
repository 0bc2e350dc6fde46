#pragma once

#include <future>
#include <string>
#include <vector>

#include "backend/data/puzzle_pack.h"
#include "protocol/messages/dtos.h"

namespace Plovik::Backend {

// An opponent of the competition stages.
struct Rival {
  std::string nickname;
  std::vector<int> skins;
  int perfectPercent = 0;  // How often this one finds a shortest solution.
};

// The table that the client never sees: what a new player looks like, and whom they meet.
struct Characters {
  std::vector<int> starterSkins;
  std::vector<std::string> nicknameAdjectives;
  std::vector<std::string> nicknameAnimals;
  std::vector<Rival> rivals;
};

// Everything that a designer tunes: the files of assets/tables and the puzzle pack.
// A look-up throws when its row is missing; a Find gives null.
class Tables {
 public:
  // Reads them on a worker, as they take longer than the rest of the back end's start; the first
  // look-up waits for them.
  Tables();

  // What the client receives.
  const ConfigDto& config() const { return rows().config; }
  const Characters& characters() const { return rows().characters; }
  const std::vector<Puzzle>& puzzles() const { return rows().puzzles; }

  const PlayerTemplateDto& NewPlayer() const { return config().player_template_list(0); }
  const CurrencyTemplateDto& Currency(int id) const;
  int CoinId() const;
  const IncomeTemplateDto& Income(int id) const;
  const SkinTemplateDto& Skin(int id) const;
  const ShopProductTemplateDto& Product(const std::string& productId) const;
  const RandomItemTemplateDto& RandomItem(int id) const;
  const StageTemplateDto& Stage(int id) const;
  const StageEndPlayRewardTemplateDto& Reward(const StageTemplateDto& stage,
                                              PuzzlePlayResultTypes result) const;
  const RouletteTemplateDto& Roulette(int id) const;
  const TikloUpgradeTemplateDto* FindUpgrade(int level) const;
  const PuzzleGuideDto& Guide(int id) const;
  // A guide's id is the level that brings it; its puzzles are the pack's guides of that tier.
  const Puzzle& GuidePuzzle(int guideId, int progress) const;

 private:
  struct Rows {
    ConfigDto config;
    Characters characters;
    std::vector<Puzzle> puzzles;
  };

  const Rows& rows() const { return rows_.get(); }

  std::shared_future<Rows> rows_;
};

}  // namespace Plovik::Backend
