#pragma once

#include <cstdint>
#include <limits>

#include "backend/game/call.h"
#include "backend/game/player.h"
#include "protocol/schema/StagePlayService.pb.h"

// The calls of a play, in their order. The client sends a call again when it misses the reply, so
// each of them can be repeated: it then answers as before and changes nothing.
namespace Plovik::Backend {

// A player who closed the game on the result screen still gets the coins of that play, with no
// pocket: at the next start of a play, or, for a play begun before `firstPlayOfRun` (the game that
// showed its result has gone with an earlier run of the back end), as soon as the player enters the
// game again, whose reply carries the holdings.
void SettleUnclaimedPlay(const Call& call, const Player& player,
                         std::int64_t firstPlayOfRun = std::numeric_limits<std::int64_t>::max());

StartMainPlayRep StartPlay(const Call& call, const Player& player);
GetMainPlayPuzzleHintRep SellHint(const Call& call, const Player& player,
                                  const GetMainPlayPuzzleHintReq& request);
EndMainPlayRep EndPlay(const Call& call, Player& player, const PuzzlePlayInfoDto& report);
ClaimMainPlayRouletteRewardRep ClaimRoulette(const Call& call, const Player& player,
                                             const ClaimMainPlayRouletteRewardReq& request);

}  // namespace Plovik::Backend
