#pragma once

#include "backend/game/call.h"
#include "backend/game/player.h"
#include "protocol/schema/StagePlayService.pb.h"

// The calls of a play, in their order. The client sends a call again when it misses the reply, so
// each of them can be repeated: it then answers as before and changes nothing.
namespace Plovik::Backend {

StartMainPlayRep StartPlay(const Call& call, const Player& player);
GetMainPlayPuzzleHintRep SellHint(const Call& call, const Player& player,
                                  const GetMainPlayPuzzleHintReq& request);
EndMainPlayRep EndPlay(const Call& call, Player& player, const PuzzlePlayInfoDto& report);
ClaimMainPlayRouletteRewardRep ClaimRoulette(const Call& call, const Player& player,
                                             const ClaimMainPlayRouletteRewardReq& request);

}  // namespace Plovik::Backend
