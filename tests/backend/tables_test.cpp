/*
 * Reads the tables directly, with no backend running, and checks rules that hold between rows or
 * between tables, such as unique keys and hint limits against puzzle lengths.
 */
#include <set>

#include "tests/backend/test_client.h"

// What a designer could break in the tables without any play showing it soon.
namespace Plovik::Backend {
namespace {

TEST(Tables, KeysThatTheClientIndexesAreUnique) {
  const ConfigDto& config = GameTables().config();
  // Equal keys fall together in the set, which then has fewer entries than there are rows.
  // `rows[0]` stands in a decltype and is not evaluated, so an empty table passes.
  const auto isUnique = [](const auto& rows, auto key) {
    std::set<std::decay_t<decltype(std::invoke(key, rows[0]))>> keys;
    for (const auto& row : rows) keys.insert(std::invoke(key, row));
    return std::ssize(keys) == rows.size();
  };
  EXPECT_TRUE(isUnique(config.shop_product_template_list(), &ShopProductTemplateDto::product_id));
  EXPECT_TRUE(isUnique(config.skin_template_list(), &SkinTemplateDto::id));
  EXPECT_TRUE(isUnique(config.tiklo_upgrade_template_list(), &TikloUpgradeTemplateDto::level));
  EXPECT_TRUE(isUnique(config.roulette_template_list(), &RouletteTemplateDto::id));
  EXPECT_TRUE(
      isUnique(config.stage_end_play_reward_template_list(), &StageEndPlayRewardTemplateDto::id));
}

TEST(Tables, PricesAreNegativeAndRoulettesFillTheirStrip) {
  const Tables& tables = GameTables();
  for (const auto& product : tables.config().shop_product_template_list()) {
    // A product may have no price, but a price of 0 fails.
    EXPECT_TRUE(!product.has_price() || product.price().value() < 0) << product.product_id();
  }
  for (const auto& roulette : tables.config().roulette_template_list()) {
    int total = 0;
    for (const auto& pocket : roulette.pockets()) total += pocket.rate();
    EXPECT_EQ(total, 100) << roulette.name();
  }
}

// A play is handed out until it is solved, so nobody may run out of hints before its end.
TEST(Tables, HintsReachTheEndOfEveryPuzzle) {
  const ConfigDto& config = GameTables().config();
  // The shortest limit counts. With 20 hint prices and stages that allow 25 and 18 hints, no
  // solution may have more than 18 moves.
  int limit = config.hint_cost_template_list_size();
  for (const auto& stage : config.stage_template_list()) {
    limit = std::min(limit, stage.hint_limit_n());
  }
  for (const Puzzle& puzzle : GameTables().puzzles()) {
    EXPECT_LE(std::ssize(puzzle.steps), limit) << "puzzle " << puzzle.id;
  }
}

TEST(Tables, EveryRivalCanBeDressed) {
  for (const Rival& rival : GameTables().characters().rivals) {
    // Skin throws for an id that the tables do not have.
    for (int skin : rival.skins) EXPECT_NO_THROW(GameTables().Skin(skin)) << rival.nickname;
  }
}

}  // namespace
}  // namespace Plovik::Backend
