/*
 * Keeps one entry for each currency by looking up its TemplateId before adding, while tickets,
 * incomes and skins are appended as they come.
 */
#include "app/game/models/item_collection.h"

#include <algorithm>
#include <iterator>

#include "base/saturate.h"

namespace Plovik::Models {

// Adding one by one merges duplicates: amounts 5 and 3 of the same currency become one entry of 8.
void ItemCollection::SetCurrencies(std::vector<CurrencyItem> items) {
  currencies_.clear();
  AddCurrencies(items);
}

void ItemCollection::AddCurrency(CurrencyItem item) {
  item.Value = PZ::SaturatingAdd(GetCurrencyAmount(item.TemplateId), item.Value);
  SetCurrencyAmount(item);
}

void ItemCollection::AddCurrencies(const std::vector<CurrencyItem>& items) {
  for (const CurrencyItem& item : items) AddCurrency(item);
}

void ItemCollection::SetCurrencyAmount(CurrencyItem item) {
  const auto entry = std::ranges::find(currencies_, item.TemplateId, &CurrencyItem::TemplateId);
  // An entry that exists is kept even when its amount becomes 0; only a new one is left out.
  if (entry != currencies_.end()) {
    entry->Value = item.Value;
  } else if (item.Value != 0) {
    currencies_.push_back(item);
  }
}

int ItemCollection::GetCurrencyAmount(int templateId) const {
  const auto entry = std::ranges::find(currencies_, templateId, &CurrencyItem::TemplateId);
  return entry != currencies_.end() ? entry->Value : 0;
}

void ItemCollection::AddTickets(std::vector<TicketItem> items) {
  std::ranges::move(items, std::back_inserter(tickets_));
}

void ItemCollection::AddIncomes(std::vector<IncomeItem> items) {
  std::ranges::move(items, std::back_inserter(incomes_));
}

void ItemCollection::AddSkins(std::vector<SkinItem> items) {
  std::ranges::move(items, std::back_inserter(skins_));
}

// The Add methods for tickets, incomes and skins take their lists by value, so they move from
// copies and `other` stays unchanged.
void ItemCollection::Merge(const ItemCollection& other) {
  AddCurrencies(other.currencies_);
  AddTickets(other.tickets_);
  AddIncomes(other.incomes_);
  AddSkins(other.skins_);
}

}  // namespace Plovik::Models
