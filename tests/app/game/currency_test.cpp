/*
 * Tests the sums behind an income first, with fixed dates, and then currencies in a running game
 * that gets its holdings from messages like those of the back end. The second part covers change
 * events, prices, payouts as time passes, and the goal amounts that come from the server's tables.
 * The helpers build such a message and hand it to the currency control, so the tests take the same
 * way in as a reply.
 */
#include <climits>

#include <gmock/gmock.h>

#include "app/game/stage_play_control.h"
#include "app/game/tiklo_control.h"
#include "tests/support/small_tables_test.h"

namespace PZ {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using testing::ElementsAre;
using testing::Pair;

// Only whole periods count. In 150 s there are two of 60 s, which pay 2 * 5 = 10 and use up 120 s;
// the other 30 s count towards the next payout.
TEST(Income, PaysWholePeriodsUpToTheMaximum) {
  // A case names only what differs from these defaults. In the two large cases the product
  // overflows before the room limits it: 2048 periods of 1 << 20 make 2^31, one more than a 32-bit
  // int holds, and the last case goes beyond 64 bits.
  const struct {
    const char* name;
    int payout = 5;
    milliseconds period = 60s;
    milliseconds elapsed;
    int room = 100;
    int gain;
    milliseconds consumed;
  } cases[] = {
      {.name = "the rest of a period carries over", .elapsed = 150s, .gain = 10, .consumed = 120s},
      {.name = "what does not fit is lost",
       .elapsed = 150s,
       .room = 3,
       .gain = 3,
       .consumed = 120s},
      {.name = "a full holding saves up", .elapsed = 600s, .room = 0, .gain = 0, .consumed = 0s},
      {.name = "too early", .elapsed = 59s, .gain = 0, .consumed = 0s},
      {.name = "the clock is behind", .elapsed = -600s, .gain = 0, .consumed = 0s},
      {.name = "no period", .period = 0s, .elapsed = 600s, .gain = 0, .consumed = 0s},
      {.name = "beyond 32 bits",
       .payout = 1 << 20,
       .period = 1s,
       .elapsed = 2048s,
       .gain = 100,
       .consumed = 2048s},
      {.name = "beyond 64 bits",
       .payout = INT_MAX,
       .period = 1ms,
       .elapsed = 9'000'000h,
       .gain = 100,
       .consumed = 9'000'000h},
  };
  const auto now = std::chrono::sys_days(std::chrono::year(2030) / 1 / 1);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // With 7 held and a maximum of 7 + room, exactly the room is left.
    PZPlayerCurrency coins({.id = 1, .maxAmount = 7 + test.room});
    coins.ChangeAmount(7);
    const PZIncome::Date before = now - test.elapsed;
    PZIncome income = {
        {.payoutPerPeriod = {coins.currencyTemplate(), test.payout}, .period = test.period},
        before};

    // Reports whether anything was gained, not whether a period has passed: a full holding gives
    // false.
    EXPECT_EQ(income.TryPayout(&coins, now), test.gain > 0);
    EXPECT_EQ(coins.amount(), 7 + test.gain);
    // The date moves by the periods paid for, not up to now. With a full holding it stays, so the
    // time is saved until there is room.
    EXPECT_EQ(income.lastPaymentDate - before, test.consumed);
  }
}

class Currencies : public SmallTablesTest {
 protected:
  static PZCurrencyControl& currency() { return PZManager::currency(); }

  static void SetIncome(int templateId, std::optional<std::int64_t> unixSeconds) {
    Plovik::PlayerItemCollectionDto items;
    Plovik::PlayerIncomeItemDto& income = *items.add_incomes();
    income.set_template_id(templateId);
    // Without a time the field stays unset, which is not the same as a date of zero.
    if (unixSeconds) income.mutable_payment_date()->set_seconds(*unixSeconds);
    currency().SetToPlayer(items);
  }

  static std::int64_t Now() { return std::chrono::system_clock::to_time_t(Time::UtcNow()); }
};

TEST_F(Currencies, FollowTheBackEndAndTellOfEachChange) {
  EXPECT_FALSE(currency().GetPlayerCurrency(kCoin)) << "no reply has named it yet";
  Hold(1, 30);
  PZPlayerCurrency& coins = *currency().GetPlayerCurrency(kCoin);
  std::vector<std::pair<int, int>> changes;
  coins.onAmountChanged.Subscribe(&currency(),
                                  [&](int from, int to) { changes.emplace_back(from, to); });

  // No price at all can always be paid.
  EXPECT_TRUE(currency().CanAfford(std::nullopt));
  // A price is a negative amount. Paying 30 out of 30 leaves zero, which is allowed; 31 would go
  // below it.
  EXPECT_TRUE(currency().CanAfford(PZCurrency{coins.currencyTemplate(), -30}));
  EXPECT_FALSE(currency().CanAfford(PZCurrency{coins.currencyTemplate(), -31}));

  // Only the maximum changes here, so no event is expected: the list below begins with the step
  // from 30 to 12.
  Hold(1, 30, 0);
  EXPECT_TRUE(coins.isMax());
  Hold(1, 12);
  game.log.Allow(R"(Cannot find any currency template: id="9")");
  // The unknown id is skipped with a warning, and the entry after it still counts: 12 + 3 = 15.
  currency().AddToPlayer(
      Text<Plovik::ItemCollectionDto>(
          "currencies { template_id: 9 value: 1 } currencies { template_id: 1 value: 3 }")
          .currencies());
  EXPECT_THAT(changes, ElementsAre(Pair(30, 12), Pair(12, 15)));
  EXPECT_EQ(game.log.Count("Cannot find"), 1);
  EXPECT_EQ(currency().GetPlayerCurrenciesAll().size(), 1U);
}

TEST_F(Currencies, IncomesPayAsTimePasses) {
  Hold(1, 0);
  const PZPlayerCurrency& coins = *currency().GetPlayerCurrency(kCoin);
  // Taken before any income is set, to show later that setting one repeatedly does not pile up
  // routines.
  const std::size_t routines = game.engine().scheduler().Count();

  SetIncome(2, std::nullopt);
  // 150 s are two periods of 60 s and a rest of 30 s, so 10 coins come at once and the next payout
  // is 30 s away.
  SetIncome(1, Now() - 150);
  EXPECT_EQ(coins.amount(), 10)
      << "the first pass runs at once, and an undated income pays nothing";
  const PZIncome* next = currency().GetFirstIncomeByCurrencyTemplateName(kCoin);
  EXPECT_EQ(next->incomeTemplate.id, 1);
  // Rounded up because the clock has moved on a little since the income was set.
  EXPECT_EQ(std::chrono::ceil<std::chrono::seconds>(next->GetTimeUntilPayout(Time::UtcNow())), 30s);

  SetIncome(1, std::nullopt);
  game.SkipAhead(30s);
  // Gives the payout routine time for another pass after the skip.
  game.Wait(1.1);
  EXPECT_EQ(coins.amount(), 15) << "an income without a date keeps its own";
  EXPECT_LE(game.engine().scheduler().Count(), routines) << "one payout routine at a time";

  // A date as far back as the field can hold. The payout must stop at the maximum of 1000 instead
  // of overflowing.
  SetIncome(2, INT64_MIN);
  EXPECT_EQ(coins.amount(), 1000);
}

TEST_F(Currencies, GoalsAreThePricesOfTheBoxAndOfTheNextLevel) {
  // Each amount equals its id and the maximum is 700, so the results below show where a number
  // came from.
  for (const int id : {1, 2, 3}) Hold(id, id, 700);
  const auto goal = [](std::string_view name) {
    return currency().GetPlayerCurrency(name)->GetGoalAmount();
  };
  // Coins have no price to save for, so their goal is the maximum.
  EXPECT_EQ(goal(kCoin), 700);
  EXPECT_EQ(goal(kTikloParts), 30);
  EXPECT_EQ(goal(kClearData), 5);
  EXPECT_EQ(PZManager::stagePlay().GetTreasureBoxProgressAmount(), 3);
  EXPECT_EQ(PZManager::stagePlay().GetTreasureBoxProgressGoalAmount(), 5);

  PZManager::tiklo().SetLevel(PZManager::tiklo().GetMaxLevel());
  // At the highest level there is no next price, and the goal is absent rather than zero.
  EXPECT_EQ(goal(kTikloParts), std::nullopt);
  EXPECT_EQ(PZManager::tiklo().GetNextExp(), 0);

  // A configuration without tables. Clear data falls back to its maximum as the goal, the box
  // shows no progress although 3 are held, and the highest level is 1.
  PZManager::serverConfig().UpdateConfig(Text<Plovik::ConfigDto>("metadata {}"));
  EXPECT_EQ(goal(kClearData), 700);
  EXPECT_EQ(PZManager::stagePlay().GetTreasureBoxProgressAmount(), 0);
  EXPECT_EQ(PZManager::tiklo().GetMaxLevel(), 1);
}

}  // namespace
}  // namespace PZ
