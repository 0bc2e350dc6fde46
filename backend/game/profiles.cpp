/*
 * Answers the requests about a player's account, name and skins. It joins the name checks, the
 * player's row and the holdings, and turns their outcomes into result codes. Any request that
 * creates a Holdings also collects the incomes due by then.
 */
#include "backend/game/profiles.h"

#include <algorithm>

#include "backend/data/tables.h"
#include "backend/game/holdings.h"
#include "backend/game/nicknames.h"

namespace Plovik::Backend {

RegisterPlayerRep Register(const Call& call, std::int64_t accountId, const std::string& nickname) {
  // An account that already has a player gets a plain success, whatever name came with the
  // request, so that a repeated registration does no harm.
  if (Player::Load(call, accountId)) return Answer<RegisterPlayerRep>();

  const std::string name = nickname.empty() ? InventNickname(call, accountId) : nickname;
  // An invented name passes through the same check as a given one, and the player is created only
  // on success.
  const ResultTypes verdict = CheckNickname(call, accountId, name);
  if (verdict == RESULT_TYPES_SUCCEEDED) Player::Create(call, accountId, name);
  return Answer<RegisterPlayerRep>(verdict);
}

EnterGameRep Enter(const Call& call, const Player& player, const std::string& heldConfigHash) {
  auto reply = Answer<EnterGameRep>();
  const ConfigDto& config = call.tables.config();
  // The config is sent only if the client's copy has another hash.
  if (heldConfigHash != config.metadata().hash()) *reply.mutable_config() = config;
  reply.mutable_player()->set_id(player.id);
  reply.mutable_player()->set_nickname(player.nickname);
  reply.mutable_player()->set_level(player.level);
  *reply.mutable_server_time() = ToTimestamp(call.now);
  *reply.mutable_daily_play_reward_open_date() = ToTimestamp(player.dailyRewardAt);
  *reply.mutable_items() = Holdings(call, player.id).All();
  return reply;
}

ChangePlayerNicknameRep Rename(const Call& call, Player& player, const std::string& nickname) {
  using Reply = ChangePlayerNicknameRep;
  // Created before the purchase, so that incomes due by now can help to pay for the name.
  Holdings holdings(call, player.id);
  auto reply = Answer<Reply>();
  // A repeated request finds the name already changed, and costs nothing.
  if (nickname != player.nickname) {
    // The name is checked before the price is taken, so a refused name costs nothing. The new name
    // is saved only after the payment.
    const ResultTypes verdict = CheckNickname(call, player.id, nickname);
    if (verdict != RESULT_TYPES_SUCCEEDED) return Answer<Reply>(verdict);
    const auto receipt = holdings.Buy("NICKNAME_CHANGE");
    if (!receipt) return Answer<Reply>(RESULT_TYPES_NOT_ENOUGH_ITEMS);

    *reply.mutable_receipt() = *receipt;
    player.nickname = nickname;
    player.Save(call);
  }
  *reply.mutable_items_changed() = holdings.Changed();
  return reply;
}

EquipSkinItemRep Equip(const Call& call, const Player& player, std::int64_t itemId) {
  const auto replaced = Holdings(call, player.id).Equip(itemId);
  // No value means that the item is not the player's. A value of 0 is a success in which nothing
  // had to come off.
  if (!replaced) return Answer<EquipSkinItemRep>(RESULT_TYPES_NOT_ENOUGH_ITEMS);

  auto reply = Answer<EquipSkinItemRep>();
  reply.set_unequipped_item_id(*replaced);
  return reply;
}

UnequipSkinItemRep Unequip(const Call& call, const Player& player, std::int64_t itemId) {
  const bool isOwned = Holdings(call, player.id).Unequip(itemId);
  return Answer<UnequipSkinItemRep>(isOwned ? RESULT_TYPES_SUCCEEDED
                                            : RESULT_TYPES_NOT_ENOUGH_ITEMS);
}

GetAllSkinItemsRep ListSkins(const Call& call, const Player& player, int skip, int take) {
  // A copy, because All gives back a temporary and a reference into it would not outlive this
  // line.
  const auto skins = Holdings(call, player.id).All().skins();
  auto reply = Answer<GetAllSkinItemsRep>();
  // A negative skip counts as 0, and a take of 0 or less sets no limit. Of 5 skins, a skip of 2
  // and a take of 2 give those at indexes 2 and 3; a skip past the end gives an empty list.
  for (int index = std::max(skip, 0); index < skins.size(); ++index) {
    if (take > 0 && reply.items_size() == take) break;
    *reply.add_items() = skins[index];
  }
  return reply;
}

}  // namespace Plovik::Backend
