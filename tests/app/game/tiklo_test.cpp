#include <gmock/gmock.h>

#include "app/core/ui_popup.h"
#include "app/game/tiklo_control.h"
#include "tests/support/small_tables_test.h"

namespace PZ {
namespace {

using Companion = SmallTablesTest;

TEST_F(Companion, TheChainWaitsForOneLevelUpPopup) {
  PZTikloControl& tiklo = PZManager::tiklo();
  std::vector<std::pair<int, int>> changes;
  tiklo.onLevelChanged.Subscribe(&tiklo, [&](int from, int to) { changes.emplace_back(from, to); });
  for (const int level : {1, 2, 2}) tiklo.SetLevel(level);
  EXPECT_THAT(changes, testing::ElementsAre(testing::Pair(1, 2)));

  int chained = 0;
  tiklo.shouldOpenLevelUpPopup = true;
  ASSERT_TRUE(tiklo.TryOpenLevelUpPopup([&] { ++chained; }));
  game.Wait(3);
  EXPECT_EQ(chained, 0);
  game.FindPopup(EPZPopupType::TikloLevelUp)->Close();
  EXPECT_EQ(chained, 1);

  EXPECT_FALSE(tiklo.TryOpenLevelUpPopup([&] { ++chained; }));
  EXPECT_EQ(chained, 2);
}

TEST_F(Companion, TheChainGoesOnWhenThePopupCannotBeOpened) {
  game.options.config.popupTemplates.clear();
  game.log.Allow("Cannot find a popup template");
  Restart();

  int chained = 0;
  PZManager::tiklo().shouldOpenLevelUpPopup = true;
  EXPECT_FALSE(PZManager::tiklo().TryOpenLevelUpPopup([&] { ++chained; }));
  EXPECT_EQ(chained, 1);
}

}  // namespace
}  // namespace PZ
