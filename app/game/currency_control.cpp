/*
 * Keeps the player's holdings and incomes in step with the back end's replies and pays incomes
 * between them. SetToPlayer overwrites amounts and payment dates, then restarts the DoUpdate loop,
 * which calls TryPayout once a second on the incomes whose currency is known. Lookups by id build
 * what is missing from the server config: an income needs its template, which in turn asks for the
 * template of the currency it pays. Lookups by name use an index that the id lookups fill. The
 * AddToPlayer overloads make local changes, which stand until a reply names the same item.
 */
#include "app/game/currency_control.h"

#include <algorithm>
#include <functional>

#include "app/core/manager.h"
#include "app/game/server_config_control.h"
#include "app/game/time_span.h"
#include "platform/engine/log.h"
#include "platform/engine/motion/clock.h"
#include "protocol/messages/dtos.h"

namespace PZ {
namespace {

PZIncome::Date ToDate(const google::protobuf::Timestamp& timestamp) {
  using namespace std::chrono;
  // The clamp has to come before the sum below: adding microseconds turns the count of seconds
  // into one a million times larger, which would overflow 64 bits for a far-off timestamp. The
  // nanoseconds are rounded down, so 1999 of them count as 1 microsecond.
  const sys_seconds whole =
      std::clamp(sys_seconds(seconds(timestamp.seconds())), floor<seconds>(PZIncome::kEarliest),
                 floor<seconds>(PZIncome::kLatest));
  return whole + floor<microseconds>(nanoseconds(timestamp.nanos()));
}

// templateId and amount are pointers to members. std::invoke takes member functions and data
// members alike, so one loop serves both the protocol messages and the table models. The order of
// the items is kept.
template <class Items>
std::vector<PZCurrency> KnownCurrencies(const Items& items, auto templateId, auto amount) {
  std::vector<PZCurrency> currencies;
  for (const auto& item : items) {
    const int id = std::invoke(templateId, item);
    if (const PZCurrencyTemplate* known = PZManager::currency().GetCurrencyTemplate(id)) {
      currencies.push_back({*known, std::invoke(amount, item)});
    }
  }
  return currencies;
}

}  // namespace

void PZCurrencyControl::SetToPlayer(const Plovik::PlayerItemCollectionDto& items) {
  // The old loop stops before amounts and dates are replaced, and the new one starts when all of
  // them are in place, so no payout is reckoned from a half-applied reply.
  updateRoutine_.Stop();
  for (const Plovik::PlayerCurrencyItemDto& item : items.currencies()) {
    if (PZPlayerCurrency* holding = GetPlayerCurrency(item.template_id())) {
      // The reply's amount replaces the local one, payouts since the last reply included, rather
      // than being added to it.
      holding->ChangeAmount(item.current_value());
      holding->OverrideMaxAmount(item.max_value());
    }
  }
  for (const Plovik::PlayerIncomeItemDto& item : items.incomes()) {
    PZIncome* income = GetIncome(item.template_id());
    // An income that comes without a payment date keeps the one it has.
    if (income && item.has_payment_date()) income->lastPaymentDate = ToDate(item.payment_date());
  }
  updateRoutine_ = StartRoutine(DoUpdate());
}

Routine PZCurrencyControl::DoUpdate() {
  while (true) {
    const auto now = Time::UtcNow();
    // By index, since whoever hears of a payout may make another income.
    for (std::size_t i = 0; i < incomes_.size(); ++i) {
      const int currencyId = incomes_[i].payoutPerPeriod().templateId();
      // An unknown currency was reported when the income was made; once is enough.
      if (currencyId == PZCurrencyTemplate::empty.id) continue;
      // The holding is not null here: a payout currency other than empty had its template found
      // when the income was made, and GetPlayerCurrency makes a holding for any known template.
      incomes_[i].TryPayout(GetPlayerCurrency(currencyId), now);
    }
    co_await Seconds(1);
  }
}

const PZCurrencyTemplate* PZCurrencyControl::GetCurrencyTemplate(int id) {
  // A failed lookup is not remembered, so an unknown id is searched for and logged again on each
  // call. Entries of a std::map do not move when others are added, which keeps the returned
  // pointers good.
  if (!idToCurrencyTemplateDict_.contains(id)) {
    const auto row = PZManager::serverConfig().config().GetCurrencyTemplateById(id);
    if (!row) {
      Log::Error("Cannot find any currency template: id=\"{}\"", id);
      return nullptr;
    }
    idToCurrencyTemplateDict_[id] = {.id = id, .name = row->Name, .maxAmount = row->MaxValue};
    nameToCurrencyTemplateIdDict_[row->Name] = id;
  }
  return &idToCurrencyTemplateDict_[id];
}

const PZCurrencyTemplate* PZCurrencyControl::GetCurrencyTemplate(std::string_view name) {
  const auto entry = nameToCurrencyTemplateIdDict_.find(name);
  return entry != nameToCurrencyTemplateIdDict_.end() ? GetCurrencyTemplate(entry->second)
                                                      : nullptr;
}

const PZIncomeTemplate* PZCurrencyControl::GetIncomeTemplate(int id) {
  if (!idToIncomeTemplateDict_.contains(id)) {
    const auto row = PZManager::serverConfig().config().GetIncomeTemplateById(id);
    if (!row) {
      Log::Error("Cannot find any income template: id=\"{}\"", id);
      return nullptr;
    }
    // An income whose currency is unknown is still made, with the empty template and its id of -1,
    // by which DoUpdate passes over it. A row without a duration gets one of 0.
    const PZCurrencyTemplate* paid = GetCurrencyTemplate(row->PayoutCurrencyItem.TemplateId);
    idToIncomeTemplateDict_[id] = {.id = id,
                                   .name = row->Name,
                                   .payoutPerPeriod = {paid ? *paid : PZCurrencyTemplate::empty,
                                                       row->PayoutCurrencyItem.Value},
                                   .period = ToTimeSpan(row->Period),
                                   .duration = ToTimeSpan(row->HasDuration ? row->Duration : 0)};
  }
  return &idToIncomeTemplateDict_[id];
}

PZPlayerCurrency* PZCurrencyControl::GetPlayerCurrency(int templateId) {
  const auto held = std::ranges::find(playerCurrencies_, templateId, &PZPlayerCurrency::templateId);
  if (held != playerCurrencies_.end()) return &*held;
  const PZCurrencyTemplate* known = GetCurrencyTemplate(templateId);
  // A new holding starts at amount 0. Adding at the end of a deque leaves references to the other
  // elements good, though not iterators; a vector could move them all and break the pointers
  // already handed out.
  return known ? &playerCurrencies_.emplace_back(*known) : nullptr;
}

PZPlayerCurrency* PZCurrencyControl::GetPlayerCurrency(std::string_view name) {
  const PZCurrencyTemplate* known = GetCurrencyTemplate(name);
  return known ? GetPlayerCurrency(known->id) : nullptr;
}

std::vector<const PZPlayerCurrency*> PZCurrencyControl::GetPlayerCurrenciesAll() const {
  std::vector<const PZPlayerCurrency*> all;
  for (const PZPlayerCurrency& holding : playerCurrencies_) all.push_back(&holding);
  return all;
}

PZIncome* PZCurrencyControl::GetIncome(int templateId) {
  for (PZIncome& income : incomes_) {
    if (income.incomeTemplate.id == templateId) return &income;
  }
  const PZIncomeTemplate* known = GetIncomeTemplate(templateId);
  return known ? &incomes_.emplace_back(PZIncome{.incomeTemplate = *known}) : nullptr;
}

std::vector<const PZIncome*> PZCurrencyControl::GetIncomesByCurencyTemplateName(
    std::string_view name) {
  // For a known name this also makes the holding, if there is none yet. An unknown name gives an
  // empty list.
  const PZPlayerCurrency* holding = GetPlayerCurrency(name);
  if (!holding) return {};
  std::vector<const PZIncome*> paying;
  for (const PZIncome& income : incomes_) {
    if (income.payoutPerPeriod().templateId() == holding->templateId()) paying.push_back(&income);
  }
  // Being stable, the sort leaves incomes with equal dates in the order in which they were made.
  std::ranges::stable_sort(paying, {}, &PZIncome::lastPaymentDate);
  return paying;
}

const PZIncome* PZCurrencyControl::GetFirstIncomeByCurrencyTemplateName(std::string_view name) {
  const std::vector<const PZIncome*> paying = GetIncomesByCurencyTemplateName(name);
  return paying.empty() ? nullptr : paying.front();
}

bool PZCurrencyControl::CanAfford(const std::optional<PZCurrency>& cost) {
  if (!cost) return true;
  const PZPlayerCurrency* holding = GetPlayerCurrency(cost->templateId());
  // A cost is negative, so it is added: 80 held against -80 leaves 0 and is affordable, while 50
  // leaves -30 and is not. The sum is done in 64 bits because two ints could overflow one. Amounts
  // held back from view count as held.
  return holding && std::int64_t{holding->amount()} + cost->amount >= 0;
}

void PZCurrencyControl::AddToPlayer(const PZCurrency& currency) {
  if (PZPlayerCurrency* holding = GetPlayerCurrency(currency.templateId())) {
    // A cost can be passed as well: its negative amount lowers the holding, with no check that the
    // player can afford it.
    holding->AddAmount(currency.amount);
  }
}

void PZCurrencyControl::AddToPlayer(std::span<const PZCurrency> currencies) {
  for (const PZCurrency& currency : currencies) AddToPlayer(currency);
}

void PZCurrencyControl::AddToPlayer(const DtoList<Plovik::CurrencyItemDto>& currencies) {
  AddToPlayer(PZCurrencyExtensions::ToCurrencies(currencies));
}

void PZCurrencyControl::AddToPlayer(const DtoList<Plovik::IncomeItemDto>& incomes) {
  for (const Plovik::IncomeItemDto& item : incomes) {
    if (PZIncome* income = GetIncome(item.template_id())) {
      // An income not seen before is made by GetIncome and dated in the same step. The clock may
      // tick finer than Date, so the time is rounded down to Date's unit.
      income->lastPaymentDate = std::chrono::floor<PZIncome::Date::duration>(Time::UtcNow());
    }
  }
}

namespace PZCurrencyExtensions {

std::vector<PZCurrency> ToCurrencies(const DtoList<Plovik::CurrencyItemDto>& items) {
  using Item = Plovik::CurrencyItemDto;
  return KnownCurrencies(items, &Item::template_id, &Item::value);
}

std::vector<PZCurrency> ToCurrencies(const DtoList<Plovik::PlayerCurrencyItemDto>& items) {
  using Item = Plovik::PlayerCurrencyItemDto;
  // The amount held is what counts here, not the maximum that the same item carries.
  return KnownCurrencies(items, &Item::template_id, &Item::current_value);
}

std::vector<PZCurrency> ToCurrencies(std::span<const Plovik::Models::CurrencyItem> items) {
  using Item = Plovik::Models::CurrencyItem;
  return KnownCurrencies(items, &Item::TemplateId, &Item::Value);
}

}  // namespace PZCurrencyExtensions
}  // namespace PZ
