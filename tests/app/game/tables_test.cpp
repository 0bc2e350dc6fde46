/*
 * Checks how a configuration message becomes linked rows, and how the models add and multiply
 * items. Load parses the rows of a test into a fresh manager, whose lookups then return shared
 * rows that point to each other. References are resolved during the load, so the tests look at the
 * links and at what is left when a target is missing.
 */
#include <gmock/gmock.h>

#include "app/game/tables/config_manager.h"
#include "app/game/tables/dto_extensions.h"
#include "tests/support/small_tables.h"

namespace PZ {
namespace {

using Models::CurrencyItem;
using Plovik::Extensions::DtoExtensions::ToModel;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Pointee;

PZConfigManager Load(const std::string& rows) {
  PZConfigManager tables;
  // An empty message makes Reload throw, so the metadata is put in front of the rows of every
  // test.
  tables.Reload(Text<Plovik::ConfigDto>("metadata { hash: 'a' }" + rows));
  return tables;
}

// Matches a pointer to a row by its id and fails on null. Row has to be named, since it cannot be
// deduced from the id.
template <class Row>
auto WithId(int id) {
  return Pointee(Field(&Row::Id, id));
}

TEST(GameTables, LinksRowsAndPassesOverMissingOnes) {
  const PZConfigManager tables = Load(R"(
    stage_template_list { id: 1 reward_ids_on_end_play: [5, 8, 3] }
    stage_end_play_reward_template_list { id: 3 product_id_to_grant: "FREE" treasure_box_id: "BOX" default_roulette_id: 2 }
    stage_end_play_reward_template_list { id: 5 default_roulette_id: 9 }
    roulette_template_list { id: 2 pockets { product_id: "BOX" } pockets { product_id: "box" } }
    shop_product_template_list { id: 1 product_id: "FREE" }
    shop_product_template_list { id: 2 product_id: "BOX" price { template_id: 3 value: -5 } }
    tiklo_upgrade_template_list { level: 2 product_id: "BOX" new_main_play_puzzle_pool: "ice" }
    hint_cost_template_list { product_id: "GONE" }
  )");

  using Reward = Models::StageEndPlayRewardTemplate;
  const auto& rewards = tables.GetStageTemplateById(1)->RewardsOnEndPlay;
  // The ids 5, 8, 3 give two rewards: 8 has no row and is passed over, and the order is that of
  // the stage, not of the reward table.
  ASSERT_THAT(rewards, ElementsAre(WithId<Reward>(5), WithId<Reward>(3)));
  // The missing roulette 9 empties this link but does not drop the reward.
  EXPECT_FALSE(rewards[0]->DefaultRoulette);
  // A product without a price gets one entry of 0, whereas a row whose product is missing has no
  // price at all, as with the hint cost below.
  EXPECT_THAT(rewards[1]->ProductToGrant->Price, ElementsAre(CurrencyItem{0, 0}));
  EXPECT_EQ(rewards[1]->TreasureBox->Id, 2);

  const Models::RouletteTemplate& roulette = *rewards[1]->DefaultRoulette;
  EXPECT_EQ(roulette.GetPocket(0)->Product->Id, 2);
  // Product ids are case sensitive, so "box" does not find "BOX". The pocket itself stays, which
  // keeps the indexes of the others right.
  EXPECT_FALSE(roulette.GetPocket(1)->Product);
  EXPECT_FALSE(roulette.GetPocket(-1));
  EXPECT_FALSE(roulette.GetPocket(2));

  const auto upgrade = tables.GetTikloUpgradeTemplateByLevel(2);
  EXPECT_EQ(upgrade->NewMainPlayMatchPool, "ice");
  EXPECT_THAT(upgrade->Price(), ElementsAre(CurrencyItem{3, -5}));
  EXPECT_THAT(tables.GetHintCostTemplateByStepIdx(0)->Price(), IsEmpty());
}

TEST(GameTables, PayoutsUseTheTicketsAndIncomesOfTheSameLoad) {
  const PZConfigManager tables = Load(R"(
    player_template_list { id: 1 init_payout_ticket_template_ids: [7, 99, 7] }
    shop_product_template_list { product_id: "PASS" payout_ticket_template_ids: 7 payout_income_template_ids: [6, 4] }
    ticket_template_list { id: 7 roles: ["vip", "quiet"] }
    income_template_list { id: 4 period: 60 payout_currency_item { template_id: 1 value: 5 } }
  )");

  const auto ticket7 = Field(&Models::TicketItem::TemplateId, 7);
  // Ticket 99 is unknown and left out, but the repeated 7 is kept, so the player starts with two.
  EXPECT_THAT(tables.GetPlayerTemplateById(1)->InitPayoutTickets, ElementsAre(ticket7, ticket7));
  const auto pass = tables.GetShopProductTemplateByProductId("PASS");
  ASSERT_THAT(pass->PayoutTickets, ElementsAre(ticket7));
  EXPECT_EQ(pass->PayoutTickets[0].Roles.at(1).Name, "quiet");
  // Income 6 has no row, so just income 4 remains, with its payout of 5 of currency 1.
  EXPECT_THAT(pass->PayoutIncomes,
              ElementsAre(Field(&Models::IncomeItem::PayoutCurrencyItem, CurrencyItem{1, 5})));
  EXPECT_EQ(tables.GetPlayerTemplateById(1)->InitRating, 0) << "a row's 0 beats the default";
}

TEST(GameTables, LookupsFollowTheOrderOfTheMessage) {
  const PZConfigManager tables = Load(R"(
    currency_template_list { id: 1 name: "COIN" }
    currency_template_list { id: 1 name: "GEM" }
    skin_template_list { id: 9 } skin_template_list { id: 2 } skin_template_list { id: 5 }
    hint_cost_template_list { step_idx: 1 } hint_cost_template_list { step_idx: 7 }
    restricted_nickname_list: ["Admin", "ADMIN", "Émile"]
  )");

  using Skin = Models::SkinTemplate;
  // Two currencies with the same id are accepted and the first one is found, while two skins with
  // the same id make a load throw.
  EXPECT_EQ(tables.GetCurrencyTemplateById(1)->Name, "COIN");
  EXPECT_THAT(tables.SkinTemplates(),
              ElementsAre(WithId<Skin>(9), WithId<Skin>(2), WithId<Skin>(5)));
  // The index is the position in the list and not the row's own step_idx: 1 finds the second row,
  // which says 7, and 2 is past the end.
  EXPECT_EQ(tables.GetHintCostTemplateByStepIdx(1)->StepIdx, 7);
  EXPECT_FALSE(tables.GetHintCostTemplateByStepIdx(2));
  EXPECT_FALSE(tables.GetHintCostTemplateByStepIdx(-1));
  // Names are compared without regard to case, so "Admin" and "ADMIN" count as one. This holds for
  // accented letters too, but the whole name has to match.
  EXPECT_EQ(tables.RestrictedNicknames().size(), 2U);
  EXPECT_TRUE(tables.IsRestrictedNickname("éMILE"));
  EXPECT_FALSE(tables.IsRestrictedNickname("admins"));
}

TEST(GameTables, AReloadStopsAtTheFirstBadTable) {
  PZConfigManager tables;
  tables.Reload(SmallTables());
  const auto coin = tables.GetCurrencyTemplateById(1);

  // This failure comes before any table is touched, so the hash and even the row objects are the
  // same as before.
  EXPECT_THROW(tables.Reload({}), std::runtime_error);
  EXPECT_EQ(tables.ConfigHash(), "small");
  EXPECT_EQ(tables.GetCurrencyTemplateById(1), coin);

  const auto twins = Text<Plovik::ConfigDto>(
      "metadata { hash: 'b' } skin_template_list { id: 5 } skin_template_list { id: 5 }");
  EXPECT_THROW(tables.Reload(twins), std::runtime_error);
  // The currencies had already been replaced by the empty list of the new message when the skins
  // failed. The skin table keeps its old rows, so after such a failure the tables come from two
  // messages.
  EXPECT_FALSE(tables.GetCurrencyTemplateById(1));
  EXPECT_FALSE(tables.GetSkinTemplateById(5));
  EXPECT_TRUE(tables.GetSkinTemplateById(11));
  EXPECT_EQ(coin->Name, "COIN") << "a row outlives its table";
}

TEST(Models, ACollectionKeepsOneEntryForEachCurrency) {
  const Models::PuzzlePlayInfo info = ToModel(Text<Plovik::PuzzlePlayInfoDto>(R"(
    result: PUZZLE_PLAY_RESULT_TYPES_CLEAR_AND_WIN
    gained_items {
      currencies { template_id: 1 value: 2 } currencies { template_id: 2 } currencies { template_id: 1 value: 3 }
      skins { template_id: 11 }
    })"));
  EXPECT_TRUE(info.IsClearResult());
  Models::ItemCollection items = info.GainedItems;
  // The values 2 and 3 of currency 1 are added up to 5, and currency 2, which has no value, makes
  // no entry.
  EXPECT_THAT(items.Currencies(), ElementsAre(CurrencyItem{1, 5}));

  // Merging a collection into itself has to double it, 5 to 10 and one skin to two, although the
  // source changes on the way.
  items.Merge(items);
  EXPECT_EQ(items.GetCurrencyAmount(1), 10);
  EXPECT_EQ(items.Skins().size(), 2U);

  // Setting 0 keeps an entry that exists but does not create a new one.
  items.SetCurrencyAmount({1, 0});
  items.SetCurrencyAmount({2, 0});
  EXPECT_THAT(items.Currencies(), ElementsAre(CurrencyItem{1, 0}));
}

TEST(Models, APocketRoundsUpAndAPlainMultiplierDropsItsFraction) {
  const Models::RoulettePocketTemplate pocket = {.CurrencyMultiple = {{1, 1.5F}}};
  const std::vector<CurrencyItem> items = {{1, 3}, {2, 3}};
  // 3 times 1.5 is 4.5 and becomes 5. Currency 2 has no multiple in this pocket and stays at 3.
  EXPECT_THAT(pocket.ApplyMultiple(items), ElementsAre(CurrencyItem{1, 5}, CurrencyItem{2, 3}));

  CurrencyItem coins = {1, 10};
  // The multiplier itself is cut to 2 before it is applied, so 10 becomes 20 and not 29. The next
  // one is for another currency and changes nothing.
  Models::CurrencyItemMultiple{1, 2.9F}.Apply(coins);
  Models::CurrencyItemMultiple{2, 3}.Apply(coins);
  EXPECT_EQ(coins.Value, 20);
}

}  // namespace
}  // namespace PZ
