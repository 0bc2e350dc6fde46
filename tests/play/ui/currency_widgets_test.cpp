/*
 * Checks the widgets that show currencies: a price, a reward, a holding with its timer, a progress
 * bar and the flight of copies to a destination. Each test loads a widget from a snippet of QML,
 * changes what the player holds or calls the widget's setters, and reads back texts, icons and
 * fills. The flight has a fixture of its own, since its tests follow copies through time and
 * place.
 */
#include <gmock/gmock.h>

#include "play/ui/widgets/currency/currency_anim.h"
#include "play/ui/widgets/currency/player_currency.h"
#include "tests/support/small_tables_test.h"

namespace PZ {
namespace {

using namespace std::chrono_literals;

class CurrencyWidgets : public SmallTablesTest {
 protected:
  // Takes the template of currency 1 and gives it this amount, which may be negative for a price.
  static PZCurrency Coins(int amount) {
    return {*PZManager::currency().GetCurrencyTemplate(1), amount};
  }
};

TEST_F(CurrencyWidgets, ACostIsRedWhileThePlayerCannotPayIt) {
  auto& price = *game.Load<PZUICurrency>("CurrencyAmount {}");
  const struct {
    int held;
    bool isAbsolute;
    bool isCost;
    QString shown;
  } cases[] = {
      {29, true, true, "<color=red>30</color>"},
      {30, true, true, "30"},
      {29, false, false, "-30"},
  };
  for (const auto& [held, isAbsolute, isCost, shown] : cases) {
    Hold(1, held);
    price.isAbsolute = isAbsolute;
    price.SetCurrency(Coins(-30), isCost);
    EXPECT_EQ(price.amountTmpText->markup(), shown) << held;
  }
  EXPECT_EQ(price.iconImage->source(), "icons/items/coin");

  price.SetCurrency(std::nullopt, true);
  EXPECT_EQ(price.iconImage->source(), "");
  EXPECT_FALSE(price.amountTmpText->isVisible());

  // Brings an icon back first, so that the blank one below comes from the unknown id and is not
  // left over from the empty price.
  price.SetCurrency(Coins(1), false);
  const int pastTheEnd = static_cast<int>(price.spritePreset->iconSprites.size());
  // Ids without a sprite leave the icon blank, but the amount still shows.
  price.SetCurrency(PZCurrency{{.id = pastTheEnd}, 1}, false);
  EXPECT_EQ(price.iconImage->source(), "");
  EXPECT_TRUE(price.amountTmpText->isVisible());
}

TEST_F(CurrencyWidgets, ARewardFillsTheSlotsOfWhatItHolds) {
  // Two rows name the same currency and the first has no target. That row must do no harm, and the
  // amount has to reach the slot of the second.
  auto& reward = *game.Load<PZUIReward>(R"(PZUIReward {
      items: [RewardRow { name: "TIKLO_PARTS"; target: parts }, RewardRow { name: "COIN" },
              RewardRow { name: "COIN"; target: coins }]
      CurrencyAmount { id: parts }
      CurrencyAmount { id: coins }
  })");
  // Of two amounts in one currency the slot shows the first, 12. The slot for parts gets nothing
  // and hides.
  reward.SetCurrencies(std::vector{Coins(12), Coins(99)});
  EXPECT_TRUE(game.Shows("12"));
  EXPECT_FALSE(reward.items[0]->target->isVisible());
  reward.SetCurrencies({});
  EXPECT_FALSE(game.Shows("12"));
}

TEST_F(CurrencyWidgets, AHoldingIsFollowedOnlyWhileItIsShown) {
  Hold(1, 5);
  Hold(2, 70);
  auto& pill = *game.Load<PZUIPlayerCurrency>("CurrencyPill {}");
  const auto shown = [&] { return pill.amountTmpText->text(); };
  Hold(1, 6);
  EXPECT_EQ(shown(), "6");

  pill.setVisible(false);
  // A hidden pill keeps its old text and catches up when it is shown again.
  Hold(1, 7);
  EXPECT_EQ(shown(), "6");
  pill.setVisible(true);
  EXPECT_EQ(shown(), "7");

  pill.SetPlayerCurrency(PZManager::currency().GetPlayerCurrency(2));
  Hold(2, 71);
  EXPECT_EQ(shown(), "71");
  EXPECT_EQ(pill.iconImage->source(), "icons/items/part");

  // With no currency the pill falls back to "0" and no icon, and changes to the one it followed
  // before no longer reach it.
  pill.SetPlayerCurrency(nullptr);
  Hold(2, 72);
  EXPECT_EQ(shown(), "0");
  EXPECT_EQ(pill.iconImage->source(), "");
}

TEST_F(CurrencyWidgets, TheTimerCountsDownToTheNextIncome) {
  Hold(1, 5);
  auto& pill = *game.Load<PZUIPlayerCurrency>("CurrencyPill { showsTimer: true }");
  const auto shown = [&] { return pill.remainingTimeTmpText->text(); };
  EXPECT_EQ(shown(), "");

  PZIncome& income = *PZManager::currency().GetIncome(1);
  // Dates the last payment so that the next, one period later, falls due in `left`. Setting the
  // currency again makes the pill read the new date.
  const auto dueIn = [&](std::chrono::milliseconds left) {
    income.lastPaymentDate =
        std::chrono::floor<PZIncome::Date::duration>(Time::UtcNow()) - income.period() + left;
    pill.SetPlayerCurrency(PZManager::currency().GetPlayerCurrency(1));
    return shown();
  };
  // An overdue payment stays at zero and does not count below it.
  EXPECT_EQ(dueIn(-61s), "0:00");
  // Minutes run on past the hour and fractions are dropped. The half second keeps both readings
  // off a boundary: 3.5 s shows as 3, and 2.4 s after the wait as 2.
  EXPECT_EQ(dueIn(75min + 3500ms), "75:03");
  game.Wait(1.1);
  EXPECT_EQ(shown(), "75:02");
  // A full holding has no next income to wait for, so the countdown gives way to "Max".
  Hold(1, 1000);
  EXPECT_EQ(shown(), "Max");
}

TEST_F(CurrencyWidgets, ABarDescribesItsShareOfTheGoal) {
  Hold(3, 4);
  auto& bar =
      *game.Load<PZUIPlayerCurrencyBar>(R"(CurrencyBar { initialCurrencyName: "CLEAR_DATA" })");
  EXPECT_EQ(bar.descriptionTmpText->text(), "4/5");

  using enum PZUIPlayerCurrencyBar::DescriptionType;
  const struct {
    PZUIPlayerCurrencyBar::DescriptionType type;
    int amount;
    std::optional<int> goal;
    std::string text;
    float fill;
  } cases[] = {
      {Fraction, 7, 10, "7/10", 0.7F}, {Fraction, 7, {}, "7", 1},      {Fraction, 7, 0, "7/0", 1},
      {Percent, 15, 10, "150%", 1},    {Percent, 1, 8, "13%", 0.125F}, {None, 7, 10, "", 0.7F},
      {Amount, 7, 10, "7", 0.7F},
  };
  for (const auto& [type, amount, goal, text, fill] : cases) {
    bar.descriptionType = type;
    bar.SetBarAndDescrption(amount, goal);
    EXPECT_EQ(bar.descriptionTmpText->text(), text);
    EXPECT_FLOAT_EQ(bar.barImage->fillAmount(), fill) << text;
  }

  bar.SetPlayerCurrency(nullptr);
  EXPECT_EQ(bar.descriptionTmpText->text(), "");
  EXPECT_EQ(bar.barImage->fillAmount(), 1);
}

// With the default timing: a second's delay, 0.4 s of burst, 0.7 s of flight.
class CurrencyFlight : public SmallTablesTest {
 protected:
  void SetUp() override {
    SmallTablesTest::SetUp();
    flight = game.Load<PZUICurrencyAnim>(R"(PZUICurrencyAnim {
        id: flight
        source: Item { parent: flight.parent; x: 100; y: 1000 }
        destination: Item { parent: flight.parent; x: 900; y: 50 }
        itemTemplate: Item {}
    })");
  }

  PZUICurrencyAnim* flight = nullptr;
};

TEST_F(CurrencyFlight, CopiesBurstFlyToTheDestinationAndAreRemoved) {
  // Playing none adds nothing: just the three copies of the second call turn up later.
  flight->Play(0);
  flight->Play(3);
  game.Wait(0.9);
  EXPECT_TRUE(flight->childItems().empty());

  // Now 1.4 s in, when the burst is over and the copies lie scattered around the source at (100,
  // 1000).
  game.Wait(0.5);
  ASSERT_EQ(flight->childItems().size(), 3);
  for (const QQuickItem* copy : flight->childItems()) {
    EXPECT_TRUE(QRectF(50, 950, 100, 200).contains(copy->position()));
  }

  const QQuickItem* first = flight->childItems()[0];
  // A copy shrinks only after it has landed, so the first drop in scale marks its arrival.
  game.StepUntil([&] { return first->scale() < 1; });
  EXPECT_EQ(first->position(), QPointF(900, 50));
  game.Wait(0.4);
  EXPECT_TRUE(flight->childItems().empty());
}

TEST_F(CurrencyFlight, HidingEndsEveryPlay) {
  flight->Play(20);
  // Lands in the middle of the burst. By the last check 1.4 s have passed, when a play left alone
  // would still have its copies.
  game.Wait(1.2);
  ASSERT_FALSE(flight->childItems().empty());
  flight->setVisible(false);
  flight->setVisible(true);
  game.Wait(0.2);
  EXPECT_TRUE(flight->childItems().empty());
}

}  // namespace
}  // namespace PZ
