#pragma once

// Products, and the rows whose cost is the price of a product.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/game/models/handle.h"
#include "app/game/models/items.h"

namespace Plovik::Models {

// One weighted outcome of a random draw.
struct RandomItemElementTemplate {
  int Id = 0;
  int RandomItemTemplateId = 0;
  int Rate = 0;
  std::optional<Models::CurrencyItem> CurrencyItem;
  int CurrencyItemMaxBonusValue = 0;
  int SkinTemplateId = 0;
  Handle<SkinTemplate> Skin;
};

// A random draw.
struct RandomItemTemplate {
  int Id = 0;
  std::string Name;
  std::optional<CurrencyItem> NullDefaultCurrencyItem;  // Given when the draw yields nothing.
  Handles<RandomItemElementTemplate> Elems;
};

// Anything that the back end sells or grants.
struct ShopProductTemplate {
  int Id = 0;
  std::string Name;
  std::string ProductId;
  std::vector<CurrencyItem> Price;  // Negative amounts.
  std::vector<CurrencyItem> PayoutCurrencies;
  std::vector<TicketItem> PayoutTickets;
  std::vector<IncomeItem> PayoutIncomes;
  std::vector<SkinItem> PayoutSkins;
  std::vector<int> RandomItemTemplateIds;
  Handles<RandomItemTemplate> RandomItemTemplates;
  bool IsClientRequestAllowed = false;
};

// The price of a product; nothing without one.
inline std::span<const CurrencyItem> PriceOf(const Handle<ShopProductTemplate>& product) {
  if (!product) return {};
  return product->Price;
}

// The step that takes the companion to Level.
struct TikloUpgradeTemplate {
  int Level = 0;
  std::string NewMainPlayMatchPool;
  std::string ProductId;
  Handle<ShopProductTemplate> Product;

  std::span<const CurrencyItem> Price() const { return PriceOf(Product); }
};

// What one hint costs. Its position in the table says which hint, whatever StepIdx says.
struct HintCostTemplate {
  int StepIdx = 0;
  std::string ProductId;
  Handle<ShopProductTemplate> Product;

  std::span<const CurrencyItem> Price() const { return PriceOf(Product); }
};

}  // namespace Plovik::Models
