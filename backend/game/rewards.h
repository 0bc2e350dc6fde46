#pragma once

#include "backend/game/call.h"
#include "backend/game/player.h"
#include "protocol/schema/StagePlayService.pb.h"

// What a cleared play earns. Its coins are paid last, by the roulette that multiplies them: the
// result screen shows the coins of the claim as the coins of the play.
namespace Plovik::Backend {

// The coins that the client reports, within what the stage can give for so many stars.
int AllowedCoins(const Tables& tables, const StageTemplateDto& stage, int stars,
                 const ItemCollectionDto& reported);

// Grants the stage's reward, the daily reward, the treasure box and the next level as they are due,
// and moves the player on to the next stage.
EndMainPlayRep RewardClear(const Call& call, Player& player, const StageTemplateDto& stage,
                           PuzzlePlayResultTypes result);

// Without a pocket, the coins are paid as they are.
ClaimMainPlayRouletteRewardRep RewardRoulette(const Call& call, const Player& player, int baseCoins,
                                              const RoulettePocketTemplateDto* pocket);

}  // namespace Plovik::Backend
