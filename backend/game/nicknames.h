#pragma once

#include <cstdint>
#include <string>

#include "backend/game/call.h"

namespace Plovik::Backend {

// Succeeded when the player may bear the name, else the reason why not. Letter case makes no
// difference between two names.
ResultTypes CheckNickname(const Call& call, std::int64_t playerId, const std::string& nickname);

// A free name such as "FrostyOtter42".
std::string InventNickname(const Call& call, std::int64_t playerId);

}  // namespace Plovik::Backend
