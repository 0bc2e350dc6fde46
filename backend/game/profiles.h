#pragma once

#include <cstdint>

#include "backend/game/call.h"
#include "backend/game/player.h"
#include "protocol/schema/CharacterManagementService.pb.h"
#include "protocol/schema/PlayerManagementService.pb.h"
#include "protocol/schema/ShopService.pb.h"

// The calls about who a player is: registering, entering, name and looks.
namespace Plovik::Backend {

RegisterPlayerRep Register(const Call& call, std::int64_t accountId, const std::string& nickname);
EnterGameRep Enter(const Call& call, const Player& player, const std::string& heldConfigHash);
ChangePlayerNicknameRep Rename(const Call& call, Player& player, const std::string& nickname);
EquipSkinItemRep Equip(const Call& call, const Player& player, std::int64_t itemId);
UnequipSkinItemRep Unequip(const Call& call, const Player& player, std::int64_t itemId);
// In the order in which they were won. A take of 0 or less takes all the rest.
GetAllSkinItemsRep ListSkins(const Call& call, const Player& player, int skip, int take);

}  // namespace Plovik::Backend
