#pragma once

#include <deque>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/control.h"
#include "app/game/currency.h"
#include "app/game/dto_list.h"
#include "app/game/income.h"
#include "app/game/models/items.h"

namespace PZ {

// Mirrors the player's currencies, which the back end owns, and pays incomes out between replies.
//
// Templates, holdings and incomes are made from the game tables on first use and live as long as
// the control, so a pointer to one stays good. An id that the tables lack is logged and gives
// null. A name is known only once its template has been asked for by id.
class PZCurrencyControl : public PZControl {
 public:
  // Takes over the amounts, maxima and payment dates that a reply names.
  void SetToPlayer(const Plovik::PlayerItemCollectionDto& items);

  const PZCurrencyTemplate* GetCurrencyTemplate(int id);
  const PZCurrencyTemplate* GetCurrencyTemplate(std::string_view name);
  const PZIncomeTemplate* GetIncomeTemplate(int id);

  PZPlayerCurrency* GetPlayerCurrency(int templateId);
  PZPlayerCurrency* GetPlayerCurrency(std::string_view name);
  // In the order in which they were made.
  std::vector<const PZPlayerCurrency*> GetPlayerCurrenciesAll() const;

  PZIncome* GetIncome(int templateId);
  // The incomes that pay this currency, the one paid longest ago first.
  std::vector<const PZIncome*> GetIncomesByCurencyTemplateName(std::string_view name);
  const PZIncome* GetFirstIncomeByCurrencyTemplateName(std::string_view name);

  // No cost at all is affordable.
  bool CanAfford(const std::optional<PZCurrency>& cost);

  void AddToPlayer(const PZCurrency& currency);
  void AddToPlayer(std::span<const PZCurrency> currencies);
  void AddToPlayer(const DtoList<Plovik::CurrencyItemDto>& currencies);
  // These incomes count from now.
  void AddToPlayer(const DtoList<Plovik::IncomeItemDto>& incomes);

 private:
  Routine DoUpdate();

  std::map<std::string, int, std::less<>> nameToCurrencyTemplateIdDict_;
  std::map<int, PZCurrencyTemplate> idToCurrencyTemplateDict_;
  std::map<int, PZIncomeTemplate> idToIncomeTemplateDict_;
  std::deque<PZPlayerCurrency> playerCurrencies_;
  std::deque<PZIncome> incomes_;
  RoutineHandle updateRoutine_;
};

// Items as currencies. One whose template is unknown is left out.
namespace PZCurrencyExtensions {
std::vector<PZCurrency> ToCurrencies(const DtoList<Plovik::CurrencyItemDto>& items);
std::vector<PZCurrency> ToCurrencies(const DtoList<Plovik::PlayerCurrencyItemDto>& items);
std::vector<PZCurrency> ToCurrencies(std::span<const Plovik::Models::CurrencyItem> items);
}  // namespace PZCurrencyExtensions

}  // namespace PZ
