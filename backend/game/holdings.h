#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/game/call.h"
#include "protocol/messages/dtos.h"

namespace Plovik::Backend {

// One player's currencies, incomes and skins during one call. Changes go straight to the database.
class Holdings {
 public:
  // Pays what the incomes owe.
  Holdings(const Call& call, std::int64_t playerId);

  // The currencies, incomes and look of a new player.
  void GrantStarterItems();

  // Takes the product's price and grants its payout; nothing when the player cannot pay.
  std::optional<PurchaseReceiptDto> Buy(const std::string& productId);
  // The same for a reward, which has no price. No product at all gives an empty receipt.
  PurchaseReceiptDto Grant(const std::string& productId);
  void GrantCurrency(int templateId, int amount, PurchaseReceiptDto& receipt);

  // Each gives nothing, or false, for an item that the player does not own.
  // Equip tells the item that had to come off, or 0.
  std::optional<std::int64_t> Equip(std::int64_t itemId);
  bool Unequip(std::int64_t itemId);

  PlayerItemCollectionDto All() const { return WithSkins(OwnedSkins()); }
  // Only the skins won in this call, because the client appends them to those that it has.
  PlayerItemCollectionDto Changed() const { return WithSkins(newSkins_); }

 private:
  struct Income {
    int templateId;
    Time paidAt;
  };

  int Amount(int templateId) const;
  void Add(int templateId, std::int64_t amount);
  std::vector<Income> Incomes() const;
  void CollectIncomes();
  std::vector<PlayerSkinItemDto> OwnedSkins() const;
  void AddSkin(int templateId, bool isEquipped);
  void DrawRandomItem(int randomItemId, PurchaseReceiptDto& receipt);
  PlayerItemCollectionDto WithSkins(const std::vector<PlayerSkinItemDto>& skins) const;

  const Call& call_;
  std::int64_t playerId_;
  std::vector<PlayerSkinItemDto> newSkins_;
};

}  // namespace Plovik::Backend
