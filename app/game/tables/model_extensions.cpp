/*
 * Turns the ids that a row carries into handles to the rows themselves, by asking the config
 * manager. Each call sees the tables as they are at that moment, so the ones a row names must be
 * filled first; weaving again overwrites the earlier links.
 */
#include "app/game/tables/model_extensions.h"

#include "app/game/tables/config_manager.h"

namespace Plovik::Extensions::ModelExtensions {

void Weave(Models::StageTemplate& stage, const PZ::PZConfigManager& config) {
  // The loop appends, so without this a second weave of ids 4 and 7 would list four rewards.
  stage.RewardsOnEndPlay.clear();
  for (const int id : stage.RewardIdsOnEndPlay) {
    // A skipped id shifts those after it, so positions need not match RewardIdsOnEndPlay.
    if (auto reward = config.GetStageEndPlayRewardSetById(id)) {
      stage.RewardsOnEndPlay.push_back(std::move(reward));
    }
  }
}

void Weave(Models::StageEndPlayRewardTemplate& reward, const PZ::PZConfigManager& config) {
  reward.ProductToGrant = config.GetShopProductTemplateByProductId(reward.ProductIdToGrant);
  reward.TreasureBox = config.GetShopProductTemplateByProductId(reward.TreasureBoxId);
  reward.DefaultRoulette = config.GetRouletteById(reward.DefaultRoulettId);
}

void Weave(Models::RouletteTemplate& roulette, const PZ::PZConfigManager& config) {
  for (Models::RoulettePocketTemplate& pocket : roulette.Pockets) {
    pocket.Product = config.GetShopProductTemplateByProductId(pocket.ProductId);
  }
}

void Weave(Models::TikloUpgradeTemplate& upgrade, const PZ::PZConfigManager& config) {
  upgrade.Product = config.GetShopProductTemplateByProductId(upgrade.ProductId);
}

void Weave(Models::HintCostTemplate& hintCost, const PZ::PZConfigManager& config) {
  hintCost.Product = config.GetShopProductTemplateByProductId(hintCost.ProductId);
}

}  // namespace Plovik::Extensions::ModelExtensions
