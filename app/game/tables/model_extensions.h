#pragma once

#include "app/game/models/stage.h"

namespace PZ {
class PZConfigManager;
}

// Links a model to the rows that it names by id. A link to a missing row stays null, and a list
// leaves it out.
namespace Plovik::Extensions::ModelExtensions {

void Weave(Models::StageTemplate& stage, const PZ::PZConfigManager& config);
void Weave(Models::StageEndPlayRewardTemplate& reward, const PZ::PZConfigManager& config);
void Weave(Models::RouletteTemplate& roulette, const PZ::PZConfigManager& config);
void Weave(Models::TikloUpgradeTemplate& upgrade, const PZ::PZConfigManager& config);
void Weave(Models::HintCostTemplate& hintCost, const PZ::PZConfigManager& config);

}  // namespace Plovik::Extensions::ModelExtensions
