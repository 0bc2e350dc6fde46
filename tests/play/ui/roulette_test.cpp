#include "play/ui/widgets/roulette.h"

#include <gmock/gmock.h>

#include "tests/support/offline_test.h"

namespace PZ {
namespace {

using testing::ElementsAre;

class Roulette : public OfflineTest {
 protected:
  void SetUp() override {
    OfflineTest::SetUp();
    roulette = game.Load<PZUIRoulette>("RouletteStrip { width: 1000; travelSeconds: 1 }");
    roulette->SetIndexChangedAction([this](int index) { announced.push_back(index); });
  }

  std::vector<int> MarkedPockets() const {
    std::vector<int> marked;
    for (int i = 0; i < std::ssize(roulette->items); ++i) {
      if (roulette->items[i]->animator->GetBool("isSelected")) marked.push_back(i);
    }
    return marked;
  }

  PZUIRoulette* roulette = nullptr;
  std::vector<int> announced;
};

TEST_F(Roulette, ChoosesThePocketThatIsDrawnAboveTheHandle) {
  roulette->SetFlexibleSizes(std::vector<float>{50, 30, 20});
  game.Grab();
  for (const auto& [value, index] :
       {std::pair(0.0F, 0), {0.3F, 0}, {0.5F, 0}, {0.51F, 1}, {0.79F, 1}, {0.95F, 2}, {1.0F, 2}}) {
    roulette->slider->SetValue(value);
    ASSERT_EQ(roulette->GetSelectedItemIndex(), index) << value;
    EXPECT_TRUE(roulette->items[index]->property("isUnderHandle").toBool()) << value;
  }
}

TEST_F(Roulette, SwingsToAndFroAndStopsWhereItWasSeen) {
  roulette->SetFlexibleSizes(std::vector<float>{50, 30, 20});
  roulette->Move();
  game.Step(15);
  EXPECT_NEAR(roulette->slider->value(), 0.0625, 0.001);  // Slow near the ends.
  game.Step(45);
  EXPECT_NEAR(roulette->slider->value(), 1, 0.001);
  game.Step(61);
  EXPECT_NEAR(roulette->slider->value(), 0, 0.001);
  EXPECT_THAT(announced, ElementsAre(0, 1, 2, 1, 0));

  game.StepUntil([this] { return announced.back() == 1; });
  const float seen = roulette->slider->value();
  roulette->Stop();
  game.Step(10);
  EXPECT_EQ(roulette->slider->value(), seen);
  EXPECT_THAT(MarkedPockets(), ElementsAre(1));
}

TEST_F(Roulette, HasNoPocketBeyondTheSumOfTheRates) {
  roulette->SetFlexibleSizes(std::vector<float>{40, 40});
  roulette->Move();
  game.Step(55);
  roulette->Stop();
  game.Step();
  EXPECT_THAT(announced, ElementsAre(0, 1, -1));
  EXPECT_THAT(MarkedPockets(), ElementsAre());
}

}  // namespace
}  // namespace PZ
