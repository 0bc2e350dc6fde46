/*
 * Declares one overload set that turns back-end messages into the models the game works with; the
 * argument's type alone picks the conversion, and the model comes back by value. Rows that point
 * at other rows then go through ModelExtensions::Weave, once the tables they name are in the
 * config manager. Player and shop product templates differ: they look up their tickets and incomes
 * during the conversion itself.
 */
#pragma once

#include "app/game/models/player.h"
#include "app/game/models/stage.h"
#include "protocol/messages/dtos.h"

namespace PZ {
// The name alone is enough here, since `config` is only passed by reference; code that calls its
// methods must include config_manager.h.
class PZConfigManager;
}

// From the back end's messages to models. Links between rows stay empty until they are woven
// (model_extensions.h).
namespace Plovik::Extensions::DtoExtensions {

Models::CurrencyItem ToModel(const CurrencyItemDto& dto);
Models::CurrencyItemMultiple ToModel(const CurrencyItemMultipleDto& dto);
Models::IncomeItem ToModel(const IncomeItemDto& dto);
Models::TicketItem ToModel(const TicketItemDto& dto);
Models::SkinItem ToModel(const SkinItemDto& dto);
Models::ItemCollection ToModel(const ItemCollectionDto& dto);
Models::PuzzlePlayInfo ToModel(const PuzzlePlayInfoDto& dto);

Models::CurrencyTemplate ToModel(const CurrencyTemplateDto& dto);
Models::IncomeTemplate ToModel(const IncomeTemplateDto& dto);
Models::TicketTemplate ToModel(const TicketTemplateDto& dto);
Models::SkinTemplate ToModel(const SkinTemplateDto& dto);
Models::SkinPartTemplate ToModel(const SkinPartTemplateDto& dto);

Models::AchievementTemplate ToModel(const AchievementTemplateDto& dto);
Models::StatTemplate ToModel(const StatTemplateDto& dto);
Models::PlayerLevelExpTemplate ToModel(const PlayerLevelExpTemplateDto& dto);

Models::RandomItemTemplate ToModel(const RandomItemTemplateDto& dto);
Models::RandomItemElementTemplate ToModel(const RandomItemElementTemplateDto& dto);
Models::TikloUpgradeTemplate ToModel(const TikloUpgradeTemplateDto& dto);
Models::HintCostTemplate ToModel(const HintCostTemplateDto& dto);

// Weave builds RewardsOnEndPlay from RewardIdsOnEndPlay, so a stage whose ids are not carried over
// ends up without rewards.
Models::StageTemplate ToModel(const StageTemplateDto& dto);
Models::StageEndPlayRewardTemplate ToModel(const StageEndPlayRewardTemplateDto& dto);
Models::TreasureBoxOpenReward ToModel(const TreasureBoxOpenRewardDto& dto);
Models::RouletteTemplate ToModel(const RouletteTemplateDto& dto);
// No Weave overload takes a lone pocket: its Product is filled through the Pockets of its
// RouletteTemplate.
Models::RoulettePocketTemplate ToModel(const RoulettePocketTemplateDto& dto);
Models::PuzzleGuide ToModel(const PuzzleGuideDto& dto);

// These name their tickets and incomes by id; one that `config` does not hold yet is left out.
Models::PlayerTemplate ToModel(const PlayerTemplateDto& dto, const PZ::PZConfigManager& config);
// No Weave overload takes a product, so weaving cannot add a ticket or income that was absent from
// `config` at this point.
Models::ShopProductTemplate ToModel(const ShopProductTemplateDto& dto,
                                    const PZ::PZConfigManager& config);

}  // namespace Plovik::Extensions::DtoExtensions
