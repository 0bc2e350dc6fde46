#pragma once

#include <string>

#include "backend/game/call.h"
#include "backend/game/player.h"
#include "protocol/schema/StagePlayService.pb.h"

namespace Plovik::Backend {

// A player's next stage and puzzle.
struct Deal {
  StartMainPlayRep reply;  // Complete but for the play's id.
  std::string solution;    // Where the hints come from.
};

// The guide that waits for the player, else the next stage of the round with a puzzle to suit it.
Deal DealPlay(const Call& call, const Player& player);

}  // namespace Plovik::Backend
