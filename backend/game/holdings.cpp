/*
 * Reads and writes a player's goods in the currencies, incomes and skins tables. Amounts are read
 * afresh whenever they are needed, so a change made by one method is seen by the next. The
 * constructor pays the incomes first, which means that later balance checks already count them.
 * Payouts run through Grant, which fills a receipt as it stores the goods. The one thing
 * remembered between calls is the list of new skins, which sets Changed apart from All.
 */
#include "backend/game/holdings.h"

#include <algorithm>

#include "backend/data/database.h"
#include "backend/data/tables.h"
#include "backend/game/random.h"

namespace Plovik::Backend {

// Creating a Holdings can write to the database, even where the caller is after nothing but a
// skin.
Holdings::Holdings(const Call& call, std::int64_t playerId) : call_(call), playerId_(playerId) {
  CollectIncomes();
}

void Holdings::GrantStarterItems() {
  const PlayerTemplateDto& start = call_.tables.NewPlayer();
  for (const auto& item : start.init_payout_currencies()) Add(item.template_id(), item.value());
  for (int id : start.init_payout_income_template_ids()) {
    // Paid up to now, so the first payout falls due one full period after the start.
    call_.database.Execute("INSERT INTO incomes (player_id, template_id, paid_at) VALUES (?, ?, ?)",
                           playerId_, id, call_.now);
  }
  for (int id : call_.tables.characters().starterSkins) AddSkin(id, /*isEquipped=*/true);
}

std::optional<PurchaseReceiptDto> Holdings::Buy(const std::string& productId) {
  const ShopProductTemplateDto& product = call_.tables.Product(productId);
  // A product without a price is granted at once, with no cost on its receipt.
  if (!product.has_price()) return Grant(productId);

  const CurrencyItemDto& price = product.price();
  // Prices are stored as negative values. A balance of 100 with a price of -30 leaves 70 and
  // passes; a balance of 20 would end at -10, and the purchase stops before anything is written.
  if (Amount(price.template_id()) + price.value() < 0) return std::nullopt;
  // The price comes off before the payout, because Add cuts at the maximum. With 95 of at most
  // 100, a price of -50 and a payout of 20 in the same currency, this order ends at 65; the other
  // would end at 50.
  Add(price.template_id(), price.value());
  PurchaseReceiptDto receipt = Grant(productId);
  *receipt.mutable_cost_items()->add_currencies() = price;
  return receipt;
}

PurchaseReceiptDto Holdings::Grant(const std::string& productId) {
  PurchaseReceiptDto receipt;
  receipt.set_player_id(playerId_);
  receipt.set_product_id(productId);
  *receipt.mutable_created_at() = ToTimestamp(call_.now);
  if (productId.empty()) return receipt;

  const ShopProductTemplateDto& product = call_.tables.Product(productId);
  for (const auto& item : product.payout_currencies()) {
    GrantCurrency(item.template_id(), item.value(), receipt);
  }
  // Every draw reads the owned skins again, so a second draw in the same product cannot repeat the
  // skin won by the first.
  for (int id : product.random_item_template_ids()) DrawRandomItem(id, receipt);
  return receipt;
}

void Holdings::GrantCurrency(int templateId, int amount, PurchaseReceiptDto& receipt) {
  Add(templateId, amount);

  // One entry for each currency: the client shows only the first.
  auto& granted = *receipt.mutable_granted_items()->mutable_currencies();
  const auto listed = std::ranges::find(granted, templateId, &CurrencyItemDto::template_id);
  // A new entry starts at 0, so one addition serves both cases: payouts of 50 and 30 in one
  // currency are listed as 80. The receipt tells the amount granted, even if Add had to cut the
  // balance at its maximum.
  CurrencyItemDto& entry = listed == granted.end() ? *granted.Add() : *listed;
  entry.set_template_id(templateId);
  entry.set_value(entry.value() + amount);
}

std::optional<std::int64_t> Holdings::Equip(std::int64_t itemId) {
  Database& database = call_.database;
  // This lookup is also the test of ownership: another player's item yields no part.
  const auto partId = database.Number("SELECT part_id FROM skins WHERE id = ? AND player_id = ?",
                                      itemId, playerId_);
  if (!partId) return std::nullopt;

  // Read before the update, which clears the mark that this query looks for. The item itself is
  // left out, so equipping what is already worn gives 0.
  const auto replaced = database.Number(
      "SELECT id FROM skins WHERE player_id = ? AND part_id = ? AND is_equipped AND id != ?",
      playerId_, *partId, itemId);
  // One statement puts the item on and takes off whatever else the player wears on that part,
  // which keeps a part from having two equipped skins.
  database.Execute("UPDATE skins SET is_equipped = (id = ?) WHERE player_id = ? AND part_id = ?",
                   itemId, playerId_, *partId);
  return replaced.value_or(0);
}

// Ownership alone decides the result. The update matches a skin that is already off as well, so a
// repeated request still gives true.
bool Holdings::Unequip(std::int64_t itemId) {
  return call_.database.Execute("UPDATE skins SET is_equipped = 0 WHERE id = ? AND player_id = ?",
                                itemId, playerId_) > 0;
}

int Holdings::Amount(int templateId) const {
  const auto amount =
      call_.database.Number("SELECT amount FROM currencies WHERE player_id = ? AND template_id = ?",
                            playerId_, templateId);
  // A currency that the player has not held yet has no row and counts as 0.
  return static_cast<int>(amount.value_or(0));
}

// Takes negative amounts too, for prices. Only the upper limit is kept here, so whoever takes
// something must check the balance first, as Buy does. The sum is made in 64 bits and cut before
// it is stored: 90 + 30 with a maximum of 100 gives 100.
void Holdings::Add(int templateId, std::int64_t amount) {
  const std::int64_t most = call_.tables.Currency(templateId).max_value();
  call_.database.Execute(
      "REPLACE INTO currencies (player_id, template_id, amount) VALUES (?, ?, ?)", playerId_,
      templateId, std::min(Amount(templateId) + amount, most));
}

std::vector<Holdings::Income> Holdings::Incomes() const {
  std::vector<Income> incomes;
  // The columns fill the fields of Income by position, so their order must match the struct.
  auto row = call_.database.Query(
      "SELECT template_id, paid_at FROM incomes WHERE player_id = ? ORDER BY template_id",
      playerId_);
  while (row.executeStep()) incomes.push_back(row.getColumns<Income, 2>());
  return incomes;
}

// Whole periods only, as the client reckons them between two replies.
void Holdings::CollectIncomes() {
  // Incomes has read its rows into a vector before the loop starts, so the updates below do not
  // disturb an open query.
  for (const auto [templateId, paidAt] : Incomes()) {
    const IncomeTemplateDto& income = call_.tables.Income(templateId);
    const auto period = static_cast<Time>(income.period());
    // The division drops the unfinished period. With a period of 60 and 150 gone by, 2 periods are
    // paid and paid_at moves on by 120, so the remaining 30 count towards the next payout. Setting
    // paid_at to the present would lose them.
    const std::int64_t periods = (call_.now - paidAt) / period;
    if (periods <= 0) continue;

    const CurrencyItemDto& payout = income.payout_currency_item();
    Add(payout.template_id(), periods * payout.value());
    call_.database.Execute("UPDATE incomes SET paid_at = ? WHERE player_id = ? AND template_id = ?",
                           paidAt + periods * period, playerId_, templateId);
  }
}

// The order by id matters to AddSkin, which takes the last skin as the newest.
std::vector<PlayerSkinItemDto> Holdings::OwnedSkins() const {
  std::vector<PlayerSkinItemDto> skins;
  auto row = call_.database.Query(
      "SELECT id, template_id, part_id, is_equipped FROM skins WHERE player_id = ? ORDER BY id",
      playerId_);
  while (row.executeStep()) {
    PlayerSkinItemDto& skin = skins.emplace_back();
    skin.set_id(row.getColumn("id").getInt64());
    skin.set_player_id(playerId_);
    skin.set_template_id(row.getColumn("template_id").getInt());
    skin.set_skin_part_template_id(row.getColumn("part_id").getInt());
    skin.set_is_equipped(row.getColumn("is_equipped").getInt() != 0);
  }
  return skins;
}

void Holdings::AddSkin(int templateId, bool isEquipped) {
  call_.database.Execute(
      "INSERT INTO skins (player_id, template_id, part_id, is_equipped) VALUES (?, ?, ?, ?)",
      playerId_, templateId, call_.tables.Skin(templateId).skin_part_template_id(), isEquipped);
  // Read back from the database, because the client needs the id that the insert gave the skin.
  // This relies on ids that grow with each insert.
  newSkins_.push_back(OwnedSkins().back());
}

// A skin that the player lacks, or the draw's consolation when it has none left.
void Holdings::DrawRandomItem(int randomItemId, PurchaseReceiptDto& receipt) {
  const std::vector<PlayerSkinItemDto> owned = OwnedSkins();
  const auto* drawn = call_.random.Draw(
      call_.tables.config().random_item_element_template_list(), [&](const auto& element) {
        // Elements of other random items and skins already owned weigh 0. Once that holds for the
        // whole list, nothing is drawn and the consolation is paid.
        const bool isOwned = std::ranges::count(owned, element.skin_template_id(),
                                                &PlayerSkinItemDto::template_id) > 0;
        return element.random_item_template_id() == randomItemId && !isOwned ? element.rate() : 0;
      });
  if (!drawn) {
    const auto& consolation = call_.tables.RandomItem(randomItemId).null_default_currency_item();
    // Goes through GrantCurrency, so that a consolation in a currency already paid out joins its
    // entry on the receipt.
    GrantCurrency(consolation.template_id(), consolation.value(), receipt);
    return;
  }

  AddSkin(drawn->skin_template_id(), /*isEquipped=*/false);
  SkinItemDto& granted = *receipt.mutable_granted_items()->add_skins();
  granted.set_template_id(newSkins_.back().template_id());
  granted.set_skin_part_template_id(newSkins_.back().skin_part_template_id());
}

// Currencies and incomes are complete whichever skins are passed in; All and Changed differ in the
// skins alone.
PlayerItemCollectionDto Holdings::WithSkins(const std::vector<PlayerSkinItemDto>& skins) const {
  PlayerItemCollectionDto items;
  items.set_player_id(playerId_);
  // Zero amounts too: the client learns a currency's name only from a holding of it.
  for (const CurrencyTemplateDto& currency : call_.tables.config().currency_template_list()) {
    PlayerCurrencyItemDto& item = *items.add_currencies();
    item.set_player_id(playerId_);
    item.set_template_id(currency.id());
    item.set_current_value(Amount(currency.id()));
    item.set_max_value(currency.max_value());
  }
  for (const auto [templateId, paidAt] : Incomes()) {
    const IncomeTemplateDto& income = call_.tables.Income(templateId);
    PlayerIncomeItemDto& item = *items.add_incomes();
    item.set_player_id(playerId_);
    item.set_template_id(templateId);
    item.set_period(income.period());
    *item.mutable_payout_curreny_item() = income.payout_currency_item();
    *item.mutable_payment_date() = ToTimestamp(paidAt);
  }
  items.mutable_skins()->Add(skins.begin(), skins.end());
  return items;
}

}  // namespace Plovik::Backend
