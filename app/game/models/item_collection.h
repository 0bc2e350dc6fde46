/*
 * Holds a grant as four separate lists, one for each kind of item. Currency changes end in
 * SetCurrencyAmount, which updates the entry with the same TemplateId or appends a new one. The
 * other lists keep duplicates.
 */
#pragma once

#include <vector>

#include "app/game/models/items.h"

namespace Plovik::Models {

// The items of one grant, with one entry for each currency.
class ItemCollection {
 public:
  // These refer to the live lists, so later changes show through them and can invalidate
  // iterators.
  const std::vector<CurrencyItem>& Currencies() const { return currencies_; }
  const std::vector<TicketItem>& Tickets() const { return tickets_; }
  const std::vector<IncomeItem>& Incomes() const { return incomes_; }
  const std::vector<SkinItem>& Skins() const { return skins_; }

  void SetCurrencies(std::vector<CurrencyItem> items);
  // Unlike SetCurrencies, these three take the list as given, without merging.
  void SetTickets(std::vector<TicketItem> items) { tickets_ = std::move(items); }
  void SetIncomes(std::vector<IncomeItem> items) { incomes_ = std::move(items); }
  void SetSkins(std::vector<SkinItem> items) { skins_ = std::move(items); }

  // An amount of 0 makes no new entry.
  void AddCurrency(CurrencyItem item);
  void AddCurrencies(const std::vector<CurrencyItem>& items);
  void SetCurrencyAmount(CurrencyItem item);
  // Gives 0 both for a missing currency and for an entry of 0.
  int GetCurrencyAmount(int templateId) const;

  void AddTicket(TicketItem item) { tickets_.push_back(std::move(item)); }
  void AddIncome(IncomeItem item) { incomes_.push_back(item); }
  void AddSkin(SkinItem item) { skins_.push_back(item); }
  void AddTickets(std::vector<TicketItem> items);
  void AddIncomes(std::vector<IncomeItem> items);
  void AddSkins(std::vector<SkinItem> items);

  void Merge(const ItemCollection& other);

 private:
  std::vector<CurrencyItem> currencies_;
  std::vector<TicketItem> tickets_;
  std::vector<IncomeItem> incomes_;
  std::vector<SkinItem> skins_;
};

}  // namespace Plovik::Models
